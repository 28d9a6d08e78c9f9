// The look and behaviour a list of rows shares with every other one in the window: whole-row
// single selection, no editing, one line per row of the table rules' fixed height, headings in
// the rows' face that press like nothing; what the form reads back from any of them; and the
// mouse of the lists whose rows the user chooses by clicking.
#pragma once

#include "pages/form_definition.h"

#include <QFont>
#include <QTableView>

#include <functional>
#include <span>

namespace steel {

// What the form reads back from any list of rows, whichever view shows them.
class ViewOfRows {
  public:
    // The selected row, -1 when none.
    virtual int selectedRow() const = 0;
    // The cell's text as shown; empty when the row or column does not exist.
    virtual QString cellText(int row, int column) const = 0;

  protected:
    ~ViewOfRows() = default;
};

// A report view whose user chooses a row with the mouse: a completed left click on the rows
// area (also on its empty part) is told after the view has updated its selection, and a press
// on the empty part leaves no row current, so the next arrow key starts again from the first
// row.
class RowChoiceView : public QTableView, public ViewOfRows {
  public:
    using QTableView::QTableView;

    int selectedRow() const override;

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
