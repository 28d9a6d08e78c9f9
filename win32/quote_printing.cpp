#include "quote_printing.h"

#include "gdi_cache.h"
#include "wide_text.h"

#include "pages/quote_book.h"
#include "quote/quote_texts.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace steel::win32 {

namespace {

constexpr int kPointSize = 10;
constexpr int kPointsPerInch = 72;
constexpr int kScreenDpi = 96; // the columns' widths are given at this resolution

using Cells = std::array<std::string, quote::kColumnCount>;

// What a page line shows: a table line of cells, or a line of text under the table.
struct PrintLine {
    Cells cells;
    std::string text; // for a line under the table; cells are then unused
    bool isText = false;
};

std::vector<PrintLine> bodyLines(const QuoteBook& book) {
    std::vector<PrintLine> lines;
    for (const quote::Row& row : book.list().rows()) {
        lines.push_back({quote::rowTexts(row), {}, false});
    }
    const quote::TotalTexts totals = quote::totalTexts(book.list());
    PrintLine total;
    total.cells[0] = quote::kTotalLabel;
    total.cells[4] = totals.kilograms;
    total.cells[quote::kColumnCount - 1] = totals.yuan;
    lines.push_back(total);
    lines.push_back({{}, std::string(quote::kTonnesLabel) + "：" + totals.tonnes, true});
    lines.push_back({{}, std::string(quote::kCapitalsLabel) + "：" + totals.capitals, true});
    return lines;
}

Cells titleCells() {
    Cells titles;
    std::copy(quote::kColumnTitles.begin(), quote::kColumnTitles.end(), titles.begin());
    return titles;
}

void drawText(HDC dc, RECT box, const std::string& text, UINT alignment) {
    std::wstring wide = toWide(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box,
              alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void drawTableLine(HDC dc, POINT at, int height, const Cells& cells, int padding) {
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    int left = at.x;
    for (std::size_t column = 0; column < quote::kColumnCount; ++column) {
        const int width = MulDiv(quote::kColumnWidths[column], dpi, kScreenDpi);
        const RECT cell{left, at.y, left + width, at.y + height};
        Rectangle(dc, cell.left, cell.top, cell.right + 1, cell.bottom + 1);
        const RECT inside{cell.left + padding, cell.top, cell.right - padding, cell.bottom};
        drawText(dc, inside, cells[column],
                 column >= quote::kFirstNumberColumn ? DT_RIGHT : DT_LEFT);
        left += width;
    }
}

} // namespace

int drawQuotePage(HDC dc, RECT area, const QuoteBook& book, int page) {
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    HFONT font = CreateFontW(-MulDiv(kPointSize, dpiY, kPointsPerInch), 0, 0, 0, FW_NORMAL, FALSE,
                             FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kHandbookFace);
    HGDIOBJ oldFont = SelectObject(dc, font);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int lineHeight = std::max(1, static_cast<int>(metrics.tmHeight) * 3 / 2);
    const int padding = std::max(1, static_cast<int>(metrics.tmAveCharWidth) / 2);
    // Every page: the titles, then as many lines of the body as fit under them.
    const int perPage = std::max(1, static_cast<int>(area.bottom - area.top) / lineHeight - 1);
    const std::vector<PrintLine> lines = bodyLines(book);
    const int pages = static_cast<int>((lines.size() + std::size_t(perPage) - 1) / perPage);
    if (page >= 0 && page < pages) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        POINT at{area.left, area.top};
        drawTableLine(dc, at, lineHeight, titleCells(), padding);
        const std::size_t first = std::size_t(page) * std::size_t(perPage);
        const std::size_t end = std::min(lines.size(), first + std::size_t(perPage));
        for (std::size_t index = first; index < end; ++index) {
            at.y += lineHeight;
            if (lines[index].isText) {
                drawText(dc, {at.x, at.y, area.right, at.y + lineHeight}, lines[index].text,
                         DT_LEFT);
            } else {
                drawTableLine(dc, at, lineHeight, lines[index].cells, padding);
            }
        }
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    return pages;
}

bool printQuoteList(HDC printer, const QuoteBook& book, std::wstring_view documentName) {
    const std::wstring name(documentName);
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    if (StartDocW(printer, &document) <= 0) {
        return false;
    }
    const int marginX = GetDeviceCaps(printer, LOGPIXELSX);
    const int marginY = GetDeviceCaps(printer, LOGPIXELSY);
    const RECT area{marginX, marginY, GetDeviceCaps(printer, PHYSICALWIDTH) - marginX,
                    GetDeviceCaps(printer, PHYSICALHEIGHT) - marginY};
    // The printable area starts at the physical offset; the margins are from the paper's edge.
    const int offsetX = GetDeviceCaps(printer, PHYSICALOFFSETX);
    const int offsetY = GetDeviceCaps(printer, PHYSICALOFFSETY);
    const RECT onPage{area.left - offsetX, area.top - offsetY, area.right - offsetX,
                      area.bottom - offsetY};
    int pages = 1;
    for (int page = 0; page < pages; ++page) {
        if (StartPage(printer) <= 0) {
            AbortDoc(printer);
            return false;
        }
        pages = drawQuotePage(printer, onPage, book, page);
        if (EndPage(printer) <= 0) {
            AbortDoc(printer);
            return false;
        }
    }
    return EndDoc(printer) > 0;
}

} // namespace steel::win32
