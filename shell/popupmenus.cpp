/*
 * Builds the pop-up sub-menus whose items come from the competition, and handles clicks in them
 * and in the main lists. A sub-menu is filled from the selected or active record, and the tag of a
 * clicked item goes to the matching command. A click on a column header is first translated into a
 * ColumnSort, then the records are sorted, and the list is refilled without a selection. The
 * column functions must agree with the order in which the lists show their columns, because they
 * work from the column number alone.
 */
#include "shell/popupmenus.h"

#include "competition/competition.h"
#include "foundation/category.h"
#include "foundation/columntables.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/groupsort.h"
#include "records/player.h"
#include "records/plround.h"
#include "shell/commandtable.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"

#include <algorithm>
#include <utility>

namespace {

// Game-data kinds (TXT_GD) that sort.
constexpr int DATA_VENUE = 1;
constexpr int DATA_TIME = 2;
constexpr int DATA_STATUS = 4;
constexpr int DATA_GAME_TYPES = 7;

// Values outside 1 .. 65535 become 0, the value the round items also carry in this place.
int shortcutOf(int hotkey)
{
    return hotkey > 0 && hotkey <= 0xFFFF ? hotkey : 0;
}

// The pop-up a control sits in, following its sub-menus up.
std::string popupOf(const ControlRow& row)
{
    // The climb ends at the first parent that is a pop-up, or with an empty name when a parent has
    // no row in the control table.
    const std::vector<std::string>& popups = popupNames();
    const ControlRow* r = &row;
    while (r) {
        if (std::find(popups.begin(), popups.end(), r->parent) != popups.end())
            return r->parent;
        r = findControl(r->parent);
    }
    return {};
}

// The entry's own index, not its place in the list, goes both into the item and to checked, so the
// two stay in step when the list is reordered.
template <class T> void addNamedItems(BuiltSubmenu& menu, const std::vector<std::unique_ptr<T>>& list, auto checked)
{
    for (const auto& entry : list)
        menu.items.push_back(PopupItem { entry->name, entry->index, shortcutOf(entry->hotkey), checked(entry->index) });
}

void addRoundItems(BuiltSubmenu& menu, const Competition& c)
{
    const CompGroup* g = c.selectedGroup();
    if (!g)
        return;
    // The selected round is left out because it is the one the copy or move starts from. Without a
    // selected round all rounds of the group are listed.
    const Plround* selected = c.selectedRound();
    for (int i = 0; i < g->nrrounds(); ++i) {
        const Plround* r = g->round(i);
        if (r != selected)
            menu.items.push_back(PopupItem { r->displayName(), r->index, 0, false });
    }
}

// The player-card column shown in player column `col` of a game or absence
// list, 0 .. the card's getColCount() - 1.
plt::PlayerCardColumn cardFieldType(const PlayerLayout& card, int col)
{
    // With compression the column number does not matter: the answer is the name for each of them.
    return card.useCompression ? plt::Name : card.cardColumn(col);
}

// The sort of a player column of card column `type`: by name, by number, or
// by the standings for rank and score.
ColumnSort playerColumnSort(plt::PlayerCardColumn type, RoundSort byName, RoundSort byNumber, RoundSort byRank)
{
    // The flag tells prepareStandings to rank the group before the sort. The empty result for
    // other card columns has no method, which the sort functions take as a column that does not
    // sort.
    switch (type) {
    case plt::Name:
        return { byName, false };
    case plt::Number:
        return { byNumber, false };
    case plt::Ranking:
    case plt::Score:
        return { byRank, true };
    default:
        return {};
    }
}

// The kinds of the game-data columns the games list shows, in order.
std::vector<int> gameDataKinds(const Competition& comp)
{
    // Slots without a valid kind are skipped and the later ones move up. With gameData1 = 0 and
    // gameData2 = 2 the list starts with 2, so the first data column is the time.
    std::vector<int> kinds;
    for (int kind : { comp.gameData1, comp.gameData2, comp.gameData3 })
        if (kind > 0 && kind < GAME_DETAIL_COLUMN_COUNT)
            kinds.push_back(kind);
    return kinds;
}

// The addresses of the records in their current order: what tells whether a
// sort moved anything, whatever the sort swapped on its way.
template <class T> std::vector<const T*> orderOf(const std::vector<std::unique_ptr<T>>& records)
{
    // The pointers serve for comparison and own nothing. This works because a sort moves the
    // owning pointers; one that exchanged the contents of the records would look like no change
    // here.
    std::vector<const T*> order;
    order.reserve(records.size());
    for (const auto& r : records)
        order.push_back(r.get());
    return order;
}

// Runs a sort of a round's records (games or absences) and leaves the
// competition's changed flag as it was when the order came out the same.
// The round's own exchanges mark the competition changed on every swap,
// also the pivot moves of a list that ends in its old order.
template <class T, class Sort>
void sortKeepingUnchanged(Competition& comp, const std::vector<std::unique_ptr<T>>& records, Sort sort)
{
    // The flag and the order must both be read before the sort, since its swaps set the flag.
    const bool wasChanged = comp.changed();
    const std::vector<const T*> before = orderOf(records);
    sort();
    // An earlier unsaved change survives in every case. In an unchanged competition, B A sorted to
    // A B leaves it changed, while A B sorted to A B leaves it unchanged.
    comp.restoreMark(wasChanged || orderOf(records) != before);
}

// Ranks the rounds before rd when the sort compares the standings.
void prepareStandings(const Competition& comp, Plround& rd, const ColumnSort& s)
{
    if (s.standings)
        rd.group().calcranking(rd.index - 1, {}, comp.mainorder, -1);
}

} // namespace

