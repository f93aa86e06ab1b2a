#pragma once

// Adding a menu item (or a tool-bar button, tab button, pop-up item):
// 1. One row below (commandtable.cpp): the control's name, where it sits,
//    its caption, the command it runs with its arguments by name
//    (CommandArgs; a new kind of argument gets a named member there, never
//    a position), and its enabling, visibility and check rules
//    (shell/enabling.h; a new rule is one row of that table).
// 2. One handler for the command: MainWindowForm::addCoreHandlers for a
//    command of the core (a MainCommands method, or a method of the class
//    of its family), or setHandler where the window that serves it is made.
//    A command without a handler says "not available yet"; a handler under a
//    name no row runs is caught by MainWindowForm::strayHandlers (tested).
// 3. A command that opens a dialog: its handler calls the dialog's hook, a
//    new member of MainWindowHooks (shell/maincommands.h), and refreshes
//    what the dialog changed; the dialog is bound to the hook by one line in
//    shell/ui/editorwindows.cpp. A record editor of a main list needs no
//    handler of its own: the list commands open it.

#include "records/savemode.h"
#include "records/swissengines.h"
#include "shell/enabling.h"

#include <string>
#include <vector>

// Where a control of the main window sits.
enum class Place
{
    Menu, // the main menu; parent "MainMenu" for a top-level menu
    Toolbar, // the main tool bar
    TabButton, // a button on a tab page; parent the tab
    Popup, // an item of a list pop-up menu; parent the pop-up
};

// When the save command asks for a file name.
enum class AskName
{
    WhenUnnamed, // only when the competition has no name yet
    Always, // Save as, Export
    AsSetting, // as the setting askOnFloppyClick says (the tool bar's button)
};

// What a command row hands its command, by name; a command reads only its
// own members and the rest keep their defaults.
struct CommandArgs
{
    int destination = 0; // CreateReport, printComp, SwissReport: RD_*
    int content = 0; // CreateReport: RC_*
    std::vector<int> values; // CreateReport: the report's values, RV_* order
    SaveMode saveMode = SaveMode::Normal; // SaveComp, importComp
    AskName askName = AskName::WhenUnnamed; // SaveComp
    bool fromTemplate = false; // OpenComp: a template instead of a competition
    int tab = TAB_COMPETITION; // activateTab, showRatingDetails, viewPlayerHistory
    int direction = 0; // the swap commands: -1 up or back, +1 down or on
    char key = 0; // modgame, modAbsence: the key typed on the row
    int simulation = 0; // simulateResults: 1 the whole group, 2 the round
    EngineCode engine = ENGINE_CODE_NONE; // runTest: the engine compared with
    int repno = 0; // PrintNameCards, PrintPairingCards: which form
    bool toLastRound = false; // moveGame: the last round, else the next
};

// One control of the main window: its name, where it sits, what it shows,
// the command a click runs (empty for a sub-menu, which only holds items)
// with its named arguments, and the rules that decide whether it can be used, is
// shown and is checked (Rule::Never for a control that is never checked).
struct ControlRow
{
    std::string name;
    Place place = Place::Menu;
    std::string parent; // the menu, tab or pop-up holding it
    std::string caption; // the caption, or the hint of a tool-bar button
    std::string command;
    CommandArgs args;
    Rule enable = Rule::Always;
    Rule visible = Rule::Always;
    Rule checked = Rule::Never;

    bool isSubmenu() const
    {
        return command.empty();
    }
};

// Every control of the main window, one row each: the main menu (menus
// before their items, in the order shown), the tool bar, the tab buttons and
// the list pop-ups. The items made at run time (recent files, open
// competitions, rank layouts) are not rows.
const std::vector<ControlRow>& controlTable();
// The row of a control; null for a name that is none.
const ControlRow* findControl(const std::string& name);

// The name in the sub-menu of report destination d of the report item or
// sub-menu named printerName in the printer's ("PrRanking" is "RepRanking"
// for the file).
std::string reportItemName(const std::string& printerName, int destination);

// The ranking sub-menus of each destination, whose items, one per rank
// layout, are made at run time: the printer's sub-menu name and the ranking's
// grouping (0 none, 1 category, 2 team, 3 country), and whether the ranking
// takes the category and period selected on the Ranking tab.
struct RankingMenu
{
    const char* printerName;
    int grouping;
    bool selected;
};
const std::vector<RankingMenu>& rankingMenus();
inline constexpr int REPORT_DESTINATION_COUNT = 4;

// The tab pages' names and captions, in the order of MainTab.
const std::vector<std::string>& tabNames();
const std::vector<std::string>& tabCaptions();
// The names of the list pop-ups, one per list (groups to history).
const std::vector<std::string>& popupNames();
