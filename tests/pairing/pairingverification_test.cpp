// Verification and simulation of pairings: the comparison report, the
// re-pairing of existing rounds, the simulated rounds, and the user's
// competition left exactly as it was whatever happens on the copy.

#include "foundation/fileerror.h"
#include "foundation/random.h"
#include "pairing/pairingprogress.h"
#include "pairing/pairingverification.h"
#include "records/plaintextdocument.h"
#include "tests/pairing/swissrun.h"
#include "tests/pairing/systemfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs each pairing at once; cancels the run numbered cancelRun (from 1).
struct CountingProgress : PairingProgress
{
    // One display serves all runs, so its cancel flag has to be set afresh at each run.
    TestPairingDisplay shown;
    int runs = 0;
    int cancelRun = -1;
    PairingDisplay& display() override
    {
        return shown;
    }
    void runModal(CompGroup&, Pairings&, int, const std::function<void()>& pairing) override
    {
        // The count goes up before the comparison, so runs are numbered from 1: with cancelRun 2
        // the flag is false, true, then false again. The default -1 matches no run.
        shown.cancel = ++runs == cancelRun;
        // The pairing is called even in the cancelled run; it has to notice the flag on the
        // display itself, which is why the flag is set first.
        pairing();
    }
};

// Ten players, four rounds paired by the built-in engine 15 and played, of
// six planned.
struct VerifyTest : SystemTest
{
    std::ostringstream console;
    // Held by the fixture because the document handed to testverify is gone by the time the test
    // reads the text.
    std::unique_ptr<PlainTextDocument> doc; // what the last run wrote
    int opened = 0;
    int closed = 0;

    // The document testverify opens, closes and drops: it hands every line
    // on to `doc`, which the test reads afterwards.
    struct Forward : PlainTextDocument
    {
        explicit Forward(VerifyTest& t)
            : test(t)
        {
        }
        void writeline(const std::string& s) override
        {
            test.doc->writeline(s);
        }
        void close() override
        {
            ++test.closed;
        }
        VerifyTest& test;
    };

    VerifyTest()
    {
        // Set before the rounds are paired, so that a failing set-up can show the engine's
        // messages.
        dialog.setConsole(&console);
        comp.swissRtgAlg = DUTCH_OVRANDO15;
        players(10);
        // Two rounds more than are played below, which leaves rounds 5 and 6 for the simulations.
        g.tgtrounds = 6;
        for (int rd = 0; rd < 4; ++rd) {
            // A fixed seed for each round, 1 to 4, makes the tournament the same in each test.
            theRandom().seed(uint64_t(rd) + 1);
            EXPECT_TRUE(runSwissRound(g, rd)) << console.str();
            // The results must be in before the next round is paired, since the scores decide who
            // meets whom.
            g.round(rd)->simResult();
        }
    }
    ~VerifyTest() override
    {
        // The console is a member of this class and dies before the base class that owns the
        // dialog, so the dialog must let go of it here.
        dialog.setConsole(nullptr);
    }
    // The rounds count from 0 and the default last of -1 stands for the last round. The configure
    // function gets the tool before it works, for settings that testverify has no parameter for.
    TestVerifyResult run(EngineCode eng, int first = 0, int last = -1, PairingProgress* progress = nullptr,
        const std::function<void(PairingVerification&)>& configure = {})
    {
        // A new text for each run, so that a loop over several engines compares one report at a
        // time.
        doc = std::make_unique<PlainTextDocument>();
        const int closedBefore = closed;
        TestVerifyResult r = testverify(
            g,
            [this] {
                ++opened;
                return std::unique_ptr<Document>(new Forward(*this));
            },
            eng, first, last, progress, nullptr, configure);
        // Checked for each run of each test: a run that took place closes its document exactly
        // once, and a refused one closes nothing.
        EXPECT_EQ(closed - closedBefore, r.ran ? 1 : 0);
        return r;
    }
    std::string text() const
    {
        // Needs a run before it, as doc is null until then.
        return doc->text();
    }
};

