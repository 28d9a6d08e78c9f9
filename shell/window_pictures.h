// The pictures the window shows, from the program's own drawings when they are built in;
// otherwise empty pictures, which the picture boxes leave blank.
#pragma once

#include <QIcon>
#include <QPixmap>

#include <string_view>

#ifdef KESTRUN_HAVE_PICTURES
#include "pictures.h"
#endif

namespace steel {

inline QPixmap windowPicture(std::string_view formName) {
#ifdef KESTRUN_HAVE_PICTURES
    return drawPicture(formName);
#else
    static_cast<void>(formName);
    return {};
#endif
}

inline QIcon programIcon() {
#ifdef KESTRUN_HAVE_PICTURES
    return applicationIcon();
#else
    return {};
#endif
}

} // namespace steel
