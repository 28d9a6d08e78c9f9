// Where controls land once group boxes are resolved, and which label captions an edit box.
// Plain data over the window definition, without Qt.
#pragma once

#include "pages/form_definition.h"

#include <string_view>
#include <vector>

namespace steel {

// A control inside a group box is placed beside it, on the group box's own parent, so a page
// title drawn over the box's top edge is never clipped by it.
struct Placement {
    std::string_view parent; // a tab control, or empty for the window
    int page = -1;
    Rect rect; // relative to that parent
};

Placement placementOf(const ControlDef& control);

// The label that names an edit box: the nearest one left of it on the same line, else the
// nearest one above it that it lies under, on the same page; nullptr when there is none.
// The labels are placed once, for the whole window.
class CaptionIndex {
  public:
    CaptionIndex();
    const ControlDef* captionOf(const ControlDef& box) const;

  private:
    struct PlacedLabel {
        const ControlDef* label;
        Placement place;
    };
    std::vector<PlacedLabel> labels_;
};

// One box's caption, through a CaptionIndex of its own.
const ControlDef* captionOf(const ControlDef& box);

// The caption's text as a name: one line, without the trailing colon.
std::string_view captionName(std::string_view caption);

} // namespace steel
