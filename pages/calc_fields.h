// Small steps shared by the handlers of the calculating pages.
#pragma once

#include "bindings.h"
#include "form_interface.h"
#include "number/expression.h"
#include "number/number_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace steel {

// The number a field shows: its leading number, 0 when there is none.
inline double numberIn(const FormInterface& form, ControlName box) {
    return textToNumber(form.readText(box));
}

// The number an output shows, read back to feed a further result ("1.#INF" stays infinite).
inline double shownNumberIn(const FormInterface& form, ControlName box) {
    return shownValue(form.readText(box));
}

// Writes the value with the decimals the field shows. A result that feeds a further result is
// read back from this text, so totals are computed from what the salesperson sees.
inline void writeNumber(FormInterface& form, ControlName box, double value, int decimals) {
    form.writeText(box, formatNumber(value, decimals));
}

// Replaces a length expression ("3*6") by its value; a text that is no expression becomes
// empty. The write raises the field's text-changed handler, which recomputes only when the
// field itself holds the focus.
inline void evaluateInPlace(FormInterface& form, ControlName lengthField) {
    const std::string value = evaluateExpression(form.readText(lengthField));
    form.writeText(lengthField, value);
}

// Handlers of the two recurring patterns, bound straight into a bindings table: the whole
// text selected when the box gains the focus, and the focus guard before a recompute.
template <const ControlName& box> void selectOnFocus(FormInterface& form) {
    selectWholeText(form, box);
}

template <const ControlName& box, void (*recompute)(FormInterface&)>
void recomputeWhenFocused(FormInterface& form) {
    if (form.hasFocus(box)) {
        recompute(form);
    }
}

// One constant bindings table from the tables of its parts, in order.
template <std::size_t... sizes>
constexpr auto joinBindings(const std::array<Binding, sizes>&... parts) {
    std::array<Binding, (sizes + ...)> all{};
    auto next = all.begin();
    ((next = std::ranges::copy(parts, next).out), ...);
    return all;
}

} // namespace steel
