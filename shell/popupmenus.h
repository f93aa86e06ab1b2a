#pragma once

#include "shell/enabling.h"
#include "shell/listsource.h"

#include <functional>
#include <string>
#include <vector>

class Competition;
class MainCommands;
class MainWindowForm;

// What the main window's lists do beyond their fixed pop-up items, without
// the window: the sub-menus that are built anew each time their pop-up
// opens, the clicks on their items, double clicks on a list, and the sorting
// a click on a column header of the players, absences and games lists runs.
//
// The fixed pop-up items are rows of the control table and run through
// MainWindowForm::dispatch; the built items are no rows and come here.

// --- the built sub-menus

// One item of a built sub-menu. The tag is the index of what the item stands
// for (a category, game type, venue or round); shortcut the key code of its
// hotkey, 0 for none (a hotkey outside 1..65535 is none).
struct PopupItem
{
    std::string caption;
    int tag = -1;
    int shortcut = 0;
    bool checked = false;

    bool operator==(const PopupItem&) const = default;
};

// A built sub-menu: the control-table name of the sub-menu, whether it is
// enabled and shown (its row's rules) and its items, which replace whatever
// it held before.
struct BuiltSubmenu
{
    std::string name;
    bool enabled = true;
    bool visible = true;
    std::vector<PopupItem> items;
};

// The names of the sub-menus whose items are built at run time:
// "ppCategory" (players), "ppGameType" and "ppVenue" (games),
// "ppCopyAbsSelected" (absences), "ppMoveGameSelected" (games).
const std::vector<std::string>& builtSubmenuNames();
// Whether name is one of them.
bool isBuiltSubmenu(const std::string& name);

// Sub-menu `name` as it must show in state s (s.comp not null):
// - ppCategory: one item per category of the competition, in order: its name,
//   index and hotkey, checked when the active player belongs to it;
// - ppGameType / ppVenue: one item per game type / venue: name, index and
//   hotkey, checked when the active game has that type / is played there;
// - ppCopyAbsSelected / ppMoveGameSelected: one item per round of the
//   selected group except the selected round, in round order: its display
//   name and index.
// A name that is not built gives an empty, hidden sub-menu.
BuiltSubmenu buildSubmenu(const std::string& name, const ProgramState& s);
// Every built sub-menu of pop-up `popup` (a name of popupNames()), in the
// order of the control table; none for a pop-up without one.
std::vector<BuiltSubmenu> buildPopupSubmenus(const std::string& popup, const ProgramState& s);

// The list-editing commands the built items run. Any may be empty: its item
// then says that it is not available yet.
struct PopupItemCommands
{
    std::function<void(int cat)> setCategory; // toggles the active player's category
    std::function<void(int gmtp)> setGameType; // toggles the active game's game type
    std::function<void(int venue)> setVenue; // the active game's venue
    std::function<void(int round)> moveGame; // the active game to round index `round`
};

// --- the list events, bound to the window's form and the core commands

class PopupMenus
{
public:
    PopupMenus(MainWindowForm& form, MainCommands& commands, PopupItemCommands itemCommands = {});

    // A click on item `tag` of built sub-menu `submenu`: the category, game
    // type, venue or move command with the tag; "From round...." copies the
    // absences of round `tag` into the selected round, its own absences
    // first taken out, without a ready message. Like every pop-up item it
    // leaves the enabling to the command. False, and nothing done, for a
    // sub-menu that is not built or while another command runs.
    bool handlePopupClick(const std::string& submenu, int tag);

    // A double click on a list runs the edit command of its row (groups,
    // players, rounds, absences, games) or shows the rating of the ranking
    // row, as the tab's button does; then the enabling is recomputed.
    // False when the command was refused (another one runs).
    bool handleListviewDblClick(MainList list);
    // A click on a list: the Competition tab is stored first (leaving it for
    // a list must not lose what was typed), then the enabling is recomputed.
    void handleListviewClick();

    // A click on column header `column` (from 0) of the players, absences or
    // games list: sorts the records of the selected group or round as
    // sortPlayerColumn and the others say, and refills the list in full,
    // with no row selected (the list's row in the selection is cleared),
    // when a sort ran. True when it did.
    bool handlePlayerlistColumnClick(int column);
    bool handleAbsenceListColumnClick(int column);
    bool handleGameListColumnClick(int column);

    PopupItemCommands itemCommands;

private:
    void notAvailable(const std::string& submenu) const;

    MainWindowForm& form;
    MainCommands& commands;
};

// The control a double click on `list` clicks: a tab button of that list's
// page; empty for the history list, where a double click runs nothing.
std::string doubleClickControl(MainList list);

// --- column-click sorting, without the window

// The sort a column header of the absences or games list stands for: a
// RoundSort method (records/groupsort.h), -1 when the column does not sort;
// with standings the rounds before the selected one are ranked first (the
// ranks the method compares).
struct ColumnSort
{
    int method = -1;
    bool standings = false;
};

// The player columns of both lists are those of the competition's player
// card: k of them, k = 1 when the card is compressed, else its number of
// fields. A player column sorts by its field type: name, player number, or
// the standings' rank for rank and score; other types do not sort.
//
// Absences: 0 the rank, 1..k the player (any of them by name when k = 1),
// k + 1 the reason.
ColumnSort absenceColumnSort(const Competition& comp, int column);
// Games: 0 the rank; white's columns 1..k; then the result and black's
// columns, or black's and then the result when the card does not put the
// result between the players; from 2k + 2 one column per game-data option
// that is set (venue, game time, status and game types sort).
ColumnSort gameColumnSort(const Competition& comp, int column);

// The sorts themselves, on the selected group (players) or round (absences,
// games). Each returns whether a sort ran (the list must be refilled); none
// runs for a column that does not sort or without the group or round. The
// competition is marked changed when, and only when, the records' order
// changed: sorting a list that is already in order leaves it unchanged.
bool sortPlayerColumn(Competition& comp, int column);
bool sortAbsenceColumn(Competition& comp, int column);
bool sortGameColumn(Competition& comp, int column);
