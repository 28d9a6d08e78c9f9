#include "quote/quote_texts.h"

#include "quote/fixed_point.h"
#include "quote/quote_layout.h"

#include "number/amount_capitals.h"
#include "number/number_text.h"

#include <span>

namespace steel::quote {
namespace {

// One line of the text: the cells of a table line, or a labelled line's label and value.
template <typename CellWriter>
std::string joinCells(std::span<const std::string> cells, char separator, CellWriter writeCell) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += writeCell(cells[i]);
    }
    return out;
}

// The layout's lines without its heading, which only the printed page shows.
template <typename CellWriter>
std::string joinLines(const QuoteLayout& layout, std::string_view lineEnd, char separator,
                      CellWriter writeCell) {
    std::string out;
    const auto addCells = [&](const Cells& cells) {
        out += joinCells(cells, separator, writeCell);
        out += lineEnd;
    };
    addCells(layout.columnTitles);
    for (const Cells& row : layout.rows) {
        addCells(row);
    }
    addCells(layout.totalRow);
    for (const LabelledLine& line : layout.totals) {
        const std::array<std::string, 2> pair = {line.label, line.value};
        out += joinCells(pair, separator, writeCell);
        out += lineEnd;
    }
    return out;
}

} // namespace

std::string kilogramsText(std::int64_t weight) {
    return writeFixed(weight, 2);
}

std::string tonnesText(std::int64_t weight) {
    return writeFixed(divideRounded(weight, 100), 3);
}

std::string yuanText(std::int64_t fen) {
    return writeFixed(fen, 2);
}

std::string capitalsText(std::int64_t fen) {
    // An amount written in full has at most 15 digits of fen, well inside the 2^53 a double
    // holds exactly; amountToCapitals rounds the quotient's binary error away on 15 significant
    // digits. Larger amounts overflow to "溢出" either way.
    return amountToCapitals(static_cast<double>(fen) / 100.0);
}

std::string taxRateNumber(std::int64_t rate) {
    std::string text = writeFixed(rate, 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

std::string taxRateText(std::int64_t rate) {
    return taxRateNumber(rate) + "%";
}

std::string_view columnTitle(const QuoteList& list, std::size_t column) {
    if (column >= kColumnCount) {
        return {};
    }
    return column == kPriceColumn && !list.allPerTonne() ? kPriceTitleOfUnits
                                                         : kColumnTitles[column];
}

std::string cellText(const Row& row, std::size_t column, bool nameEveryUnit) {
    switch (column) {
    case 0:
        return row.material.empty() ? row.product
                                    : trimSpaces(row.product + " (" + row.material + ")");
    case 1:
        return row.size;
    case 2:
        return row.length;
    case 3:
        return writeFixed(row.count, 0);
    case 4:
        return kilogramsText(row.weight);
    case 5:
        if (row.price == 0) {
            return std::string(kUnpricedCell);
        }
        if (nameEveryUnit || row.unit != PriceUnit::PerTonne) {
            return yuanText(row.price).append(perUnitText(row.unit));
        }
        return yuanText(row.price);
    case 6:
        return row.price == 0 ? std::string() : yuanText(row.amount);
    default:
        return {};
    }
}

std::string listCellText(const QuoteList& list, std::size_t row, std::size_t column) {
    return row < list.size() ? cellText(list.rows()[row], column, !list.allPerTonne())
                             : std::string();
}

std::array<std::string, kColumnCount> rowTexts(const Row& row, bool nameEveryUnit) {
    std::array<std::string, kColumnCount> cells;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        cells[column] = cellText(row, column, nameEveryUnit);
    }
    return cells;
}

TotalTexts totalTexts(const QuoteList& list) {
    const std::size_t unpriced = list.unpricedRows();
    const TaxSplit split = list.taxSplit();
    TotalTexts texts{kilogramsText(list.totalWeight()), tonnesText(list.totalWeight()),
                     yuanText(list.totalAmount()), capitalsText(split.withTax),
                     unpriced == 0 ? std::string()
                                   : std::to_string(unpriced).append(kUnpricedRowsSuffix)};
    if (list.tax().used()) {
        const bool included = list.tax().basis == TaxBasis::PricesIncludeTax;
        texts.taxRate = taxRateText(list.tax().rate) + "，" +
                        std::string(included ? kPricesIncludeTax : kPricesExcludeTax);
        texts.withoutTax = yuanText(split.withoutTax);
        texts.tax = yuanText(split.tax);
        texts.withTax = yuanText(split.withTax);
    }
    return texts;
}

std::string tsvCell(std::string_view text) {
    std::string cell(text);
    for (char& c : cell) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return cell;
}

std::string csvCell(std::string_view text) {
    std::string cell;
    if (!text.empty() &&
        std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        cell += '\'';
    }
    cell += text;
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string listAsTsv(const QuoteList& list) {
    return joinLines(layOutList(list), "\n", '\t', tsvCell);
}

std::string listAsCsv(const QuoteList& list) {
    return "\xEF\xBB\xBF" + joinLines(layOutList(list), "\r\n", ',', csvCell);
}

} // namespace steel::quote
