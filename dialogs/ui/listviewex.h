#pragma once

#include <QStringList>
#include <QTreeWidget>

// The list view of the main window's lists (the program's `TListViewEx`): a
// list of rows with column headers that reports when the user begins,
// continues and ends dragging a column border, and when the list scrolls.
// Each column report carries the column index and its width.
class TListViewEx : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TListViewEx(QWidget* parent = nullptr);

    // The list column a header report names: the header's own index when the
    // column of that index has the header's caption, else the first column
    // whose caption is exactly that text, else -1.
    static int columnOf(int headerIndex, const QString& headerText, const QStringList& captions);

Q_SIGNALS:
    void beginColumnResize(int columnIndex, int columnWidth);
    void endColumnResize(int columnIndex, int columnWidth);
    void columnResize(int columnIndex, int columnWidth);
    void horizontalScroll();
    void verticalScroll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int reportedColumn(int headerIndex) const;
    QStringList captions() const;

    int m_dragged = -1; // the column whose border is being dragged
};
