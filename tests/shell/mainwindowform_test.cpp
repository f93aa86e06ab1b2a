// The main window's commands and enabling without a window: every control of
// the table reaches its command's handler or says that it is not available
// yet, the core commands behind the clicks do their work, a second click is
// refused while a pairing runs, the enabling rules over a table of
// competitions, and the copy of the visible list.

#include "competition/compgroup.h"
#include "foundation/settings.h"
#include "pairing/pairingdisplay.h"
#include "pairing/pairingprogress.h"
#include "records/game.h"
#include "records/plround.h"
#include "reports/reportcontent.h"
#include "shell/maincommands.h"
#include "shell/mainlists.h"
#include "shell/mainwindowform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/reports/reportfixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mainwindowform_test {

namespace fs = std::filesystem;

// The fixture's parts are built in declaration order and destroyed in reverse. The form, which is
// given the commands and the front end, therefore comes last and goes before either of them. Tests
// click through form.dispatch and then look at the competition, the console dialog or the recorded
// reports.
struct MainWindowFormTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;
    RecordingFrontEnd frontEnd; // saves every report under saveAs
    MainWindowForm form { cmd, &frontEnd };

    // This asks for the current competition on every call. After a command that opens, closes or
    // selects a competition, the same expression can refer to another one, so don't keep the
    // reference across such a click.
    Competition& comp()
    {
        return cmd.current();
    }
    // front() needs at least one group. The tests can use it straight away because a new
    // competition comes with a group of its own.
    CompGroup& group()
    {
        return *comp().groups.front();
    }
    // A Swiss group of n players, selected, with round 1 added and selected.
    CompGroup& swissGroupWithRound(int n)
    {
        // The seed is fixed, so each run draws the players from the same generator sequence.
        std::mt19937 rng(11);
        generate::players(group(), n, rng);
        group().tgtrounds = 3;
        comp().swissRtgAlg = DUTCH_OVRANDO15; // the built-in Dutch engine
        group().addround(true);
        // The selection is made after addround, when row 0 of the rounds exists.
        select(0, 0);
        return group();
    }
    // Both round fields are set together because commands differ in which one they use: the rounds
    // list's pop-up goes by roundRow, and roundItem is the selected round. A test that needs them
    // apart sets roundRow itself afterwards.
    void select(int grp, int rd)
    {
        comp().selection.groupItem = grp;
        comp().selection.roundItem = rd;
        comp().selection.roundRow = rd;
    }
    // A name missing from the table fails the test here and gives false. A misspelt name can't
    // slip through an EXPECT_FALSE(enabled(...)), and the null row is never dereferenced.
    bool enabled(const std::string& name)
    {
        const ControlRow* row = findControl(name);
        EXPECT_TRUE(row) << name;
        return row && form.stateOf(*row).enabled;
    }
    bool visible(const std::string& name)
    {
        const ControlRow* row = findControl(name);
        EXPECT_TRUE(row) << name;
        return row && form.stateOf(*row).visible;
    }
};

// Takes a copy and drops each '&' that marks a caption's shortcut letter, so "&Open" becomes
// "Open", the form in which messages quote it.
std::string withoutAmpersands(std::string s)
{
    std::erase(s, '&');
    return s;
}

