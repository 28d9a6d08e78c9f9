#include "quote_pieces.h"

#include "calc_fields.h"
#include "controls.h"
#include "form_definition.h"
#include "material_choice.h"
#include "number/expression.h"
#include "number/number_text.h"
#include "page_table.h"
#include "quote/fixed_point.h"
#include "section_pages.h"

namespace steel {
namespace {

using namespace control;

// The number a field counts for, in numbers only: "3*2" on a page that does not evaluate it
// counts as 3, "10mm" as 10.
std::string numberText(const FormInterface& form, ControlName field) {
    return plainNumberText(numberIn(form, field));
}

// A text of millimetres from metres, exactly ("2.2" -> "2200"); a value too large or too small
// to write in millimetres stays in metres.
std::string millimetresOf(const std::string& metres) {
    const quote::Fixed value = quote::readFixed(metres, 3, quote::kMaxWeight);
    return value.status == quote::FixedStatus::Ok ? quote::writeFixed(value.units, 0) : metres;
}

// The kilograms of a weight shown in tonnes, to the hundredth ("1.5" -> "1500.00").
std::string kilogramsOf(std::string_view tonnes) {
    const quote::Fixed value = quote::readFixed(tonnes, 5, quote::kMaxWeight);
    return value.status == quote::FixedStatus::Ok ? quote::writeFixed(value.units, 2)
                                                  : std::string(tonnes);
}

// The product of two figures shown with three places (kg/m² and m²), in kilograms to the
// hundredth, exactly; empty when either is no plain number of a size the list can take.
std::string kilogramsOfProduct(std::string_view perUnit, std::string_view units) {
    constexpr std::int64_t kLimit = 1'000'000'000; // thousandths: a million of either
    const quote::Fixed a = quote::readFixed(perUnit, 3, kLimit);
    const quote::Fixed b = quote::readFixed(units, 3, kLimit);
    if (a.status != quote::FixedStatus::Ok || b.status != quote::FixedStatus::Ok) {
        return {};
    }
    // Millionths of a kilogram to hundredths, halves away from zero.
    return quote::writeFixed(quote::divideRounded(a.units * b.units, 10'000), 2);
}

std::string weightText(const FormInterface& form, const PieceSource& source) {
    const std::string weight = form.readText(source.weight);
    if (source.kilogramsFrom[0].empty()) {
        return weight;
    }
    const std::string product = kilogramsOfProduct(form.readText(source.kilogramsFrom[0]),
                                                   form.readText(source.kilogramsFrom[1]));
    return product.empty() ? kilogramsOf(weight) : product;
}

// A size part that a table page copies from its row (a designation, an output) is kept as the
// row gives it; a typed dimension is written as the number the page computed with.
bool isCopiedFromRow(ControlName field) {
    const ControlDef* control = findControl(field);
    return control != nullptr && control->role == Role::Output;
}

} // namespace

std::span<const PieceSource> pieceSources() {
    static const std::vector<PieceSource> sources = [] {
        std::vector<PieceSource> pieces;
        for (const PageEntry& entry : pageTable()) {
            if (entry.piece != nullptr) {
                PieceSource piece = *entry.piece;
                piece.page = entry.page;
                if (piece.productPage.tabControl.empty()) {
                    piece.productPage = entry.page;
                }
                pieces.push_back(piece);
            }
        }
        return pieces;
    }();
    return sources;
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
        if (!first) {
            size += "×";
        }
        first = false;
        if (isCopiedFromRow(part.field)) {
            size += trimSpaces(form.readText(part.field));
        } else {
            const std::string number = numberText(form, part.field);
            size += part.inMetres ? millimetresOf(number) : number;
        }
    }
    return size;
}

void settlePendingExpression(FormInterface& form, const PieceSource& source) {
    if (source.pending.empty()) {
        return;
    }
    evaluateInPlace(form, source.pending);
    if (source.recompute != nullptr) {
        source.recompute(form);
    } else {
        recomputeSectionPageOf(form, source.pending);
    }
}

quote::Piece shownPiece(const FormInterface& form, const PieceSource& source) {
    quote::Piece piece;
    piece.product = source.product != nullptr ? source.product(form)
                                              : std::string(pageTitle(source.productPage));
    if (source.weighsMaterial) {
        piece.product = productOf(piece.product, chosenMaterial(form));
    }
    piece.size = sizeText(form, source);
    if (!source.length.empty()) {
        piece.length = numberText(form, source.length);
    }
    if (!source.count.empty()) {
        piece.count = numberText(form, source.count);
    }
    piece.weight = weightText(form, source);
    return piece;
}

} // namespace steel
