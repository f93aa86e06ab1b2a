// Amsterdam pools: the layouts for 6 to 16 players, the sub-rounds and byes
// of a pool, the seeding by pick method, the classic filling, the seat
// order, and the refusal of pool sizes that do not fit.

#include "pairing/amsterdam.h"
#include "pairing/pairingrun.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace amsterdam_test {

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;

struct AmsterdamTest : SystemTest
{
    AmsterdamTest()
    {
        comp.pairingsyst = SYSTEM_AMSTERDAM;
    }

    // Round rd with its pool settings (added when missing).
    Plround& poolRound(int rd, int size, int grouping = 0, int meetings = 1, int pick = 0)
    {
        while (g.nrrounds() <= rd)
            round();
        Plround& r = round(rd);
        r.preferredPoolSize = size;
        r.amstgrouping = grouping;
        r.roundmeetings = meetings;
        r.pickMethod = pick;
        return r;
    }

    // Pairs round rd; the session's state after the engine.
    int pairRound(int rd, bool expectOk = true)
    {
        auto pt = open(rd);
        const bool ok = genGamesAmst(g, *pt);
        const int state = pt->state;
        pt->close();
        EXPECT_EQ(ok, expectOk);
        return state;
    }

    // The pools of the players' pool fields, each by seat ("ABCD EFGH").
    std::string pools()
    {
        std::map<int, std::map<int, int>> bySeat;
        for (const auto& p : g.players)
            if (p->pool < g.nrPools)
                bySeat[p->pool][p->poolIndex] = p->index;
        std::string s;
        for (const auto& [pool, seats] : bySeat) {
            s += s.empty() ? "" : " ";
            for (const auto& [seat, pl] : seats)
                s += letter(pl);
        }
        return s;
    }
    // The same, each pool in alphabetical order (who plays in which pool).
    std::string poolSets()
    {
        std::map<int, std::set<int>> members;
        for (const auto& p : g.players)
            if (p->pool < g.nrPools)
                members[p->pool].insert(p->index);
        std::string s;
        for (const auto& [pool, set] : members) {
            s += s.empty() ? "" : " ";
            for (int pl : set)
                s += letter(pl);
        }
        return s;
    }

    // Checks that round rd is a complete round robin in every pool, played
    // meetings times, with a game or a bye for every member in each of the
    // sub-rounds of a long pool of `size`; returns the pool sizes ("8 7").
    std::string checkPools(int rd, int size, int meetings)
    {
        const Plround& r = round(rd);
        std::map<int, std::vector<int>> members; // pool -> players by seat
        for (const auto& p : g.players) {
            if (p->pool >= g.nrPools)
                continue;
            auto& m = members[p->pool];
            if (int(m.size()) <= p->poolIndex)
                m.resize(size_t(p->poolIndex) + 1, -1);
            EXPECT_EQ(m[size_t(p->poolIndex)], -1) << "two players on one seat";
            m[size_t(p->poolIndex)] = p->index;
        }
        const int target = amstSubRounds(size) * meetings;
        std::map<std::pair<int, int>, int> meets;
        std::map<std::pair<int, int>, int> appears; // (player, sub-round) -> games and byes
        for (const auto& x : r.games) {
            const Player& w = *g.player(x->whitenr);
            const Player& b = *g.player(x->blacknr);
            EXPECT_EQ(x->pool, w.pool);
            EXPECT_EQ(x->pool, b.pool);
            EXPECT_EQ(x->whiteidx, w.poolIndex);
            EXPECT_EQ(x->blackidx, b.poolIndex);
            EXPECT_LT(x->subround, amstSubRounds(int(members[x->pool].size())) * meetings);
            ++meets[std::minmax(x->whitenr, x->blacknr)];
            ++appears[{ x->whitenr, x->subround }];
            ++appears[{ x->blacknr, x->subround }];
        }
        for (const auto& ab : r.absences) {
            EXPECT_EQ(ab->reason, 5);
            const Player& p = *g.player(ab->playernr);
            EXPECT_EQ(ab->pool, p.pool);
            EXPECT_EQ(ab->absidx, p.poolIndex);
            ++appears[{ ab->playernr, ab->subround }];
        }
        std::string sizes;
        for (const auto& [pool, m] : members) {
            sizes += (sizes.empty() ? "" : " ") + std::to_string(m.size());
            for (size_t i = 0; i < m.size(); ++i) {
                EXPECT_GE(m[i], 0) << "pool " << pool << " misses seat " << i;
                for (size_t j = i + 1; j < m.size(); ++j)
                    EXPECT_EQ((meets[std::minmax(m[i], m[j])]), meetings);
                for (int srd = 0; srd < target; ++srd)
                    EXPECT_EQ((appears[{ m[i], srd }]), 1) << "player " << m[i] << " sub-round " << srd;
            }
        }
        int placed = 0;
        for (const auto& [pool, m] : members)
            placed += int(m.size());
        EXPECT_EQ(2 * r.nrgames() + r.nrabsences(), placed * target);
        return sizes;
    }

