// A drawing control: shows the Figure page logic last handed it, its view box scaled to fit the
// control (the same scale on both axes, centred, y up) inside a margin of a few pixels. It keeps
// its own copy of the figure and works nothing out of the section itself.
#pragma once

#include "pages/figure.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace steel {

// Where a figure's millimetres land in a widget: the view box fitted into `area`, the same
// scale on both axes, centred, y turned to point down. A box without area fits nothing: then
// every point lands on the area's centre at a scale of 0.
class FigureFit {
  public:
    FigureFit(const Figure& figure, const QRectF& area);

    QPointF toWidget(double x, double y) const;
    // Pixels per millimetre.
    double scale() const { return scale_; }

  private:
    double left_ = 0;
    double top_ = 0; // the view box's upper edge, mm
    double scale_ = 0;
    QPointF origin_; // where the view box's upper-left corner lands
};

class FigureView final : public QWidget {
  public:
    // Painted on `background`; texts in the widget's font.
    FigureView(QColor background, QWidget* parent);

    // Shown from the next paint on; an empty figure shows the background only.
    void showFigure(const Figure& figure);
    const Figure& figure() const { return figure_; }

    // The margin kept free round the fitted view box, px.
    static constexpr int kMargin = 4;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor background_;
    Figure figure_;
};

} // namespace steel
