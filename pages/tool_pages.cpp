#include "tool_pages.h"

#include "bindings.h"
#include "calc_fields.h"
#include "number/amount_capitals.h"
#include "number/number_text.h"

#include <array>

namespace steel {
namespace {

constexpr ControlName kShipped = "编辑框40";   // t, weighed leaving the warehouse
constexpr ControlName kReceived = "编辑框39";  // t, weighed by the buyer
constexpr ControlName kTolerance = "编辑框38"; // t, 3 decimals
constexpr ControlName kToSettle = "编辑框37";  // t, 3 decimals
constexpr ControlName kAmount = "编辑框41";    // yuan
constexpr ControlName kCapitals = "编辑框42";
constexpr ControlName kCopyButton = "按钮_复制";

constexpr std::array kBindings{
    Binding{kShipped, Event::FocusGained, &selectOnFocus<kShipped>},
    Binding{kReceived, Event::FocusGained, &selectOnFocus<kReceived>},
    Binding{kAmount, Event::FocusGained, &selectOnFocus<kAmount>},
    Binding{kShipped, Event::TextChanged,
            &recomputeWhenFocused<kShipped, recomputeWeighingDifference>},
    Binding{kReceived, Event::TextChanged,
            &recomputeWhenFocused<kReceived, recomputeWeighingDifference>},
    Binding{kAmount, Event::TextChanged, &recomputeWhenFocused<kAmount, recomputeAmountInCapitals>},
    Binding{kCopyButton, Event::Clicked, &copyCapitals},
};

} // namespace

double weighingTolerance(double shipped) {
    return shipped * 0.003;
}

double weightToSettle(double shipped, double received) {
    const double tolerated = shipped * 0.997; // stored as a double before the subtraction
    return tolerated - received;
}

void recomputeWeighingDifference(FormInterface& form) {
    writeNumber(form, kTolerance, weighingTolerance(numberIn(form, kShipped)), 3);
    writeNumber(form, kToSettle,
                weightToSettle(numberIn(form, kShipped), numberIn(form, kReceived)), 3);
}

void recomputeAmountInCapitals(FormInterface& form) {
    const double amount = textToNumber(trimSpaces(form.readText(kAmount)));
    form.writeText(kCapitals, amountToCapitals(amount));
}

void copyCapitals(FormInterface& form) {
    form.clipboard().setText(form.readText(kCapitals));
}

std::span<const Binding> toolBindings() {
    return kBindings;
}

} // namespace steel