    // The games of round rd in one sub-round as seats ("0-3 1-2").
    std::string seats(int rd, int srd)
    {
        std::string s;
        for (const auto& x : round(rd).games)
            if (x->subround == srd)
                s += (s.empty() ? "" : " ") + std::to_string(x->whiteidx) + "-" + std::to_string(x->blackidx);
        return s;
    }
};

// ---------------------------------------------------------------- layouts

struct LayoutCase
{
    int players;
    int size; // preferred pool size
    int grouping; // 0 standard, 1 minimum byes
    const char* pools; // the pool sizes, "" when the size is refused
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.players << " players, size " << c.size << (c.grouping ? " minimum byes" : " standard");
}

struct LayoutTest : AmsterdamTest, testing::WithParamInterface<LayoutCase>
{
};

TEST_P(LayoutTest, PoolsAndSubRoundsOrRefusal)
{
    const LayoutCase& c = GetParam();
    players(c.players);
    poolRound(0, c.size, c.grouping);
    const bool usable = *c.pools != 0;
    const int state = pairRound(0, usable);
    if (!usable) {
        EXPECT_EQ(state, PS_POOL_SIZE);
        EXPECT_EQ(round(0).nrgames(), 0);
        EXPECT_EQ(round(0).nrabsences(), 0);
        EXPECT_EQ(txt(TXT_NO_PAIRING_POOL_SIZE), "No pairing possible with pool size. Change the pool size.");
        return;
    }
    EXPECT_EQ(checkPools(0, c.size, 1), c.pools);
}

const LayoutCase layoutCases[] = {
    // Standard: long pools of 8, short pools of 7.
    { 6, 8, 0, "" },
    { 7, 8, 0, "7" },
    { 8, 8, 0, "8" },
    { 9, 8, 0, "" },
    { 10, 8, 0, "" },
    { 11, 8, 0, "" },
    { 12, 8, 0, "" },
    { 13, 8, 0, "" },
    { 14, 8, 0, "7 7" },
    { 15, 8, 0, "8 7" },
    { 16, 8, 0, "8 8" },
    // Minimum byes: long pools of 8, at most one medium pool of 7, short
    // pools of 6.
    { 6, 8, 1, "6" },
    { 7, 8, 1, "7" },
    { 8, 8, 1, "8" },
    { 9, 8, 1, "" },
    { 10, 8, 1, "" },
    { 11, 8, 1, "" },
    { 12, 8, 1, "6 6" },
    { 13, 8, 1, "7 6" },
    { 14, 8, 1, "8 6" },
    { 15, 8, 1, "8 7" },
    { 16, 8, 1, "8 8" },
    // Minimum byes with an odd size: where the counts do not add up to the
    // players the size is refused (7 players: a medium pool of 6 seats).
    { 6, 7, 1, "" },
    { 7, 7, 1, "" },
    { 8, 7, 1, "" },
    { 10, 7, 1, "5 5" },
    { 11, 7, 1, "6 5" },
    { 12, 7, 1, "7 5" },
    { 13, 7, 1, "7 6" },
    { 14, 7, 1, "7 7" },
    { 16, 7, 1, "" },
    // Small pools.
    { 6, 4, 0, "3 3" },
    { 9, 4, 0, "3 3 3" },
    { 10, 4, 0, "4 3 3" },
    { 13, 4, 0, "4 3 3 3" },
    { 5, 4, 0, "" },
};

