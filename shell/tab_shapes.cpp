#include "tab_shapes.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace steel {

namespace {

constexpr int kMargin = 4;    // how far past its rectangle a style may draw a tab
constexpr int kLooksKept = 4; // per tab: selected or not, under the pointer or not

} // namespace

void KeptTabShapes::draw(QPainter& painter, const QStyleOptionTab& option, int index,
                         const QWidget& header) {
    // A picture blitted at a fractional pixel ratio would land between device pixels.
    const qreal ratio = header.devicePixelRatioF();
    if (ratio != std::floor(ratio) || index < 0) {
        header.style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, &header);
        return;
    }
    painter.drawPixmap(option.rect.topLeft() - QPoint(kMargin, kMargin),
                       pictureFor(option, index, header));
}

const QPixmap& KeptTabShapes::pictureFor(const QStyleOptionTab& option, int index,
                                         const QWidget& header) {
    const Look look{option.state, option.rect.size(), option.palette.cacheKey(), option.direction,
                    header.devicePixelRatioF()};
    if (index >= int(kept_.size())) {
        kept_.resize(index + 1);
    }
    std::vector<Kept>& looks = kept_[index];
    for (Kept& kept : looks) {
        if (kept.look == look) {
            return kept.picture;
        }
    }
    if (int(looks.size()) >= kLooksKept) {
        looks.pop_back();
    }

    const QRect area = option.rect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    QPixmap picture(area.size() * look.pixelRatio);
    picture.setDevicePixelRatio(look.pixelRatio);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    onPicture.translate(-area.topLeft());
    header.style()->drawControl(QStyle::CE_TabBarTabShape, &option, &onPicture, &header);
    onPicture.end();
    looks.insert(looks.begin(), Kept{look, std::move(picture)});
    return looks.front().picture;
}

} // namespace steel
