// The quote list laid out once for every way it leaves the window: the copied text (TSV), the
// exported file (CSV) and the printed page of both windows. Each output renders these lines as
// they are; only the printed page has a heading (the title and the day it is printed), so the
// copied and exported texts begin with the column titles.
#pragma once

#include "quote/quote_list.h"
#include "quote/quote_texts.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace steel::quote {

using Cells = std::array<std::string, kColumnCount>;

inline constexpr std::string_view kQuoteTitle = "报价单";
inline constexpr std::string_view kDateLabel = "日期";

// A line of a label and its value, such as 合计重量(吨) and 2.271.
struct LabelledLine {
    std::string label;
    std::string value;
};

struct Heading {
    std::string title; // 报价单
    LabelledLine date; // 日期, 2026-12-13
};

struct QuoteLayout {
    std::optional<Heading> heading; // the printed page only
    Cells columnTitles;
    std::vector<Cells> rows;
    Cells totalRow; // 合计, then the weight, the count of unpriced rows and the amount under
                    // their columns
    // Under the table: the weight in tonnes, where tax is used its rate and the amounts
    // without tax, of tax and with tax, then the amount in capitals.
    std::vector<LabelledLine> totals;

    // The total row and the lines under the table, which the printed page keeps together.
    int totalsLines() const { return 1 + static_cast<int>(totals.size()); }
};

// The day as the file name and the printed page write it: "2026-12-13".
std::string dateText(std::chrono::year_month_day date);

// The lines of the copied and exported texts.
QuoteLayout layOutList(const QuoteList& list);

// The lines of the printed page, headed by the title and the day it is printed on.
QuoteLayout layOutPrintedList(const QuoteList& list, std::chrono::year_month_day printedOn);

// A labelled line as the printed page writes it: "合计重量(吨)：2.271".
std::string printedLine(const LabelledLine& line);

} // namespace steel::quote
