// A section drawn to scale from the same outline its properties are integrated over, with its
// overall width and depth marked, for a drawing control.
#pragma once

#include "figure.h"
#include "sections/section_shapes.h"

namespace steel {

// The outline of the section, its width dimensioned below it and its depth to its left, the
// numbers in millimetres as the standard gives them ("200", "11.4"). The view box holds the
// section and its dimensions. An empty figure when the dimensions make no section.
Figure sectionFigure(shapes::Family family, const shapes::Dimensions& dimensions);

// A figure of text alone, centred: what a row without dimensions shows instead of a drawing.
Figure textFigure(std::string_view line1, std::string_view line2);

} // namespace steel
