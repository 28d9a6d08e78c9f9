// A section table as the handbook shows it: a read-only report view of the rows in stored
// order, whole-row single selection, grid lines, the highlight shown only while the table holds
// the keyboard focus, and then a frame in the highlight colour around the rows area.
#pragma once

#include "kept_picture.h"
#include "report_view.h"

#include "sections/section_tables.h"

#include <QTableView>

#include <functional>
#include <vector>

namespace steel {

class SectionView final : public QTableView, public ViewOfRows {
  public:
    // Rows and header are as high as a line of the font.
    SectionView(const SectionTable& table, const QFont& font, QWidget* parent);

    int selectedRow() const override;
    QString cellText(int row, int column) const override;

    // A completed left click on the rows area, after the view has updated its selection;
    // also when the click hit no row.
    std::function<void()> onClickCompleted;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void showSelection(bool shown);
    void fitColumns();

    // What the rows area shows: while it is unchanged, the drawn rows are shown again from a
    // picture of them (a page shown anew draws its table without laying out a cell).
    struct Look {
        WidgetLook widget;
        int top = 0;
        int left = 0;
        std::vector<int> columns; // widths
        int selected = -1;
        int current = -1;
        bool operator==(const Look&) const = default;
    };
    Look look() const;

    const SectionTable& table_;
    QColor highlight_;
    QColor highlightedText_;
    KeptPicture<Look> rows_;
    QSize fittedFor_; // the size the columns were last fitted to
};

} // namespace steel
