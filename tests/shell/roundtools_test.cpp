// The round commands of the main window without a window: the group and round
// selectors (a new round at the end that must be saved), the round tools with
// their questions and FIDE-mode refusals, copying absences, absences by
// category, round-robin rounds and the round check.

#include "foundation/category.h"
#include "foundation/infoform.h"
#include "pairing/pairingdisplay.h"
#include "pairing/pairingprogress.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace roundtools_test {

struct RoundToolsTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;
    std::vector<RefreshMode> refreshes;
    std::vector<std::pair<MainList, int>> refills;

    RoundToolsTest()
    {
        cmd.hooks.refresh = [this](RefreshMode mode) { refreshes.push_back(mode); };
        cmd.hooks.updateList = [this](MainList list, int idx) { refills.emplace_back(list, idx); };
    }

    Competition& comp()
    {
        return cmd.current();
    }
    // One group of six players with `rounds` complete rounds (free games
    // with results), round `selected` selected and nothing to save yet.
    CompGroup& played(int rounds, int selected)
    {
        generate::competition(comp(), 6, rounds);
        CompGroup& g = *comp().groups.front();
        comp().selection.groupItem = 0;
        comp().selection.roundItem = selected;
        comp().markSaved();
        return g;
    }
    // Runs a command with a fresh record of what it said and refreshed.
    void run(const std::function<void()>& command)
    {
        dialog.lastMessage.clear();
        refreshes.clear();
        refills.clear();
        command();
    }
};

TEST_F(RoundToolsTest, NextRoundOnTheLastRoundAddsARoundToSaveUpToTheLimit)
{
    CompGroup& g = played(2, 1);
    g.tgtrounds = 4;
    comp().fideMode = true;
    for (int press = 0; press < 5; ++press)
        run([&] { cmd.nextRound(); });
    ASSERT_EQ(g.nrrounds(), 4) << "FIDE mode adds none beyond the planned rounds";
    EXPECT_EQ(dialog.lastMessage, txt(TXT_FIDE_TOO_MANY_ROUNDS));
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(comp().selection.roundItem, 3);
    EXPECT_EQ(g.actRound, 3);

    // Outside FIDE mode the user decides beyond the plan; with nothing
    // selected the new round comes at the end as well.
    comp().fideMode = false;
    comp().markSaved();
    comp().selection.roundItem = -1;
    dialog.setNextAnswer(Answer::No);
    run([&] { cmd.nextRound(); });
    EXPECT_EQ(g.nrrounds(), 4);
    EXPECT_FALSE(comp().changed());
    run([&] { cmd.nextRound(); }); // the console's default answer is Yes
    ASSERT_EQ(g.nrrounds(), 5);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(comp().selectedRound(), g.round(4));
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Rounds, 4 } }));
    EXPECT_EQ(refreshes, std::vector<RefreshMode> { RefreshMode::VisibleList });
}

TEST_F(RoundToolsTest, TheSelectorsMoveOneStepAndForgetTheRowsOfTheRoundLeft)
{
    CompGroup& g0 = played(3, 0);
    CompGroup& g1 = *comp().groups[size_t(comp().addgroup())];
    generate::addRound(g1);
    generate::addRound(g1);
    g1.actRound = 1;
    Selection& s = comp().selection;

    s.gameRow = 2;
    s.absenceRow = 1;
    run([&] { cmd.nextRound(); });
    EXPECT_EQ(s.roundItem, 1);
    EXPECT_EQ(g0.actRound, 1);
    EXPECT_EQ(s.gameRow, -1);
    EXPECT_EQ(s.absenceRow, -1);
    EXPECT_EQ(refreshes, std::vector<RefreshMode> { RefreshMode::VisibleList });
    run([&] { cmd.previousRound(); });
    run([&] { cmd.previousRound(); });
    EXPECT_EQ(s.roundItem, 0);
    EXPECT_TRUE(refreshes.empty()) << "no round before the first";

    // The next group shows its own current round, and the first group's
    // comes back with it.
    run([&] { cmd.nextGroup(); });
    EXPECT_EQ(s.groupItem, 1);
    EXPECT_EQ(comp().actGroup, 1);
    EXPECT_EQ(s.roundItem, 1);
    EXPECT_EQ(refreshes, std::vector<RefreshMode> { RefreshMode::Full });
    run([&] { cmd.nextGroup(); });
    EXPECT_EQ(s.groupItem, 1);
    EXPECT_TRUE(refreshes.empty()) << "no group after the last";
    run([&] { cmd.previousGroup(); });
    EXPECT_EQ(s.groupItem, 0);
    EXPECT_EQ(s.roundItem, 0);
    EXPECT_FALSE(comp().changed());
}

