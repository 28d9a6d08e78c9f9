// The quote list as a report list view that keeps no rows of its own (owner data, as every
// table): the view asks for a cell's text when it draws the cell, and the text is made from
// the book's row then, so ten thousand rows cost nothing until they scroll into sight.
#pragma once

#include "dpi_scale.h"

#include <windows.h>

#include <commctrl.h>

namespace steel {
class QuoteBook;
}

namespace steel::win32 {

// The list view's own style beside those of every table: the selected row stays marked while
// its count and price are typed below.
inline constexpr DWORD kQuoteListStyle = LVS_SHOWSELALWAYS;

// Titles and sizes the columns; whole rows are selected, one at a time.
void setUpQuoteList(HWND list, DpiScale scale);

// Shows the book's rows anew (none for a null book), with that row selected, focused and in
// sight; -1 selects none.
void showQuoteRows(HWND list, const QuoteBook* book, int selectedRow);

// Answers the view's request for a cell's text (LVN_GETDISPINFOW); an unknown row or column
// gets the empty text.
void fillQuoteCell(NMLVDISPINFOW& request, const QuoteBook* book);

} // namespace steel::win32
