// "型钢查询": a section found by its name as the trade writes it (I20a, ∠50×5, HN400×200), the
// rows of the current standards first, then the handbook's; the selected row's properties,
// its drawing to scale and the weight of a length of it.
#pragma once

#include "bindings.h"
#include "form_interface.h"
#include "row_table.h"
#include "sections/section_report.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace steel {

// Every row of every table, current and the handbook's, made ready once and never changed.
const lookup::SectionCatalogue& sectionCatalogue();

// The rows a query finds, best first; a blank query finds every row of the current standards,
// in their tables' order.
std::vector<lookup::SectionReport> searchSections(std::string_view query);

// What the results list shows of them: designation, size (mm), kg/m, m²/m and the standard
// ("手册" for a handbook row).
RowTable resultRows(std::span<const lookup::SectionReport> found);

// The row's dimensions and every value with its unit and where it comes from: "标准" printed
// by the standard, "几何" derived from the geometry where the standard prints none, "手册" as
// the handbook prints it. A current row also gives its area × 0.785 unrounded.
RowTable propertyRows(const lookup::SectionReport& report);

// The size as 加入清单 hands it to the list: "I20a (GB/T 706-2016)", an H or T section by its
// series and full size "HN400×200×8×13 (GB/T 11263-2017)", a handbook row by its designation.
std::string modelText(const lookup::SectionReport& report);

// The product's name in the list: "工字钢", "H型钢", …; a handbook row, its page's title.
std::string productName(const lookup::SectionReport& report);

// Runs the query in the box and shows what it finds, the first row selected.
void showSectionSearch(FormInterface& form);

// The product name of the row shown, for 加入清单; empty when none is selected.
std::string shownSectionProduct(const FormInterface& form);

// Recomputes the weight of the piece from the length.
void recomputeSectionSearch(FormInterface& form);

// What the copy button puts on the clipboard: the model, then a line per row of its
// `properties` (propertyRows), cells separated by tabs.
std::string propertiesText(const lookup::SectionReport& report, const RowTable& properties);

inline constexpr std::string_view kHandbookMark = "手册";
inline constexpr std::string_view kPropertiesCopiedBefore = "已复制 ";
inline constexpr std::string_view kPropertiesCopiedAfter = " 项性质到剪贴板";
inline constexpr std::string_view kNothingFound = "没有找到";

} // namespace steel
