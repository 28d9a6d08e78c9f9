// The native window's messages: its own and its controls', turned into calls of the event model.
#include "win32_form.h"

#include "figure_painter.h"
#include "provided_list_view.h"
#include "quote_list_view.h"
#include "resources.h"
#include "table_cells.h"
#include "table_look.h"
#include "wide_text.h"

#include "pages/controls.h"
#include "pages/form_definition.h"
#include "pages/placement.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>
#include <utility>

namespace steel::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"KestrunMainWindow";
constexpr UINT_PTR kSubclassId = 1;
// Tips are drawn in the handbook face at its plain size: the system's tip font may have no
// Chinese.
constexpr LookStyle kTipStyle{};

// Fixed single frame with minimise and maximise buttons; the user cannot resize it.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;

// The program's icon at a size; the system's application icon for a program without it (the
// test programs).
HICON programIcon(HINSTANCE instance, int size) {
    if (auto* icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(KESTRUN_ICON),
                                                   IMAGE_ICON, size, size, LR_DEFAULTCOLOR))) {
        return icon;
    }
    return LoadIconW(nullptr, IDI_APPLICATION);
}

bool registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, kWindowClass, &existing)) {
        return true;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS; // the tray icon's double click reaches a window that has it
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = programIcon(instance, GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = programIcon(instance, GetSystemMetrics(SM_CXSMICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass) != 0;
}

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

// Where the window's frame goes at a scale: the described place and size, both scaled, moved
// the least amount that brings it wholly onto the work area of the screen it would be on.
RECT frameOnScreen(DpiScale scale) {
    const Rect wanted{scale(kWindowFrame.left), scale(kWindowFrame.top), scale(kWindowFrame.width),
                      scale(kWindowFrame.height)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint({wanted.left, wanted.top}, MONITOR_DEFAULTTONEAREST),
                    &monitor);
    const RECT& work = monitor.rcWork;
    const Rect placed = placeOnScreen(
        wanted, {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {placed.left, placed.top, placed.left + placed.width, placed.top + placed.height};
}

bool isPressable(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::CheckBox ||
           kind == ControlKind::Label || kind == ControlKind::Picture;
}

// Buttons and check boxes are pressed here rather than by their own procedure, which would
// take the keyboard focus from the field that holds it.
bool pressedHere(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::CheckBox;
}

// A table where no row is current (after a click on its empty part): an arrow key selects the
// first row, as the first key in a table does. True when it did; like every arrow key it
// raises nothing.
bool selectFirstRowWhenNoneCurrent(HWND list) {
    if (SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) >= 0 ||
        SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 0) {
        return false;
    }
    LVITEMW first{};
    first.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    first.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageW(list, LVM_ENSUREVISIBLE, 0, FALSE);
    return true;
}

int selectedRowOf(HWND list) {
    return static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool isInside(HWND control, LPARAM lParam) {
    RECT client;
    GetClientRect(control, &client);
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, at) != FALSE;
}

} // namespace

bool Win32Form::Placement::operator==(const Placement& other) const {
    return EqualRect(&frame, &other.frame) && minimised == other.minimised &&
           maximised == other.maximised;
}

Win32Form::Win32Form(EventRoute route, Desktop* desktop)
    : events_(std::move(route)), desktop_(desktop != nullptr ? *desktop : systemDesktop_) {}

Win32Form::~Win32Form() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

bool Win32Form::create(HINSTANCE instance) {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (!registerWindowClass(instance, windowProcedure)) {
        return false;
    }
    const std::wstring title = toWide(kWindowTitle);
    scale_ = systemDpiScale();
    const RECT frame = frameOnScreen(scale_);
    CreateWindowExW(0, kWindowClass, title.c_str(), kWindowStyle, frame.left, frame.top,
                    frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                    this);
    if (window_ == nullptr) {
        return false;
    }
    clipboard_.setOwner(window_);
    buildStep(BuildStep::StartPages);
    tips_.create(window_, gdi_.font(kTipStyle, scale_));
    for (const BuiltControl& control : built_.controls()) {
        if (control.definition->key != 0) {
            tips_.setHoverTip(control.handle, toWide(keyTip(*control.definition,
                                                            keyName(control.definition->key))));
        }
    }
    // Each screen has its own resolution: the window's may not be the main screen's.
    if (const DpiScale screen = windowDpiScale(window_); screen.dpi != scale_.dpi) {
        applyScale(screen, frameOnScreen(screen));
    }
    placement_ = placement();
    return true;
}

// Every control at its place and size, in fonts of its size, for the new resolution; the
// frame as Windows proposes it. The window's own move raises nothing.
void Win32Form::applyScale(DpiScale scale, const RECT& frame) {
    scale_ = scale;
    rescaleControls(built_, gdi_, scale_);
    for (const auto& [name, kept] : providedRows_) {
        if (const HWND list = handleOf(name)) {
            sizeProvidedColumns(list, kept.rows, scale_);
        }
    }
    captions_.forget();
    tips_.setFont(gdi_.font(kTipStyle, scale_));
    // The proposed frame, grown where its borders did not grow with it (a system that scales
    // only the client area), so that the client area holds every control.
    RECT outer;
    RECT client;
    GetWindowRect(window_, &outer);
    GetClientRect(window_, &client);
    const Rect extent = windowControlsExtent();
    const int width = std::max<int>(
        frame.right - frame.left, scale_(extent.width) + (outer.right - outer.left) - client.right);
    const int height =
        std::max<int>(frame.bottom - frame.top,
                      scale_(extent.height) + (outer.bottom - outer.top) - client.bottom);
    {
        const auto quiet = events_.quietWindow();
        SetWindowPos(window_, nullptr, frame.left, frame.top, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    placement_ = placement();
    captions_.fitShown(window_, built_, shownControls(built_));
    InvalidateRect(window_, nullptr, TRUE);
}

void Win32Form::show(int showMode) {
    {
        const auto quiet = events_.quietWindow();
        ShowWindow(window_, showMode);
        UpdateWindow(window_);
    }
    placement_ = placement();
    tray_.install(window_, reinterpret_cast<HICON>(GetClassLongPtrW(window_, GCLP_HICONSM)));
    events_.windowShown(*this);
    // The pages not shown yet, after the first paint and before the user's first input.
    PostMessageW(window_, kBuildRemainingPages, 0, 0);
}

// Builds the step's controls, routes their messages here, shows those on current pages with
// their captions fitted, and the quote list's rows and any rows page logic provided before a
// view was there once it is.
void Win32Form::buildStep(BuildStep step) {
    const std::size_t first = built_.controls().size();
    buildControls(window_, gdi_, built_, scale_, step);
    for (std::size_t index = first; index < built_.controls().size(); ++index) {
        const BuiltControl& control = built_.controls()[index];
        SetWindowSubclass(control.handle, controlProcedure, kSubclassId,
                          reinterpret_cast<DWORD_PTR>(this));
        if (control.table != nullptr) {
            fitColumns(control, scale_); // it answers for its cells now
        }
        if (control.definition->rows == ListRows::Provided) {
            showKeptRows(control, true);
        }
        if (control.definition->kind == ControlKind::Choice) {
            showKeptChoices(control);
        }
    }
    captions_.fitShown(window_, built_, showCurrentPages(built_));
    useQuoteBook(*book_);
}

// --- messages ---

LRESULT CALLBACK Win32Form::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<Win32Form*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->handleMessage(message, wParam, lParam);
}

LRESULT Win32Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (HBRUSH brush = colourControl(built_, gdi_, reinterpret_cast<HWND>(lParam),
                                         reinterpret_cast<HDC>(wParam))) {
            return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_COMMAND:
        handleCommand(wParam, lParam);
        return 0;
    case WM_NOTIFY:
        return handleNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_TIMER:
        if (wParam == Tips::kHideTimer) {
            tips_.hideShown();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        restoreFocus(); // activation gives the window itself the focus: back to its control
        return 0;
    case WM_WINDOWPOSCHANGED:
        handleWindowPosition();
        break;
    case WM_DPICHANGED:
        applyScale(DpiScale{HIWORD(wParam)}, *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_MOUSEMOVE:
        handleSurfaceMove(window_, lParam);
        return 0;
    case kBuildRemainingPages:
        if (!remainingBuilt_) {
            remainingBuilt_ = true;
            buildStep(BuildStep::RemainingPages);
        }
        return 0;
    case kTrayMessage:
        for (const Event event : trayEventsOf(lParam)) {
            raise(kMainWindow, event);
        }
        return 0;
    case WM_CLOSE:
        events_.endProgram(); // a closing window raises nothing more
        break;
    case WM_DESTROY:
        events_.endProgram();
        tray_.remove();
        desktop_.exitProgram(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK Win32Form::controlProcedure(HWND control, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR form) {
    auto* self = reinterpret_cast<Win32Form*>(form);
    if (const BuiltControl* built = self->built_.find(control)) {
        return self->handleControlMessage(*built, message, wParam, lParam);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

LRESULT Win32Form::handleControlMessage(const BuiltControl& control, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
    const HWND handle = control.handle;
    const ControlKind kind = control.definition->kind;
    switch (message) {
    case WM_SETFOCUS:
        if (takesFocus(kind)) {
            focusHolder_ = handle; // before the control reports it, so hasFocus holds
        }
        break;
    case WM_LBUTTONDOWN:
        // The focus first, the click afterwards: the field's focus handler selects its text,
        // then the click places the caret where the user clicked.
        if (kind == ControlKind::EditBox && GetFocus() != handle) {
            SetFocus(handle);
        }
        break;
    case WM_PASTE:
        if (kind == ControlKind::EditBox && clipboardText(window_).empty()) {
            return 0; // an empty clipboard pastes nothing, not even over a selection
        }
        break;
    case WM_PAINT:
        if (kind == ControlKind::Picture) {
            paintPictureBox(control);
            return 0;
        }
        if (kind == ControlKind::Drawing) {
            paintDrawing(control);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        if (kind == ControlKind::Picture || kind == ControlKind::Drawing) {
            return 1; // painted whole with its background in WM_PAINT
        }
        break;
    case WM_MOUSEMOVE:
        if (kind == ControlKind::TabControl) {
            handleSurfaceMove(handle, lParam);
        }
        break;
    case WM_KEYDOWN:
        if (kind == ControlKind::ListView) {
            return handleListKey(control, wParam, lParam);
        }
        break;
    default:
        break;
    }
    // A disabled control takes no click (as Windows gives it no mouse input).
    if (isPressable(kind) && IsWindowEnabled(handle) && handleClickable(control, message, lParam)) {
        return 0;
    }
    return DefSubclassProc(handle, message, wParam, lParam);
}

void Win32Form::paintPictureBox(const BuiltControl& control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control.handle, &paint);
    RECT client;
    GetClientRect(control.handle, &client);
    FillRect(dc, &client, gdi_.brush(control.style.background));
    paintPicture(dc, client, *control.definition, pictures_.find(control.definition->picture),
                 scale_);
    EndPaint(control.handle, &paint);
}

void Win32Form::paintDrawing(const BuiltControl& control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control.handle, &paint);
    RECT client;
    GetClientRect(control.handle, &client);
    FillRect(dc, &client, gdi_.brush(control.style.background));
    if (const auto shown = figures_.find(control.definition->name); shown != figures_.end()) {
        const auto font = reinterpret_cast<HFONT>(SendMessageW(control.handle, WM_GETFONT, 0, 0));
        paintFigure(dc, client, shown->second, font, scale_);
    }
    EndPaint(control.handle, &paint);
}

// A key the list handles itself, but an arrow where no row is current, which selects the first
// row. Like every key it raises nothing on a table; on a list of provided rows a key that moved
// the selection to another row raises a row's click, once, as a click on that row does.
LRESULT Win32Form::handleListKey(const BuiltControl& list, WPARAM key, LPARAM lParam) {
    const HWND handle = list.handle;
    const ControlName name = list.definition->name;
    const bool provided = list.definition->rows == ListRows::Provided;
    const int before = selectedRowOf(handle);
    const bool firstRow = (key == VK_UP || key == VK_DOWN) && selectFirstRowWhenNoneCurrent(handle);
    const LRESULT result = firstRow ? 0 : DefSubclassProc(handle, WM_KEYDOWN, key, lParam);
    const int after = selectedRowOf(handle);
    if (provided && after >= 0 && after != before) {
        raise(name, Event::RowClicked);
    }
    return result;
}

// Left button down raises the control's pressed event before the control acts on it; a
// release over the control completes the click. The pointer moving over it raises its move.
bool Win32Form::handleClickable(const BuiltControl& control, UINT message, LPARAM lParam) {
    const HWND handle = control.handle;
    const ControlName name = control.definition->name;
    const bool ownPress = pressedHere(control.definition->kind);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: // the second press of a double click
        if (control.definition->kind != ControlKind::Button) {
            raise(name, Event::LeftPressed);
        }
        SetCapture(handle);
        pressed_ = handle;
        if (ownPress) {
            SendMessageW(handle, BM_SETSTATE, TRUE, 0);
        }
        return ownPress;
    case WM_LBUTTONUP: {
        if (pressed_ != handle) {
            return ownPress;
        }
        pressed_ = nullptr; // before the capture is released, which reports its change
        ReleaseCapture();
        const bool completed = isInside(handle, lParam);
        if (ownPress) {
            SendMessageW(handle, BM_SETSTATE, FALSE, 0);
        }
        if (completed && control.definition->kind == ControlKind::CheckBox) {
            const bool checked = SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
            SendMessageW(handle, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
        }
        if (completed) {
            raise(name, Event::Clicked);
        }
        return ownPress;
    }
    case WM_CAPTURECHANGED:
        if (pressed_ == handle) {
            pressed_ = nullptr; // the press was taken away: no click completes
            if (ownPress) {
                SendMessageW(handle, BM_SETSTATE, FALSE, 0);
            }
        }
        return false;
    case WM_MOUSEMOVE:
        if (control.definition->kind != ControlKind::Button) {
            raise(name, Event::MouseMoved);
        }
        return false;
    default:
        return false;
    }
}

void Win32Form::handleCommand(WPARAM wParam, LPARAM lParam) {
    const BuiltControl* control = built_.find(reinterpret_cast<HWND>(lParam));
    if (control != nullptr && control->definition->kind == ControlKind::Choice) {
        handleChoiceCommand(*control, HIWORD(wParam));
        return;
    }
    if (control == nullptr || control->definition->kind != ControlKind::EditBox) {
        return;
    }
    switch (HIWORD(wParam)) {
    case EN_CHANGE:
        if (writing_ == 0) {
            raise(control->definition->name, Event::TextChanged); // the user's own change
        }
        break;
    case EN_SETFOCUS:
        events_.userMovedFocus(*this, control->definition->name);
        break;
    default:
        break;
    }
}

// A choice the user made (an arrow key, a typed letter, an item of the dropped list) changes
// the selection; those page logic shows are silent (CB_SETCURSEL notifies nothing). In a
// dropped list the arrows only move through the items: the choice is made as it closes, so
// Chosen is raised once, whichever of the two notifications comes first.
void Win32Form::handleChoiceCommand(const BuiltControl& choice, WORD code) {
    const ControlName name = choice.definition->name;
    const bool dropped = SendMessageW(choice.handle, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    if (code == CBN_CLOSEUP || (code == CBN_SELCHANGE && !dropped)) {
        int& kept = choices_[name].chosen;
        const int before = std::exchange(kept, chosenItem(name));
        events_.userChose(*this, name, before);
    } else if (code == CBN_SETFOCUS) {
        events_.userMovedFocus(*this, name);
    }
}

LRESULT Win32Form::handleNotify(NMHDR& header) {
    const BuiltControl* control = built_.find(header.hwndFrom);
    if (control == nullptr) {
        return 0;
    }
    const ControlName name = control->definition->name;
    const ControlKind kind = control->definition->kind;
    if (kind == ControlKind::ListView) {
        switch (header.code) {
        case NM_SETFOCUS:
            events_.userMovedFocus(*this, name);
            break;
        case NM_CLICK:
            if (reinterpret_cast<const NMITEMACTIVATE&>(header).iItem < 0) {
                // The empty part: no row is selected and none current, so the next arrow key
                // starts again from the first row.
                LVITEMW none{};
                none.stateMask = LVIS_FOCUSED;
                SendMessageW(header.hwndFrom, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(&none));
            }
            raise(name, Event::RowClicked); // after the click has updated the selection
            break;
        case LVN_GETDISPINFOW: // a section table's cell, a provided row's, else the quote list's
            if (control->table != nullptr) {
                fillSectionCell(reinterpret_cast<NMLVDISPINFOW&>(header), control->table);
            } else if (control->definition->rows == ListRows::Provided) {
                fillProvidedCell(reinterpret_cast<NMLVDISPINFOW&>(header), providedRowsOf(name));
            } else {
                fillQuoteCell(reinterpret_cast<NMLVDISPINFOW&>(header), book_);
            }
            break;
        case LVN_ODFINDITEMW:
            return -1; // a typed character finds no row: rows are chosen by click and arrows
        case NM_CUSTOMDRAW:
            return drawTableGrid(reinterpret_cast<const NMLVCUSTOMDRAW&>(header));
        default:
            break;
        }
    } else if (kind == ControlKind::TabControl) {
        if (header.code == TCN_SELCHANGE) {
            showPage();
        } else if (header.code == NM_CLICK) {
            raise(name, Event::TabClicked); // the new page is current and shown by now
        }
    }
    return 0;
}

Win32Form::Placement Win32Form::placement() const {
    Placement now;
    GetWindowRect(window_, &now.frame);
    now.minimised = IsIconic(window_) != FALSE;
    now.maximised = IsZoomed(window_) != FALSE;
    return now;
}

// Minimising, maximising, restoring and dragging all change the placement; messages that
// change nothing of it (a z-order change, showing and hiding) raise nothing.
void Win32Form::handleWindowPosition() {
    if (window_ == nullptr) {
        return;
    }
    const Placement now = placement();
    if (now == placement_) {
        return;
    }
    placement_ = now;
    events_.userMovedWindow(*this);
}

// The pointer over the window's own surface: the window itself or a tab control's page where
// no control lies (a group box covers its whole rectangle).
void Win32Form::handleSurfaceMove(HWND over, LPARAM lParam) {
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (over != window_) {
        TCHITTESTINFO hit{at, 0};
        if (SendMessageW(over, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) >= 0) {
            return; // over a tab's header
        }
        MapWindowPoints(over, window_, &at, 1);
    }
    if (isBareSurface(at)) {
        raise(kMainWindow, Event::MouseMoved);
    }
}

bool Win32Form::isBareSurface(POINT inWindow) const {
    for (const BuiltControl& control : built_.controls()) {
        if (control.definition->kind == ControlKind::TabControl ||
            !IsWindowVisible(control.handle)) {
            continue;
        }
        RECT area;
        GetWindowRect(control.handle, &area);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&area), 2);
        if (PtInRect(&area, inWindow)) {
            return false;
        }
    }
    return true;
}

// Changing the page hides the old one, and Windows moves a focus it held to the window. In
// the page model the focus stays on its control (typing goes on into the hidden field), so
// it is put back without a word to page logic.
void Win32Form::showPage() {
    const auto quiet = events_.quietFocus();
    captions_.fitShown(window_, built_, showCurrentPages(built_));
    restoreFocus();
}

void Win32Form::restoreFocus() {
    if (focusHolder_ != nullptr && GetFocus() != focusHolder_ && IsWindowVisible(window_)) {
        const auto quiet = events_.quietFocus();
        SetFocus(focusHolder_);
    }
}

void Win32Form::pressPageKey(PageKey key) {
    const PageRef choice = pageKeyChoice(*this, focusedControl(), key);
    const HWND tabs = choice.tabControl.empty() ? nullptr : handleOf(choice.tabControl);
    if (tabs != nullptr) {
        TabCtrl_SetCurSel(tabs, choice.page);
        showPage();
        raise(choice.tabControl, Event::TabClicked);
    }
}

bool Win32Form::handleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || window_ == nullptr ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
        return false;
    }
    if (GetKeyState(VK_MENU) < 0) {
        return false;
    }
    // A dropped list takes its own keys: Enter and Esc close it, Tab chooses.
    if (const BuiltControl* choice = built_.find(message.hwnd);
        choice != nullptr && choice->definition->kind == ControlKind::Choice &&
        SendMessageW(message.hwnd, CB_GETDROPPEDSTATE, 0, 0) != FALSE) {
        return false;
    }
    if (GetKeyState(VK_CONTROL) < 0) {
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        if (message.wParam == VK_TAB || message.wParam == VK_NEXT || message.wParam == VK_PRIOR) {
            const bool back = message.wParam == VK_PRIOR || (message.wParam == VK_TAB && shift);
            pressPageKey(back ? PageKey::Previous : PageKey::Next);
            return true;
        }
        const bool letter = message.wParam >= 'A' && message.wParam <= 'Z';
        return letter && GetKeyState(VK_SHIFT) >= 0 &&
               events_.pressButtonKey(*this, static_cast<char>(message.wParam));
    }
    switch (message.wParam) {
    case VK_TAB:
        events_.pressFocusKey(*this, focusedControl(),
                              GetKeyState(VK_SHIFT) < 0 ? FocusKey::ShiftTab : FocusKey::Tab);
        return true;
    case VK_RETURN:
        events_.pressFocusKey(*this, focusedControl(), FocusKey::Enter);
        return true;
    case VK_ESCAPE:
        PostMessageW(window_, WM_CLOSE, 0, 0); // as the close button asks
        return true;
    default:
        return false;
    }
}

} // namespace steel::win32
