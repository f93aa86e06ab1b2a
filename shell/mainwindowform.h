#pragma once

#include "shell/commandtable.h"
#include "shell/enabling.h"
#include "shell/listsource.h"
#include "shell/windowcommands.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class MainCommands;
class ReportFrontEnd;

// The main window without its widgets: every click on a menu item, tool-bar
// button, tab button or pop-up item comes here by the control's name and
// runs the command of its row in the control table, through the one
// handler registered for that command. A command whose window does not
// exist yet says so through DialogForm instead.
//
// One command runs at a time: while it runs (a pairing or a report behind
// its modal progress window processes the window's events), a second click
// is refused, and the window is told to take no input (busyChanged).
class MainWindowForm
{
public:
    // What a control shows after the enabling rules.
    struct ControlState
    {
        bool enabled = true;
        bool visible = true;
        bool checked = false;
    };
    using Handler = std::function<void(const ControlRow&)>;

    // The core commands behind the window; reports go to `reports`, and
    // without one the report commands are not available.
    explicit MainWindowForm(MainCommands& commands, ReportFrontEnd* reports = nullptr);
    // The report front end from now on (not owned).
    void setReportFrontEnd(ReportFrontEnd& frontEnd);

    // The window's own commands (closing it, showing a tab ...) join those
    // of the core; a later handler of a command replaces the earlier.
    void setHandler(const std::string& command, Handler handler);
    bool hasHandler(const std::string& command) const;
    // The commands of the table that no handler serves yet, sorted.
    std::vector<std::string> unavailableCommands() const;
    // The handlers registered under a command that no row of `table` runs
    // (a misspelt name, a row taken out), sorted: empty for the real table
    // once every window has added its handlers.
    std::vector<std::string> strayHandlers(const std::vector<ControlRow>& table = controlTable()) const;

    // A click on control `name`. A sub-menu runs no command; a click on a
    // menu, tool-bar or tab button ends by recomputing the enabling (a pop-up
    // item leaves that to its command). False when the click is refused:
    // an unknown name, or another command still runs.
    bool dispatch(const std::string& name);
    // The items made at run time, under the same guard: recent file i of
    // the settings opened without a dialog, open competition i made the
    // current one.
    bool openRecent(int i);
    bool selectCompetition(int i);
    // The captions of the open competitions' items (the file name without
    // folder, the competition's name before it has one) and which of them is
    // the current one.
    std::vector<std::string> openCompetitionNames() const;
    bool isCurrentCompetition(int i) const;
    // The ranking report of rank layout `layout` to destination dest, as the
    // item of that layout under ranking sub-menu `menu` (rankingMenus())
    // makes it.
    bool rankingReport(int dest, int menu, int layout);
    std::vector<std::string> rankLayoutNames() const;

    bool busy() const
    {
        return running;
    }

    // --- the window's facts beside the competition
    int visibleTab = TAB_COMPETITION;
    // The player (index in the selected group) of the selected row of the
    // ranking and of the history list; -1 for none.
    int rankingRowPlayer = -1;
    int historyRowPlayer = -1;

    ProgramState state() const;
    ControlState stateOf(const ControlRow& row) const;
    // Recomputes the enabling and hands it to the window (statesChanged).
    void enableComponents();
    // The status bar's panels: the competition's name, its file name without
    // folder (with " *" while it has unsaved changes), the pairing system.
    std::vector<std::string> statusTexts() const;
    // The status bar's hint: the full file name.
    std::string statusHint() const;

    // --- hooks to the window; each may be empty
    std::function<void(bool busy)> busyChanged;
    std::function<void()> statesChanged;
    std::function<void(int tab)> tabActivated;
    // What the copy command reads and where it puts the text: the content a
    // list shows (null when it shows none) and the desktop's clipboard.
    // Without both the command is not available.
    std::function<const ListSource*(MainList list)> shownList;
    std::function<void(const std::string& text)> setClipboardText;

    // The message of a command whose window is still to come.
    std::string txtNotAvailable = "\"%s\" is not available yet.";
    // Shows it for the control of that caption.
    void notAvailable(const std::string& caption) const;

private:
    void addCoreHandlers();
    // Runs a command under the guard, then recomputes the enabling; false
    // when another command runs.
    bool runGuarded(const std::function<void()>& command);
    void processReady() const;
    // The visible tab's list onto the clipboard (listText with the settings'
    // separator); nothing on the Competition tab.
    void copyTabToClipbrd(const ControlRow& row);
    // The history of the player that the list of tab `fromTab` names: the
    // players list's active player, the player of the ranking row or the
    // opponent of the history row. He becomes the History tab's player (the
    // group's active player, the player selector at his place in name order)
    // and the History tab shows his history. Nothing without that player.
    void viewPlayerHistory(int fromTab);

    MainCommands& commands;
    // The commands that open windows of their own (printing, dumps ...).
    WindowCommands windowCommands;
    ReportFrontEnd* reports;
    std::map<std::string, Handler> handlers;
    bool running = false;
};
