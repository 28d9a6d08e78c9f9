#include "quote_printing.h"

#include "gdi_cache.h"
#include "wide_text.h"

#include <algorithm>
#include <string>

namespace steel::win32 {

namespace {

constexpr int kTablePoints = 10;
constexpr int kTitlePoints = 16;
constexpr int kSmallestPoints = 4;
constexpr int kPointsPerInch = 72;
constexpr int kPenPerInch = 144; // lines half a point wide
// A face shrunk to fit the width is made a little smaller still: glyph advances do not scale
// exactly with the size.
constexpr double kShrinkMargin = 0.97;

int penWidthOf(HDC dc) {
    return std::max(1, GetDeviceCaps(dc, LOGPIXELSX) / kPenPerInch);
}

HFONT createFace(HDC dc, int points, bool bold) {
    const int height = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), kPointsPerInch);
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, kHandbookFace);
}

// The height of a line in the font selected: one and a half times the font's.
int lineHeightOf(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return std::max(1, static_cast<int>(metrics.tmHeight) * 3 / 2);
}

int textWidth(HDC dc, const std::string& text) {
    const std::wstring wide = toWide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    return static_cast<int>(size.cx);
}

// What each column's widest text needs in the font selected, its padding on both sides included.
quote::ColumnWidths columnNeeds(HDC dc, const quote::QuoteLayout& layout, int padding) {
    quote::ColumnWidths needs{};
    const auto widen = [&](const quote::Cells& cells) {
        for (std::size_t column = 0; column < quote::kColumnCount; ++column) {
            needs[column] = std::max(needs[column], textWidth(dc, cells[column]) + 2 * padding);
        }
    };
    widen(layout.columnTitles);
    for (const quote::Cells& row : layout.rows) {
        widen(row);
    }
    widen(layout.totalRow);
    return needs;
}

