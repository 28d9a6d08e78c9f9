// "报价清单" and the 加入清单 button: the pieces the calculating pages show, gathered into
// the quote list with a price per tonne, piece or metre, totals, tax and the amount in capitals.
#pragma once

#include "bindings.h"
#include "form_interface.h"

#include <chrono>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace steel {

// Texts the page and the button's note show besides those of the list.
inline constexpr std::string_view kAddedPrefix = "已加入清单：";
inline constexpr std::string_view kNotAddedPrefix = "未加入清单：";
inline constexpr std::string_view kNoPieceHere = "这一页没有可加入清单的重量";
inline constexpr std::string_view kExportFailed = "报价清单没能导出。";
// What the strip says after the list's buttons, a count of rows between two texts:
// "已复制 2 行到剪贴板", "已导出 2 行：报价单-2026-12-13.csv", "已为 2 行定价 4100.00 元/吨"
// (each row in its own unit: "已为 3 行定价 12.00 元/吨、元/米").
struct RowsNote {
    std::string_view before;
    std::string_view after;
    std::string operator()(std::size_t rows) const;
};
inline constexpr RowsNote kCopiedNote{"已复制 ", " 行到剪贴板"};
inline constexpr RowsNote kExportedNote{"已导出 ", " 行："}; // then the file's name
inline constexpr RowsNote kPricedNote{"已为 ", " 行定价 "};  // then the price and the units

// The list's tab, titled with its count of rows once it has any: "报价清单 (4)".
std::string quoteListTabTitle(std::size_t rows);

// The name the save dialog offers for the list, of the day it is exported on:
// 报价单-2026-12-13.csv.
std::string exportFileName(std::chrono::year_month_day day);

// Adds the piece the current calculating page shows, or says in the button's note why not.
void addShownPiece(FormInterface& form);

// Enables 加入清单 where the current page shows a piece.
void updateAddButton(FormInterface& form);

// Shows the list anew: its rows (with that row selected, -1 for none) and that row's unit, the
// totals, the tax, the amount in capitals, the undo button's state and the note.
void showQuoteList(FormInterface& form, int selectedRow = -1);

// The page opened: the list as above, and the tax rate in its box.
void showQuotePage(FormInterface& form);

} // namespace steel
