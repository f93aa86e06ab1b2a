/*
 * Turns a click on a named control into a command on the competitions, and afterwards signals the
 * window to renew the state of its controls. dispatch finds the control's row in the control table
 * and passes it to the handler registered for its command, so entries sharing a command can differ
 * by the row's arguments. Items made at run time go through runGuarded instead, and both ways
 * raise the same running flag, which refuses a second command until the first ends. The
 * constructor registers the core handlers, and those bound to a report front end follow once there
 * is one.
 */
#include "shell/mainwindowform.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/ranklayout.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "pairing/pairingverification.h"
#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "reports/trfxreport.h"
#include "shell/maincommands.h"
#include "shell/mainlists.h"
#include "shell/windowcommands.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// Marks the window busy for as long as a command runs.
class RunningCommand
{
public:
    // Holds the flag and the hook by reference, so both must outlive the guard. The flag goes up
    // before the hook is called, so a click that arrives during the hook is already refused.
    RunningCommand(bool& flag, const std::function<void(bool)>& hook)
        : flag(flag)
        , hook(hook)
    {
        flag = true;
        if (hook)
            hook(true);
    }
    // Runs also while an exception unwinds the stack, so a failing command doesn't leave the
    // window busy. The flag falls before the hook is told, so the hook already finds the form
    // ready for a command.
    ~RunningCommand()
    {
        flag = false;
        if (hook)
            hook(false);
    }
    // A copy would lower the flag at its own end while the command of the first guard still runs.
    RunningCommand(const RunningCommand&) = delete;
    RunningCommand& operator=(const RunningCommand&) = delete;

private:
    bool& flag;
    const std::function<void(bool)>& hook;
};

} // namespace

MainWindowForm::MainWindowForm(MainCommands& commands, ReportFrontEnd* reports)
    : commands(commands)
    , windowCommands(commands)
    , reports(reports)
{
    // The handlers keep `this` and a reference to commands, so both must stay in place for as long
    // as a click can arrive.
    addCoreHandlers();
    if (reports)
        setReportFrontEnd(*reports);
}

void MainWindowForm::setHandler(const std::string& command, Handler handler)
{
    handlers[command] = std::move(handler);
}

bool MainWindowForm::hasHandler(const std::string& command) const
{
    return handlers.count(command) != 0;
}

std::vector<std::string> MainWindowForm::unavailableCommands() const
{
    // Several rows may run the same command; the set names it once and supplies the sorted order.
    std::set<std::string> missing;
    for (const ControlRow& row : controlTable())
        if (!row.isSubmenu() && !hasHandler(row.command))
            missing.insert(row.command);
    return { missing.begin(), missing.end() };
}

std::vector<std::string> MainWindowForm::strayHandlers(const std::vector<ControlRow>& table) const
{
    // Sub-menu rows are not left out here, so a handler under a sub-menu's command doesn't count
    // as stray. The handlers map is walked in key order, which sorts the result.
    std::set<std::string> commands;
    for (const ControlRow& row : table)
        commands.insert(row.command);
    std::vector<std::string> stray;
    for (const auto& [command, handler] : handlers)
        if (commands.count(command) == 0)
            stray.push_back(command);
    return stray;
}

bool MainWindowForm::dispatch(const std::string& name)
{
    const ControlRow* row = findControl(name);
    // A refused click returns before the guard and before the enabling, so it leaves the running
    // command's busy state alone.
    if (!row || running)
        return false;
    if (!row->isSubmenu()) {
        // The guard ends with this block, so busyChanged(false) comes before enableComponents and
        // statesChanged finds the form no longer busy.
        RunningCommand guard(running, busyChanged);
        const auto it = handlers.find(row->command);
        // A command without a handler still counts as an accepted click: the message appears and
        // dispatch returns true.
        if (it == handlers.end())
            notAvailable(row->caption);
        else
            it->second(*row);
    }
    if (row->place != Place::Popup)
        enableComponents();
    return true;
}

