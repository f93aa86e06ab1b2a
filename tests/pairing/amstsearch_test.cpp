// The search of the seeded Amsterdam filling: the enumeration of orders,
// the counts of a row, the smallest number of repeat pairs inside one score
// group (against every way to fill the pools), the backtracking across
// score groups and the withdrawal of a cancelled search.

#include "pairing/amsterdam.h"
#include "pairing/amstsearch.h"
#include "tests/pairing/systemfixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <tuple>

namespace amstsearch_test {

using Order = std::vector<int>;

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;

// ---------------------------------------------------------------- orders

TEST(AmstOrders, StepThroughEveryOrderInLexicographicOrder)
{
    const std::vector<int> rank { 3, 0, 2, 1 }; // player -> rank
    Order s { 0, 1, 2, 3 };
    ASSERT_EQ(AmstSearch::startPermAmst(0, s, rank), 0);
    EXPECT_EQ(s, (Order { 1, 3, 2, 0 }));
    std::vector<Order> seen { s };
    while (AmstSearch::nextPermAmst(s, 0, 3, rank) >= 0)
        seen.push_back(s);
    ASSERT_EQ(seen.size(), 24u);
    for (size_t k = 1; k < seen.size(); ++k) {
        auto ranks = [&](const Order& o) {
            std::vector<int> r;
            for (int p : o)
                r.push_back(rank[size_t(p)]);
            return r;
        };
        EXPECT_LT(ranks(seen[k - 1]), ranks(seen[k]));
    }
}

TEST(AmstOrders, ASmallerIndexSkipsTheOrdersSharingThatPrefix)
{
    const std::vector<int> rank { 0, 1, 2, 3, 4 };
    Order s { 0, 1, 2, 3, 4 };
    EXPECT_EQ(AmstSearch::nextPermAmst(s, 0, 1, rank), 1);
    EXPECT_EQ(s, (Order { 0, 2, 1, 3, 4 }));
    // Position 2 onwards are in descending order: the prefix 0, 4 is done.
    s = { 0, 4, 3, 2, 1 };
    EXPECT_EQ(AmstSearch::nextPermAmst(s, 0, 1, rank), 0);
    EXPECT_EQ(s, (Order { 1, 0, 2, 3, 4 }));
    // Nothing at or before position 1 may change when the start is 1.
    s = { 0, 4, 3, 2, 1 };
    EXPECT_EQ(AmstSearch::nextPermAmst(s, 1, 1, rank), -1);
    // An index beyond the end is the last position; below the start, none.
    s = { 0, 1, 2, 3, 4 };
    EXPECT_EQ(AmstSearch::nextPermAmst(s, 0, 9, rank), 3);
    EXPECT_EQ(AmstSearch::nextPermAmst(s, 2, 1, rank), -1);
    EXPECT_EQ(AmstSearch::startPermAmst(5, s, rank), -1);
}

// ---------------------------------------------------------------- fixture

struct AmstSearchTest : SystemTest
{
    AmstSearchTest()
    {
        comp.pairingsyst = SYSTEM_AMSTERDAM;
    }

    // Round rd with pools of `size`; earlier rounds hold the games `met`
    // (drawn), every player without a game being absent.
    void meetings(int rd, const std::vector<std::pair<int, int>>& met)
    {
        while (g.nrrounds() <= rd)
            round();
        std::vector<bool> played(size_t(g.nrplayers()), false);
        for (auto [a, b] : met) {
            game(round(rd), a, b, RES_DRAW);
            played[size_t(a)] = played[size_t(b)] = true;
        }
        for (int p = 0; p < g.nrplayers(); ++p)
            if (!played[size_t(p)])
                absence(round(rd), p, 0);
    }

