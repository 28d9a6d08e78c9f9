#include "quote/print_pages.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace steel::quote {

ColumnFit fitColumns(const ColumnWidths& needs, int width) {
    ColumnFit fit;
    width = std::max(width, 0);
    std::int64_t total = 0;
    for (const int need : needs) {
        total += std::max(need, 0);
    }
    if (total == 0) {
        fit.widths.fill(width / int(kColumnCount));
    } else {
        for (std::size_t column = 0; column < kColumnCount; ++column) {
            // Rounded down, so a column never gets less than its need when the needs fit.
            fit.widths[column] =
                static_cast<int>(std::max(needs[column], 0) * std::int64_t(width) / total);
        }
        fit.scale = std::min(1.0, double(width) / double(total));
    }
    // What rounding down left over, a unit to each of the first columns.
    int left = width - std::accumulate(fit.widths.begin(), fit.widths.end(), 0);
    for (std::size_t column = 0; left > 0; column = (column + 1) % kColumnCount, --left) {
        ++fit.widths[column];
    }
    return fit;
}

std::vector<PageSlice> slicePages(std::size_t rowCount, int firstPageLines, int pageLines,
                                  int totalsLines) {
    const auto totals = std::size_t(std::max(totalsLines, 0));
    const std::size_t smallest = totals + 1;
    std::size_t capacity = std::max(std::size_t(std::max(firstPageLines, 0)), smallest);
    const std::size_t later = std::max(std::size_t(std::max(pageLines, 0)), smallest);
    std::vector<PageSlice> pages;
    std::size_t next = 0;
    for (;;) {
        const std::size_t remaining = rowCount - next;
        if (remaining + totals <= capacity) {
            pages.push_back({next, rowCount, pages.empty(), true});
            return pages;
        }
        // The last row is left for the totals' page (remaining is at least 2 here).
        const std::size_t taken = remaining <= capacity ? remaining - 1 : capacity;
        pages.push_back({next, next + taken, pages.empty(), false});
        next += taken;
        capacity = later;
    }
}

} // namespace steel::quote
