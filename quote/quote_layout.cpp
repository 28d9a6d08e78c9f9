/*
 * Turns a quote list into the cells and labelled lines every output renders: the column titles,
 * one row of cells per list row, the total row and the lines under the table, with the heading
 * added only for the printed form.
 */
#include "quote/quote_layout.h"

#include <algorithm>

namespace steel::quote {

namespace {

// Pads the magnitude and puts the minus before the zeros: (-5, 4) gives "-0005", (123, 2) gives
// "123".
std::string zeroPadded(long long value, int digits) {
    std::string text = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(text.size()) < digits) {
        text.insert(0, std::size_t(digits) - text.size(), '0');
    }
    return value < 0 ? "-" + text : text;
}

} // namespace

std::string dateText(std::chrono::year_month_day date) {
    return zeroPadded(int(date.year()), 4) + "-" + zeroPadded(unsigned(date.month()), 2) + "-" +
           zeroPadded(unsigned(date.day()), 2);
}

QuoteLayout layOutList(const QuoteList& list) {
    QuoteLayout layout;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        layout.columnTitles[column] = columnTitle(list, column);
    }
    layout.rows.reserve(list.size());
    for (const Row& row : list.rows()) {
        // The second argument is whether any row is priced other than per tonne, the same for
        // every row of the list.
        layout.rows.push_back(rowTexts(row, !list.allPerTonne()));
    }
    const TotalTexts totals = totalTexts(list);
    // The count of unpriced rows stands under the prices, beside the total it leaves out.
    layout.totalRow = {std::string(kTotalLabel), "",         "", "", totals.kilograms,
                       totals.unpriced,          totals.yuan};
    layout.totals.push_back({std::string(kTonnesLabel), totals.tonnes});
    // Without tax the lines under the table are the tonnes and the capitals, so totalsLines() is
    // 3, equal to kTotalsLines; with tax four more lines make it 7.
    if (list.tax().used()) {
        layout.totals.push_back({std::string(kTaxRateLabel), totals.taxRate});
        layout.totals.push_back({std::string(kWithoutTaxLabel), totals.withoutTax});
        layout.totals.push_back({std::string(kTaxLabel), totals.tax});
        layout.totals.push_back({std::string(kWithTaxLabel), totals.withTax});
    }
    layout.totals.push_back({std::string(kCapitalsLabel), totals.capitals});
    return layout;
}

QuoteLayout layOutPrintedList(const QuoteList& list, std::chrono::year_month_day printedOn) {
    QuoteLayout layout = layOutList(list);
    layout.heading = Heading{std::string(kQuoteTitle),
                             LabelledLine{std::string(kDateLabel), dateText(printedOn)}};
    return layout;
}

// The label and the value are joined by a full-width colon.
std::string printedLine(const LabelledLine& line) {
    return line.label + "：" + line.value;
}

} // namespace steel::quote