    // A session on round rd with the layout for pools of `size`, the players
    // seeded in the order of `groups`.
    std::unique_ptr<Pairings> session(
        int rd, int size, std::vector<std::vector<int>>& groups, PairingDisplay* d = nullptr)
    {
        while (g.nrrounds() <= rd)
            round();
        round(rd).preferredPoolSize = size;
        comp.AmstAvoidRounds = rd;
        auto pt = open(rd, {}, d);
        round(rd).determineNrOfPools(*pt);
        setLowPoolsForAbsences(g, *pt);
        EXPECT_TRUE(amstLayoutFits(g, round(rd), pt->nravail()));
        seedAmstGroups(g, *pt, groups);
        return pt;
    }

    // Who plays in which pool ("ABEF CDGH").
    std::string poolSets()
    {
        std::string s;
        for (int k = 0; k < g.nrPools; ++k) {
            s += s.empty() ? "" : " ";
            for (const auto& p : g.players)
                if (p->pool == k)
                    s += letter(p->index);
        }
        return s;
    }

    // The pairs that met recently inside the pools the players were given.
    int repeats(const Pairings& pt)
    {
        int n = 0;
        for (int a = 0; a < g.nrplayers(); ++a)
            for (int b = a + 1; b < g.nrplayers(); ++b)
                if (g.player(a)->pool < g.nrPools && g.player(a)->pool == g.player(b)->pool
                    && pt.history(a, b).lastround >= pt.amstCheckRound)
                    ++n;
        return n;
    }
};

// ---------------------------------------------------------------- counts

TEST_F(AmstSearchTest, RangeCountBreaksOnDescendingRanksAndCountsPairs)
{
    players(8);
    meetings(0, { { A, B }, { C, D } });
    std::vector<std::vector<int>> groups { { A, B, C, D, E, F, G, H } };
    auto pt = session(1, 4, groups);
    AmstSearch search(g, *pt, groups);
    Order wrm;
    Order grp { A, C, B, D, E, F, G, H };
    int errors = 0;
    // Binds the row and accepts nothing but an order without repeats.
    search.pairGroupLimited(wrm, grp, 0, 0, errors, false);
    grp = { A, C, B, D, E, F, G, H };
    int crash = -1;
    EXPECT_EQ(search.checkRangeAmst(0, 3, 5, crash), 16); // C before B
    EXPECT_EQ(crash, 2);
    grp = { A, B, C, D, E, F, G, H };
    EXPECT_EQ(search.checkRangeAmst(0, 3, 0, crash), 2); // A-B, C-D
    EXPECT_EQ(crash, 1); // the first pair already exceeds 0
    EXPECT_EQ(search.checkRangeAmst(0, 3, 1, crash), 2);
    EXPECT_EQ(crash, 3);
    EXPECT_EQ(search.checkRangeAmst(4, 7, 0, crash), 0);
    EXPECT_EQ(crash, 7);
    pt->close();
}

// ---------------------------------------------------------------- across groups

// Parameters: Amst2SGAlg, recurseAmst.
struct AmstAcrossTest : AmstSearchTest, testing::WithParamInterface<std::tuple<int, bool>>
{
    AmstAcrossTest()
    {
        comp.Amst2SGAlg = std::get<0>(GetParam());
        players(8);
        // E and F, the last of the first score group, met G and H, the
        // second score group.
        meetings(0, { { E, G }, { F, H } });
    }
    std::vector<std::vector<int>> groups { { A, B, C, D, E, F }, { G, H } };
    bool pair(Pairings& pt)
    {
        AmstSearch search(g, pt, groups);
        return std::get<1>(GetParam()) ? search.pairWithBacktracking() : search.pairGroupByGroup();
    }
};

TEST_P(AmstAcrossTest, BacktrackingCarriesOtherPlayersOver)
{
    auto pt = session(1, 4, groups);
    EXPECT_TRUE(pair(*pt));
    if (std::get<1>(GetParam())) {
        EXPECT_EQ(poolSets(), "ABEF CDGH");
        EXPECT_EQ(repeats(*pt), 0);
    } else {
        // Group by group: the first group's best order stands.
        EXPECT_EQ(poolSets(), "ABCD EFGH");
        EXPECT_EQ(repeats(*pt), 2);
    }
    pt->close();
    EXPECT_EQ(round(1).nrgames(), 12);
}

TEST_P(AmstAcrossTest, CancelWithdrawsThePoolsOfEveryLevel)
{
    TestPairingDisplay display;
    display.cancelAfter = 5; // while the first group's pool is played
    auto pt = session(1, 4, groups, &display);
    EXPECT_FALSE(pair(*pt));
    EXPECT_EQ(pt->state, PS_CANCELLED);
    pt->close();
    if (std::get<1>(GetParam())) {
        EXPECT_EQ(round(1).nrgames(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Amsterdam, AmstAcrossTest, testing::Combine(testing::Values(1, 2), testing::Bool()));

// ---------------------------------------------------------------- one group

// Earlier rounds among n players; the pairs that met. A round is either
// random single games or, with pools, random pools of four in which
// everybody met everybody (as in an earlier pool round).
std::vector<std::vector<std::pair<int, int>>> randomRounds(int n, int rounds, bool pools, std::mt19937& rng)
{
    std::vector<std::vector<std::pair<int, int>>> all;
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> p(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            p[size_t(i)] = i;
        std::shuffle(p.begin(), p.end(), rng);
        std::vector<std::pair<int, int>> games;
        const int step = pools ? 4 : 2;
        for (int i = 0; i + 1 < n; i += step)
            for (int a = i; a < std::min(i + step, n); ++a)
                for (int b = a + 1; b < std::min(i + step, n); ++b)
                    if (pools || rng() % 4 != 0) // some pairs sit out, so the counts vary
                        games.push_back({ p[size_t(a)], p[size_t(b)] });
        all.push_back(games);
    }
    return all;
}

// The smallest number of repeat pairs over every filling of the pools whose
// positions in each score group's range hold players of that group.
int bruteForceMinimum(const std::vector<std::vector<bool>>& met, const std::vector<std::vector<int>>& groups,
    const std::vector<int>& poolSizes)
{
    // need[k][s]: how many players of group s pool k takes.
    std::vector<int> groupOf;
    for (size_t s = 0; s < groups.size(); ++s)
        groupOf.insert(groupOf.end(), groups[s].size(), int(s));
    std::vector<std::vector<int>> need(poolSizes.size(), std::vector<int>(groups.size(), 0));
    size_t pos = 0;
    for (size_t k = 0; k < poolSizes.size(); ++k)
        for (int i = 0; i < poolSizes[k]; ++i)
            ++need[k][size_t(groupOf[pos++])];
    std::vector<std::vector<int>> left = groups;
    std::vector<int> pool;
    int best = 1 << 30;
    std::function<void(size_t, size_t, size_t, int)> fill = [&](size_t k, size_t s, size_t from, int cost) {
        if (cost >= best)
            return;
        if (k == poolSizes.size()) {
            best = cost;
            return;
        }
        if (s == groups.size()) {
            pool.clear();
            fill(k + 1, 0, 0, cost);
            return;
        }
        const int taken = int(std::count_if(pool.begin(), pool.end(),
            [&](int p) { return std::find(groups[s].begin(), groups[s].end(), p) != groups[s].end(); }));
        if (taken == need[k][s]) {
            fill(k, s + 1, 0, cost);
            return;
        }
        for (size_t i = from; i < left[s].size(); ++i) {
            const int p = left[s][i];
            int add = 0;
            for (int q : pool)
                add += met[size_t(p)][size_t(q)] ? 1 : 0;
            const std::vector<int> savedPool = pool;
            pool.push_back(p);
            left[s].erase(left[s].begin() + std::ptrdiff_t(i));
            fill(k, s, i, cost + add);
            left[s].insert(left[s].begin() + std::ptrdiff_t(i), p);
            pool = savedPool;
        }
    };
    fill(0, 0, 0, 0);
    return best;
}

// Parameters: Amst2SGAlg, recurseAmst, the seed of the case.
struct AmstRandomTest : AmstSearchTest, testing::WithParamInterface<std::tuple<int, bool, unsigned>>
{
    // A seeded case of n players who played nrRounds random rounds, cut into
    // score groups of the given sizes (a random order), pools of `size`; the repeats the search leaves and
    // the fewest any filling leaves.
    std::pair<int, int> run(int n, const std::vector<int>& groupSizes, int size, int nrRounds, std::mt19937& rng)
    {
        players(n);
        const auto rounds = randomRounds(n, nrRounds, std::get<2>(GetParam()) % 2 == 0, rng);
        std::vector<std::vector<bool>> met(size_t(n), std::vector<bool>(size_t(n), false));
        for (size_t r = 0; r < rounds.size(); ++r) {
            meetings(int(r), rounds[r]);
            for (auto [a, b] : rounds[r])
                met[size_t(a)][size_t(b)] = met[size_t(b)][size_t(a)] = true;
        }
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            order[size_t(i)] = i;
        std::shuffle(order.begin(), order.end(), rng);
        std::vector<std::vector<int>> groups;
        size_t at = 0;
        for (int gs : groupSizes) {
            groups.emplace_back(order.begin() + std::ptrdiff_t(at), order.begin() + std::ptrdiff_t(at) + gs);
            at += size_t(gs);
        }
        comp.Amst2SGAlg = std::get<0>(GetParam());
        auto pt = session(int(rounds.size()), size, groups);
        std::vector<int> poolSizes;
        for (int k = 0; k < g.nrPools; ++k)
            poolSizes.push_back(amstPoolSize(g, k));
        auto pair = [&] {
            AmstSearch search(g, *pt, groups);
            EXPECT_TRUE(std::get<1>(GetParam()) ? search.pairWithBacktracking() : search.pairGroupByGroup());
        };
        pair();
        const int got = repeats(*pt);
        // A cap that is never reached takes every order one by one: the
        // pools must come out the same.
        const std::string pools = poolSets();
        withdrawAmstSince(*pt, 0, 0);
        setLowPoolsForAbsences(g, *pt);
        comp.maxAmstPermTries = std::numeric_limits<int>::max();
        pair();
        EXPECT_EQ(poolSets(), pools);
        comp.maxAmstPermTries = 0;
        pt->close();
        return { got, bruteForceMinimum(met, groups, poolSizes) };
    }
};

TEST_P(AmstRandomTest, OneScoreGroupGetsTheFewestRepeats)
{
    std::mt19937 rng(std::get<2>(GetParam()));
    const int n = 8 + int(rng() % 5); // 8..12 players in pools of 4 and 3
    const auto [got, best] = run(n, { n }, 4, std::get<2>(GetParam()) % 2 == 0 ? 2 : 6, rng);
    EXPECT_EQ(got, best);
}

TEST_P(AmstRandomTest, BacktrackingAvoidsRepeatsWheneverTheGroupsAllowIt)
{
    std::mt19937 rng(100 + std::get<2>(GetParam()));
    const int n = 9 + int(rng() % 4); // 9..12 players in pools of 4 and 3
    std::vector<int> sizes;
    for (int left = n; left > 0;) {
        const int s = std::min(left, 2 + int(rng() % 4));
        sizes.push_back(s);
        left -= s;
    }
    const auto [got, best] = run(n, sizes, 4, std::get<2>(GetParam()) % 2 == 0 ? 2 : 4, rng);
    EXPECT_GE(got, best);
    if (std::get<1>(GetParam()) && best == 0) {
        EXPECT_EQ(got, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Amsterdam, AmstRandomTest, testing::Combine(testing::Values(1, 2), testing::Bool(), testing::Range(1u, 13u)));

} // namespace amstsearch_test
