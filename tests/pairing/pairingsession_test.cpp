// The life of a pairing session on a group: what it builds at set-up, and
// that the group's saved form and standings come out of it as they went in,
// whichever way the session ends.

#include "pairing/pairingservice.h"
#include "tests/pairing/pairingfixture.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Five players after two rounds; E had the bye in round 1 and is absent in
// round 2 with a message.
struct SessionTest : PairingTest
{
    SessionTest()
    {
        players(5);
        Plround& r1 = round();
        game(r1, 0, 1, RES_WHITE_WINS);
        game(r1, 2, 3, RES_DRAW);
        absence(r1, 4, ABS_PAIRING_BYE);
        Plround& r2 = round();
        game(r2, 3, 0, RES_BLACK_WINS);
        game(r2, 1, 4, RES_DRAW);
        absence(r2, 2, ABS_WITH_MSG);
        g.tgtrounds = 5;
    }
    // A Haley acceleration of one point for two groups over rounds 1 to 3.
    void accelerate()
    {
        Acceleration& a = *comp.accelerations[size_t(comp.addAcceleration())];
        a.groupCount = 2;
        a.firstRound = 0;
        a.lastRound = 2;
        a.accelScore = 1;
    }
    struct Standing
    {
        double score, accel;
        int rank;
        bool operator==(const Standing&) const = default;
    };
    std::vector<Standing> standings() const
    {
        std::vector<Standing> s;
        for (const auto& p : g.players)
            s.push_back({ p->score, p->accel, p->rank });
        return s;
    }
};

TEST_F(SessionTest, SetUpCountsGamesColoursByesAndAvailability)
{
    auto pt = open(2);
    EXPECT_EQ(pt->size, 5);
    EXPECT_EQ(pt->nravail(), 5);
    EXPECT_EQ(pt->pttarget, 2);
    EXPECT_EQ(pt->history(0, 1).nrplays, 1);
    EXPECT_EQ(pt->history(0, 3).nrplays, 1);
    EXPECT_EQ(pt->history(0, 2).nrplays, 0);
    EXPECT_EQ(pt->history(0, 1).balance, 1);
    EXPECT_EQ(pt->history(1, 0).balance, -1);
    EXPECT_EQ(pt->history(3, 0).lastround, 1);
    EXPECT_EQ(pt->history(3, 0).lastGame, 2);
    EXPECT_EQ(pt->pi[0].gameCount, 2);
    EXPECT_EQ(pt->pi[2].gameCount, 1);
    EXPECT_EQ(pt->pi[0].colors, (std::vector<Colour> { Colour::White, Colour::Black }));
    EXPECT_EQ(pt->pi[4].colors, (std::vector<Colour> { Colour::None, Colour::Black }));
    EXPECT_EQ(pt->pi[4].byecount, 1); // the pairing bye
    EXPECT_EQ(pt->pi[2].byecount, 0); // absences count no bye by default
    EXPECT_EQ(pt->minbye, 0);
    EXPECT_EQ(g.players[2]->nrabs, 1);
    // Met once and the replay rule allows one game: they may not meet again.
    EXPECT_EQ(pt->p(0, 1).critlevel, 0);
    EXPECT_EQ(pt->p(0, 2).critlevel, 8);
    EXPECT_EQ(g.ptref, pt.get());
    pt.reset();
    EXPECT_EQ(g.ptref, nullptr);
}

TEST_F(SessionTest, AbsencesAndFixedGamesOfThePairingRoundMakePlayersUnavailable)
{
    Plround& r3 = round();
    absence(r3, 0, ABS_WITH_MSG);
    game(r3, 1, 2, RES_NONE).gametype = 0; // fixed
    game(r3, 3, 4, RES_NONE).gametype = 1; // free: paired again
    auto pt = open(2);
    EXPECT_EQ(pt->nravail(), 2);
    EXPECT_EQ(pt->nrFixed, 2);
    EXPECT_EQ(pt->pttarget, 1);
    for (int pl : { 0, 1, 2 })
        EXPECT_EQ(pt->avail(pl), playinfo::absent) << pl;
    EXPECT_EQ(pt->avail(3), playinfo::available);
}

TEST_F(SessionTest, LastAcceleratedRoundIsAtMostThePairingRound)
{
    EXPECT_EQ(open(1)->lastAccelerationRound(), -1);
    accelerate();
    EXPECT_EQ(open(1)->lastAccelerationRound(), 1);
    EXPECT_EQ(open(3)->lastAccelerationRound(), 2);
}

