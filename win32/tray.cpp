#include "tray.h"

#include "pages/form_definition.h"
#include "wide_text.h"

#include <shellapi.h>

#include <algorithm>
#include <array>
#include <string>

namespace steel::win32 {

namespace {

constexpr std::array kClick{Event::TrayClicked};
constexpr std::array kDoubleClick{Event::TrayDoubleClicked};
constexpr std::array kContextMenu{Event::TrayContextMenu};

enum MenuItem : UINT { kCloseItem = 1, kOpenItem = 2 };
constexpr int kMenuOffset = 5; // the menu's right edge and top lie this far before the pointer

NOTIFYICONDATAW iconData(HWND owner) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner;
    data.uID = kTrayIconId;
    return data;
}

} // namespace

bool TrayIcon::install(HWND owner, HICON icon) {
    NOTIFYICONDATAW data = iconData(owner);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon = icon;
    const std::wstring tip = toWide(kTrayTip);
    const std::size_t copied = std::min(tip.size(), std::size(data.szTip) - 1);
    std::copy_n(tip.begin(), copied, data.szTip);
    const bool replaced = owner_ == owner && Shell_NotifyIconW(NIM_MODIFY, &data);
    if (replaced || Shell_NotifyIconW(NIM_ADD, &data)) {
        owner_ = owner;
        return true;
    }
    return false;
}

void TrayIcon::remove() {
    if (owner_ != nullptr) {
        NOTIFYICONDATAW data = iconData(owner_);
        Shell_NotifyIconW(NIM_DELETE, &data);
        owner_ = nullptr;
    }
}

std::span<const Event> trayEventsOf(LPARAM mouseMessage) {
    switch (LOWORD(mouseMessage)) {
    case WM_LBUTTONUP:
        return kClick;
    case WM_LBUTTONDBLCLK:
        return kDoubleClick;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        return kContextMenu;
    default:
        return {};
    }
}

ControlName popupMenuAtCursor(HWND owner) {
    SetForegroundWindow(owner); // to the foreground; a hidden window stays hidden
    POINT pointer{};
    GetCursorPos(&pointer);
    HMENU menu = CreatePopupMenu();
    const std::wstring close = toWide(kTrayMenuClose);
    const std::wstring open = toWide(kTrayMenuOpen);
    AppendMenuW(menu, MF_STRING, kCloseItem, close.c_str());
    AppendMenuW(menu, MF_STRING | MF_CHECKED, kOpenItem, open.c_str());
    const auto chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                       pointer.x - kMenuOffset, pointer.y - kMenuOffset, 0, owner, nullptr));
    PostMessageW(owner, WM_NULL, 0, 0); // so the menu closes when the user clicks elsewhere
    DestroyMenu(menu);
    if (chosen == kCloseItem) {
        return kMenuClose;
    }
    return chosen == kOpenItem ? kMenuOpen : ControlName();
}

} // namespace steel::win32