// Two passes over the table: the first checks names and parents, the second clicks each row. In
// between, the real handlers are replaced by a recorder, so the clicks open no files and close no
// competitions.
TEST_F(MainWindowFormTest, EveryControlReachesItsHandlerOrSaysItIsNotAvailableYet)
{
    std::set<std::string> names;
    for (const ControlRow& row : controlTable()) {
        EXPECT_TRUE(names.insert(row.name).second) << "two controls named " << row.name;
        // A control sits in a menu made before it, or on the window itself.
        const ControlRow* parent = findControl(row.parent);
        // These parents belong to the window itself (menu bar, tool bar, tabs, pop-ups) and have
        // no row of their own to look up.
        const bool onWindow = row.parent == "MainMenu" || row.parent == "MainToolbar"
            || std::count(tabNames().begin(), tabNames().end(), row.parent) != 0
            || std::count(popupNames().begin(), popupNames().end(), row.parent) != 0;
        // The pointer comparison means "earlier in the table": both rows are elements of it, so a
        // lower address is a lower index. A submenu row moved below its items fails here.
        EXPECT_TRUE(onWindow || (parent && parent->isSubmenu() && parent < &row)) << row.name << " in " << row.parent;
    }

    std::string reached;
    for (const std::string& command : form.unavailableCommands())
        EXPECT_FALSE(form.hasHandler(command));
    // Only commands that already have a handler are replaced. The others stay without one, so the
    // second pass still sees their "not available yet" message. Several controls may share a
    // command, so the recorder keeps the name of the clicked row, not the command.
    for (const ControlRow& row : controlTable())
        if (!row.isSubmenu() && form.hasHandler(row.command))
            form.setHandler(row.command, [&reached](const ControlRow& r) { reached = r.name; });
    bool refreshed = false;
    form.statesChanged = [&refreshed] { refreshed = true; };

    for (const ControlRow& row : controlTable()) {
        SCOPED_TRACE(row.name);
        // All three traces are cleared for every row; otherwise a click that did nothing would
        // pass on what the row before it left behind.
        reached.clear();
        dialog.lastMessage.clear();
        refreshed = false;
        // dispatch tells whether the click was taken, not whether work was done: it is true for a
        // submenu and for a command without a handler, and false for an unknown name.
        ASSERT_TRUE(form.dispatch(row.name));
        EXPECT_EQ(refreshed, row.place != Place::Popup) << "menus, tool bar and tab buttons end by enabling";
        if (row.isSubmenu()) {
            EXPECT_EQ(reached, "");
            EXPECT_EQ(dialog.lastMessage, "");
        } else if (form.hasHandler(row.command)) {
            EXPECT_EQ(reached, row.name);
        } else {
            EXPECT_EQ(dialog.lastMessage, "\"" + withoutAmpersands(row.caption) + "\" is not available yet.");
        }
    }
    EXPECT_FALSE(form.dispatch("NoSuchControl"));
}

// A handler is found by its command's name only: one registered under a name
// no row runs is never reached, and a click on its control says "not
// available yet" instead.
TEST_F(MainWindowFormTest, EveryHandlerNamesACommandOfTheTable)
{
    EXPECT_EQ(form.strayHandlers(), std::vector<std::string> {});

    // A table cut down to two rows: OpenComp still has its row, NewComp has none. The form's own
    // handlers are checked against it, so NewComp must be reported and OpenComp must not.
    const std::vector<ControlRow> table = {
        { "Load1", Place::Menu, "File1", "&Open", "OpenComp", {}, Rule::Always, Rule::Always, Rule::Never },
        { "File1", Place::Menu, "MainMenu", "&File", "", {}, Rule::Always, Rule::Always, Rule::Never },
    };
    MainWindowForm small(cmd);
    const std::vector<std::string> stray = small.strayHandlers(table);
    EXPECT_EQ(std::count(stray.begin(), stray.end(), "OpenComp"), 0);
    EXPECT_EQ(std::count(stray.begin(), stray.end(), "NewComp"), 1) << "a handler whose row is gone";

    struct Case
    {
        const char* command;
        bool stray;
    } cases[] = {
        { "SaveComp", false }, // a command of the table, handled again
        { "Savecomp", true }, // misspelt
        { "NoSuchCommand", true },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        // Each case gets a new form, because a handler once set stays registered and would show up
        // as stray in the cases after it.
        MainWindowForm f(cmd);
        f.setHandler(k.command, [](const ControlRow&) {});
        const std::vector<std::string> found = f.strayHandlers();
        // The whole list is compared: a misspelt name must be the one stray found, and handling
        // SaveComp again must add none.
        EXPECT_EQ(found, k.stray ? std::vector<std::string> { k.command } : std::vector<std::string> {});
    }
}

// The same report items exist once per destination, told apart by the prefix of their name. The
// test puts prefix and item together and checks the arguments each row hands to its command.
TEST_F(MainWindowFormTest, EveryDestinationMakesTheReportItsItemNames)
{
    const std::pair<const char*, int> prefixes[]
        = { { "Pr", RD_PRINTER }, { "Rep", RD_FILE }, { "Mail", RD_MAIL }, { "View", RD_SCREEN } };
    for (const auto& [prefix, dest] : prefixes) {
        SCOPED_TRACE(prefix);
        const std::string p = prefix;
        // A report row's destination, content and values.
        const auto report = [](const ControlRow* row) {
            // The arguments are flattened to destination, content, then the values, so one
            // comparison covers them all. "Pr" with "ExpectancyRat" must give { RD_PRINTER,
            // RC_EXPECTANCY, 1 }, and the "Scr" item differs only in its last value, 2.
            std::vector<int> args { row->args.destination, row->args.content };
            args.insert(args.end(), row->args.values.begin(), row->args.values.end());
            return args;
        };
        EXPECT_EQ(report(findControl(p + "ExpectancyRat")), std::vector<int>({ dest, RC_EXPECTANCY, 1 }));
        EXPECT_EQ(report(findControl(p + "ExpectancyScr")), std::vector<int>({ dest, RC_EXPECTANCY, 2 }));
        EXPECT_EQ(report(findControl(p + "ExpectancyByRoundRat")), std::vector<int>({ dest, RC_ROUND_EXPECTANCY, 1 }));
        EXPECT_EQ(report(findControl(p + "ExpectancyByRoundScr")), std::vector<int>({ dest, RC_ROUND_EXPECTANCY, 2 }));
        EXPECT_EQ(findControl(p + "CrossTableName")->parent, p + "CrossTable");
    }
    EXPECT_TRUE(findControl("MailAvailablePlayers"));
    // A lower-case printer prefix gives a lower-case file prefix; three file
    // items carry the letter case the language files name them by.
    EXPECT_TRUE(findControl("repGameListGroup"));
    for (const char* name : { "RepAvailablePlayers", "repAllRounds", "RepRoundRobin1" })
        EXPECT_TRUE(findControl(name)) << name;
    EXPECT_EQ(findControl("repAllRounds")->args.content, RC_ALL_ROUNDS);
    EXPECT_EQ(findControl("RepRoundRobin1")->parent, "RepBergertables1");
}