TEST_F(SessionTest, ReadOnlySessionLeavesStandingsAndSavedFormAsTheyWere)
{
    accelerate();
    round();
    rankFor(2);
    const std::string before = saved();
    const auto was = standings();
    {
        Pairings pt(g, {}, nullptr, false, 2);
        // The set-up works with the accelerated scores.
        double accel = 0;
        for (const auto& p : g.players)
            accel += p->accel;
        EXPECT_GT(accel, 0);
    }
    EXPECT_EQ(standings(), was);
    EXPECT_EQ(saved(), before);
    // A second report on the same group sees the same standings.
    {
        Pairings again(g, {}, nullptr, false, 2);
    }
    EXPECT_EQ(standings(), was);
}

// The colour optimisation of a round asks a session of its own which
// colours each free game should have; the standings stay as they were.
TEST_F(SessionTest, ColourOptimisationOfARoundUsesAReadOnlySession)
{
    accelerate();
    Plround& r3 = round();
    // C is a white up, E a black: C should have black. A had black against
    // D last round: A should have white.
    game(r3, 2, 4, RES_NONE).gametype = 1;
    game(r3, 0, 3, RES_NONE).gametype = 1;
    rankFor(2);
    const auto was = standings();
    const std::string before = saved();
    PairingService service;
    comp.pairingServices = &service;
    EXPECT_EQ(r3.optimizeColors(), 1);
    EXPECT_EQ(r3.games[0]->whitenr, 4);
    EXPECT_EQ(r3.games[1]->whitenr, 0);
    EXPECT_EQ(g.ptref, nullptr);
    EXPECT_EQ(g.nrplayers(), 5);
    rankFor(2);
    EXPECT_EQ(standings(), was);
    EXPECT_NE(saved(), before); // the swapped game, and nothing else:
    std::swap(r3.games[0]->whitenr, r3.games[0]->blacknr);
    EXPECT_EQ(saved(), before);
    comp.pairingServices = nullptr;
}

// A real run with the bye dummy that ends in failure: the run withdraws the
// session's games, the session the dummy; nothing of it stays.
struct FailedRun
{
    const char* name;
    void (*fail)(Pairings&, TestPairingDisplay&);
    int state;
};

TEST_F(SessionTest, FailedRealRunLeavesTheSavedFormByteIdentical)
{
    const FailedRun runs[] = {
        { "no pairing", [](Pairings& pt, TestPairingDisplay&) { pt.state = PS_NO_PAIRING; }, PS_NO_PAIRING },
        { "time-out",
            [](Pairings& pt, TestPairingDisplay& d) {
                d.clock += 3000;
                EXPECT_TRUE(pt.failed());
            },
            PS_TIMEOUT },
        { "cancel",
            [](Pairings& pt, TestPairingDisplay& d) {
                d.cancel = true;
                EXPECT_TRUE(pt.failed());
            },
            PS_CANCELLED },
        { "crash", [](Pairings& pt, TestPairingDisplay&) { pt.crash("Inconsistent bracket"); }, PS_INTERNAL_ERROR },
    };
    comp.pairingTimeOut = 2;
    accelerate();
    round(); // round 3 exists, as the run adds it before pairing
    rankFor(2);
    const std::string before = saved();
    for (const FailedRun& run : runs) {
        SCOPED_TRACE(run.name);
        TestPairingDisplay display;
        {
            Pairings pt(g, { PairingOptions::addByeDummy, PairingOptions::realRun }, &display, false, 2);
            ASSERT_EQ(pt.dummyPl, 5);
            EXPECT_EQ(g.nrplayers(), 6);
            EXPECT_EQ(g.players[5]->firstName, "Bye Dummy");
            pt.state = PS_RUNNING;
            EXPECT_GE(pt.genGame(0, 2, 2), 0);
            EXPECT_GE(pt.genGame(4, pt.dummyPl, 2), 0);
            EXPECT_FALSE(pt.failed());
            run.fail(pt, display);
            EXPECT_EQ(pt.state, run.state);
            EXPECT_TRUE(pt.failed());
            pt.resetPairings();
        }
        EXPECT_EQ(g.nrplayers(), 5);
        EXPECT_EQ(g.round(2)->nrgames(), 0);
        EXPECT_EQ(g.round(2)->nrabsences(), 0);
        EXPECT_EQ(saved(), before);
    }
}

