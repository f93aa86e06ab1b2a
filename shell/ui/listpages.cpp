/*
 * Fills the record lists and their selectors from the current competition and writes the user's
 * choices back into it. updateTabCards drops the sources of the lists out of sight, refreshes the
 * selectors and calls the update method of the page shown, which hands a new ListSource to refill.
 * The `filling` flag keeps rows set by the program from being taken as the user's choice in
 * rowSelected. The sources read live records, so releaseAll or a refresh has to let go of them
 * before such records are used again after removal.
 */
#include "shell/ui/listpages.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "forms/ui/listviewex.h"
#include "forms/ui/qtext.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/plround.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/mainlists.h"
#include "shell/rankinglists.h"
#include "shell/ui/recordlistmodel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>

// Ties a list to its model and its tab. The pointers do not own: the view is a child of its page
// widget and the model a child of the view, so Qt deletes both.
struct ListPages::Page
{
    TListViewEx* view = nullptr;
    RecordListModel* model = nullptr;
    int tab = 0;
};

namespace {

// The position counts: entry i names the list of MainList(i), which stands on tab TAB_GROUPS + i.
constexpr std::array<const char*, 7> kListNames
    = { "GroupList", "PlayerList", "RoundList", "AbsenceList", "GameList", "RankingList", "HistoryList" };

QComboBox* makeCombo(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Keeps room for 12 characters, so that an empty selector, or one with short items, does not
    // shrink to a stub.
    box->setMinimumContentsLength(12);
    return box;
}

// A selector's caption in front of it.
QLabel* makeCaption(const char* name, const char* caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// The page's column layout: the lists go where the page had its stretch.
QVBoxLayout* pageColumn(QWidget* page)
{
    auto* column = qobject_cast<QVBoxLayout*>(page->layout());
    // takeAt passes the item to the caller, hence the delete. A last item that is no spacer stays
    // where it is.
    if (column && column->count() > 0 && column->itemAt(column->count() - 1)->spacerItem())
        delete column->takeAt(column->count() - 1);
    return column;
}

} // namespace

// The tab widget must already hold its pages, each with a column layout, since pageColumn returns
// null for another layout and the result is used unchecked. As a child of the tab widget this
// object is deleted along with it; the commands are held by reference and must live as long.
ListPages::ListPages(MainCommands& commands, QTabWidget& tabs, QWidget& selectorRow)
    : QObject(&tabs)
    , commands(commands)
    , tabs(tabs)
{
    auto* top = new QHBoxLayout(&selectorRow);
    top->setContentsMargins(0, 0, 0, 0);
    GroupSelect = makeCombo("GroupSelect", &selectorRow);
    RoundSelect = makeCombo("RoundSelect", &selectorRow);
    top->addWidget(makeCaption("GroupLbl", "Group:", &selectorRow));
    top->addWidget(GroupSelect);
    top->addWidget(makeCaption("RoundLbl", "Round:", &selectorRow));
    top->addWidget(RoundSelect);
    top->addStretch();

    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto p = std::make_unique<Page>();
        // List numbers and tab numbers run in step: list 0 stands on TAB_GROUPS, list 6 on
        // TAB_GROUPS + 6. A tab put in between would shift the lists after it.
        p->tab = TAB_GROUPS + int(i);
        QWidget* pageWidget = tabs.widget(p->tab);
        QVBoxLayout* column = pageColumn(pageWidget);
        const auto which = MainList(i);
        // The selector rows and the check box go into the column before the list does, which puts
        // them above it.
        if (which == MainList::Ranking || which == MainList::History) {
            auto* row = new QHBoxLayout;
            if (which == MainList::Ranking) {
                RankLayoutSelect = makeCombo("RankLayoutSelect", pageWidget);
                PeriodSelect = makeCombo("PeriodSelect", pageWidget);
                CategorySelect = makeCombo("CategorySelect", pageWidget);
                row->addWidget(makeCaption("RankLayoutLbl", "Layout:", pageWidget));
                row->addWidget(RankLayoutSelect);
                row->addWidget(makeCaption("PeriodLbl", "Period:", pageWidget));
                row->addWidget(PeriodSelect);
                row->addWidget(makeCaption("CategoryLbl", "Category:", pageWidget));
                row->addWidget(CategorySelect);
            } else {
                PlayerSelect = makeCombo("PlayerSelect", pageWidget);
                HistPeriodSelect = makeCombo("HistPeriodSelect", pageWidget);
                HistRankingSelect = makeCombo("HistRankingSelect", pageWidget);
                row->addWidget(makeCaption("PlayerLabel", "Player:", pageWidget));
                row->addWidget(PlayerSelect);
                row->addWidget(makeCaption("HistPeriodLbl", "Period:", pageWidget));
                row->addWidget(HistPeriodSelect);
                row->addWidget(makeCaption("HistRankingLbl", "Ranking:", pageWidget));
                row->addWidget(HistRankingSelect);
            }
            row->addStretch();
            column->addLayout(row);
        }
        if (which == MainList::Games) {
            showUnfinishedGamesOnly = new QCheckBox("Show unfinished games only", pageWidget);
            showUnfinishedGamesOnly->setObjectName("showUnfinishedGamesOnly");
            column->addWidget(showUnfinishedGamesOnly);
        }
        p->view = new TListViewEx(pageWidget);
        p->view->setObjectName(kListNames[i]);
        p->model = new RecordListModel(p->view);
        // Must come before the connections below: setModel gives the view a new selection model,
        // and connections to an earlier one would not carry over.
        p->view->setModel(p->model);
        column->addWidget(p->view, 1);
        // No current row, as in an emptied list, is passed on as -1.
        connect(p->view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, which](const QModelIndex& current) { rowSelected(which, current.isValid() ? current.row() : -1); });
        // A click makes a row the current one before it selects it: the
        // enabling, which reads the selected rows, follows the selection too.
        connect(p->view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            if (!filling)
                Q_EMIT selectionChanged();
        });
        connect(p->view, &TListViewEx::endColumnResize, this, [this, which] { storeWidths(which); });
        connect(p->view, &QAbstractItemView::doubleClicked, this,
            [this, which](const QModelIndex& at) { Q_EMIT rowDoubleClicked(which, at.row()); });
        p->view->header()->setSectionsClickable(true);
        connect(p->view->header(), &QHeaderView::sectionClicked, this,
            [this, which](int column) { Q_EMIT headerClicked(which, column); });
        p->view->installEventFilter(this);
        pages[i] = std::move(p);
    }

    // activated is sent for a choice by the user and not for setCurrentIndex, so refilling a
    // selector does not run these commands. The member is written this->commands because the
    // constructor's parameter has the same name.
    connect(GroupSelect, &QComboBox::activated, this, [this](int item) { this->commands.selectGroup(item); });
    connect(RoundSelect, &QComboBox::activated, this, [this](int item) { this->commands.selectround(item); });
    // The player and the history's ranking share one handler; the history's period just refreshes
    // the visible page, which reads it from the selector.
    connect(PlayerSelect, &QComboBox::activated, this, [this] { selectPlayer(); });
    connect(HistRankingSelect, &QComboBox::activated, this, [this] { selectPlayer(); });
    connect(HistPeriodSelect, &QComboBox::activated, this, [this] { updateTabCards(RefreshMode::VisibleList); });
    for (QComboBox* box : { RankLayoutSelect, PeriodSelect, CategorySelect })
        connect(box, &QComboBox::activated, this, [this] { selectLayout(); });
    connect(showUnfinishedGamesOnly, &QCheckBox::clicked, this, [this](bool on) {
        // The games list shows what the box says; the game keeps its row
        // selected where it is still listed.
        Competition& c = comp();
        // Noted as a game index before the flag changes and looked up as a row afterwards, since
        // the same game can stand in another row once finished games come or go.
        const int game = c.activeGameIndex();
        c.showUnfinishedGamesOnly = on;
        Plround* rd = c.selectedRound();
        updategames(rd, rd && game >= 0 ? rd->listIdx(game) : -1);
    });
}

