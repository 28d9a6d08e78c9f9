// The window's built-in pictures, painted at run time so the program carries no image files for
// them: a small drawing of each section beside its table (with the letters its fields use), the
// calculator picture, and the application icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <string_view>

namespace steel {

// The picture of a picture box, by the box's form name or by the picture id of the window
// definition ("i_beam", "calculator"), at exactly the natural size the definition gives it, on
// a transparent background. An unknown name, or a picture that is not drawn (the codes of the
// maker's pages), gives a null pixmap. Needs a QGuiApplication.
QPixmap drawPicture(std::string_view formName);

// The application icon at one square size in pixels: an I-beam cross-section in steel blue-grey
// with a small weight mark. Snapped to whole pixels at each size so the small sizes stay crisp.
// A size below 1 gives a null image.
QImage renderIcon(int size);

// The window and tray icon with the sizes 16, 32, 48 and 128.
QIcon applicationIcon();

} // namespace steel
