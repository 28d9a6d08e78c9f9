// The two ways kestrun-sections writes what a query found: one JSON object per row, for
// scripts, or an aligned table, for people. Both UTF-8.
#pragma once

#include "sections/section_report.h"

#include <span>
#include <string>
#include <string_view>

namespace steel::cli {

using lookup::Dimension;
using lookup::ReportValue;
using lookup::SectionReport;
using lookup::valueColumns;

// One line, ending in "\n": {"query":…,"standard":…,"family":…,"designation":…,
// "dimensions":{"h":200,…},"size":…,"area_cm2":…,…,"derived":["Iy_cm4",…]}. Numbers are the
// printed values as printed and derived values unrounded, in their shortest round-trip form;
// a value the row does not have is left out, and "derived" lists the values its table does not
// print (left out when there are none).
std::string reportJsonLine(std::string_view query, const SectionReport& report);

// A heading line ("I20a: 2 rows"), then a table of the rows, columns aligned for a terminal
// (a CJK character counts two), with only the columns some row fills; a derived value is marked
// "*" and explained under the table.
std::string reportTable(std::string_view query, std::span<const SectionReport> reports);

// The columns a UTF-8 text takes in a terminal: two for a wide (CJK) character, one for any
// other character or invalid byte.
std::size_t displayWidth(std::string_view text);

} // namespace steel::cli
