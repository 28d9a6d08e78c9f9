// What a search reports of one row: a current standard's row with its dimensions and
// every value it prints (a value it does not print derived from the section's geometry, and
// marked so), or a handbook row with what the handbook prints: its name, size and weight.
#pragma once

#include "sections/section_entry.h"
#include "sections/section_shapes.h"
#include "sections/section_tables.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace steel::lookup {

// A reported value's column: its JSON key (name and unit) and the heading of its table column.
struct ValueColumn {
    std::string_view key;      // "Ix_cm4"
    std::string_view heading;  // "Ix cm⁴"
    std::string_view quantity; // the printed value it reports ("Ix", printedQuantities()), or ""
};

// Every column a report may fill, in the order they are written: area, weight, surface, then
// I, i, W, tan α and the centroid's distances, as the standards print them.
std::span<const ValueColumn> valueColumns();

struct ReportValue {
    std::size_t column; // index into valueColumns()
    double value;       // finite
    std::string text;   // as the table prints it ("47.0"), or the derived value so rounded
    bool derived;       // from the geometry: the table prints no such value
};

struct Dimension {
    std::string_view name; // as the standard names it: "h", "B", "t1", "r1"
    double mm;
};

struct SectionReport {
    std::string_view standard;         // "GB/T 706-2016", or "handbook"
    std::string_view family;           // "i_beam", "equal_angle", "h_section", "light_rail" …
    std::string_view designation;      // as printed: "I20a", "∠50×5", "HN400×200"
    std::vector<Dimension> dimensions; // a standard's row only
    std::string size;                  // "200×100×7×11.4"; a handbook row's size cell, or empty
    std::vector<ReportValue> values;   // in valueColumns() order
    // Where the row comes from: a current standard's row (its dimensions and printed values)
    // or one of the handbook's tables; the other is nullptr.
    const shapes::StandardTable* standardTable = nullptr;
    const shapes::StandardRow* standardRow = nullptr;
    const SectionTable* handbookTable = nullptr;
};

// A row of a current standard's table; `table` names its standard.
SectionReport standardReport(const shapes::StandardTable& table, const shapes::StandardRow& row);

// A row of one of the handbook's tables, as its lookup entry found it.
SectionReport handbookReport(const SectionTable& table, const SectionEntry& entry);

// The rows the lookup finds by a trade name: the current standards' first, then the
// handbook's, each ranked as the lookup ranks them (sections/section_lookup.h).
class SectionCatalogue {
  public:
    SectionCatalogue(std::span<const shapes::StandardTable> standards,
                     std::span<const SectionTable> handbook);

    std::vector<SectionReport> find(std::string_view query) const;

  private:
    std::span<const shapes::StandardTable> standards_;
    std::span<const SectionTable> handbook_;
    std::vector<SectionEntry> entries_; // the standards' first
};

} // namespace steel::lookup
