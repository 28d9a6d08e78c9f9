// H-beam by its dimensions: weight per metre from the cross-section
// [(H − t2 − t2) × t1 + 2B × t2] × 0.00785, and the piece from that weight as shown.
#include "hbeam_calc_page.h"

#include "bindings.h"
#include "calc_fields.h"
#include "number/exact_arithmetic.h"
#include "number/number_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace steel {
namespace {

constexpr ControlName kHeight = "编辑框96";
constexpr ControlName kWidth = "编辑框92";
constexpr ControlName kWeb = "编辑框93";
constexpr ControlName kFlange = "编辑框94";
constexpr ControlName kLength = "编辑框95";
constexpr ControlName kWeightPerMetre = "编辑框90";
constexpr ControlName kTotal = "编辑框91";

constexpr std::array<ControlName, 5> kInputs{kHeight, kWidth, kWeb, kFlange, kLength};

// kg per metre of length and mm² of section for steel of 7.85 g/cm³.
constexpr double kKgPerMetreMm2 = 0.00785;

// Rounds to single precision to nearest, as the floating-point unit does. A finite value
// beyond the single range becomes infinity or the largest single, as IEEE rounding gives,
// instead of the conversion the language leaves undefined.
float toSingle(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr double kOverflow = 0x1p128 - 0x1p103; // halfway past the largest: ties go up
    if (std::isfinite(value) && std::fabs(value) > kLargest) {
        const float edge = std::fabs(value) >= kOverflow ? std::numeric_limits<float>::infinity()
                                                         : std::numeric_limits<float>::max();
        return std::signbit(value) ? -edge : edge;
    }
    return static_cast<float>(value);
}

// The area is held in single precision, as the handbook's figures were made: 657, 477, 10.5,
// 33.4 give 298.777 kg/m, where a double area (38060.7 mm²) would give 298.776.
double sectionAreaMm2(FormInterface& form) {
    const double height = textToNumber(form.readText(kHeight));
    const double flange = textToNumber(form.readText(kFlange));
    const float web = toSingle(differenceOfThree(height, flange, flange));
    const float width = toSingle(textToNumber(form.readText(kWidth)));
    const float webThickness = toSingle(textToNumber(form.readText(kWeb)));
    const float flangeThickness = toSingle(textToNumber(form.readText(kFlange)));
    // Products of two singles are exact in a double; only the sum rounds, then to single.
    const double sum =
        double(web) * double(webThickness) + double(width) * double(flangeThickness) * 2.0;
    return double(toSingle(sum));
}

} // namespace

// Writes the weight per metre (three decimals) and the total, which is computed from that
// weight as displayed and the length as it stands (a pending expression counts by its
// leading number).
void recomputeHBeam(FormInterface& form) {
    writeNumber(form, kWeightPerMetre, sectionAreaMm2(form) * kKgPerMetreMm2, 3);
    writeNumber(form, kTotal, numberIn(form, kLength) * shownNumberIn(form, kWeightPerMetre), 2);
}

namespace {

// Entering any input turns a length expression into its value. The nested text-changed
// handler of the length field recomputes only when the length is the field entered.
void inputFocusGained(FormInterface& form, ControlName input) {
    evaluateInPlace(form, kLength);
    selectWholeText(form, input);
    if (form.hasFocus(input)) {
        recomputeHBeam(form);
    }
}

void textChangedGuarded(FormInterface& form, ControlName field) {
    if (form.hasFocus(field)) {
        recomputeHBeam(form);
    }
}

template <std::size_t Input> void onInputFocusGained(FormInterface& form) {
    inputFocusGained(form, kInputs[Input]);
}

template <std::size_t Input> void onInputChanged(FormInterface& form) {
    textChangedGuarded(form, kInputs[Input]);
}

template <std::size_t... Input> constexpr auto bindingsOfInputs(std::index_sequence<Input...>) {
    return std::array<Binding, 2 * sizeof...(Input) + 1>{{
        {kInputs[Input], Event::FocusGained, &onInputFocusGained<Input>}...,
        {kInputs[Input], Event::TextChanged, &onInputChanged<Input>}...,
        // The weight per metre is read-only and only written while an input holds the focus,
        // so this guard always stops; it is kept so the field behaves like every other output.
        {kWeightPerMetre, Event::TextChanged,
         &recomputeWhenFocused<kWeightPerMetre, recomputeHBeam>},
    }};
}

constexpr auto kBindings = bindingsOfInputs(std::make_index_sequence<kInputs.size()>{});

} // namespace

std::span<const Binding> hBeamCalcBindings() {
    return kBindings;
}

} // namespace steel
