// The look and behaviour a list of rows shares with every other one in the window: whole-row
// single selection, no editing, one line per row of the table rules' fixed height, headings in
// the rows' face that press like nothing.
#pragma once

#include "pages/form_definition.h"

#include <QFont>
#include <QTableView>

#include <span>

namespace steel {

// The columns take `widths` (px at 100 %) while the headers are kept quiet; a view whose model
// has no columns yet sizes them later.
void setUpReportView(QTableView& view, const QFont& font, ListRows rows,
                     std::span<const int> widths = {});

} // namespace steel
