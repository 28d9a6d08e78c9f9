#include "report_view.h"

#include "pages/table_rules.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace steel {

int RowChoiceView::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void RowChoiceView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    if (!indexAt(event->position().toPoint()).isValid()) {
        selectionModel()->clearCurrentIndex();
    }
}

void RowChoiceView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onUserChoseRow) {
        onUserChoseRow();
    }
}

void setUpReportView(QTableView& view, const QFont& font, ListRows rows,
                     std::span<const int> widths) {
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setWordWrap(false);
    view.setTabKeyNavigation(false);
    view.setCornerButtonEnabled(false);
    view.setFocusPolicy(Qt::StrongFocus);
    view.setFont(font);
    view.horizontalHeader()->setFont(font); // the headings in the rows' face, not the desktop's
    // Quiet headers: no second repaint of the sized rows and columns from a timer.
    const QSignalBlocker quietRows(view.verticalHeader());
    const QSignalBlocker quietColumns(view.horizontalHeader());
    const TableHeights heights = tableHeights(rows, view.fontMetrics().height());
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(1); // the style's least would outgrow the rule
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(heights.row);
    QHeaderView* headings = view.horizontalHeader();
    headings->setFixedHeight(heights.titles);
    headings->setSectionsClickable(false);
    headings->setHighlightSections(false);
    headings->setStretchLastSection(true);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        headings->resizeSection(int(column), widths[column]);
    }
}

} // namespace steel
