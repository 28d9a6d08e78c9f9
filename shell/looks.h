// The looks of the window definition turned into Qt fonts, colours and frames.
#pragma once

#include "pages/form_definition.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace steel {

// The handbook's Song face by character height in pixels: 宋体 where it exists, else the
// Song-style AR PL UMing of Debian's fonts-arphic-uming, whose metrics are close to it.
QFont handbookFont(int pixelSize, bool bold);

QColor toColour(std::uint32_t rgb);

// Font, colours, alignment, wrapping, border and read-only state of one built control.
void applyLook(QWidget& widget, const ControlDef& control);

} // namespace steel
