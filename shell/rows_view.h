// A list view of the rows page logic provides (ListRows::Provided): a report view over one
// RowTableModel, whole-row single selection, rows of one fixed height, the columns' headings,
// widths and alignment as the rows give them. The user chooses a row with a click or with the
// keys that move the selection; handing it rows chooses nothing.
#pragma once

#include "pages/row_table.h"

#include <QTableView>

#include <functional>

namespace steel {

class RowTableModel;

class RowsView final : public QTableView {
  public:
    RowsView(const QFont& font, QWidget* parent);

    // Shows these rows from now on, that row selected (-1: none) and scrolled into view; the
    // view tells nobody.
    void showRows(const RowTable& rows, int selectedRow);

    // The selected row, -1 when none.
    int selectedRow() const;
    // The cell's text as shown; empty when the row or column does not exist.
    QString cellText(int row, int column) const;

    // The user chose a row: a completed left click on the rows area (also on its empty part),
    // or a key that changed the selected row (an arrow, PgUp/PgDn, Home/End, the first letters
    // of a row's text); told after the view has updated its selection.
    std::function<void()> onUserChoseRow;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    void sizeColumns();

    RowTableModel* rows_;
};

} // namespace steel
