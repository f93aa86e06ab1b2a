// The mark of a change over every command that edits saved data: each menu
// command, tab button, pop-up entry and run-time item of the main window, and
// each script command, runs on a competition just saved, and afterwards the
// competition is marked changed exactly when the table says so. Whatever a
// command does, a competition whose file would now be written otherwise is
// marked: a change without the mark is lost without a word at closing.

#include "competition/compgroup.h"
#include "foundation/category.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/options_systems.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/commandtable.h"
#include "shell/inputvalueform.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/shell/scriptfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace changemark_test {

// What a command must leave.
enum class Mark
{
    Set, // the competition is marked changed
    IfAltered, // marked exactly when the saved data differ
    Kept, // left unmarked: the command changes nothing that is saved
    SelectionOnly, // left unmarked: only the selection moved, which the file keeps too
    NotByDesign, // left unmarked although the bye lists it clears are saved
};

const char* markName(Mark m)
{
    switch (m) {
    case Mark::Set:
        return "marked";
    case Mark::IfAltered:
        return "marked when altered";
    case Mark::Kept:
        return "unmarked";
    case Mark::SelectionOnly:
        return "unmarked, only the selection moved";
    case Mark::NotByDesign:
        return "unmarked by design";
    }
    return "";
}

struct MarkTest;
using Step = std::function<void(MarkTest&)>;

// One command: the control that runs it (or, for a run-time item, the
// command called directly), what the competition needs first, and the mark.
struct CommandCase
{
    const char* control;
    Step setup;
    Mark mark;
    Step run = nullptr; // null: the control is clicked
};

struct MarkInput : TInputValueForm
{
    bool showModal(const std::vector<InputQuestion>&) override
    {
        answers[0] = "25";
        return true;
    }
};

struct MarkTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;
    MainWindowForm form { cmd };
    MarkInput input;

    MarkTest()
    {
        cmd.hooks.inputForm = &input;
        cmd.hooks.categoryAbsence = [](Competition&, int& category, int& reason) {
            category = 0;
            reason = ABS_FOR_CLUB;
            return true;
        };
        cmd.hooks.movePlayerForm = [](MovePlayerChoice& c) {
            c.ogrp = 0;
            c.CopyTo = 0;
            c.CopyMode = 1;
            c.sellist = { true, false, true };
            return true;
        };
        theSettings->createOab = false;
    }
    ~MarkTest() override
    {
        cmd.hooks.inputForm = nullptr;
    }

    Competition& comp()
    {
        return cmd.current();
    }
    CompGroup& group()
    {
        return *comp().groups.front();
    }
    Plround& round(int rd)
    {
        return *group().round(rd);
    }
    // Eight players with three played rounds (free games with results), and
    // two more who were absent in each; the second round and its first rows
    // selected; two categories (every player in the first), two venues and
    // a game type.
    void build()
    {
        generate::competition(comp(), 8, 3);
        comp().swissRtgAlg = DUTCH_OVRANDO15; // the built-in Dutch engine
        comp().addCategory();
        comp().addVenue();
        comp().addGameType();
        CompGroup& g = group();
        g.tgtrounds = 7;
        for (int pl : { g.addplayer(true), g.addplayer(true) }) {
            g.players[size_t(pl)]->famName = "Absent " + std::to_string(pl);
            for (int rd = 0; rd < g.nrrounds(); ++rd)
                generate::addAbsence(round(rd), pl, ABS_NO_MSG);
        }
        for (const auto& p : g.players)
            p->catList.setCat(comp().categoryOwner(), 0, true);
        select(1);
    }
    void select(int rd)
    {
        Selection& s = comp().selection;
        s.groupItem = s.groupRow = 0;
        s.roundItem = s.roundRow = rd;
        s.playerRow = s.playerItem = 0;
        s.gameRow = s.absenceRow = 0;
        comp().actGroup = 0;
        group().actRound = rd;
    }
    // The competition as its file holds it: written under its own name, which
    // clears the mark as saving does.
    std::string saved()
    {
        EXPECT_TRUE(comp().writecomp(path("marks.ovd"), SaveMode::Normal));
        return readBytes(path("marks.ovd"));
    }
};

void yes(MarkTest& t)
{
    t.dialog.setNextAnswer(Answer::Yes);
}

// Both parts of a set-up.
Step both(Step a, Step b)
{
    return [a, b](MarkTest& t) {
        a(t);
        b(t);
    };
}

// A round after the three played ones, selected and still to be paired.
void newRound(MarkTest& t)
{
    t.group().addround(true);
    t.select(3);
}

// The fourth round paired, its games without results.
void pairedRound(MarkTest& t)
{
    newRound(t);
    ASSERT_TRUE(t.cmd.GenerateGames());
}

