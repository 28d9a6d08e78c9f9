// The quote list as a report view: a model over the book's rows (no widget per row), the cells
// written by quote_texts, whole-row single selection. Ten thousand rows scroll at once: rows
// have one fixed height and a cell's text is made only when the row is drawn.
#pragma once

#include "report_view.h"

namespace steel {

class QuoteBook;

// A completed left click on the rows area chooses a row (onUserChoseRow); keys choose none.
class QuoteView final : public RowChoiceView {
  public:
    QuoteView(const QFont& font, QWidget* parent);

    // The book whose rows are shown; nullptr shows none.
    void setBook(const QuoteBook* book);
    // Shows the rows anew with that row selected (-1: none).
    void reload(int selectedRow);

    QString cellText(int row, int column) const override;
};

} // namespace steel
