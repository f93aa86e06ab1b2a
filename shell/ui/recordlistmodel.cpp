/*
 * Answers a Qt view's questions about rows, cells and headers from the ListSource it holds, and as
 * an empty table while it holds none. setSource swaps that content inside a model reset, so views
 * drop what they knew of the old one. Captions set by hand are kept apart from the content and
 * outlive the swap.
 */
#include "shell/ui/recordlistmodel.h"

#include "forms/ui/qtext.h"

RecordListModel::RecordListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

RecordListModel::~RecordListModel() = default;

void RecordListModel::setSource(std::unique_ptr<ListSource> source)
{
    beginResetModel();
    // The assignment destroys the old content, so a pointer got earlier from source() must not be
    // used after it.
    content = std::move(source);
    endResetModel();
}

int RecordListModel::recordOf(int row) const
{
    return content ? content->recordOf(row) : -1;
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and the cells of a table have no children.
    return parent.isValid() || !content ? 0 : content->rowCount();
}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !content ? 0 : int(content->columns().size());
}

namespace {

Qt::Alignment alignmentOf(const ListColumn& c)
{
    return (c.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!content || !index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return qtext(content->cell(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(content->columns()[std::size_t(index.column())]));
    return {};
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!content || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const ListColumn& c = content->columns()[std::size_t(section)];
    // Being in the hash is what counts, so a caption set to an empty text still hides the
    // content's own.
    if (role == Qt::DisplayRole)
        return captions.contains(section) ? captions.value(section) : qtext(c.caption);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(c));
    return {};
}

std::optional<QString> RecordListModel::caption(int column) const
{
    const auto it = captions.constFind(column);
    return it == captions.cend() ? std::nullopt : std::optional<QString>(*it);
}

void RecordListModel::setCaption(int column, const QString& caption)
{
    if (column < 0)
        return;
    // Kept even when the column does not exist yet: with 3 columns, a caption for column 5 signals
    // nothing now and shows once a content has at least 6.
    captions.insert(column, caption);
    if (column < columnCount())
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}
