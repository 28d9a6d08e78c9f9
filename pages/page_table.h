// Every tab page once, in the order of its tab control's tabs: its title, the fields Tab steps
// through, what a click on its tab does, and the piece 加入清单 takes from it. The tab titles
// (form_definition.h), the focus cycles (focus_cycles.h), the steps of a tab click
// (tab_navigation.h) and the pieces (quote_pieces.h) are all read from this one table, so a
// new page is written down in one place.
#pragma once

#include "focus_cycles.h"
#include "form_interface.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace steel {

struct PieceSource;

struct PageEntry {
    PageRef page;
    std::string_view title;
    // The fields of the page's focus cycle in order, and the one a click on its tab focuses;
    // empty for a page without fields.
    std::span<const std::string_view> fields{};
    std::size_t entry = 0;
    // Where a click on the tab control tests this page, among the pages it tests (0 first);
    // -1 for a page it does not test (a click showing it leaves the focus on the plate's
    // thickness). A page tested runs afterEntry once its entry field holds the focus.
    int clickOrder = -1;
    void (*afterEntry)(FormInterface&) = nullptr;
    // The piece the page shows, for 加入清单; nullptr for a page that shows none. Its page is
    // this entry's page, its product page this page unless it names another.
    const PieceSource* piece = nullptr;
};

std::span<const PageEntry> pageTable();

} // namespace steel
