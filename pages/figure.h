// A drawing as plain data: lines, circular arcs and short texts in millimetres, with y up.
// Page logic makes it; a window scales the box to its control (the same scale on both axes,
// centred) and paints it with one small painter. Texts keep the window's font size whatever
// the scale.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace steel {

// How a stroke is drawn: the section's outline (solid, dark), a dimension line (thin, blue)
// or a centre line (thin, dashed).
enum class Stroke : std::uint8_t { Outline, Dimension, Centre };

struct FigureLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Stroke stroke = Stroke::Outline;
    bool operator==(const FigureLine&) const = default;
};

// From startAngle to endAngle in radians from +x, counterclockwise when endAngle > startAngle.
struct FigureArc {
    double cx = 0, cy = 0, radius = 0;
    double startAngle = 0, endAngle = 0;
    Stroke stroke = Stroke::Outline;
    bool operator==(const FigureArc&) const = default;
};

// A text centred on (x, y); vertical texts read from bottom to top.
struct FigureText {
    double x = 0, y = 0;
    std::string text;
    bool vertical = false;
    bool operator==(const FigureText&) const = default;
};

struct Figure {
    // The part of the plane the control shows, mm: what lies outside may be cut off.
    double left = 0, bottom = 0, width = 0, height = 0;
    std::vector<FigureLine> lines;
    std::vector<FigureArc> arcs;
    std::vector<FigureText> texts;

    bool empty() const { return lines.empty() && arcs.empty() && texts.empty(); }
    bool operator==(const Figure&) const = default;
};

} // namespace steel
