#include "quote/quote_texts.h"

#include "quote/fixed_point.h"

#include "number/amount_capitals.h"

#include <vector>

namespace steel::quote {
namespace {

using Line = std::vector<std::string>;

// The lines of the list's table, each a list of cells, before any quoting.
std::vector<Line> tableLines(const QuoteList& list) {
    std::vector<Line> lines;
    lines.reserve(list.size() + 4);
    lines.emplace_back(kColumnTitles.begin(), kColumnTitles.end());
    for (const Row& row : list.rows()) {
        const auto cells = rowTexts(row);
        lines.emplace_back(cells.begin(), cells.end());
    }
    const TotalTexts totals = totalTexts(list);
    lines.push_back({std::string(kTotalLabel), "", "", "", totals.kilograms, "", totals.yuan});
    lines.push_back({std::string(kTonnesLabel), totals.tonnes});
    lines.push_back({std::string(kCapitalsLabel), totals.capitals});
    return lines;
}

template <typename CellWriter>
std::string joinLines(const std::vector<Line>& lines, std::string_view lineEnd, char separator,
                      CellWriter writeCell) {
    std::string out;
    for (const Line& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (i > 0) {
                out += separator;
            }
            out += writeCell(line[i]);
        }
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

std::string cellText(const Row& row, std::size_t column) {
    switch (column) {
    case 0:
        return row.product;
    case 1:
        return row.size;
    case 2:
        return row.length;
    case 3:
        return writeFixed(row.count, 0);
    case 4:
        return kilogramsText(row.weight);
    case 5:
        return yuanText(row.price);
    case 6:
        return yuanText(row.amount);
    default:
        return {};
    }
}

std::array<std::string, kColumnCount> rowTexts(const Row& row) {
    std::array<std::string, kColumnCount> cells;
    for (std::size_t column = 0; column < kColumnCount; ++column) {
        cells[column] = cellText(row, column);
    }
    return cells;
}

TotalTexts totalTexts(const QuoteList& list) {
    return {kilogramsText(list.totalWeight()), tonnesText(list.totalWeight()),
            yuanText(list.totalAmount()), capitalsText(list.totalAmount())};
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
    return joinLines(tableLines(list), "\n", '\t', tsvCell);
}

std::string listAsCsv(const QuoteList& list) {
    return "\xEF\xBB\xBF" + joinLines(tableLines(list), "\r\n", ',', csvCell);
}

} // namespace steel::quote
