// The pictures the window shows: the program's own drawings, and the two QR codes of the
// maker's pages, which are built into the program as resources (it reads no file at run time).
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string_view>

namespace steel {

// The picture of the picture box with that form name at its natural size; a null pixmap for
// a box without a picture.
QPixmap windowPicture(std::string_view formName);

// The window's and the tray's icon.
QIcon programIcon();

} // namespace steel
