// The pairing run: the checks and refusals before the engine, the
// completion of a paired round, and a run that fails, is cancelled or times
// out leaving the round exactly as it was.

#include "pairing/consolepairingprogress.h"
#include "pairing/pairingrun.h"
#include "pairing/swissengine.h"
#include "records/swissengines.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace pairingrun_test {

// Zero-based player numbers; players after D are written as plain numbers, so 4 is the fifth.
constexpr int A = 0, B = 1, C = 2, D = 3;

// Runs the pairing at once on the test form of the display.
struct TestProgress : PairingProgress
{
    TestPairingDisplay shown;
    int runs = 0;
    PairingDisplay& display() override
    {
        return shown;
    }
    // The pairing itself happens inside the callback, so it must have been called before this
    // returns. The count lets a test prove that the run got this far and was not refused earlier.
    void runModal(CompGroup&, Pairings&, int, const std::function<void()>& pairing) override
    {
        ++runs;
        pairing();
    }
};

// The test form whose clock jumps a second with every report.
struct SlowDisplay : TestPairingDisplay
{
    // Time moves only with the reports, so a time-out comes after a fixed number of engine steps
    // however fast the machine is. The base is called first to keep its counting and cancelling.
    void updatePairingProgress(const Pairings& pt) override
    {
        TestPairingDisplay::updatePairingProgress(pt);
        clock += 1000;
    }
};

struct RunTest : SystemTest
{
    std::ostringstream console;
    RunTest()
    {
        dialog.setConsole(&console);
    }
    ~RunTest() override
    {
        // The stream is a member of this fixture and dies before the base fixture, so the dialog
        // must let go of it first.
        dialog.setConsole(nullptr);
    }
    // Counts pairing byes only; other absences, a manual bye among them, are left out.
    int byes(int rd)
    {
        return g.round(rd)->calcAbsAmount({ ABS_PAIRING_BYE });
    }
    // Adds missing rounds up to the zero-based rd. A test that compares the saved form must add
    // the round itself beforehand, or the new round would show up as a difference.
    bool run(int rd, PairingProgress* progress = nullptr)
    {
        while (g.nrrounds() <= rd)
            round();
        return generateGames(g, rd, { PairingOptions::realRun }, progress);
    }
};

TEST_F(RunTest, ARoundRobinRoundIsCompletedWithByeAndGameIdsInBoardOrder)
{
    comp.pairingsyst = SYSTEM_ROBIN;
    players(5);
    ASSERT_TRUE(run(0));
    const Plround& r = *g.round(0);
    ASSERT_EQ(r.nrgames(), 2);
    EXPECT_EQ(byes(0), 1);
    // Starting from 0 also demands that the first id is positive; the strict comparison makes the
    // ids distinct and rising from board to board.
    int64_t last = 0;
    for (const auto& x : r.games) {
        EXPECT_GT(x->GameID, last);
        last = x->GameID;
    }
}

TEST_F(RunTest, AManualRoundKeepsItsGamesGivesThemIdsAndNoByes)
{
    comp.pairingsyst = SYSTEM_MANUAL;
    players(4);
    // Only A and C get a game. B and D stay without one, and the run must neither pair them nor
    // give them a bye.
    game(round(), C, A, 0).gametype = 0;
    ASSERT_TRUE(run(0));
    ASSERT_EQ(g.round(0)->nrgames(), 1);
    EXPECT_NE(g.round(0)->games[0]->GameID, 0);
    EXPECT_EQ(byes(0), 0);
}

TEST_F(RunTest, OnePlayerToPairGetsTheByeWithoutAnEngine)
{
    comp.pairingsyst = SYSTEM_KEIZER;
    players(3);
    Plround& r = round();
    absence(r, A, 1);
    absence(r, B, 1);
    ASSERT_TRUE(run(0));
    EXPECT_EQ(r.nrgames(), 0);
    ASSERT_EQ(byes(0), 1);
    // The two absences were there first, so the bye is the last entry.
    EXPECT_EQ(r.absences.back()->playernr, C);
}

