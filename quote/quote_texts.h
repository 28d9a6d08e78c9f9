// The texts of the quote list: each cell and the totals as the list page shows them, and the
// whole list as tab-separated text (for pasting into a spreadsheet or a chat) and as CSV.
// A list of carbon steel priced per tonne without tax reads exactly as it did before units,
// materials and tax: a material other than carbon steel follows the product in brackets, a
// price in another unit than the tonne names its unit, and tax adds its lines to the totals.
// Numbers are written as formatNumber writes them (kg with 2 places, tonnes with 3, yuan with
// 2, no grouping), but from the exact integers, so every digit of a large total is kept.
#pragma once

#include "quote/quote_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace steel::quote {

inline constexpr std::size_t kColumnCount = 7;
inline constexpr std::array<std::string_view, kColumnCount> kColumnTitles = {
    "品名", "规格", "长度(m)", "数量", "重量(kg)", "单价(元/吨)", "金额(元)"};
// The columns' widths in px at 96 dpi, as the list page shows them.
inline constexpr std::array<int, kColumnCount> kColumnWidths = {60, 100, 60, 45, 75, 90, 90};
// The numbers, from the count on, stand right-aligned; the names and sizes left-aligned.
inline constexpr std::size_t kFirstNumberColumn = 3;

std::string kilogramsText(std::int64_t weight); // 0.01 kg -> "1234.50"
std::string tonnesText(std::int64_t weight);    // 0.01 kg -> "1.235" (halves away from zero)
std::string yuanText(std::int64_t fen);         // fen -> "4752.83"
std::string capitalsText(std::int64_t fen); // fen -> "肆仟柒佰伍拾贰元捌角叁分", "溢出"
std::string taxRateNumber(std::int64_t rate); // hundredths of a percent -> "13", "6.5"
std::string taxRateText(std::int64_t rate);   // hundredths of a percent -> "13%", "6.5%"

inline constexpr std::size_t kPriceColumn = 5;
// The price column's title in a list with a row priced in another unit than the tonne, where
// every price names what it is per ("3850.00/吨", "12.50/米", as the trade writes 3850/吨).
inline constexpr std::string_view kPriceTitleOfUnits = "单价(元)";

// The title of a column of the list: kColumnTitles, the price's as above.
std::string_view columnTitle(const QuoteList& list, std::size_t column);

// One cell of a row, `column` in the order of kColumnTitles (a view asks for the cell it
// draws); empty past the last column. A row with no price says 未定价 under the price and has
// no amount, so that it never reads as a piece given away. The product names a material other
// than carbon steel: "中厚板 (不锈钢 304/304L)". A price names what it is per when that is not
// the tonne ("65.00/支"), or always when nameEveryUnit ("3850.00/吨").
std::string cellText(const Row& row, std::size_t column, bool nameEveryUnit = false);
// The cell of a row of the list as the list shows it: every price names what it is per when one
// does.
std::string listCellText(const QuoteList& list, std::size_t row, std::size_t column);
// The cells of a row in the order of kColumnTitles.
std::array<std::string, kColumnCount> rowTexts(const Row& row, bool nameEveryUnit = false);

struct TotalTexts {
    std::string kilograms; // 合计重量(kg)
    std::string tonnes;    // 合计重量(吨)
    std::string yuan;      // 合计金额(元): the sum of the rows' amounts
    std::string capitals;  // 金额大写: of the total with tax where tax is used
    std::string unpriced;  // "2 行未定价"; empty when every row has a price
    // Where the list uses tax (empty where not): its rate with the prices' basis
    // ("13%，单价含税") and the three amounts of TaxSplit.
    std::string taxRate = {};
    std::string withoutTax = {};
    std::string tax = {};
    std::string withTax = {};
};

// An unpriced row's price cell, and the count of such rows under the totals.
inline constexpr std::string_view kUnpricedCell = "未定价";
inline constexpr std::string_view kUnpricedRowsSuffix = " 行未定价";
TotalTexts totalTexts(const QuoteList& list);

// The lines after the rows, label first: the total row under the weight and amount columns,
// then the weight in tonnes and the amount in capitals.
inline constexpr std::string_view kTotalLabel = "合计";
inline constexpr std::string_view kTonnesLabel = "合计重量(吨)";
inline constexpr std::string_view kCapitalsLabel = "金额大写";
// Where tax is used, between the two: the rate, then the three amounts.
inline constexpr std::string_view kTaxRateLabel = "税率";
inline constexpr std::string_view kWithoutTaxLabel = "不含税金额(元)";
inline constexpr std::string_view kTaxLabel = "税额(元)";
inline constexpr std::string_view kWithTaxLabel = "价税合计(元)";
// After the rate: how the typed prices stand to it.
inline constexpr std::string_view kPricesIncludeTax = "单价含税";
inline constexpr std::string_view kPricesExcludeTax = "单价不含税";

// The list as lines of tab-separated cells ending in "\n": the titles, the rows, the totals.
// Tabs and line breaks inside a cell become spaces.
std::string listAsTsv(const QuoteList& list);

// The same table as CSV: UTF-8 with a byte-order mark, lines ending in CR LF, cells quoted as
// RFC 4180 asks, and no cell that a spreadsheet would run as a formula.
std::string listAsCsv(const QuoteList& list);

// One tab-separated cell: tabs, carriage returns and line feeds become spaces.
std::string tsvCell(std::string_view text);

// One CSV cell. A cell that begins with =, +, -, @, a tab or a carriage return gets an
// apostrophe in front so that it stays text; a cell holding a comma, a quote, a carriage
// return or a line feed is put in quotes, with its quotes doubled.
std::string csvCell(std::string_view text);

} // namespace steel::quote
