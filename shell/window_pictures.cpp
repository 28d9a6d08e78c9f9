#include "window_pictures.h"

#include "pictures.h"

#include "pages/form_definition.h"

#include <array>

namespace steel {

namespace {

struct ResourcePicture {
    std::string_view pictureId; // as the window definition names it
    const char* resource;
};

// Codes of the maker's fictional addresses, made by tools/make-qr-pictures.sh.
constexpr std::array<ResourcePicture, 2> kResourcePictures{{
    {"qr_follow", ":/pictures/qr-follow.png"},
    {"qr_contact", ":/pictures/qr-contact.png"},
}};

} // namespace

QPixmap windowPicture(std::string_view formName) {
    if (const ControlDef* control = findControl(formName)) {
        for (const ResourcePicture& entry : kResourcePictures) {
            if (control->picture == entry.pictureId) {
                return QPixmap(QString::fromLatin1(entry.resource));
            }
        }
    }
    return drawPicture(formName);
}

QIcon programIcon() {
    return applicationIcon();
}

} // namespace steel
