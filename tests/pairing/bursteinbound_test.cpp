// The bound that cuts the attempts of the Burstein engines must answer as
// matchings computed afresh do, through players drawn, players put back,
// attempts restarted and the counts it answers from first: a bound that
// says no too soon would change the pairing found.

#include "pairing/bursteinbound.h"
#include "pairing/criterion.h"
#include "pairing/matching.h"
#include "tests/pairing/systemfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

struct BursteinBoundTest : SystemTest, ::testing::WithParamInterface<int>
{
    // n players after one round of random draws in which `unpaired` of them
    // had no game (no colour preference), and each pair prohibited with the
    // given chance in percent. Returns the players in the order they were
    // drawn for the round.
    std::vector<int> randomGroup(std::mt19937& rng, int n, int unpaired, int prohibitPercent)
    {
        players(n);
        Plround& r = round();
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            order[size_t(i)] = i;
        std::shuffle(order.begin(), order.end(), rng);
        for (int k = 0; k + 1 < n - unpaired; k += 2)
            game(r, order[size_t(k)], order[size_t(k + 1)], RES_DRAW);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (int(rng() % 100) < prohibitPercent)
                    prohibit(a, b);
        return order;
    }
};

TEST_P(BursteinBoundTest, AnswersAsFreshMatchings)
{
    const int seed = GetParam();
    std::mt19937 rng { unsigned(seed) };
    const int n = 14 + seed % 7;
    std::vector<int> order = randomGroup(rng, n, 3, 20 + seed % 4 * 10);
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

// Per number of pairs, the fewest pairs that are not colour-compatible over
// every matching of rest that pairs each floater with one who did not float
// in and no two players marked apart (-1 none).
void fewestMisses(const criterion& pairs, const criterion& colours, const std::vector<char>& floater,
    const std::vector<char>& apart, std::vector<int>& rest, int size, int misses, std::vector<int>& best)
{
    if (rest.empty()) {
        int& b = best[size_t(size)];
        b = b < 0 ? misses : std::min(b, misses);
        return;
    }
    const int a = rest.back();
    rest.pop_back();
    if (!floater[size_t(a)])
        fewestMisses(pairs, colours, floater, apart, rest, size, misses, best);
    for (size_t k = 0; k < rest.size(); ++k) {
        const int b = rest[k];
        if ((floater[size_t(a)] && floater[size_t(b)]) || (apart[size_t(a)] && apart[size_t(b)])
            || !pairs.compatible(a, b))
            continue;
        rest.erase(rest.begin() + long(k));
        fewestMisses(pairs, colours, floater, apart, rest, size + 1, misses + (colours.compatible(a, b) ? 0 : 1), best);
        rest.insert(rest.begin() + long(k), b);
    }
    rest.push_back(a);
}

TEST_P(BursteinBoundTest, AnswersAtOnceAsEveryMatching)
{
    const int seed = GetParam();
    std::mt19937 rng { unsigned(seed) + 1000 };
    const int n = 6 + seed % 6;
    std::vector<int> order = randomGroup(rng, n, 1, 10 + seed % 5 * 10);
    auto pt = open(1);
    CriterionPairing pairs(*pt, "Target");
    CriterionColor colours(*pt, "Color", 0);
    std::vector<char> floater(pt->pi.size(), 0);
    for (int k = 0; k < seed % 4; ++k)
        floater[size_t(rng() % n)] = 1;
    std::shuffle(order.begin(), order.end(), rng);
    BursteinBound bound(*pt, order, pairs, colours, floater);
    std::vector<char> drawn(size_t(n), 0);
    for (int step = 0; step < 40; ++step) {
        if (rng() % 6 == 0) {
            bound.restore();
            std::fill(drawn.begin(), drawn.end(), 0);
        } else {
            const int pl = int(rng() % n);
            if (rng() % 3 == 0) {
                bound.add(pl);
                drawn[size_t(pl)] = 0;
            } else {
                bound.remove(pl);
                drawn[size_t(pl)] = 1;
            }
        }
        std::vector<int> rest;
        for (int pl : order)
            if (!drawn[size_t(pl)])
                rest.push_back(pl);
        // Half the time no two players listed after a random one may meet.
        const int apartBelow = rng() % 2 ? order[rng() % size_t(n)] : -1;
        std::vector<char> apart(pt->pi.size(), 0);
        if (apartBelow >= 0)
            for (auto it = std::find(order.begin(), order.end(), apartBelow) + 1; it != order.end(); ++it)
                apart[size_t(*it)] = 1;
        std::vector<int> best(rest.size() / 2 + 1, -1);
        fewestMisses(pairs, colours, floater, apart, rest, 0, 0, best);
        for (int need = -1; need <= int(rest.size()) / 2 + 1; ++need)
            for (int allowed = -1; allowed <= 3; ++allowed) {
                bool expected = false;
                for (int size = std::max(need, 0); size < int(best.size()); ++size)
                    expected = expected || (best[size_t(size)] >= 0 && best[size_t(size)] <= allowed);
                EXPECT_EQ(bound.reachesAtOnce(need, need - allowed, apartBelow), expected)
                    << "step " << step << " need " << need << " allowed misses " << allowed << " apart below "
                    << apartBelow;
            }
    }
}

} // namespace
