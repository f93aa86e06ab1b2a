/*
 * Shows the form's square table of texts in a grid and passes typed keys and menu clicks on it to
 * the form, together with the current cell. The grid is never edited in place: a key or a menu
 * item runs a step of the form through act, and showStates then fills the menu and the grid again
 * from the form. The form opens the window through its showModal hook, which the constructor sets.
 */
#include "dialogs/ui/roundrobinentrywindow.h"

#include "forms/ui/qtext.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// The height of a line of the font the windows were designed with, at 100
// percent: the grid's design sizes are in its pixels.
constexpr double kDesignFontHeight = 13;

// The grid's cells take the keys that set results before the table moves.
class EntryGrid : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;
    // Answers true when it used the key. The table then doesn't see it, as it would otherwise take
    // a typed character for its keyboard search and move the current cell.
    std::function<bool(QKeyEvent*)> onKey;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (!onKey || !onKey(e))
            QTableWidget::keyPressEvent(e);
    }
};
} // namespace

RoundRobinEntryWindow::RoundRobinEntryWindow(QWidget* parent)
    : RecordWindow(tr("Round robin entry"), parent)
{
    nameLabels({ { RoundRobinEntryForm::RoundSelect.text, "RoundLbl" },
        { RoundRobinEntryForm::PoolSelect.text, "PoolLbl" }, { RoundRobinEntryForm::PhaseSelect.text, "PhaseLbl" } });
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    for (const auto& name :
        { RoundRobinEntryForm::RoundSelect, RoundRobinEntryForm::PoolSelect, RoundRobinEntryForm::PhaseSelect }) {
        QComboBox* box = makeChoice(name);
        lists->addWidget(makeLabel(name));
        lists->addWidget(box);
    }
    lists->addStretch();
    layout->addLayout(lists);

    auto* grid = new EntryGrid(this);
    grid->setObjectName("EntryGrid");
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without scroll bars the grid must be large enough to show its cells, which is why showGrid
    // sets a minimum size.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->onKey = [this](QKeyEvent* e) { return gridKey(e->key(), e->text()); };
    m_grid = grid;
    layout->addWidget(grid, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName("ppEntry");
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(makeButton(RoundRobinEntryForm::CloseBtn, tr("Close")));
    layout->addLayout(buttons);
    // The hook returns only after the window has closed, so the modalResult it answers is the
    // final one.
    form().showModal = [this] {
        runModal();
        return form().modalResult;
    };
    checkBinding();
}

void RoundRobinEntryWindow::run(Competition& c)
{
    form().run(c);
}

// A space or a key with exactly one character of text goes to the form. Others, such as the arrow
// keys with their empty text, answer false at once and stay with the table for moving about.
bool RoundRobinEntryWindow::gridKey(int key, const QString& text)
{
    char32_t ch = 0;
    if (key == Qt::Key_Space)
        ch = U' ';
    else if (text.size() == 1)
        ch = text.at(0).unicode();
    else
        return false;
    const int row = m_grid->currentRow();
    const int col = m_grid->currentColumn();
    bool used = false;
    // act runs the step before it returns, so used is set by the time it is answered.
    act([&] { used = form().gridKey(row, col, ch); });
    return used;
}

void RoundRobinEntryWindow::showGrid()
{
    const auto& cells = form().grid();
    const int n = int(cells.size());
    // Read before the resizing below, which can take the current cell away.
    const int row = m_grid->currentRow();
    const int col = m_grid->currentColumn();
    m_grid->setRowCount(n);
    m_grid->setColumnCount(n);
    // The design's cells (names 100 pixels wide, results 30, rows 20 high)
    // grow with the font, which the interface scale enlarges, and with what
    // they hold.
    const QFontMetrics fm(m_grid->font());
    const double s = fm.height() / kDesignFontHeight;
    constexpr int pad = 8; // the cell's margins and its grid line
    int nameWidth = int(std::lround(100 * s));
    int cellWidth = int(std::lround(30 * s));
    // The text's own height can outgrow the scaled row: at a font height of 13 the scale is 1 and
    // the row is max(20, 13 + 8) = 21; at 26 it is max(40, 34) = 40.
    const int rowHeight = std::max(int(std::lround(20 * s)), fm.height() + pad);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            QTableWidgetItem* item = m_grid->item(i, j);
            if (!item) {
                item = new QTableWidgetItem;
                m_grid->setItem(i, j, item);
            }
            item->setText(qtext(cells[size_t(i)][size_t(j)]));
            // Column 0 has its own width; the other columns share one, that of their widest text,
            // so they stay equal. The widths are final only after this loop, hence the second loop
            // to apply them.
            int& width = j == 0 ? nameWidth : cellWidth;
            width = std::max(width, fm.horizontalAdvance(item->text()) + pad);
        }
    }
    for (int i = 0; i < n; ++i) {
        m_grid->setRowHeight(i, rowHeight);
        m_grid->setColumnWidth(i, i == 0 ? nameWidth : cellWidth);
    }
    // The user's cell is kept while it still exists. Otherwise the first cell beyond the leading
    // row and column is taken, if there is one.
    if (row >= 0 && row < n && col >= 0 && col < n)
        m_grid->setCurrentCell(row, col);
    else if (n > 1)
        m_grid->setCurrentCell(1, 1);
    // The grid of at least six players, whole (it has no scroll bars), as far
    // as the screen holds it.
    const int shown = std::max(n - 1, 6);
    const int frame = 2 * m_grid->frameWidth();
    QSize whole(nameWidth + shown * cellWidth + frame, (shown + 1) * rowHeight + frame);
    if (const QScreen* screen = this->screen())
        whole = whole.boundedTo(screen->availableGeometry().size());
    m_grid->setMinimumSize(whole);
}

void RoundRobinEntryWindow::showStates()
{
    RecordDialogWindow::showStates();
    const auto& items = form().menu();
    // Actions are made anew only when their number changes; texts and visibility are set each
    // time. An action knows its item by index alone, so the actions must stay in the order of
    // form().menu().
    if (m_menu->actions().size() != qsizetype(items.size())) {
        m_menu->clear();
        for (size_t i = 0; i < items.size(); ++i) {
            QAction* a = m_menu->addAction(QString());
            a->setObjectName(items[i].name);
            const int item = int(i);
            connect(a, &QAction::triggered, this, [this, item] {
                // The cell is read when the item is chosen, not when the menu opens.
                const int row = m_grid->currentRow();
                const int col = m_grid->currentColumn();
                act([this, item, row, col] { form().menuClick(item, row, col); });
            });
        }
    }
    const auto actions = m_menu->actions();
    for (size_t i = 0; i < items.size(); ++i) {
        actions[qsizetype(i)]->setText(qtext(items[i].caption));
        actions[qsizetype(i)]->setVisible(items[i].visible);
    }
    showGrid();
}