TEST_F(SessionTest, SessionEndedByAnExceptionWithdrawsItsGamesAndTheDummy)
{
    round();
    rankFor(2);
    const std::string before = saved();
    try {
        Pairings pt(g, { PairingOptions::addByeDummy, PairingOptions::realRun }, nullptr, false, 2);
        pt.state = PS_RUNNING;
        pt.genGame(1, 3, 2);
        pt.genGame(2, pt.dummyPl, 2);
        throw std::runtime_error("engine gave up");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(g.ptref, nullptr);
    EXPECT_EQ(g.nrplayers(), 5);
    EXPECT_EQ(saved(), before);
}

TEST_F(SessionTest, SuccessfulRunTurnsTheDummysGameIntoAByeAndKeepsItsAccelerations)
{
    accelerate();
    round();
    rankFor(2);
    const auto was = standings();
    {
        Pairings pt(g, { PairingOptions::addByeDummy, PairingOptions::realRun }, nullptr, false, 2);
        const int d = pt.dummyPl;
        ASSERT_EQ(d, 5);
        // Only the players with the fewest byes may meet the dummy.
        for (int q = 0; q < 5; ++q)
            EXPECT_EQ(pt.canPair(q, d), pt.pi[size_t(q)].byecount == pt.minbye) << q;
        EXPECT_EQ(pt.pttarget, 3);
        pt.state = PS_RUNNING;
        pt.genGame(0, 2, 2);
        pt.genGame(1, 3, 2);
        pt.genGame(4, d, 0); // E has had a bye, but a test may pair him anyway
        pt.state = PS_SUCCESS;
    }
    const Plround& r = *g.round(2);
    EXPECT_EQ(g.nrplayers(), 5);
    EXPECT_EQ(r.nrgames(), 2);
    ASSERT_EQ(r.nrabsences(), 1);
    EXPECT_EQ(r.absences[0]->playernr, 4);
    EXPECT_EQ(r.absences[0]->reason, ABS_PAIRING_BYE);
    for (size_t i = 0; i < 5; ++i) {
        // The players keep the scores they were paired with.
        EXPECT_EQ(g.players[i]->score, was[i].score + g.players[i]->accel) << i;
        // The round keeps the accelerations it was paired with.
        EXPECT_EQ(g.players[i]->getAccelHist(2), g.players[i]->accel) << i;
    }
}

TEST_F(SessionTest, DummyIsAddedOnlyForAnOddCountInSystemsThatUseIt)
{
    struct Case
    {
        PairingSystem system;
        PairingOptions options;
        bool dummy;
    };
    const Case cases[] = {
        { SYSTEM_SWISS, { PairingOptions::addByeDummy }, true },
        { SYSTEM_KEIZER, { PairingOptions::addByeDummy }, true },
        { SYSTEM_AMALFI, { PairingOptions::addByeDummy }, true },
        { SYSTEM_ROBIN, { PairingOptions::addByeDummy }, false },
        { SYSTEM_SWISS, { PairingOptions::realRun }, false },
    };
    for (const Case& c : cases) {
        comp.pairingsyst = c.system;
        auto pt = open(2, c.options);
        EXPECT_EQ(pt->dummyPl >= 0, c.dummy) << int(c.system);
        pt.reset();
        EXPECT_EQ(g.nrplayers(), 5);
    }
}

TEST_F(SessionTest, AmsterdamsCheckRoundStepsBackOverRoundsNotResettingScores)
{
    struct Case
    {
        int avoid, round;
        bool reset;
        int expected;
    };
    const Case cases[] = {
        { 2, 1, false, 0 }, // below 1 after one step
        { 0, 2, false, 2 }, { 1, 2, false, 1 }, { 3, 2, true, 2 }, // round 3 resets the scores
    };
    for (const Case& c : cases) {
        comp.AmstAvoidRounds = c.avoid;
        while (g.nrrounds() <= 2)
            round();
        g.round(2)->resetScores = c.reset;
        auto pt = open(c.round);
        EXPECT_EQ(pt->amstCheckRound, c.expected) << c.avoid << " " << c.round;
    }
}

TEST_F(SessionTest, ReplaysAreCountedPerPeriod)
{
    comp.addPeriod();
    comp.maxsamepairing = 5;
    comp.roundsBetwSamePairing = 0;
    round();
    for (int period : { 0, 1 }) {
        g.round(2)->period = period;
        auto pt = open(2);
        EXPECT_EQ(pt->pairingperiod, period);
        EXPECT_EQ(pt->history(0, 1).nrplays, 1);
        // A met B in round 1, of period 0: once per period stops them there.
        EXPECT_EQ(pt->history(0, 1).nrplaysPeriod, period == 0 ? 1 : 0);
        EXPECT_EQ(pt->p(0, 1).critlevel, period == 0 ? 1 : 8);
    }
}

// Six rounds of eight players in which each meets his opponents out of their
// order and three pairs meet twice; G and H meet once, in the first round,
// and are left out after it: every ordered pair's history is what the rounds
// say, a pair that never met reads as the defaults, and the mutual colour
// rule reads who had white last.
TEST_F(PairingTest, EveryPairsHistoryIsRecountedFromTheRounds)
{
    constexpr int N = 8;
    constexpr int ROUNDS = 6;
    const std::vector<std::vector<std::array<int, 3>>> schedule {
        { { 5, 0, RES_WHITE_WINS }, { 3, 1, RES_DRAW }, { 2, 4, RES_BLACK_WINS }, { 7, 6, RES_DRAW } },
        { { 0, 3, RES_DRAW }, { 4, 5, RES_WHITE_WINS }, { 1, 2, RES_DRAW } },
        { { 2, 0, RES_BLACK_WINS }, { 5, 1, RES_DRAW }, { 4, 3, RES_WHITE_WINS } },
        { { 0, 5, RES_WHITE_WINS }, { 1, 4, RES_BLACK_WINS }, { 3, 2, RES_DRAW } },
        { { 4, 0, RES_DRAW }, { 2, 5, RES_WHITE_WINS }, { 1, 3, RES_DRAW } },
        { { 0, 1, RES_BLACK_WINS }, { 3, 5, RES_DRAW }, { 4, 2, RES_WHITE_WINS } },
    };
    players(N);
    comp.mutualpref = 2;
    int plays[N][N] = {};
    int balance[N][N] = {};
    int lastRound[N][N];
    int lastGame[N][N];
    bool lastWhite[N][N] = {};
    int games[N] = {};
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            lastRound[i][j] = lastGame[i][j] = -1;
    for (int rd = 0; rd < ROUNDS; ++rd) {
        Plround& r = round();
        for (const auto& [w, b, res] : schedule[size_t(rd)]) {
            game(r, w, b, res);
            ++plays[w][b];
            ++plays[b][w];
            ++balance[w][b];
            --balance[b][w];
            lastRound[w][b] = lastRound[b][w] = rd;
            lastGame[w][b] = ++games[w];
            lastGame[b][w] = ++games[b];
            lastWhite[w][b] = true;
            lastWhite[b][w] = false;
        }
    }
    auto pt = open(ROUNDS);
    int met = 0;
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) {
            const pairHistory& h = pt->history(i, j);
            EXPECT_EQ(h.nrplays, plays[i][j]) << i << " " << j;
            EXPECT_EQ(h.balance, balance[i][j]) << i << " " << j;
            EXPECT_EQ(h.lastround, lastRound[i][j]) << i << " " << j;
            EXPECT_EQ(h.lastGame, lastGame[i][j]) << i << " " << j;
            int rsn = 0;
            const Colour mutual = plays[i][j] == 0 ? Colour::None : lastWhite[i][j] ? Colour::Black : Colour::White;
            EXPECT_EQ(pt->pickColorOnMutualPref(i, j, rsn), mutual) << i << " " << j;
            met += plays[i][j] > 0;
        }
    EXPECT_EQ(met, 2 * 16);
}

