#include "table_cells.h"

#include "wide_text.h"

#include "sections/section_tables.h"

#include <algorithm>
#include <string>

namespace steel::win32 {

void copyCellText(LVITEMW& item, std::string_view utf8) {
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) {
        return;
    }
    const std::wstring text = toWide(utf8);
    const std::size_t kept = std::min(text.size(), std::size_t(item.cchTextMax) - 1);
    std::copy_n(text.data(), kept, item.pszText);
    item.pszText[kept] = L'\0';
}

void showOwnerDataRows(HWND list, int rowCount, int selectedRow) {
    SendMessageW(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(rowCount), LVSICF_NOSCROLL);
    LVITEMW none{};
    none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    if (selectedRow >= 0 && selectedRow < rowCount) {
        LVITEMW selected{};
        selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        selected.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(selectedRow),
                     reinterpret_cast<LPARAM>(&selected));
        SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(selectedRow), FALSE);
    }
    InvalidateRect(list, nullptr, TRUE);
}

void fillSectionCell(NMLVDISPINFOW& request, const SectionTable* table) {
    const LVITEMW& item = request.item;
    const bool known = table != nullptr && item.iItem >= 0 && item.iItem < table->rowCount() &&
                       item.iSubItem >= 0 && std::size_t(item.iSubItem) < table->columns.size();
    copyCellText(request.item, known ? table->cell(item.iItem, item.iSubItem) : std::string_view());
}

} // namespace steel::win32
