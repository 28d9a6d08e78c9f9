// A picture of a widget as it was last drawn whole for a look, shown again instead of drawing
// while the look is the same: a page shown anew then blits its tables instead of laying out and
// drawing their text. The look must hold everything that can change the drawing (a WidgetLook
// and the widget's own state); a look left out would show a stale picture.
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace steel {

// What any widget's drawing depends on besides its own state: its size and pixel ratio, its
// palette and the window's activation (which picks the palette's colour group), whether it is
// enabled. A look with the pointer over the widget matches none, so that a part drawn hovered
// or pressed is never kept.
struct WidgetLook {
    QSize size;
    qreal pixelRatio = 1;
    qint64 palette = 0;
    bool active = false;
    bool enabled = true;
    bool pointerOver = false;

    static WidgetLook of(const QWidget& widget) {
        return {widget.size(),           widget.devicePixelRatioF(), widget.palette().cacheKey(),
                widget.isActiveWindow(), widget.isEnabled(),         widget.underMouse()};
    }
    bool operator==(const WidgetLook& other) const {
        return !pointerOver && !other.pointerOver && size == other.size &&
               pixelRatio == other.pixelRatio && palette == other.palette &&
               active == other.active && enabled == other.enabled;
    }
};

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