TEST_F(MainWindowFormTest, FileCommandsSaveOpenAndClose)
{
    comp().name = "Club";
    comp().filename = path("club.ovd");
    // With a file name set and marked as known, Save1 writes straight to that path instead of
    // asking for one.
    comp().nameKnown = true;
    comp().markChanged();
    EXPECT_TRUE(enabled("Saveall1"));
    ASSERT_TRUE(form.dispatch("Save1"));
    EXPECT_TRUE(fs::exists(path("club.ovd")));
    EXPECT_FALSE(comp().changed());
    EXPECT_FALSE(enabled("Saveall1"));
    // The second status text is the file name without its directory; the full path is kept for the
    // hint.
    EXPECT_EQ(form.statusTexts(), std::vector<std::string>({ "Club", "club.ovd", "Swiss" }));
    EXPECT_EQ(form.statusHint(), path("club.ovd"));

    ASSERT_TRUE(form.dispatch("NewButton"));
    EXPECT_EQ(cmd.list().nrCompetitions(), 2);
    EXPECT_NE(comp().name, "Club");
    comp().markChanged();
    EXPECT_TRUE(form.statusTexts().at(1).ends_with(" *"));
    // The click counts as taken although the close is cancelled, so the count of competitions on
    // the next line is what shows that nothing was closed.
    ASSERT_TRUE(form.dispatch("Close1")) << "the console answers the save question with Cancel";
    EXPECT_EQ(cmd.list().nrCompetitions(), 2);
    // Once marked as saved, the competition closes without a question, and the one saved before
    // becomes current again.
    comp().markSaved();
    ASSERT_TRUE(form.dispatch("Close1"));
    EXPECT_EQ(cmd.list().nrCompetitions(), 1);
    EXPECT_EQ(comp().name, "Club");
}

// Each save item's row says when the save dialog asks for a name and in
// which mode the file is written: an export leaves out what only the user's
// own file holds (the selected group).
TEST_F(MainWindowFormTest, EachSaveItemAsksAndWritesAsItsRowSays)
{
    // askOnFloppyClick matters to SaveButton alone: Save1 doesn't ask even with it on, and SaveAs1
    // and Export1 ask even with it off. ownFile is false only for the export.
    struct Case
    {
        const char* control;
        bool askOnFloppyClick;
        bool asked;
        bool ownFile;
    } cases[] = {
        { "Save1", true, false, true },
        { "SaveAs1", false, true, true },
        { "SaveButton", false, false, true },
        { "SaveButton", true, true, true },
        { "Export1", false, true, false },
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.control) + (k.askOnFloppyClick ? " asking" : ""));
        const std::string own = path("own" + std::to_string(n) + ".ovd");
        // The number goes up after both names are made, giving own0 and chosen0, then own1 and
        // chosen1. A file left by an earlier case can't satisfy the exists check of a later one.
        const std::string chosen = path("chosen" + std::to_string(n++) + ".ovd");
        // The name is set anew for every case, so one chosen in an earlier save dialog does not
        // carry over.
        comp().filename = own;
        comp().nameKnown = true;
        theSettings->askOnFloppyClick = k.askOnFloppyClick;
        bool asked = false;
        // This stands in for the user: it notes that the dialog came up, fills in the other name
        // and accepts by returning true. Own and chosen names differ, so the file that exists
        // shows whether the answer was used.
        cmd.hooks.saveDialog = [&](SaveDialogState& state) {
            asked = true;
            state.fileName = chosen;
            return true;
        };
        ASSERT_TRUE(form.dispatch(k.control));
        EXPECT_EQ(asked, k.asked);
        const std::string written = k.asked ? chosen : own;
        ASSERT_TRUE(fs::exists(written));
        std::ifstream in(written);
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(xml.find("<ActGroup>") != std::string::npos, k.ownFile);
    }
    // The hook captures locals of the loop body by reference. They are gone once the loop ends, so
    // it must not stay installed.
    cmd.hooks.saveDialog = nullptr;
}