// The first game of the selected round without a result.
void unplayedGame(MarkTest& t)
{
    t.round(1).games[0]->reslt = RES_NONE;
}

// The first round's absences of another reason than the second round's.
void otherAbsences(MarkTest& t)
{
    for (const auto& a : t.round(0).absences)
        a->reason = ABS_WITH_MSG;
}

// The fourth round paired, then every game's colours turned round against
// the players' preferences.
void pairedAgainstColours(MarkTest& t)
{
    pairedRound(t);
    for (const auto& g : t.round(3).games)
        std::swap(g->whitenr, g->blacknr);
}

void renumberedGame(MarkTest& t)
{
    t.round(0).games[0]->GameID = 5000;
    yes(t);
}

// A player of no game, selected.
void playerWithoutGames(MarkTest& t)
{
    t.group().addplayer(true);
    Selection& s = t.comp().selection;
    s.playerRow = s.playerItem = t.group().nrplayers() - 1;
}

void secondGroup(MarkTest& t)
{
    generate::addPlayer(*t.comp().groups[size_t(t.comp().addgroup())]).famName = "Second";
}

void pgnFile(MarkTest& t)
{
    writeBytes(t.path("games.pgn"), "[Annotator \"Group 1 Round 2 Game 1\"]\n\n1. e4 e5 *\n");
    t.cmd.hooks.openDialog = [&t](SaveDialogState& s) {
        s.fileName = t.path("games.pgn");
        return true;
    };
}

void robinGroup(MarkTest& t)
{
    t.comp().pairingsyst = SYSTEM_ROBIN;
    for (int rd = t.group().nrrounds() - 1; rd >= 0; --rd)
        t.group().remround(rd);
    t.group().tgtrounds = 7;
    t.comp().selection.roundItem = -1;
}

void keizerGroup(MarkTest& t)
{
    t.comp().pairingsyst = SYSTEM_KEIZER;
}

void byes(MarkTest& t)
{
    t.round(2).addBye(0);
}

// A competition of teams with members (rated 1800) and minor scores.
void teamMembers(MarkTest& t)
{
    t.comp().useIndividuals = true;
    t.comp().useminor = true;
    for (const auto& p : t.group().players)
        p->individuals[size_t(p->addIndividual())]->initrating = 1800;
}

// Teams of two members, each match played on the boards of a Scheveningen
// schedule of two.
void scheveningenTeams(MarkTest& t)
{
    teamMembers(t);
    for (const auto& p : t.group().players)
        p->addIndividual();
    t.comp().scheveningenSize = 2;
}

void minorScores(MarkTest& t)
{
    t.comp().useminor = true;
    t.comp().useAbsMinor = true;
}

const Step none = [](MarkTest&) {};

