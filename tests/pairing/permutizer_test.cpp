// The four tuple orders of the enumerator that splits brackets.

#include "pairing/permutizer.h"
#include "pairing/scoregroupperm.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Checks the enumeration orders of Permutizer and the pairing counter ScoreGroupPerm against
// hand-written sequences and known counts. The walk helper records the tuple that reset leaves in
// values before it first calls next, then one more after each successful step, so a false return
// adds nothing and must leave finished set.
std::vector<std::vector<int>> walk(int type, int n, int x)
{
    Permutizer p;
    std::vector<std::vector<int>> seen;
    p.reset(type, n, x);
    seen.push_back(p.values);
    while (p.next())
        seen.push_back(p.values);
    EXPECT_TRUE(p.finished);
    return seen;
}

using T = std::vector<std::vector<int>>;

TEST(Permutizer, EachOrderVisitsItsTuplesInTurn)
{
    EXPECT_EQ(walk(0, 4, 2), (T { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 2 }, { 1, 3 }, { 2, 3 } }));
    EXPECT_EQ(walk(1, 4, 2), (T { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 1, 2 }, { 1, 3 }, { 2, 3 } }));
    // Types 1 and 2 differ only in ties: at sum 3, type 1 gives { 0, 3 } before { 1, 2 }, type 2
    // the reverse.
    EXPECT_EQ(walk(2, 4, 2), (T { { 0, 1 }, { 0, 2 }, { 1, 2 }, { 0, 3 }, { 1, 3 }, { 2, 3 } }));
    EXPECT_EQ(walk(3, 4, 2), (T { { 3, 2 }, { 3, 1 }, { 3, 0 }, { 2, 1 }, { 2, 0 }, { 1, 0 } }));
}

TEST(Permutizer, ExhaustedLexicographicOrdersReturnToTheirFirstTuple)
{
    Permutizer p;
    p.reset(0, 4, 2);
    while (p.next()) { }
    EXPECT_EQ(p.values, (std::vector<int> { 0, 1 }));
    p.reset(3, 4, 2);
    while (p.next()) { }
    EXPECT_EQ(p.values, (std::vector<int> { 3, 2 }));
}

TEST(Permutizer, SumOrdersCoverEveryTupleOnceWithNonDecreasingSums)
{
    for (int type : { 1, 2 }) {
        const T seen = walk(type, 7, 3);
        // Choosing 3 of 7 gives 35 tuples; the set having the same size rules out duplicates.
        EXPECT_EQ(seen.size(), 35u);
        EXPECT_EQ(std::set<std::vector<int>>(seen.begin(), seen.end()).size(), 35u);
        for (size_t i = 1; i < seen.size(); ++i) {
            auto sum = [](const std::vector<int>& v) { return v[0] + v[1] + v[2]; };
            EXPECT_LE(sum(seen[i - 1]), sum(seen[i]));
        }
    }
}

TEST(Permutizer, EmptyTuplesAndUnknownOrders)
{
    // With x = 0 there is still one tuple, the empty one, so the walk is not empty.
    for (int type : { 0, 1, 2, 3 })
        EXPECT_EQ(walk(type, 5, 0), (T { {} }));
    Permutizer p;
    p.reset(7, 5, 2);
    EXPECT_FALSE(p.next());
    EXPECT_TRUE(p.finished);
    p.reset(1, 5, 2);
    EXPECT_TRUE(p.holds(1));
    EXPECT_FALSE(p.holds(2));
    EXPECT_EQ(p.valsum(), 1);
    Permutizer q;
    // Steps off the first tuple, so that the copy is compared in a state reset alone would not
    // give.
    p.next();
    p.copyto(q);
    EXPECT_EQ(q.values, p.values);
    EXPECT_EQ(q.sum, p.sum);
}

TEST(ScoreGroupPerm, CountsThroughEveryPerfectPairing)
{
    // 6 players: 5 x 3 x 1 = 15 pairings.
    ScoreGroupPerm p(3);
    // Starts at 1 because the initial state is itself a pairing. Here next returns true on
    // exhaustion, the opposite of Permutizer.
    int count = 1;
    while (!p.next(p.len - 1))
        ++count;
    EXPECT_EQ(count, 15);
    EXPECT_TRUE(p.finished);
    p.reset();
    p.p = { 0, 2, 0 };
    EXPECT_FALSE(p.next(1)); // digit 1 wraps, the carry moves left
    EXPECT_EQ(p.list(), "1, 0, 0");
    EXPECT_FALSE(p.next(0)); // later digits cleared
    EXPECT_EQ(p.list(), "2, 0, 0");
    p.finish();
    EXPECT_TRUE(p.finished);
    EXPECT_EQ(p.list(), "0, 0, 0");
}

} // namespace