TEST_F(MainWindowFormTest, RecentFilesAndOpenCompetitionsHaveItemsOfTheirOwn)
{
    comp().name = "Club";
    // Saving under this path also puts the file on the recent list, which is what lets
    // openRecent(0) find it further down.
    ASSERT_TRUE(cmd.SaveComp2(path("club.ovd"), SaveMode::Normal, true, false));
    ASSERT_TRUE(form.dispatch("BlankCompetition1"));
    ASSERT_EQ(cmd.list().nrCompetitions(), 2);
    EXPECT_EQ(form.openCompetitionNames().at(0), "club.ovd");
    EXPECT_TRUE(form.isCurrentCompetition(1));
    ASSERT_TRUE(form.selectCompetition(0));
    EXPECT_EQ(comp().name, "Club");
    // Two competitions are open, so 0 and 1 are valid and 2 is the first index refused.
    EXPECT_FALSE(form.selectCompetition(2));

    // Club is the current competition here, so it is the one closed. The blank one remains, which
    // shows that openRecent really brings Club back from its file.
    ASSERT_TRUE(form.dispatch("Close1"));
    ASSERT_NE(comp().name, "Club");
    ASSERT_TRUE(form.openRecent(0));
    EXPECT_EQ(comp().name, "Club");
    EXPECT_EQ(comp().filename, path("club.ovd"));
    // An index equal to the size is one past the last recent file and is refused.
    EXPECT_FALSE(form.openRecent(int(settings.Recent.size())));
}

TEST_F(MainWindowFormTest, PairingCommandsPairTheirRound)
{
    CompGroup& g = swissGroupWithRound(8);
    ASSERT_TRUE(form.dispatch("GenGames1"));
    // Eight players make four games.
    EXPECT_EQ(g.round(0)->nrgames(), 4);
    ASSERT_TRUE(form.dispatch("PPSimResults"));
    for (const auto& game : g.round(0)->games)
        EXPECT_NE(game->reslt, RES_NONE);

    // The rounds list's pop-up pairs the round chosen in the list, which
    // becomes the selected round.
    g.addround(true);
    // Only roundRow is set to the new round. The check after the click expects roundItem to be 1
    // as well, so pairing from the pop-up also selects the round.
    comp().selection.roundRow = 1;
    ASSERT_TRUE(form.dispatch("PPGenGamesRd"));
    EXPECT_EQ(comp().selection.roundItem, 1);
    EXPECT_EQ(g.round(1)->nrgames(), 4);
}

TEST_F(MainWindowFormTest, ReportItemsWriteTheirReportThroughTheFrontEnd)
{
    generate::competition(comp(), 6, 2);
    select(0, 1);
    frontEnd.saveAs = path("cross.txt");
    ASSERT_TRUE(form.dispatch("RepCrossTablePlayer"));
    ASSERT_TRUE(fs::exists(frontEnd.saveAs));
    EXPECT_GT(fs::file_size(frontEnd.saveAs), 0u);

    // The report window is handed what it needs to make the report again.
    ASSERT_TRUE(form.dispatch("ViewCrossTableName"));
    // Only reports for the screen are added to shown. The file report made before left it empty,
    // so the first View item brings it to one.
    ASSERT_EQ(frontEnd.shown.size(), 1u);
    EXPECT_EQ(frontEnd.shown[0].contentType, RC_CROSSTABLE);
    EXPECT_EQ(frontEnd.shown[0].values, std::vector<int>({ 2 }));
    ASSERT_TRUE(form.dispatch("ViewProgressRankName"));
    ASSERT_EQ(frontEnd.shown.size(), 2u);
    EXPECT_EQ(frontEnd.shown[1].contentType, RC_PROGRESS);
    EXPECT_EQ(frontEnd.shown[1].values, std::vector<int>({ 2, 0 }));
}

