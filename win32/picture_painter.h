// The pictures of the picture boxes: bitmaps built into the program as resources named by
// picture id (assets/windows-pictures, made by tools/make-windows-pictures.sh), drawn at the
// definition's natural size top-left, centred (shrunk to fit when larger) or tiled.
#pragma once

#include "dpi_scale.h"
#include "pages/form_definition.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace steel::win32 {

class PictureBitmaps {
  public:
    PictureBitmaps() = default;
    PictureBitmaps(const PictureBitmaps&) = delete;
    PictureBitmaps& operator=(const PictureBitmaps&) = delete;
    ~PictureBitmaps();

    // The picture's bitmap, loaded once; nullptr when the program carries none by that id.
    HBITMAP find(std::string_view pictureId);

  private:
    std::map<std::string, HBITMAP, std::less<>> loaded_;
};

// Paints the control's picture into its client rectangle, over the background already there.
void paintPicture(HDC dc, const RECT& client, const ControlDef& control, HBITMAP bitmap,
                  DpiScale scale);

} // namespace steel::win32