// Defined here, where Page is complete: the header can only declare it, and the unique_ptrs need
// the full type to delete it.
ListPages::~ListPages() = default;

// Asked for at each use instead of being kept, so a change of the current competition needs no
// update here.
Competition& ListPages::comp() const
{
    return commands.current();
}

ListPages::Page& ListPages::page(MainList which) const
{
    return *pages[std::size_t(which)];
}

TListViewEx* ListPages::list(MainList which) const
{
    return page(which).view;
}

RecordListModel* ListPages::model(MainList which) const
{
    return page(which).model;
}

// Puts a new source behind a list while keeping the scroll position and the column widths steady.
// idx is the row to make current, -1 for none; widths is a list of numbers separated by
// semicolons, where an empty or missing entry means the column is measured.
void ListPages::refill(MainList which, std::unique_ptr<ListSource> source, int idx, const std::string& widths)
{
    Page& p = page(which);
    TListViewEx* view = p.view;
    const bool active = tabs.currentIndex() == p.tab;
    // Read before the source changes, while the view still shows the old rows; rowToShow works out
    // from them where the new list should stand.
    const int top = view->topRow();
    const int visible = view->visibleRows();
    // The old value is put back at the end instead of plain false, so a refill within another fill
    // does not lift the outer guard.
    const bool wasFilling = filling;
    filling = true;
    if (active)
        view->setUpdatesEnabled(false);
    view->setGridLines(theSettings->gridLines);
    p.model->setSource(std::move(source));
    // The conditional yields a value, so this is a copy kept alive by the reference. Without a
    // source it is empty and no column is measured.
    const std::vector<ListColumn>& columns
        = p.model->source() ? p.model->source()->columns() : std::vector<ListColumn>();
    // A column without a stored width is as wide as its default, or as its
    // caption and the rows the view measures need (those near the top: a
    // list of thousands is not read through), or as its widest cell where
    // the list knows it (the last of the numbers of 5,000 players).
    const QStringList stored = qtext(widths).split(';');
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // With "50;;80" the first and third columns count as stored. The second is measured
        // because its empty text is no number, and a fourth because it has no entry.
        bool isStored = false;
        if (int(c) < stored.size())
            stored[int(c)].trimmed().toInt(&isStored);
        if (isStored || (columns[c].width <= 0 && columns[c].widest.empty()))
            continue;
        view->resizeColumnToContents(int(c));
        // The largest need wins: a default of 60, contents of 45 and a widest cell of 72 give 72.
        int width = std::max(columns[c].width, view->header()->sectionSize(int(c)));
        if (!columns[c].widest.empty())
            width = std::max(width, view->cellWidthFor(int(c), qtext(columns[c].widest)));
        view->header()->resizeSection(int(c), width);
    }
    // Goes last, so that the stored widths are applied on top of the measured ones.
    view->setColumnWidths(qtext(widths));
    const int rows = p.model->rowCount();
    const int show = rowToShow(top, visible, idx, rows);
    if (show >= 0)
        view->scrollTo(p.model->index(show, 0), QAbstractItemView::EnsureVisible);
    // Just the visible list takes the focus and a real selection. An idx outside the new rows,
    // such as one left over from a longer list, sets no current row.
    if (active && idx >= 0 && idx < rows) {
        view->setFocus();
        view->selectionModel()->setCurrentIndex(
            p.model->index(idx, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else if (!active && idx >= 0 && idx < rows) {
        // Out of sight nothing is selected, but the row is the list's
        // current one: the list does not take its first row as it gets the
        // focus when its page is shown.
        view->selectionModel()->setCurrentIndex(p.model->index(idx, 0), QItemSelectionModel::NoUpdate);
    }
    // Tests the value taken at the start, so that switching painting off and on stays paired.
    if (active)
        view->setUpdatesEnabled(true);
    filling = wasFilling;
}

void ListPages::fillCombo(QComboBox* box, const std::vector<std::string>& items, int selected)
{
    // A number outside the items means no choice. It is reduced to -1 before the comparison, so
    // that a box already showing nothing counts as unchanged.
    if (selected < 0 || selected >= int(items.size()))
        selected = -1;
    // A selector that shows these items already is left as it is: an open
    // drop-down list stays open, and nothing flickers.
    bool same = box->count() == int(items.size()) && box->currentIndex() == selected;
    for (int i = 0; same && i < box->count(); ++i)
        same = box->itemText(i) == qtext(items[std::size_t(i)]);
    if (same)
        return;
    const bool wasFilling = filling;
    filling = true;
    box->clear();
    QStringList texts;
    texts.reserve(qsizetype(items.size()));
    for (const std::string& s : items)
        texts << qtext(s);
    box->addItems(texts);
    // Needed even for -1: filling an empty box makes its first item the current one.
    box->setCurrentIndex(selected >= 0 && selected < box->count() ? selected : -1);
    filling = wasFilling;
}

// --- the lists

void ListPages::updategroups(int idx)
{
    // The row is recorded in the competition before the list and the selector are made from it, so
    // that they meet the new state. The other update methods keep this order.
    Competition& c = comp();
    c.actGroup = idx;
    c.selection.groupRow = idx;
    refill(MainList::Groups, makeGroupList(c), idx, c.wthGroups);
    updateGroupSelect(idx);
}

void ListPages::updateplayers(CompGroup* grp, int idx)
{
    Competition& c = comp();
    // Without a group the row is still noted in the selection, and the list is made for no group.
    if (grp)
        grp->actplayer = idx;
    c.selection.playerRow = idx;
    refill(MainList::Players, makePlayerList(c, grp), idx, c.wthPlayers);
    // The selector gets a player number only if it lies within the group; with 20 players, 0 to 19
    // pass and 20 becomes -1.
    updatePlayerSelect(grp && idx >= 0 && idx < grp->nrplayers() ? idx : -1);
}

void ListPages::updaterounds(CompGroup* grp, int idx)
{
    Competition& c = comp();
    if (grp)
        grp->actRound = idx;
    c.selection.roundRow = idx;
    refill(MainList::Rounds, makeRoundList(c, grp), idx, c.wthRounds);
    // The round selector follows the list's row, so list and selector name the same round.
    updateRoundSelect(idx);
}

void ListPages::updateabsences(Plround* rd, int idx)
{
    Competition& c = comp();
    c.selection.absenceRow = idx;
    refill(MainList::Absences, makeAbsenceList(c, rd), idx, c.wthAbsences);
}

void ListPages::updategames(Plround* rd, int idx)
{
    Competition& c = comp();
    c.selection.gameRow = idx;
    refill(MainList::Games, makeGameList(c, rd), idx, c.wthGames);
}

void ListPages::UpdateRanking(Plround* rd, int layout, int cat)
{
    Competition& c = comp();
    CompGroup* g = c.selectedGroup();
    // The first item stands for -1, and the others count from 0: item 3 gives period 2.
    const int period = PeriodSelect->currentIndex() - 1;
    std::string widths;
    // Ranking widths belong to a layout. A layout number out of range leaves them empty, and
    // refill then measures the columns.
    if (layout >= 0 && layout < c.nrRankLayouts())
        widths = c.rankLayouts[std::size_t(layout)]->wthRanking;
    // The round check first when the settings ask for it; the list is filled
    // whatever it finds.
    checkBeforeRanking(g, rd ? rd->index : -1, tabs.currentIndex() == TAB_RANKING);
    refill(MainList::Ranking, makeRankingList(c, g, rd ? rd->index : -1, layout, cat, period), -1, widths);
    updateRankingSelect(layout);
}

void ListPages::UpdatePlayerHist(int plnr, int rdnr, int order)
{
    Competition& c = comp();
    CompGroup* g = c.selectedGroup();
    const int period = HistPeriodSelect->currentIndex() - 1;
    auto source = makeHistoryList(c, g, plnr, rdnr, order, period);
    // Taken before the source is moved into refill, after which the pointer is null. An empty
    // history gives -1 and is not scrolled.
    const int last = source->rowCount() - 1;
    Page& p = page(MainList::History);
    refill(MainList::History, std::move(source), -1, c.wthHistory);
    // refill got no row to show, so the view is moved to the end of the history here.
    if (last >= 0)
        p.view->scrollTo(p.model->index(last, 0));
}

// Refills one list whether or not its page is shown, with the group and round selected at the
// moment. idx has no effect on the ranking and the history, which take their input from the
// selectors and the selection.
void ListPages::updateList(MainList which, int idx)
{
    Competition& c = comp();
    CompGroup* g = c.selectedGroup();
    switch (which) {
    case MainList::Groups:
        updategroups(idx);
        break;
    case MainList::Players:
        updateplayers(g, idx);
        break;
    case MainList::Rounds:
        updaterounds(g, idx);
        break;
    case MainList::Absences:
        updateabsences(c.selectedRound(), idx);
        break;
    case MainList::Games:
        updategames(c.selectedRound(), idx);
        break;
    case MainList::Ranking:
        UpdateRanking(c.selectedRound(), c.screenRanking, CategorySelect->currentIndex() - 1);
        break;
    case MainList::History:
        UpdatePlayerHist(c.selectedPlayerIndex(), c.selectedRoundIndex(), HistRankingSelect->currentIndex());
        break;
    }
}

int ListPages::keyCode(int qtKey, const QString& text)
{
    // The named keys come first because the range check below would turn down their control
    // characters. Printable ASCII gives its own code, so "a" becomes 97; a function key without
    // text, or a letter beyond ASCII, gives 0.
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return 127;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 127)
        return text[0].unicode();
    return 0;
}

bool ListPages::eventFilter(QObject* watched, QEvent* event)
{
    // keyTyped is an optional callback; without one the keys go to the lists as usual.
    if (event->type() != QEvent::KeyPress || !keyTyped)
        return false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]->view != watched)
            continue;
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = keyCode(key->key(), key->text());
        // Code 0 is not offered to the callback. A true from the callback swallows the key, so the
        // list does not act on it as well.
        return code != 0 && keyTyped(MainList(i), code);
    }
    return false;
}

