// The native window driven as a user drives it, with the messages Windows queues for real
// input: button presses and releases posted at points of a control, characters and keys
// posted to the control with the keyboard focus. The window's own message loop handling runs
// on them, so the controls themselves place carets, select rows and change pages.
#pragma once

#include "clipboard.h"
#include "tray.h"
#include "wide_text.h"
#include "win32_form.h"

#include "tests/support/key_names.h"
#include "tests/support/steps.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace steel::testing {

// Waits end on what they wait for; this bound only ends a hang, even on a busy one-core machine.
inline constexpr DWORD kHangMs = 120'000;

// Programs, the program's end and the dialogs are recorded, never performed: the save dialog
// answers with the test's path (empty: the user cancels), the print dialog is cancelled.
class RecordingDesktop final : public win32::Desktop {
  public:
    bool startProgram(ExternalProgram program) override {
        started.push_back(program);
        return true;
    }
    void exitProgram(int code) override { exitCode = code; }
    std::filesystem::path chooseSavePath(HWND, std::wstring_view suggestedName) override {
        suggestedNames.emplace_back(suggestedName);
        return savePath;
    }
    HDC choosePrinter(HWND) override {
        ++printDialogs;
        return nullptr;
    }

    std::vector<ExternalProgram> started;
    std::optional<int> exitCode;
    std::filesystem::path savePath;
    std::vector<std::wstring> suggestedNames;
    int printDialogs = 0;
};

class Win32Driver {
  public:
    explicit Win32Driver(win32::Win32Form::EventRoute route = {})
        : form(std::move(route), &desktop) {}

    // Shows the window as the program starts it; true once it is shown and active.
    bool start() {
        if (!form.create(GetModuleHandleW(nullptr))) {
            return false;
        }
        form.show(SW_SHOWNORMAL);
        return waitUntilActive() && IsWindowVisible(form.window()) != FALSE;
    }

    // The window manager activates a new window in its own time; keys reach only the active
    // window, so the stories begin once it is. Polls until it is; false after a hang's time.
    bool waitUntilActive() {
        constexpr DWORD kPollMs = 20;
        const ULONGLONG deadline = GetTickCount64() + kHangMs;
        while (GetForegroundWindow() != form.window() && GetTickCount64() < deadline) {
            SetForegroundWindow(form.window());
            pump();
            Sleep(kPollMs);
        }
        pump();
        return GetForegroundWindow() == form.window();
    }