TEST_F(RoundToolsTest, FideModeKeepsThePairingOfAnEarlierRound)
{
    const struct
    {
        const char* command;
        void (MainCommands::*run)();
        TextId warning;
    } cases[] = {
        { "removeGenerated", &MainCommands::removeGenerated, TXT_FIDE_NO_CHANGE_EARLIER_PAIRING },
        { "resetRound", &MainCommands::resetRound, TXT_FIDE_NO_RESET_EARLIER_ROUND },
        { "optimizeColors", &MainCommands::optimizeColors, TXT_FIDE_NO_CHANGE_EARLIER_PAIRING },
    };
    CompGroup& g = played(3, 1);
    comp().fideMode = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        dialog.setNextAnswer(Answer::Yes); // a Yes that no question may take
        run([&] { (cmd.*c.run)(); });
        EXPECT_EQ(dialog.lastMessage, txt(c.warning));
        EXPECT_EQ(g.round(1)->nrgames(), 3);
        EXPECT_FALSE(comp().changed());
    }
}

TEST_F(RoundToolsTest, RemovingFreeGamesKeepsTheFixedOnesAndAsksOnlyWhenThereAreFree)
{
    CompGroup& g = played(2, 1);
    Plround& r = *g.round(1);
    for (const auto& game : r.games)
        game->gametype = 0;
    run([&] { cmd.removeGenerated(); });
    EXPECT_EQ(dialog.lastMessage, "") << "nothing generated, nothing asked";
    EXPECT_EQ(r.nrgames(), 3);

    r.games.back()->gametype = 1;
    generate::addAbsence(r, 0, ABS_PAIRING_BYE);
    run([&] { cmd.removeGenerated(); });
    EXPECT_EQ(dialog.lastMessage, txt(TXT_ASK_REMOVE_FREE_GAMES));
    EXPECT_EQ(r.nrgames(), 3) << "the default No keeps them";
    EXPECT_FALSE(comp().changed());

    dialog.setNextAnswer(Answer::Yes);
    run([&] { cmd.removeGenerated(); });
    EXPECT_EQ(r.nrgames(), 2);
    EXPECT_EQ(r.nrabsences(), 0) << "the pairing's bye goes with its games";
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(dialog.lastMessage, "Process ready!");
}

TEST_F(RoundToolsTest, ClearingResultsTakesThemOutOnlyOnYes)
{
    CompGroup& g = played(1, 0);
    const auto withResult = [&g] {
        int n = 0;
        for (const auto& game : g.round(0)->games)
            n += game->reslt != RES_NONE ? 1 : 0;
        return n;
    };
    run([&] { cmd.clearResults(); });
    EXPECT_EQ(dialog.lastMessage, txt(TXT_ASK_CLEAR_RESULTS));
    EXPECT_EQ(withResult(), 3) << "the default No keeps them";
    EXPECT_FALSE(comp().changed());

    dialog.setNextAnswer(Answer::Yes);
    run([&] { cmd.clearResults(); });
    EXPECT_EQ(withResult(), 0);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(dialog.lastMessage, "Process ready!");
}

