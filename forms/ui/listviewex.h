#pragma once

#include <QStringList>
#include <QTreeView>

// The list view of the main window's lists (the program's `TListViewEx`): a
// flat list of rows with column headers over a table model, that reports when
// the user begins, continues and ends dragging a column border, and when the
// list scrolls. Each column report carries the column index and its width.
class TListViewEx : public QTreeView
{
    Q_OBJECT

public:
    explicit TListViewEx(QWidget* parent = nullptr);

    // The list column a header report names: the header's own index when the
    // column of that index has the header's caption, else the first column
    // whose caption is exactly that text, else -1.
    static int columnOf(int headerIndex, const QString& headerText, const QStringList& captions);

    // The row at the top of the visible part (0 when the list is empty) and
    // how many rows fit into it (at least 1).
    int topRow() const;
    int visibleRows() const;
    // The column widths joined with ";"; and widths so joined applied from
    // the left (an item that is no number keeps its column's width; items
    // past the last column are ignored).
    QString columnWidths() const;
    void setColumnWidths(const QString& widths);
    // Lines between the rows and the columns.
    void setGridLines(bool on);
    // The width a cell of column `column` needs to show text whole, measured
    // as the view measures the cells of its rows.
    int cellWidthFor(int column, const QString& text) const;

    // The most and the fewest rows a list that shows its contents asks room
    // for (sizeAdjustPolicy AdjustToContents); past the most it scrolls.
    static constexpr int kMostShownRows = 25;
    static constexpr int kFewestShownRows = 8;
    // With AdjustToContents: every column at its width and the rows, between
    // the fewest and the most shown, with the scroll bar's room when more
    // rows are there; otherwise the tree view's own.
    QSize viewportSizeHint() const override;
    bool gridLines() const
    {
        return m_gridLines;
    }
    // A cell is open for typing.
    bool editing() const
    {
        return state() == QAbstractItemView::EditingState;
    }

Q_SIGNALS:
    void beginColumnResize(int columnIndex, int columnWidth);
    void endColumnResize(int columnIndex, int columnWidth);
    void columnResize(int columnIndex, int columnWidth);
    void horizontalScroll();
    void verticalScroll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int reportedColumn(int headerIndex) const;
    QString caption(int column) const;
    QStringList captions() const;

    int m_dragged = -1; // the column whose border is being dragged
    bool m_gridLines = false;
};
