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

void shippedFocusGained(FormInterface& form) {
    selectWholeText(form, kShipped);
}
void receivedFocusGained(FormInterface& form) {
    selectWholeText(form, kReceived);
}
void amountFocusGained(FormInterface& form) {
    selectWholeText(form, kAmount);
}

void shippedTextChanged(FormInterface& form) {
    if (form.hasFocus(kShipped)) {
        recomputeWeighingDifference(form);
    }
}

void receivedTextChanged(FormInterface& form) {
    if (form.hasFocus(kReceived)) {
        recomputeWeighingDifference(form);
    }
}

void amountTextChanged(FormInterface& form) {
    if (form.hasFocus(kAmount)) {
        recomputeAmountInCapitals(form);
    }
}

constexpr std::array kBindings{
    Binding{kShipped, Event::FocusGained, &shippedFocusGained},
    Binding{kReceived, Event::FocusGained, &receivedFocusGained},
    Binding{kAmount, Event::FocusGained, &amountFocusGained},
    Binding{kShipped, Event::TextChanged, &shippedTextChanged},
    Binding{kReceived, Event::TextChanged, &receivedTextChanged},
    Binding{kAmount, Event::TextChanged, &amountTextChanged},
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
