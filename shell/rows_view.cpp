#include "rows_view.h"

#include "row_table_model.h"

#include "pages/table_rules.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace steel {

RowsView::RowsView(const QFont& font, QWidget* parent)
    : RowChoiceView(parent), rows_(new RowTableModel(this)) {
    setModel(rows_);
    setUpReportView(*this, font, ListRows::Provided);
}

void RowsView::showRows(const RowTable& rows, int selectedRow) {
    rows_->setRows(rows);
    sizeColumns();
    const QModelIndex selected = rows_->index(selectedRow, 0);
    if (selected.isValid()) {
        selectRow(selectedRow);
        scrollTo(selected);
    } else {
        scrollToTop();
    }
}

// Each column as wide as the rows now define it, whatever the rows before defined.
void RowsView::sizeColumns() {
    const RowTable& rows = rows_->rows();
    for (int column = 0; column < rows.columnCount(); ++column) {
        horizontalHeader()->resizeSection(column, rows.columns[std::size_t(column)].width);
    }
}

QString RowsView::cellText(int row, int column) const {
    return rows_->data(rows_->index(row, column), Qt::DisplayRole).toString();
}

// Rows are chosen whole, so Home and End go to the first and the last row, as in a native list
// view; Qt's table would go to the first and the last column of the row.
QModelIndex RowsView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveHome || action == MoveEnd) {
        modifiers |= Qt::ControlModifier;
    }
    return QTableView::moveCursor(action, modifiers);
}

// Qt moves the selection with the key before this returns; only a key that changed it chose a
// row.
void RowsView::keyPressEvent(QKeyEvent* event) {
    const int before = selectedRow();
    QTableView::keyPressEvent(event);
    if (selectedRow() != before && onUserChoseRow) {
        onUserChoseRow();
    }
}

} // namespace steel
