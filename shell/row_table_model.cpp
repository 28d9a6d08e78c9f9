#include "row_table_model.h"

#include "text_convert.h"

namespace steel {

void RowTableModel::setRows(const RowTable& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int RowTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.rowCount();
}

int RowTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.columnCount();
}

QVariant RowTableModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole) {
        return toQt(rows_.cell(index.row(), index.column()));
    }
    if (role == Qt::TextAlignmentRole) {
        return alignment(index.column());
    }
    return {};
}

QVariant RowTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= rows_.columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return toQt(rows_.columns[std::size_t(section)].heading);
    }
    if (role == Qt::TextAlignmentRole) {
        return alignment(section);
    }
    return {};
}

Qt::ItemFlags RowTableModel::flags(const QModelIndex&) const {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant RowTableModel::alignment(int column) const {
    const bool centred = column >= 0 && column < rows_.columnCount() &&
                         rows_.columns[std::size_t(column)].align == Align::Centre;
    return QVariant::fromValue(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
}

} // namespace steel
