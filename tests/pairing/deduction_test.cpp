// The maximum-pairs estimates: the counting bounds, the deduction, and the
// matching that answers the deduction's search; the matching must return the
// very number the plain search returns.

#include "pairing/criterion.h"
#include "pairing/matching.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "tests/pairing/pairingfixture.h"

#include <algorithm>
#include <bit>
#include <gtest/gtest.h>
#include <random>

namespace {

// A criterion over an adjacency matrix, for the matchings alone.
struct GraphCriterion : criterion
{
    explicit GraphCriterion(int n)
        : criterion("Graph")
        , adj(size_t(n * n), 0)
        , n(n)
    {
    }
    bool compatible(int a, int b) const override
    {
        return adj[size_t(a * n + b)];
    }
    int countmatches(int, std::span<const int>, int) const override
    {
        return 0;
    }
    int numberOfPasses() const override
    {
        return 1;
    }
    int pass(int) const override
    {
        return 0;
    }
    int mxprs(const PlayerGroup&, int) const override
    {
        return 0;
    }
    int mxprs(const PlayerGroup&, const PlayerGroup&, int) const override
    {
        return 0;
    }
    void link(int a, int b)
    {
        adj[size_t(a * n + b)] = adj[size_t(b * n + a)] = 1;
    }
    std::vector<uint8_t> adj;
    int n;
};

// The largest matching by trying everything: the first vertex left is left
// out or paired with each neighbour, each subset of vertices solved once.
int bruteMatching(const GraphCriterion& c, const std::vector<int>& v)
{
    const size_t n = v.size();
    std::vector<int> memo(size_t(1) << n, -1);
    auto best = [&](auto& self, unsigned mask) -> int {
        if (memo[mask] >= 0)
            return memo[mask];
        int r = 0;
        if (std::popcount(mask) >= 2) {
            const int first = std::countr_zero(mask);
            const unsigned rest = mask & ~(1u << first);
            r = self(self, rest);
            for (size_t k = 0; k < n; ++k)
                if ((rest >> k & 1u) && c.compatible(v[size_t(first)], v[k]))
                    r = std::max(r, 1 + self(self, rest & ~(1u << k)));
        }
        return memo[mask] = r;
    };
    return best(best, unsigned((size_t(1) << n) - 1));
}

// The graphs of a bracket's colour criterion: players wanting white, black
// or neither, no pair of two who want the same colour, some pairs already
// played. A surplus of one colour leaves many players unmatched, so the
// matchings search from many free vertices after the first search failed.
GraphCriterion colourGraph(int n, std::mt19937& rng, std::vector<int>& cls)
{
    GraphCriterion c(n);
    const int white = int(rng() % 100), black = int(rng() % 100);
    cls.assign(size_t(n), 0);
    for (int a = 0; a < n; ++a) {
        const int r = int(rng() % 100);
        cls[size_t(a)] = r < white / 2 ? 1 : r < (white + black) / 2 ? 2 : 0;
    }
    const int played = int(rng() % 40);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if ((cls[size_t(a)] == 0 || cls[size_t(a)] != cls[size_t(b)]) && int(rng() % 100) >= played)
                c.link(a, b);
    return c;
}

TEST(Matching, GeneralAndBipartiteMatchingsAreMaximumOnRandomGraphs)
{
    std::mt19937 rng(15);
    for (int round = 0; round < 400; ++round) {
        const int n = 2 + int(rng() % 11);
        const double density = 0.1 + 0.8 * double(rng() % 100) / 100.0;
        GraphCriterion c(n);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (double(rng() % 1000) / 1000.0 < density)
                    c.link(a, b);
        std::vector<int> all(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            all[size_t(i)] = i;
        ASSERT_EQ(maxMatching(c, all), bruteMatching(c, all)) << "round " << round;
        // Bipartite: keep only the edges across a random cut.
        const int cut = 1 + int(rng() % size_t(n - 1));
        GraphCriterion across(n);
        for (int a = 0; a < cut; ++a)
            for (int b = cut; b < n; ++b)
                if (c.compatible(a, b))
                    across.link(a, b);
        const std::vector<int> left(all.begin(), all.begin() + cut), right(all.begin() + cut, all.end());
        ASSERT_EQ(maxBipartiteMatching(across, left, right), bruteMatching(across, all)) << "round " << round;
    }
}

TEST(Matching, MatchingsAreMaximumOnColourGraphsWithASurplus)
{
    std::mt19937 rng(16);
    for (int round = 0; round < 400; ++round) {
        const int n = 4 + int(rng() % 13);
        std::vector<int> cls;
        const GraphCriterion c = colourGraph(n, rng, cls);
        std::vector<int> all(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            all[size_t(i)] = i;
        // In a shuffled order: the greedy start and the search order differ.
        std::shuffle(all.begin(), all.end(), rng);
        const int most = bruteMatching(c, all);
        ASSERT_EQ(maxMatching(c, all), most) << "round " << round;
        // Asked to stop at a limit: the limit when the maximum reaches it.
        const int limit = int(rng() % size_t(n / 2 + 2));
        ASSERT_EQ(maxMatching(c, all, limit), std::min(most, limit)) << "round " << round;
        // Bipartite: those who want white against the others, in both roles.
        std::vector<int> left, right;
        for (int v : all)
            (cls[size_t(v)] == 1 ? left : right).push_back(v);
        GraphCriterion across(n);
        for (int a : left)
            for (int b : right)
                if (c.compatible(a, b))
                    across.link(a, b);
        const int brute = bruteMatching(across, all);
        ASSERT_EQ(maxBipartiteMatching(across, left, right), brute) << "round " << round;
        ASSERT_EQ(maxBipartiteMatching(across, right, left), brute) << "round " << round;
    }
}

struct DeductionTest : PairingTest
{
    std::unique_ptr<Pairings> pt;

    void session(int n)
    {
        players(n);
        g.tgtrounds = 9;
        pt = open(0);
    }
    // Whether a and b may meet, both ways.
    void allow(int a, int b, bool may)
    {
        pt->p(a, b).critlevel = may ? 8 : 0;
        pt->p(b, a).critlevel = may ? 8 : 0;
    }
    PlayerGroup grp(std::initializer_list<int> v)
    {
        PlayerGroup r;
        r.elem = v;
        return r;
    }
};

TEST_F(DeductionTest, CountingBoundsOfTheWorkedCases)
{
    session(4);
    comp.deductLim = 100; // counting alone
    for (int i = 0; i < 4; ++i) {
        pt->pi[size_t(i)].canWhite = true;
        pt->pi[size_t(i)].canBlack = i == 0;
    }
    EXPECT_EQ(pt->estMaxTarget(grp({ 0, 1, 2, 3 }), 0, 2), 1);
    for (int i = 0; i < 4; ++i)
        pt->pi[size_t(i)].canBlack = true;
    // Three who can take either colour: one pair.
    EXPECT_EQ(pt->estMaxTarget(grp({ 0, 1, 2 }), 0, 1), 1);
    EXPECT_EQ(pt->wlim, 3);
    // A player without any opponent does not count.
    allow(3, 0, false);
    allow(3, 1, false);
    allow(3, 2, false);
    EXPECT_EQ(pt->estMaxTarget(grp({ 0, 1, 2, 3 }), 0, 2), 1);
    // Two lists: only pairs across count.
    allow(0, 1, true);
    EXPECT_EQ(pt->estMaxTarget(grp({ 0, 1 }), grp({ 2, 3 }), 0, 2, 0, nullptr), 1);
}

TEST_F(DeductionTest, DeductionLogsOnlyFromTheSizeLimitAndFindsForcedPairs)
{
    session(6);
    settings.logConfig = LOG_DEDUCT;
    // A path 0-1-2-3-4-5: each end has a single partner.
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            if (a != b)
                allow(a, b, b == a + 1 || a == b + 1);
    const PlayerGroup path = grp({ 0, 1, 2, 3, 4, 5 });
    comp.deductLim = 7;
    EXPECT_EQ(pt->estMaxTarget(path, 3, 3), 3); // the counting bound alone
    EXPECT_EQ(logText().find("Deduct max pairs"), std::string::npos);
    comp.deductLim = 6;
    EXPECT_EQ(pt->estMaxTarget(path, 3, 3), 3); // three forced pairs
    EXPECT_NE(logText().find("Deduct max pairs Target [1, 2, 3, 4, 5, 6] mn=3 mx=3"), std::string::npos);
    EXPECT_NE(logText().find("Deduct max pairs Target [1, 2, 3, 4, 5, 6] p=3 max=3"), std::string::npos);
    EXPECT_EQ(pt->dedlevel, 0);
    // Without 2-3 and 4-5 only two pairs remain, though the count allows three.
    allow(2, 3, false);
    allow(4, 5, false);
    allow(1, 3, true);
    EXPECT_EQ(pt->estMaxTarget(path, 0, 3), 2);
    EXPECT_LT(pt->estMaxTarget(path, 3, 3), 3);
}

TEST_F(DeductionTest, OddListsPairCompletelyOnlyAfterAByeTheyMayGive)
{
    session(5);
    const PlayerGroup all = grp({ 0, 1, 2, 3, 4 });
    EXPECT_TRUE(pt->isMaxPairable(all, false));
    pt->minbye = 99; // nobody may get a bye
    EXPECT_FALSE(pt->isMaxPairable(all, true));
    const PlayerGroup a = grp({ 0, 1 }), b = grp({ 2, 3 });
    const PlayerGroup* both[] = { &a, &b };
    EXPECT_TRUE(pt->isMaxPairable(both, true));
}

TEST_F(DeductionTest, ColourViolationsAreAllowedOnlyInTheLastRound)
{
    session(6);
    scoreGroup sg;
    sg.elem = { 0, 1, 2, 3, 4 };
    for (int i = 0; i < 5; ++i)
        pt->pi[size_t(i)].wantColor = 3;
    comp.colBreak = 1; // breakers: above half the points possible, here any points
    g.players[0]->barescore = 1;
    g.players[1]->barescore = 1;
    EXPECT_EQ(pt->MaxB2Violations(nullptr, sg), 0); // round 1 of 9
    g.tgtrounds = 1;
    EXPECT_EQ(pt->MaxB2Violations(nullptr, sg), 2); // five want white, two may break
    comp.forceApplyColBal = true;
    EXPECT_EQ(pt->MaxB2Violations(nullptr, sg), 0);
    comp.forceApplyColBal = false;
    g.tgtrounds = 9;
    EXPECT_TRUE(allowB2Relax(g, &sg, 8));
    EXPECT_FALSE(allowB2Relax(g, &sg, 7));
}

// The deduction with and without the matching on random sessions: every
// answer must be the same.
TEST_F(DeductionTest, MatchingGivesTheSearchsAnswerOnRandomGraphs)
{
    const int n = 12;
    session(n);
    comp.deductLim = 2;
    std::mt19937 rng(4);
    auto rnd = [&rng](int m) { return int(rng() % unsigned(m)); };
    int compared = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const int density = 20 + rnd(70);
        // Colour levels as the session derives them from the preferences,
        // or at random (then the counting bounds need not hold).
        const bool derived = rnd(3) > 0;
        for (int a = 0; a < n; ++a) {
            pt->pi[size_t(a)].canWhite = rnd(10) > 0;
            pt->pi[size_t(a)].canBlack = rnd(10) > 0;
            pt->pi[size_t(a)].wantColor = rnd(5) - 2;
        }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                allow(a, b, rnd(100) < density);
                const int wa = pt->pi[size_t(a)].wantColor, wb = pt->pi[size_t(b)].wantColor;
                const int level = !derived ? rnd(3) : wa * wb > 0 ? std::min(std::abs(wa), std::abs(wb)) : 0;
                pt->p(a, b).colLevel = pt->p(b, a).colLevel = uint8_t(level);
            }
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            order[size_t(i)] = i;
        std::shuffle(order.begin(), order.end(), rng);
        const int size = 4 + rnd(n - 3);
        PlayerGroup all;
        all.elem.assign(order.begin(), order.begin() + size);
        const int cut = 1 + rnd(size - 1);
        PlayerGroup g1, g2;
        g1.elem.assign(all.elem.begin(), all.elem.begin() + cut);
        g2.elem.assign(all.elem.begin() + cut, all.elem.end());
        const int mn = rnd(size / 2 + 1);
        const int mx = std::max(0, mn - 1 + rnd(size / 2 - mn + 3)); // below, at and above the need
        CriterionPairing target(*pt, "Target");
        CriterionColor colour(*pt, "Color", rnd(2));
        for (const criterion* c : { static_cast<const criterion*>(&target), static_cast<const criterion*>(&colour) }) {
            pt->deductByMatching = false;
            const int plain1 = pt->deductMaxPairs(*c, all, mn, mx);
            const int plain2 = pt->deductMaxPairs(*c, g1, g2, mn, mx, 0, nullptr);
            pt->deductByMatching = true;
            ASSERT_EQ(pt->deductMaxPairs(*c, all, mn, mx), plain1) << "trial " << trial << " " << c->name;
            ASSERT_EQ(pt->deductMaxPairs(*c, g1, g2, mn, mx, 0, nullptr), plain2) << "trial " << trial;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 800);
}

TEST_F(DeductionTest, TwoListEstimateRecordsTheScoresLeftUnpaired)
{
    session(4);
    for (int i = 0; i < 4; ++i)
        g.players[size_t(i)]->primaryScore = 3 - i;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            if (a != b)
                allow(a, b, false);
    allow(1, 3, true);
    // 0 and 2 come from above (g1) into the bracket of 1 and 3 (score 1):
    // while only 1-3 may meet, nobody of g1 pairs.
    ScoreVector q;
    EXPECT_EQ(pt->estMaxTarget(grp({ 0, 2 }), grp({ 1, 3 }), 0, 2, 1.0, &q), 0);
    allow(2, 3, true);
    EXPECT_EQ(pt->estMaxTarget(grp({ 0, 2 }), grp({ 1, 3 }), 1, 2, 1.0, &q), 1);
    EXPECT_EQ(q.print(), "[2.00]"); // player 0 (score 3) floats
}

} // namespace
