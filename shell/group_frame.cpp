#include "group_frame.h"

#include "looks.h"

#include <QPainter>
#include <qdrawutil.h>

namespace steel {

GroupFrame::GroupFrame(std::uint32_t background, QWidget* parent)
    : QWidget(parent), background_(background) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_ != kNoColour) {
        painter.fillRect(rect(), toColour(background_));
    }
    qDrawShadeRect(&painter, rect().adjusted(0, kCaptionHalf, 0, 0), palette(), true, 1);
}

} // namespace steel
