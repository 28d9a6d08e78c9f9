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

// The screen's resolution as the program, aware of the system's resolution, sees it.
inline DpiScale systemDpiScale() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return {dpi > 0 ? dpi : kDefinitionDpi};
}

} // namespace steel::win32
