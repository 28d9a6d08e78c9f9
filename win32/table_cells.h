// Cells of the tables that keep no rows of their own: the text a list view asks for when it
// draws a cell (LVN_GETDISPINFOW), from the section tables' data.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string_view>

namespace steel {
struct SectionTable;
}

namespace steel::win32 {

// Writes the cell's text into the view's buffer, cut to its size; nothing when the view asks
// for no text.
void copyCellText(LVITEMW& item, std::string_view utf8);

// The view's number of rows anew, with that row selected, focused and in sight (-1 selects
// none); every row is drawn again, its texts asked for anew also where the count stayed.
void showOwnerDataRows(HWND list, int rowCount, int selectedRow);

// A section table's cell; an unknown table, row or column gets the empty text.
void fillSectionCell(NMLVDISPINFOW& request, const SectionTable* table);

} // namespace steel::win32
