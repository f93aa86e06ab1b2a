#pragma once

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

// One control of the main window: its name, where it sits, what it shows,
// the command a click runs (empty for a sub-menu, which only holds items)
// with its arguments, and the rules that decide whether it can be used, is
// shown and is checked (Rule::Never for a control that is never checked).
struct ControlRow
{
    std::string name;
    Place place = Place::Menu;
    std::string parent; // the menu, tab or pop-up holding it
    std::string caption; // the caption, or the hint of a tool-bar button
    std::string command;
    std::vector<int> args;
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
