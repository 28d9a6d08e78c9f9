#include "bar_tube_pages.h"

#include "bindings.h"
#include "calc_fields.h"
#include "number/exact_arithmetic.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace steel {
namespace {

// Dimensions in mm in the order of the page's inputs, the length field left out.
using Dimensions = std::array<double, 3>;

// One page: a row of inputs, the first of which is the entry field (the one the page's tab
// gives the focus to) and the last the length field in m, then the two outputs.
struct BarTubePage {
    std::array<ControlName, 4> inputs;
    std::size_t inputCount;
    ControlName weightPerMetre; // kg/m, 3 decimals
    ControlName total;          // kg, 2 decimals
    double (*formula)(const Dimensions&);

    constexpr ControlName entryField() const { return inputs[0]; }
    constexpr ControlName lengthField() const { return inputs[inputCount - 1]; }
    constexpr std::size_t dimensionCount() const { return inputCount - 1; }
};

constexpr BarTubePage kRoundBar{
    {"编辑框48", "编辑框49"}, 2, "编辑框50", "编辑框51", [](const Dimensions& d) {
        return roundBarWeightPerMetre(d[0]);
    }};

constexpr BarTubePage kFlatBar{
    {"编辑框61", "编辑框60", "编辑框57"}, 3, "编辑框59", "编辑框58", [](const Dimensions& d) {
        return flatBarWeightPerMetre(d[0], d[1]);
    }};

constexpr BarTubePage kRoundPipe{
    {"编辑框55", "编辑框54", "编辑框56"}, 3, "编辑框53", "编辑框52", [](const Dimensions& d) {
        return roundPipeWeightPerMetre(d[0], d[1]);
    }};

constexpr BarTubePage kRectTube{
    {"编辑框8", "编辑框43", "编辑框44", "编辑框45"},
    4,
    "编辑框46",
    "编辑框47",
    [](const Dimensions& d) { return rectTubeWeightPerMetre(d[0], d[1], d[2]); }};

void recomputeBarTube(FormInterface& form, const BarTubePage& page) {
    Dimensions dimensions{};
    for (std::size_t i = 0; i < page.dimensionCount(); ++i) {
        dimensions[i] = numberIn(form, page.inputs[i]);
    }
    writeNumber(form, page.weightPerMetre, page.formula(dimensions), 3);
    writeNumber(form, page.total,
                shownNumberIn(form, page.weightPerMetre) * numberIn(form, page.lengthField()), 2);
}

// Only the entry field evaluates the length expression; the other inputs, the length field
// included, just select their text, so "2*3" typed into the length stays as typed (and counts
// as 2) until the entry field next gains the focus.
template <const BarTubePage& page, std::size_t input> void inputFocusGained(FormInterface& form) {
    if constexpr (input == 0) {
        evaluateInPlace(form, page.lengthField());
        selectWholeText(form, page.entryField());
        if (form.hasFocus(page.entryField())) {
            recomputeBarTube(form, page);
        }
    } else {
        selectWholeText(form, page.inputs[input]);
    }
}

template <const BarTubePage& page, std::size_t input> void inputTextChanged(FormInterface& form) {
    if (form.hasFocus(page.inputs[input])) {
        recomputeBarTube(form, page);
    }
}

template <const BarTubePage& page, std::size_t... input>
constexpr auto pageBindings(std::index_sequence<input...>) {
    return std::array{
        Binding{page.inputs[input], Event::FocusGained, &inputFocusGained<page, input>}...,
        Binding{page.inputs[input], Event::TextChanged, &inputTextChanged<page, input>}...};
}

template <const BarTubePage& page> constexpr auto pageBindings() {
    return pageBindings<page>(std::make_index_sequence<page.inputCount>{});
}

constexpr auto kBindings = joinBindings(pageBindings<kRoundBar>(), pageBindings<kFlatBar>(),
                                        pageBindings<kRoundPipe>(), pageBindings<kRectTube>());

// IEEE round to nearest into binary32, defined for every double: a value past the largest
// float by half a unit or more becomes infinity, as the hardware conversion does.
float toSingle(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    constexpr double kOverflow = 0x1.ffffffp127; // halfway between the largest float and 2^128
    if (std::isnan(value) || std::fabs(value) <= kMax) {
        return static_cast<float>(value);
    }
    const float magnitude =
        std::fabs(value) >= kOverflow ? std::numeric_limits<float>::infinity() : float(kMax);
    return std::signbit(value) ? -magnitude : magnitude;
}

} // namespace

double roundBarWeightPerMetre(double diameter) {
    return productOfThree(diameter, diameter, 0.00617);
}

double flatBarWeightPerMetre(double width, double thickness) {
    return productOfThree(width, thickness, 0.00785);
}

double roundPipeWeightPerMetre(double outerDiameter, double wall) {
    const double inner = outerDiameter - wall; // stored as a double before the product
    return productOfThree(inner, wall, 0.02466);
}

double rectTubeWeightPerMetre(double sideA, double sideB, double wall) {
    const double a = toSingle(sideA);
    const double b = toSingle(sideB);
    const double t = toSingle(wall);
    // Products of single-precision values, exact as doubles.
    const double sidesA = productOfThree(a, t, 2.0);
    const double sidesB = productOfThree(b, t, 2.0);
    const double corners = productOfThree(t, t, 4.0);
    const double sides = sidesA + sidesB;
    const double bracket = toSingle(sides - corners); // 969.99994 for 3.8, 103.2 and 5, not 970
    return bracket * 0.00785;
}

void recomputeRoundBar(FormInterface& form) {
    recomputeBarTube(form, kRoundBar);
}
void recomputeFlatBar(FormInterface& form) {
    recomputeBarTube(form, kFlatBar);
}
void recomputeRoundPipe(FormInterface& form) {
    recomputeBarTube(form, kRoundPipe);
}
void recomputeRectTube(FormInterface& form) {
    recomputeBarTube(form, kRectTube);
}

std::span<const Binding> barTubeBindings() {
    return kBindings;
}

} // namespace steel
