#include "quote_print.h"

#include "looks.h"
#include "text_convert.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace steel {

namespace {

constexpr qreal kTablePoints = 10;
constexpr qreal kTitlePoints = 16;
constexpr qreal kLineSpacing = 1.5; // a line's height over its face's
// A face shrunk to fit the width is made a little smaller still: glyph advances do not scale
// exactly with the size.
constexpr qreal kShrinkMargin = 0.97;
constexpr qreal kSmallestPoints = 4;
constexpr qreal kPenPerInch = 1.0 / 144; // lines half a point wide

QFont faceAt(qreal points, bool bold) {
    QFont font = handbookFont(12, bold);
    font.setPointSizeF(points);
    return font;
}

int lineHeightOf(const QFontMetricsF& metrics) {
    return int(std::ceil(metrics.height() * kLineSpacing));
}

// What each column's widest text needs, its padding on both sides included.
quote::ColumnWidths columnNeeds(const quote::QuoteLayout& layout, const QFontMetricsF& metrics,
                                int padding) {
    quote::ColumnWidths needs{};
    const auto widen = [&](const quote::Cells& cells) {
        for (std::size_t column = 0; column < quote::kColumnCount; ++column) {
            const int text = int(std::ceil(metrics.horizontalAdvance(toQt(cells[column]))));
            needs[column] = std::max(needs[column], text + 2 * padding);
        }
    };
    widen(layout.columnTitles);
    for (const quote::Cells& row : layout.rows) {
        widen(row);
    }
    widen(layout.totalRow);
    return needs;
}

} // namespace

QuotePages::QuotePages(const quote::QuoteLayout& layout, const QPaintDevice& device, QRect area)
    : layout_(layout), area_(area), tableFont_(faceAt(kTablePoints, false)),
      titleFont_(faceAt(kTitlePoints, true)) {
    penWidth_ = std::max(1.0, device.logicalDpiX() * kPenPerInch);
    // The grid's last line is drawn right of the last column: the pen's width is kept for it.
    measure(device, area.width() - int(std::ceil(penWidth_)));
    titleHeight_ = lineHeightOf(QFontMetricsF(titleFont_, &device));
    const int headingHeight = layout.heading ? titleHeight_ + lineHeight_ : 0;
    // Lines under the column titles.
    const int firstPageLines = (area.height() - headingHeight) / lineHeight_ - 1;
    const int pageLines = area.height() / lineHeight_ - 1;
    slices_ =
        quote::slicePages(layout.rows.size(), firstPageLines, pageLines, layout.totalsLines());
}

// The columns' widths across the width, the face shrunk while the texts need more.
void QuotePages::measure(const QPaintDevice& device, int width) {
    for (;;) {
        const QFontMetricsF metrics(tableFont_, &device);
        padding_ = std::max(1, int(metrics.height() / 4));
        lineHeight_ = std::max(1, lineHeightOf(metrics));
        const quote::ColumnFit fit =
            quote::fitColumns(columnNeeds(layout_, metrics, padding_), width);
        widths_ = fit.widths;
        const qreal smaller =
            std::max(kSmallestPoints, tableFont_.pointSizeF() * fit.scale * kShrinkMargin);
        if (fit.scale >= 1.0 || smaller >= tableFont_.pointSizeF()) {
            return;
        }
        tableFont_.setPointSizeF(smaller);
    }
}

void QuotePages::paint(QPainter& painter, int page) const {
    if (page < 0 || page >= pageCount()) {
        return;
    }
    const quote::PageSlice& slice = slices_[std::size_t(page)];
    painter.save();
    painter.setPen(QPen(Qt::black, penWidth_));
    painter.setBrush(Qt::NoBrush);
    int top = area_.top();
    if (slice.heading && layout_.heading) {
        top = paintHeading(painter, top);
    }
    painter.setFont(tableFont_);
    top = paintTableLine(painter, top, layout_.columnTitles);
    for (std::size_t row = slice.firstRow; row < slice.endRow; ++row) {
        top = paintTableLine(painter, top, layout_.rows[row]);
    }
    if (slice.totals) {
        top = paintTableLine(painter, top, layout_.totalRow);
        for (const quote::LabelledLine& line : layout_.totals) {
            top = paintTextLine(painter, top, quote::printedLine(line));
        }
    }
    painter.restore();
}

// The title centred over the table, the day under it at the right; returns the table's top.
int QuotePages::paintHeading(QPainter& painter, int top) const {
    painter.setFont(titleFont_);
    painter.drawText(QRect(area_.left(), top, area_.width(), titleHeight_),
                     Qt::AlignCenter | Qt::TextSingleLine, toQt(layout_.heading->title));
    top += titleHeight_;
    painter.setFont(tableFont_);
    painter.drawText(QRect(area_.left(), top, area_.width(), lineHeight_),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     toQt(quote::printedLine(layout_.heading->date)));
    return top + lineHeight_;
}

int QuotePages::paintTableLine(QPainter& painter, int top, const quote::Cells& cells) const {
    const QFontMetricsF metrics(painter.font(), painter.device());
    int left = area_.left();
    for (std::size_t column = 0; column < quote::kColumnCount; ++column) {
        const QRect cell(left, top, widths_[column], lineHeight_);
        painter.drawRect(cell);
        const Qt::Alignment side =
            column >= quote::kFirstNumberColumn ? Qt::AlignRight : Qt::AlignLeft;
        const QString text =
            metrics.elidedText(toQt(cells[column]), Qt::ElideRight, textRoom(column));
        painter.drawText(cell.adjusted(padding_, 0, -padding_, 0),
                         side | Qt::AlignVCenter | Qt::TextSingleLine, text);
        left += widths_[column];
    }
    return top + lineHeight_;
}

int QuotePages::paintTextLine(QPainter& painter, int top, const std::string& text) const {
    painter.drawText(QRect(area_.left(), top, area_.width(), lineHeight_),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, toQt(text));
    return top + lineHeight_;
}

void printQuote(const quote::QuoteLayout& layout, QPrinter& printer) {
    // The painter's origin is the printable area's corner.
    const QRect area(QPoint(0, 0),
                     printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QuotePages pages(layout, printer, area);
    QPainter painter(&printer);
    for (int page = 0; page < pages.pageCount(); ++page) {
        if (page > 0) {
            printer.newPage();
        }
        pages.paint(painter, page);
    }
}

} // namespace steel
