// Fonts and brushes made once per distinct look and freed with the window.
#pragma once

#include "dpi_scale.h"
#include "pages/form_definition.h"

#include <windows.h>

#include <cstdint>
#include <map>
#include <utility>

namespace steel::win32 {

// #RRGGBB as the definition writes colours, to a COLORREF.
constexpr COLORREF toColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The handbook's face (SimSun, by its Chinese name as the system lists it).
inline constexpr wchar_t kHandbookFace[] = L"宋体";

class GdiCache {
  public:
    GdiCache() = default;
    GdiCache(const GdiCache&) = delete;
    GdiCache& operator=(const GdiCache&) = delete;
    ~GdiCache();

    // The handbook face at the style's character height (scaled to the screen) and weight, or
    // the system's GUI font at the screen's resolution.
    HFONT font(const LookStyle& style, DpiScale scale);
    // A solid brush; kNoColour gives the window's button face.
    HBRUSH brush(std::uint32_t rgb);

  private:
    HFONT systemFont(DpiScale scale);

    std::map<std::pair<int, bool>, HFONT> fonts_;
    std::map<int, HFONT> systemFonts_; // by resolution
    std::map<std::uint32_t, HBRUSH> brushes_;
};

} // namespace steel::win32
