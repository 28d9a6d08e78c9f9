// The FormInterface operations of the native window: what page logic reads and writes.
#include "win32_form.h"

#include "field_box.h"
#include "provided_list_view.h"
#include "quote_list_view.h"
#include "quote_printing.h"
#include "wide_text.h"

#include "pages/form_definition.h"
#include "quote/file_system.h"
#include "quote/quote_layout.h"

#include <commctrl.h>

#include <cwchar>
#include <string>

namespace steel::win32 {

namespace {

constexpr int kCellCapacity = 256; // the longest cell of a section table is far shorter

} // namespace

HWND Win32Form::handleOf(ControlName control) const {
    const BuiltControl* built = built_.find(control);
    return built != nullptr ? built->handle : nullptr;
}

const BuiltControl* Win32Form::editBox(ControlName box) const {
    const BuiltControl* built = built_.find(box);
    return built != nullptr && built->definition->kind == ControlKind::EditBox ? built : nullptr;
}

std::string Win32Form::readText(ControlName box) const {
    const BuiltControl* edit = editBox(box);
    if (edit == nullptr) {
        return {};
    }
    // The buffer holds one more wide character than the reported length, for the terminating null
    // that GetWindowTextW writes; the resize keeps only the count it returns, so "abc" is read
    // into 4 slots and cut back to 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit->handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(edit->handle, text.data(), static_cast<int>(text.size()))));
    return toUtf8(text);
}

void Win32Form::writeText(ControlName box, std::string_view text) {
    const BuiltControl* edit = editBox(box);
    if (edit == nullptr) {
        return;
    }
    const std::wstring wide = toWide(text);
    ++writing_; // Windows reports the write as a change; the model raises exactly one
    SetWindowTextW(edit->handle, wide.c_str());
    // Shown from its first character; in the focused field the caret waits at the end, where
    // the next key goes.
    const auto caret = edit->handle == focusHolder_ ? static_cast<WPARAM>(wide.size()) : 0;
    // With start and end equal nothing is selected and the caret sits there: 0 scrolls the field
    // back to its first character, the full length leaves the caret after the last.
    SendMessageW(edit->handle, EM_SETSEL, caret, static_cast<LPARAM>(caret));
    --writing_;
    // Raised after the counter is back down, and raised even when the new text equals the old one.
    raise(box, Event::TextChanged);
}

bool Win32Form::hasFocus(ControlName control) const {
    // The null check matters: handleOf gives null for a control that is not built, which would
    // otherwise match an empty focus holder.
    return focusHolder_ != nullptr && focusHolder_ == handleOf(control);
}

void Win32Form::setFocus(ControlName control) {
    const HWND handle = handleOf(control);
    if (handle == nullptr) {
        return;
    }
    // The holder is recorded even while the window is hidden, when the Windows focus itself is not
    // moved.
    events_.setFocus(*this, control, [this, handle] {
        focusHolder_ = handle;
        if (IsWindowVisible(window_)) {
            SetFocus(handle);
        }
    });
}

void Win32Form::setSelection(ControlName box, int start, int length) {
    const BuiltControl* edit = editBox(box);
    if (edit == nullptr) {
        return;
    }
    // The selection is worked out on the UTF-8 text, and each end is turned into a count of UTF-16
    // units, which is what EM_SETSEL counts in. A character such as "é" takes two bytes but one
    // unit.
    const std::string text = readText(box);
    const ByteRange bytes = selectedBytes(text, start, length);
    SendMessageW(edit->handle, EM_SETSEL, static_cast<WPARAM>(utf16Length(text, bytes.begin)),
                 static_cast<LPARAM>(utf16Length(text, bytes.end)));
}

int Win32Form::currentTab(ControlName tabControl) const {
    const BuiltControl* tabs = built_.find(tabControl);
    if (tabs == nullptr || tabs->definition->kind != ControlKind::TabControl) {
        return -1;
    }
    // TCM_GETCURSEL itself answers -1 when no tab is selected.
    return static_cast<int>(SendMessageW(tabs->handle, TCM_GETCURSEL, 0, 0));
}

int Win32Form::currentItem(ControlName table) const {
    const BuiltControl* list = built_.find(table);
    if (list == nullptr) {
        // A list of provided rows whose page is not built yet selects the row it was given.
        const auto kept = providedRows_.find(table);
        if (kept == providedRows_.end()) {
            return -1;
        }
        const int row = kept->second.selectedRow;
        // A kept selection outside the kept rows reads as none: with 3 rows, a selected row of 5
        // gives -1.
        return row >= 0 && row < kept->second.rows.rowCount() ? row : -1;
    }
    if (list->definition->kind != ControlKind::ListView) {
        return -1;
    }
    // Searching from -1 for the first item with LVNI_SELECTED finds the one selected row of a
    // single-selection list, or -1 when there is none.
    return static_cast<int>(
        SendMessageW(list->handle, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::string Win32Form::itemText(ControlName table, int row, int column) const {
    // Provided rows answer from the kept table whether or not their list is built, never from the
    // view.
    if (const RowTable* rows = providedRowsOf(table)) {
        return std::string(rows->cell(row, column));
    }
    const BuiltControl* list = built_.find(table);
    if (list == nullptr || list->definition->kind != ControlKind::ListView || row < 0 ||
        column < 0) {
        return {};
    }
    // The column count comes from the list's header control.
    const HWND header = reinterpret_cast<HWND>(SendMessageW(list->handle, LVM_GETHEADER, 0, 0));
    const auto rows = SendMessageW(list->handle, LVM_GETITEMCOUNT, 0, 0);
    const auto columns = SendMessageW(header, HDM_GETITEMCOUNT, 0, 0);
    // Rows and columns outside the view's counts read as empty, rather than asking the view for
    // them.
    if (row >= rows || column >= columns) {
        return {};
    }
    std::wstring cell(kCellCapacity, L'\0');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = cell.data();
    item.cchTextMax = kCellCapacity;
    // LVM_GETITEMTEXTW returns the number of characters it copied, without the null, so the buffer
    // is cut back to the cell's text.
    cell.resize(static_cast<std::size_t>(SendMessageW(list->handle, LVM_GETITEMTEXTW,
                                                      static_cast<WPARAM>(row),
                                                      reinterpret_cast<LPARAM>(&item))));
    return toUtf8(cell);
}

void Win32Form::setTextColour(ControlName label, std::uint32_t rgb) {
    const HWND handle = handleOf(label);
    // Only the low 24 bits are kept. setTextColour reports false when the colour is already the
    // control's, so an unchanged colour causes no repaint.
    if (handle != nullptr && built_.setTextColour(handle, rgb & 0xFFFFFFu)) {
        InvalidateRect(handle, nullptr, TRUE);
    }
}

void Win32Form::markRefused(ControlName box, bool refused) {
    const BuiltControl* built = built_.find(box);
    if (built == nullptr) {
        return;
    }
    // Clearing the mark restores the background of the control's definition, not any colour set on
    // it since.
    const std::uint32_t background =
        refused ? kRefusedBackground : effectiveStyle(*built->definition).background;
    if (built_.setBackground(built->handle, background)) {
        if (built->definition->kind == ControlKind::EditBox) {
            centreFieldText(built->handle, gdi_.brush(background)); // the bands around the line
        }
        InvalidateRect(built->handle, nullptr, TRUE);
    }
}

std::uint32_t Win32Form::backgroundOf(ControlName control) const {
    const BuiltControl* built = built_.find(control);
    return built != nullptr ? built->style.background : kNoColour;
}

void Win32Form::setLabelText(ControlName label, std::string_view text) {
    const BuiltControl* built = built_.find(label);
    // Emptying an empty label, as every action does to the strip's note, reads no text.
    if (built == nullptr || (text.empty() && GetWindowTextLengthW(built->handle) == 0) ||
        labelText(label) == text) {
        return;
    }
    SetWindowTextW(built->handle, toWide(text).c_str());
    if (built->definition->overlay) {
        // Over the pages: on top of them while it has something to say, hidden otherwise.
        const bool shown = !text.empty() && IsWindowVisible(window_) != FALSE;
        SetWindowPos(built->handle, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                         (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    }
    InvalidateRect(built->handle, nullptr, TRUE);
}

std::string Win32Form::labelText(ControlName label) const {
    const HWND handle = handleOf(label);
    if (handle == nullptr) {
        return {};
    }
    // This is read the same way as readText, but it works for any built control, not only an edit
    // box.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), int(text.size()))));
    return toUtf8(text);
}

void Win32Form::setTabTitle(ControlName tabControl, int page, std::string_view title) {
    // Set after every change of the list: a title that stays is not drawn again.
    if (const HWND handle = handleOf(tabControl);
        handle != nullptr && tabTitle(tabControl, page) != title) {
        std::wstring text = toWide(title);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        // With only TCIF_TEXT in the mask, the page's other attributes are left as they are.
        SendMessageW(handle, TCM_SETITEMW, static_cast<WPARAM>(page),
                     reinterpret_cast<LPARAM>(&item));
    }
}

void Win32Form::showRows(ControlName list, const RowTable& rows, int selectedRow) {
    const ControlDef* definition = findControl(list);
    if (definition == nullptr || definition->kind != ControlKind::ListView ||
        definition->rows != ListRows::Provided) {
        return;
    }
    // The entry is created on first use and keyed by the definition's own name, so the rows are
    // kept even for a list not built yet. showKeptRows shows them once it is.
    ProvidedRows& kept = providedRows_[definition->name];
    // The columns are compared before the kept rows are overwritten, so that the view rebuilds its
    // columns only when they differ.
    const bool newColumns = !sameColumns(kept.rows, rows);
    kept.rows = rows;
    kept.selectedRow = selectedRow;
    if (const BuiltControl* built = built_.find(list)) {
        showKeptRows(*built, newColumns);
    }
}

// The rows kept for the list, shown in its view; nothing for a list never given rows.
void Win32Form::showKeptRows(const BuiltControl& list, bool newColumns) {
    const auto kept = providedRows_.find(list.definition->name);
    if (kept != providedRows_.end()) {
        showProvidedRows(list.handle, kept->second.rows, newColumns, kept->second.selectedRow,
                         scale_);
    }
}

const RowTable* Win32Form::providedRowsOf(ControlName list) const {
    const auto kept = providedRows_.find(list);
    return kept != providedRows_.end() ? &kept->second.rows : nullptr;
}

void Win32Form::showFigure(ControlName drawing, const Figure& figure) {
    const ControlDef* definition = findControl(drawing);
    if (definition == nullptr || definition->kind != ControlKind::Drawing) {
        return;
    }
    // The figure is kept even while the drawing is not built; a built one is only invalidated
    // here, and it is painted from the kept figure.
    figures_[definition->name] = figure;
    if (const HWND handle = handleOf(drawing)) {
        InvalidateRect(handle, nullptr, FALSE); // painted whole, background and all
    }
}

void Win32Form::showChoices(ControlName choice, std::span<const std::string> items, int chosen) {
    const ControlDef* definition = findControl(choice);
    if (definition == nullptr || definition->kind != ControlKind::Choice) {
        return;
    }
    KeptChoices& kept = choices_[definition->name];
    kept.items.assign(items.begin(), items.end());
    // An index outside the items is kept as -1: with 3 items, a chosen value of 3 becomes -1.
    kept.chosen = chosen >= 0 && std::size_t(chosen) < items.size() ? chosen : -1;
    if (const BuiltControl* built = built_.find(choice)) {
        showKeptChoices(*built);
    }
}

void Win32Form::showKeptChoices(const BuiltControl& choice) {
    const auto kept = choices_.find(choice.definition->name);
    if (kept == choices_.end()) {
        return;
    }
    // The box is emptied and refilled from the kept items, so calling this again does not
    // duplicate them.
    SendMessageW(choice.handle, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : kept->second.items) {
        const std::wstring text = toWide(item);
        SendMessageW(choice.handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // A kept -1 is passed through as WPARAM, and with that CB_SETCURSEL leaves the box with
    // nothing selected.
    SendMessageW(choice.handle, CB_SETCURSEL, static_cast<WPARAM>(kept->second.chosen), 0);
}

int Win32Form::chosenItem(ControlName choice) const {
    const BuiltControl* built = built_.find(choice);
    // A choice that is not built answers with the kept index that showChoices stored.
    if (built == nullptr || built->definition->kind != ControlKind::Choice) {
        const auto kept = choices_.find(choice);
        return kept != choices_.end() ? kept->second.chosen : -1;
    }
    const auto chosen = SendMessageW(built->handle, CB_GETCURSEL, 0, 0);
    return chosen == CB_ERR ? -1 : static_cast<int>(chosen);
}

std::vector<std::string> Win32Form::choicesOf(ControlName choice) const {
    std::vector<std::string> items;
    const HWND handle = handleOf(choice);
    // A choice that is not built gives no items here: unlike chosenItem, this does not fall back
    // to the kept items.
    const auto count = handle != nullptr ? SendMessageW(handle, CB_GETCOUNT, 0, 0) : 0;
    for (LRESULT index = 0; index < count; ++index) {
        std::wstring text(
            static_cast<std::size_t>(SendMessageW(handle, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(handle, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
        items.push_back(toUtf8(text));
    }
    return items;
}

std::string Win32Form::tabTitle(ControlName tabControl, int page) const {
    const HWND handle = handleOf(tabControl);
    if (handle == nullptr) {
        return {};
    }
    // Titles are read into at most 63 characters and the null; a page the control does not have
    // leaves the buffer zeroed, and so reads as an empty title.
    std::wstring text(64, L'\0');
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    item.cchTextMax = int(text.size());
    SendMessageW(handle, TCM_GETITEMW, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&item));
    text.resize(std::wcslen(text.c_str()));
    return toUtf8(text);
}

std::uint32_t Win32Form::textColourOf(ControlName label) const {
    const BuiltControl* built = built_.find(label);
    return built != nullptr ? built->style.colour : kNoColour;
}

bool Win32Form::isVisible() const {
    return IsWindowVisible(window_) != FALSE;
}

void Win32Form::setVisible(bool visible) {
    // The guard lives until the function returns, and so covers the ShowWindow call.
    const auto quiet = events_.quietWindow();
    ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
}

int Win32Form::windowState() const {
    if (IsIconic(window_)) {
        return kStateMinimised;
    }
    return IsZoomed(window_) ? kStateMaximised : kStateNormal;
}

void Win32Form::setWindowState(int state) {
    if (!IsWindowVisible(window_)) {
        return; // takes effect only on a shown window
    }
    const auto quiet = events_.quietWindow();
    switch (state) {
    case kStateNormal:
    case kStateCentred:
        // The window is restored first, so that centring measures and moves its normal frame
        // rather than a minimised or maximised one.
        if (IsIconic(window_) || IsZoomed(window_)) {
            ShowWindow(window_, SW_RESTORE);
        }
        if (state == kStateCentred) {
            RECT work;
            RECT frame;
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
            GetWindowRect(window_, &frame);
            const int width = frame.right - frame.left;
            const int height = frame.bottom - frame.top;
            // The frame keeps its size and is centred in the work area, which leaves out the
            // taskbar: with a work area from 0 to 1920 and a frame 800 wide, its left edge goes to
            // 560.
            SetWindowPos(window_, nullptr, (work.left + work.right - width) / 2,
                         (work.top + work.bottom - height) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        SetForegroundWindow(window_);
        break;
    case kStateMinimised:
        ShowWindow(window_, SW_MINIMIZE);
        break;
    case kStateMaximised:
        ShowWindow(window_, SW_MAXIMIZE);
        break;
    // Any other state value is ignored.
    default:
        break;
    }
}

void Win32Form::setAlwaysOnTop(bool onTop) {
    SetWindowPos(window_, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Form::popupTrayMenu() {
    const ControlName chosen = popupMenuAtCursor(window_);
    // An empty name means no menu item was chosen, and then no event is raised.
    if (!chosen.empty()) {
        raise(chosen, Event::MenuChosen);
    }
}

void Win32Form::endProgram(int exitCode) {
    // events_ is told before the desktop ends the program with the code.
    events_.endProgram();
    desktop_.exitProgram(exitCode);
}

void Win32Form::setEnabled(ControlName button, bool enabled) {
    if (const HWND handle = handleOf(button)) {
        EnableWindow(handle, enabled ? TRUE : FALSE);
    }
}

bool Win32Form::isEnabled(ControlName control) const {
    const HWND handle = handleOf(control);
    return handle != nullptr && IsWindowEnabled(handle) != FALSE;
}

void Win32Form::showTip(ControlName control, std::string_view text) {
    const BuiltControl* built = built_.find(control);
    if (built == nullptr) {
        return;
    }
    // The caller's text is what tipOf returns later, while the tip that is shown adds the
    // control's key name to it.
    tipTexts_[built->definition->name] = std::string(text);
    const std::wstring tip =
        toWide(tipShowing(*built->definition, keyName(built->definition->key), text));
    tips_.setHoverTip(built->handle, tip);
    // IsWindowVisible also needs every parent to be shown, so a control on a hidden page or in a
    // hidden window only gets the hover tip.
    if (IsWindowVisible(built->handle)) {
        tips_.showAt(built->handle, tip);
    }
}

std::string Win32Form::tipOf(ControlName control) const {
    const auto found = tipTexts_.find(control);
    return found != tipTexts_.end() ? found->second : std::string();
}

int Win32Form::rowCount(ControlName table) const {
    const HWND handle = handleOf(table);
    // The count comes from the view, so a list that is not built counts 0 rows, even when it has
    // kept provided rows.
    return handle != nullptr ? static_cast<int>(SendMessageW(handle, LVM_GETITEMCOUNT, 0, 0)) : 0;
}

void Win32Form::useQuoteBook(QuoteBook& book) {
    book_ = &book;
    // Every quote-list view built so far is given the book, with no row selected.
    for (const BuiltControl& control : built_.controls()) {
        if (control.definition->rows == ListRows::QuoteList) {
            showQuoteRows(control.handle, book_, -1);
        }
    }
}

void Win32Form::quoteRowsChanged(ControlName list, int selectedRow) {
    if (const HWND handle = handleOf(list)) {
        showQuoteRows(handle, book_, selectedRow);
    }
}

Exported Win32Form::exportFile(std::string_view suggestedName, std::string_view bytes) {
    const std::filesystem::path target = desktop_.chooseSavePath(window_, toWide(suggestedName));
    if (target.empty()) {
        return {}; // the user cancelled
    }
    std::filesystem::path saving = target;
    // The bytes go through a sibling path with ".saving" appended to the full name, so "quote.csv"
    // is first written as "quote.csv.saving".
    saving += L".saving";
    const bool written = quote::files::replaceFile(target, saving, bytes);
    // The chosen path is returned whether the write succeeded or failed.
    return {written ? Exported::Outcome::Written : Exported::Outcome::Failed,
            toUtf8(target.wstring())};
}

void Win32Form::printQuoteList() {
    // A null DC means no printer was chosen. The DC is deleted here once the list is printed.
    if (HDC printer = desktop_.choosePrinter(window_)) {
        const quote::QuoteLayout layout = quote::layOutPrintedList(book_->list(), today());
        // The document's name in the printer's queue: the title and the day.
        const std::wstring name = toWide(layout.heading->title + " " + layout.heading->date.value);
        win32::printQuoteList(printer, layout, name);
        DeleteDC(printer);
    }
}

std::chrono::year_month_day Win32Form::today() const {
    // The date is the local calendar day, not the UTC one.
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return std::chrono::year_month_day{std::chrono::year{local.wYear},
                                       std::chrono::month{local.wMonth},
                                       std::chrono::day{local.wDay}};
}

std::string_view Win32Form::focusedControl() const {
    // A null focus holder, or a window that is not among the built controls, finds nothing and
    // gives an empty name.
    const BuiltControl* built = built_.find(focusHolder_);
    return built != nullptr ? built->definition->name : std::string_view();
}

} // namespace steel::win32
