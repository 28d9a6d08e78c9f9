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

// Where a window whose frame is `wanted` goes on a screen whose available area is `available`:
// where it is wanted when it fits; otherwise moved along each axis by the least amount that
// brings it wholly onto the area. A window larger than the area keeps its top-left corner on it.
Rect placeOnScreen(const Rect& wanted, const Rect& available);

// How far the window's own controls reach from the client area's top-left corner (width and
// height; left and top are 0).
Rect windowControlsExtent();

// The client area a window manager's frame leaves of the outer size, at most the extent of the
// window's controls: a frame drawn thinner than the layout's (on a scaled screen) leaves no
// empty strip below or beside them. Without a frame the whole outer size is client area.
Rect clientArea(const Rect& outer, int frameWidth, int frameHeight, const Rect& extent);

// The title of the tab page a control lies on (a section table is named by it); empty for a
// control of the window itself.
std::string_view pageTitleOf(std::string_view control);

// What a list view, drawing or choice control is called for a screen reader: its own text where the
// definition gives one (a page with several), else the title of its page.
std::string_view viewNameOf(const ControlDef& control);

// One box's caption, through a CaptionIndex of its own.
const ControlDef* captionOf(const ControlDef& box);

// The caption's text as a name: one line, without the trailing colon.
std::string_view captionName(std::string_view caption);

} // namespace steel
