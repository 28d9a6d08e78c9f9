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
    // Paints the widget for its paint event: from the picture for a paint of the whole widget
    // in the look the picture was drawn for, otherwise by draw(). After a direct drawing the
    // picture is drawn anew once the window is idle, off the path of the user's action, for
    // the look then current (lookOf() is asked then), unless it still shows that look.
    template <typename LookOf, typename Draw>
    void paint(QWidget& widget, const QPaintEvent& event, LookOf lookOf, Draw draw) {
        if (shows(widget, event, lookOf())) {
            QPainter painter(&widget);
            painter.drawPixmap(0, 0, picture_);
            return;
        }
        draw();
        if (drawing_ || queued_) {
            return;
        }
        queued_ = true;
        QTimer::singleShot(0, &widget, [this, &widget, lookOf] {
            queued_ = false;
            const Look now = lookOf();
            if (widget.isVisible() && (picture_.isNull() || !(now == look_))) {
                redraw(widget, now);
            }
        });
    }

    // While the picture is drawn, the widget's paint event draws into it: the caller leaves
    // out what belongs to the moment only.
    bool isDrawing() const { return drawing_; }

  private:
    bool shows(const QWidget& widget, const QPaintEvent& event, const Look& now) const {
        return !drawing_ && !picture_.isNull() && now == look_ &&
               event.region().contains(widget.rect());
    }

    void redraw(QWidget& widget, const Look& now) {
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