bool MainWindowForm::runGuarded(const std::function<void()>& command)
{
    if (running)
        return false;
    {
        // The inner block ends the guard before the enabling is recomputed, the same order as in
        // dispatch.
        RunningCommand guard(running, busyChanged);
        command();
    }
    enableComponents();
    return true;
}

bool MainWindowForm::openRecent(int i)
{
    const std::vector<std::string>& recent = theSettings->Recent;
    if (i < 0 || i >= int(recent.size()))
        return false;
    // A copy: opening the file reorders the list.
    const std::string fn = recent[size_t(i)];
    // Capturing fn by reference works because runGuarded calls the command before it returns. The
    // result says that the command ran, not that the file was opened.
    return runGuarded([this, &fn] { commands.OpenComp(fn, 4); });
}

bool MainWindowForm::selectCompetition(int i)
{
    // An i without a competition is refused here, before the window is marked busy.
    Competition* c = commands.list().competition(i);
    return c && runGuarded([this, c] { commands.selectComp(*c); });
}

bool MainWindowForm::rankingReport(int dest, int menu, int layout)
{
    const Competition& c = commands.current();
    // All three indices are checked before the first use, since menu and layout index their lists
    // directly below.
    if (dest < 0 || dest >= REPORT_DESTINATION_COUNT || menu < 0 || menu >= int(rankingMenus().size()) || layout < 0
        || layout >= c.nrRankLayouts())
        return false;
    const RankingMenu& m = rankingMenus()[size_t(menu)];
    // The order is layout, category, period, grouping, with -1 for category and period when the
    // menu doesn't use the selected ones. Layout 2 with category 1, period 0 and grouping 0 gives
    // 2, 1, 0, 0 if m.selected holds, else 2, -1, -1, 0.
    const std::vector<int> values { layout, m.selected ? c.categoryIndex : -1, m.selected ? c.periodIndex : -1,
        m.grouping };
    // Only the message for a missing front end needs the caption; in that case too the click
    // counts as accepted and the result is true.
    const std::string caption = c.rankLayouts[size_t(layout)]->name;
    return runGuarded([this, dest, &values, &caption] {
        if (reports)
            Reporter::Report(commands.current(), *reports, dest, RC_RANKING, values);
        else
            notAvailable(caption);
    });
}

std::vector<std::string> MainWindowForm::rankLayoutNames() const
{
    // A name's position in the result is the `layout` number that rankingReport expects, so no
    // layout may be skipped or moved.
    std::vector<std::string> names;
    for (const auto& layout : commands.current().rankLayouts)
        names.push_back(layout->name);
    return names;
}

std::vector<std::string> MainWindowForm::openCompetitionNames() const
{
    // A name's position is the i of selectCompetition and isCurrentCompetition, so every open
    // competition needs its entry, in the list's order.
    std::vector<std::string> names;
    for (int i = 0; i < commands.list().nrCompetitions(); ++i) {
        const Competition& c = *commands.list().competition(i);
        names.push_back(c.filename.empty() ? c.name : std::filesystem::path(c.filename).filename().string());
    }
    return names;
}

bool MainWindowForm::isCurrentCompetition(int i) const
{
    // Compares addresses, so two open competitions of the same name are still told apart. A null
    // from the list never matches, as current() is a reference.
    return commands.list().competition(i) == &commands.current();
}

ProgramState MainWindowForm::state() const
{
    // The competition and the settings are passed as pointers to the live objects, while the tab
    // and the row players are copies taken now.
    ProgramState s;
    s.comp = &commands.current();
    s.settings = theSettings;
    s.visibleTab = visibleTab;
    s.rankingRowPlayer = rankingRowPlayer;
    s.historyRowPlayer = historyRowPlayer;
    // Asks all open competitions, not just the current one. Once one has changes, the || skips the
    // remaining changed() calls.
    for (int i = 0; i < commands.list().nrCompetitions(); ++i)
        s.anyChanged = s.anyChanged || commands.list().competition(i)->changed();
    return s;
}

