// The window's icon in the notification area and its popup menu.
#pragma once

#include "pages/bindings.h"

#include <windows.h>

#include <span>

namespace steel::win32 {

// The tray icon's callback message: the application range's base plus 100.
inline constexpr UINT kTrayMessage = WM_APP + 100;
inline constexpr UINT kTrayIconId = 100;

// One icon per window, removed with this object.
class TrayIcon {
  public:
    TrayIcon() = default;
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon() { remove(); }

    // Registers (or replaces) the icon with the tip; false when the desktop has no tray.
    bool install(HWND owner, HICON icon);
    void remove();
    bool installed() const { return owner_ != nullptr; }

  private:
    HWND owner_ = nullptr;
};

// The tray events a mouse message from the icon raises, in order (none for a press or a move).
std::span<const Event> trayEventsOf(LPARAM mouseMessage);

// The tray menu at the pointer, owned by the window; the item chosen, empty when none was.
ControlName popupMenuAtCursor(HWND owner);

} // namespace steel::win32
