#include "quote_list_view.h"

#include "table_cells.h"
#include "wide_text.h"

#include "pages/quote_book.h"
#include "quote/quote_texts.h"

#include <algorithm>
#include <string>

namespace steel::win32 {

void setUpQuoteList(HWND list, DpiScale scale) {
    const DWORD extended = LVS_EX_FULLROWSELECT; // the grid drawn over the rows (table_look.h)
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    for (std::size_t column = 0; column < quote::kColumnCount; ++column) {
        std::wstring title = toWide(quote::kColumnTitles[column]);
        LVCOLUMNW item{};
        item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        item.fmt = column >= quote::kFirstNumberColumn ? LVCFMT_RIGHT : LVCFMT_LEFT;
        item.cx = scale(quote::kColumnWidths[column]);
        item.pszText = title.data();
        SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&item));
    }
}

void showQuoteRows(HWND list, const QuoteBook* book, int selectedRow) {
    const auto rows = book != nullptr ? static_cast<int>(book->list().size()) : 0;
    if (book != nullptr) {
        // The price's title names the tonne, or only 单价 where every price names its unit.
        std::wstring title = toWide(quote::columnTitle(book->list(), quote::kPriceColumn));
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = title.data();
        SendMessageW(list, LVM_SETCOLUMNW, quote::kPriceColumn, reinterpret_cast<LPARAM>(&column));
    }
    showOwnerDataRows(list, rows, selectedRow);
}

void fillQuoteCell(NMLVDISPINFOW& request, const QuoteBook* book) {
    const LVITEMW& item = request.item;
    const std::size_t rows = book != nullptr ? book->list().size() : 0;
    std::string text;
    if (item.iItem >= 0 && std::size_t(item.iItem) < rows && item.iSubItem >= 0 &&
        std::size_t(item.iSubItem) < quote::kColumnCount) {
        text =
            quote::listCellText(book->list(), std::size_t(item.iItem), std::size_t(item.iSubItem));
    }
    copyCellText(request.item, text);
}

} // namespace steel::win32
