// The window definition gives lengths in pixels at 96 dots per inch; on a screen of higher
// resolution every length and font of the window grows in proportion.
#pragma once

#include <windows.h>

namespace steel::win32 {

inline constexpr int kDefinitionDpi = 96;

struct DpiScale {
    int dpi = kDefinitionDpi;
    int operator()(int pixels) const { return MulDiv(pixels, dpi, kDefinitionDpi); }
};

// The resolution of the system's main screen.
inline DpiScale systemDpiScale() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return {dpi > 0 ? dpi : kDefinitionDpi};
}

// The resolution of the screen the window is on, as a program aware of each screen's own
// resolution sees it; the system's resolution on Windows before 10 (version 1607), which
// scales by the main screen only.
inline DpiScale windowDpiScale(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = dpiForWindow != nullptr ? dpiForWindow(window) : 0;
    return dpi > 0 ? DpiScale{static_cast<int>(dpi)} : systemDpiScale();
}

} // namespace steel::win32