TEST_F(RunTest, WeakestWithColourGivesTheByeInTheLastScoreGroup)
{
    comp.pairingsyst = SYSTEM_AMALFI;
    comp.byechoice = BYE_WEAKEST_WITH_COLOR;
    players(5);
    Plround& r0 = round();
    game(r0, A, B, RES_WHITE_WINS);
    game(r0, C, D, RES_WHITE_WINS);
    absence(r0, 4, ABS_MANUAL_BYE);
    // Scores A 1, C 1, E 1, B 0, D 0: the bye goes to the bottom group.
    ASSERT_TRUE(run(1)) << console.str();
    ASSERT_EQ(byes(1), 1);
    const int bye = g.round(1)->absences.back()->playernr;
    // B and D both lost with black, so the score group is all the test fixes; either of them will
    // do.
    EXPECT_TRUE(bye == B || bye == D) << bye;
}

// One row is a complete setting with the message it must bring up. Fields that play no part in a
// refusal are filled in all the same.
struct Refusal
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits without
    // spaces.
    const char* name;
    PairingSystem system;
    SwissVariant variant;
    DutchEngine dutchEngine;
    int byechoice, players;
    const char* message;
    // Last and with a default, so that rows in which this engine plays no part can leave it out.
    BursteinEngine bursteinEngine = BURSTEIN_OVRANDO17;
};

// The rows with 6 players show that an unsuitable bye rule is refused even when an even number
// needs no bye. The manual bye is refused because of the odd number, hence its 5.
const Refusal refusals[] = {
    { "DuringPairingWithAnOutsideDutchEngine", SYSTEM_SWISS, SWISS_DUTCH, DUTCH_JAVAFO2, BYE_DURING_PAIRING, 6,
        "'During pairing' pairing allocated bye not compatible with selected pairing engine" },
    { "RemainderWithBuchholz", SYSTEM_SWISS, SWISS_BUCHHOLZ, DUTCH_OVRANDO17, BYE_REMAINDER, 6,
        "'Remainder' pairing allocated bye not compatible with selected pairing engine" },
    { "RemainderWithABuiltInBursteinEngine", SYSTEM_SWISS, SWISS_BURSTEIN, DUTCH_BBP, BYE_REMAINDER, 6,
        "'Remainder' pairing allocated bye not compatible with selected pairing engine", BURSTEIN_OVRANDO15 },
    { "DuringPairingWithTheOutsideBursteinEngine", SYSTEM_SWISS, SWISS_BURSTEIN, DUTCH_OVRANDO17, BYE_DURING_PAIRING, 6,
        "'During pairing' pairing allocated bye not compatible with selected pairing engine", BURSTEIN_BBP },
    { "KeizerWithWeakestWithColour", SYSTEM_KEIZER, SWISS_DUTCH, DUTCH_OVRANDO17, BYE_WEAKEST_WITH_COLOR, 6,
        "Keizer with \"Weakest with Color\" PAB has not been implemented" },
    { "ManualByeWithAnOddNumber", SYSTEM_AMALFI, SWISS_DUTCH, DUTCH_OVRANDO17, BYE_MANUAL, 5,
        "Odd number of players. Pick a pairing bye." },
};

struct RunRefusal : RunTest, ::testing::WithParamInterface<Refusal>
{
};

