// A picture of a widget as it was last drawn whole for a look, shown again instead of drawing
// while the look is the same: a page shown anew then blits its tables instead of laying out and
// drawing their text. The look must hold everything that can change the drawing, the widget's
// size and pixel ratio included; a look left out would show a stale picture.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace steel {

template <typename Look> class KeptPicture {
  public:
    // Paints the picture for a paint of the whole widget in the look it was drawn for. False
    // when the caller must draw; it then calls drawnDirectly().
    bool show(QWidget& widget, const QPaintEvent& event, const Look& now) const {
        if (drawing_ || picture_.isNull() || !(now == look_) ||
            !event.region().contains(widget.rect())) {
            return false;
        }
        QPainter painter(&widget);
        painter.drawPixmap(0, 0, picture_);
        return true;
    }

    // After a direct drawing: once the window is idle, off the path of the user's action, the
    // picture is drawn anew for the look then current, unless it still shows that look.
    void drawnDirectly(QWidget& widget, std::function<Look()> look) {
        if (drawing_ || queued_) {
            return;
        }
        queued_ = true;
        QTimer::singleShot(0, &widget, [this, &widget, look = std::move(look)] {
            queued_ = false;
            const Look now = look();
            if (widget.isVisible() && (picture_.isNull() || !(now == look_))) {
                draw(widget, now);
            }
        });
    }

    // While the picture is drawn, the widget's paint event draws into it: the caller leaves
    // out what belongs to the moment only.
    bool isDrawing() const { return drawing_; }

  private:
    void draw(QWidget& widget, const Look& now) {
        const qreal ratio = widget.devicePixelRatioF();
        picture_ = QPixmap(widget.size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(widget.palette().color(widget.backgroundRole()));
        drawing_ = true;
        widget.render(&picture_, QPoint(), QRegion(), QWidget::RenderFlags());
        drawing_ = false;
        look_ = now;
    }

    QPixmap picture_;
    Look look_{};
    bool drawing_ = false;
    bool queued_ = false;
};

} // namespace steel
