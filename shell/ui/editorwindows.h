#pragma once

#include "dialogs/recordlist.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

class Competition;
class MainCommands;
class ReportFrontEnd;
class SplashWindow;
struct MainWindowHooks;

// The record editors of the main window, each made the first time it opens
// and reused after: the game, board, round, group, participant and absence
// dialogs, the board scores and the other-absence names of the Competition
// tab, the category question of the absences by category and the
// team-member dialog (the participant and member dialogs with their picture
// file dialogs). They are bound to the main window's commands (its list
// commands open them and the lists follow their steps) and to one another
// (the game and absence dialogs open their board dialogs, the participant
// dialog its member dialog).
//
// Adding a dialog here:
// 1. A record editor of one of the main lists: one line in the constructor,
//    recordEditor<Record, Window>(), binds Window to the list's hook
//    (listedit::ListKind<Record>::hook): the list commands open it on their
//    record and the list follows the records it stores.
// 2. A dialog a Competition-tab button opens: one tabDialog<Window>(button,
//    after) line; `after` runs when the dialog stored a change.
// 3. A dialog opened by another dialog, or needing other wiring when it is
//    made: one whenMade<Window>(setUp) line.
// Any other window is reached with window<Window>() and made on first use;
// a window needs `Window(QWidget* parent)`, `form()` and `runModal()`.
class EditorWindows
{
public:
    EditorWindows(MainCommands& commands, QWidget* parent);
    ~EditorWindows();
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    // The commands' editor hooks set to these windows; uninstall empties them.
    void install();
    void uninstall();
    // A Competition-tab button whose dialog is here: shown (true), else false.
    bool openTabDialog(const std::string& button);

    // The window of type W, made (and prepared, then set up as registered)
    // when first asked for; it lives as long as this object.
    template <class W> W& window()
    {
        const auto it = made.find(typeid(W));
        if (it != made.end())
            return static_cast<W&>(*it->second);
        auto w = std::make_unique<W>(parent);
        W& ref = *w;
        made.emplace(typeid(W), std::move(w));
        prepared(ref);
        const auto setUp = setUps.find(typeid(W));
        if (setUp != setUps.end())
            for (const auto& step : setUp->second)
                step(ref);
        return ref;
    }
    // How many of the windows have been made.
    int madeCount() const
    {
        return int(made.size());
    }
    // The splash window whose status line names each window as it is made
    // (null: none).
    SplashWindow* splash = nullptr;
    // The report front end the dialogs that make reports hand them to (the
    // result submission); null: their OK reports nothing.
    ReportFrontEnd* reports = nullptr;

private:
    template <class Record, class W> void recordEditor();
    template <class W> void whenMade(std::function<void(W&)> setUp);
    // Inner edits the entries of Outer's list `list` (dialogs/recordlist.h):
    // the list's add and edit open it on the entry, its steps refill the
    // list.
    template <class Outer, class Inner, class List> void subEditor(RecordList<List> List::Form::*list);
    template <class W> void tabDialog(const std::string& button, std::function<void(Competition&)> after);
    void prepared(QWidget& w);

    MainCommands& cmd;
    QWidget* parent;
    std::map<std::type_index, std::unique_ptr<QWidget>> made;
    std::map<std::type_index, std::vector<std::function<void(QWidget&)>>> setUps;
    // The hooks each editor fills (install) and empties (uninstall).
    std::vector<std::function<void(MainWindowHooks&)>> installs;
    std::vector<std::function<void(MainWindowHooks&)>> uninstalls;
    std::map<std::string, std::function<void()>> tabDialogs;
};
