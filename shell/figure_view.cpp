#include "figure_view.h"

#include "text_convert.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <numbers>

namespace steel {

namespace {

constexpr QRgb kOutlineColour = 0x202020;
constexpr QRgb kDimensionColour = 0x1F5FBF;
constexpr QRgb kCentreColour = 0x808080;
constexpr qreal kOutlineWidth = 1.5;
constexpr qreal kThinWidth = 1.0;

QPen penFor(Stroke stroke) {
    switch (stroke) {
    case Stroke::Outline:
        return QPen(QColor(kOutlineColour), kOutlineWidth, Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin);
    case Stroke::Dimension:
        return QPen(QColor(kDimensionColour), kThinWidth, Qt::SolidLine, Qt::FlatCap);
    case Stroke::Centre:
        return QPen(QColor(kCentreColour), kThinWidth, Qt::DashLine, Qt::FlatCap);
    }
    return QPen(QColor(kOutlineColour), kThinWidth);
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

void paintLine(QPainter& painter, const FigureFit& fit, const FigureLine& line) {
    painter.setPen(penFor(line.stroke));
    painter.drawLine(fit.toWidget(line.x1, line.y1), fit.toWidget(line.x2, line.y2));
}

// Qt measures an arc's angles as the figure does once y is turned down: from +x, positive
// counterclockwise as seen. The figure's angles and span carry over as they are, a negative
// span drawn clockwise.
void paintArc(QPainter& painter, const FigureFit& fit, const FigureArc& arc) {
    const double radius = arc.radius * fit.scale();
    const QPointF centre = fit.toWidget(arc.cx, arc.cy);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double start = degrees(arc.startAngle);
    const double span = degrees(arc.endAngle - arc.startAngle);
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    painter.setPen(penFor(arc.stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Centred on its point; a vertical text turned a quarter counterclockwise, read bottom to top.
void paintText(QPainter& painter, const FigureFit& fit, const FigureText& text) {
    const QPointF at = fit.toWidget(text.x, text.y);
    constexpr qreal kRoom = 1000; // a box far larger than any text, centred on the point
    painter.save();
    painter.translate(at);
    if (text.vertical) {
        painter.rotate(-90);
    }
    painter.drawText(QRectF(-kRoom, -kRoom, 2 * kRoom, 2 * kRoom),
                     Qt::AlignCenter | Qt::TextDontClip, toQt(text.text));
    painter.restore();
}

} // namespace

FigureFit::FigureFit(const Figure& figure, const QRectF& area)
    : left_(figure.left), top_(figure.bottom + figure.height), origin_(area.center()) {
    if (figure.width <= 0 || figure.height <= 0 || area.isEmpty()) {
        return;
    }
    scale_ = std::min(area.width() / figure.width, area.height() / figure.height);
    origin_ -= QPointF(figure.width * scale_ / 2, figure.height * scale_ / 2);
}

QPointF FigureFit::toWidget(double x, double y) const {
    if (scale_ == 0) {
        return origin_;
    }
    return origin_ + QPointF((x - left_) * scale_, (top_ - y) * scale_);
}

FigureView::FigureView(QColor background, QWidget* parent)
    : QWidget(parent), background_(background) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void FigureView::showFigure(const Figure& figure) {
    if (figure == figure_) {
        return;
    }
    figure_ = figure;
    update();
}

void FigureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (figure_.empty()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const FigureFit fit(figure_, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin));
    for (const FigureLine& line : figure_.lines) {
        paintLine(painter, fit, line);
    }
    for (const FigureArc& arc : figure_.arcs) {
        paintArc(painter, fit, arc);
    }
    painter.setPen(QColor(kDimensionColour));
    for (const FigureText& text : figure_.texts) {
        paintText(painter, fit, text);
    }
}

} // namespace steel