TEST_F(MainWindowFormTest, RankingItemsReportTheirLayoutWithTheirGrouping)
{
    generate::competition(comp(), 6, 2);
    select(0, 1);
    comp().categoryIndex = 0;
    comp().periodIndex = -1;
    // The loop below asks for layout 0, so there must be at least one.
    ASSERT_GE(comp().nrRankLayouts(), 1);
    ASSERT_EQ(form.rankLayoutNames().size(), size_t(comp().nrRankLayouts()));
    // Full, selected category and period, by team, by country, by category.
    const std::vector<int> expected[]
        = { { 0, -1, -1, 0 }, { 0, 0, -1, 0 }, { 0, -1, -1, 2 }, { 0, -1, -1, 3 }, { 0, -1, -1, 1 } };
    for (size_t menu = 0; menu < rankingMenus().size(); ++menu) {
        SCOPED_TRACE(menu);
        frontEnd.shown.clear();
        ASSERT_TRUE(form.rankingReport(RD_SCREEN, int(menu), 0));
        ASSERT_EQ(frontEnd.shown.size(), 1u);
        EXPECT_EQ(frontEnd.shown[0].contentType, RC_RANKING);
        EXPECT_EQ(frontEnd.shown[0].values, expected[menu]);
    }
    // The number of layouts is itself one past the last valid index, so the request is refused.
    EXPECT_FALSE(form.rankingReport(RD_SCREEN, 0, comp().nrRankLayouts()));
}

// The answers to remembered questions are kept in two places, the settings and the competition.
// Both start with other values than 0, so the test shows that one command resets all five in each.
TEST_F(MainWindowFormTest, ResetQuestionsAsksAgainEverywhere)
{
    settings.warnchecks.readFromString("1~2~1~2~1");
    comp().warnChecks.readFromString("2~2~2~2~2");
    ASSERT_TRUE(form.dispatch("mmResetQuestions"));
    EXPECT_EQ(settings.warnchecks.writeToString(), "0~0~0~0~0");
    EXPECT_EQ(comp().warnChecks.writeToString(), "0~0~0~0~0");
    EXPECT_EQ(dialog.lastMessage, "Process ready!");
}

// Runs the pairing at once, clicking the window while it runs.
struct ClickingProgress : PairingProgress
{
    struct Display : PairingDisplay
    {
        void updatePairingProgress(const Pairings&) override
        {
        }
        bool cancelled() const override
        {
            return false;
        }
    } shown;
    // Must be set before a pairing starts, as runModal uses it without a check.
    MainWindowForm* form = nullptr;
    std::vector<bool> accepted;
    bool busyWhileRunning = false;
    PairingDisplay& display() override
    {
        return shown;
    }
    // Called from inside the dispatch that started the pairing, so these clicks arrive while the
    // outer command is unfinished. They cover a second pairing, another command, a submenu and a
    // change of competition. The pairing is run only afterwards; without that call the round would
    // stay without games.
    void runModal(CompGroup&, Pairings&, int, const std::function<void()>& pairing) override
    {
        busyWhileRunning = form->busy();
        accepted.push_back(form->dispatch("GenGamesBtn"));
        accepted.push_back(form->dispatch("NewButton"));
        accepted.push_back(form->dispatch("File1"));
        accepted.push_back(form->selectCompetition(0));
        pairing();
    }
};

TEST_F(MainWindowFormTest, NoSecondCommandStartsWhileThePairingRuns)
{
    CompGroup& g = swissGroupWithRound(6);
    ClickingProgress progress;
    progress.form = &form;
    // With this hook in place the command hands its pairing to runModal above, which gives the
    // test its moment in the middle of the run.
    cmd.hooks.progress = &progress;
    std::vector<bool> busyStates;
    form.busyChanged = [&busyStates](bool busy) { busyStates.push_back(busy); };

    ASSERT_TRUE(form.dispatch("GenGames1"));
    EXPECT_TRUE(progress.busyWhileRunning);
    EXPECT_EQ(progress.accepted, std::vector<bool>({ false, false, false, false }));
    // Exactly one change to busy and one back: the refused clicks raise no notice of their own and
    // don't end the busy state early.
    EXPECT_EQ(busyStates, std::vector<bool>({ true, false }));
    EXPECT_EQ(g.round(0)->nrgames(), 3);
    EXPECT_FALSE(form.busy());
    EXPECT_TRUE(form.dispatch("NewButton")) << "the next click after the run is taken";
}

// --- enabling over a table of competitions

enum StateKind
{
    NO_GROUP,
    EMPTY_GROUP,
    PAIRED_ROUND,
    RESULTS_ENTERED,
    FIDE_EARLIER_ROUND,
    MANUAL_SYSTEM,
    STATE_COUNT
};

