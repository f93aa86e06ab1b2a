// The bound that cuts the attempts of the Burstein engines must answer as
// matchings computed afresh do, through players drawn, players put back,
// attempts restarted and the counts it answers from first: a bound that
// says no too soon would change the pairing found.

#include "pairing/bursteinbound.h"
#include "pairing/criterion.h"
#include "pairing/matching.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct BursteinBoundTest : SystemTest, ::testing::WithParamInterface<int>
{
};

TEST_P(BursteinBoundTest, AnswersAsFreshMatchings)
{
    const int seed = GetParam();
    std::mt19937 rng { unsigned(seed) };
    const int n = 14 + seed % 7;
    players(n);
    // One round of random colours (players without a game keep no colour
    // preference) and some prohibited pairs.
    Plround& r = round();
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    for (int k = 0; k + 1 < n - 3; k += 2)
        game(r, order[size_t(k)], order[size_t(k + 1)], RES_DRAW);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (int(rng() % 100) < 20 + seed % 4 * 10)
                prohibit(a, b);
    auto pt = open(1);
    CriterionPairing pairs(*pt, "Target");
    CriterionColor colours(*pt, "Color", 0);
    // No floaters, a few, or about half the group.
    std::vector<char> floater(pt->pi.size(), 0);
    for (int k = 0; k < (seed % 3) * (seed % 3) * n / 8; ++k)
        floater[size_t(rng() % n)] = 1;
    std::shuffle(order.begin(), order.end(), rng);
    BursteinBound bound(*pt, order, pairs, colours, floater);
    std::vector<char> drawn(size_t(n), 0);
    for (int step = 0; step < 60; ++step) {
        if (rng() % 8 == 0) {
            bound.restore();
            std::fill(drawn.begin(), drawn.end(), 0);
        } else if (rng() % 4 == 0) {
            const int pl = int(rng() % n);
            bound.add(pl);
            drawn[size_t(pl)] = 0;
        } else {
            const int pl = int(rng() % n);
            bound.remove(pl);
            drawn[size_t(pl)] = 1;
        }
        std::vector<int> rest, floaters, others;
        for (int pl : order)
            if (!drawn[size_t(pl)]) {
                rest.push_back(pl);
                (floater[size_t(pl)] ? floaters : others).push_back(pl);
            }
        const bool floatersPair = maxBipartiteMatching(pairs, floaters, others) == int(floaters.size());
        const int most = maxMatching(pairs, rest), mostCol = maxMatching(colours, rest);
        for (int need = 0; need <= int(rest.size()) / 2 + 1; ++need) {
            const int needCol = need - int(rng() % 3);
            EXPECT_EQ(bound.reaches(need, needCol), floatersPair && most >= need && mostCol >= needCol)
                << "step " << step << " need " << need << " colour " << needCol;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RandomGroups, BursteinBoundTest, ::testing::Range(1, 21));

} // namespace