void drawText(HDC dc, RECT box, const std::string& text, UINT alignment) {
    std::wstring wide = toWide(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
              alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The objects of a drawing selected into the context for a scope, the previous ones put back.
class Selected {
  public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc_, previous_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace

QuotePages::QuotePages(HDC dc, RECT area, const quote::QuoteLayout& layout)
    : layout_(layout), area_(area), titleFont_(createFace(dc, kTitlePoints, true)),
      pen_(CreatePen(PS_SOLID, penWidthOf(dc), RGB(0, 0, 0))) {
    // The grid's last line is drawn right of the last column: the pen's width is kept for it.
    measure(dc, static_cast<int>(area.right - area.left) - penWidthOf(dc));
    {
        const Selected title(dc, titleFont_);
        titleHeight_ = lineHeightOf(dc);
    }
    const int height = static_cast<int>(area.bottom - area.top);
    const int headingHeight = layout.heading ? titleHeight_ + lineHeight_ : 0;
    // Lines under the column titles.
    slices_ = quote::slicePages(layout.rows.size(), (height - headingHeight) / lineHeight_ - 1,
                                height / lineHeight_ - 1, layout.totalsLines());
}

QuotePages::~QuotePages() {
    DeleteObject(tableFont_);
    DeleteObject(titleFont_);
    DeleteObject(pen_);
}

// The columns' widths across the width, the face shrunk while the texts need more.
void QuotePages::measure(HDC dc, int width) {
    for (int points = kTablePoints;;) {
        tableFont_ = createFace(dc, points, false);
        const double scale = fitTable(dc, width);
        const int smaller =
            std::max(kSmallestPoints, static_cast<int>(points * scale * kShrinkMargin));
        if (scale >= 1.0 || smaller >= points) {
            return;
        }
        DeleteObject(tableFont_);
        points = smaller;
    }
}

// The padding, the line height and the columns' widths in the table's face; returns how much
// smaller the face must be for the texts to fit (1 when they fit).
double QuotePages::fitTable(HDC dc, int width) {
    const Selected font(dc, tableFont_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    padding_ = std::max(1, static_cast<int>(metrics.tmHeight) / 4);
    lineHeight_ = lineHeightOf(dc);
    const quote::ColumnFit fit = quote::fitColumns(columnNeeds(dc, layout_, padding_), width);
    widths_ = fit.widths;
    return fit.scale;
}

void QuotePages::drawPage(HDC dc, int page) const {
    if (page < 0 || page >= pageCount()) {
        return;
    }
    const quote::PageSlice& slice = slices_[static_cast<std::size_t>(page)];
    const Selected pen(dc, pen_);
    const Selected brush(dc, GetStockObject(NULL_BRUSH));
    const Selected font(dc, tableFont_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    int top = area_.top;
    if (slice.heading && layout_.heading) {
        top = drawHeading(dc, top);
    }
    top = drawTableLine(dc, top, layout_.columnTitles);
    for (std::size_t row = slice.firstRow; row < slice.endRow; ++row) {
        top = drawTableLine(dc, top, layout_.rows[row]);
    }
    if (slice.totals) {
        top = drawTableLine(dc, top, layout_.totalRow);
        for (const quote::LabelledLine& line : layout_.totals) {
            top = drawTextLine(dc, top, quote::printedLine(line));
        }
    }
}

// The title centred over the table, the day under it at the right; returns the table's top.
int QuotePages::drawHeading(HDC dc, int top) const {
    {
        const Selected title(dc, titleFont_);
        drawText(dc, {area_.left, top, area_.right, top + titleHeight_}, layout_.heading->title,
                 DT_CENTER);
    }
    top += titleHeight_;
    drawText(dc, {area_.left, top, area_.right, top + lineHeight_},
             quote::printedLine(layout_.heading->date), DT_RIGHT);
    return top + lineHeight_;
}

int QuotePages::drawTableLine(HDC dc, int top, const quote::Cells& cells) const {
    int left = area_.left;
    for (std::size_t column = 0; column < quote::kColumnCount; ++column) {
        const RECT cell{left, top, left + widths_[column], top + lineHeight_};
        Rectangle(dc, cell.left, cell.top, cell.right + 1, cell.bottom + 1);
        const RECT inside{cell.left + padding_, cell.top, cell.right - padding_, cell.bottom};
        drawText(dc, inside, cells[column],
                 column >= quote::kFirstNumberColumn ? DT_RIGHT : DT_LEFT);
        left += widths_[column];
    }
    return top + lineHeight_;
}

int QuotePages::drawTextLine(HDC dc, int top, const std::string& text) const {
    drawText(dc, {area_.left, top, area_.right, top + lineHeight_}, text, DT_LEFT);
    return top + lineHeight_;
}

bool printQuoteList(HDC printer, const quote::QuoteLayout& layout, std::wstring_view documentName) {
    const std::wstring name(documentName);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    if (StartDocW(printer, &document) <= 0) {
        return false;
    }
    const int marginX = GetDeviceCaps(printer, LOGPIXELSX);
    const int marginY = GetDeviceCaps(printer, LOGPIXELSY);
    // The printable area starts at the physical offset; the margins are from the paper's edge.
    const int offsetX = GetDeviceCaps(printer, PHYSICALOFFSETX);
    const int offsetY = GetDeviceCaps(printer, PHYSICALOFFSETY);
    const RECT onPage{marginX - offsetX, marginY - offsetY,
                      GetDeviceCaps(printer, PHYSICALWIDTH) - marginX - offsetX,
                      GetDeviceCaps(printer, PHYSICALHEIGHT) - marginY - offsetY};
    const QuotePages pages(printer, onPage, layout);
    for (int page = 0; page < pages.pageCount(); ++page) {
        if (StartPage(printer) <= 0) {
            AbortDoc(printer);
            return false;
        }
        pages.drawPage(printer, page);
        if (EndPage(printer) <= 0) {
            AbortDoc(printer);
            return false;
        }
    }
    return EndDoc(printer) > 0;
}

} // namespace steel::win32
