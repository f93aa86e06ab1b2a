/*
 * Checks ndtr and its inverse ndtri on known pairs, far in the lower tail and at the ends of their
 * ranges.
 */
#include "platform/normaldist.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using normaldist::ndtr;
using normaldist::ndtri;

TEST(NormalDist, KnownValues)
{
    struct Case
    {
        double x, p;
    } cases[] = {
        { 0, 0.5 },
        { 1, 0.8413447460685429 },
        { -1, 0.15865525393145707 },
        { 1.959963984540054, 0.975 },
        { -3, 0.0013498980316300946 },
    };
    for (const Case& c : cases) {
        // Each pair is used both ways: 1.96 must give 0.975, and 0.975 must give 1.96 back.
        EXPECT_NEAR(ndtr(c.x), c.p, 1e-15) << c.x;
        EXPECT_NEAR(ndtri(c.p), c.x, 1e-9) << c.p;
    }
}

// Dividing by the expected value makes the tolerance relative; an absolute 1e-12 would accept 0
// for 7.6e-24.
TEST(NormalDist, TheLowerTailKeepsItsPrecision)
{
    // 1 + erf(x) would cancel to 0 here.
    EXPECT_NEAR(ndtr(-10) / 7.619853024160527e-24, 1, 1e-12);
    EXPECT_NEAR(ndtri(7.619853024160527e-24), -10, 1e-9);
}

TEST(NormalDist, EdgesGiveValuesNotExceptions)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ndtr(-inf), 0);
    EXPECT_EQ(ndtr(inf), 1);
    EXPECT_TRUE(std::isnan(ndtr(nan)));
    EXPECT_EQ(ndtri(0), -inf);
    EXPECT_EQ(ndtri(1), inf);
    // Outside 0 to 1 the answer is NaN, which equals nothing, hence isnan.
    EXPECT_TRUE(std::isnan(ndtri(-0.1)));
    EXPECT_TRUE(std::isnan(ndtri(1.1)));
    EXPECT_TRUE(std::isnan(ndtri(nan)));
}

} // namespace
