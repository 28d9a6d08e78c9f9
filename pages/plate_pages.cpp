#include "plate_pages.h"

#include "bindings.h"
#include "calc_fields.h"
#include "controls.h"
#include "form_definition.h"
#include "material_choice.h"
#include "number/exact_arithmetic.h"
#include "section_pages.h"
#include "sections/section_tables.h"

#include <vector>

namespace steel {
namespace {

namespace plate = control::plate;

// No field of "中厚板" is a length field: an expression typed there counts by its leading
// number and is never evaluated.
constexpr CalcPage kCutPlate{&recomputePlate};

// "花纹钢板" works as a section page whose length is the area in m².
const SectionPage& chequerPage() {
    using namespace control::chequer;
    static const SectionPage page = sectionPage(table, weight, total, model, area);
    return page;
}

void onChequerRowClicked(FormInterface& form, const Binding&) {
    chequerRowClicked(form);
}

std::vector<Binding> bindPages() {
    std::vector<Binding> rows;
    for (const ControlName input : plate::inputs) {
        rows.push_back({input, Event::FocusGained, &selectThenRecompute<CalcPage>, &kCutPlate});
        rows.push_back({input, Event::TextChanged, &recomputeWhenFocused<CalcPage>, &kCutPlate});
    }
    // Only the row click writes the read-only weight field, while the table holds the focus,
    // so the weight's guard always stops; the binding stays like those of the section pages.
    appendSectionPageBindings(rows, chequerPage(), &onChequerRowClicked);
    return rows;
}

} // namespace

double plateWeightPerSquareMetre(double thickness, const DensityConstants& k) {
    return thickness * k.plate;
}

void recomputePlate(FormInterface& form) {
    writeNumber(form, plate::weightPerSquareMetre,
                plateWeightPerSquareMetre(numberIn(form, plate::thickness), chosenConstants(form)),
                3);

    const double pieceLength = numberIn(form, plate::length);
    const double pieceWidth = numberIn(form, plate::width);
    const double pieces = numberIn(form, plate::count);
    writeNumber(form, plate::area, productOfThree(pieceLength, pieceWidth, pieces), 3);

    // Tonnes from the two figures as displayed, so the three outputs agree on paper; the
    // product is stored as a double before the division.
    const double kilograms =
        shownNumberIn(form, plate::weightPerSquareMetre) * shownNumberIn(form, plate::area);
    writeNumber(form, plate::tonnes, kilograms / 1000.0, 3);
}

void recomputeChequerPlate(FormInterface& form) {
    recomputeTotal(form, chequerPage());
}

// Unlike a section page's, the click asks for the selected row once.
void chequerRowClicked(FormInterface& form) {
    const SectionPage& page = chequerPage();
    const SectionTable* table = sectionTableOf(page.table);
    if (table == nullptr) {
        return;
    }
    const int row = form.currentItem(page.table);
    form.writeText(page.weight, table->cell(row, page.weightColumn));
    form.writeText(page.model, table->cell(row, page.designationColumn));
    // The area as it stands: the table's focus handler has already evaluated it when the
    // click moved the focus here.
    recomputeTotal(form, page);
    evaluateInPlace(form, page.length);
}

std::span<const Binding> plateBindings() {
    static const std::vector<Binding> rows = bindPages();
    return rows;
}

} // namespace steel
