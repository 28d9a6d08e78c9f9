// A list view of the rows page logic provides (ListRows::Provided): a report view that keeps no
// rows of its own (owner data, as every table) and asks the form's copy of the rows for a cell
// when it draws it. Its columns are the rows' own: headings, widths and alignment.
#pragma once

#include "dpi_scale.h"

#include "pages/row_table.h"

#include <windows.h>

#include <commctrl.h>

namespace steel::win32 {

// The selected row stays marked while the user works in the fields beside the list.
inline constexpr DWORD kProvidedListStyle = LVS_SHOWSELALWAYS;

// Whole rows are selected, one at a time; the columns come with the first rows shown.
void setUpProvidedList(HWND list);

// Shows the rows from now on, their columns made anew when they differ from those shown, with
// that row selected, focused and in sight (-1: none). The view must keep asking for cells from
// `rows` until the next call.
void showProvidedRows(HWND list, const RowTable& rows, bool newColumns, int selectedRow,
                      DpiScale scale);

// The columns' widths for a screen of that resolution.
void sizeProvidedColumns(HWND list, const RowTable& rows, DpiScale scale);

// Answers the view's request for a cell's text (LVN_GETDISPINFOW); an unknown row or column,
// and a view without rows (nullptr), get the empty text.
void fillProvidedCell(NMLVDISPINFOW& request, const RowTable* rows);

} // namespace steel::win32
