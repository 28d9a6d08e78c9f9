// A picture box: one built-in picture on the button face, drawn at the top-left corner
// (clipped), centred (shrunk first, keeping its proportions, when larger than the box) or
// tiled from the top-left corner.
#pragma once

#include "pages/form_definition.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace steel {

class PictureBox final : public QWidget {
  public:
    // The picture is drawn when the box is first painted, so pages never opened cost nothing.
    PictureBox(std::function<QPixmap()> draw, PictureMode mode, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<QPixmap()> draw_;
    QPixmap picture_;
    PictureMode mode_;
};

// Where a centred picture of `natural` size is drawn inside `box`.
QRect centredPlace(QSize natural, QRect box);

} // namespace steel
