// Rows that page logic hands to a list view to show as they are: the columns' headings and
// widths, and every cell's text. A window keeps its own copy and shows it through one generic
// model; it never works a cell out itself.
#pragma once

#include "form_definition.h"

#include <string>
#include <string_view>
#include <vector>

namespace steel {

struct RowColumn {
    std::string heading;
    int width = 60; // px at 100 %
    Align align = Align::Left;

    bool operator==(const RowColumn&) const = default;
};

struct RowTable {
    std::vector<RowColumn> columns;
    std::vector<std::vector<std::string>> rows; // each as many cells as there are columns

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return static_cast<int>(columns.size()); }
    // The empty text for a row or column that does not exist.
    std::string_view cell(int row, int column) const {
        if (row < 0 || row >= rowCount() || column < 0 ||
            column >= static_cast<int>(rows[static_cast<std::size_t>(row)].size())) {
            return {};
        }
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    bool operator==(const RowTable&) const = default;
};

} // namespace steel