// Each column is one competition, built from scratch, and each row one control. Reading along a
// row shows which states switch a control off: GenGames1 needs a round and is off on an earlier
// round in FIDE mode and under the Manual system, while RemoveGames1 stays on under Manual.
TEST_F(MainWindowFormTest, EnablingFollowsTheCompetition)
{
    struct Case
    {
        const char* control;
        bool expected[STATE_COUNT];
    };
    // Columns: no group selected, an empty group, a paired round without
    // results, a round with results, FIDE mode on an earlier round, a Manual
    // round.
    const Case cases[] = {
        { "AddGroupBtn", { 1, 1, 1, 1, 1, 1 } },
        { "AddPlayerBtn", { 0, 1, 1, 1, 1, 1 } },
        { "AddRoundBtn", { 0, 1, 1, 1, 1, 1 } },
        { "PrPlayers", { 0, 1, 1, 1, 1, 1 } },
        { "Diagram1", { 0, 0, 1, 1, 1, 1 } },
        { "ViewCrossTable", { 0, 0, 1, 1, 1, 1 } },
        { "GenGames1", { 0, 0, 1, 1, 0, 0 } },
        { "GenGamesBtn", { 0, 0, 1, 1, 0, 0 } },
        { "PPGenGames", { 0, 0, 1, 1, 0, 0 } },
        { "PPGenGamesRd", { 0, 0, 1, 1, 0, 0 } },
        { "RemoveGames1", { 0, 0, 1, 1, 0, 1 } },
        { "AddGameBtn", { 0, 0, 1, 1, 1, 1 } },
        { "mmPairingNrs", { 0, 0, 1, 1, 1, 0 } },
        { "ExplainPairing1", { 0, 0, 1, 1, 1, 0 } },
        { "Importsettings1", { 1, 1, 1, 1, 0, 1 } },
        { "prFloatGameFile", { 0, 0, 1, 1, 1, 0 } },
    };
    for (int kind = 0; kind < STATE_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        // New commands for every state, so no players, rounds or selection carry over from the one
        // before.
        MainCommands commands;
        MainWindowForm f { commands };
        Competition& c = commands.current();
        CompGroup& g = *c.groups.front();
        std::mt19937 rng(5);
        switch (kind) {
        case NO_GROUP:
            // A new competition has its group selected; this one lets it go.
            c.selection = {};
            c.actGroup = -1;
            break;
        case EMPTY_GROUP:
            c.selection.groupItem = 0;
            break;
        // Both states are paired in the same way, and only then is the system set. Pairing is not
        // on offer under Manual, so the switch has to come after GenerateGames.
        case PAIRED_ROUND:
        case MANUAL_SYSTEM:
            generate::players(g, 6, rng);
            c.swissRtgAlg = DUTCH_OVRANDO15; // the built-in Dutch engine
            g.addround(true);
            c.selection = {};
            c.selection.groupItem = 0;
            c.selection.roundItem = c.selection.roundRow = 0;
            ASSERT_TRUE(commands.GenerateGames());
            c.pairingsyst = kind == MANUAL_SYSTEM ? SYSTEM_MANUAL : SYSTEM_SWISS;
            break;
        case RESULTS_ENTERED:
        // Three rounds are made. The state with results selects index 2, the last one; the FIDE
        // state selects index 0, which has later rounds after it. That choice and fideMode are the
        // only differences between the two columns.
        case FIDE_EARLIER_ROUND:
            generate::competition(c, 6, 3);
            c.fideMode = kind == FIDE_EARLIER_ROUND;
            c.selection.groupItem = 0;
            c.selection.roundItem = c.selection.roundRow = kind == FIDE_EARLIER_ROUND ? 0 : 2;
            break;
        }
        for (const Case& k : cases)
            EXPECT_EQ(f.stateOf(*findControl(k.control)).enabled, k.expected[kind]) << k.control;
    }
}

TEST_F(MainWindowFormTest, AGroupCanBeAddedUpToTheLimit)
{
    // The loop stops one group short of the limit, so the button is still on; the next group fills
    // the last place and turns it off.
    while (comp().nrgroups() < Competition::maxGroups - 1)
        comp().addgroup();
    EXPECT_TRUE(enabled("AddGroupBtn"));
    comp().addgroup();
    EXPECT_FALSE(enabled("AddGroupBtn"));
    EXPECT_TRUE(enabled("PPAddGroup")) << "the pop-up leaves the limit to the command";
}

// With two rounds and index 1 selected there is a round to the left but none to the right.
// Allowing round expansion enables the step beyond the last round, on the games tab and the
// absentees' alike.
TEST_F(MainWindowFormTest, TheNextRoundButtonFollowsRoundExpansion)
{
    generate::competition(comp(), 6, 2);
    select(0, 1);
    EXPECT_FALSE(enabled("rightgm"));
    EXPECT_TRUE(enabled("leftgm"));
    settings.allowRoundExpansion = true;
    EXPECT_TRUE(enabled("rightgm"));
    EXPECT_TRUE(enabled("rightabs"));
}

