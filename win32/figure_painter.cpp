#include "figure_painter.h"

#include "gdi_cache.h"
#include "wide_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace steel::win32 {

namespace {

// An arc is drawn as a polyline of steps no wider than this angle: smooth at any size a
// drawing control has.
constexpr double kArcStep = std::numbers::pi / 36;
// A point this far off the control is as good as any further: it keeps GDI's coordinates sane
// for a figure drawn far outside its view box.
constexpr double kFarthestPixel = 1'000'000;
constexpr int kVerticalEscapement = 900; // tenths of a degree: reads from bottom to top

int toPixel(double value) {
    if (std::isnan(value)) {
        return 0; // a point of no place: drawn at the corner rather than anywhere at random
    }
    return static_cast<int>(std::lround(std::clamp(value, -kFarthestPixel, kFarthestPixel)));
}

HPEN createPen(Stroke stroke, DpiScale scale) {
    switch (stroke) {
    case Stroke::Outline:
        return CreatePen(PS_SOLID, scale(1), toColorRef(kOutlineColour));
    case Stroke::Dimension:
        return CreatePen(PS_SOLID, 1, toColorRef(kDimensionColour));
    case Stroke::Centre:
        return CreatePen(PS_DASH, 1, toColorRef(kCentreColour)); // dashes only at width 1
    }
    return CreatePen(PS_SOLID, 1, toColorRef(kOutlineColour));
}

// The three pens of a painting, made for it and freed after it.
class Pens {
  public:
    explicit Pens(DpiScale scale)
        : outline_(createPen(Stroke::Outline, scale)),
          dimension_(createPen(Stroke::Dimension, scale)),
          centre_(createPen(Stroke::Centre, scale)) {}
    Pens(const Pens&) = delete;
    Pens& operator=(const Pens&) = delete;
    ~Pens() {
        DeleteObject(outline_);
        DeleteObject(dimension_);
        DeleteObject(centre_);
    }

    HPEN of(Stroke stroke) const {
        switch (stroke) {
        case Stroke::Dimension:
            return dimension_;
        case Stroke::Centre:
            return centre_;
        case Stroke::Outline:
            break;
        }
        return outline_;
    }

  private:
    HPEN outline_;
    HPEN dimension_;
    HPEN centre_;
};

// The font turned a quarter turn to the left, for texts that read from bottom to top; the
// caller deletes it.
HFONT createVerticalFont(HFONT font) {
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    face.lfEscapement = kVerticalEscapement;
    face.lfOrientation = kVerticalEscapement;
    return CreateFontIndirectW(&face);
}

void drawLine(HDC dc, const FigureLine& line, const FigureFit& fit) {
    const POINT from = fit.toPixels(line.x1, line.y1);
    const POINT to = fit.toPixels(line.x2, line.y2);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

// From the start angle to the end angle: counterclockwise when the end is the larger, as the
// angles run on the figure's plane (y up). More than a whole turn is drawn as a whole turn.
void drawArc(HDC dc, const FigureArc& arc, const FigureFit& fit) {
    constexpr double kWholeTurn = 2 * std::numbers::pi;
    const double sweep = std::clamp(arc.endAngle - arc.startAngle, -kWholeTurn, kWholeTurn);
    if (!std::isfinite(sweep)) {
        return;
    }
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / kArcStep)));
    std::vector<POINT> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int step = 0; step <= steps; ++step) {
        const double angle = arc.startAngle + sweep * step / steps;
        points.push_back(fit.toPixels(arc.cx + arc.radius * std::cos(angle),
                                      arc.cy + arc.radius * std::sin(angle)));
    }
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}

// Centred on its point; a vertical text turned to read from bottom to top, centred the same.
void drawText(HDC dc, const FigureText& text, const FigureFit& fit, HFONT font, HFONT vertical) {
    const std::wstring wide = toWide(text.text);
    const int length = static_cast<int>(wide.size());
    SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), length, &size);
    const POINT at = fit.toPixels(text.x, text.y);
    if (text.vertical) {
        // Turned, the text's top-left corner lies at its lower left and it runs upwards.
        SelectObject(dc, vertical);
        TextOutW(dc, at.x - size.cy / 2, at.y + size.cx / 2, wide.c_str(), length);
    } else {
        TextOutW(dc, at.x - size.cx / 2, at.y - size.cy / 2, wide.c_str(), length);
    }
}

} // namespace

POINT FigureFit::toPixels(double x, double y) const {
    return {toPixel(originX + x * scale), toPixel(originY - y * scale)};
}

FigureFit fitFigure(const Figure& figure, const RECT& area, DpiScale scale) {
    const double roomWidth = area.right - area.left - 2 * scale(kFigureMargin);
    const double roomHeight = area.bottom - area.top - 2 * scale(kFigureMargin);
    if (!(figure.width > 0) || !(figure.height > 0) || roomWidth <= 0 || roomHeight <= 0) {
        return {};
    }
    const double pixelsPerMm = std::min(roomWidth / figure.width, roomHeight / figure.height);
    if (!std::isfinite(pixelsPerMm) || !(pixelsPerMm > 0) || !std::isfinite(figure.left) ||
        !std::isfinite(figure.bottom)) {
        return {};
    }
    const double centreX = (area.left + area.right) / 2.0;
    const double centreY = (area.top + area.bottom) / 2.0;
    return {pixelsPerMm, centreX - (figure.left + figure.width / 2) * pixelsPerMm,
            centreY + (figure.bottom + figure.height / 2) * pixelsPerMm};
}

void paintFigure(HDC dc, const RECT& area, const Figure& figure, HFONT font, DpiScale scale) {
    const FigureFit fit = fitFigure(figure, area, scale);
    if (figure.empty() || fit.scale <= 0) {
        return;
    }
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT); // the gaps of a dashed line and the texts' cells
    {
        const Pens pens(scale);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        for (const FigureLine& line : figure.lines) {
            SelectObject(dc, pens.of(line.stroke));
            drawLine(dc, line, fit);
        }
        for (const FigureArc& arc : figure.arcs) {
            SelectObject(dc, pens.of(arc.stroke));
            drawArc(dc, arc, fit);
        }
        SelectObject(dc, GetStockObject(BLACK_PEN)); // before the pens are freed
    }
    if (font == nullptr) {
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    HFONT vertical = createVerticalFont(font);
    SetTextColor(dc, toColorRef(kDimensionColour));
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    for (const FigureText& text : figure.texts) {
        drawText(dc, text, fit, font, vertical);
    }
    RestoreDC(dc, saved); // selects the DC's own font again before the vertical one is freed
    DeleteObject(vertical);
}

} // namespace steel::win32