    // Runs the message loop until nothing is queued, as the program's loop runs it.
    void pump() {
        constexpr int kMaxMessages = 100000; // a message storm fails the test, not the run
        MSG message;
        for (int i = 0; i < kMaxMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (message.message != WM_QUIT && !form.handleKey(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    HWND control(std::string_view name) {
        const HWND handle = form.handleOf(name);
        EXPECT_NE(handle, nullptr) << "no control " << name;
        return handle;
    }

    // A left click at a point of a control's client area; the control must be shown.
    void click(HWND control, POINT at) {
        EXPECT_TRUE(IsWindowVisible(control)) << "clicked a control that is not shown";
        const LPARAM where = MAKELPARAM(at.x, at.y);
        PostMessageW(control, WM_MOUSEMOVE, 0, where);
        PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(control, WM_LBUTTONUP, 0, where);
        pump();
    }

    // Right of the text, so the caret lands at its end.
    void clickField(std::string_view box) {
        const HWND edit = control(box);
        if (edit == nullptr) {
            return;
        }
        RECT inside;
        GetClientRect(edit, &inside);
        click(edit, {inside.right - 3, inside.bottom / 2});
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
        if (static_cast<int>(end) != GetWindowTextLengthW(edit)) {
            key(VK_END); // a text wider than its box: the end is off to the right
        }
    }

    // A row outside the table clicks the table's empty part.
    void clickRow(std::string_view table, int row) {
        const HWND list = control(table);
        if (list == nullptr) {
            return;
        }
        const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        if (row < 0 || row >= rows) {
            click(list, emptyPart(list));
            return;
        }
        SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE); // as scrolled
        pump();
        RECT item{};
        item.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        click(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    }

    void clickTab(std::string_view tabControl, int page) {
        const HWND tabs = control(tabControl);
        if (tabs == nullptr) {
            return;
        }
        RECT header{};
        SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(page),
                     reinterpret_cast<LPARAM>(&header));
        click(tabs, {(header.left + header.right) / 2, (header.top + header.bottom) / 2});
    }

    void clickControl(std::string_view name) {
        if (const HWND handle = control(name)) {
            RECT inside;
            GetClientRect(handle, &inside);
            click(handle, {inside.right / 2, inside.bottom / 2});
        }
    }

    // Each character as the keyboard's translation delivers it: one character message per
    // UTF-16 unit, to the control with the focus, handlers running between keys.
    void typeText(std::string_view utf8) {
        for (const wchar_t unit : win32::toWide(utf8)) {
            PostMessageW(keyboardFocus(), WM_CHAR, unit, 1);
            pump();
        }
    }

    // Ctrl+V as the edit control receives it; an empty text leaves the clipboard empty.
    void paste(std::string_view utf8) {
        if (utf8.empty()) {
            if (OpenClipboard(form.window())) {
                EmptyClipboard();
                CloseClipboard();
            }
        } else {
            win32::SystemClipboard(form.window()).setText(utf8);
        }
        PostMessageW(keyboardFocus(), WM_CHAR, 0x16, 1);
        pump();
    }

    void pressBackspace() {
        PostMessageW(keyboardFocus(), WM_CHAR, VK_BACK, 1);
        pump();
    }

    // A key press, with Shift or Ctrl held when asked.
    void key(WORD virtualKey, bool shift = false, bool ctrl = false) {
        BYTE keys[256]{};
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        keys[VK_CONTROL] = ctrl ? 0x80 : 0;
        SetKeyboardState(keys);
        PostMessageW(keyboardFocus(), WM_KEYDOWN, virtualKey, 1);
        PostMessageW(keyboardFocus(), WM_KEYUP, virtualKey, 0xC0000001);
        pump();
        keys[VK_SHIFT] = 0;
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
    }

    void pressTab() { key(VK_TAB); }
    void pressShiftTab() { key(VK_TAB, true); }
    void pressEnter() { key(VK_RETURN); }
    void pressPageKey(KeyName name) {
        const WORD virtualKey = name == kCtrlPageDown ? VK_NEXT
                                : name == kCtrlPageUp ? VK_PRIOR
                                                      : VK_TAB;
        key(virtualKey, name == kCtrlShiftTab, true);
    }
    void pressCtrl(char letter) { key(static_cast<WORD>(letter), false, true); }
    // A click on a choice control, which drops its list; the item reached with the arrow keys
    // in the list and chosen with Enter, which closes it. An index past the items: nothing.
    void chooseItem(std::string_view choice, int index) {
        const HWND combo = control(choice);
        if (combo == nullptr || index < 0 || index >= SendMessageW(combo, CB_GETCOUNT, 0, 0)) {
            return;
        }
        clickControl(choice);
        EXPECT_NE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE) << "its list is closed";
        const auto from = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
        for (int at = from; at != index; at += index > at ? 1 : -1) {
            key(index > at ? VK_DOWN : VK_UP);
        }
        key(VK_RETURN);
    }
    // Up (a negative step) or Down, once per row, to the table or choice that holds the focus.
    void pressArrow(std::string_view table, int step) {
        EXPECT_EQ(form.focusedControl(), table) << "arrows go to the focus";
        for (int i = 0; i < std::abs(step); ++i) {
            key(step > 0 ? VK_DOWN : VK_UP);
        }
    }

    // The tray icon's mouse messages as the shell sends them to the window.
    void trayClick() { trayMessages({WM_LBUTTONDOWN, WM_LBUTTONUP}); }
    void trayDoubleClick() {
        trayMessages({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
    }
    void trayMessages(std::initializer_list<UINT> mouseMessages) {
        for (const UINT message : mouseMessages) {
            PostMessageW(form.window(), win32::kTrayMessage, win32::kTrayIconId, message);
            pump();
        }
    }

    // The title bar's buttons and a drag by it.
    void minimise() { systemCommand(SC_MINIMIZE); }
    void maximise() { systemCommand(SC_MAXIMIZE); }
    void systemCommand(WPARAM command) {
        PostMessageW(form.window(), WM_SYSCOMMAND, command, 0);
        pump();
    }
    void moveWindow() {
        RECT frame;
        GetWindowRect(form.window(), &frame);
        SetWindowPos(form.window(), nullptr, frame.left + 7, frame.top + 3, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
        pump();
    }
    // A write of page logic, not of the user.
    void writeText(std::string_view box, std::string_view text) { form.writeText(box, text); }

    RecordingDesktop desktop;
    win32::Win32Form form;

  private:
    // Where Windows sends keys: the focus window; the window itself when nothing has it.
    HWND keyboardFocus() {
        if (GetFocus() == nullptr) {
            waitUntilActive(); // a window manager's late focus change: back to the window
        }
        const HWND focus = GetFocus();
        return focus != nullptr ? focus : form.window();
    }

    // A point of the list that no row covers: right of the last column, or below the last row.
    static POINT emptyPart(HWND list) {
        RECT inside;
        GetClientRect(list, &inside);
        const HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        RECT last{};
        const auto columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
        SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(columns - 1),
                     reinterpret_cast<LPARAM>(&last));
        POINT at{(last.right + inside.right) / 2, inside.bottom / 2};
        if (last.right >= inside.right - 2) {
            const auto rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
            RECT row{};
            row.left = LVIR_BOUNDS;
            SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(rows - 1),
                         reinterpret_cast<LPARAM>(&row));
            at = {inside.right / 4, (row.bottom + inside.bottom) / 2};
        }
        LVHITTESTINFO hit{};
        hit.pt = at;
        EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1)
            << "no empty part to click";
        return at;
    }
};

} // namespace steel::testing