int ListPages::selectedRecord(MainList which) const
{
    const Page& p = page(which);
    const QModelIndexList rows = p.view->selectionModel()->selectedRows();
    // The model turns the row into a record number, as the two need not be the same. With several
    // rows selected the first one reported counts.
    return rows.isEmpty() ? -1 : p.model->recordOf(rows.front().row());
}

// Empties the models without touching the competition's selection, so that no list still reads a
// record that is about to go.
void ListPages::releaseAll()
{
    for (auto& p : pages)
        p->model->setSource(nullptr);
}

// --- the selectors

void ListPages::updateGroupSelect(int idx)
{
    Competition& c = comp();
    // The leading :: picks the free function that builds the items; the plain name would find this
    // member.
    const SelectorItems items = ::updateGroupSelect(c, idx);
    fillCombo(GroupSelect, items.items, items.selected);
    // Read back from the box, not from items.selected, because fillCombo turns a number out of
    // range into -1.
    c.selection.groupItem = GroupSelect->currentIndex();
}

void ListPages::updatePlayerSelect(int idx)
{
    Competition& c = comp();
    const SelectorItems items = ::updatePlayerSelect(c.selectedGroup(), idx);
    fillCombo(PlayerSelect, items.items, items.selected);
    c.selection.playerItem = PlayerSelect->currentIndex();
}