TEST_F(VerifyTest, TheOwnEngineAgreesOnEveryRoundAndOnlyTheRoundNamesAreWritten)
{
    const std::string before = saved();
    // All three codes end at engine 15 here: the first names it, the second takes the
    // competition's engine, and the third keeps that engine because it is a built-in one.
    for (EngineCode eng : { ENGINE_CODE_OVD15, ENGINE_CODE_CURRENT, ENGINE_CODE_NATIVE }) {
        const TestVerifyResult r = run(eng);
        EXPECT_TRUE(r.ran);
        EXPECT_TRUE(r.agreed) << int(eng) << "\n" << text() << console.str();
        EXPECT_EQ(text(), "Round 1\nRound 2\nRound 3\nRound 4\n") << int(eng);
        EXPECT_EQ(r.simulated, nullptr);
    }
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(comp.swissRtgAlg, DUTCH_OVRANDO15);
}

// Engine 17 pairs each round of a tournament paired by engine 15 again, on
// the history of the rounds before it; the report lists, round by round,
// exactly the games and pairing-allocated byes in which the two differ. The
// events are ones where the engines differ in some rounds (with and without
// a bye).
TEST(VerifyEngines, TheOtherBuiltInEngineListsTheRoundsItPairsOtherwise)
{
    // A round as the report writes it: its games, white first, then its
    // pairing-allocated byes.
    const auto items = [](const Plround& r) {
        // Each item ends in a space, as in the report, so joined items can be compared with a line
        // of it directly. Players are stored from 0 and written from 1: white 0 against black 5
        // becomes "1-6 ".
        std::vector<std::string> v;
        for (const auto& x : r.games)
            v.push_back(formatText("%d-%d ", x->whitenr + 1, x->blacknr + 1));
        for (const auto& x : r.absences)
            if (x->reason == ABS_PAIRING_BYE)
                v.push_back(formatText("%d-bye ", x->playernr + 1));
        return v;
    };
    // A one-sided difference, in the order of the first round. Items are compared as text, so the
    // same two players with colours exchanged, "1-6 " and "6-1 ", count as different.
    const auto notIn = [&items](const Plround& a, const Plround& b) {
        const std::vector<std::string> other = items(b);
        std::string s;
        for (const std::string& x : items(a))
            if (std::find(other.begin(), other.end(), x) == other.end())
                s += x;
        return s;
    };
    // The fixture is used here as a plain object, two in one test; the empty TestBody makes the
    // class complete enough to create.
    struct Event : SystemTest
    {
        void TestBody() override
        {
        }
    };
    // Ten players need no bye, nine leave one player over in each round.
    for (const auto& [n, seed] : { std::pair { 10, 3 }, std::pair { 9, 2 } }) {
        Event e;
        std::ostringstream console;
        e.dialog.setConsole(&console);
        e.comp.swissRtgAlg = DUTCH_OVRANDO15;
        e.players(n);
        e.g.tgtrounds = 7;
        for (int rd = 0; rd < 6; ++rd) {
            // The seeds of the two events do not overlap: 301 to 306 for the first, 201 to 206 for
            // the second.
            theRandom().seed(uint64_t(100 * seed + rd + 1));
            ASSERT_TRUE(runSwissRound(e.g, rd)) << console.str();
            e.g.round(rd)->simResult();
        }
        std::string expected;
        int differing = 0;
        for (int rd = 0; rd < 6; ++rd) {
            // A fresh copy for each round keeps the history that of engine 15; going on with one
            // copy would build on engine 17's own earlier rounds.
            auto copy = e.comp.duplicate();
            copy->swissRtgAlg = DUTCH_OVRANDO17;
            CompGroup& cg = *copy->groups.front();
            // Rounds come off from the end until rd are left: for rd 2 the rounds with index 5, 4,
            // 3 and 2 go, and index 2 is then paired again on the first two.
            while (cg.nrrounds() > rd)
                cg.remround(cg.nrrounds() - 1);
            ASSERT_TRUE(runSwissRound(cg, rd)) << rd;
            const std::string mine = notIn(*cg.round(rd), *e.g.round(rd));
            expected += formatText("Round %d\n", rd + 1);
            if (!mine.empty())
                expected += "  Ovd17     : " + mine + "\n  Existing  : " + notIn(*e.g.round(rd), *cg.round(rd)) + "\n";
            differing += !mine.empty();
        }
        // Without a differing round the report would hold nothing but round names and the
        // comparison below would prove little.
        EXPECT_GT(differing, 0) << n;
        PlainTextDocument doc;
        struct Forward : PlainTextDocument
        {
            PlainTextDocument* to = nullptr;
            void writeline(const std::string& s) override
            {
                to->writeline(s);
            }
        };
        const TestVerifyResult r = testverify(e.g,
            [&doc] {
                auto f = std::make_unique<Forward>();
                // The target must be set before the document is handed over, since writeline
                // follows the pointer without a check.
                f->to = &doc;
                return std::unique_ptr<Document>(std::move(f));
            },
            ENGINE_CODE_OVD17, 0, -1, nullptr, nullptr, {});
        EXPECT_FALSE(r.agreed);
        EXPECT_EQ(doc.text(), expected) << n;
        EXPECT_EQ(e.comp.swissRtgAlg, DUTCH_OVRANDO15);
        EXPECT_EQ(e.g.nrrounds(), 6);
        // The console was declared after the event and is destroyed before it, so the dialog must
        // not keep the pointer.
        e.dialog.setConsole(nullptr);
    }
}

