// The shortcuts of the Dubov and Lim pair searches must find what the plain
// searches find: the first pairable subset in rank order, and a matching
// kept across games made and taken back that is as large as one computed
// afresh.

#include "pairing/criterion.h"
#include "pairing/matching.h"
#include "pairing/pairsearchbound.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct PairSearchBoundTest : SystemTest
{
    std::mt19937 rng;

    // n players, each pair prohibited with chance percent.
    std::unique_ptr<Pairings> sparse(int n, int percent)
    {
        players(n);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (int(rng() % 100) < percent)
                    prohibit(a, b);
        return open(0);
    }
};

struct FirstPairableSubset : PairSearchBoundTest, ::testing::WithParamInterface<int>
{
};

TEST_P(FirstPairableSubset, IsTheFirstRankThatPairs)
{
    const int seed = GetParam();
    rng.seed(unsigned(seed));
    const int n = 6 + seed % 5;
    auto pt = sparse(n, 40 + seed % 3 * 15);
    PairSearchBound bound(*pt);
    PlayerGroup all;
    for (int i = 0; i < n; ++i)
        all.addv((i * 7 + seed) % n);
    for (int size = 2; size <= n; size += 2) {
        PlayerGroup expected, s;
        for (int64_t rank = 0; rank < satOver(n, size); ++rank) {
            all.getPerm(size, rank, s);
            if (bound.reaches(s.span(), size / 2)) {
                expected = s;
                break;
            }
        }
        PlayerGroup found;
        bound.firstPairableSubset(all, size, found);
        EXPECT_EQ(found.elem, expected.elem) << "size " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(RandomGraphs, FirstPairableSubset, ::testing::Range(1, 31));

TEST_F(PairSearchBoundTest, WarmMatchingFollowsGamesMadeAndTakenBack)
{
    rng.seed(7);
    const int n = 24;
    auto pt = sparse(n, 70);
    std::vector<int> all(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        all[size_t(i)] = i;
    CriterionPairing crit(*pt, "Target");
    WarmMatching warm(*pt, all, false);
    std::vector<int> games;
    for (int step = 0; step < 200; ++step) {
        if (!games.empty() && rng() % 3 == 0) {
            pt->remGame(games.back());
            games.pop_back();
        } else {
            const int a = int(rng() % n), b = int(rng() % n);
            if (pt->canPair(a, b))
                games.push_back(pt->genGame(a, b, 2));
        }
        std::vector<int> avail;
        for (int x : all)
            if (pt->pi[size_t(x)].avail == playinfo::available)
                avail.push_back(x);
        EXPECT_EQ(warm.reach(n), maxMatching(crit, avail)) << "step " << step;
    }
}

} // namespace
