#include "quote_view.h"

#include "text_convert.h"

#include "pages/quote_book.h"
#include "pages/table_rules.h"
#include "quote/quote_texts.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QSignalBlocker>

namespace steel {

namespace {

class QuoteModel final : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setBook(const QuoteBook* book) {
        beginResetModel();
        book_ = book;
        endResetModel();
    }
    void reload() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || book_ == nullptr ? 0 : int(book_->list().size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(quote::kColumnCount);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) {
            return cellText(index.row(), index.column());
        }
        if (role == Qt::TextAlignmentRole) {
            return alignment(index.column());
        }
        return {};
    }
    // The titles stand as their columns' cells do, as a native list view aligns them.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= int(quote::kColumnCount)) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return toQt(book_ != nullptr ? quote::columnTitle(book_->list(), std::size_t(section))
                                         : quote::kColumnTitles[std::size_t(section)]);
        }
        if (role == Qt::TextAlignmentRole) {
            return alignment(section);
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex&) const override {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QString cellText(int row, int column) const {
        if (book_ == nullptr || row < 0 || row >= rowCount({}) || column < 0 ||
            column >= int(quote::kColumnCount)) {
            return {};
        }
        return toQt(quote::listCellText(book_->list(), std::size_t(row), std::size_t(column)));
    }

  private:
    static QVariant alignment(int column) {
        const bool number = std::size_t(column) >= quote::kFirstNumberColumn;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }

    const QuoteBook* book_ = nullptr;
};

QuoteModel& modelOf(const QTableView& view) {
    return *static_cast<QuoteModel*>(view.model());
}

} // namespace

QuoteView::QuoteView(const QFont& font, QWidget* parent) : RowChoiceView(parent) {
    setModel(new QuoteModel(this));
    setUpReportView(*this, font, ListRows::QuoteList, quote::kColumnWidths);
}

void QuoteView::setBook(const QuoteBook* book) {
    modelOf(*this).setBook(book);
}

void QuoteView::reload(int selectedRow) {
    modelOf(*this).reload();
    if (selectedRow >= 0 && selectedRow < model()->rowCount()) {
        selectRow(selectedRow);
    }
}

QString QuoteView::cellText(int row, int column) const {
    return modelOf(*this).cellText(row, column);
}

} // namespace steel
