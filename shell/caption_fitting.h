// Captions fitted to their text. A caption is laid out for the face the window was designed
// with; where the installed face's glyphs run larger, its text would be cut.
#pragma once

#include <QObject>

class QLabel;

namespace steel {

// A text of several lines a little wider than its label is drawn a little narrower; a caption
// still larger than its rectangle grows into free space only (a one-line caption to the right,
// a wrapped one downwards), never over another control.
void fitToText(QLabel& label);

// Fits each label it filters to its text when the label is first shown: measuring a text loads
// its glyphs, and the glyphs of pages never opened need not be loaded at start-up.
class CaptionFitter final : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace steel