TEST_P(RunRefusal, IsShownAndNothingIsPaired)
{
    const Refusal& c = GetParam();
    comp.pairingsyst = c.system;
    comp.swsvariant = c.variant;
    comp.swissRtgAlg = c.dutchEngine;
    comp.swissBurstAlg = c.bursteinEngine;
    comp.byechoice = c.byechoice;
    players(c.players);
    // Added before the snapshot, so that a difference afterwards can only come from the refused
    // run.
    round();
    const std::string before = saved();
    EXPECT_FALSE(run(0));
    EXPECT_NE(console.str().find(c.message), std::string::npos) << console.str();
    EXPECT_EQ(saved(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Byes, RunRefusal, ::testing::ValuesIn(refusals), [](const auto& info) { return std::string(info.param.name); });

// The option dialogs offer every engine of the table, so each must pair.
TEST(SwissEngineBindings, EveryEngineHasAPairingFunction)
{
    for (const SwissEngine& e : swissEngines())
        EXPECT_NE(pairingFunction(e), nullptr) << int(e.variant) << " " << e.name;
}

TEST_F(RunTest, AnUnknownSwissVariantFailsWithBothMessages)
{
    comp.swsvariant = SwissVariant(9);
    // A bye choice that the refusals above do not cover, so the run gets past those checks and
    // fails on the variant.
    comp.byechoice = BYE_RANDOM;
    players(4);
    EXPECT_FALSE(run(0));
    const std::string out = console.str();
    const auto variant = out.find("Not implemented Swiss variant.");
    const auto failed = out.find("Pairing process failed");
    ASSERT_NE(variant, std::string::npos) << out;
    ASSERT_NE(failed, std::string::npos);
    // The cause is shown first, then the general failure, and the text for the end state after
    // that; the last search therefore starts at the failure message.
    EXPECT_LT(variant, failed);
    EXPECT_NE(out.find("No valid pairing possible.", failed), std::string::npos);
}

// A Keizer round of seven: the weakest gets the bye before the engine runs.
struct InterruptedRun : RunTest
{
    InterruptedRun()
    {
        comp.pairingsyst = SYSTEM_KEIZER;
        comp.byechoice = BYE_WEAKEST;
        // The odd number matters: when the engine is stopped a bye has already been given, so
        // undoing the run has to remove that as well as the games.
        players(7);
    }
};

TEST_F(InterruptedRun, ACancelledRunLeavesTheRoundAndItsEarlierPairingAsTheyWere)
{
    // A first successful run leaves a pairing and a bye that the cancelled one must bring back.
    ASSERT_TRUE(run(0));
    ASSERT_EQ(byes(0), 1);
    const std::string before = saved();
    TestProgress progress;
    progress.shown.cancelAfter = 1;
    EXPECT_FALSE(run(0, &progress));
    // Proves that the failure came from inside the run and not from a check before it.
    EXPECT_EQ(progress.runs, 1);
    EXPECT_NE(console.str().find("Pairing process failed\nCancelled by user request."), std::string::npos)
        << console.str();
    EXPECT_EQ(saved(), before);
}

TEST_F(InterruptedRun, ATimedOutRunLeavesTheRoundAsItWas)
{
    // At one second per report the limit is reached at the second report.
    comp.pairingTimeOut = 2;
    round();
    const std::string before = saved();
    struct : TestProgress
    {
        SlowDisplay slow;
        // Hands out the slow display in place of the inherited one, whose clock would stand still
        // and never time out.
        PairingDisplay& display() override
        {
            return slow;
        }
    } progress;
    EXPECT_FALSE(run(0, &progress));
    EXPECT_NE(console.str().find("Pairing process failed\nPairing time-out"), std::string::npos) << console.str();
    EXPECT_EQ(g.round(0)->nrgames(), 0);
    EXPECT_EQ(byes(0), 0);
    EXPECT_EQ(saved(), before);
}

TEST_F(RunTest, FixedGamesStayOnTheTopBoards)
{
    comp.pairingsyst = SYSTEM_KEIZER;
    comp.sortPairing = true;
    comp.fixedOnTop = true;
    players(16);
    Plround& r = round();
    // The fixed games are between the four lowest rated players (number 15 has 2400 - 750 = 1650),
    // so sorting by strength alone would not put them on the first two boards.
    game(r, 15, 14, 0).gametype = 0;
    game(r, 13, 12, 0).gametype = 0;
    ASSERT_TRUE(run(0));
    ASSERT_EQ(r.nrgames(), 8);
    EXPECT_EQ(r.games[0]->whitenr, 15);
    EXPECT_EQ(r.games[1]->whitenr, 13);
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(r.games[size_t(i)]->gametype, 1);
}

TEST_F(RunTest, AResumedAdjournedGameIsFinishedAfterSuccessAndAdjournedAfterFailure)
{
    comp.pairingsyst = SYSTEM_KEIZER;
    comp.resumeAdjourned = true;
    comp.autoAdjustToFinished = true;
    players(6);
    Plround& r0 = round();
    game(r0, A, B, RES_ADJOURNED);
    game(r0, C, D, RES_WHITE_WINS);
    game(r0, 4, 5, RES_WHITE_WINS);
    ASSERT_TRUE(run(1)) << console.str();
    // The success reaches back into the earlier round: the adjourned game there is closed, because
    // it now goes on as A-B in the new round.
    EXPECT_EQ(r0.games[0]->reslt, RES_FINISHED);
    EXPECT_EQ(pairs(1).find("A-B"), 0u) << pairs(1);

    // Put back by hand so that the second run again finds a game to resume; when that run is
    // cancelled the result must still be adjourned.
    r0.games[0]->reslt = RES_ADJOURNED;
    TestProgress progress;
    progress.shown.cancelAfter = 1;
    EXPECT_FALSE(run(1, &progress));
    EXPECT_EQ(r0.games[0]->reslt, RES_ADJOURNED);
}

// The console form: the progress lines around the run, and the keys.
struct KeyScript
{
    std::vector<int> keys; // 0: no key at that poll
    size_t next = 0;
    int sleeps = 0;
    ConsoleKeyPoll poll()
    {
        // The first function only looks: a real key stays in place until the second takes it,
        // while a 0 is used up by the look itself. Past the end it reports no key for good. The
        // functions hold a pointer to this script, so it must outlive the progress form.
        return { [this] {
                    if (next >= keys.size())
                        return 0;
                    // A 0 is one poll that finds no key.
                    return keys[next] != 0 ? keys[next] : keys[next++];
                },
            [this] {
                if (next < keys.size())
                    ++next;
            },
            [this](int) { ++sleeps; } };
    }
};

TEST_F(RunTest, TheConsoleFormWritesItsLinesAndEscapeCancels)
{
    comp.pairingsyst = SYSTEM_KEIZER;
    players(8);
    std::ostringstream out;
    KeyScript script { { 27 } };
    ConsolePairingProgress progress(out, script.poll());
    EXPECT_FALSE(run(0, &progress));
    EXPECT_EQ(out.str().rfind("--Round  1 00:00:00  \r", 0), 0u) << out.str();
    // The 30 blanks cover the progress line of 22 characters, and the return puts the cursor back
    // at its start.
    EXPECT_EQ(out.str().substr(out.str().size() - 31), std::string(30, ' ') + "\r");
    EXPECT_NE(console.str().find("Cancelled by user request."), std::string::npos);
    // The next run is not cancelled by the last one's Escape.
    EXPECT_TRUE(run(0, &progress));
}

TEST_F(RunTest, PPausesUntilCAndOtherKeysAreSwallowed)
{
    comp.pairingsyst = SYSTEM_KEIZER;
    players(8);
    std::ostringstream out;
    KeyScript script { { 'P', 0, 'X', 0, 27, 'C' } };
    ConsolePairingProgress progress(out, script.poll());
    // Escape during the pause is swallowed like any other key.
    EXPECT_TRUE(run(0, &progress));
    // All keys were used, so the run did not finish before C had ended the pause.
    EXPECT_EQ(script.next, script.keys.size());
    // Four entries lie between P and C: two empty polls, X and Escape.
    EXPECT_GE(script.sleeps, 4);
}

} // namespace pairingrun_test
