// Any bytes read as a saved quote list: either a problem and an empty list, or a list that
// saves and reads back identically, whose totals are the sums of its rows, whose tax adds up
// and whose texts can all be written.
#include "quote/quote_file.h"
#include "quote/quote_layout.h"
#include "quote/quote_texts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkTotals(const steel::quote::QuoteList& list) {
    std::int64_t weight = 0;
    std::int64_t amount = 0;
    for (const steel::quote::Row& row : list.rows()) {
        weight += row.weight;
        amount += row.amount;
        require(row.amount >= 0 && row.amount <= steel::quote::kMaxAmount);
    }
    require(weight == list.totalWeight() && amount == list.totalAmount());
    const steel::quote::TaxSplit split = list.taxSplit();
    require(split.withoutTax + split.tax == split.withTax && split.tax >= 0);
    require(list.tax().used() || split.withTax == amount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace steel::quote;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const FileReading reading = readQuoteFile(bytes);
    if (reading.problem != FileProblem::None) {
        require(reading.list.empty() && !fileProblemText(reading.problem).empty());
        return 0;
    }
    require(reading.list.size() <= kMaxRows);
    checkTotals(reading.list);
    const std::string saved = writeQuoteFile(reading.list);
    const FileReading again = readQuoteFile(saved);
    require(again.problem == FileProblem::None && again.list == reading.list);
    require(writeQuoteFile(again.list) == saved);
    const std::string tsv = listAsTsv(reading.list);
    require(static_cast<std::size_t>(std::count(tsv.begin(), tsv.end(), '\n')) ==
            reading.list.size() + (reading.list.tax().used() ? 8 : 4));
    require(listAsCsv(reading.list).starts_with("\xEF\xBB\xBF"));
    return 0;
}