void ListPages::updateRoundSelect(int idx)
{
    Competition& c = comp();
    const SelectorItems items = ::updateRoundSelect(c.selectedGroup(), idx);
    fillCombo(RoundSelect, items.items, items.selected);
    c.selection.roundItem = RoundSelect->currentIndex();
}

void ListPages::refreshRoundSelect()
{
    updateRoundSelect(comp().selectedRoundIndex());
}

void ListPages::updatePeriodSelects()
{
    // The ranking's period and category are the competition's (its reports
    // read them too); the history's period is the page's own.
    Competition& c = comp();
    const SelectorItems ranking = ::updatePeriodSelect(c, c.periodIndex);
    fillCombo(PeriodSelect, ranking.items, ranking.selected);
    // The box's own item is turned back into a period, item 0 into -1, so a refill keeps the
    // choice made on the page.
    const SelectorItems history = ::updatePeriodSelect(c, HistPeriodSelect->currentIndex() - 1);
    fillCombo(HistPeriodSelect, history.items, history.selected);
}

void ListPages::updateCategorySelect()
{
    Competition& c = comp();
    const SelectorItems items = ::updateCategorySelect(c, c.categoryIndex);
    fillCombo(CategorySelect, items.items, items.selected);
}

void ListPages::updateRankingSelect(int idx)
{
    Competition& c = comp();
    const SelectorItems items = rankLayoutSelect(c, idx);
    fillCombo(RankLayoutSelect, items.items, items.selected);
    c.selection.rankLayoutItem = RankLayoutSelect->currentIndex();
}