// The commands of the main window that edit saved data without a window of
// their own.
const std::vector<CommandCase>& commandCases()
{
    static const std::vector<CommandCase> cases = {
        // Pairing, simulation and the round tools.
        { "GenGames1", newRound, Mark::Set },
        { "PPGenGamesRd", newRound, Mark::Set },
        { "SimulateResults1", pairedRound, Mark::Set },
        { "SimulateTournament1", none, Mark::Set },
        { "PPSimResultsRd", pairedRound, Mark::Set },
        { "rightgm", [](MarkTest& t) { t.select(2); }, Mark::Set }, // next round: a new one
        { "rightabs", none, Mark::SelectionOnly }, // next round: the one there
        { "RemoveGames1", yes, Mark::Set },
        { "Resetround1", yes, Mark::Set },
        { "ClearResults1", yes, Mark::Set },
        { "OptimizeColors1", pairedAgainstColours, Mark::Set },
        { "CopyAbsences1", otherAbsences, Mark::Set },
        { "ppCopyAbsPrevious", otherAbsences, Mark::Set },
        { "ppAddAbsByCat", none, Mark::Set },
        { "GenRRrounds1", robinGroup, Mark::Set },
        { "GenKeizerFinal1", keizerGroup, Mark::Set },
        { "mmGenerateScheveningen", both(scheveningenTeams, yes), Mark::Set }, // over the round's results
        // Group and player tools.
        { "ShufflePlayers1", yes, Mark::Set },
        { "SortPlayersOnName", none, Mark::IfAltered },
        { "SortPlayersOnTitle", none, Mark::IfAltered },
        { "SortPlayersOnRating", none, Mark::IfAltered },
        { "SortPlayersOnRanking", none, Mark::IfAltered },
        { "SortAbsencesByRank", none, Mark::IfAltered },
        { "SortAbsencesByName", none, Mark::IfAltered },
        { "SortAbsencesByPlayerNr", none, Mark::IfAltered },
        { "SortAbsencesByReason", none, Mark::IfAltered },
        { "SortGamesByRank", none, Mark::IfAltered },
        { "SortGamesByGameType", none, Mark::IfAltered },
        { "SortGamesByWhiteName", none, Mark::IfAltered },
        { "SortGamesByBlackName", none, Mark::IfAltered },
        { "MovePlayer1", none, Mark::Set },
        { "Modifyallratings1", none, Mark::Set },
        { "GenerateRatings", teamMembers, Mark::Set },
        { "CopyTPRtoRating", yes, Mark::Set },
        { "CopyActualToRating", yes, Mark::Set },
        { "ExchInitAndAltRtg", yes, Mark::Set },
        { "ImportPGN", pgnFile, Mark::Set },
        { "ResetGameIDs1", renumberedGame, Mark::Set },
        { "ClearByeInformation1", byes, Mark::NotByDesign },
        // The lists' removals and moves.
        { "RemGroupBtn", both(secondGroup, yes), Mark::Set },
        { "MDGrpBtn", secondGroup, Mark::Set },
        { "RemPlayerBtn", both(playerWithoutGames, yes), Mark::Set },
        { "MDPlayerBtn", none, Mark::Set },
        { "RemRoundBtn", yes, Mark::Set },
        { "PPRemoveAllRounds", yes, Mark::Set },
        { "MDRoundBtn", none, Mark::Set },
        { "RemAbsenceBtn", yes, Mark::Set },
        { "MDAbsBtn", none, Mark::Set },
        { "RemGameBtn", yes, Mark::Set },
        { "MDGameBtn", none, Mark::Set },
        { "ppMoveGameNext", none, Mark::Set },
        { "ppMoveGameLast", none, Mark::Set },
        // The pop-ups' keys.
        { "PPWhiteWin", unplayedGame, Mark::Set },
        { "PPDraw", unplayedGame, Mark::Set },
        { "PPBlackWin", unplayedGame, Mark::Set },
        { "PPNoResult", none, Mark::Set },
        { "PPRated", none, Mark::Set },
        { "PPSubmit", none, Mark::Set },
        { "PPFixed", none, Mark::Set },
        { "PPAutoMinor", minorScores, Mark::Set },
        { "PPAutoMinorAbs", minorScores, Mark::Set },
        // The run-time items of the pop-ups and the player list's keys.
        { "ppCategory", none, Mark::Set, [](MarkTest& t) { t.cmd.setCategory(1); } },
        { "ppGameType", none, Mark::Set, [](MarkTest& t) { t.cmd.setGameType(0); } },
        { "ppVenue", none, Mark::Set, [](MarkTest& t) { t.cmd.setVenue(1); } },
        { "ppVenue", none, Mark::Kept, [](MarkTest& t) { t.cmd.setVenue(0); } },
        { "ppCopyAbsSelected", none, Mark::Set, [](MarkTest& t) { t.cmd.copyAbsences(2, false, false); } },
        { "ppMoveGameSelected", none, Mark::Set, [](MarkTest& t) { t.cmd.moveGame(0); } },
        { "PlayerList", none, Mark::Set, [](MarkTest& t) { t.cmd.modPlayer('M'); } },
    };
    return cases;
}

// The commands of the control table that edit nothing the file holds, or
// edit it only in a window of their own (whose store marks the change), or
// replace, save or close the competition.
const std::set<std::string>& otherCommands()
{
    static const std::set<std::string> commands = {
        // Files.
        "NewComp",
        "OpenComp",
        "SaveComp",
        "SaveAllDirty",
        "importComp",
        "CloseComp",
        "Exit",
        // Windows that edit: the record editors, the master-data lists, the
        // import windows and the dialog-driven tools.
        "addgroup",
        "changegroup",
        "addplayer",
        "changeplayer",
        "addround",
        "changeround",
        "addabsence",
        "changeabsence",
        "addgame",
        "changegame",
        "editTeams",
        "editCategories",
        "editTitles",
        "editPeriods",
        "editVenues",
        "editGameTypes",
        "showExtOppForm",
        "showProhibited",
        "addProhibitedGame",
        "editAccelerations",
        "editRatingRules",
        "editPairingNumbers",
        "doQuickAbsEntry",
        "doRoundRobinEntry",
        "getBarCodeResults",
        "exchangePairings",
        "ExcelExch",
        "ImportPlayersFromFile",
        "AppendPlayersFromFile",
        "ImportIndividualsFromFile",
        "runAdvancedSettings",
        "editSettings",
        "saveConfigAs",
        // Looking, listing, reports and checks.
        "copyTabToClipbrd",
        "activateTab",
        "showDiagram",
        "ListAdjourned",
        "ListNotCompleted",
        "ListUnrated",
        "ListNotSubmitted",
        "showStatistics",
        "CheckRanking",
        "viewPlayerHistory",
        "showRatingDetails",
        "explainPairing",
        "explainGame",
        "printComp",
        "CreateReport",
        "SwissReport",
        "runTest",
        "GenerateWebsite",
        "ReportXmlDump",
        "ReportPlainDataDump",
        "PrintPairingCards",
        "PrintNameCards",
        "PrintBarCodeResultChart",
        "PrintBarCodeForms",
        "PrintResultForms",
        "CreateSubmission",
        "GenerateMultiple",
        "previousGroup",
        "nextGroup",
        "previousRound",
        "ViewLast",
        // The program.
        "showBrainGame",
        "resetQuestions",
        "SearchJava",
        "ResetLogFile",
        "checkForUpdates",
        "help",
        "showTips",
        "showSplash",
        "about",
    };
    return commands;
}

