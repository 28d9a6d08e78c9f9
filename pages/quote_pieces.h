// The piece a calculating page shows, as 加入清单 hands it to the quote list: one table row
// per page says where the product's name, the size, the length, the count and the weight are.
#pragma once

#include "focus_cycles.h"
#include "form_interface.h"
#include "quote/quote_list.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace steel {

// One part of the size as the trade writes it; a width or length typed in metres is written
// in millimetres (2.2 m wide: 2200).
struct SizePart {
    ControlName field{};
    bool inMetres = false;
};

struct PieceSource {
    PageRef page{};        // the calculating page (page_table.h)
    PageRef productPage{}; // the tab whose title names the product; empty: the page's own
    // Where the page's shown row names the product itself (a page of many kinds of section).
    std::string (*product)(const FormInterface&) = nullptr;
    std::string_view sizePrefix{};  // "Φ" before a round bar's diameter
    std::array<SizePart, 4> size{}; // joined by "×"; an empty field ends the list
    ControlName length{};           // metres; empty for a page without a length
    ControlName count{};            // empty for a page without a count
    ControlName weight{};           // kg with two places
    // The field whose expression the page evaluates when the user leaves it (a length, the
    // chequer plate's area), and how the page then recomputes; empty on a page that evaluates
    // nothing.
    ControlName pending{};
    void (*recompute)(FormInterface&) = nullptr;
    // A page that shows tonnes: the kilograms are the product of these two figures as shown
    // (kg/m² × m²), finer than the tonnes.
    std::array<ControlName, 2> kilogramsFrom{};
    // A dimension page, which weighs the material chosen (material_choice.h) and names it
    // after the product; a page of a section table weighs carbon steel.
    bool weighsMaterial = false;
};

std::span<const PieceSource> pieceSources();

// The source of the calculating page now shown, or nullptr when the page shows no piece.
const PieceSource* shownPieceSource(const FormInterface& form);

// The size as the trade writes it: "10×2200×12000", "Φ20", "I22b".
std::string sizeText(const FormInterface& form, const PieceSource& source);

// Does what leaving the pending field does: its expression becomes its value and the page
// recomputes, so that the page and the piece it hands over show the same length.
void settlePendingExpression(FormInterface& form, const PieceSource& source);

// The piece as the page shows it, unpriced, its size, length and count in numbers only: the
// numbers the page computed with (a text typed around a number counts as that number). A
// weight that is no number is handed over as shown, so the list says why it refuses it.
quote::Piece shownPiece(const FormInterface& form, const PieceSource& source);

} // namespace steel
