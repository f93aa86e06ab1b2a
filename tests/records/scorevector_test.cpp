// Score vectors as the Swiss engines use them: descending insertion and the
// tolerant lexicographic comparison that decides which bracket quality is
// better.

#include "records/scorevector.h"

#include <gtest/gtest.h>

namespace {

ScoreVector vec(std::initializer_list<double> v)
{
    ScoreVector s;
    s.values = v;
    return s;
}

// Equal values stay as separate entries, and inserting a whole vector merges it: 0.5 ends up
// behind 2, 2, 1.
TEST(ScoreVector, InsertKeepsDescendingOrderAndArrivalOfEquals)
{
    ScoreVector s;
    s.insert(2.0);
    s.insert(1.0);
    s.insert(2.0);
    EXPECT_EQ(s.print(), "[2.00;2.00;1.00]");
    ScoreVector t;
    t.insert(0.5);
    t.insert(s);
    EXPECT_EQ(t.print(), "[2.00;2.00;1.00;0.50]");
    // The source grows during the insertion, yet its three values must be added exactly once more,
    // giving six.
    s.insert(s); // from itself
    EXPECT_EQ(s.size(), 6);
}

TEST(ScoreVector, CompareIsLexicographicWithToleranceAndZeroPadding)
{
    struct Case
    {
        ScoreVector a, b;
        // A missing place counts as 0, so 1.0, -0.5 loses to 1.0 alone. The first row's difference
        // of 0.00003 lies within the tolerance.
        int expected;
    } cases[] = {
        { vec({ 1.00003 }), vec({ 1.0 }), 0 },
        { vec({ 1.0, 0.5 }), vec({ 1.0 }), 1 },
        { vec({ 1.0 }), vec({ 1.0, 0.5 }), -1 },
        { vec({ 1.0, -0.5 }), vec({ 1.0 }), -1 },
        { vec({}), vec({}), 0 },
        { vec({ 2.0, 0.0 }), vec({ 1.0, 5.0 }), 1 },
        { vec({ 1.0, 0.0 }), vec({ 1.0 }), 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.cmp(c.b, "test"), c.expected) << c.a.print() << " vs " << c.b.print();
}

TEST(ScoreVector, RangeSumsClampAndSetSizeFills)
{
    // Bounds are inclusive positions cut to 0 .. 3: -3 to 1 gives 1 + 2, and 2 to 99 gives 3 + 4.
    // A single argument is the last position, counted from 0.
    ScoreVector s = vec({ 1, 2, 3, 4 });
    EXPECT_EQ(s.sum(5, 2), 0);
    EXPECT_EQ(s.sum(-3, 1), 3);
    EXPECT_EQ(s.sum(2, 99), 7);
    EXPECT_EQ(s.sum(1), 3);
    ScoreVector t = vec({ 1.5 });
    t.setSize(3, 7);
    EXPECT_EQ(t.print(), "[1.50;7.00;7.00]");
    t.setSize(0, 0);
    EXPECT_EQ(t.print(), "[]");
}

} // namespace