void ListPages::updateHistRankingSelect()
{
    Competition& c = comp();
    const int keep = HistRankingSelect->currentIndex();
    std::vector<std::string> names;
    for (const auto& order : c.rankOrders)
        names.push_back(order->name);
    // The choice is kept by position, not by name. Item 4 with just three orders left falls back
    // to 0, and an empty list gives -1.
    fillCombo(HistRankingSelect, names, keep >= 0 && keep < int(names.size()) ? keep : (names.empty() ? -1 : 0));
}

void ListPages::updateSelects()
{
    Competition& c = comp();
    CompGroup* g = c.selectedGroup();
    // Without a selected group the last active one is tried, held to the groups that exist: number
    // 5 with three groups becomes 2, and -1 stays -1.
    const int group = g ? g->index : (c.nrgroups() > 0 ? std::clamp(c.actGroup, -1, c.nrgroups() - 1) : -1);
    updateGroupSelect(group);
    // Asked for again because updateGroupSelect has written the selection; the round and player
    // selectors have to follow the group it left.
    g = c.selectedGroup();
    updateRoundSelect(g ? g->actRound : -1);
    updatePlayerSelect(g ? g->actplayer : -1);
    updatePeriodSelects();
    updateCategorySelect();
    updateHistRankingSelect();
    updateRankingSelect(c.screenRanking);
}