// New Scheveningen boards replace boards that hold results: asked first, and
// No (the answer a script gets) keeps everything; on Yes the matches lose
// their results with their boards, in the file written afterwards too.
TEST_F(RoundToolsTest, ScheveningenBoardsOverResultsOnlyOnYesAndTheMatchResultsGoWithThem)
{
    CompGroup& g = played(1, 0);
    comp().useIndividuals = comp().useminor = true;
    comp().scheveningenSize = 2;
    for (const auto& p : g.players)
        for (int m = 0; m < 2; ++m)
            p->addIndividual();
    Plround& r = *g.round(0);
    for (const auto& game : r.games) {
        for (const int res : { BRES_WHITE_WINS, BRES_DRAW }) {
            Board& b = *game->boards[size_t(game->addBoard())];
            b.whitenr = b.blacknr = b.index;
            b.reslt = res;
        }
        game->reslt = RES_WHITE_WINS;
        game->autoMinor = true;
        game->whiteminor = 1.5;
        game->blackminor = 0.5;
    }
    comp().markSaved();
    run([&] { cmd.generateScheveningen(); });
    EXPECT_EQ(dialog.lastMessage, txt(TXT_ASK_CLEAR_RESULTS));
    for (const auto& game : r.games) {
        EXPECT_EQ(game->nrBoards(), 2) << "the default No keeps the boards";
        EXPECT_EQ(game->reslt, RES_WHITE_WINS);
    }
    EXPECT_FALSE(comp().changed());

    dialog.setNextAnswer(Answer::Yes);
    run([&] { cmd.generateScheveningen(); });
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(dialog.lastMessage, "Process ready!");
    const std::string fn = path("scheveningen.ovd");
    ASSERT_TRUE(comp().writecomp(fn, SaveMode::Normal));
    Competition back;
    ASSERT_TRUE(back.readcomp(fn, SaveMode::Normal)) << dialog.lastMessage;
    for (const Plround* round : { &r, back.groups.front()->round(0) })
        for (const auto& game : round->games) {
            EXPECT_EQ(game->nrBoards(), 4);
            EXPECT_EQ(game->reslt, RES_NONE);
            EXPECT_DOUBLE_EQ(game->whiteminor + game->blackminor, 0);
        }

    // Boards without results are replaced without a question.
    run([&] { cmd.generateScheveningen(); });
    EXPECT_EQ(dialog.lastMessage, "Process ready!");
}

TEST_F(RoundToolsTest, CopyingAbsencesTakesThoseOfThePreviousRoundButNotItsByes)
{
    CompGroup& g = played(2, 1);
    generate::addAbsence(*g.round(0), 4, ABS_WITH_MSG);
    generate::addAbsence(*g.round(0), 5, ABS_PAIRING_BYE);
    generate::addAbsence(*g.round(1), 3, ABS_NO_MSG);
    MainWindowForm form(cmd);

    // The absences pop-up: the round's own absences go, no ready message.
    run([&] { form.dispatch("ppCopyAbsPrevious"); });
    ASSERT_EQ(g.round(1)->nrabsences(), 1);
    EXPECT_EQ(g.round(1)->absences[0]->playernr, 4);
    EXPECT_EQ(g.round(1)->absences[0]->reason, ABS_WITH_MSG);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Absences, -1 } }));

    // The Tools menu says when it is done; the first round has no round
    // before it to copy from.
    run([&] { form.dispatch("CopyAbsences1"); });
    EXPECT_EQ(dialog.lastMessage, "Process ready!");
    EXPECT_EQ(g.round(1)->nrabsences(), 1);
    comp().selection.roundItem = 0;
    comp().markSaved();
    run([&] { form.dispatch("CopyAbsences1"); });
    EXPECT_EQ(g.round(0)->nrabsences(), 2);
    EXPECT_FALSE(comp().changed());
}

