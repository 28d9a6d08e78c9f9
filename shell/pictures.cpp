// Section drawings in the style of a handbook figure: the steel in a light blue-grey with a dark
// outline, dimension lines with small arrowheads, and the letters the page's fields use. They
// are drawn for display at natural size; the C-section picture, which its box shrinks, is
// drawn at a larger unit so that it reaches the screen with the same lines and letters.
#include "pictures.h"

#include "pages/form_definition.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace steel {
namespace {

constexpr QRgb kSteel = 0xffc3cdd8;
constexpr QRgb kOutline = 0xff262b33;
constexpr QRgb kDimensionInk = 0xff173a8a;

// Sizes in drawing pixels.
constexpr double kLetterPixels = 11.0;
constexpr double kArrowLength = 4.0;
constexpr double kArrowWidth = 3.4;
constexpr double kPointerLength = 6.0;   // shaft of an arrow pointing at a face from outside
constexpr double kLetterClearance = 2.0; // between a letter and the line it names
constexpr double kExtensionGap = 1.5;    // between the steel and an extension line
constexpr double kExtensionOvershoot = 2.0;
constexpr double kDimensionDistance = 8.0; // from the steel to a dimension line beside it

QPointF unit(QPointF v) {
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF();
}

QFont letterFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setItalic(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The drawing vocabulary of a section figure, on a painter already scaled to the drawing
// unit. Whole drawing coordinates fall on pixel centres, so one-pixel lines at unit 1 stay
// sharp; letters are placed on whole device pixels for the same reason.
class Sketch {
  public:
    explicit Sketch(QPainter& painter)
        : painter_(painter), scale_(painter.transform().m11()),
          font_(letterFont(static_cast<int>(std::lround(kLetterPixels * scale_)))) {
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.translate(0.5 / scale_, 0.5 / scale_);
    }

    void steel(const QPainterPath& outline) {
        painter_.setPen(
            QPen(QColor::fromRgba(kOutline), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.setBrush(QColor::fromRgba(kSteel));
        painter_.drawPath(outline);
    }

    // Measures from `from` to `to` on a dimension line moved out by `offset`, with extension
    // lines back to the steel. The letter sits in a gap of the line; a length too short for it
    // gets its arrows from outside and the letter beside the line.
    void dimension(QPointF from, QPointF to, QPointF offset, const QString& label) {
        const QPointF a = from + offset;
        const QPointF b = to + offset;
        const QPointF along = unit(b - a);
        const QPointF out = unit(offset);
        if (!out.isNull()) {
            line(from + out * kExtensionGap, a + out * kExtensionOvershoot);
            line(to + out * kExtensionGap, b + out * kExtensionOvershoot);
        }
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        const double gap = extentAlong(label, along) + 2 * kLetterClearance;
        const QPointF middle = (a + b) / 2;
        if (length >= gap + 2 * kArrowLength + 2) {
            line(a, middle - along * (gap / 2));
            line(middle + along * (gap / 2), b);
            arrowHead(a, -along);
            arrowHead(b, along);
            letter(middle, label);
            return;
        }
        line(a - along * kPointerLength, b + along * kPointerLength);
        arrowHead(a, along);
        arrowHead(b, -along);
        const QPointF side = out.isNull() ? QPointF(-along.y(), along.x()) : out;
        letter(middle + side * (kLetterClearance + extentAlong(label, side) / 2), label);
    }

    // Two arrows pointing from outside at the two faces of a plate (a web or a wall), with the
    // letter beyond the arrow at faceB.
    void pointers(QPointF faceA, QPointF faceB, const QString& label) {
        const QPointF across = unit(faceB - faceA);
        line(faceA - across * kPointerLength, faceA);
        line(faceB + across * kPointerLength, faceB);
        arrowHead(faceA, across);
        arrowHead(faceB, -across);
        const double reach = kPointerLength + kLetterClearance + extentAlong(label, across) / 2;
        letter(faceB + across * reach, label);
    }

    void letter(QPointF centre, const QString& text) {
        const QRectF tight = QFontMetricsF(font_).tightBoundingRect(text);
        const QPointF baseline = painter_.transform().map(centre) - tight.center();
        painter_.save();
        painter_.resetTransform();
        painter_.setFont(font_);
        painter_.setPen(QColor::fromRgba(kDimensionInk));
        painter_.drawText(QPointF(std::round(baseline.x()), std::round(baseline.y())), text);
        painter_.restore();
    }

  private:
    void line(QPointF a, QPointF b) {
        painter_.setPen(QPen(QColor::fromRgba(kDimensionInk), 0.8, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(a, b);
    }

    void arrowHead(QPointF tip, QPointF direction) {
        const QPointF back = tip - direction * kArrowLength;
        const QPointF side = QPointF(-direction.y(), direction.x()) * (kArrowWidth / 2);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(QColor::fromRgba(kDimensionInk));
        painter_.drawPolygon(QPolygonF{tip, back + side, back - side});
    }

    // How far the letter reaches along a direction, in drawing pixels.
    double extentAlong(const QString& text, QPointF direction) const {
        const QSizeF size = QFontMetricsF(font_).tightBoundingRect(text).size() / scale_;
        return std::abs(direction.x()) * size.width() + std::abs(direction.y()) * size.height();
    }

    QPainter& painter_;
    double scale_;
    QFont font_;
};

QString letters(const char* text) {
    return QString::fromLatin1(text);
}

// I-beam, channel and H-beam: two flanges joined by a web. Rolled I-beams and channels have
// flanges thicker at the web than at the tip; H-beams have parallel flanges.
struct FlangedProfile {
    bool channel;       // web along the left edge, both flanges reaching right
    double widthRatio;  // flange width over height
    double flangeSlope; // thickening of the flange per pixel towards the web
    const char* height;
    const char* width;
    const char* web;
    const char* flange; // null when the flange thickness is not one of the page's fields
};

constexpr FlangedProfile kIBeam{false, 0.8, 1.0 / 6, "h", "b", "d", nullptr};
constexpr FlangedProfile kChannel{true, 0.62, 1.0 / 10, "h", "b", "d", nullptr};
constexpr FlangedProfile kHBeam{false, 0.9, 0.0, "H", "B", "t1", "t2"};

QPainterPath flangedOutline(const FlangedProfile& profile, QRectF body, double flange,
                            double webLeft, double webRight) {
    const double left = body.left(), right = body.right(), top = body.top(), bottom = body.bottom();
    const double root = flange + profile.flangeSlope * (right - webRight);
    QPolygonF outline{{left, top},
                      {right, top},
                      {right, top + flange},
                      {webRight, top + root},
                      {webRight, bottom - root},
                      {right, bottom - flange},
                      {right, bottom},
                      {left, bottom}};
    if (!profile.channel) {
        outline << QPointF(left, bottom - flange) << QPointF(webLeft, bottom - root)
                << QPointF(webLeft, top + root) << QPointF(left, top + flange);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

void drawFlanged(QPainter& painter, QSizeF size, const FlangedProfile& profile) {
    const bool flangeDimensioned = profile.flange != nullptr;
    // A channel's web lies on the height dimension's side: that dimension steps further out
    // and the web arrows move below its letter.
    const double heightDistance = kDimensionDistance + (profile.channel ? 4 : 0);
    const double left = heightDistance + 7, top = 13;
    const double right = flangeDimensioned ? 20 : 4;
    const double bottom = flangeDimensioned ? 7 : 3;
    const double height = size.height() - top - bottom;
    const double width = std::round(height * profile.widthRatio);
    const double x = std::round(left + (size.width() - left - right - width) / 2);
    const QRectF body(x, top, width, height);
    const double flange = std::max(3.0, std::round(height * 0.1));
    const double web = std::max(3.0, std::round(height * 0.08));
    const double webLeft = profile.channel ? body.left() : std::round(body.center().x() - web / 2);
    const double webRight = webLeft + web;
    const double webLevel = std::round(body.top() + height * (profile.channel ? 0.66 : 0.5));

    Sketch sketch(painter);
    sketch.steel(flangedOutline(profile, body, flange, webLeft, webRight));
    sketch.dimension(body.topLeft(), body.bottomLeft(), {-heightDistance, 0},
                     letters(profile.height));
    sketch.dimension(body.topLeft(), body.topRight(), {0, -kDimensionDistance},
                     letters(profile.width));
    sketch.pointers({webLeft, webLevel}, {webRight, webLevel}, letters(profile.web));
    if (flangeDimensioned) {
        sketch.dimension({body.right(), body.bottom() - flange}, body.bottomRight(), {5, 0},
                         letters(profile.flange));
    }
}

// Angles: a vertical leg and a horizontal leg meeting at the lower left, rounded inside.
struct AngleProfile {
    double horizontalRatio; // horizontal leg over vertical leg
    const char* vertical;
    const char* horizontal;
};

constexpr AngleProfile kEqualAngle{1.0, "b", "b"};
constexpr AngleProfile kUnequalAngle{0.63, "B", "b"};

QPainterPath angleOutline(QRectF body, double leg) {
    const double left = body.left(), right = body.right(), top = body.top(), bottom = body.bottom();
    const double tipRound = leg / 3;
    QPainterPath path;
    path.moveTo(left, top);
    path.lineTo(left + leg - tipRound, top);
    path.quadTo(left + leg, top, left + leg, top + tipRound);
    path.lineTo(left + leg, bottom - 2 * leg);
    path.quadTo(left + leg, bottom - leg, left + 2 * leg, bottom - leg);
    path.lineTo(right - tipRound, bottom - leg);
    path.quadTo(right, bottom - leg, right, bottom - leg + tipRound);
    path.lineTo(right, bottom);
    path.lineTo(left, bottom);
    path.closeSubpath();
    return path;
}

void drawAngle(QPainter& painter, QSizeF size, const AngleProfile& profile) {
    const double heightDistance = kDimensionDistance + 2;
    const double left = heightDistance + 7, top = 3, right = 4, bottom = 14;
    const double height = size.height() - top - bottom;
    const double width = std::round(height * profile.horizontalRatio);
    const double x = std::round(left + (size.width() - left - right - width) / 2);
    const QRectF body(x, top, width, height);
    const double leg = std::max(3.0, std::round(height * 0.12));

    Sketch sketch(painter);
    sketch.steel(angleOutline(body, leg));
    sketch.dimension(body.topLeft(), body.bottomLeft(), {-heightDistance, 0},
                     letters(profile.vertical));
    sketch.dimension(body.bottomLeft(), body.bottomRight(), {0, kDimensionDistance},
                     letters(profile.horizontal));
    const double level = std::round(body.top() + height * 0.3);
    sketch.pointers({body.left(), level}, {body.left() + leg, level}, QStringLiteral("d"));
}

void drawIBeam(QPainter& painter, QSizeF size) {
    drawFlanged(painter, size, kIBeam);
}
void drawChannel(QPainter& painter, QSizeF size) {
    drawFlanged(painter, size, kChannel);
}
void drawHBeam(QPainter& painter, QSizeF size) {
    drawFlanged(painter, size, kHBeam);
}
void drawEqualAngle(QPainter& painter, QSizeF size) {
    drawAngle(painter, size, kEqualAngle);
}
void drawUnequalAngle(QPainter& painter, QSizeF size) {
    drawAngle(painter, size, kUnequalAngle);
}

void drawRoundBar(QPainter& painter, QSizeF size) {
    const QPointF centre(std::round(size.width() / 2), std::round(size.height() / 2));
    const double radius = std::floor(std::min(size.width(), size.height()) / 2) - 4;
    QPainterPath bar;
    bar.addEllipse(centre, radius, radius);

    Sketch sketch(painter);
    sketch.steel(bar);
    sketch.dimension(centre - QPointF(radius, 0), centre + QPointF(radius, 0), {},
                     QStringLiteral("d"));
}

// Rectangular tube: sides a (across) and b (up), wall d, corners rounded as cold-formed.
void drawRectTube(QPainter& painter, QSizeF size) {
    // The box shows this picture from its top-left corner one column narrower than the
    // picture, so the right-hand letter keeps clear of the last column.
    const double left = 14, top = 13, right = 17, bottom = 3;
    const QRectF body(left, top, size.width() - left - right, size.height() - top - bottom);
    const double wall = std::max(3.0, std::round(body.height() * 0.1));
    QPainterPath tube;
    tube.setFillRule(Qt::OddEvenFill);
    tube.addRoundedRect(body, 2 * wall, 2 * wall);
    tube.addRoundedRect(body.adjusted(wall, wall, -wall, -wall), wall, wall);

    Sketch sketch(painter);
    sketch.steel(tube);
    sketch.dimension(body.topLeft(), body.topRight(), {0, -kDimensionDistance},
                     QStringLiteral("a"));
    sketch.dimension(body.topLeft(), body.bottomLeft(), {-kDimensionDistance, 0},
                     QStringLiteral("b"));
    const double middle = std::round(body.center().y());
    sketch.pointers({body.right() - wall, middle}, {body.right(), middle}, QStringLiteral("d"));
}

// Cold-formed C-section: web, two flanges and two lips turned inwards, one wall thickness
// bent round at each corner. The outline is the wall's centre line stroked at its thickness.
QPainterPath cSectionOutline(QRectF body, double lip, double wall) {
    const QRectF centre = body.adjusted(wall / 2, wall / 2, -wall / 2, -wall / 2);
    const double bend = 1.5 * wall;
    QPainterPath line;
    line.moveTo(centre.right(), body.top() + lip);
    line.lineTo(centre.right(), centre.top() + bend);
    line.quadTo(centre.topRight(), {centre.right() - bend, centre.top()});
    line.lineTo(centre.left() + bend, centre.top());
    line.quadTo(centre.topLeft(), {centre.left(), centre.top() + bend});
    line.lineTo(centre.left(), centre.bottom() - bend);
    line.quadTo(centre.bottomLeft(), {centre.left() + bend, centre.bottom()});
    line.lineTo(centre.right() - bend, centre.bottom());
    line.quadTo(centre.bottomRight(), {centre.right(), centre.bottom() - bend});
    line.lineTo(centre.right(), body.bottom() - lip);
    QPainterPathStroker stroker;
    stroker.setWidth(wall);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

void drawCSection(QPainter& painter, QSizeF size) {
    const double heightDistance = kDimensionDistance + 4;
    const double left = heightDistance + 7, top = 13, right = 18, bottom = 3;
    const double height = size.height() - top - bottom;
    const double width = std::round(height * 0.55);
    const double x = std::round(left + (size.width() - left - right - width) / 2);
    const QRectF body(x, top, width, height);
    const double lip = std::round(height * 0.2);
    const double wall = 5;

    Sketch sketch(painter);
    sketch.steel(cSectionOutline(body, lip, wall));
    sketch.dimension(body.topLeft(), body.bottomLeft(), {-heightDistance, 0}, QStringLiteral("H"));
    sketch.dimension(body.topLeft(), body.topRight(), {0, -kDimensionDistance},
                     QStringLiteral("B"));
    sketch.dimension(body.topRight(), body.topRight() + QPointF(0, lip), {kDimensionDistance, 0},
                     QStringLiteral("C"));
    const double webLevel = std::round(body.top() + height * 0.62);
    sketch.pointers({body.left(), webLevel}, {body.left() + wall, webLevel}, QStringLiteral("t"));
}

// A 17 x 17 pocket calculator drawn pixel by pixel: body, display and a 3 x 3 key pad.
void drawCalculator(QPainter& painter, QSizeF) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor frame(0x3a, 0x3f, 0x47);
    painter.fillRect(2, 0, 13, 17, frame);
    painter.fillRect(1, 1, 15, 15, frame);
    painter.fillRect(2, 1, 13, 15, QColor(0xe2, 0xe6, 0xea));
    painter.fillRect(3, 2, 11, 4, frame);
    painter.fillRect(4, 3, 9, 2, QColor(0xb6, 0xd7, 0xa8));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool equals = row == 2 && column == 2;
            painter.fillRect(3 + 4 * column, 7 + 3 * row, 3, 2,
                             equals ? QColor(0xe0, 0x7a, 0x1f) : QColor(0x5b, 0x64, 0x70));
        }
    }
}

using DrawFunction = void (*)(QPainter&, QSizeF);

// A drawing of the window definition's picture id. Its natural size is the definition's.
struct Drawing {
    std::string_view pictureId;
    double unit; // device pixels per drawing pixel
    DrawFunction draw;
};

// The C-section picture is shown shrunk into a box 129 pixels high, so it is drawn in units of
// 280 / 129 device pixels.
constexpr std::array<Drawing, 9> kDrawings{{
    {"rect_tube", 1.0, drawRectTube},
    {"round_bar", 1.0, drawRoundBar},
    {"i_beam", 1.0, drawIBeam},
    {"equal_angle", 1.0, drawEqualAngle},
    {"unequal_angle", 1.0, drawUnequalAngle},
    {"channel", 1.0, drawChannel},
    {"h_beam", 1.0, drawHBeam},
    {"c_section", 280.0 / 129.0, drawCSection},
    {"calculator", 1.0, drawCalculator},
}};

// The picture box of that form name, or else the first one showing that picture id.
const ControlDef* findPictureBox(std::string_view name) {
    if (const ControlDef* control = findControl(name);
        control != nullptr && control->kind == ControlKind::Picture) {
        return control;
    }
    const auto boxes = controlDefinitions();
    const auto found = std::ranges::find_if(boxes, [name](const ControlDef& control) {
        return control.kind == ControlKind::Picture && control.picture == name;
    });
    return found == boxes.end() ? nullptr : &*found;
}

const Drawing* findDrawing(std::string_view pictureId) {
    const auto found = std::ranges::find(kDrawings, pictureId, &Drawing::pictureId);
    return found == kDrawings.end() ? nullptr : &*found;
}

// The icon's I-beam, built from three whole-pixel rectangles so that no size blurs: a dark
// outline, the steel, and a lighter top band on each flange.
struct BeamRects {
    QRect top, web, bottom;
};

BeamRects beamRects(int size) {
    const int margin = size / 20;
    const int flange = std::max(2, (size * 17 + 50) / 100);
    const int span = size - 2 * margin;
    int web = std::max(4, (size * 17 + 50) / 100);
    if ((span - web) % 2 != 0) {
        web += web > 4 ? -1 : 1; // keep the web centred on whole pixels
    }
    const QRect top(margin, margin, span, flange);
    const QRect bottom(margin, size - margin - flange, span, flange);
    const QRect webRect(margin + (span - web) / 2, margin, web, span);
    return {top, webRect, bottom};
}

void fillBeam(QPainter& painter, const BeamRects& beam, int inset, const QColor& colour) {
    const QMargins in(inset, inset, inset, inset);
    painter.fillRect(beam.top.marginsRemoved(in), colour);
    painter.fillRect(beam.bottom.marginsRemoved(in), colour);
    painter.fillRect(beam.web.marginsRemoved(in), colour);
}

void drawIconBeam(QPainter& painter, const BeamRects& beam, int size) {
    const int border = std::max(1, size / 40);
    fillBeam(painter, beam, 0, QColor(0x2b, 0x36, 0x42));
    fillBeam(painter, beam, border, QColor(0x7d, 0x92, 0xa8));
    const int band = std::max(1, beam.top.height() / 3);
    for (const QRect& flange : {beam.top, beam.bottom}) {
        painter.fillRect(flange.left() + border, flange.top() + border, flange.width() - 2 * border,
                         band, QColor(0xb4, 0xc4, 0xd4));
    }
}

// A bell-shaped weight with a handle ring, in amber, standing on the bottom flange in the
// right-hand opening of the beam. Small sizes draw without antialiasing to stay sharp.
void drawIconWeight(QPainter& painter, const BeamRects& beam, int size) {
    const int webGap = std::max(1, size / 24);
    const int edgeGap = size / 32;
    const QRect opening(QPoint(beam.web.right() + 1, beam.top.bottom() + 1),
                        QPoint(beam.top.right(), beam.bottom.top() - 1));
    const int width = opening.width() - webGap - edgeGap;
    const int height = std::min(opening.height() - webGap, (width * 6 + 2) / 5);
    const QRectF box(opening.left() + webGap, opening.bottom() + 1 - height, width, height);
    const double line = std::max(1, size / 40);
    const double ring = std::round(width * 0.2);
    const double shoulder = box.top() + 2 * ring;
    const QPolygonF bell{{box.left() + width * 0.22, shoulder},
                         {box.right() - width * 0.22, shoulder},
                         {box.right() - line / 2, box.bottom() - line / 2},
                         {box.left() + line / 2, box.bottom() - line / 2}};

    painter.setRenderHint(QPainter::Antialiasing, size >= 32);
    painter.setPen(
        QPen(QColor(0x4a, 0x2c, 0x06), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(box.center().x(), box.top() + ring + line / 2), ring, ring);
    painter.setBrush(QColor(0xe8, 0xa3, 0x25));
    painter.drawPolygon(bell);
}

} // namespace

QPixmap drawPicture(std::string_view formName) {
    const ControlDef* box = formName.empty() ? nullptr : findPictureBox(formName);
    const Drawing* drawing = box != nullptr ? findDrawing(box->picture) : nullptr;
    if (drawing == nullptr) {
        return {};
    }
    const int width = box->pictureWidth;
    const int height = box->pictureHeight;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(drawing->unit, drawing->unit);
    drawing->draw(painter, QSizeF(width / drawing->unit, height / drawing->unit));
    return pixmap;
}

QImage renderIcon(int size) {
    if (size < 1) {
        return {};
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const BeamRects beam = beamRects(size);
    drawIconBeam(painter, beam, size);
    drawIconWeight(painter, beam, size);
    return image;
}

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 128}) {
        icon.addPixmap(QPixmap::fromImage(renderIcon(size)));
    }
    return icon;
}

} // namespace steel
