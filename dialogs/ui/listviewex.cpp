/*
 * Turns what happens on the tree's header and scroll bars into the list's own signals. An event
 * filter on the header finds the border a left press grabs, keeps its column in m_dragged and
 * reports the drag's begin and end; Qt's sectionResized gives the widths between. Header indexes
 * pass through reportedColumn before they are sent, so receivers get list columns.
 */
#include "dialogs/ui/listviewex.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

TListViewEx::TListViewEx(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    QHeaderView* h = header();
    h->setStretchLastSection(false);
    // The header's mouse events arrive at its viewport, so the filter sits there and not on the
    // header.
    h->viewport()->installEventFilter(this);
    // Qt also sends sectionResized when code sets a width, so columnResize can come without a
    // begin or an end.
    connect(h, &QHeaderView::sectionResized, this,
        [this](int logical, int, int newSize) { Q_EMIT columnResize(reportedColumn(logical), newSize); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT horizontalScroll(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Q_EMIT verticalScroll(); });
}

int TListViewEx::columnOf(int headerIndex, const QString& headerText, const QStringList& captions)
{
    // The index is tried first so that equal captions keep their own columns. With "No", "Name",
    // "Name", index 2 and "Name" give 2; index 0 and "Name" fall through to the first match, 1;
    // "Club" gives -1.
    if (headerIndex >= 0 && headerIndex < captions.size() && captions[headerIndex] == headerText)
        return headerIndex;
    return int(captions.indexOf(headerText));
}

QStringList TListViewEx::captions() const
{
    QStringList list;
    if (QTreeWidgetItem* h = headerItem())
        for (int i = 0; i < columnCount(); ++i)
            list << h->text(i);
    return list;
}

int TListViewEx::reportedColumn(int headerIndex) const
{
    const QTreeWidgetItem* h = headerItem();
    return columnOf(headerIndex, h ? h->text(headerIndex) : QString(), captions());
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
                // A border can also be grabbed from the section to its right. With sections 0 to
                // 100 and 100 to 180, a press at 97 is 3 from the first one's edge; a press at 102
                // lies in the second, but 98 lies in the first, whose edge is 2 away. Both give
                // the first section.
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
            // Cleared before the signal, so a slot finds no drag under way; the copy in col still
            // names the section.
            m_dragged = -1;
            Q_EMIT endColumnResize(reportedColumn(col), h->sectionSize(col));
        }
    }
    // The event is passed on whatever was noted above, so the header does its own resizing.
    return QTreeWidget::eventFilter(watched, event);
}
