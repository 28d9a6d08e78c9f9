// The look and behaviour a list of rows shares with every other one in the window: whole-row
// single selection, no editing, one line per row of the table rules' fixed height, headings in
// the rows' face that press like nothing.
#pragma once

#include "pages/form_definition.h"

#include <QFont>
#include <QTableView>

#include <functional>
#include <span>

namespace steel {

// A report view whose user chooses a row with the mouse: a completed left click on the rows
// area (also on its empty part) is told after the view has updated its selection, and a press
// on the empty part leaves no row current, so the next arrow key starts again from the first
// row.
class RowChoiceView : public QTableView {
  public:
    using QTableView::QTableView;

    // The user chose a row; a view may tell of keys that chose one as well.
    std::function<void()> onUserChoseRow;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The columns take `widths` (px at 100 %) while the headers are kept quiet; a view whose model
// has no columns yet sizes them later.
void setUpReportView(QTableView& view, const QFont& font, ListRows rows,
                     std::span<const int> widths = {});

} // namespace steel
