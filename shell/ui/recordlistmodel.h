#pragma once

#include "shell/listsource.h"

#include <QAbstractTableModel>
#include <QHash>
#include <memory>
#include <optional>

// A main-window list as a Qt table model over the list's content: the view
// asks for the rows it shows and the content reads them from the records.
// A refill hands over a new content (the model is reset).
class RecordListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RecordListModel(QObject* parent = nullptr);
    ~RecordListModel() override;

    // The content from now on (null: an empty list without columns).
    void setSource(std::unique_ptr<ListSource> source);
    const ListSource* source() const
    {
        return content.get();
    }
    // The record a row shows (ListSource::recordOf); -1 without a content.
    int recordOf(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Column `column`'s header shows caption instead of the content's, in
    // this content and every later one (a list whose columns are fixed).
    void setCaption(int column, const QString& caption);
    // The caption set for column `column`; empty when none was.
    std::optional<QString> caption(int column) const;

private:
    std::unique_ptr<ListSource> content;
    QHash<int, QString> captions; // by column
};
