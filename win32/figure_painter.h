// A figure (pages/figure.h) painted with GDI into a drawing control: its view box scaled to fit
// the control at the same scale on both axes, centred, y up, a few pixels clear of the edges.
// Outlines are solid and dark, dimension lines thin and blue, centre lines thin, grey and
// dashed; texts keep the control's font whatever the scale, in the dimension colour.
#pragma once

#include "dpi_scale.h"

#include "pages/figure.h"

#include <windows.h>

namespace steel::win32 {

// #RRGGBB colours of the strokes and texts.
inline constexpr std::uint32_t kOutlineColour = 0x202020;
inline constexpr std::uint32_t kDimensionColour = 0x1F5FBF;
inline constexpr std::uint32_t kCentreColour = 0x808080;
// Px at 100 % kept clear between the view box and the control's edges.
inline constexpr int kFigureMargin = 4;

// Where a point of the figure, in mm, lands on the control: px = x0 + x·s, py = y0 − y·s.
struct FigureFit {
    double scale = 0; // px per mm; 0 when the view box or the room is empty
    double originX = 0;
    double originY = 0;

    POINT toPixels(double x, double y) const;
};

// The view box fitted into the area, the margin kept clear on every side.
FigureFit fitFigure(const Figure& figure, const RECT& area, DpiScale scale);

// Paints the figure over the background already in the area; texts in `font` (the control's).
// An empty figure or an empty view box paints nothing.
void paintFigure(HDC dc, const RECT& area, const Figure& figure, HFONT font, DpiScale scale);

} // namespace steel::win32
