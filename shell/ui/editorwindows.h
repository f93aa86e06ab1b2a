#pragma once

#include "forms/ui/windowregistry.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BarCodeList;
class ProgressWindow;
class TransferLibs;
class WebViewerSet;
class Competition;
enum class BaseDataEditor;
class MainCommands;
class QPrinter;
class ReportFrontEnd;
class ReportProgress;
class HintDispatcher;
class SplashWindow;
class TextDispatcher;
class WindowTextTargets;
class WindowedAbsenceQuestion;

// The record editors of the main window, each made the first time it opens
// and reused after: the game, board, round, group, participant and absence
// dialogs, the board scores, the value scores, the other-absence names and
// the advanced TPR and Swiss options of the Competition tab, the category
// question of the absences by category, the team-member dialog (the
// participant and member dialogs with their picture file dialogs), the
// preferences, the advanced settings, the barcode result entry, the report
// batch, the progress chart (which prints on printDialog), the two dump
// dialogs and the web site's dialog (whose runs show in a progress window
// of its own). They are bound to the main
// window's commands (its list commands open them and the lists follow their
// steps) and to one another (the game and absence dialogs open their board
// dialogs, the participant dialog its member dialog). The windows, their
// set-ups and the hooks' life cycle are the WindowRegistry's
// (forms/ui/windowregistry.h); each window is prepared (prepareForm, with
// the splash and the window texts) when it is made.
//
// Adding a dialog here: one line in the constructor.
// 1. A record editor of one of the main lists: recordEditor<Record,
//    Window>() binds Window to the list's hook (listedit::ListKind<Record>
//    in shell/listkinds.h): the list commands open it on their record and
//    the list follows the records it stores.
// 2. A window a menu command opens: hook(cmd.hooks, &MainWindowHooks::slot,
//    fn), fn running window<Window>().run(...); the slot is a new member of
//    MainWindowHooks that the command's handler calls
//    (shell/commandtable.h). install() fills it, uninstall() empties it.
// 3. A list with its edit window (forms/listdialogs.h): a list of the
//    Base data menu is baseDataList<Trait>(BaseDataEditor::Kind), or
//    baseDataListIn<Window, Traits...>(kind) for a window of several lists
//    or of rules of its own; another,
//    opened by a menu command of its own, is hook(cmd.hooks,
//    &MainWindowHooks::slot, listEditor<Trait>()).
// 4. A sub-editor, opened from a list inside another dialog
//    (forms/recordlist.h): subEditor<OuterWindow, InnerWindow>(
//    &OuterForm::list).
// 5. A dialog a Competition-tab button opens: tabDialog<Window>(button,
//    after); `after` runs when the dialog closed with OK.
// 6. Other wiring a window needs when it is made: whenMade<Window>(setUp).
// Whichever way it opens, a new window needs its rows in the text table
// (texts/texttargets_*_tables.cpp, by text number) and the hint table
// (texts/hinttargets_windows_tables.cpp), and a place in makeEveryWindow
// (tests/shell/ui/windowedtexts_test.cpp), so that a language or hints file
// reaches it (step 6 of "Adding a dialog" in forms/recorddialog.h).
// Any other window is reached with window<Window>() and made on first use;
// a window needs `Window(QWidget* parent)`, `form()` and `runModal()`.
class EditorWindows : public WindowRegistry
{
public:
    EditorWindows(MainCommands& commands, QWidget* parent);
    ~EditorWindows() override;

    // A Competition-tab button whose dialog is here: shown (true), else false.
    bool openTabDialog(const std::string& button);

    // The mail dialog on competition c, as the report front end shows it
    // (ReportFrontEnd::showEmailForm: formatIndex preset in, chosen out);
    // true on OK. mailFile sends what it prepared.
    bool showEmailForm(Competition& c, const std::string& subject, bool freeFormat, int& formatIndex);
    bool mailFile(const std::vector<std::string>& files);
    // Runs the writing of a report (the report front end's runReport) under
    // the progress window, which appears over invoker once the report has
    // run for a second, and is gone when the job returns. Meanwhile invoker
    // is disabled, and with it its dialogs (the report window, whose buttons
    // must not start a report inside this one: the progress window lets the
    // program's events run).
    void runReportJob(QWidget* invoker, const std::function<void(ReportProgress&)>& job);
    // The clock of the reports' progress in milliseconds (the steady clock
    // when empty; a test passes its own).
    std::function<int64_t()> reportClock;

    // The splash window whose status line names each window as it is made
    // (null: none).
    SplashWindow* splash = nullptr;
    // The program's window texts, which each window shows as it is made, and
    // the text and hint dispatchers with which the preferences apply the
    // language and hints files on OK (the program's start sets them; not
    // owned; null: none).
    WindowTextTargets* windowTexts = nullptr;
    TextDispatcher* textDispatcher = nullptr;
    HintDispatcher* hintDispatcher = nullptr;
    // The report front end the dialogs that make reports hand them to (the
    // result submission); null: their OK reports nothing.
    ReportFrontEnd* reports = nullptr;
    // The main window's print dialog, on which the windows that print their
    // own drawings (the progress chart) print: the printer chosen, null on
    // Cancel. Empty: they print nothing.
    std::function<QPrinter*()> printDialog;
    // The program's barcode symbologies (the program's start sets them; not
    // owned). The barcode result entry reads a competition's codes with its
    // entry barcodenr; without the list or that entry it does not open.
    const BarCodeList* barcodes = nullptr;
    // The installed viewers of the web site and the transfer libraries its
    // upload session uses (the program's start sets them; not owned; null:
    // none).
    const WebViewerSet* webViewers = nullptr;
    TransferLibs* transfers = nullptr;

private:
    template <class Record, class W> void recordEditor();
    template <class W> void tabDialog(const std::string& button, std::function<void(Competition&)> after);
    template <class Trait> void baseDataList(BaseDataEditor kind)
    {
        baseDataEditors[kind] = listEditor<Trait>();
    }
    // A list window of several lists, or with rules of its own (its Window).
    template <class Window, class... Traits> void baseDataListIn(BaseDataEditor kind)
    {
        baseDataEditors[kind] = listEditorIn<Window, Traits...>();
    }

    // The progress window of the web site's runs and the long reports, made
    // on first use.
    ProgressWindow& progressWindow();

    MainCommands& cmd;
    std::unique_ptr<ProgressWindow> progress;
    // The group model's absence question while installed.
    std::unique_ptr<WindowedAbsenceQuestion> absenceQuestion;
    std::map<std::string, std::function<void()>> tabDialogs;
    // The editors of the Base data menu, by kind (the editBaseData hook).
    std::map<BaseDataEditor, std::function<void(Competition&)>> baseDataEditors;
};