TEST_F(RoundToolsTest, AbsencesByCategoryReplaceTheCategorysAbsencesAndMustBeSaved)
{
    CompGroup& g = played(1, 0);
    const int cat = comp().addCategory();
    for (const int p : { 0, 2 })
        g.player(p)->catList.setCat(comp().categoryOwner(), cat, true);
    Plround& r = *g.round(0);
    generate::addAbsence(r, 2, ABS_NO_MSG);
    generate::addAbsence(r, 1, ABS_NO_MSG);

    run([&] { cmd.addAbsByCat(); });
    EXPECT_EQ(r.nrabsences(), 2) << "no dialog, nothing done";
    cmd.hooks.categoryAbsence = [](Competition&, int&, int&) { return false; };
    run([&] { cmd.addAbsByCat(); });
    EXPECT_EQ(r.nrabsences(), 2) << "cancelled";
    EXPECT_FALSE(comp().changed());

    cmd.hooks.categoryAbsence = [cat](Competition&, int& category, int& reason) {
        category = cat;
        reason = ABS_FOR_CLUB;
        return true;
    };
    run([&] { cmd.addAbsByCat(); });
    std::vector<std::pair<int, int>> absences;
    for (const auto& ab : r.absences)
        absences.emplace_back(ab->playernr, ab->reason);
    EXPECT_EQ(
        absences, (std::vector<std::pair<int, int>> { { 1, ABS_NO_MSG }, { 0, ABS_FOR_CLUB }, { 2, ABS_FOR_CLUB } }));
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Absences, -1 } }));
}

// A pairing run that the user cancels before it pairs.
struct CancelledProgress : PairingProgress
{
    struct Display : PairingDisplay
    {
        void updatePairingProgress(const Pairings&) override
        {
        }
        bool cancelled() const override
        {
            return true;
        }
    } shown;
    PairingDisplay& display() override
    {
        return shown;
    }
    void runModal(CompGroup&, Pairings&, int, const std::function<void()>&) override
    {
    }
};

TEST_F(RoundToolsTest, RoundRobinRoundsFillACycleWithinThePlan)
{
    CompGroup& g = played(0, -1);
    comp().pairingsyst = SYSTEM_ROBIN;
    CancelledProgress cancelled;
    cmd.hooks.progress = &cancelled;
    run([&] { cmd.addRobinRounds(); });
    EXPECT_EQ(g.nrrounds(), 0) << "a cancelled pairing leaves no empty round";

    cmd.hooks.progress = nullptr;
    run([&] { cmd.addRobinRounds(); });
    ASSERT_EQ(g.nrrounds(), 5);
    for (int rd = 0; rd < 5; ++rd)
        EXPECT_EQ(g.round(rd)->nrgames(), 3) << rd;
    EXPECT_TRUE(comp().changed());
    // The first new round is selected, and the tab in view refreshed: the
    // games page shows its games.
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Rounds, 0 } }));
    EXPECT_EQ(refreshes, std::vector<RefreshMode> { RefreshMode::VisibleList });
    EXPECT_EQ(comp().selectedRound(), g.round(0));

    // A group that holds whole cycles gets one more, except in FIDE mode
    // beyond the planned rounds.
    g.tgtrounds = 5;
    comp().fideMode = true;
    run([&] { cmd.addRobinRounds(); });
    EXPECT_EQ(g.nrrounds(), 5);
    EXPECT_EQ(comp().selectedRound(), g.round(0)) << "nothing added: the selection stays";
    comp().fideMode = false;
    run([&] { cmd.addRobinRounds(); });
    EXPECT_EQ(g.nrrounds(), 10);
    EXPECT_EQ(comp().selectedRound(), g.round(5));
}

