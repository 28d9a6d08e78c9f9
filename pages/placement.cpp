/*
 * Works out where the form's controls sit and which label captions a box. placementOf lifts a
 * control out of nested group boxes by adding each box's offset, so rectangles compare within the
 * page that holds them. CaptionIndex places every label once when it is built, then picks the
 * nearest label left of a box on the same parent and page, or else above it. The remaining
 * functions fit a wanted rectangle onto the screen, size the window from its top-level controls
 * and trim caption text to a name.
 */
#include "placement.h"

#include <algorithm>

namespace steel {

// Each step up adds the group box's left and top and takes over its parent and page: a box at (10,
// 20) inside a group at (100, 50) ends at (110, 70). It stops at a parent that is missing or is
// not a group box.
Placement placementOf(const ControlDef& control) {
    Placement place{control.parent, control.page, control.rect};
    // Group boxes nest a few levels at most; the bound keeps a faulty table from looping.
    for (int depth = 0; depth < 8; ++depth) {
        const ControlDef* parent = findControl(place.parent);
        if (parent == nullptr || parent->kind != ControlKind::GroupBox) {
            break;
        }
        place.rect.left += parent->rect.left;
        place.rect.top += parent->rect.top;
        place.parent = parent->parent;
        place.page = parent->page;
    }
    return place;
}

namespace {

// A label can caption a box only when both have the same parent and page after placementOf.
bool samePage(const Placement& a, const Placement& b) {
    return a.parent == b.parent && a.page == b.page;
}

// The length two spans share, negative when they are apart: spans 0+10 and 15+5 give 10 - 15 = -5.
int overlap(int startA, int lengthA, int startB, int lengthB) {
    return std::min(startA + lengthA, startB + lengthB) - std::max(startA, startB);
}

// A few pixels of slack: captions are drawn flush against their boxes.
constexpr int kSlack = 4;

} // namespace

CaptionIndex::CaptionIndex() {
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind == ControlKind::Label) {
            labels_.push_back({&control, placementOf(control)});
        }
    }
}

// A left label must end no more than kSlack past the box's left edge and cover more than half its
// height; the one reaching furthest right wins. A label above must end no more than kSlack below
// the box's top and share some width; the lowest wins. Ties keep the earlier label, and a left
// label beats one above.
const ControlDef* CaptionIndex::captionOf(const ControlDef& box) const {
    const Placement at = placementOf(box);
    const Rect& r = at.rect;
    const ControlDef* left = nullptr;
    int leftEdge = -1;
    const ControlDef* above = nullptr;
    int aboveEdge = -1;
    for (const PlacedLabel& placed : labels_) {
        if (!samePage(placed.place, at)) {
            continue;
        }
        const Rect& l = placed.place.rect;
        const int right = l.left + l.width;
        const int bottom = l.top + l.height;
        if (right <= r.left + kSlack && overlap(l.top, l.height, r.top, r.height) > r.height / 2 &&
            right > leftEdge) {
            left = placed.label;
            leftEdge = right;
        }
        if (bottom <= r.top + kSlack && overlap(l.left, l.width, r.left, r.width) > 0 &&
            bottom > aboveEdge) {
            above = placed.label;
            aboveEdge = bottom;
        }
    }
    return left != nullptr ? left : above;
}

namespace {

// The start of a span of `length` on the axis, moved the least that brings it within
// [areaStart, areaStart + areaLength); at areaStart when it cannot fit.
int placeOnAxis(int start, int length, int areaStart, int areaLength) {
    // Start 900, length 200, area 0 to 1024: min(900, 824) gives 824, and max with 0 keeps it.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

Rect placeOnScreen(const Rect& wanted, const Rect& available) {
    return {placeOnAxis(wanted.left, wanted.width, available.left, available.width),
            placeOnAxis(wanted.top, wanted.height, available.top, available.height), wanted.width,
            wanted.height};
}

// Only controls without a parent count: the extent reaches the furthest right edge and lowest
// bottom edge among them.
Rect windowControlsExtent() {
    Rect extent;
    for (const ControlDef& control : windowControls()) {
        if (control.parent.empty()) {
            extent.width = std::max(extent.width, control.rect.left + control.rect.width);
            extent.height = std::max(extent.height, control.rect.top + control.rect.height);
        }
    }
    return extent;
}

// The client is the outer size less the frame; it is capped at the controls' extent only when
// there is a frame, so zero frame sizes return the outer size uncapped.
Rect clientArea(const Rect& outer, int frameWidth, int frameHeight, const Rect& extent) {
    Rect client{0, 0, outer.width - frameWidth, outer.height - frameHeight};
    if (frameWidth > 0 || frameHeight > 0) {
        client.width = std::min(client.width, extent.width);
        client.height = std::min(client.height, extent.height);
    }
    return client;
}

std::string_view pageTitleOf(std::string_view control) {
    return pageTitle(pageOf(control));
}

std::string_view viewNameOf(const ControlDef& control) {
    return control.text.empty() ? pageTitleOf(control.name) : control.text;
}

// Builds a CaptionIndex on each call, so every call walks all control definitions again.
const ControlDef* captionOf(const ControlDef& box) {
    return CaptionIndex().captionOf(box);
}

// Keeps the first line, drops a trailing ASCII or full-width colon, then trailing spaces: "长度 ："
// followed by a line break and more text gives "长度".
std::string_view captionName(std::string_view caption) {
    const std::size_t lineEnd = caption.find_first_of("\r\n");
    std::string_view name = caption.substr(0, lineEnd);
    for (const std::string_view colon : {std::string_view(":"), std::string_view("：")}) {
        if (name.ends_with(colon)) {
            name.remove_suffix(colon.size());
        }
    }
    while (name.ends_with(' ')) {
        name.remove_suffix(1);
    }
    return name;
}

} // namespace steel