MainWindowForm::ControlState MainWindowForm::stateOf(const ControlRow& row) const
{
    // All three rules of the row are judged on one snapshot. It is built anew for each call,
    // walking the open competitions again, so keep state() cheap.
    const ProgramState s = state();
    return { holds(row.enable, s), holds(row.visible, s), holds(row.checked, s) };
}

void MainWindowForm::enableComponents()
{
    // Computes no states itself: the hook is the window's cue to ask stateOf for its controls.
    // Without a hook nothing happens.
    if (statesChanged)
        statesChanged();
}

std::vector<std::string> MainWindowForm::statusTexts() const
{
    const Competition& c = commands.current();
    // A changed competition stored as /data/club.ovd shows "club.ovd *"; one that is changed but
    // has no file name yet shows just " *".
    std::string file = std::filesystem::path(c.filename).filename().string();
    if (c.changed())
        file += " *";
    return { c.name, file, c.pairingSystemText() };
}

std::string MainWindowForm::statusHint() const
{
    return commands.current().filename;
}

void MainWindowForm::notAvailable(const std::string& caption) const
{
    // txtNotAvailable is a format, so a replacement text must keep its one %s for the caption.
    DialogForm->runMessage(formatText(txtNotAvailable, withoutAmpersands(caption)));
}

void MainWindowForm::processReady() const
{
    DialogForm->runMessage(txt(TXT_PROCESS_READY));
}

void MainWindowForm::copyTabToClipbrd(const ControlRow& row)
{
    if (!shownList || !setClipboardText) {
        notAvailable(row.caption);
        return;
    }
    // Subtracting TAB_GROUPS turns the tab into a list number, the groups tab giving 0. The tabs
    // from there on must therefore stand in the same order as MainList.
    if (visibleTab < TAB_GROUPS || visibleTab >= MAIN_TAB_COUNT)
        return;
    // When the tab shows no list, the clipboard keeps what it held.
    if (const ListSource* list = shownList(MainList(visibleTab - TAB_GROUPS)))
        setClipboardText(listText(*list, theSettings->sep()));
}

void MainWindowForm::viewPlayerHistory(int fromTab)
{
    Competition& c = commands.current();
    CompGroup* g = c.selectedGroup();
    // The active player serves for any tab but the two below, whose rows name a player of their
    // own.
    int player = c.activePlayerIndex();
    if (fromTab == TAB_RANKING)
        player = rankingRowPlayer;
    else if (fromTab == TAB_HISTORY)
        player = historyRowPlayer;
    // Also ends here when the row player is -1 or no longer exists in the selected group.
    if (!g || !g->player(player))
        return;
    // Has to come before the refresh or the tab change, because the history is filled for the
    // player set here. The false leaves playerRow, the row of the players list, where it was.
    updatePlayerSelection(c, g, player, false);
    // Showing the tab fills its list; a History tab on screen is filled anew.
    if (visibleTab == TAB_HISTORY) {
        commands.refresh(RefreshMode::VisibleList);
        return;
    }
    // Set before the hook is called, so that whatever the window asks from within it, state() for
    // one, already sees the History tab.
    visibleTab = TAB_HISTORY;
    if (tabActivated)
        tabActivated(visibleTab);
}

