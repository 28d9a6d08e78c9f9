// A list view of the rows page logic provides (ListRows::Provided): a report view over one
// RowTableModel, whole-row single selection, rows of one fixed height, the columns' headings,
// widths and alignment as the rows give them. The user chooses a row with a click or with the
// keys that move the selection; handing it rows chooses nothing.
#pragma once

#include "report_view.h"

#include "pages/row_table.h"

namespace steel {

class RowTableModel;

// Besides a click, a key that changed the selected row chooses one (onUserChoseRow): an arrow,
// PgUp/PgDn, Home/End, the first letters of a row's text; told after the selection moved.
class RowsView final : public RowChoiceView {
  public:
    RowsView(const QFont& font, QWidget* parent);

    // Shows these rows from now on, that row selected (-1: none) and scrolled into view; the
    // view tells nobody.
    void showRows(const RowTable& rows, int selectedRow);

    QString cellText(int row, int column) const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    void sizeColumns();

    RowTableModel* rows_;
};

} // namespace steel
