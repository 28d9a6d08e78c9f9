/*
 * Paints a picture box's picture: the drawing runs at the first paint and its result is kept, then
 * drawn at the top-left corner, centred or tiled, as the box's mode says.
 */
#include "picture_box.h"

#include <QPainter>

#include <utility>

namespace steel {

QRect centredPlace(QSize natural, QRect box) {
    QSize shown = natural;
    // Only a larger picture is scaled, so a small one is never enlarged: 200x100 in a 100x100 box
    // becomes 100x50, placed 25 pixels down.
    if (shown.width() > box.width() || shown.height() > box.height()) {
        shown = natural.scaled(box.size(), Qt::KeepAspectRatio);
    }
    return {box.left() + (box.width() - shown.width()) / 2,
            box.top() + (box.height() - shown.height()) / 2, shown.width(), shown.height()};
}

PictureBox::PictureBox(std::function<QPixmap()> draw, PictureMode mode, QWidget* parent)
    : QWidget(parent), draw_(std::move(draw)), mode_(mode) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (draw_) {
        picture_ = draw_();
        // Cleared, so the drawing runs once; a null result stays null and nothing is painted.
        draw_ = nullptr;
    }
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    switch (mode_) {
    case PictureMode::TopLeft:
        painter.drawPixmap(0, 0, picture_);
        break;
    case PictureMode::Centred:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(centredPlace(picture_.deviceIndependentSize().toSize(), rect()),
                           picture_);
        break;
    case PictureMode::Tiled:
        painter.drawTiledPixmap(rect(), picture_);
        break;
    }
}

} // namespace steel
