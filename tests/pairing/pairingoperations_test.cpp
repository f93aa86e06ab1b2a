// What the engines do through the session: make and take back games and
// byes, and the run's stop conditions, with what each writes to the log.

#include "pairing/consolepairingdisplay.h"
#include "tests/pairing/pairingfixture.h"

#include <gtest/gtest.h>

namespace pairingoperations_test {

// The letters are zero-based player numbers in start rank order, so A is number 0 here but appears
// as [1] in the log.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;

struct OperationsTest : PairingTest
{
    OperationsTest()
    {
        players(6);
        g.tgtrounds = 9;
        // Both categories are on because the tests count lines of both kinds; a test about the
        // filter itself narrows this again.
        settings.logConfig = LOG_PAIRING | LOG_GAMES;
    }
    // Counts over the whole log written so far, so in a test with several sessions the numbers add
    // up from one session to the next.
    int count(const std::string& text)
    {
        const std::string log = logText();
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    }
    // Looks only at the first round and does not check idx, so assert the number of games before
    // calling it.
    const Game& gameAt(int idx)
    {
        return *g.round(0)->games[size_t(idx)];
    }
};

TEST_F(OperationsTest, GamesTakeTheirColoursByTheColourRule)
{
    // After one round A, C, E want black; B, D, F white.
    game(round(), A, B, RES_DRAW);
    game(round(0), C, D, RES_DRAW);
    game(round(0), E, F, RES_DRAW);
    round();
    comp.preferredPlayer = 0;
    comp.acolprefcol = TIE_COLOUR_ALTERNATE; // by the lower player number, the first colour white
    comp.acolselect = 1;
    comp.acolfirstcol = FIRST_COLOUR_WHITE;
    auto pt = open(1);
    const Plround& r = *g.round(1);
    // A had white and D black in round 1, so their wishes do not clash: A is named first below,
    // yet D must get white.
    ASSERT_EQ(pt->p(A, D).colPref, Colour::Black);
    EXPECT_EQ(pt->genGame(A, D, 2), 0);
    EXPECT_EQ(r.games[0]->whitenr, D);
    EXPECT_EQ(r.games[0]->gametype, 1);
    EXPECT_EQ(r.games[0]->reslt, RES_NONE);
    // With 0 as the third argument the first player named gets white whatever the wishes are: C
    // wants black here and still has white. With 2 the colour rule decides.
    EXPECT_EQ(pt->genGame(C, B, 0), 1);
    EXPECT_EQ(r.games[1]->whitenr, C); // the engine decided
    // Two who want the same colour with the same history are left to the
    // settings, decided when the game is made: an even lower number gives
    // the first player named white, an odd one black.
    pt->resetPairings();
    ASSERT_EQ(pt->p(A, C).colPref, Colour::None);
    pt->genGame(C, A, 2);
    // The lower number is A's 0, which is even, so C, named first, has white.
    EXPECT_EQ(r.games[0]->whitenr, C);
    ASSERT_EQ(pt->p(B, D).colPref, Colour::None);
    pt->genGame(B, D, 2);
    // The lower number is B's 1, which is odd, so B, named first, has black and D white.
    EXPECT_EQ(r.games[1]->whitenr, D);
    EXPECT_EQ(pt->pairs, 2);
    EXPECT_EQ(pt->nravail(), 2);
    EXPECT_EQ(pt->avail(A), playinfo::paired);
}

// A game made with 4 as the third argument is a resumed one: it takes both players out of the
// available ones (6 - 2 = 4) but is not counted in pairs. Withdrawing it must therefore not lower
// the count either.
TEST_F(OperationsTest, TakingBackAResumedGameLeavesThePairCountAlone)
{
    auto pt = open(0);
    pt->genGame(A, B, 4);
    EXPECT_EQ(pt->avail(A), playinfo::resumed);
    EXPECT_EQ(pt->nravail(), 4);
    EXPECT_EQ(pt->pairs, 0);
    pt->genGame(C, D, 2);
    EXPECT_EQ(pt->pairs, 1);
    pt->remGame(0); // the resumed one, below the generated one
    EXPECT_EQ(pt->pairs, 1);
    EXPECT_EQ(pt->avail(A), playinfo::available);
    // Games are withdrawn by index. The first removal moved the generated game from index 1 down
    // to 0, hence the same argument again.
    pt->remGame(0);
    EXPECT_EQ(pt->pairs, 0);
    EXPECT_EQ(pt->nravail(), 6);
    // Each withdrawal counts as a failure, that of the resumed game included.
    EXPECT_EQ(pt->failures, 2);
    EXPECT_EQ(count("Resume: "), 1);
    EXPECT_EQ(count("Removed: "), 2);
}

// Under this system a game or a bye leaves the players marked available, so nravail() cannot tell
// an engine who is still unpaired; only pairs moves.
TEST_F(OperationsTest, AmsterdamsKeepsNoAvailabilityButCountsPairs)
{
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    auto pt = open(0);
    const int before = pt->nravail();
    pt->genGame(A, B, 0);
    EXPECT_EQ(pt->genByeAbs(C), 0);
    EXPECT_EQ(pt->nravail(), before);
    EXPECT_EQ(pt->avail(A), playinfo::available);
    EXPECT_EQ(pt->avail(C), playinfo::available);
    EXPECT_EQ(pt->pairs, 1);
    // Four players still have no game, yet none is converted.
    EXPECT_EQ(pt->convertRemainingPlayersToBye(), 0);
}

TEST_F(OperationsTest, WithdrawingAGameThatDoesNotExistChangesNothing)
{
    auto pt = open(0);
    pt->genGame(A, B, 0);
    // One index below and one just past the only valid index, 0. Neither may touch the game, the
    // counters or the state.
    for (int bad : { -1, 1 }) {
        pt->remGame(bad);
        EXPECT_EQ(g.round(0)->nrgames(), 1);
        EXPECT_EQ(pt->pairs, 1);
        EXPECT_EQ(pt->failures, 0);
        EXPECT_EQ(pt->state, PS_CREATED);
    }
    EXPECT_EQ(count("Attempt to delete a not existing game"), 2);
    EXPECT_NE(console.str().find("Attempt to delete a not existing game"), std::string::npos);
}

TEST_F(OperationsTest, FailureCountIsLoggedEveryHundredThousandWithdrawals)
{
    auto pt = open(0);
    // Starting two short avoids a hundred thousand real withdrawals: the first removal makes 99999
    // and logs nothing, the second makes exactly 100000.
    pt->failures = 99998;
    pt->genGame(A, B, 0);
    pt->remGame(0);
    EXPECT_EQ(count("Failure count="), 0);
    pt->genGame(A, B, 0);
    pt->remGame(0);
    EXPECT_EQ(count("Failure count=100000"), 1);
}

TEST_F(OperationsTest, ByesOnlyForAvailablePlayers)
{
    auto pt = open(0);
    pt->genGame(A, B, 0);
    // A is already paired, so the call is refused with -1 instead of the index of a new absence.
    EXPECT_EQ(pt->genByeAbs(A), -1);
    EXPECT_NE(console.str().find("Attempt to assign a bye to a not available player"), std::string::npos);
    EXPECT_EQ(pt->genByeAbs(C), 0);
    EXPECT_EQ(pt->avail(C), playinfo::byeGiven);
    EXPECT_EQ(pt->nravail(), 3);
    // Six players less the pair A-B and C's bye leaves D, E and F; with C's own that makes four
    // absences in the round.
    EXPECT_EQ(pt->convertRemainingPlayersToBye(), 3);
    EXPECT_EQ(g.round(0)->nrabsences(), 4);
    EXPECT_EQ(pt->nravail(), 0);
}

TEST_F(OperationsTest, ResetKeepsTheFixedGames)
{
    // Game type 0 marks a fixed game. Its players are never available to the session and the game
    // is not counted in pairs, which is why the reset ends with 0 pairs and 6 - 2 = 4 available
    // players.
    game(round(), E, F, RES_NONE).gametype = 0;
    auto pt = open(0);
    pt->genGame(A, B, 0);
    pt->genGame(C, D, 0);
    pt->unpair(1);
    EXPECT_EQ(g.round(0)->nrgames(), 2);
    pt->genGame(C, D, 0);
    pt->resetPairings();
    ASSERT_EQ(g.round(0)->nrgames(), 1);
    EXPECT_EQ(gameAt(0).whitenr, E);
    EXPECT_EQ(pt->pairs, 0);
    EXPECT_EQ(pt->nravail(), 4);
}

TEST_F(OperationsTest, TimeOutStopsTheRunAndIsLoggedOnce)
{
    comp.pairingTimeOut = 5;
    TestPairingDisplay display;
    auto pt = open(0, {}, &display);
    // No engine runs in these tests, so the state an engine would be in is set by hand.
    pt->state = PS_RUNNING;
    // The limit is in seconds and the clock in milliseconds: 4999 ms is still inside the limit of
    // 5, and one more reaches it, so the limit itself already counts as timed out.
    display.clock += 4999;
    EXPECT_FALSE(pt->failed());
    display.clock += 1;
    EXPECT_EQ(pt->runningTime(), 5);
    // An engine may ask again while it unwinds; the answer stays true but the log line is not
    // repeated.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(pt->failed());
    EXPECT_EQ(pt->state, PS_TIMEOUT);
    EXPECT_EQ(count("Pairing time-out"), 1);
}

TEST_F(OperationsTest, NoTimeLimitNoTimeOut)
{
    TestPairingDisplay display;
    auto pt = open(0, {}, &display);
    // One week, 604,800,000 ms, passes with the time limit left at its default.
    display.clock += 1000LL * 3600 * 24 * 7;
    EXPECT_FALSE(pt->timeOut());
    EXPECT_FALSE(pt->failed());
}

TEST_F(OperationsTest, CancelStopsARunningEngineButNotASuccess)
{
    TestPairingDisplay display;
    auto pt = open(0, {}, &display);
    pt->state = PS_RUNNING;
    // Each game made sends one progress report, so the first leaves the run going and the second
    // raises the cancel flag.
    display.cancelAfter = 2;
    pt->genGame(A, B, 0);
    EXPECT_FALSE(pt->failed());
    pt->genGame(C, D, 0);
    EXPECT_TRUE(pt->failed());
    EXPECT_EQ(pt->state, PS_CANCELLED);
    EXPECT_TRUE(pt->failed());
    EXPECT_EQ(count("Pairing cancelled"), 1);

    // The cancel flag is still set here. A true failed() means that the engine must stop, not that
    // it went wrong, and a success already reached must not be overwritten by the cancel.
    pt->state = PS_SUCCESS;
    EXPECT_TRUE(pt->failed());
    EXPECT_EQ(pt->state, PS_SUCCESS);
}

TEST_F(OperationsTest, EngineStatesEndTheRun)
{
    auto pt = open(0);
    EXPECT_FALSE(pt->failed());
    pt->crash("Bracket out of step");
    EXPECT_EQ(pt->state, PS_INTERNAL_ERROR);
    EXPECT_NE(console.str().find("Bracket out of step"), std::string::npos);
    EXPECT_TRUE(pt->failed());
    for (int st : { PS_NO_PAIRING, PS_POOL_SIZE }) {
        pt->state = st;
        EXPECT_TRUE(pt->failed()) << st;
    }
    // The session is still alive at this point, so these lines come from the calls above and not
    // from its end.
    EXPECT_EQ(count("Internal error"), 1);
    EXPECT_EQ(count("No correct pairing possible"), 1);
    EXPECT_EQ(count("No pairing with pool size possible"), 1);
}

TEST_F(OperationsTest, RealRunFreedWithoutARunLeavesTheAccelerationHistory)
{
    round();
    // A value other than 0.0, so that an overwritten history can be told from an untouched one.
    for (const auto& p : g.players)
        p->saveAccelHist(0, 0.5);
    {
        // The session ends with the block and its destructor decides about the history. Still in
        // its first state it must leave the 0.5 alone, whereas the one ended in PS_NO_PAIRING
        // below replaces it.
        auto pt = open(0, { PairingOptions::realRun });
    }
    for (const auto& p : g.players)
        EXPECT_EQ(p->getAccelHist(0), 0.5);
    {
        auto pt = open(0, { PairingOptions::realRun });
        pt->state = PS_NO_PAIRING;
    }
    for (const auto& p : g.players)
        EXPECT_EQ(p->getAccelHist(0), 0.0);
}

TEST_F(OperationsTest, LogLinesOnlyForTheCategoriesAsked)
{
    settings.logConfig = LOG_PAIRING;
    {
        auto pt = open(0);
        pt->genGame(A, B, 0);
        pt->remGame(0);
    }
    EXPECT_EQ(count("Generated: "), 0);
    EXPECT_EQ(count("Removed: "), 0);
    EXPECT_EQ(count("Pairing process complete"), 1);
    settings.logConfig = LOG_GAMES;
    {
        auto pt = open(0);
        pt->genGame(A, B, 0);
    }
    EXPECT_EQ(count("Generated: "), 1);
    // Still the one line of the first session: the second ran without LOG_PAIRING and added none.
    EXPECT_EQ(count("Pairing process complete"), 1);
}

TEST_F(OperationsTest, ResultOfThePairingIsLoggedWhenTheSessionEnds)
{
    {
        auto pt = open(0);
        pt->genGame(A, B, 0);
        pt->genByeAbs(C);
    }
    // Read only after the block, because the result is written when the session is destroyed.
    const std::string log = logText();
    EXPECT_NE(log.find("Result of the pairing - round 1"), std::string::npos);
    EXPECT_NE(
        log.find(g.players[A]->displayName() + " [1] - " + g.players[B]->displayName() + " [2]"), std::string::npos)
        << log;
    EXPECT_NE(log.find(g.players[C]->displayName() + " [3] - Bye"), std::string::npos);
}

TEST_F(OperationsTest, ColourChartTextsOfAPair)
{
    // Two games allowed and no waiting rounds, so that A and B, who met in round 1, may meet again
    // and the chart shows a colour for them.
    comp.maxsamepairing = 2;
    comp.maxSamePairingPerPeriod = 2;
    comp.roundsBetwSamePairing = 0;
    game(round(), A, B, RES_DRAW);
    game(round(0), C, D, RES_DRAW);
    game(round(), B, A, RES_NONE).gametype = 1;
    auto pt = open(1);
    EXPECT_EQ(pt->prefpl(A, A), "x");
    EXPECT_EQ(pt->prefpl(A, B), "b");
    EXPECT_EQ(pt->prefpl(B, A), "w");
    EXPECT_EQ(pt->prefpl(A, C), "b-"); // both want black
    EXPECT_EQ(pt->prefstr(A, A), txt(TXT_COLPREF_DIAGONAL));
    EXPECT_EQ(pt->prefstrx(A, B), "B");
    comp.extendColChartWithPlays = true;
    // The number in front counts the earlier games of the pair: one for A and B, none for A and D.
    EXPECT_EQ(pt->prefstrx(A, B), "1B");
    EXPECT_EQ(pt->prefstrx(A, D), "0b");
    comp.maxsamepairing = 1;
    // Assigning directly would build the new session while the old one still holds the group,
    // since the right side is evaluated first.
    pt.reset();
    pt = open(1);
    // With one game allowed, round 1 has used it up and the pair is barred.
    EXPECT_EQ(pt->prefpl(A, B), "-");
    EXPECT_EQ(pt->prefstrx(A, B), "-");
    // Only the white of round 1 counts; A's black in the round being paired is not part of the
    // history.
    EXPECT_EQ(pt->pi[A].colorHist(), "W");
}

// The console form on a clock the test moves.
struct ClockedConsole : ConsolePairingDisplay
{
    using ConsolePairingDisplay::ConsolePairingDisplay;
    int64_t nowMs() const override
    {
        return clock;
    }
    int64_t clock = 5000;
};

TEST_F(OperationsTest, ConsoleProgressLineIsRewrittenAtMostEveryQuarterSecond)
{
    comp.pairingTimeOut = 2;
    std::ostringstream out;
    ClockedConsole display(out);
    auto pt = open(0, {}, &display);
    pt->genGame(A, B, 0);
    EXPECT_EQ(out.str(), "--Round  1 00:00:00   \r");
    pt->remGame(0);
    // Exactly 250 ms after the last write is not yet enough. The step is counted but the line is
    // left; at 251 ms it is written again.
    display.clock += 250;
    pt->genGame(A, B, 0);
    EXPECT_EQ(display.steps(), 3);
    EXPECT_EQ(out.str(), "--Round  1 00:00:00   \r");
    display.clock += 1;
    pt->remGame(0);
    EXPECT_EQ(out.str(), "--Round  1 00:00:00   \r--Round  1 00:00:00   \r");
    // Past the time limit the line stands still.
    display.clock += 2000;
    pt->genGame(A, B, 0);
    EXPECT_EQ(out.str(), "--Round  1 00:00:00   \r--Round  1 00:00:00   \r");
    EXPECT_FALSE(display.cancelled());
    display.cancel();
    EXPECT_TRUE(pt->failed());
    // Both the time limit and the cancel apply now (2251 ms against 2 s), and the time-out takes
    // precedence.
    EXPECT_EQ(pt->state, PS_TIMEOUT);
}

} // namespace pairingoperations_test