// --- the tab refresh

void ListPages::updateTabCards(RefreshMode mode, bool turnedTo)
{
    // A call that comes in while a refresh is running is dropped, not queued; the running one goes
    // on with the mode it was given.
    if (inUpdateTabCards) {
        if (theSettings->debug & 1)
            DialogForm->runDebug("Can't update tabcards");
        return;
    }
    inUpdateTabCards = true;
    // The lists out of sight let go of what they showed: a record they read
    // may be gone by now (a closed competition, a removed round). Each is
    // refilled as its page is shown.
    for (auto& p : pages)
        if (p->tab != tabs.currentIndex())
            p->model->setSource(nullptr);
    if (mode == RefreshMode::Full)
        updateSelects();
    else
        // The round the commands work on is the one the selector shows,
        // whichever command or list made it the current one.
        refreshRoundSelect();
    // Read after the selectors are refreshed, since that can change which group and round are
    // selected.
    Competition& c = comp();
    CompGroup* g = c.selectedGroup();
    Plround* rd = c.selectedRound();
    switch (tabs.currentIndex()) {
    case TAB_GROUPS:
        updategroups(c.selectedGroupIndex());
        break;
    case TAB_PLAYERS:
        updateplayers(g, g ? g->actplayer : -1);
        // turnedTo limits the message to a turn to the page; an ordinary refresh with no group
        // just shows an empty selection.
        if (!g && turnedTo)
            DialogForm->runMessage(txt(TXT_NEED_GROUP_FOR_PLAYERS));
        break;
    case TAB_ROUNDS:
        updaterounds(g, g ? g->actRound : -1);
        if (!g && turnedTo)
            DialogForm->runMessage(txt(TXT_NEED_GROUP_FOR_ROUNDS));
        break;
    case TAB_ABSENCES:
        updateabsences(rd, c.activeAbsenceIndex());
        if (!rd && turnedTo)
            DialogForm->runMessage(txt(TXT_NEED_ROUND_FOR_ABSENCES));
        break;
    case TAB_GAMES: {
        const int game = c.activeGameIndex();
        // The selection knows the game by its index, the list by its row; listIdx converts one to
        // the other. Without a round or an active game no row is selected.
        updategames(rd, rd && game >= 0 ? rd->listIdx(game) : -1);
        if (!rd && turnedTo)
            DialogForm->runMessage(txt(TXT_NEED_ROUND_FOR_GAMES));
        break;
    }
    case TAB_RANKING:
        UpdateRanking(rd, c.screenRanking, CategorySelect->currentIndex() - 1);
        break;
    case TAB_HISTORY:
        // The player selector shows the history's player, also one chosen
        // on another list ("View history").
        if (PlayerSelect->currentIndex() != c.selection.playerItem)
            PlayerSelect->setCurrentIndex(c.selection.playerItem);
        // An empty ranking selector reports -1, which is raised to 0 here.
        UpdatePlayerHist(
            c.selectedPlayerIndex(), c.selectedRoundIndex(), std::max(0, HistRankingSelect->currentIndex()));
        break;
    default:
        break;
    }
    // The flag is cleared just here; a return added inside the switch would block the refreshes
    // that follow.
    inUpdateTabCards = false;
}

