// The one item model of every list view whose rows page logic provides: a copy of the last
// RowTable handed over, shown cell by cell as it is, headings and alignment from its columns.
#pragma once

#include "pages/row_table.h"

#include <QAbstractTableModel>

namespace steel {

class RowTableModel final : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row and column at once (a model reset).
    void setRows(const RowTable& rows);
    const RowTable& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Headings stand as their columns' cells do, as a native list view aligns them.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    QVariant alignment(int column) const;

    RowTable rows_;
};

} // namespace steel