TEST_F(VerifyTest, ARoundChangedByHandIsReportedOnBothLines)
{
    // The last round, so that no later pairing sees the changed colours.
    Game& x = *g.round(3)->games[1];
    std::swap(x.whitenr, x.blacknr);
    // Read after the swap, so w and b are the colours of the changed round, and the engine's line
    // has them the other way round: 8-3 on the existing line stands against 3-8 on the engine's.
    const int w = x.whitenr + 1, b = x.blacknr + 1;
    const std::string before = saved();
    const TestVerifyResult r = run(ENGINE_CODE_OVD15);
    EXPECT_FALSE(r.agreed);
    EXPECT_EQ(text(),
        "Round 1\nRound 2\nRound 3\nRound 4\n"
            + formatText("  Ovd15     : %d-%d \n  Existing  : %d-%d \n", b, w, w, b));
    EXPECT_EQ(saved(), before);
}

TEST_F(VerifyTest, ExchangedOpponentsListEveryGameThatDiffers)
{
    Plround& r1 = *g.round(1);
    Game& x = *r1.games[0];
    Game& y = *r1.games[1];
    // The engine's answer is noted before the exchange, the existing pairing after it. Games 1-6
    // and 7-2 become 1-2 and 7-6, so both are listed on both lines.
    const std::string engine = formatText("%d-%d %d-%d ", x.whitenr + 1, x.blacknr + 1, y.whitenr + 1, y.blacknr + 1);
    std::swap(x.blacknr, y.blacknr);
    const std::string existing = formatText("%d-%d %d-%d ", x.whitenr + 1, x.blacknr + 1, y.whitenr + 1, y.blacknr + 1);
    // Limited to round 2: its pairing depends on round 1, which is untouched, while later rounds
    // would be paired on the changed history.
    EXPECT_FALSE(run(ENGINE_CODE_OVD15, 1, 1).agreed);
    EXPECT_EQ(text(), "Round 2\n  Ovd15     : " + engine + "\n  Existing  : " + existing + "\n");
}

TEST_F(VerifyTest, TheRangeIsClampedToTheRounds)
{
    struct Case
    {
        int first, last;
        const char* text;
    };
    // Both ends are inclusive and count from 0, so 1..2 gives rounds 2 and 3. A negative first
    // becomes 0, a last of -1 or 99 becomes the last round, and a range that ends before it starts
    // writes nothing and still counts as agreed.
    const Case cases[] = {
        { -3, -1, "Round 1\nRound 2\nRound 3\nRound 4\n" },
        { 1, 2, "Round 2\nRound 3\n" },
        { 2, 99, "Round 3\nRound 4\n" },
        { 3, 1, "" },
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(run(ENGINE_CODE_CURRENT, c.first, c.last).agreed);
        EXPECT_EQ(text(), c.text) << c.first << ".." << c.last;
    }
}

TEST_F(VerifyTest, AnUnavailableEngineStopsAtTheFirstRoundWithTheRunsMessage)
{
    const std::string before = saved();
    const TestVerifyResult r = run(ENGINE_CODE_JAVAFO2);
    EXPECT_TRUE(r.ran);
    EXPECT_FALSE(r.agreed);
    // The message stands in place of the round name, which is written once the round has been
    // paired.
    EXPECT_EQ(text(), "Could not verify pairing for round 1\n");
    EXPECT_NE(console.str().find("not found"), std::string::npos) << console.str();
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(comp.swissRtgAlg, DUTCH_OVRANDO15);
}