// Every command of the window is either walked below or named as one that
// edits no saved data by itself: a new command must take its place in one
// of the two tables.
TEST(ChangeMarkTable, EveryCommandOfTheWindowIsWalkedOrNamedAsNoEdit)
{
    std::set<std::string> walked;
    for (const CommandCase& c : commandCases())
        if (const ControlRow* row = findControl(c.control); row && !c.run)
            walked.insert(row->command);
    for (const ControlRow& row : controlTable()) {
        if (row.isSubmenu())
            continue;
        const bool named = otherCommands().count(row.command) != 0;
        EXPECT_NE(walked.count(row.command) != 0, named) << row.name << ": " << row.command;
    }
    for (const CommandCase& c : commandCases())
        EXPECT_TRUE(findControl(c.control) || c.run) << c.control;
}

struct CommandMarkTest : MarkTest, ::testing::WithParamInterface<size_t>
{
};

TEST_P(CommandMarkTest, AJustSavedCompetitionIsMarkedAsTheRowSays)
{
    const CommandCase& c = commandCases()[GetParam()];
    build();
    c.setup(*this);
    const std::string before = saved();
    ASSERT_FALSE(comp().changed());
    if (c.run)
        c.run(*this);
    else
        ASSERT_TRUE(form.dispatch(c.control));
    EXPECT_EQ(dialog.pendingAnswers(), 0u) << "a question was not asked";
    const bool marked = comp().changed();
    const bool altered = saved() != before;
    switch (c.mark) {
    case Mark::Set:
        EXPECT_TRUE(altered) << "the command did nothing: the case shows no mark; it said: " << dialog.lastMessage;
        EXPECT_TRUE(marked) << markName(c.mark);
        break;
    case Mark::IfAltered:
        EXPECT_EQ(marked, altered) << markName(c.mark);
        break;
    case Mark::Kept:
        EXPECT_FALSE(marked) << markName(c.mark);
        EXPECT_FALSE(altered);
        break;
    case Mark::SelectionOnly:
        EXPECT_FALSE(marked) << markName(c.mark);
        break;
    case Mark::NotByDesign:
        EXPECT_TRUE(altered);
        EXPECT_FALSE(marked) << markName(c.mark);
        break;
    }
}

std::string caseName(const ::testing::TestParamInfo<size_t>& info)
{
    return commandCases()[info.param].control + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandMarkTest, ::testing::Range(size_t(0), commandCases().size()), caseName);

// ---------------------------------------------------------------- script commands

struct ScriptCase
{
    const char* line;
    Mark mark;
};

struct ScriptMarkTest : ScriptFilesTest
{
    std::string saved()
    {
        EXPECT_TRUE(comp().writecomp(comp().filename, SaveMode::Normal));
        return readBytes(comp().filename);
    }
};

// The commands that work on the current competition. "new", "load" and
// "simul" put another one in its place (a template gives the current one
// its settings, and marks it); "save" clears the mark.
TEST_F(ScriptMarkTest, EachScriptCommandMarksTheCurrentCompetitionAsItsRowSays)
{
    const ScriptCase cases[] = {
        { "pair engine=ovd17 round=4", Mark::Set },
        { "pair engine=ovd17 round=4", Mark::Set }, // the last round paired again
        { "rank", Mark::Kept },
        { "report games round=1 \"games\"", Mark::Kept },
        { "verify engine=ovd17 \"verified\"", Mark::Kept },
        { "info", Mark::Kept },
        { "save \"other.ovd\"", Mark::Kept },
        { "default engine=ovd15", Mark::Kept },
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string before = saved();
        ASSERT_FALSE(comp().changed());
        const std::string said = line(c.line);
        EXPECT_TRUE(lineOk) << said;
        const bool marked = comp().changed();
        const bool altered = saved() != before;
        if (c.mark == Mark::Set) {
            EXPECT_TRUE(altered);
            EXPECT_TRUE(marked) << markName(c.mark);
        } else {
            EXPECT_FALSE(marked) << markName(c.mark);
        }
        comp().filename = path("open.ovd");
    }
}

} // namespace changemark_test
