// A picture box: one built-in picture on the button face, drawn at the top-left corner
// (clipped), centred (shrunk first, keeping its proportions, when larger than the box) or
// tiled from the top-left corner.
#pragma once

#include "pages/form_definition.h"

#include <QPixmap>
#include <QWidget>

namespace steel {

class PictureBox final : public QWidget {
  public:
    PictureBox(const QPixmap& picture, PictureMode mode, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
    PictureMode mode_;
};

// Where a centred picture of `natural` size is drawn inside `box`.
QRect centredPlace(QSize natural, QRect box);

} // namespace steel