TEST_F(VerifyTest, ACancelInTheMiddleLeavesTheCompetitionAsItWas)
{
    const std::string before = saved();
    CountingProgress progress;
    // Verification takes one run per round, so the second run is round 2. The count of 2 below
    // shows that rounds 3 and 4 were not tried.
    progress.cancelRun = 2;
    const TestVerifyResult r = run(ENGINE_CODE_OVD15, 0, -1, &progress);
    EXPECT_FALSE(r.agreed);
    EXPECT_EQ(progress.runs, 2);
    EXPECT_EQ(text(), "Round 1\nCould not verify pairing for round 2\n");
    EXPECT_EQ(saved(), before);
}

TEST_F(VerifyTest, AnUnknownCodeOpensNothingAndRunsNothing)
{
    const std::string before = saved();
    for (EngineCode eng : { ENGINE_CODE_NONE, EngineCode(2), EngineCode(11), EngineCode(99) }) {
        const TestVerifyResult r = run(eng);
        EXPECT_FALSE(r.ran) << int(eng);
        EXPECT_FALSE(r.agreed);
    }
    // The codes are refused before the document is asked for, so no empty report is left behind.
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(saved(), before);
}

// The tool hands the reason to its caller, which shows it.
TEST_F(VerifyTest, ADocumentThatCannotBeOpenedIsReportedToTheCallerAndNothingRuns)
{
    const std::string before = saved();
    // Drops what the set-up may have written, so that the empty console below speaks for this call
    // alone.
    console.str("");
    // Called directly, since the opener in run() does not throw. The exception must stay inside
    // testverify and come back as the error text.
    const TestVerifyResult r = testverify(
        g, []() -> std::unique_ptr<Document> { throw FileError("out.txt: no room"); }, ENGINE_CODE_SIMULATION, 0, -1);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.error, "out.txt: no room");
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(saved(), before);
}

TEST(EngineCodes, SelectTheEngineAndTheLabel)
{
    struct Case
    {
        EngineCode code;
        DutchEngine current, engine;
        const char* label;
    };
    // A code that names an engine ignores the current one. The native code keeps a current engine
    // 15 or BBP and turns either JaVaFo into engine 17; an unknown code keeps the current engine
    // and gets a label of its own.
    const Case cases[] = {
        { ENGINE_CODE_CURRENT, DUTCH_JAVAFO2, DUTCH_JAVAFO2, "Calculated" },
        { ENGINE_CODE_NATIVE, DUTCH_JAVAFO2, DUTCH_OVRANDO17, "Ovrando" },
        { ENGINE_CODE_NATIVE, DUTCH_JAVAFO1, DUTCH_OVRANDO17, "Ovrando" },
        { ENGINE_CODE_NATIVE, DUTCH_OVRANDO15, DUTCH_OVRANDO15, "Ovrando" },
        { ENGINE_CODE_NATIVE, DUTCH_BBP, DUTCH_BBP, "Ovrando" },
        { ENGINE_CODE_JAVAFO1, DUTCH_OVRANDO15, DUTCH_JAVAFO1, "JaVaFo1" },
        { ENGINE_CODE_JAVAFO2, DUTCH_OVRANDO15, DUTCH_JAVAFO2, "JaVaFo2" },
        { ENGINE_CODE_BBP, DUTCH_OVRANDO15, DUTCH_BBP, "BBPPair" },
        { ENGINE_CODE_OVD15, DUTCH_JAVAFO2, DUTCH_OVRANDO15, "Ovd15" },
        { ENGINE_CODE_OVD17, DUTCH_OVRANDO15, DUTCH_OVRANDO17, "Ovd17" },
        { EngineCode(5), DUTCH_JAVAFO2, DUTCH_JAVAFO2, "Unspecified" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PairingVerification::engineFor(c.code, c.current), c.engine) << int(c.code) << " " << int(c.current);
        EXPECT_EQ(PairingVerification::engineLabel(c.code), c.label) << int(c.code);
    }
}

