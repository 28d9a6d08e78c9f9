#include "quote_pieces.h"

#include "controls.h"
#include "form_definition.h"
#include "number/expression.h"
#include "number/number_text.h"
#include "quote/fixed_point.h"

namespace steel {
namespace {

using namespace control;

// A text of millimetres from metres, exactly ("2.2" -> "2200"); a text that is no plain
// number is kept as typed.
std::string millimetresOf(std::string_view metres) {
    const quote::Fixed value = quote::readFixed(metres, 3, quote::kMaxWeight);
    return value.status == quote::FixedStatus::Ok ? quote::writeFixed(value.units, 0)
                                                  : trimSpaces(metres);
}

// The kilograms of a weight shown in tonnes, to the hundredth ("1.5" -> "1500.00").
std::string kilogramsOf(std::string_view tonnes) {
    const quote::Fixed value = quote::readFixed(tonnes, 5, quote::kMaxWeight);
    return value.status == quote::FixedStatus::Ok ? quote::writeFixed(value.units, 2)
                                                  : std::string(tonnes);
}

// The length as its value: an expression typed but not yet evaluated counts as its result.
std::string lengthText(std::string_view typed) {
    const std::string value = evaluateExpression(typed);
    return value.empty() ? trimSpaces(typed) : value;
}

constexpr PageRef kHBeamPage{mainTabs, 4};

// clang-format off
constexpr PieceSource kSources[] = {
    {.page = {plateTabs, 0}, .productPage = {plateTabs, 0}, .size = {{{plate::thickness}, {plate::width, true}, {plate::length, true}}}, .length = plate::length, .count = plate::count, .weight = plate::tonnes, .weightInTonnes = true},
    {.page = {plateTabs, 1}, .productPage = {plateTabs, 1}, .size = {{{chequer::model}}}, .weight = chequer::total},
    {.page = {mainTabs, 1}, .productPage = {mainTabs, 1}, .size = {{{iBeam::model}}}, .length = iBeam::length, .weight = iBeam::total},
    {.page = {angleTabs, 0}, .productPage = {angleTabs, 0}, .size = {{{equalAngle::model}}}, .length = equalAngle::length, .weight = equalAngle::total},
    {.page = {angleTabs, 1}, .productPage = {angleTabs, 1}, .size = {{{unequalAngle::model}}}, .length = unequalAngle::length, .weight = unequalAngle::total},
    {.page = {mainTabs, 3}, .productPage = {mainTabs, 3}, .size = {{{channel::model}}}, .length = channel::length, .weight = channel::total},
    {.page = {hBeamTabs, 0}, .productPage = kHBeamPage, .size = {{{hBeamTable::model}}}, .length = hBeamTable::length, .weight = hBeamTable::total},
    {.page = {hBeamTabs, 1}, .productPage = kHBeamPage, .size = {{{hBeam::height}, {hBeam::width}, {hBeam::web}, {hBeam::flange}}}, .length = hBeam::length, .weight = hBeam::total},
    {.page = {mainTabs, 5}, .productPage = {mainTabs, 5}, .size = {{{rectTube::sideA}, {rectTube::sideB}, {rectTube::wall}}}, .length = rectTube::length, .weight = rectTube::total},
    {.page = {mainTabs, 6}, .productPage = {mainTabs, 6}, .size = {{{roundPipe::outerDiameter}, {roundPipe::wall}}}, .length = roundPipe::length, .weight = roundPipe::total},
    {.page = {mainTabs, 7}, .productPage = {mainTabs, 7}, .size = {{{weldedPipe::model}}}, .length = weldedPipe::length, .weight = weldedPipe::total},
    {.page = {mainTabs, 8}, .productPage = {mainTabs, 8}, .sizePrefix = "Φ", .size = {{{roundBar::diameter}}}, .length = roundBar::length, .weight = roundBar::total},
    {.page = {mainTabs, 9}, .productPage = {mainTabs, 9}, .size = {{{flatBar::width}, {flatBar::thickness}}}, .length = flatBar::length, .weight = flatBar::total},
    {.page = {mainTabs, 10}, .productPage = {mainTabs, 10}, .size = {{{rail::model}}}, .length = rail::length, .weight = rail::total},
    {.page = {mainTabs, 11}, .productPage = {mainTabs, 11}, .size = {{{cSection::model}}}, .length = cSection::length, .weight = cSection::total},
};
// clang-format on

std::string_view titleOf(PageRef page) {
    for (const TabPageDef& tab : tabPagesOf(page.tabControl)) {
        if (tab.index == page.page) {
            return tab.title;
        }
    }
    return {};
}

} // namespace

std::span<const PieceSource> pieceSources() {
    return kSources;
}

const PieceSource* shownPieceSource(const FormInterface& form) {
    for (const PieceSource& source : pieceSources()) {
        if (liesOnShownPages(source.weight,
                             [&form](ControlName tabs) { return form.currentTab(tabs); })) {
            return &source;
        }
    }
    return nullptr;
}

std::string sizeText(const FormInterface& form, const PieceSource& source) {
    std::string size(source.sizePrefix);
    bool first = true;
    for (const SizePart& part : source.size) {
        if (part.field.empty()) {
            break;
        }
        const std::string typed = form.readText(part.field);
        if (!first) {
            size += "×";
        }
        first = false;
        size += part.inMetres ? millimetresOf(typed) : trimSpaces(typed);
    }
    return size;
}

quote::Piece shownPiece(const FormInterface& form, const PieceSource& source) {
    quote::Piece piece;
    piece.product = std::string(titleOf(source.productPage));
    piece.size = sizeText(form, source);
    if (!source.length.empty()) {
        piece.length = lengthText(form.readText(source.length));
    }
    if (!source.count.empty()) {
        piece.count = trimSpaces(form.readText(source.count));
    }
    const std::string weight = form.readText(source.weight);
    piece.weight = source.weightInTonnes ? kilogramsOf(weight) : weight;
    return piece;
}

} // namespace steel