// --- what the user selects

void ListPages::rowSelected(MainList which, int row)
{
    // Changes made by refill end here, as the update method has already recorded the row; taking
    // them up again could overwrite it with a passing -1.
    if (filling)
        return;
    Competition& c = comp();
    CompGroup* g = c.selectedGroup();
    switch (which) {
    case MainList::Groups:
        c.selection.groupRow = row;
        break;
    case MainList::Players:
        c.selection.playerRow = row;
        // The group remembers its player as well, so that the row comes back when its list is
        // refilled.
        if (g)
            g->actplayer = row;
        break;
    case MainList::Rounds:
        c.selection.roundRow = row;
        break;
    case MainList::Absences:
        c.selection.absenceRow = row;
        break;
    case MainList::Games:
        c.selection.gameRow = row;
        break;
    // These two lists keep no row in the selection, but the signal below still goes out for them.
    case MainList::Ranking:
    case MainList::History:
        break;
    }
    Q_EMIT selectionChanged();
}

void ListPages::storeWidths(MainList which)
{
    Competition& c = comp();
    // One string for the whole list, in the form refill reads back as its stored widths.
    const std::string widths = stdtext(page(which).view->columnWidths());
    switch (which) {
    case MainList::Groups:
        c.wthGroups = widths;
        break;
    case MainList::Players:
        c.wthPlayers = widths;
        break;
    case MainList::Rounds:
        c.wthRounds = widths;
        break;
    case MainList::Absences:
        c.wthAbsences = widths;
        break;
    case MainList::Games:
        c.wthGames = widths;
        break;
    case MainList::Ranking:
        // Dragged widths go to the layout on screen, so that layouts keep separate widths. With no
        // valid layout they are dropped.
        if (c.screenRanking >= 0 && c.screenRanking < c.nrRankLayouts())
            c.rankLayouts[std::size_t(c.screenRanking)]->wthRanking = widths;
        break;
    case MainList::History:
        c.wthHistory = widths;
        break;
    }
}

void ListPages::selectLayout()
{
    Competition& c = comp();
    // An empty selector gives -1, which becomes 0. With no layouts the upper bound is max(0, -1) =
    // 0, so the result is 0 even then, and users of the number still have to check it against the
    // count.
    c.screenRanking = std::clamp(RankLayoutSelect->currentIndex(), 0, std::max(0, c.nrRankLayouts() - 1));
    // Stored in the competition as well as read from the selectors, since updatePeriodSelects and
    // updateCategorySelect later restore the boxes from these values.
    c.periodIndex = PeriodSelect->currentIndex() - 1;
    c.categoryIndex = CategorySelect->currentIndex() - 1;
    UpdateRanking(c.selectedRound(), c.screenRanking, CategorySelect->currentIndex() - 1);
    Q_EMIT selectionChanged();
}

void ListPages::selectPlayer()
{
    if (inSelectPlayer)
        return;
    inSelectPlayer = true;
    Competition& c = comp();
    // The item is stored before selectedPlayerIndex is asked, so that the group gets the player
    // just chosen and not the one before.
    c.selection.playerItem = PlayerSelect->currentIndex();
    if (CompGroup* g = c.selectedGroup())
        g->actplayer = c.selectedPlayerIndex();
    // Refreshes whichever page is visible, and comes after the group's player is set because the
    // player list and the history read it from there or from the selection.
    updateTabCards(RefreshMode::VisibleList);
    inSelectPlayer = false;
    Q_EMIT selectionChanged();
}