INSTANTIATE_TEST_SUITE_P(Amsterdam, LayoutTest, testing::ValuesIn(layoutCases));

TEST_F(AmsterdamTest, LayoutPositionsRunThroughLongMediumAndShortPools)
{
    // 13 players, size 8, minimum byes: no long pool, a medium pool of 7,
    // a short pool of 6.
    players(13);
    Plround& r = poolRound(0, 8, 1);
    r.determineNrOfPools(13);
    EXPECT_TRUE(amstLayoutFits(g, r, 13));
    EXPECT_EQ(amstPoolNr(g, 6), 0);
    EXPECT_EQ(amstPoolIdx(g, 6), 6);
    EXPECT_EQ(amstPoolNr(g, 7), 1);
    EXPECT_EQ(amstPoolIdx(g, 7), 0);
    EXPECT_EQ(amstPoolSize(g, 0), 7);
    EXPECT_EQ(amstPoolSize(g, 1), 6);
    EXPECT_EQ(amstPoolSize(g, 5), 6); // beyond the last pool: short
}

// ---------------------------------------------------------------- sub-rounds

TEST_F(AmsterdamTest, PoolOfFourPlaysBergerTwiceWithSwappedColours)
{
    players(4);
    poolRound(0, 4, 0, 2);
    pairRound(0);
    EXPECT_EQ(checkPools(0, 4, 2), "4");
    EXPECT_EQ(seats(0, 0), "0-3 1-2");
    EXPECT_EQ(seats(0, 1), "3-2 0-1");
    EXPECT_EQ(seats(0, 2), "1-3 2-0");
    EXPECT_EQ(seats(0, 3), "3-0 2-1");
    EXPECT_EQ(seats(0, 4), "2-3 1-0");
    EXPECT_EQ(seats(0, 5), "3-1 0-2");
}

TEST_F(AmsterdamTest, OddPoolGivesOneSeatTheByeInEachSubRound)
{
    players(5);
    poolRound(0, 5);
    pairRound(0);
    EXPECT_EQ(checkPools(0, 5, 1), "5");
    std::string byes;
    for (const auto& ab : round(0).absences)
        byes += std::to_string(ab->subround) + ":" + std::to_string(ab->absidx) + " ";
    EXPECT_EQ(byes, "0:0 1:3 2:1 3:4 4:2 ");
    EXPECT_EQ(seats(0, 0), "1-4 2-3");
    EXPECT_EQ(seats(0, 1), "4-2 0-1");
}

TEST_F(AmsterdamTest, ShortPoolGetsFillingByesUpToTheLongPoolsSubRounds)
{
    // 14 players, size 8, minimum byes: pools of 8 and 6; the pool of 6
    // plays sub-rounds 0 to 4 and sits out 5 and 6.
    players(14);
    poolRound(0, 8, 1);
    pairRound(0);
    EXPECT_EQ(checkPools(0, 8, 1), "8 6");
    std::map<int, int> byesBySubRound;
    for (const auto& ab : round(0).absences) {
        EXPECT_EQ(ab->pool, 1);
        ++byesBySubRound[ab->subround];
    }
    EXPECT_EQ(byesBySubRound, (std::map<int, int> { { 5, 6 }, { 6, 6 } }));
}

TEST_F(AmsterdamTest, PoolsOfEightAndSevenNeedNoFillingByes)
{
    players(15);
    poolRound(0, 8);
    pairRound(0);
    EXPECT_EQ(checkPools(0, 8, 1), "8 7");
    EXPECT_EQ(round(0).nrabsences(), 7); // the pool of 7: one bye per sub-round
}