void MainWindowForm::addCoreHandlers()
{
    // Capturing this reference by reference binds the handlers to the MainCommands object and not
    // to the local name, so they stay valid after this function returns.
    MainCommands& cmd = commands;
    setHandler("NewComp", [&cmd](const ControlRow&) { cmd.NewComp(); });
    setHandler("OpenComp", [&cmd](const ControlRow& r) {
        // From a template the command gets an empty name and 1, otherwise the current
        // competition's file name and 0.
        const bool tpl = r.args.fromTemplate;
        cmd.OpenComp(tpl ? std::string() : cmd.current().filename, tpl ? 1 : 0);
    });
    setHandler("SaveComp", [&cmd](const ControlRow& r) {
        // The name is asked for with AskName::Always, or with AskName::AsSetting if
        // askOnFloppyClick is on. Any mode but Normal gets the fixed Export.ovd in place of the
        // competition's own file name.
        const SaveMode mode = r.args.saveMode;
        const AskName ask = r.args.askName;
        const bool askName = ask == AskName::Always || (ask == AskName::AsSetting && theSettings->askOnFloppyClick);
        cmd.SaveComp(mode == SaveMode::Normal ? cmd.current().filename : "Export.ovd", mode, askName);
    });
    setHandler("SaveAllDirty", [&cmd](const ControlRow&) { cmd.SaveAllDirty(); });
    setHandler("importComp", [&cmd](const ControlRow& r) { cmd.importComp("", r.args.saveMode); });
    setHandler("CloseComp", [&cmd](const ControlRow&) { cmd.CloseComp(); });
    setHandler("GenerateGames", [&cmd](const ControlRow&) { cmd.GenerateGames(); });
    // The rounds list's pop-up works on the list's round, which becomes the
    // current round of the group.
    setHandler("GenerateGamesActiveRound", [&cmd](const ControlRow&) {
        selectRoundItem(cmd.current(), cmd.current().activeRoundIndex());
        cmd.GenerateGames();
    });
    setHandler("simulateResults", [&cmd](const ControlRow& r) { cmd.simulateResults(r.args.simulation, false, 0); });
    setHandler("simulateActiveRound", [&cmd](const ControlRow&) {
        // Must precede the simulation, which takes no round of its own. selectRoundItem also
        // clears the game and absence rows.
        selectRoundItem(cmd.current(), cmd.current().activeRoundIndex());
        cmd.simulateResults(2, false, 0);
    });
    setHandler("previousGroup", [&cmd](const ControlRow&) { cmd.previousGroup(); });
    setHandler("nextGroup", [&cmd](const ControlRow&) { cmd.nextGroup(); });
    setHandler("previousRound", [&cmd](const ControlRow&) { cmd.previousRound(); });
    setHandler("nextRound", [&cmd](const ControlRow&) { cmd.nextRound(); });
    setHandler("removeGenerated", [&cmd](const ControlRow&) { cmd.removeGenerated(); });
    setHandler("resetRound", [&cmd](const ControlRow&) { cmd.resetRound(); });
    setHandler("optimizeColors", [&cmd](const ControlRow&) { cmd.optimizeColors(); });
    setHandler("clearResults", [&cmd](const ControlRow&) { cmd.clearResults(); });
    // The Tools menu copies from the round before, replacing the round's own
    // absences and saying when it is done; the absences pop-up says nothing.
    setHandler("copyAbsences",
        [&cmd](const ControlRow&) { cmd.copyAbsences(cmd.current().selectedRoundIndex() - 1, true, true); });
    // Round indices start at 0: with index 2 selected the source is round index 1, and with index
    // 0 selected copyAbsences is handed -1.
    setHandler("copyAbsencesPrevious",
        [&cmd](const ControlRow&) { cmd.copyAbsences(cmd.current().selectedRoundIndex() - 1, true, false); });
    // Without the category-absence dialog (no window) the command is not
    // available.
    setHandler("addAbsByCat", [this, &cmd](const ControlRow& r) {
        // The hook is tested at each click and not at registration, so a window may supply it
        // after the form has been built.
        if (cmd.hooks.categoryAbsence)
            cmd.addAbsByCat();
        else
            notAvailable(r.caption);
    });
    setHandler("addRobinRounds", [&cmd](const ControlRow&) { cmd.addRobinRounds(); });
    setHandler("addKeizerFinal", [&cmd](const ControlRow&) { cmd.addKeizerFinal(); });
    setHandler("generateScheveningen", [&cmd](const ControlRow&) { cmd.generateScheveningen(); });
    setHandler("CheckRanking", [&cmd](const ControlRow&) { cmd.CheckRanking(); });
    setHandler("ListAdjourned", [&cmd](const ControlRow&) { cmd.ListAdjourned(); });
    setHandler("ListNotCompleted", [&cmd](const ControlRow&) { cmd.ListNotCompleted(); });
    setHandler("ListUnrated", [&cmd](const ControlRow&) { cmd.ListUnrated(); });
    setHandler("ListNotSubmitted", [&cmd](const ControlRow&) { cmd.ListNotSubmitted(); });
    setHandler("showStatistics", [&cmd](const ControlRow&) { cmd.showStatistics(); });
    setHandler("copyTabToClipbrd", [this](const ControlRow& r) { copyTabToClipbrd(r); });
    setHandler("viewPlayerHistory", [this](const ControlRow& r) { viewPlayerHistory(r.args.tab); });
    // The pairing-number window, wherever it is opened from. Without the
    // window these entries say so; only the pairing command's question then
    // goes on as if the window had closed with OK.
    setHandler("editPairingNumbers", [this, &cmd](const ControlRow& r) {
        if (cmd.hooks.editPairingNumbers)
            cmd.editPairingNumbers();
        else
            notAvailable(r.caption);
    });
    // The prohibited pairings, from the Base data menu and the Games tab, and
    // on the selected game's pair from the games list's pop-up.
    setHandler("showProhibited", [this, &cmd](const ControlRow& r) {
        // The null game asks for the window without a particular pair; addProhibitedGame below
        // passes the selected game instead.
        if (cmd.hooks.prohibitedPairs)
            cmd.hooks.prohibitedPairs(cmd.current(), nullptr);
        else
            notAvailable(r.caption);
    });
    setHandler("addProhibitedGame", [this, &cmd](const ControlRow& r) {
        // The missing window is tested first, so the message appears even without a selected game.
        // With the window but no game the click does nothing.
        if (!cmd.hooks.prohibitedPairs)
            notAvailable(r.caption);
        else if (Game* game = cmd.current().activeGame())
            cmd.hooks.prohibitedPairs(cmd.current(), game);
    });
    setHandler("activateTab", [this](const ControlRow& r) {
        // The tab is stored before the hook runs, as in viewPlayerHistory, so the window's
        // callbacks see the new one.
        visibleTab = r.args.tab;
        if (tabActivated)
            tabActivated(visibleTab);
    });
    setHandler("resetQuestions", [this, &cmd](const ControlRow&) {
        // Resets the questions of the settings and of the current competition; other open
        // competitions keep theirs.
        theSettings->warnchecks.reset();
        cmd.current().warnChecks.reset();
        processReady();
    });
    setHandler("ResetGameIDs", [this, &cmd](const ControlRow&) {
        // Any answer but Yes leaves the IDs alone, and No is the default.
        if (DialogForm->runYesNo("Really reset the game IDs?", Answer::No) != Answer::Yes)
            return;
        cmd.current().resetGameIDs();
        // resetGameIDs leaves the mark to its caller.
        cmd.current().markChanged();
        processReady();
    });
    // The bye lists are saved, but clearing them leaves the mark alone
    // (Competition::clearByeInfo says why).
    setHandler("clearByeInfo", [this, &cmd](const ControlRow&) {
        cmd.current().clearByeInfo();
        processReady();
    });
    setHandler("ResetLogFile", [](const ControlRow&) {
        // There may be no log file object, in which case the command does nothing.
        if (theLogFile)
            theLogFile->reset("", true);
    });

    // --- print, report and service commands. A command whose window (or
    // writer) is still missing says that it is not available.
    setHandler("printComp", [this, &cmd](const ControlRow& r) {
        // The visible tab decides which report is printed. A tab without one ends silently, before
        // the front end is looked at, so no message appears either.
        const TabReport report = selectedTabReport(cmd.current(), visibleTab);
        if (report.contentType == RC_NONE)
            return;
        if (reports)
            Reporter::Report(cmd.current(), *reports, r.args.destination, report.contentType, report.values);
        else
            notAvailable(r.caption);
    });
    // Reads `reports` when the dialog is wanted, so a front end set later is used. Without one the
    // result is false, the same as from a dialog that returns false.
    const WindowCommands::PrintDialog printDialog = [this] { return reports && reports->runPrintDialog(); };
    // Wraps a command that reports by its result: false brings up the message that it is not
    // available. A command added here must therefore return true whenever that message would be
    // wrong, for instance after doing its work.
    const auto serviceCommand = [this](const std::string& command, std::function<bool(const ControlRow&)> run) {
        setHandler(command, [this, run = std::move(run)](const ControlRow& r) {
            if (!run(r))
                notAvailable(r.caption);
        });
    };
    // Refers to the member, so the handlers below may run only while this form exists.
    WindowCommands& win = windowCommands;
    // printDialog is a local, so each print handler takes its own copy; a reference would dangle
    // once this function returns.
    serviceCommand(
        "PrintBarCodeForms", [&win, printDialog](const ControlRow&) { return win.PrintBarCodeForms(printDialog); });
    serviceCommand(
        "PrintResultForms", [&win, printDialog](const ControlRow&) { return win.PrintResultForms(printDialog); });
    serviceCommand("PrintPairingCards",
        [&win, printDialog](const ControlRow& r) { return win.PrintPairingCards(r.args.repno, printDialog); });
    serviceCommand("PrintNameCards",
        [&win, printDialog](const ControlRow& r) { return win.PrintNameCards(r.args.repno, printDialog); });
    serviceCommand("PrintBarCodeResultChart",
        [&win, printDialog](const ControlRow&) { return win.PrintBarCodeResultChart(printDialog); });
    serviceCommand("ReportXmlDump", [&win](const ControlRow&) { return win.ReportXmlDump(); });
    serviceCommand("ReportPlainDataDump", [&win](const ControlRow&) { return win.ReportPlainDataDump(); });
    serviceCommand("GenerateWebsite", [&win](const ControlRow&) { return win.GenerateWebsite(); });
    serviceCommand("ExcelExch", [&win](const ControlRow&) { return win.ExcelExch(); });
    // The next three commands share ImportPlayers and differ only in the number they pass, so the
    // numbers must match what it expects.
    serviceCommand("ImportPlayersFromFile", [&win](const ControlRow&) { return win.ImportPlayers(1); });
    serviceCommand("AppendPlayersFromFile", [&win](const ControlRow&) { return win.ImportPlayers(2); });
    serviceCommand("ImportIndividualsFromFile", [&win](const ControlRow&) { return win.ImportPlayers(3); });
    serviceCommand("CreateSubmission", [&win](const ControlRow&) { return win.CreateSubmission(); });
    serviceCommand("GenerateMultiple", [&win](const ControlRow&) { return win.GenerateMultiple(); });
    serviceCommand("getBarCodeResults", [&win](const ControlRow&) { return win.getBarCodeResults(); });
    serviceCommand("explainPairing", [&win](const ControlRow&) { return win.explainPairing(-1, -1); });
    serviceCommand("explainGame", [&win](const ControlRow&) { return win.explainGame(); });
    serviceCommand("exchangePairings", [&win](const ControlRow&) { return win.exchangePairings(); });
    serviceCommand("editSettings", [&cmd](const ControlRow&) { return cmd.editSettings(); });
    serviceCommand("runAdvancedSettings", [&cmd](const ControlRow&) { return cmd.runAdvancedSettings(); });
    setHandler("SearchJava", [&cmd](const ControlRow&) { cmd.SearchFile(theSettings->javaname); });
    setHandler("importPGNFile", [&cmd](const ControlRow&) { cmd.importPGNFile(); });
    // --- group and player tools. The twelve Re-arrange entries share one
    // command that tells them apart by the entry's name; the copy/move
    // window is still to come.
    setHandler("shufflePlayers", [&cmd](const ControlRow&) { cmd.shufflePlayers(); });
    // Passes the control's own name and not an argument of the row, so renaming an entry in the
    // control table also changes what sortMenu receives.
    setHandler("sortMenu", [&cmd](const ControlRow& r) { cmd.sortMenu(r.name); });
    setHandler("movePlayer", [this, &cmd](const ControlRow& r) {
        if (cmd.hooks.movePlayerForm)
            cmd.movePlayer();
        else
            notAvailable(r.caption);
    });
    setHandler("modifyAllRatings", [&cmd](const ControlRow&) { cmd.modifyAllRatings(); });
    setHandler("CalculateRatings", [&cmd](const ControlRow&) { cmd.CalculateRatings(); });
    setHandler("copyTPRtoRtg", [&cmd](const ControlRow&) { cmd.copyTPRtoRtg(); });
    setHandler("copyActualtoRtg", [&cmd](const ControlRow&) { cmd.copyActualtoRtg(); });
    setHandler("ExchInitAltRtg", [&cmd](const ControlRow&) { cmd.ExchInitAltRtg(); });
    // --- list editing: the record commands of the tab buttons, the pop-ups
    // and the menu. The Move buttons carry the direction (-1 up, 1 down);
    // the pop-up entries of results and flags carry their key and never
    // move down. A command whose editor is still to come says so.
    cmd.hooks.notAvailable = [this](const std::string& caption) { notAvailable(caption); };
    setHandler("addgroup", [&cmd](const ControlRow&) { cmd.addgroup(); });
    setHandler("changegroup", [&cmd](const ControlRow&) { cmd.changegroup(); });
    setHandler("remgroup", [&cmd](const ControlRow&) { cmd.remgroup(); });
    setHandler("swapGroups", [&cmd](const ControlRow& r) { cmd.swapGroups(r.args.direction); });
    setHandler("addplayer", [&cmd](const ControlRow&) { cmd.addplayer(); });
    setHandler("changeplayer", [&cmd](const ControlRow&) { cmd.changeplayer(); });
    setHandler("remplayer", [&cmd](const ControlRow&) { cmd.remplayer(); });
    setHandler("swapPlayers", [&cmd](const ControlRow& r) { cmd.swapPlayers(r.args.direction); });
    setHandler("addround", [&cmd](const ControlRow&) { cmd.addround(); });
    setHandler("changeround", [&cmd](const ControlRow&) { cmd.changeround(); });
    setHandler("remround", [&cmd](const ControlRow&) { cmd.remround(); });
    setHandler("remAllRounds", [&cmd](const ControlRow&) { cmd.remAllRounds(); });
    setHandler("swapRounds", [&cmd](const ControlRow& r) { cmd.swapRounds(r.args.direction); });
    setHandler("addabsence", [&cmd](const ControlRow&) { cmd.addabsence(); });
    setHandler("changeabsence", [&cmd](const ControlRow&) { cmd.changeabsence(); });
    setHandler("remabsence", [&cmd](const ControlRow&) { cmd.remabsence(); });
    setHandler("swapAbsences", [&cmd](const ControlRow& r) { cmd.swapAbsences(r.args.direction); });
    setHandler("modAbsence", [&cmd](const ControlRow& r) { cmd.modAbsence(r.args.key); });
    setHandler("addgame", [&cmd](const ControlRow&) { cmd.addgame(); });
    setHandler("changegame", [&cmd](const ControlRow&) { cmd.changegame(); });
    setHandler("remgame", [&cmd](const ControlRow&) { cmd.remgame(); });
    setHandler("swapGames", [&cmd](const ControlRow& r) { cmd.swapGames(r.args.direction); });
    setHandler("modgame", [&cmd](const ControlRow& r) { cmd.modgame(r.args.key, false); });
    // The next round, or the last round of the group.
    setHandler("moveGame", [&cmd](const ControlRow& r) {
        // In a group of 7 rounds with index 3 selected, the target is 4, or 6 for the last round.
        // From index 6 the next-round entry hands on 7. Without a selected group nothing is moved.
        const Competition& c = cmd.current();
        const CompGroup* g = c.selectedGroup();
        if (g)
            cmd.moveGame(r.args.toLastRound ? g->nrrounds() - 1 : c.selectedRoundIndex() + 1);
    });
    const std::pair<const char*, BaseDataEditor> baseData[] = {
        { "editPeriods", BaseDataEditor::Periods },
        { "editCategories", BaseDataEditor::Categories },
        { "editTitles", BaseDataEditor::Titles },
        { "editTeams", BaseDataEditor::Teams },
        { "editVenues", BaseDataEditor::Venues },
        { "editGameTypes", BaseDataEditor::GameTypes },
        { "editRatingRules", BaseDataEditor::RatingRules },
        { "editAccelerations", BaseDataEditor::Accelerations },
        { "showExtOppForm", BaseDataEditor::ExtOpponents },
    };
    // The init-capture copies the editor into the handler, since the table is gone after this
    // function; it also avoids capturing a structured binding by its plain name, which C++17 does
    // not allow.
    for (const auto& [command, editor] : baseData)
        setHandler(command, [&cmd, editor = editor](const ControlRow&) { cmd.editBaseData(editor); });
}

