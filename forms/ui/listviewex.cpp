/*
 * Shows a table model as a flat list and turns header and scroll bar events into signals for the
 * window around it. An event filter on the header's viewport finds the border a left press takes
 * hold of and keeps it in m_dragged until the release, while the header's own sectionResized
 * supplies the widths in between. Column reports pass through reportedColumn, which checks the
 * header's index against the captions. The rest measures rows, cells and columns, stores and
 * applies widths, and paints grid lines over finished rows.
 */
#include "forms/ui/listviewex.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

TListViewEx::TListViewEx(QWidget* parent)
    : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    QHeaderView* h = header();
    h->setStretchLastSection(false);
    h->viewport()->installEventFilter(this);
    // sectionResized also fires for widths set by code, such as setColumnWidths, so columnResize
    // can come without a beginColumnResize before it.
    connect(h, &QHeaderView::sectionResized, this,
        [this](int logical, int, int newSize) { Q_EMIT columnResize(reportedColumn(logical), newSize); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT horizontalScroll(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT verticalScroll(); });
}

int TListViewEx::cellWidthFor(int column, const QString& text) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (model())
        option.index = model()->index(0, column);
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
}

QSize TListViewEx::viewportSizeHint() const
{
    if (sizeAdjustPolicy() != QAbstractScrollArea::AdjustToContents)
        return QTreeView::viewportSizeHint();
    const int rows = model() ? model()->rowCount() : 0;
    const int rowHeight = rows > 0 ? sizeHintForRow(0) : fontMetrics().height() + 4;
    // 3 rows ask room for 8, 12 rows for 12 and 40 rows for 25; in the last case alone the scroll
    // bar's width is added.
    const int shown = std::clamp(rows, kFewestShownRows, kMostShownRows);
    int width = header()->length();
    if (rows > shown)
        width += verticalScrollBar()->sizeHint().width();
    const int headerHeight = isHeaderHidden() ? 0 : header()->sizeHint().height();
    return { width, headerHeight + shown * rowHeight };
}

int TListViewEx::columnOf(int headerIndex, const QString& headerText, const QStringList& captions)
{
    // The index goes first because captions may repeat: with captions A, B, A, index 2 and text A
    // give 2, while index 5 and text A fall to the search and give 0.
    if (headerIndex >= 0 && headerIndex < captions.size() && captions[headerIndex] == headerText)
        return headerIndex;
    return int(captions.indexOf(headerText));
}

QString TListViewEx::caption(int column) const
{
    const QAbstractItemModel* m = model();
    return m ? m->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
}

QStringList TListViewEx::captions() const
{
    QStringList list;
    if (const QAbstractItemModel* m = model())
        for (int i = 0; i < m->columnCount(); ++i)
            list << caption(i);
    return list;
}

int TListViewEx::reportedColumn(int headerIndex) const
{
    return columnOf(headerIndex, caption(headerIndex), captions());
}

int TListViewEx::topRow() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int TListViewEx::visibleRows() const
{
    // Without a row to measure Qt gives -1, which the floor of 1 keeps out of the division. A
    // viewport 205 pixels high with rows of 20 counts 10; a row cut off at the bottom is not
    // counted.
    const int rowHeight = std::max(1, sizeHintForRow(0));
    return std::max(1, viewport()->height() / rowHeight);
}

QString TListViewEx::columnWidths() const
{
    QStringList widths;
    for (int i = 0; i < header()->count(); ++i)
        widths << QString::number(header()->sectionSize(i));
    return widths.join(';');
}

void TListViewEx::setColumnWidths(const QString& widths)
{
    const QString text = widths.trimmed();
    if (text.isEmpty())
        return;
    const QStringList items = text.split(';');
    // "80;x;120" sets columns 0 and 2 and leaves column 1 alone. Both width methods go by logical
    // index, so the order in which the columns are displayed does not matter.
    for (int i = 0; i < items.size() && i < header()->count(); ++i) {
        bool ok = false;
        const int w = items[i].trimmed().toInt(&ok);
        if (ok && w >= 0)
            header()->resizeSection(i, w);
    }
}

void TListViewEx::setGridLines(bool on)
{
    if (m_gridLines == on)
        return;
    m_gridLines = on;
    viewport()->update();
}

void TListViewEx::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_gridLines)
        return;
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    const QHeaderView* h = header();
    for (int i = 0; i < h->count(); ++i) {
        // The last pixel inside the section: one that starts at 100 and is 50 wide gets its line
        // at 149.
        const int x = h->sectionViewportPosition(i) + h->sectionSize(i) - 1;
        painter->drawLine(x, r.top(), x, r.bottom());
    }
    painter->restore();
}

bool TListViewEx::eventFilter(QObject* watched, QEvent* event)
{
    QHeaderView* h = header();
    if (watched == h->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            // A press within a few pixels of a section's right edge grabs
            // that section's border.
            const int x = int(me->position().x());
            const int logical = h->logicalIndexAt(x);
            m_dragged = -1;
            if (logical >= 0) {
                const int right = h->sectionViewportPosition(logical) + h->sectionSize(logical);
                // With a border at 150, a press at 147 is still in the left section and 3 pixels
                // from its edge. A press at 152 is already in the next section, so the probe at
                // 148 finds the one before, whose edge is 2 pixels away.
                const int before = h->logicalIndexAt(x - 4);
                if (std::abs(right - x) <= 4)
                    m_dragged = logical;
                else if (before >= 0 && before != logical
                    && std::abs(h->sectionViewportPosition(before) + h->sectionSize(before) - x) <= 4)
                    m_dragged = before;
            }
            if (m_dragged >= 0)
                Q_EMIT beginColumnResize(reportedColumn(m_dragged), h->sectionSize(m_dragged));
        } else if (event->type() == QEvent::MouseButtonRelease && m_dragged >= 0) {
            const int col = m_dragged;
            // Cleared before the signal goes out, so that a handler finds no drag in progress.
            m_dragged = -1;
            Q_EMIT endColumnResize(reportedColumn(col), h->sectionSize(col));
        }
    }
    // The filter only watches: the press and the release go on to the base class, and the header
    // still does its own resizing.
    return QTreeView::eventFilter(watched, event);
}