// ---------------------------------------------------------------- seeding

struct PickCase
{
    int pick;
    const char* pools; // who plays in which pool; null: any complete pools
};

void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << "pick method " << c.pick;
}

struct PickTest : AmsterdamTest, testing::WithParamInterface<PickCase>
{
};

TEST_P(PickTest, SeedsTheFirstRound)
{
    players(16);
    poolRound(0, 8, 0, 1, GetParam().pick);
    pairRound(0);
    EXPECT_EQ(checkPools(0, 8, 1), "8 8");
    if (GetParam().pools) {
        EXPECT_EQ(poolSets(), GetParam().pools);
    }
}

const PickCase pickCases[] = {
    { 0, "ABCDEFGH IJKLMNOP" }, // top down: runs of the standings
    { 1, "IJKLMNOP ABCDEFGH" }, // bottom up
    { 2, nullptr }, // random
    { 3, "ACEGIKMO BDFHJLNP" }, // groups: seat by seat over the pools
    { 4, "ADEHILMP BCFGJKNO" }, // groups alternating: every other tier reversed
    { 5, nullptr }, // pots
};

INSTANTIATE_TEST_SUITE_P(Amsterdam, PickTest, testing::ValuesIn(pickCases));

TEST_F(AmsterdamTest, ScoreGroupsFillThePoolsInOrder)
{
    // After round 0 the winners A..D (1 point) come before the losers.
    players(8);
    Plround& r0 = poolRound(0, 4);
    game(r0, E, A, RES_BLACK_WINS);
    game(r0, B, F, RES_WHITE_WINS);
    game(r0, G, C, RES_BLACK_WINS);
    game(r0, D, H, RES_WHITE_WINS);
    poolRound(1, 4);
    comp.AmstAvoidRounds = 0;
    pairRound(1);
    EXPECT_EQ(poolSets(), "ABCD EFGH");
}

// The search variants: Amst2SGAlg (1 whole orders, 2 pool by pool) and
// recurseAmst.
struct SearchTest : AmsterdamTest, testing::WithParamInterface<std::tuple<int, bool>>
{
    SearchTest()
    {
        comp.Amst2SGAlg = std::get<0>(GetParam());
        comp.recurseAmst = std::get<1>(GetParam());
    }
};

TEST_P(SearchTest, PlayersWhoJustMetGoToDifferentPools)
{
    // Everybody drew in round 0, so all stand in one score group; the top
    // down order would put A-B, C-D, E-F and G-H together.
    players(8);
    Plround& r0 = poolRound(0, 4);
    for (int k = 0; k < 8; k += 2)
        game(r0, k, k + 1, RES_DRAW);
    poolRound(1, 4);
    pairRound(1);
    EXPECT_EQ(poolSets(), "ACEG BDFH");
}

INSTANTIATE_TEST_SUITE_P(Amsterdam, SearchTest, testing::Combine(testing::Values(1, 2), testing::Bool()));

TEST_F(AmsterdamTest, OnlyTheRecentRoundsCount)
{
    players(8);
    Plround& r0 = poolRound(0, 4);
    for (int k = 0; k < 8; k += 2)
        game(r0, k, k + 1, RES_DRAW);
    Plround& r1 = poolRound(1, 4);
    for (int k = 0; k < 8; k += 4) {
        game(r1, k, k + 2, RES_DRAW);
        game(r1, k + 1, k + 3, RES_DRAW);
    }
    poolRound(2, 4);
    // Only round 1 counts: A-C and B-D may not share a pool, A-B may.
    pairRound(2);
    EXPECT_EQ(poolSets(), "ABEF CDGH");
}

TEST_F(AmsterdamTest, ARepeatIsTakenWhenNoLayoutAvoidsIt)
{
    // A pool of four from four players: the pairs who met must stay.
    players(4);
    Plround& r0 = poolRound(0, 4);
    game(r0, A, B, RES_DRAW);
    game(r0, C, D, RES_DRAW);
    poolRound(1, 4);
    pairRound(1);
    EXPECT_EQ(poolSets(), "ABCD");
}

