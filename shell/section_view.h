// A section table as the handbook shows it: a read-only report view of the rows in stored
// order, whole-row single selection, grid lines, the highlight shown only while the table holds
// the keyboard focus, and then a frame in the highlight colour around the rows area.
#pragma once

#include "sections/section_tables.h"

#include <QTableView>

#include <functional>

namespace steel {

class SectionView final : public QTableView {
  public:
    // Rows and header are as high as a line of the font.
    SectionView(const SectionTable& table, const QFont& font, QWidget* parent);

    // The selected row, -1 when none.
    int selectedRow() const;
    // The cell's text as shown; empty when the row or column does not exist.
    QString cellText(int row, int column) const;

    // A completed left click on the rows area, after the view has updated its selection;
    // also when the click hit no row.
    std::function<void()> onClickCompleted;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void showSelection(bool shown);

    const SectionTable& table_;
    QColor highlight_;
    QColor highlightedText_;
};

} // namespace steel
