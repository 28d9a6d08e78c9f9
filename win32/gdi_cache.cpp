#include "gdi_cache.h"

namespace steel::win32 {

GdiCache::~GdiCache() {
    for (const auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
    for (const auto& [key, brush] : brushes_) {
        DeleteObject(brush);
    }
}

HFONT GdiCache::font(const LookStyle& style, DpiScale scale) {
    if (style.systemFont) {
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    const auto key = std::pair{scale(style.pixelSize), style.bold};
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second;
    }
    // A negative height asks for the character height, not the cell height.
    HFONT font = CreateFontW(-key.first, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                             FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kHandbookFace);
    fonts_.emplace(key, font);
    return font;
}

HBRUSH GdiCache::brush(std::uint32_t rgb) {
    if (rgb == kNoColour) {
        return GetSysColorBrush(COLOR_BTNFACE);
    }
    if (const auto found = brushes_.find(rgb); found != brushes_.end()) {
        return found->second;
    }
    HBRUSH brush = CreateSolidBrush(toColorRef(rgb));
    brushes_.emplace(rgb, brush);
    return brush;
}

} // namespace steel::win32
