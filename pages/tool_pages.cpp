#include "tool_pages.h"

#include "bindings.h"
#include "calc_fields.h"
#include "controls.h"
#include "number/amount_capitals.h"
#include "number/number_text.h"

#include <vector>

namespace steel {
namespace {

namespace weighing = control::weighing;
namespace capitals = control::capitals;

constexpr CalcPage kWeighingPage{&recomputeWeighingDifference};
constexpr CalcPage kCapitalsPage{&recomputeAmountInCapitals};

void onCopyClicked(FormInterface& form, const Binding&) {
    copyCapitals(form);
}

std::vector<Binding> bindPages() {
    std::vector<Binding> rows;
    for (const ControlName input : weighing::inputs) {
        rows.push_back({input, Event::FocusGained, &selectOnFocus});
        rows.push_back(
            {input, Event::TextChanged, &recomputeWhenFocused<CalcPage>, &kWeighingPage});
    }
    rows.push_back({capitals::amount, Event::FocusGained, &selectOnFocus});
    rows.push_back(
        {capitals::amount, Event::TextChanged, &recomputeWhenFocused<CalcPage>, &kCapitalsPage});
    rows.push_back({capitals::copyButton, Event::Clicked, &onCopyClicked});
    return rows;
}

} // namespace

double weighingTolerance(double shipped) {
    return shipped * 0.003;
}

double weightToSettle(double shipped, double received) {
    const double tolerated = shipped * 0.997; // stored as a double before the subtraction
    return tolerated - received;
}

void recomputeWeighingDifference(FormInterface& form) {
    writeNumber(form, weighing::tolerance, weighingTolerance(numberIn(form, weighing::shipped)), 3);
    writeNumber(
        form, weighing::toSettle,
        weightToSettle(numberIn(form, weighing::shipped), numberIn(form, weighing::received)), 3);
}

void recomputeAmountInCapitals(FormInterface& form) {
    const double amount = textToNumber(trimSpaces(form.readText(capitals::amount)));
    form.writeText(capitals::inCapitals, amountToCapitals(amount));
}

void copyCapitals(FormInterface& form) {
    form.clipboard().setText(form.readText(capitals::inCapitals));
}

std::span<const Binding> toolBindings() {
    static const std::vector<Binding> rows = bindPages();
    return rows;
}

} // namespace steel
