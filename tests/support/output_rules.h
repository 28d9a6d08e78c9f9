// What an output field may show: its initial text, or a result its page can write — a figure
// with exactly the page's places ("1.#INF", "-1.#INF", "-1.#IND" and an exponent form
// included), amount capitals of the fixed set, or a cell of a section table on its own page.
// Shared by the fuzz target of the headless form and the soak of the real window.
#pragma once

#include "number/number_text.h"
#include "pages/form_definition.h"
#include "pages/form_interface.h"
#include "pages/quote_page.h"
#include "pages/section_search_page.h"
#include "quote/quote_list.h"
#include "sections/section_tables.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace steel::rules {

// Outputs that hold a computed figure, with the places their page writes.
struct NumericOutput {
    ControlName box;
    int decimals;
};
constexpr NumericOutput kNumericOutputs[] = {
    {"编辑框5", 3},   {"编辑框6", 3},   {"编辑框7", 3},   {"编辑框10", 2},  {"编辑框64", 2},
    {"编辑框67", 2},  {"编辑框71", 2},  {"编辑框75", 2},  {"编辑框83", 2},  {"编辑框79", 2},
    {"编辑框98", 2},  {"编辑框87", 2},  {"编辑框90", 3},  {"编辑框91", 2},  {"编辑框50", 3},
    {"编辑框51", 2},  {"编辑框59", 3},  {"编辑框58", 2},  {"编辑框53", 3},  {"编辑框52", 2},
    {"编辑框46", 3},  {"编辑框47", 2},  {"编辑框38", 3},  {"编辑框37", 3},  {"编辑框104", 2},
    {"编辑框105", 3}, {"编辑框106", 2}, {"编辑框113", 2}, {"编辑框121", 2}, {"编辑框122", 2},
    {"编辑框123", 2},
};

// The quote list's note: why the last change was refused, or that the export failed (a list
// in memory has no file to tell of).
inline bool isRefusalText(std::string_view text) {
    for (int refusal = 0; refusal <= int(quote::kLastRefusal); ++refusal) {
        if (text == quote::refusalText(quote::Refusal(refusal))) {
            return true;
        }
    }
    return false;
}

constexpr std::string_view kCapitalCharacters[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒",
                                                   "捌", "玖", "拾", "佰", "仟", "万", "亿", "元",
                                                   "角", "分", "整", "负", "溢", "出"};
constexpr int kMostCapitals = 31;

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// "1e+306", "-1.5e-005": a digit, optional fraction digits, e, a sign, three or more digits.
inline bool isExponentForm(std::string_view text) {
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos || e + 2 >= text.size()) {
        return false;
    }
    std::string_view mantissa = text.substr(0, e);
    const std::string_view exponent = text.substr(e + 2);
    if (text[e + 1] != '+' && text[e + 1] != '-') {
        return false;
    }
    const std::size_t point = mantissa.find('.');
    const bool mantissaWellFormed =
        point == std::string_view::npos
            ? mantissa.size() == 1 && isDigit(mantissa[0])
            : point == 1 && isDigit(mantissa[0]) && allDigits(mantissa.substr(2));
    return mantissaWellFormed && exponent.size() >= 3 && allDigits(exponent);
}

inline bool isFigure(std::string_view text, int decimals) {
    if (text == kShownInfinity || text == kShownMinusInfinity || text == kShownUndefined) {
        return true;
    }
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    if (isExponentForm(text)) {
        return true;
    }
    const std::size_t point = text.find('.');
    return point != std::string_view::npos && allDigits(text.substr(0, point)) &&
           text.size() - point - 1 == std::size_t(decimals) &&
           (decimals == 0 || allDigits(text.substr(point + 1)));
}

inline bool isCapitals(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        const auto* found =
            std::find_if(std::begin(kCapitalCharacters), std::end(kCapitalCharacters),
                         [&](std::string_view c) { return text.starts_with(c); });
        if (found == std::end(kCapitalCharacters)) {
            return false;
        }
        text.remove_prefix(found->size());
        ++count;
    }
    return count <= kMostCapitals;
}

// A cell of a section table on the output's own page.
inline bool isCellOfItsPage(std::string_view text, ControlName output) {
    const PageRef page = pageOf(output);
    for (const SectionTable& table : sectionTables()) {
        const PageRef tablePage = pageOf(listViewOf(table.id));
        if (tablePage.tabControl == page.tabControl && tablePage.page == page.page &&
            std::find(table.cells.begin(), table.cells.end(), text) != table.cells.end()) {
            return true;
        }
    }
    return false;
}

// What 型钢查询 copies from a row it can find: the model (编辑框110) and the weight per metre
// (编辑框112) of every current row and of every handbook row.
inline bool isSearchPageText(std::string_view text, ControlName output) {
    static const std::set<std::string, std::less<>> shown = [] {
        std::set<std::string, std::less<>> texts;
        for (const lookup::SectionReport& report : searchSections("")) {
            texts.insert(modelText(report));
            for (const lookup::ReportValue& value : report.values) {
                texts.insert(value.text);
            }
        }
        for (const SectionTable& table : sectionTables()) {
            texts.insert(table.cells.begin(), table.cells.end());
        }
        return texts;
    }();
    return (output == control::sectionSearch::model || output == control::sectionSearch::weight) &&
           shown.contains(text);
}

// Empty when the output holds its initial text or a result its page can write.
inline std::string malformedOutput(const ControlDef& output, const std::string& text) {
    if (text == output.text) {
        return {};
    }
    const auto* numeric =
        std::find_if(std::begin(kNumericOutputs), std::end(kNumericOutputs),
                     [&](const NumericOutput& o) { return o.box == output.name; });
    const bool wellFormed =
        numeric != std::end(kNumericOutputs)
            ? isFigure(text, numeric->decimals)
            : isCellOfItsPage(text, output.name) || isSearchPageText(text, output.name) ||
                  isCapitals(text) ||
                  (output.name == "编辑框108" && (isRefusalText(text) || text == kExportFailed));
    return wellFormed ? std::string()
                      : std::string(output.name) + " shows \"" + text + "\", no result of its page";
}

} // namespace steel::rules