TEST_F(VerifyTest, APairingAllocatedByeOnlyOneRoundHasIsListed)
{
    Plround& a = round();
    Plround& b = round();
    absence(a, 4, ABS_PAIRING_BYE);
    absence(b, 8, ABS_PAIRING_BYE);
    absence(b, 2, ABS_MANUAL_BYE);
    PlainTextDocument out;
    PairingVerification tool(g);
    // Compares two stored rounds without pairing anything. The heading takes its number from the
    // first round, index 4. Player 2's manual bye is on neither line, because it was not allocated
    // by the pairing.
    EXPECT_FALSE(tool.compareRounds(out, a.index, b.index, "Ovd15", "Existing"));
    EXPECT_EQ(out.text(), "Round 5\n  Ovd15     : 5-bye \n  Existing  : 9-bye \n");
}

TEST_F(VerifyTest, RandomAbsencesFollowTheRates)
{
    struct Case
    {
        double zero, half, full, retire;
        int reason, status;
    };
    // Rates of 0 and 1 take chance out of the test. Retiring gives a zero-point bye as well, and
    // differs from it by the player's status 5; a reason of -1 means no absence.
    const Case cases[] = {
        { 1, 0, 0, 0, ABS_LOSS_BYE, 0 },
        { 0, 1, 0, 0, ABS_DRAW_BYE, 0 },
        { 0, 0, 1, 0, ABS_WIN_BYE, 0 },
        { 0, 0, 0, 1, ABS_LOSS_BYE, 5 },
        { 0, 0, 0, 0, -1, 0 },
    };
    for (const auto& c : cases) {
        comp.zeroPointByeRate = c.zero;
        comp.halfPointByeRate = c.half;
        comp.fullPointByeRate = c.full;
        comp.retireRate = c.retire;
        // The retiring case leaves status 5 on the players, which would spoil the case after it.
        for (const auto& p : g.players)
            p->defaultstatus = 0;
        Plround& r = round();
        // Player 0 is absent already: he must keep his reason and get no second entry, even at a
        // rate of 1.
        absence(r, 0, ABS_WITH_MSG);
        PairingVerification(g).addRandomAbsences(r.index);
        EXPECT_EQ(r.getPlayerStatus(0), ABS_WITH_MSG);
        EXPECT_EQ(r.countabs(0), 1);
        for (int pl = 1; pl < g.nrplayers(); ++pl) {
            EXPECT_EQ(r.getPlayerStatus(pl), c.reason) << pl;
            EXPECT_EQ(g.players[size_t(pl)]->defaultstatus, c.status);
        }
        // Each case starts again from the four played rounds.
        g.remround(r.index);
    }
}

TEST_F(VerifyTest, ASimulationPlaysThePlannedRoundsOnACopyThatReopens)
{
    // The comparison engine is set to the one that pairs the copy, so both pairings of a round
    // must be equal. The default engine is not to be found in these tests.
    const std::string before = saved();
    const TestVerifyResult r = run(ENGINE_CODE_SIMULATION, 0, -1, nullptr,
        [](PairingVerification& tool) { tool.comparisonEngine = DUTCH_OVRANDO15; });
    ASSERT_TRUE(r.ran);
    EXPECT_TRUE(r.agreed) << text() << console.str();
    EXPECT_EQ(text(), "Round 5\nRound 6\n");
    EXPECT_TRUE(r.complete);
    ASSERT_NE(r.simulated, nullptr);
    CompGroup& sg = *r.simulated->groups.front();
    ASSERT_EQ(sg.nrrounds(), 6);
    for (int rd = 0; rd < 6; ++rd)
        EXPECT_TRUE(sg.round(rd)->roundcomplete({ 1, 2, 3, 4, 5 }, -1)) << rd;
    EXPECT_EQ(r.simulated->swissRtgAlg, DUTCH_OVRANDO15);
    EXPECT_EQ(saved(), before);

    const std::string fn = path("simulated.ovd");
    ASSERT_TRUE(r.simulated->writecomp(fn, SaveMode::Normal));
    Competition back;
    ASSERT_TRUE(back.readcomp(fn, SaveMode::Normal));
    EXPECT_EQ(back.groups.front()->nrrounds(), 6);
    // Ten players without absences make five games.
    EXPECT_EQ(back.groups.front()->round(5)->nrgames(), 5);
}

