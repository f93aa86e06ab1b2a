/*
 * Checks the random number generator from three sides. A seed must reproduce its sequence, ranges
 * include both ends and are covered evenly, and a shuffle reorders without losing anything. The
 * tests share no state; each seeds its own generators.
 */
#include "foundation/random.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

TEST(Random, ASeedGivesTheSameNumbersOnEverySystem)
{
    Random r; // the standard's default seed: its first output is fixed by the standard
    EXPECT_EQ(r.next(), 14514284786278117030ULL);

    Random a(42), b(42), c(43);
    std::vector<int> xa, xb, xc;
    for (int i = 0; i < 20; ++i) {
        xa.push_back(a.uniformInt(1, 1000));
        xb.push_back(b.uniformInt(1, 1000));
        xc.push_back(c.uniformInt(1, 1000));
    }
    EXPECT_EQ(xa, xb);
    EXPECT_NE(xa, xc);
    // Seeding again must drop all state left by the 20 draws above, so the next number is the
    // first of the sequence.
    a.seed(42);
    EXPECT_EQ(a.uniformInt(1, 1000), xa[0]);
}

TEST(Random, RangesHoldAndAreCovered)
{
    Random r(7);
    std::vector<int> seen(6);
    for (int i = 0; i < 6000; ++i) {
        const int v = r.uniformInt(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        // Moves -2..3 to the indexes 0..5.
        seen[size_t(v + 2)]++;
    }
    for (int n : seen)
        EXPECT_GT(n, 800); // about 1000 each
    EXPECT_EQ(r.uniformInt(5, 5), 5);
    // A reversed range gives its first bound instead of failing.
    EXPECT_EQ(r.uniformInt(5, 4), 5);
    for (int i = 0; i < 100; ++i) {
        const int v = r.uniformInt(INT_MIN, INT_MAX); // the whole range does not overflow
        (void)v;
        const double d = r.uniformReal();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(Random, ShuffleIsARepeatablePermutation)
{
    std::vector<int> order(50);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> a = order, b = order;
    Random r1(9), r2(9);
    r1.shuffle(a.begin(), a.end());
    r2.shuffle(b.begin(), b.end());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, order);
    std::sort(a.begin(), a.end());
    // Sorting back to 0..49 proves that no value was lost or doubled.
    EXPECT_EQ(a, order);

    std::vector<int> none, one { 1 };
    r1.shuffle(none.begin(), none.end());
    r1.shuffle(one.begin(), one.end());
    EXPECT_EQ(one, std::vector<int> { 1 });
}

} // namespace
