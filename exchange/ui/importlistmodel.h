#pragma once

#include <QAbstractTableModel>

class ImportPlayerForm;

// The import dialog's lines as a table, read from the form's ImportList
// when a cell is drawn: field 1 of a line is the first column, its further
// fields the next ones; nothing is copied. The headers are the form's
// captions. reload() after the form read or split its list again.
class ImportListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ImportListModel(const ImportPlayerForm& form, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The lines and columns changed: views forget what they showed.
    void reload();
    // The captions changed.
    void headersChanged();

private:
    const ImportPlayerForm& form;
};