// The same on a generated tournament with forfeits and byes: a report's
// session and a real run that pairs everyone, the dummy included, and then
// times out.
TEST_F(PairingTest, GeneratedGroupComesBackByteIdenticalFromEverySession)
{
    generate::competition(comp, 41, 6);
    comp.pairingTimeOut = 1;
    Acceleration& a = *comp.accelerations[size_t(comp.addAcceleration())];
    a.lastRound = 7;
    a.accelScore = 1;
    round();
    rankFor(6);
    const std::string before = saved();
    {
        Pairings report(g, {}, nullptr, false, 6);
    }
    EXPECT_EQ(saved(), before);
    TestPairingDisplay display;
    {
        Pairings pt(g, { PairingOptions::addByeDummy, PairingOptions::realRun }, &display, false, 6);
        ASSERT_EQ(pt.dummyPl, 41);
        pt.state = PS_RUNNING;
        for (int i = 0; i < pt.size; ++i)
            for (int j = i + 1; j < pt.size && pt.avail(i) == playinfo::available; ++j)
                if (pt.canPair(i, j))
                    pt.genGame(i, j, 2);
        EXPECT_GT(pt.pairs, 15);
        display.clock += 1000;
        EXPECT_TRUE(pt.failed());
        pt.resetPairings();
    }
    EXPECT_EQ(saved(), before);
}

} // namespace
