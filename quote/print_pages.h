// How the printed quote list fills its pages, in the output's own units (pixels of a page
// image, a printer's dots): the columns across the whole printable width, and the table's
// lines page by page. The windows measure their texts; these rules place them.
#pragma once

#include "quote/quote_texts.h"

#include <array>
#include <cstddef>
#include <vector>

namespace steel::quote {

using ColumnWidths = std::array<int, kColumnCount>;

struct ColumnFit {
    ColumnWidths widths{}; // adding up to the width exactly
    // 1 when every column gets at least its need; below 1, how much smaller the text must be
    // drawn for the needs to fit the width.
    double scale = 1.0;
};

// Each column gets what its widest text needs (padding included) and the width left over is
// shared in proportion to the needs, so the table spans the width; needs wider than the width
// are shrunk in proportion. Needs of zero share the width equally.
ColumnFit fitColumns(const ColumnWidths& needs, int width);

// The total row and the two lines under the table (the weight in tonnes, the amount in
// capitals) of a list without tax, which stay together on the page of the last row; a list
// with tax has more (QuoteLayout::totalsLines).
inline constexpr int kTotalsLines = 3;

struct PageSlice {
    std::size_t firstRow = 0;
    std::size_t endRow = 0; // one past the page's last row
    bool heading = false;   // the first page: the title and the date above the table
    bool totals = false;    // the last page: the total row and the two lines under the table
};

// The pages of a list of rowCount rows, each headed by the column titles. firstPageLines and
// pageLines are how many lines fit under the column titles on the first page (under the
// heading) and on the others. The totals take totalsLines lines on the page of the last row;
// a page too small to hold them and a row is taken as holding them (its foot overflows).
std::vector<PageSlice> slicePages(std::size_t rowCount, int firstPageLines, int pageLines,
                                  int totalsLines = kTotalsLines);

} // namespace steel::quote
