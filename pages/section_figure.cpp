#include "section_figure.h"

#include "sections/section_outline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace steel {
namespace {

// The section's overall width (along x) and depth (along y), mm: the outline's bounding box,
// whose lower left corner is the origin.
struct Extent {
    double width = 0;
    double depth = 0;
};

Extent extentOf(shapes::Family family, const shapes::Dimensions& d) {
    using shapes::Family;
    switch (family) {
    case Family::EqualAngle:
        return {d.b, d.b};
    case Family::UnequalAngle:
        return {d.b, d.B};
    case Family::RoundPipe:
    case Family::RoundBar:
    case Family::SquareBar:
        return {d.h, d.h};
    case Family::FlatBar:
        return {d.b, d.t};
    case Family::IBeam:
    case Family::Channel:
    case Family::HBeam:
    case Family::CutT:
    case Family::RectangularTube:
        return {d.b, d.h};
    }
    return {};
}

// Millimetres as the standards write them: 200, 11.4, 6.5.
std::string millimetres(double mm) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, std::round(mm * 10) / 10);
    return std::string(text, result.ptr);
}

void traceContour(Figure& figure, const shapes::Contour& contour) {
    for (const shapes::Edge& edge : contour) {
        if (edge.kind == shapes::EdgeKind::Segment) {
            figure.lines.push_back(
                {edge.start.x, edge.start.y, edge.end.x, edge.end.y, Stroke::Outline});
        } else {
            figure.arcs.push_back({edge.centre.x, edge.centre.y, edge.radius, edge.startAngle,
                                   edge.endAngle, Stroke::Outline});
        }
    }
}

// A dimension line between two points with short ticks across it at both ends.
void dimensionLine(Figure& figure, double x1, double y1, double x2, double y2, double tick) {
    const bool horizontal = y1 == y2;
    figure.lines.push_back({x1, y1, x2, y2, Stroke::Dimension});
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        if (horizontal) {
            figure.lines.push_back({x, y - tick, x, y + tick, Stroke::Dimension});
        } else {
            figure.lines.push_back({x - tick, y, x + tick, y, Stroke::Dimension});
        }
    }
}

} // namespace

Figure sectionFigure(shapes::Family family, const shapes::Dimensions& dimensions) {
    const std::optional<shapes::Outline> outline = shapes::sectionOutline(family, dimensions);
    if (!outline) {
        return {};
    }
    Figure figure;
    traceContour(figure, outline->outer);
    traceContour(figure, outline->inner);
    const Extent extent = extentOf(family, dimensions);
    struct {
        double left, bottom, right, top;
        double width() const { return right - left; }
        double height() const { return top - bottom; }
    } const box{0, 0, extent.width, extent.depth};

    // The marks sit at a fixed share of the section's larger side, so they keep their place
    // in the control whatever the section's size.
    const double size = std::max(box.width(), box.height());
    const double gap = 0.12 * size;  // section to dimension line
    const double text = 0.10 * size; // dimension line to its number
    const double tick = 0.03 * size;

    const double below = box.bottom - gap;
    dimensionLine(figure, box.left, below, box.right, below, tick);
    figure.texts.push_back({(box.left + box.right) / 2, below - text, millimetres(box.width())});

    const double beside = box.left - gap;
    dimensionLine(figure, beside, box.bottom, beside, box.top, tick);
    figure.texts.push_back(
        {beside - text, (box.bottom + box.top) / 2, millimetres(box.height()), true});

    const double margin = 0.06 * size;
    figure.left = beside - text - 0.08 * size;
    figure.bottom = below - text - 0.08 * size;
    figure.width = box.right + margin - figure.left;
    figure.height = box.top + margin - figure.bottom;
    return figure;
}

Figure textFigure(std::string_view line1, std::string_view line2) {
    Figure figure;
    figure.width = 100;
    figure.height = 100;
    figure.texts.push_back({50, 56, std::string(line1)});
    figure.texts.push_back({50, 44, std::string(line2)});
    return figure;
}

} // namespace steel
