#include "provided_list_view.h"

#include "table_cells.h"
#include "wide_text.h"

#include <string>

namespace steel::win32 {

namespace {

int columnCountOf(HWND list) {
    const HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    return static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

void removeColumns(HWND list) {
    for (int column = columnCountOf(list); column > 0; --column) {
        SendMessageW(list, LVM_DELETECOLUMN, static_cast<WPARAM>(column - 1), 0);
    }
}

void addColumns(HWND list, const RowTable& rows, DpiScale scale) {
    for (int index = 0; index < rows.columnCount(); ++index) {
        const RowColumn& column = rows.columns[static_cast<std::size_t>(index)];
        std::wstring heading = toWide(column.heading);
        LVCOLUMNW item{};
        item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        item.fmt = column.align == Align::Centre ? LVCFMT_CENTER : LVCFMT_LEFT;
        item.cx = scale(column.width);
        item.pszText = heading.data();
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
    }
}

} // namespace

void setUpProvidedList(HWND list) {
    const DWORD extended = LVS_EX_FULLROWSELECT; // the grid drawn over the rows (table_look.h)
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
}

void showProvidedRows(HWND list, const RowTable& rows, bool newColumns, int selectedRow,
                      DpiScale scale) {
    if (newColumns) {
        removeColumns(list);
        addColumns(list, rows, scale);
    }
    showOwnerDataRows(list, rows.rowCount(), selectedRow);
}

void sizeProvidedColumns(HWND list, const RowTable& rows, DpiScale scale) {
    for (int index = 0; index < rows.columnCount(); ++index) {
        const int width = scale(rows.columns[static_cast<std::size_t>(index)].width);
        SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index), MAKELPARAM(width, 0));
    }
}

void fillProvidedCell(NMLVDISPINFOW& request, const RowTable* rows) {
    const LVITEMW& item = request.item;
    copyCellText(request.item,
                 rows != nullptr ? rows->cell(item.iItem, item.iSubItem) : std::string_view());
}

} // namespace steel::win32