// Rounds the arbiter added beforehand and left empty take the schedule's
// first rounds; none of the schedule's games is lost, and a second run adds
// the return cycle.
TEST_F(RoundToolsTest, RoundRobinRoundsFillTheEmptyRoundsAtTheEndFirst)
{
    struct Case
    {
        int players;
        int emptyFirst; // empty rounds added before the command
        int cycles; // whole cycles the first run leaves
    };
    const Case cases[] = {
        { 4, 0, 1 },
        { 4, 1, 1 },
        { 4, 3, 1 },
        { 4, 5, 2 },
        { 5, 0, 1 },
        { 5, 1, 1 },
        { 5, 3, 1 },
        { 6, 3, 1 },
        { 7, 1, 1 },
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.players << " players, " << tc.emptyFirst << " empty rounds");
        comp().groups.front() = std::make_unique<CompGroup>(comp(), 0);
        generate::competition(comp(), tc.players, 0);
        CompGroup& g = *comp().groups.front();
        comp().pairingsyst = SYSTEM_ROBIN;
        comp().selection.groupItem = 0;
        for (int i = 0; i < tc.emptyFirst; ++i)
            g.addround(false);
        const int cycle = tc.players % 2 == 0 ? tc.players - 1 : tc.players;

        run([&] { cmd.addRobinRounds(); });
        ASSERT_EQ(g.nrrounds(), tc.cycles * cycle);
        run([&] { cmd.addRobinRounds(); });
        ASSERT_EQ(g.nrrounds(), (tc.cycles + 1) * cycle) << "the second run adds one cycle";
        EXPECT_EQ(comp().selectedRound(), g.round(tc.cycles * cycle));

        for (int c = 0; c <= tc.cycles; ++c) {
            // Each pair meets once in every cycle; an odd group gives each
            // player one bye in it.
            std::vector<std::vector<int>> met(size_t(tc.players), std::vector<int>(size_t(tc.players)));
            std::vector<int> byes(size_t(tc.players));
            for (int rd = c * cycle; rd < (c + 1) * cycle; ++rd) {
                const Plround& r = *g.round(rd);
                EXPECT_EQ(r.nrgames(), tc.players / 2) << "round " << rd + 1;
                std::vector<int> seen(size_t(tc.players));
                for (const auto& x : r.games) {
                    ++met[size_t(x->whitenr)][size_t(x->blacknr)];
                    ++met[size_t(x->blacknr)][size_t(x->whitenr)];
                    ++seen[size_t(x->whitenr)];
                    ++seen[size_t(x->blacknr)];
                }
                for (const auto& a : r.absences) {
                    EXPECT_EQ(a->reason, ABS_PAIRING_BYE);
                    ++byes[size_t(a->playernr)];
                    ++seen[size_t(a->playernr)];
                }
                EXPECT_EQ(seen, std::vector<int>(size_t(tc.players), 1)) << "round " << rd + 1;
            }
            for (int a = 0; a < tc.players; ++a)
                for (int b = 0; b < tc.players; ++b)
                    EXPECT_EQ(met[size_t(a)][size_t(b)], a == b ? 0 : 1)
                        << "players " << a << " and " << b << " in cycle " << c + 1;
            EXPECT_EQ(byes, std::vector<int>(size_t(tc.players), tc.players % 2)) << "cycle " << c + 1;
        }
    }
}

TEST_F(RoundToolsTest, TheRoundCheckAddsTheByeCheckInFideMode)
{
    // Round 2: one game fewer, its two players each with a bye.
    CompGroup& g = played(2, 1);
    Plround& r = *g.round(1);
    const int white = r.games.back()->whitenr;
    const int black = r.games.back()->blacknr;
    r.remgame(r.nrgames() - 1);
    generate::addAbsence(r, white, ABS_PAIRING_BYE);
    generate::addAbsence(r, black, ABS_MANUAL_BYE);

    run([&] { cmd.CheckRanking(); });
    EXPECT_EQ(dialog.lastMessage, "No errors found.");
    comp().fideMode = true;
    InfoForm->caption.clear();
    run([&] { cmd.CheckRanking(); });
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_EQ(InfoForm->caption, txt(TXT_CHK_ERRORS_FOUND));
}

} // namespace roundtools_test
