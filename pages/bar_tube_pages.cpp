#include "bar_tube_pages.h"

#include "bindings.h"
#include "calc_fields.h"
#include "controls.h"
#include "material_choice.h"
#include "number/exact_arithmetic.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace steel {
namespace {

// Dimensions in mm in the order of the page's inputs, the length field left out.
using Dimensions = std::array<double, 3>;

// One page: a row of inputs in focus order, the first of which is the entry field (the one
// the page's tab gives the focus to) and the last the length field in m, then the two outputs.
struct BarTubePage {
    std::span<const ControlName> inputs;
    ControlName weightPerMetre; // kg/m, 3 decimals
    ControlName total;          // kg, 2 decimals
    double (*formula)(const Dimensions&, const DensityConstants&);

    ControlName entryField() const { return inputs.front(); }
    ControlName lengthField() const { return inputs.back(); }
    std::size_t dimensionCount() const { return inputs.size() - 1; }
    void recompute(FormInterface& form) const;
};

constexpr BarTubePage kRoundBar{
    control::roundBar::inputs, control::roundBar::weightPerMetre, control::roundBar::total,
    [](const Dimensions& d, const DensityConstants& k) { return roundBarWeightPerMetre(d[0], k); }};

constexpr BarTubePage kFlatBar{control::flatBar::inputs, control::flatBar::weightPerMetre,
                               control::flatBar::total,
                               [](const Dimensions& d, const DensityConstants& k) {
                                   return flatBarWeightPerMetre(d[0], d[1], k);
                               }};

constexpr BarTubePage kRoundPipe{control::roundPipe::inputs, control::roundPipe::weightPerMetre,
                                 control::roundPipe::total,
                                 [](const Dimensions& d, const DensityConstants& k) {
                                     return roundPipeWeightPerMetre(d[0], d[1], k);
                                 }};

constexpr BarTubePage kRectTube{control::rectTube::inputs, control::rectTube::weightPerMetre,
                                control::rectTube::total,
                                [](const Dimensions& d, const DensityConstants& k) {
                                    return rectTubeWeightPerMetre(d[0], d[1], d[2], k);
                                }};

void BarTubePage::recompute(FormInterface& form) const {
    Dimensions dimensions{};
    for (std::size_t i = 0; i < dimensionCount(); ++i) {
        dimensions[i] = numberIn(form, inputs[i]);
    }
    writeNumber(form, weightPerMetre, formula(dimensions, chosenConstants(form)), 3);
    writeNumber(form, total, shownNumberIn(form, weightPerMetre) * numberIn(form, lengthField()),
                2);
}

// Only the entry field evaluates the length expression; the other inputs, the length field
// included, just select their text, so "2*3" typed into the length stays as typed (and counts
// as 2) until the entry field next gains the focus.
std::vector<Binding> bindPages() {
    std::vector<Binding> rows;
    for (const BarTubePage* page : {&kRoundBar, &kFlatBar, &kRoundPipe, &kRectTube}) {
        for (const ControlName input : page->inputs) {
            const Handler focusGained =
                input == page->entryField() ? &evaluateLengthOnFocus<BarTubePage> : &selectOnFocus;
            rows.push_back({input, Event::FocusGained, focusGained, page});
            rows.push_back({input, Event::TextChanged, &recomputeWhenFocused<BarTubePage>, page});
        }
    }
    return rows;
}

} // namespace

double roundBarWeightPerMetre(double diameter, const DensityConstants& k) {
    return productOfThree(diameter, diameter, k.roundBar);
}

double flatBarWeightPerMetre(double width, double thickness, const DensityConstants& k) {
    return productOfThree(width, thickness, k.section);
}

double roundPipeWeightPerMetre(double outerDiameter, double wall, const DensityConstants& k) {
    const double inner = outerDiameter - wall; // stored as a double before the product
    return productOfThree(inner, wall, k.pipe);
}

double rectTubeWeightPerMetre(double sideA, double sideB, double wall, const DensityConstants& k) {
    const double a = toSingle(sideA);
    const double b = toSingle(sideB);
    const double t = toSingle(wall);
    // Products of single-precision values, exact as doubles.
    const double sidesA = productOfThree(a, t, 2.0);
    const double sidesB = productOfThree(b, t, 2.0);
    const double corners = productOfThree(t, t, 4.0);
    const double sides = sidesA + sidesB;
    const double bracket = toSingle(sides - corners); // 969.99994 for 3.8, 103.2 and 5, not 970
    return bracket * k.section;
}

void recomputeRoundBar(FormInterface& form) {
    kRoundBar.recompute(form);
}
void recomputeFlatBar(FormInterface& form) {
    kFlatBar.recompute(form);
}
void recomputeRoundPipe(FormInterface& form) {
    kRoundPipe.recompute(form);
}
void recomputeRectTube(FormInterface& form) {
    kRectTube.recompute(form);
}

std::span<const Binding> barTubeBindings() {
    static const std::vector<Binding> rows = bindPages();
    return rows;
}

} // namespace steel
