#include "window_builder.h"

#include "field_box.h"
#include "provided_list_view.h"
#include "quote_list_view.h"
#include "table_look.h"
#include "wide_text.h"

#include "pages/caption_rules.h"

#include "quote/quote_texts.h"
#include "sections/section_tables.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace steel::win32 {
namespace {

constexpr int kFirstControlId = 1000;
constexpr int kMaxNesting = 8; // the tree is a few levels deep; a faulty table cannot loop

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

// A caption whose text does not start at its top is one line centred between its top and bottom.
DWORD labelStyle(const ControlDef& control) {
    const DWORD line = textStartsAtTop(control) ? 0 : SS_CENTERIMAGE;
    if (control.align == Align::Centre) {
        return SS_CENTER | line;
    }
    return (control.wrap ? SS_LEFT : SS_LEFTNOWORDWRAP) | line;
}

DWORD editStyle(const LookStyle& style) {
    DWORD result = ES_AUTOHSCROLL;
    result |= style.align == Align::Centre ? ES_CENTER : ES_LEFT;
    result |= style.readOnly ? ES_READONLY : 0;
    result |= style.takesFocus ? WS_TABSTOP : 0;
    return result;
}

// The list view's own style beside those of every table.
DWORD ownListStyle(ListRows rows) {
    switch (rows) {
    case ListRows::QuoteList:
        return kQuoteListStyle;
    case ListRows::Provided:
        return kProvidedListStyle;
    case ListRows::SectionTable:
        break;
    }
    return 0;
}

WindowKind windowKind(const ControlDef& control, const LookStyle& style) {
    const DWORD edge = style.border == Border::Sunken ? WS_EX_CLIENTEDGE : 0;
    switch (control.kind) {
    case ControlKind::TabControl:
        // A tab control never takes the focus: the field holding it keeps it across pages.
        return {WC_TABCONTROLW,
                TCS_MULTILINE | TCS_FOCUSNEVER |
                    (control.headers == HeaderSide::Left ? TCS_VERTICAL : 0u),
                0};
    case ControlKind::GroupBox:
        return {WC_BUTTONW, BS_GROUPBOX, 0};
    case ControlKind::Label:
        // An overlay takes no clicks (no SS_NOTIFY): they reach the control beneath it.
        return {WC_STATICW,
                SS_NOPREFIX | (control.overlay ? 0u : DWORD{SS_NOTIFY}) | labelStyle(control), 0};
    case ControlKind::EditBox:
        return {WC_EDITW, editStyle(style), edge};
    case ControlKind::ListView:
        // Every table keeps no rows of its own: it asks for a cell when it draws it. Its sunken
        // frame is one pixel wide, as the Qt window's tables are framed, so the chequer-plate
        // table holds its eleven rows.
        return {WC_LISTVIEWW,
                LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDATA | WS_TABSTOP |
                    ownListStyle(control.rows),
                WS_EX_STATICEDGE};
    case ControlKind::Picture:
        return {WC_STATICW, SS_LEFT | SS_NOTIFY, 0};
    case ControlKind::Button:
        return {WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::CheckBox:
        return {WC_BUTTONW, BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::Drawing:
        // Painted whole by the window (figure_painter.h); it takes no click, as it answers none.
        return {WC_STATICW, SS_LEFT, 0};
    case ControlKind::Choice:
        return {WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    }
    return {WC_STATICW, 0, 0};
}

// A control's rectangle is relative to its parent (a tab control including its header, or a
// group box); all controls here are children of the window itself.
POINT originOf(std::string_view parent) {
    POINT origin{0, 0};
    for (int depth = 0; !parent.empty() && depth < kMaxNesting; ++depth) {
        const ControlDef* holder = findControl(parent);
        if (holder == nullptr) {
            break;
        }
        origin.x += holder->rect.left;
        origin.y += holder->rect.top;
        parent = holder->parent;
    }
    return origin;
}

// How far a choice control's list drops below it, at 96 dpi: every material's item.
constexpr int kChoiceListHeight = 300;

// The control's rectangle in the window's client area, scaled to the screen. A choice
// control's window holds its dropped list too: the box itself is as high as its font makes it.
RECT scaledRect(const ControlDef& control, DpiScale scale) {
    const POINT origin = originOf(control.parent);
    const int left = scale(origin.x + control.rect.left);
    const int top = scale(origin.y + control.rect.top);
    const int height =
        control.rect.height + (control.kind == ControlKind::Choice ? kChoiceListHeight : 0);
    return {left, top, left + scale(control.rect.width), top + scale(height)};
}

// The columns' widths in px at 96 dpi: a section table's or the quote list's; none for a list
// of provided rows, whose widths come with its rows.
std::vector<int> columnWidths(const ControlDef& list) {
    std::vector<int> widths;
    if (list.rows == ListRows::QuoteList) {
        widths.assign(quote::kColumnWidths.begin(), quote::kColumnWidths.end());
    } else if (const SectionTable* table = sectionTableOf(list.name)) {
        for (const SectionColumn& column : table->columns) {
            widths.push_back(column.width);
        }
    }
    return widths;
}

// Whether the control itself is shown (its window style), whatever its parent's state.
bool isShown(const BuiltControl& control) {
    return (GetWindowLongW(control.handle, GWL_STYLE) & WS_VISIBLE) != 0;
}

void addTabPages(HWND tabControl, std::string_view name) {
    for (const TabPageDef& page : tabPagesOf(name)) {
        std::wstring title = toWide(page.title);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        SendMessageW(tabControl, TCM_INSERTITEMW, static_cast<WPARAM>(page.index),
                     reinterpret_cast<LPARAM>(&item));
    }
}

void addTableColumns(HWND list, const SectionTable& table, DpiScale scale) {
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const SectionColumn& column = table.columns[i];
        std::wstring title = toWide(column.title);
        LVCOLUMNW item{};
        item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        item.fmt = column.centred ? LVCFMT_CENTER : LVCFMT_LEFT;
        item.cx = scale(column.width);
        item.pszText = title.data();
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&item));
    }
}

// The table's columns and its number of rows; the rows' cells are asked for when drawn, the grid
// drawn over them (table_look.h).
void setUpSectionTable(HWND list, std::string_view name, DpiScale scale) {
    const DWORD extended = LVS_EX_FULLROWSELECT;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
    if (const SectionTable* table = sectionTableOf(name)) {
        addTableColumns(list, *table, scale);
        SendMessageW(list, LVM_SETITEMCOUNT, static_cast<WPARAM>(table->rowCount()), 0);
    }
}

// A group box paints only its frame and a tab control leaves its page to the background; the
// controls over them are clipped out, so both fill themselves first: with their background
// colour, else the button face (the brush comes with the subclass).
LRESULT CALLBACK faceFilledProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR brush) {
    if (message == WM_ERASEBKGND) {
        RECT inside;
        GetClientRect(control, &inside);
        FillRect(reinterpret_cast<HDC>(wParam), &inside, reinterpret_cast<HBRUSH>(brush));
        return 1;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

HWND createControl(HWND window, const ControlDef& control, const LookStyle& style, int id,
                   DpiScale scale) {
    const WindowKind kind = windowKind(control, style);
    const RECT at = scaledRect(control, scale);
    const bool captioned = control.kind != ControlKind::TabControl &&
                           control.kind != ControlKind::ListView &&
                           control.kind != ControlKind::Choice;
    const std::wstring text = captioned ? toWide(control.text) : std::wstring{};
    return CreateWindowExW(
        kind.exStyle, kind.className, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | kind.style,
        at.left, at.top, at.right - at.left, at.bottom - at.top, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// The control's font, and what its kind needs besides: tab pages, a filled face, a table's
// columns and rows, an edit box's limit and its line centred.
void setUpControl(HWND handle, const ControlDef& control, const LookStyle& style, GdiCache& gdi,
                  DpiScale scale) {
    HFONT font = gdi.font(style, scale);
    if (control.kind != ControlKind::ListView) {
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (control.kind == ControlKind::TabControl) {
        // The classic look (a theme name that matches none): a page in the button face, as the
        // labels on it assume, and headers on the left, which visual styles do not draw.
        SetWindowTheme(handle, L" ", L" ");
        SetWindowSubclass(handle, faceFilledProcedure, 0,
                          reinterpret_cast<DWORD_PTR>(gdi.brush(kNoColour)));
        addTabPages(handle, control.name);
    } else if (control.kind == ControlKind::GroupBox) {
        SetWindowSubclass(handle, faceFilledProcedure, 0,
                          reinterpret_cast<DWORD_PTR>(gdi.brush(style.background)));
    } else if (control.kind == ControlKind::ListView) {
        if (control.rows == ListRows::QuoteList) {
            setUpQuoteList(handle, scale); // its rows come from the quote list
        } else if (control.rows == ListRows::Provided) {
            setUpProvidedList(handle); // its columns come with its rows
        } else {
            setUpSectionTable(handle, control.name, scale);
        }
        setTableFont(handle, control.rows, font, false); // once its titles exist
    } else if (control.kind == ControlKind::EditBox) {
        // The largest limit: a paste is never cut short (the default stops at 32767).
        SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
        centreFieldText(handle, gdi.brush(style.background));
        fitFieldText(handle, scale);
    }
}

// Children made later lie lower; the frames go to the bottom, the outermost tab control last.
void putFramesBelow(const BuiltWindow& built) {
    for (const BuiltControl& control : built.controls()) {
        if (control.definition->kind == ControlKind::GroupBox) {
            SetWindowPos(control.handle, HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    const auto& controls = built.controls();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        if (control->definition->kind == ControlKind::TabControl) {
            SetWindowPos(control->handle, HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

} // namespace

void BuiltWindow::add(BuiltControl control) {
    byName_.emplace(control.definition->name, controls_.size());
    byHandle_.emplace(control.handle, controls_.size());
    controls_.push_back(control);
}

const BuiltControl* BuiltWindow::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &controls_[found->second];
}

bool BuiltWindow::setTextColour(HWND handle, std::uint32_t rgb) {
    return setStyleColour(handle, &LookStyle::colour, rgb);
}

bool BuiltWindow::setBackground(HWND handle, std::uint32_t rgb) {
    return setStyleColour(handle, &LookStyle::background, rgb);
}

bool BuiltWindow::setStyleColour(HWND handle, std::uint32_t LookStyle::*colour, std::uint32_t rgb) {
    const auto found = byHandle_.find(handle);
    if (found == byHandle_.end() || controls_[found->second].style.*colour == rgb) {
        return false;
    }
    controls_[found->second].style.*colour = rgb;
    return true;
}

const BuiltControl* BuiltWindow::find(HWND handle) const {
    const auto found = byHandle_.find(handle);
    return found == byHandle_.end() ? nullptr : &controls_[found->second];
}

void buildControls(HWND window, GdiCache& gdi, BuiltWindow& built, DpiScale scale, BuildStep step) {
    const auto onStartPages = [](const ControlDef& control) {
        return control.kind == ControlKind::TabControl ||
               liesOnShownPages(control.name, [](std::string_view) { return 0; });
    };
    const auto& definitions = controlDefinitions();
    std::vector<HWND> handles(definitions.size());
    // A child window is made below its older siblings, and a later control of the definition
    // lies over an earlier one it overlaps: so they are made from the last to the first.
    for (std::size_t index = definitions.size(); index-- > 0;) {
        const ControlDef& control = definitions[index];
        if (onStartPages(control) == (step == BuildStep::StartPages)) {
            const int id = kFirstControlId + static_cast<int>(index);
            handles[index] = createControl(window, control, effectiveStyle(control), id, scale);
        }
    }
    for (std::size_t index = 0; index < definitions.size(); ++index) {
        const ControlDef& control = definitions[index];
        const LookStyle style = effectiveStyle(control);
        HWND handle = handles[index];
        if (handle == nullptr) {
            continue;
        }
        setUpControl(handle, control, style, gdi, scale);
        built.add({&control, handle, style, sectionTableOf(control.name)});
    }
    putFramesBelow(built);
}

void rescaleControls(const BuiltWindow& built, GdiCache& gdi, DpiScale scale) {
    for (const BuiltControl& control : built.controls()) {
        const RECT at = scaledRect(*control.definition, scale);
        SetWindowPos(control.handle, nullptr, at.left, at.top, at.right - at.left,
                     at.bottom - at.top, SWP_NOZORDER | SWP_NOACTIVATE);
        HFONT font = gdi.font(control.style, scale);
        if (control.definition->kind == ControlKind::ListView) {
            setTableFont(control.handle, control.definition->rows, font, true);
            fitColumns(control, scale);
            continue;
        }
        SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        if (control.definition->kind == ControlKind::EditBox) {
            fitFieldText(control.handle, scale);
        }
    }
}

void fitColumns(const BuiltControl& list, DpiScale scale) {
    std::vector<int> widths = columnWidths(*list.definition);
    for (int& width : widths) {
        width = scale(width);
    }
    if (list.table != nullptr) {
        fitTableColumns(list.handle, widths);
        return;
    }
    for (std::size_t column = 0; column < widths.size(); ++column) {
        SendMessageW(list.handle, LVM_SETCOLUMNWIDTH, column, MAKELPARAM(widths[column], 0));
    }
}

std::vector<const BuiltControl*> showCurrentPages(const BuiltWindow& built) {
    const auto currentPage = [&built](std::string_view tabControl) {
        const BuiltControl* tab = built.find(tabControl);
        return tab == nullptr ? -1
                              : static_cast<int>(SendMessageW(tab->handle, TCM_GETCURSEL, 0, 0));
    };
    std::vector<const BuiltControl*> showed;
    for (const BuiltControl& control : built.controls()) {
        // An overlay label is shown only while it has text.
        const bool shown =
            liesOnShownPages(control.definition->name, currentPage) &&
            !(control.definition->overlay && GetWindowTextLengthW(control.handle) == 0);
        if (isShown(control) != shown) {
            ShowWindow(control.handle, shown ? SW_SHOWNA : SW_HIDE);
            if (shown) {
                showed.push_back(&control);
            }
        }
    }
    return showed;
}

std::vector<const BuiltControl*> shownControls(const BuiltWindow& built) {
    std::vector<const BuiltControl*> shown;
    for (const BuiltControl& control : built.controls()) {
        if (isShown(control)) {
            shown.push_back(&control);
        }
    }
    return shown;
}

HBRUSH colourControl(const BuiltWindow& built, GdiCache& gdi, HWND control, HDC dc) {
    const BuiltControl* found = built.find(control);
    if (found == nullptr) {
        return nullptr;
    }
    const std::uint32_t background = found->style.background;
    SetTextColor(dc, toColorRef(found->style.colour));
    SetBkColor(dc, background == kNoColour ? GetSysColor(COLOR_BTNFACE) : toColorRef(background));
    return gdi.brush(background);
}

} // namespace steel::win32