// ---------------------------------------------------------------- built sub-menus

const std::vector<std::string>& builtSubmenuNames()
{
    // A name added here also needs its own branch in buildSubmenu and handlePopupClick. Otherwise
    // it falls into their last branch, where it is filled with rounds and its clicks copy
    // absences.
    static const std::vector<std::string> names
        = { "ppCategory", "ppCopyAbsSelected", "ppGameType", "ppVenue", "ppMoveGameSelected" };
    return names;
}

bool isBuiltSubmenu(const std::string& name)
{
    const std::vector<std::string>& names = builtSubmenuNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

BuiltSubmenu buildSubmenu(const std::string& name, const ProgramState& s)
{
    // The menu starts disabled, hidden and empty, and is returned that way for an unknown name or
    // when there is no competition.
    BuiltSubmenu menu { name, false, false, {} };
    const ControlRow* row = findControl(name);
    if (!row || !isBuiltSubmenu(name) || !s.comp)
        return menu;
    menu.enabled = holds(row->enable, s);
    menu.visible = holds(row->visible, s);
    const Competition& c = *s.comp;
    if (name == "ppCategory") {
        // Without an active player the categories are still listed, none of them checked. Game
        // types and venues do the same without an active game.
        const Player* p = c.activePlayer();
        addNamedItems(menu, c.categories, [p](int i) { return p && p->catList.hasCat(i); });
    } else if (name == "ppGameType") {
        const Game* g = c.activeGame();
        addNamedItems(menu, c.gameTypes, [g](int i) { return g && g->hasGmtp(i); });
    } else if (name == "ppVenue") {
        const Game* g = c.activeGame();
        addNamedItems(menu, c.venues, [g](int i) { return g && g->venue == i; });
    } else {
        addRoundItems(menu, c);
    }
    return menu;
}

std::vector<BuiltSubmenu> buildPopupSubmenus(const std::string& popup, const ProgramState& s)
{
    std::vector<BuiltSubmenu> menus;
    // The menus come out in the order of the control table, not in that of builtSubmenuNames.
    for (const ControlRow& row : controlTable())
        if (row.place == Place::Popup && isBuiltSubmenu(row.name) && popupOf(row) == popup)
            menus.push_back(buildSubmenu(row.name, s));
    return menus;
}

// ---------------------------------------------------------------- list events

PopupMenus::PopupMenus(MainWindowForm& form, MainCommands& commands, PopupItemCommands itemCommands)
    : itemCommands(std::move(itemCommands))
    , form(form)
    , commands(commands)
{
}

// Passes the tag of a clicked item to the command of its sub-menu. False means that the click was
// ignored, for a foreign name or a busy form. True also covers a command that is not set, which is
// reported to the user through notAvailable.
bool PopupMenus::handlePopupClick(const std::string& submenu, int tag)
{
    if (!isBuiltSubmenu(submenu) || form.busy())
        return false;
    const auto run = [this, &submenu, tag](const std::function<void(int)>& command) {
        if (command)
            command(tag);
        else
            notAvailable(submenu);
    };
    // Four sub-menus use the replaceable itemCommands; the remaining one, ppCopyAbsSelected, goes
    // straight to MainCommands.
    if (submenu == "ppCategory")
        run(itemCommands.setCategory);
    else if (submenu == "ppGameType")
        run(itemCommands.setGameType);
    else if (submenu == "ppVenue")
        run(itemCommands.setVenue);
    else if (submenu == "ppMoveGameSelected")
        run(itemCommands.moveGame);
    else
        commands.copyAbsences(tag, true, false);
    return true;
}

void PopupMenus::notAvailable(const std::string& submenu) const
{
    const ControlRow* row = findControl(submenu);
    // The user sees the caption from the control table, or the bare name when the table has no
    // such row.
    form.notAvailable(row ? row->caption : submenu);
}

// Names the control a double click stands for, so that handleListviewDblClick can send it through
// the same dispatch as that control. The history list has none and gives an empty name.
std::string doubleClickControl(MainList list)
{
    switch (list) {
    case MainList::Groups:
        return "EditGroupBtn";
    case MainList::Players:
        return "EditPlayerBtn";
    case MainList::Rounds:
        return "EditRoundBtn";
    case MainList::Absences:
        return "EditAbsenceBtn";
    case MainList::Games:
        return "EditGameBtn";
    case MainList::Ranking:
        return "RatingBtn2";
    case MainList::History:
        break;
    }
    return {};
}

bool PopupMenus::handleListviewDblClick(MainList list)
{
    const std::string control = doubleClickControl(list);
    if (!control.empty())
        return form.dispatch(control);
    // This part is reached for a list without a control of its own, where a double click just
    // refreshes the state of the components.
    if (form.busy())
        return false;
    form.enableComponents();
    return true;
}

void PopupMenus::handleListviewClick()
{
    // The hook is optional and runs first, so that enableComponents works on the competition as
    // the hook left it.
    if (commands.hooks.paramsToComp)
        commands.hooks.paramsToComp(commands.current());
    form.enableComponents();
}

// A sorted list is refilled with no row selected: the row that was selected
// now shows another record.
bool PopupMenus::handlePlayerlistColumnClick(int column)
{
    // When the column does not sort, the selection and the list are left as they are.
    if (!sortPlayerColumn(commands.current(), column))
        return false;
    commands.current().selection.playerRow = -1;
    commands.updateList(MainList::Players, -1);
    return true;
}

bool PopupMenus::handleAbsenceListColumnClick(int column)
{
    // A sortable column clears the selection even when the order came out the same, because
    // sortAbsenceColumn returns true in that case too.
    if (!sortAbsenceColumn(commands.current(), column))
        return false;
    commands.current().selection.absenceRow = -1;
    commands.updateList(MainList::Absences, -1);
    return true;
}

bool PopupMenus::handleGameListColumnClick(int column)
{
    // As with absences, the result says that a sort ran, not that a game moved.
    if (!sortGameColumn(commands.current(), column))
        return false;
    commands.current().selection.gameRow = -1;
    commands.updateList(MainList::Games, -1);
    return true;
}

// ---------------------------------------------------------------- column sorts

ColumnSort absenceColumnSort(const Competition& comp, int column)
{
    const PlayerLayout& card = comp.plLayout;
    // With k = 3 card columns, column 0 is the rank, 1 to 3 are the player's card, 4 is the
    // reason, and higher numbers have no sort.
    const int k = card.getColCount();
    if (column == 0)
        return { SORT_ABS_RANK, true };
    if (column >= 1 && column <= k) {
        // A single player column, compressed or not, is the player's name.
        const plt::PlayerCardColumn type = k == 1 ? plt::Name : cardFieldType(card, column - 1);
        return playerColumnSort(type, SORT_ABS_NAME, SORT_ABS_PLAYER, SORT_ABS_RANK);
    }
    if (column == k + 1)
        return { SORT_ABS_REASON, false };
    return {};
}

ColumnSort gameColumnSort(const Competition& comp, int column)
{
    const PlayerLayout& card = comp.plLayout;
    // White's k card columns follow column 0. With k = 2 and the result between the players, white
    // has 1 and 2, the result 3 and black 4 and 5. With the result behind them, black has 3 and 4
    // and the result 5.
    const int k = card.getColCount();
    if (column == 0)
        return { SORT_GAMES_RANK, true };
    if (column >= 1 && column <= k)
        return playerColumnSort(
            cardFieldType(card, column - 1), SORT_GAMES_WHITE, SORT_GAMES_WHITE_INDEX, SORT_GAMES_RANK);
    const int result = card.resultBetweenPlayers ? k + 1 : 2 * k + 1;
    const int firstBlack = card.resultBetweenPlayers ? k + 2 : k + 1;
    if (column == result)
        return { SORT_GAMES_RESULT, false };
    if (column >= firstBlack && column < firstBlack + k)
        return playerColumnSort(
            cardFieldType(card, column - firstBlack), SORT_GAMES_BLACK, SORT_GAMES_BLACK_INDEX, SORT_GAMES_RANK);
    const std::vector<int> kinds = gameDataKinds(comp);
    // The data columns start at 2 * k + 2 in both arrangements, as the rank, both players and the
    // result always take that many columns. With k = 2 column 6 is the first of them, j = 0.
    const int j = column - (2 * k + 2);
    if (j < 0 || j >= int(kinds.size()))
        return {};
    switch (kinds[size_t(j)]) {
    case DATA_VENUE:
        return { SORT_GAMES_VENUE, false };
    case DATA_TIME:
        return { SORT_GAMES_TIME, false };
    case DATA_STATUS:
        return { SORT_GAMES_KIND, false };
    case DATA_GAME_TYPES:
        return { SORT_GAMES_GAMETYPES, false };
    // A data kind can be shown and still have no sort; its column then does nothing when clicked.
    default:
        return {};
    }
}

bool sortPlayerColumn(Competition& comp, int column)
{
    CompGroup* g = comp.selectedGroup();
    // A negative field means that the column has no player field to sort by.
    const int type = comp.plListLayout.fieldAt(column);
    if (!g || type < 0 || g->nrplayers() == 0)
        return false;
    // The group's own result is passed on, so here the callee decides whether the list is
    // refilled. Unlike the two sorts below, this one does not restore the changed flag.
    return g->sortPlayers(type);
}

bool sortAbsenceColumn(Competition& comp, int column)
{
    Plround* rd = comp.selectedRound();
    const ColumnSort s = absenceColumnSort(comp, column);
    if (!rd || !s.method)
        return false;
    // The ranking must be up to date before the sort compares by it, and it runs outside
    // sortKeepingUnchanged, which watches just the sort.
    prepareStandings(comp, *rd, s);
    // The bounds are the first and last index, both included, so a round without absences passes 0
    // and -1.
    sortKeepingUnchanged(comp, rd->absences, [rd, &s] { rd->sortAbsences(*s.method, 0, rd->nrabsences() - 1); });
    return true;
}

bool sortGameColumn(Competition& comp, int column)
{
    Plround* rd = comp.selectedRound();
    // The lookup needs no round, so it can come before the test; a column without a method ends
    // here, before the standings are computed.
    const ColumnSort s = gameColumnSort(comp, column);
    if (!rd || !s.method)
        return false;
    prepareStandings(comp, *rd, s);
    // The lambda holds s by reference, which is fine because sortKeepingUnchanged runs it at once
    // and does not keep it.
    sortKeepingUnchanged(comp, rd->games, [rd, &s] { rd->sortGames(*s.method, 0, rd->nrgames() - 1); });
    return true;
}
