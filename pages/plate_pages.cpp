#include "plate_pages.h"

#include "bindings.h"
#include "calc_fields.h"
#include "number/exact_arithmetic.h"

#include <array>
#include <cstddef>
#include <utility>

namespace steel {
namespace {

// Page "中厚板": thickness in mm, width and length in m, a count of pieces.
constexpr ControlName kThickness = "编辑框1";
constexpr ControlName kWidth = "编辑框4";
constexpr ControlName kLength = "编辑框3";
constexpr ControlName kCount = "编辑框2";
constexpr ControlName kWeightPerSquareMetre = "编辑框5";
constexpr ControlName kArea = "编辑框6";
constexpr ControlName kTonnes = "编辑框7";

// In the order of the page's focus cycle.
constexpr std::array kPlateInputs{kThickness, kWidth, kLength, kCount};

// Steel of 7.85 g/cm³: a plate 1 mm thick weighs 7.85 kg per m².
constexpr double kDensity = 7.85;

// Page "花纹钢板".
constexpr ControlName kChequerTable = "超级列表框9";
constexpr ControlName kChequerWeight = "编辑框9"; // kg per m², copied from the table
constexpr ControlName kChequerTotal = "编辑框10";
constexpr ControlName kChequerModel = "编辑框11"; // the thickness cell, copied as printed
constexpr ControlName kChequerArea = "编辑框12";  // m², may hold an expression
constexpr int kChequerThicknessColumn = 0;
constexpr int kChequerWeightColumn = 2;

// No field of "中厚板" is a length field: an expression typed there counts by its leading
// number and is never evaluated.
template <std::size_t input> void plateInputFocusGained(FormInterface& form) {
    selectWholeText(form, kPlateInputs[input]);
    recomputePlate(form);
}

template <std::size_t input> void plateInputTextChanged(FormInterface& form) {
    if (form.hasFocus(kPlateInputs[input])) {
        recomputePlate(form);
    }
}

void chequerTableFocusGained(FormInterface& form) {
    evaluateInPlace(form, kChequerArea);
    recomputeChequerPlate(form);
}

void chequerAreaFocusGained(FormInterface& form) {
    evaluateInPlace(form, kChequerArea);
    selectWholeText(form, kChequerArea);
    if (form.hasFocus(kChequerArea)) {
        recomputeChequerPlate(form);
    }
}

template <std::size_t... input> constexpr auto plateInputBindings(std::index_sequence<input...>) {
    return std::array{
        Binding{kPlateInputs[input], Event::FocusGained, &plateInputFocusGained<input>}...,
        Binding{kPlateInputs[input], Event::TextChanged, &plateInputTextChanged<input>}...};
}

constexpr std::array kChequerBindings{
    Binding{kChequerTable, Event::RowClicked, &chequerRowClicked},
    Binding{kChequerTable, Event::FocusGained, &chequerTableFocusGained},
    Binding{kChequerArea, Event::FocusGained, &chequerAreaFocusGained},
    Binding{kChequerArea, Event::TextChanged,
            &recomputeWhenFocused<kChequerArea, recomputeChequerPlate>},
    // Only the row click writes the read-only weight field, while the table holds the focus,
    // so this guard always stops; the binding stays like those of the section pages' weight
    // fields.
    Binding{kChequerWeight, Event::TextChanged,
            &recomputeWhenFocused<kChequerWeight, recomputeChequerPlate>},
};

constexpr auto kBindings = joinBindings(
    plateInputBindings(std::make_index_sequence<kPlateInputs.size()>{}), kChequerBindings);

} // namespace

void recomputePlate(FormInterface& form) {
    writeNumber(form, kWeightPerSquareMetre, numberIn(form, kThickness) * kDensity, 3);

    const double length = numberIn(form, kLength);
    const double width = numberIn(form, kWidth);
    const double count = numberIn(form, kCount);
    writeNumber(form, kArea, productOfThree(length, width, count), 3);

    // Tonnes from the two figures as displayed, so the three outputs agree on paper; the
    // product is stored as a double before the division.
    const double kilograms =
        shownNumberIn(form, kWeightPerSquareMetre) * shownNumberIn(form, kArea);
    writeNumber(form, kTonnes, kilograms / 1000.0, 3);
}

void recomputeChequerPlate(FormInterface& form) {
    writeNumber(form, kChequerTotal, numberIn(form, kChequerArea) * numberIn(form, kChequerWeight),
                2);
}

void chequerRowClicked(FormInterface& form) {
    const int row = form.currentItem(kChequerTable);
    form.writeText(kChequerWeight, form.itemText(kChequerTable, row, kChequerWeightColumn));
    form.writeText(kChequerModel, form.itemText(kChequerTable, row, kChequerThicknessColumn));
    // The area as it stands: the table's focus handler has already evaluated it when the
    // click moved the focus here.
    writeNumber(form, kChequerTotal, numberIn(form, kChequerWeight) * numberIn(form, kChequerArea),
                2);
    evaluateInPlace(form, kChequerArea);
}

std::span<const Binding> plateBindings() {
    return kBindings;
}

} // namespace steel