TEST_F(AmsterdamTest, OneRejectedOrderRaisesTheLimitWithAMaximumOfOneTry)
{
    players(8);
    Plround& r0 = poolRound(0, 4);
    game(r0, A, B, RES_DRAW);
    game(r0, C, D, RES_DRAW);
    game(r0, E, F, RES_DRAW);
    game(r0, G, H, RES_DRAW);
    poolRound(1, 4);
    comp.maxAmstPermTries = 1;
    comp.recurseAmst = false;
    pairRound(1);
    EXPECT_EQ(poolSets(), "ABCD EFGH");
}

// ---------------------------------------------------------------- seats

TEST_F(AmsterdamTest, SeatsFollowTheColourBalance)
{
    // After round 0 the whites A, C, E, G have +1, the blacks -1: the blacks
    // take the first seats.
    players(8);
    Plround& r0 = poolRound(0, 8);
    for (int k = 0; k < 8; k += 2)
        game(r0, k, k + 1, RES_DRAW);
    poolRound(1, 8);
    comp.AmstAvoidRounds = 0;
    comp.AmstColPref = 3; // ties by ascending player index
    pairRound(1);
    EXPECT_EQ(pools(), "BDFHACEG");
    EXPECT_EQ(checkPools(1, 8, 1), "8");
}

TEST_F(AmsterdamTest, OrderFactorFollowsTheColourPreferenceSetting)
{
    struct Case
    {
        int pref, altseed, pool, fac;
    } cases[] = {
        { 1, 0, 0, 2 },
        { 2, 0, 0, 1 },
        { 2, 0, 1, 0 },
        { 2, 1, 0, 0 },
        { 2, 1, 1, 1 },
        { 3, 0, 0, 0 },
        { 4, 1, 1, 1 },
        { 0, 0, 0, 2 },
        { 7, 0, 0, 2 },
    };
    for (const Case& c : cases) {
        comp.AmstColPref = c.pref;
        g.altseed = c.altseed;
        EXPECT_EQ(amstOrderFac(g, 0, c.pool), c.fac) << c.pref << " " << c.altseed << " " << c.pool;
    }
}

TEST_F(AmsterdamTest, TieRuleOneSeatsTheHigherIndexFirst)
{
    players(4);
    poolRound(0, 4);
    comp.AmstColPref = 4;
    pairRound(0);
    EXPECT_EQ(pools(), "DCBA");
}

// ---------------------------------------------------------------- absences

TEST_F(AmsterdamTest, AbsentPlayersStayOutOfThePools)
{
    players(9);
    Plround& r = poolRound(0, 8);
    absence(r, C, 0);
    pairRound(0);
    EXPECT_EQ(g.nrPools, 1);
    EXPECT_EQ(g.player(C)->pool, 1);
    EXPECT_EQ(r.absences.front()->pool, 1);
    EXPECT_EQ(poolSets(), "ABDEFGHI");
}

// ---------------------------------------------------------------- classic

struct ClassicTest : AmsterdamTest, testing::WithParamInterface<int>
{
};

TEST_P(ClassicTest, TakesPlayersFromTheScoreGroupInTurn)
{
    // Winners A..D, losers E..H: whatever the pick, a pool of four is
    // filled from one score group before the next.
    players(8);
    Plround& r0 = poolRound(0, 4);
    game(r0, E, A, RES_BLACK_WINS);
    game(r0, B, F, RES_WHITE_WINS);
    game(r0, G, C, RES_BLACK_WINS);
    game(r0, D, H, RES_WHITE_WINS);
    poolRound(1, 4, 0, 1, GetParam());
    comp.classicAmst = true;
    pairRound(1);
    EXPECT_EQ(poolSets(), "ABCD EFGH");
    EXPECT_EQ(checkPools(1, 4, 1), "4 4");
}

INSTANTIATE_TEST_SUITE_P(Amsterdam, ClassicTest, testing::Values(0, 1, 2));