TEST_F(MainWindowFormTest, GamesDoNotMoveWhileOnlyUnfinishedOnesAreListed)
{
    // Six players give three games in rows 0 to 2. Row 1 has a neighbour on both sides and can
    // move either way; row 2 can't move down.
    generate::competition(comp(), 6, 1);
    select(0, 0);
    comp().selection.gameRow = 1;
    EXPECT_TRUE(enabled("MUGameBtn"));
    EXPECT_TRUE(enabled("MDGameBtn"));
    comp().selection.gameRow = 2;
    EXPECT_FALSE(enabled("MDGameBtn")) << "the last game";
    // The results are cleared first so that the games count as unfinished and stay listed under
    // the filter. EditGameBtn being on shows that a game is still chosen, so the filter is what
    // stops the moves.
    group().round(0)->clearResult();
    comp().showUnfinishedGamesOnly = true;
    comp().selection.gameRow = 1;
    EXPECT_TRUE(enabled("EditGameBtn"));
    EXPECT_FALSE(enabled("MUGameBtn"));
    EXPECT_FALSE(enabled("MDGameBtn"));
}

// The controls are checked under the default settings and again with all three settings changed,
// on the same form. Visibility is thus worked out from the settings at each call, not fixed when
// the form is made.
TEST_F(MainWindowFormTest, SettingsDecideWhatIsShown)
{
    EXPECT_TRUE(visible("Saveall1"));
    EXPECT_TRUE(visible("MenuCompetition"));
    EXPECT_FALSE(visible("ExtraTools"));
    EXPECT_FALSE(visible("mmAdvancedSettings"));
    settings.OneCompOpenAtStart = true;
    settings.allowExtraTools = true;
    settings.expertMode = true;
    EXPECT_FALSE(visible("Saveall1"));
    EXPECT_FALSE(visible("Close1"));
    EXPECT_FALSE(visible("MenuCompetition"));
    EXPECT_TRUE(visible("ExtraTools"));
    EXPECT_TRUE(visible("mmAdvancedSettings"));
    EXPECT_FALSE(visible("mmSplash"));
}

TEST_F(MainWindowFormTest, TheListToolsNeedAListTab)
{
    const bool listTab[MAIN_TAB_COUNT] = { false, false, true, false, true, true, true, true };
    for (int tab = 0; tab < MAIN_TAB_COUNT; ++tab) {
        SCOPED_TRACE(tabNames()[size_t(tab)]);
        // The name of the View menu's item is the tab's caption with "1" added, as in "Games1".
        // Clicking it sets visibleTab, which the enabling of both list tools then follows.
        ASSERT_TRUE(form.dispatch(tabCaptions()[size_t(tab)] + "1")) << "the View menu's item";
        EXPECT_EQ(form.visibleTab, tab);
        EXPECT_EQ(enabled("CopyButton"), listTab[tab]);
        EXPECT_EQ(enabled("MailSelectedTab"), listTab[tab]);
    }
}

// A list of fixed cells.
struct FixedList : ListSource
{
    std::vector<ListColumn> cols;
    std::vector<std::vector<std::string>> rows;

    const std::vector<ListColumn>& columns() const override
    {
        return cols;
    }
    int rowCount() const override
    {
        return int(rows.size());
    }
    std::string cell(int row, int col) const override
    {
        return rows.at(size_t(row)).at(size_t(col));
    }
    int recordOf(int) const override
    {
        return -1;
    }
};