TEST_F(VerifyTest, TheSecondPairingSeesTheRandomAbsencesOfTheRound)
{
    comp.zeroPointByeRate = 0.15;
    comp.fullPointByeRate = 0.1;
    g.tgtrounds = 9;
    // Seeded after the set-up, which uses the same generator, so the absences are the same each
    // time.
    theRandom().seed(7);
    const TestVerifyResult r = run(ENGINE_CODE_SIMULATION, 0, -1, nullptr,
        [](PairingVerification& tool) { tool.comparisonEngine = DUTCH_OVRANDO15; });
    // A second pairing that missed the absences would pair the absent players too and disagree.
    EXPECT_TRUE(r.agreed) << text() << console.str();
    EXPECT_EQ(text(), "Round 5\nRound 6\nRound 7\nRound 8\nRound 9\n");
    ASSERT_NE(r.simulated, nullptr);
    const CompGroup& sg = *r.simulated->groups.front();
    ASSERT_EQ(sg.nrrounds(), 9);
    int byes = 0;
    for (int rd = 4; rd < 9; ++rd) {
        EXPECT_TRUE(sg.round(rd)->roundcomplete({ 1, 2, 3, 4, 5 }, -1)) << rd;
        // Allocated byes are left out, so the check below is met by random absences alone.
        byes += sg.round(rd)->calcAbsAmount({ ABS_LOSS_BYE, ABS_WIN_BYE });
    }
    EXPECT_GT(byes, 0);
}

TEST_F(VerifyTest, AMissingComparisonEngineStopsTheSimulationAfterACompleteRound)
{
    const std::string before = saved();
    const TestVerifyResult r = run(ENGINE_CODE_SIMULATION);
    ASSERT_TRUE(r.ran);
    EXPECT_FALSE(r.agreed);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(text(), "Could not verify pairing for round 5\n");
    EXPECT_NE(console.str().find("not found"), std::string::npos) << console.str();
    ASSERT_NE(r.simulated, nullptr);
    CompGroup& sg = *r.simulated->groups.front();
    // Round 5 was paired by engine 15 and stays, with its results; it is the comparison after it
    // that failed.
    ASSERT_EQ(sg.nrrounds(), 5);
    EXPECT_TRUE(sg.round(4)->roundcomplete({ 1, 2, 3, 4, 5 }, -1));
    EXPECT_EQ(r.simulated->swissRtgAlg, DUTCH_OVRANDO15);
    EXPECT_EQ(saved(), before);
}

TEST_F(VerifyTest, ASimulationWhoseOwnPairingFailsKeepsOnlyCompleteRounds)
{
    // Changed before the state is saved, so the comparison at the end includes it.
    comp.swsvariant = SwissVariant(9);
    const std::string before = saved();
    const TestVerifyResult r = run(ENGINE_CODE_SIMULATION);
    EXPECT_FALSE(r.agreed);
    EXPECT_EQ(text(), "Could not create pairing for round 5\n");
    ASSERT_NE(r.simulated, nullptr);
    // The round that could not be paired is taken off the copy again, leaving the four played
    // ones.
    EXPECT_EQ(r.simulated->groups.front()->nrrounds(), 4);
    EXPECT_EQ(saved(), before);
}

TEST_F(VerifyTest, ASimulationCancelledInTheMiddleLeavesTheCompetitionAsItWas)
{
    const std::string before = saved();
    CountingProgress progress;
    // A simulated round takes two runs, its own pairing and the comparison. Runs 1 and 2 belong to
    // round 5, so run 3 is the pairing of round 6, hence "create" in the message and not "verify".
    progress.cancelRun = 3;
    const TestVerifyResult r = run(ENGINE_CODE_SIMULATION, 0, -1, &progress,
        [](PairingVerification& tool) { tool.comparisonEngine = DUTCH_OVRANDO15; });
    EXPECT_FALSE(r.agreed);
    EXPECT_EQ(text(), "Round 5\nCould not create pairing for round 6\n");
    ASSERT_NE(r.simulated, nullptr);
    EXPECT_EQ(r.simulated->groups.front()->nrrounds(), 5);
    EXPECT_EQ(saved(), before);
}

TEST_F(VerifyTest, ASimulationWithAllRoundsPlayedWritesNothing)
{
    // As many rounds planned as played: nothing is paired, so the missing comparison engine does
    // not matter and the result counts as agreed and complete.
    g.tgtrounds = 4;
    const TestVerifyResult r = run(ENGINE_CODE_SIMULATION);
    EXPECT_TRUE(r.agreed);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(text(), "");
}

} // namespace
