/*
 * Serves the import form's lines to a Qt table view, reading the form afresh on each call. The
 * model does not notice changes by itself: its owner has to call reload or headersChanged.
 */
#include "exchange/ui/importlistmodel.h"

#include "exchange/importplayerform.h"

ImportListModel::ImportListModel(const ImportPlayerForm& f, QObject* parent)
    : QAbstractTableModel(parent)
    , form(f)
{
}

int ImportListModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : form.list.count();
}

int ImportListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : form.listColumns;
}

QVariant ImportListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= form.list.count())
        return {};
    // Qt counts columns from 0 and the line's fields from 1: column 0 shows field 1.
    const std::string field = form.list.item(index.row()).get(index.column() + 1);
    return QString::fromUtf8(field.data(), qsizetype(field.size()));
}

QVariant ImportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || size_t(section) >= form.headers.captions.size())
        return {};
    return QString::fromUtf8(form.headers.captions[size_t(section)].c_str());
}

void ImportListModel::reload()
{
    // The form's list has already changed; the empty reset only makes views read it again.
    beginResetModel();
    endResetModel();
}

void ImportListModel::headersChanged()
{
    // Without columns the last section would be -1.
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