// "Copy list" and the tool bar's Copy button put the visible tab's list on
// the clipboard: its captions, then its rows, the cells joined by the
// settings' separator and every line ended by the platform's line end (no
// CR, which pastes as "^M" in a Linux editor or terminal). The Competition
// tab has no list to copy.
TEST_F(MainWindowFormTest, CopyListJoinsTheVisibleListByTheSettingsSeparator)
{
    FixedList list;
    list.cols = { { "Nr" }, { "Name" }, { "Pts" } };
    // The cells are chosen for their edge cases: a comma inside a name, a character of two bytes,
    // and an empty cell.
    list.rows = { { "1", "Adler, Ann", "1\xc2\xbd" }, { "2", "", "0" } };
    std::vector<MainList> asked;
    std::vector<std::string> copied;
    form.shownList = [&](MainList which) {
        asked.push_back(which);
        return &list;
    };
    form.setClipboardText = [&](const std::string& text) { copied.push_back(text); };
    // Used only when sepcd is 5, the last case; the other codes have separators of their own.
    settings.auxsep = "::";
    // Cells are joined as they are, without quoting: with code 4 the comma in "Adler, Ann" stands
    // beside the separating ones. An empty cell keeps its place, so the second row becomes "2,,0",
    // or "2::::0" with the separator "::".
    const struct
    {
        int sepcd;
        const char* text;
    } cases[] = {
        { 0, "Nr Name Pts\n1 Adler, Ann 1\xc2\xbd\n2  0\n" },
        { 1, "Nr\tName\tPts\n1\tAdler, Ann\t1\xc2\xbd\n2\t\t0\n" },
        { 4, "Nr,Name,Pts\n1,Adler, Ann,1\xc2\xbd\n2,,0\n" },
        { 5, "Nr::Name::Pts\n1::Adler, Ann::1\xc2\xbd\n2::::0\n" },
    };
    form.visibleTab = TAB_RANKING;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sepcd);
        settings.sepcd = k.sepcd;
        copied.clear();
        asked.clear();
        ASSERT_TRUE(form.dispatch("Copylist1"));
        // One click must set the clipboard exactly once, with the complete text, and ask for the
        // visible tab's list exactly once.
        EXPECT_EQ(copied, std::vector<std::string> { k.text });
        EXPECT_EQ(asked, std::vector<MainList> { MainList::Ranking });
    }
    // Each list tab copies its own list, through either control.
    for (int tab = TAB_GROUPS; tab < MAIN_TAB_COUNT; ++tab) {
        form.visibleTab = tab;
        asked.clear();
        ASSERT_TRUE(form.dispatch(tab % 2 ? "CopyButton" : "Copylist1"));
        // The lists are numbered in the order of the tabs from TAB_GROUPS on, so subtracting it
        // gives the list to expect. Reordering either enumeration breaks this match.
        EXPECT_EQ(asked, std::vector<MainList> { MainList(tab - TAB_GROUPS) }) << tabNames()[size_t(tab)];
    }
    form.visibleTab = TAB_COMPETITION;
    copied.clear();
    // The click is taken, but the clipboard is left alone rather than set to an empty text.
    ASSERT_TRUE(form.dispatch("Copylist1"));
    EXPECT_TRUE(copied.empty());
}

// The games list copied: the column captions on the first line, then one
// line per game as listed, each with that game's cells.
TEST_F(MainWindowFormTest, CopiedGamesListHasTheCaptionsThenALinePerGame)
{
    generate::competition(comp(), 8, 1);
    select(0, 0);
    const Plround& rd = *group().round(0);
    const std::unique_ptr<ListSource> games = makeGameList(comp(), group().round(0));
    // The form gets a plain pointer, and the list stays owned by this test. For any other tab the
    // answer is null.
    form.shownList = [&games](MainList which) { return which == MainList::Games ? games.get() : nullptr; };
    std::string copied;
    form.setClipboardText = [&copied](const std::string& text) { copied = text; };
    settings.sepcd = 1; // tab
    ASSERT_TRUE(form.dispatch("Games1"));
    ASSERT_TRUE(form.dispatch("CopyButton"));

    EXPECT_EQ(copied.find('\r'), std::string::npos);
    ASSERT_FALSE(copied.empty());
    EXPECT_EQ(copied.back(), '\n');
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(copied);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string>& cells = lines.emplace_back();
        // getline yields no last field when the text ends right after a separator. The added tab
        // closes the last cell, so a line "7\t" still gives two cells, "7" and an empty one, and
        // the cell count below holds.
        std::istringstream fields(line + "\t");
        for (std::string cell; std::getline(fields, cell, '\t');)
            cells.push_back(cell);
    }
    ASSERT_EQ(int(lines.size()), rd.nrgames() + 1);
    std::vector<std::string> captions;
    for (const ListColumn& c : games->columns())
        captions.push_back(c.caption);
    EXPECT_EQ(lines[0], captions);
    const auto result = std::find(captions.begin(), captions.end(), "Result") - captions.begin();
    // If no column is called "Result", find returns the end and the index equals the number of
    // captions. Stopping here keeps the loop from reading past each line.
    ASSERT_LT(size_t(result), captions.size());
    for (int row = 0; row < rd.nrgames(); ++row) {
        ASSERT_EQ(lines[size_t(row) + 1].size(), captions.size()) << row;
        EXPECT_EQ(lines[size_t(row) + 1][size_t(result)], rd.games[size_t(games->recordOf(row))]->resultText()) << row;
    }
}

} // namespace mainwindowform_test
