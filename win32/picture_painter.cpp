#include "picture_painter.h"

#include "wide_text.h"

#include <algorithm>

namespace steel::win32 {

namespace {

constexpr int kOpaque = 255;

// AlphaBlend wants each colour already multiplied by its pixel's alpha.
void premultiply(HBITMAP bitmap) {
    DIBSECTION section{};
    if (GetObjectW(bitmap, sizeof section, &section) != sizeof section ||
        section.dsBm.bmBitsPixel != 32 || section.dsBm.bmBits == nullptr) {
        return;
    }
    auto* pixel = static_cast<BYTE*>(section.dsBm.bmBits);
    const long count = static_cast<long>(section.dsBm.bmWidth) * std::abs(section.dsBm.bmHeight);
    for (long i = 0; i < count; ++i, pixel += 4) {
        const int alpha = pixel[3];
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<BYTE>(pixel[channel] * alpha / kOpaque);
        }
    }
}

// The bitmap stretched into a rectangle: blended by its alpha when it has one.
void drawInto(HDC dc, HDC source, const BITMAP& info, int left, int top, int width, int height) {
    if (info.bmBitsPixel == 32) {
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA};
        AlphaBlend(dc, left, top, width, height, source, 0, 0, info.bmWidth, info.bmHeight, blend);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, left, top, width, height, source, 0, 0, info.bmWidth, info.bmHeight,
                   SRCCOPY);
    }
}

// The natural size centred in the box, shrunk with its proportions kept when it is larger.
RECT centredPlace(int width, int height, const RECT& box) {
    const int boxWidth = box.right - box.left;
    const int boxHeight = box.bottom - box.top;
    if (width > boxWidth || height > boxHeight) {
        const double scale = std::min(static_cast<double>(boxWidth) / width,
                                      static_cast<double>(boxHeight) / height);
        width = static_cast<int>(width * scale);
        height = static_cast<int>(height * scale);
    }
    const int left = box.left + (boxWidth - width) / 2;
    const int top = box.top + (boxHeight - height) / 2;
    return {left, top, left + width, top + height};
}

} // namespace

PictureBitmaps::~PictureBitmaps() {
    for (const auto& [id, bitmap] : loaded_) {
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
    }
}

HBITMAP PictureBitmaps::find(std::string_view pictureId) {
    if (const auto found = loaded_.find(pictureId); found != loaded_.end()) {
        return found->second;
    }
    const std::wstring name = toWide(pictureId);
    auto* bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(),
                                                   IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (bitmap != nullptr) {
        premultiply(bitmap);
    }
    loaded_.emplace(std::string(pictureId), bitmap);
    return bitmap;
}

void paintPicture(HDC dc, const RECT& client, const ControlDef& control, HBITMAP bitmap,
                  DpiScale scale) {
    BITMAP info{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0) {
        return;
    }
    const int width = scale(control.pictureWidth > 0 ? control.pictureWidth : info.bmWidth);
    const int height = scale(control.pictureHeight > 0 ? control.pictureHeight : info.bmHeight);
    HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, bitmap);
    switch (control.pictureMode) {
    case PictureMode::TopLeft:
        drawInto(dc, source, info, client.left, client.top, width, height);
        break;
    case PictureMode::Centred: {
        const RECT place = centredPlace(width, height, client);
        drawInto(dc, source, info, place.left, place.top, place.right - place.left,
                 place.bottom - place.top);
        break;
    }
    case PictureMode::Tiled:
        for (int top = client.top; top < client.bottom; top += height) {
            for (int left = client.left; left < client.right; left += width) {
                drawInto(dc, source, info, left, top, width, height);
            }
        }
        break;
    }
    SelectObject(source, previous);
    DeleteDC(source);
}

} // namespace steel::win32
