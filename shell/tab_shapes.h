// The style's tab shapes of a header, each drawn once for its look and shown again after. A tab
// switch repaints the whole header, and the shapes were most of that drawing (the titles, drawn
// directly, are the rest). A shape is drawn on a transparent picture reaching a little past the
// tab, since styles draw neighbouring tabs overlapping.
#pragma once

#include <QPixmap>
#include <QStyle>
#include <QStyleOptionTab>

#include <vector>

class QPainter;
class QWidget;

namespace steel {

class KeptTabShapes {
  public:
    // Draws the shape of tab `index` for `option` (its rect in the header's coordinates).
    void draw(QPainter& painter, const QStyleOptionTab& option, int index, const QWidget& header);
    // Forgets every picture: for a new style, whose shapes may differ for the same look.
    void clear() { kept_.clear(); }

  private:
    // Everything of the option a shape depends on besides what is fixed for a header (its
    // side, the tabs' position in their row).
    struct Look {
        QStyle::State state;
        QSize size;
        qint64 palette = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qreal pixelRatio = 1;
        bool operator==(const Look&) const = default;
    };
    struct Kept {
        Look look;
        QPixmap picture;
    };

    const QPixmap& pictureFor(const QStyleOptionTab& option, int index, const QWidget& header);

    std::vector<std::vector<Kept>> kept_; // per tab, the most recent looks first
};

} // namespace steel