TEST_F(AmsterdamTest, ClassicFillingIgnoresRecentMeetings)
{
    players(8);
    Plround& r0 = poolRound(0, 4);
    for (int k = 0; k < 8; k += 2)
        game(r0, k, k + 1, RES_DRAW);
    poolRound(1, 4, 0, 1, 1);
    comp.classicAmst = true;
    pairRound(1);
    EXPECT_EQ(poolSets(), "EFGH ABCD");
}

// ---------------------------------------------------------------- cancel

TEST_F(AmsterdamTest, CancelEndsTheSearchAndLeavesNoGames)
{
    players(8);
    Plround& r0 = poolRound(0, 4);
    for (int k = 0; k < 8; k += 2)
        game(r0, k, k + 1, RES_DRAW);
    poolRound(1, 4);
    TestPairingDisplay display;
    display.cancelAfter = 1;
    auto pt = open(1, {}, &display);
    EXPECT_FALSE(genGamesAmst(g, *pt));
    EXPECT_EQ(pt->state, PS_CANCELLED);
    pt->close();
    EXPECT_EQ(round(1).nrgames(), 0);
    EXPECT_EQ(round(1).nrabsences(), 0);
}

// ---------------------------------------------------------------- the run

struct AmsterdamRunTest : AmsterdamTest
{
    std::ostringstream console;
    AmsterdamRunTest()
    {
        dialog.setConsole(&console);
    }
    ~AmsterdamRunTest() override
    {
        dialog.setConsole(nullptr);
    }
};

TEST_F(AmsterdamRunTest, TheRunPairsEveryPool)
{
    players(15);
    poolRound(0, 8);
    ASSERT_TRUE(generateGames(g, 0, { PairingOptions::realRun }));
    EXPECT_EQ(checkPools(0, 8, 1), "8 7");
    for (const auto& x : round(0).games)
        EXPECT_NE(x->GameID, 0);
}

TEST_F(AmsterdamRunTest, TheRunRefusesAPoolSizeThatDoesNotFit)
{
    players(12);
    poolRound(0, 8);
    EXPECT_FALSE(generateGames(g, 0, { PairingOptions::realRun }));
    EXPECT_NE(console.str().find("No pairing possible with pool size. Change the pool size."), std::string::npos)
        << console.str();
    EXPECT_EQ(round(0).nrgames(), 0);
    EXPECT_EQ(round(0).nrabsences(), 0);
}

struct UnusableSetting
{
    int size;
    int meetings;
    const char* message;
};

// Settings no pool can be played with: the run says which value is at fault
// and where it is set, before any check that would only find the players
// appearing too often for them.
TEST_F(AmsterdamRunTest, TheRunNamesAPoolSizeOrMeetingsThatCannotBeUsed)
{
    const UnusableSetting cases[] = {
        { 0, 1,
            "Round 2: pool size 0 cannot be used; a pool holds at least one player.\n"
            "Change it in the round's window (Rounds > round 2 > Amsterdams > \"Pool size\")." },
        { -3, 1, "Round 2: pool size -3 cannot be used" },
        { 8, 0,
            "Round 2: meetings 0 cannot be used; the players of a pool meet at least once.\n"
            "Change it in the round's window (Rounds > round 2 > Amsterdams > \"Meetings\")." },
        { 8, -2, "Round 2: meetings -2 cannot be used" },
    };
    players(16);
    poolRound(0, 8);
    ASSERT_TRUE(generateGames(g, 0, { PairingOptions::realRun }));
    for (const UnusableSetting& c : cases) {
        SCOPED_TRACE(c.message);
        poolRound(1, c.size, 0, c.meetings);
        console.str("");
        EXPECT_FALSE(generateGames(g, 1, { PairingOptions::realRun }));
        EXPECT_NE(console.str().find(c.message), std::string::npos) << console.str();
        EXPECT_EQ(round(1).nrgames(), 0);
        EXPECT_EQ(round(1).nrabsences(), 0);
    }
}

} // namespace amsterdam_test
