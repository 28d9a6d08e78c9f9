// The drawing control: a figure's view box fitted into the control (one scale, centred, y up),
// strokes painted where the fit puts them in their kinds' colours, arcs turning as their angles
// say, texts centred on their points and vertical ones read bottom to top, and an empty figure
// painting the background only.
#include "tests/support/window_driver.h"

#include "figure_view.h"

#include "pages/controls.h"
#include "pages/figure.h"
#include "pages/placement.h"

#include <QAccessible>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

namespace steel {
namespace {

using testing::WindowDriver;
namespace search = control::sectionSearch;

// An empty figure showing that box of the plane, mm.
Figure viewBox(double left, double bottom, double width, double height) {
    // Only the view box is set; lines, arcs and texts keep their defaults.
    Figure figure;
    figure.left = left;
    figure.bottom = bottom;
    figure.width = width;
    figure.height = height;
    return figure;
}

// The cases trace as follows. A 100 x 50 box in 200 x 200 takes scale min(2, 4) = 2 and is drawn
// 200 x 100, starting 50 down. A 10 x 40 box in a 100 square at 4, 4 takes scale 2.5 and is drawn
// 25 wide, at 4 + (100 - 25) / 2 = 41.5. A zero height gives scale 0, with both corners at the
// area's centre.
TEST(FigureFit, FitsTheViewBoxWithOneScaleCentredAndYUp) {
    struct Case {
        const char* what;
        Figure box;
        QRectF area;
        double scale;
        QPointF topLeft;     // where the box's upper-left corner lands
        QPointF bottomRight; // and its lower-right corner
    };
    const Case cases[] = {
        {"a wide box in a square: centred from top to bottom",
         viewBox(-50, 0, 100, 50),
         {0, 0, 200, 200},
         2.0,
         {0, 50},
         {200, 150}},
        {"a tall box in a square beside the margin: centred from side to side",
         viewBox(0, 0, 10, 40),
         {4, 4, 100, 100},
         2.5,
         {41.5, 4},
         {66.5, 104}},
        {"a box without height fits nothing",
         viewBox(0, 0, 10, 0),
         {0, 0, 40, 20},
         0,
         {20, 10},
         {20, 10}},
    };
    for (const Case& fit : cases) {
        SCOPED_TRACE(fit.what);
        const FigureFit placed(fit.box, fit.area);
        EXPECT_DOUBLE_EQ(placed.scale(), fit.scale);
        // With y up, the upper-left corner is at bottom + height, not at bottom.
        EXPECT_EQ(placed.toWidget(fit.box.left, fit.box.bottom + fit.box.height), fit.topLeft);
        EXPECT_EQ(placed.toWidget(fit.box.left + fit.box.width, fit.box.bottom), fit.bottomRight);
    }
}

// What a probe expects to see around its point.
enum class Seen { Background, Outline, Dimension };

// A millimetre point of the figure and what the control shows around it.
struct Probe {
    double x;
    double y;
    Seen seen;
};

class Drawing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start());
        driver.showPage(control::toolTabs, 3);
        view = driver.control<FigureView>(search::drawing);
        ASSERT_NE(view, nullptr);
    }

    // The image is the view's own pixels after the form has been handed the figure.
    QImage shown(const Figure& figure) {
        driver.form.showFigure(search::drawing, figure);
        return view->grab().toImage();
    }
    FigureFit fitOf(const Figure& figure) const {
        const int margin = FigureView::kMargin;
        // Recomputes the fit over the view's rect inset by kMargin on every side, so a probe in
        // millimetres can be turned into a pixel of the image.
        return FigureFit(figure, QRectF(view->rect()).adjusted(margin, margin, -margin, -margin));
    }
    // The expected background comes from the control's definition, not from the picture.
    QColor background() const { return toColour(findControl(search::drawing)->background); }

    // The pixels within a pixel of a point.
    static std::vector<QColor> around(const QImage& image, QPointF at) {
        std::vector<QColor> colours;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // Coordinates are truncated to int, and the nine pixels of a 3 x 3 square are
                // taken. Probes must stay at least one pixel inside the image.
                colours.push_back(image.pixelColor(int(at.x()) + dx, int(at.y()) + dy));
            }
        }
        return colours;
    }

    bool looksLike(const QImage& image, QPointF at, Seen seen) const {
        const std::vector<QColor> colours = around(image, at);
        const auto any = [&colours](auto test) { return std::ranges::any_of(colours, test); };
        switch (seen) {
        case Seen::Background:
            // Background needs all nine pixels to match exactly. The other two kinds need only one
            // matching pixel, which tolerates antialiasing.
            return std::ranges::all_of(colours, [this](QColor c) { return c == background(); });
        case Seen::Outline:
            // Outline means dark: every channel of some pixel is below 110.
            return any([](QColor c) { return std::max({c.red(), c.green(), c.blue()}) < 110; });
        case Seen::Dimension:
            // Dimension means bluish: blue exceeds red by more than 60.
            return any([](QColor c) { return c.blue() - c.red() > 60; });
        }
        return false;
    }

    WindowDriver driver;
    FigureView* view = nullptr;
};