void MainWindowForm::setReportFrontEnd(ReportFrontEnd& frontEnd)
{
    // Read at click time by printComp, the print dialog and rankingReport, so these use the new
    // front end without being registered again.
    reports = &frontEnd;
    MainCommands& cmd = commands;
    // The three handlers below hold the front end itself and not the member, so a change of front
    // end must come through this function, which replaces them. Until the first call they don't
    // exist, and dispatch says that their commands are not available.
    ReportFrontEnd& fe = frontEnd;
    setHandler("CreateReport", [&cmd, &fe](const ControlRow& r) {
        Reporter::Report(cmd.current(), fe, r.args.destination, r.args.content, r.args.values);
    });
    // The verification report of the selected group against the engine of
    // the item, over all rounds, into a file the user picks.
    setHandler("runTest", [&cmd, &fe](const ControlRow& r) {
        // testVerify is set before createReport, which needs it to carry out this kind of report.
        Reporter reporter(cmd.current(), fe);
        reporter.testVerify
            = [&cmd](CompGroup& grp, const Reporter::DocumentOpener& open, EngineCode eng, int first, int last) {
                  const auto withEngines = [](PairingVerification& tool) { tool.engineTrf = writeEngineTrf; };
                  const TestVerifyResult result
                      = testverify(grp, open, eng, first, last, cmd.hooks.progress, nullptr, withEngines);
                  // The error is shown here, while the caller learns only whether the test ran;
                  // the two are separate, so a result can carry both.
                  if (!result.error.empty())
                      DialogForm->runError(result.error);
                  return result.ran;
              };
        // The engine number is the report's only value; the rounds are not chosen here but reach
        // the callback as first and last.
        reporter.createReport(RD_FILE, RC_TEST_VERIFY, { int(r.args.engine) });
        // Refreshes everything whatever came of the report, as the result of createReport is not
        // consulted.
        cmd.refresh(RefreshMode::Full);
    });
    setHandler("SwissReport", [&cmd, &fe](const ControlRow& r) {
        // fullSwissRep is read at each click, so a changed option counts from the next report on.
        Reporter::Report(cmd.current(), fe, r.args.destination, RC_SWISS, { cmd.current().fullSwissRep ? 1 : 0 });
    });
}
