// H-beam by its dimensions: weight per metre from the cross-section
// [(H − t2 − t2) × t1 + 2B × t2] × 0.00785 (for carbon steel; the material's constant for
// another), and the piece from that weight as shown.
#include "hbeam_calc_page.h"

#include "bindings.h"
#include "calc_fields.h"
#include "controls.h"
#include "material_choice.h"
#include "number/exact_arithmetic.h"
#include "number/number_text.h"

#include <vector>

namespace steel {
namespace {

namespace hBeam = control::hBeam;

// The area is held in single precision, as the handbook's figures were made: 657, 477, 10.5,
// 33.4 give 298.777 kg/m, where a double area (38060.7 mm²) would give 298.776.
double sectionAreaMm2(FormInterface& form) {
    const double height = textToNumber(form.readText(hBeam::height));
    const double flange = textToNumber(form.readText(hBeam::flange));
    const float web = toSingle(differenceOfThree(height, flange, flange));
    const float width = toSingle(textToNumber(form.readText(hBeam::width)));
    const float webThickness = toSingle(textToNumber(form.readText(hBeam::web)));
    const float flangeThickness = toSingle(textToNumber(form.readText(hBeam::flange)));
    // Products of two singles are exact in a double; only the sum rounds, then to single.
    const double sum =
        double(web) * double(webThickness) + double(width) * double(flangeThickness) * 2.0;
    return double(toSingle(sum));
}

} // namespace

double hBeamWeightPerMetre(double sectionAreaMm2, const DensityConstants& k) {
    return sectionAreaMm2 * k.section;
}

// Writes the weight per metre (three decimals) and the total, which is computed from that
// weight as displayed and the length as it stands (a pending expression counts by its
// leading number).
void recomputeHBeam(FormInterface& form) {
    writeNumber(form, hBeam::weightPerMetre,
                hBeamWeightPerMetre(sectionAreaMm2(form), chosenConstants(form)), 3);
    writeNumber(form, hBeam::total,
                numberIn(form, hBeam::length) * shownNumberIn(form, hBeam::weightPerMetre), 2);
}

namespace {

// Entering any input turns a length expression into its value. The nested text-changed
// handler of the length field recomputes only when the length is the field entered.
constexpr CalcPage kHBeamPage{&recomputeHBeam, hBeam::length};

std::vector<Binding> bindPage() {
    std::vector<Binding> rows;
    for (const ControlName input : hBeam::inputs) {
        rows.push_back({input, Event::FocusGained, &evaluateLengthOnFocus<CalcPage>, &kHBeamPage});
        rows.push_back({input, Event::TextChanged, &recomputeWhenFocused<CalcPage>, &kHBeamPage});
    }
    // The weight per metre is read-only and only written while an input holds the focus, so
    // this guard always stops; it is kept so the field behaves like every other output.
    rows.push_back(
        {hBeam::weightPerMetre, Event::TextChanged, &recomputeWhenFocused<CalcPage>, &kHBeamPage});
    return rows;
}

} // namespace

std::span<const Binding> hBeamCalcBindings() {
    static const std::vector<Binding> rows = bindPage();
    return rows;
}

} // namespace steel