TEST_F(Drawing, StrokesLieWhereTheFitPutsThemInTheirKindsColours) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // About 28.28 mm, so 50 ± diagonal lies on the radius-40 circle at the 45° points.
    const double diagonal = 40 / std::numbers::sqrt2; // 45° round a circle of 40 mm
    struct Case {
        const char* what;
        std::vector<FigureLine> lines;
        std::vector<FigureArc> arcs;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"an outline across the middle",
         {{.x1 = 0, .y1 = 50, .x2 = 100, .y2 = 50, .stroke = Stroke::Outline}},
         {},
         {{50, 50, Seen::Outline}, {5, 50, Seen::Outline}, {50, 60, Seen::Background}}},
        {"a dimension line up the left",
         {{.x1 = 20, .y1 = 0, .x2 = 20, .y2 = 100, .stroke = Stroke::Dimension}},
         {},
         {{20, 50, Seen::Dimension}, {30, 50, Seen::Background}}},
        {"an arc counterclockwise from +x: the upper right quarter",
         {},
         {{.cx = 50, .cy = 50, .radius = 40, .startAngle = 0, .endAngle = kQuarter}},
         {{50 + diagonal, 50 + diagonal, Seen::Outline},
          {50 + diagonal, 50 - diagonal, Seen::Background},
          {50 - diagonal, 50 + diagonal, Seen::Background}}},
        {"an arc clockwise from +x: the lower right quarter",
         {},
         {{.cx = 50, .cy = 50, .radius = 40, .startAngle = 0, .endAngle = -kQuarter}},
         {{50 + diagonal, 50 - diagonal, Seen::Outline},
          {50 + diagonal, 50 + diagonal, Seen::Background}}},
    };
    for (const Case& drawing : cases) {
        SCOPED_TRACE(drawing.what);
        // The square box puts the fitted figure across the control's full inner width.
        Figure figure = viewBox(0, 0, 100, 100);
        figure.lines = drawing.lines;
        figure.arcs = drawing.arcs;
        const QImage image = shown(figure);
        const FigureFit fit = fitOf(figure);
        for (const Probe& probe : drawing.probes) {
            EXPECT_TRUE(looksLike(image, fit.toWidget(probe.x, probe.y), probe.seen))
                << probe.x << ", " << probe.y;
        }
        // The pixel at 1, 1 lies in the margin, outside any stroke.
        EXPECT_TRUE(looksLike(image, {1, 1}, Seen::Background)) << "the corner";
        // The square box fits the control's width: above it lies background.
        EXPECT_TRUE(looksLike(image, {view->width() / 2.0, fit.toWidget(50, 100).y() - 3},
                              Seen::Background));
    }
}

// The inked pixels' bounding box and their centre of mass.
struct Ink {
    QRect box;
    QPointF centre;
    bool inDimensionColour = false;
};

// Every pixel not exactly the background counts as ink and grows the box. It adds to the centre
// weighted by its darkness, 255 minus lightness, so dark strokes dominate antialiased edges.
Ink inkOf(const QImage& image, QColor background) {
    Ink ink;
    double weight = 0;
    QPointF sum;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (colour == background) {
                continue;
            }
            const double darkness = 255.0 - colour.lightness();
            ink.box |= QRect(x, y, 1, 1);
            sum += QPointF(x, y) * darkness;
            weight += darkness;
            ink.inDimensionColour |= colour.blue() - colour.red() > 60;
        }
    }
    // With no ink the weight is 0: the centre stays at 0, 0 instead of dividing by zero, and the
    // box stays empty.
    ink.centre = weight > 0 ? sum / weight : QPointF();
    return ink;
}

TEST_F(Drawing, TextsAreCentredOnTheirPointsAndVerticalOnesReadBottomToTop) {
    // Heavy characters first, light ones after: the ink leans towards where the text begins.
    const FigureText horizontal{.x = 50, .y = 50, .text = "8888....", .vertical = false};
    FigureText vertical = horizontal;
    vertical.vertical = true;
    Figure across = viewBox(0, 0, 100, 100);
    across.texts = {horizontal};
    Figure upwards = viewBox(0, 0, 100, 100);
    upwards.texts = {vertical};
    const QPointF point = fitOf(across).toWidget(50, 50);

    const Ink flat = inkOf(shown(across), background());
    EXPECT_TRUE(flat.inDimensionColour);
    EXPECT_GT(flat.box.width(), flat.box.height());
    EXPECT_NEAR(flat.box.center().x(), point.x(), 3);
    EXPECT_NEAR(flat.box.center().y(), point.y(), 3);
    EXPECT_LT(flat.centre.x(), point.x() - 3) << "read from left to right";
    // Ink height stays within twice the control's pixel size, however the figure is scaled.
    EXPECT_LE(flat.box.height(), 2 * findControl(search::drawing)->pixelSize)
        << "the control's font size, whatever the scale";

    const Ink standing = inkOf(shown(upwards), background());
    EXPECT_GT(standing.box.height(), standing.box.width());
    EXPECT_NEAR(standing.box.center().x(), point.x(), 3);
    EXPECT_NEAR(standing.box.center().y(), point.y(), 3);
    EXPECT_GT(standing.centre.y(), point.y() + 3) << "read from bottom to top";
}

TEST_F(Drawing, AnEmptyFigurePaintsTheBackgroundOnly) {
    Figure line = viewBox(0, 0, 10, 10);
    line.lines = {{.x1 = 0, .y1 = 5, .x2 = 10, .y2 = 5}};
    // Proves first that a drawn line does produce ink, so the empty result below means something.
    ASSERT_FALSE(inkOf(shown(line), background()).box.isEmpty());
    const QImage image = shown(Figure{});
    EXPECT_TRUE(inkOf(image, background()).box.isEmpty());
    // Even with nothing to draw, the grab covers the whole view.
    EXPECT_EQ(image.size(), view->size());
}

TEST_F(Drawing, IsAGraphicNamedByTheDefinition) {
    QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(drawing, nullptr);
    // Exposed to accessibility as a graphic named by the definition, and never takes the focus.
    EXPECT_EQ(drawing->role(), QAccessible::Graphic);
    EXPECT_EQ(toUtf8(drawing->text(QAccessible::Name)), "截面图");
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
}

} // namespace
} // namespace steel
