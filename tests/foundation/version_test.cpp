/*
 * Checks how version text is cut into major, minor, update and build strings, joined again by
 * asString and compared. Whole versions go through the constructor, setVersion and cmp, while the
 * static rule helpers, which turn one part into a number and weigh two parts against each other,
 * are called directly.
 */
#include "foundation/version.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, ParsesDottedPartsAndSplitsTheBuildTag)
{
    struct Case
    {
        const char* text;
        const char* major;
        const char* minor;
        const char* update;
        const char* build;
        // Both dots stay even when parts are missing, so "7" gives "7..", and the upper-cased
        // build follows with no space. A fourth number is dropped.
        const char* asString;
    } cases[] = {
        { "18.3.1", "18", "3", "1", "", "18.3.1" },
        { "18.3.1 Beta2", "18", "3", "1", "BETA2", "18.3.1BETA2" },
        { "18.3.1rc1", "18", "3", "1", "RC1", "18.3.1RC1" },
        { " 18 . 4 ", "18", "4", "", "", "18.4." },
        { "1.2.3.4", "1", "2", "3", "", "1.2.3" },
        { "7", "7", "", "", "", "7.." },
        { "", "", "", "", "", ".." },
        { "2.0.x", "2", "0", "", "X", "2.0.X" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Version v(c.text);
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
        EXPECT_EQ(v.update, c.update);
        EXPECT_EQ(v.build, c.build);
        EXPECT_EQ(v.asString(), c.asString);
    }
}

TEST(Version, SetVersionReplacesEveryPart)
{
    Version v("1.2.3 B4");
    v.setVersion("5.6");
    // An update or build left over from the first text would show here as 5.6.3 or a trailing B4.
    EXPECT_EQ(v.asString(), "5.6.");
    EXPECT_EQ(v.build, "");
}

TEST(Version, RuleValueReadsDigitsPlusTheLastWeightedCapital)
{
    struct Case
    {
        const char* part;
        long long value;
    } cases[] = {
        { "12", 12 }, { "D5", 5 - 9000 }, { "A3B7", 37 - 4000 }, { "P1", 1 - 3000 }, { "RC1", 1 - 1000 },
        { "U1", 1 + 1000 }, { "BETA2", 2 - 5000 }, { "b2", 2 }, // lower case carries no weight
        { "XYZ", 0 }, { "", 0 }, { "99999999999999999999999999", 999999999999999999LL }, // stops growing, no overflow
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(Version::ruleValue(c.part), c.value);
    }
    // The third argument is the size of the result; the order of the two rule values gives its
    // sign.
    EXPECT_EQ(Version::rulecmp("3", "2", 7), 7);
    EXPECT_EQ(Version::rulecmp("2", "3", 7), -7);
    EXPECT_EQ(Version::rulecmp("x2", "2", 7), 0);
}

TEST(Version, CmpWeighsThePartThatDiffers)
{
    struct Case
    {
        const char* a;
        const char* b;
        // The first part that differs decides alone: 18.4 against 18.3.10 gives 100 for the minor
        // part, and the lower update takes nothing off.
        int result;
    } cases[] = {
        { "18.3.1", "18.3.1", 0 }, { "18.4", "18.3.10", 100 }, { "18.3.10", "18.4", -100 },
        { "19.0.0", "18.9.9", 1000 }, { "18.3.0", "18.3.1", -10 },
        { "18.3.1", "18.3.1 Beta2", 1 }, // a release is newer than its beta
        { "18.3.1 B2", "18.3.1 A2", 1 }, { "18.3.1 RC1", "18.3.1 B2", 1 }, { "18.3.1 U1", "18.3.1", 1 },
        { "7.1.0", "", 1000 }, // a missing version ranks as the oldest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(Version(c.a).cmp(Version(c.b)), c.result);
    }
}

} // namespace
