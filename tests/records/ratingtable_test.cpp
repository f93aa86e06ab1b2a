/*
 * Checks the table of rating differences and the formulas that turn two ratings into an expected
 * percentage and back. The first fixture reads the installed file, or one written for the test,
 * into its own table, sets the formula in a competition and asks for a value. Further tests cover
 * draw probabilities, the table's own checks and tables filled with damaged values. When the
 * program is available too, a second fixture starts it in a prepared folder and judges its exit
 * code and console output.
 */
#include "foundation/programabort.h"
#include "records/ratingtable.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <sys/wait.h>

namespace {

const std::string INSTALLED = std::string(OVRANDO_INSTALL_DIR) + "/Ratings.dat";

// FIDE's table of the rating difference for each percentage, 0..100.
const int FIDE_DP[101] = { -800, -677, -589, -538, -501, -470, -444, -422, -401, -383, -366, -351, -336, -322, -309,
    -296, -284, -273, -262, -251, -240, -230, -220, -211, -202, -193, -184, -175, -166, -158, -149, -141, -133, -125,
    -117, -110, -102, -95, -87, -80, -72, -65, -57, -50, -43, -36, -29, -21, -14, -7, 0, 7, 14, 21, 29, 36, 43, 50, 57,
    65, 72, 80, 87, 95, 102, 110, 117, 125, 133, 141, 149, 158, 166, 175, 184, 193, 202, 211, 220, 230, 240, 251, 262,
    273, 284, 296, 309, 322, 336, 351, 366, 383, 401, 422, 444, 470, 501, 538, 589, 677, 800 };

// The tests read into a table of their own. The program-wide theRatingTable is a separate object,
// so reading here does not fill it.
struct RatingTableTest : AppTest
{
    TestCompetition comp;
    ratingtable table;

    // Reads a file, turning the end of the program into a test failure that
    // says why.
    bool read(const std::string& fn)
    {
        try {
            return table.readRatingTable(fn);
        } catch (const ProgramAbort& a) {
            ADD_FAILURE() << "the program ended: " << a.message();
            return false;
        }
    }
    void readInstalled()
    {
        // A failed ASSERT leaves only this helper, not the test that called it. A test therefore
        // goes on after a failed read and reports its own mismatches as well.
        ASSERT_TRUE(read(INSTALLED));
        ASSERT_EQ(console.str(), "") << "the installed table was reported";
    }
    double prc(int formula, double r1, double r2, int etype = 3)
    {
        // The formula stays set in comp after the call, so direct calls on the table that follow
        // work with the formula used last.
        comp.expectancyFormula = formula;
        return table.estprc(comp, r1, r2, etype);
    }
    double dif(int formula, double perc, int etype = 3)
    {
        comp.expectancyFormula = formula;
        return table.estdif(comp, perc, etype);
    }
    // A Ratings.dat of these entries (each the inside of a RatEntry) with a
    // header of file type `type`.
    std::string tableFile(const std::vector<std::string>& entries, const std::string& type = "Ratingtable")
    {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Ratings><Contents><App>OVRANDO</App>"
                        "<AppVsn>18.3.1</AppVsn><Version>7.1.0</Version><FileType>"
            + type + "</FileType></Contents>\n<RatList>\n";
        for (const std::string& e : entries)
            s += "<RatEntry>" + e + "</RatEntry>\n";
        // The name is fixed because the messages under test quote it. A second call in the same
        // test would overwrite the first file.
        const std::string fn = path("Ratings.dat");
        writeBytes(fn, s + "</RatList>\n</Ratings>\n");
        return fn;
    }
};

TEST_F(RatingTableTest, TheInstalledTableIsFidesAndPassesItsChecks)
{
    readInstalled();
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(table.diflst[size_t(i)], FIDE_DP[i]) << i;
    // The ranges of FIDE's table of expected scores by rating difference.
    EXPECT_EQ(table.minrat[50], -3);
    // The ranges join without a gap: entry 50 ends at 3 and entry 51 begins at 4. They also mirror
    // each other, so the upper end of entry 1 is the negative of the lower end of entry 99.
    EXPECT_EQ(table.maxrat[50], 3);
    EXPECT_EQ(table.minrat[51], 4);
    EXPECT_EQ(table.maxrat[51], 10);
    EXPECT_EQ(table.minrat[99], 620);
    EXPECT_EQ(table.maxrat[99], 735);
    EXPECT_EQ(table.minrat[100], 736);
    EXPECT_EQ(table.maxrat[1], -620);
    EXPECT_TRUE(table.checkTable());
}

TEST_F(RatingTableTest, ExpectedPercentagesByEveryFormula)
{
    readInstalled();
    // The etype column tells what the percentage is wanted for; 2 is a performance rating. The
    // table row for a difference of 10 lies between 7 at 51 % and 14 at 52 %, so it gives 51 +
    // 3/7. Under Table Strict 3.5 is rounded to 4 first, which falls into the range of 51.
    struct Case
    {
        int formula;
        double r1, r2;
        int etype;
        double perc;
    } cases[] = {
        // Standard
        { 1, 2000, 2000, 3, 50 },
        { 1, 2400, 2000, 3, 100 / 1.1 },
        { 1, 2000, 2400, 3, 100 - 100 / 1.1 },
        { 1, 2800, 2000, 3, 100 / 1.01 },
        // KNSB (Netherlands)
        { 2, 2000, 2000, 3, 50 },
        { 2, 2100, 2000, 3, 63.67601111924386 },
        { 2, 2000, 2100, 3, 100 - 63.67601111924386 },
        { 2, 2485, 2000, 3, 95.65476538678944 },
        { 2, 2600, 2000, 3, 98 },
        { 2, 1400, 2000, 3, 2 },
        { 2, 2700, 2000, 3, 100 },
        { 2, 1000, 2000, 3, 0 },
        // Gaussian
        { 3, 2282.84, 2000, 3, 84.1344746068543 },
        { 3, 2000, 2282.84, 3, 15.865525393145708 },
        { 3, 2000, 2000, 3, 50 },
        // Swedish: steps of 3.125
        { 4, 2011, 2000, 3, 53.125 },
        { 4, 2010, 2000, 3, 50 },
        { 4, 2000, 2011, 3, 46.875 },
        { 4, 2500, 2000, 3, 96.875 },
        { 4, 1500, 2000, 3, 3.125 },
        { 4, 3000, 2000, 3, 96.875 },
        // Harkness
        { 5, 2310, 2000, 3, 87.5 },
        { 5, 1940, 2000, 3, 43.75 },
        { 5, 2024, 2000, 3, 50 },
        { 5, 2299, 2000, 3, 84.375 },
        // Sonas: clipped, except for a performance rating without the limit (below)
        { 6, 2085, 2000, 3, 60 },
        { 6, 2500, 2000, 3, 100 },
        { 6, 2500, 2000, 2, 100 },
        { 6, 1500, 2000, 3, 0 },
        // Table: interpolated between the entries
        { 0, 2000, 2000, 3, 50 },
        { 0, 2007, 2000, 3, 51 },
        { 0, 2010, 2000, 3, 51 + 3.0 / 7 },
        { 0, 1996.5, 2000, 3, 49.5 },
        { 0, 2800, 2000, 3, 100 },
        { 0, 2900, 2000, 3, 0 + 100 },
        { 0, 1100, 2000, 3, 0 },
        { 0, 1200, 2000, 3, 0 },
        // Table Strict: the entry whose range holds the rounded difference
        { 7, 2003, 2000, 3, 50 },
        { 7, 2004, 2000, 3, 51 },
        { 7, 2003.5, 2000, 3, 51 },
        { 7, 1996, 2000, 3, 49 },
        { 7, 2735, 2000, 3, 99 },
        { 7, 2736, 2000, 3, 100 },
        { 7, 2801, 2000, 3, 100 },
        { 7, 1200, 2000, 3, 0 },
        { 7, 1199, 2000, 3, 0 },
        // an unknown formula
        { 8, 2400, 2000, 3, 50 },
        { -1, 2400, 2000, 3, 50 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(prc(c.formula, c.r1, c.r2, c.etype), c.perc, 1e-9)
            << "formula " << c.formula << ": " << c.r1 << " - " << c.r2;
}

TEST_F(RatingTableTest, AnUnratedPlayerExpectsHalfUnderEveryFormula)
{
    readInstalled();
    comp.expRounding = 100;
    for (int f = 0; f <= 8; ++f) {
        EXPECT_EQ(prc(f, 0, 2000), 50) << f;
        EXPECT_EQ(prc(f, 2000, 0), 50) << f;
        // A rating of 0.5 counts as unrated, just like 0 and negative ones.
        EXPECT_EQ(prc(f, 0.5, 2600), 50) << f;
        EXPECT_EQ(prc(f, -100, 1), 50) << f;
    }
}

TEST_F(RatingTableTest, AZeroDivisorFromAFileGivesNoNaN)
{
    readInstalled();
    comp.expRounding = 100;
    // These are the divisors of formulas 1, 3 and 6. With equal ratings the division would be 0 /
    // 0, which is NaN, and the 50 has to come out all the same.
    comp.expectancyFactor = 0;
    comp.sigma = 0;
    comp.sonasExpFact = 0;
    comp.limitSonasExpectancy = false;
    for (int f : { 1, 3, 6 }) {
        EXPECT_EQ(prc(f, 2000, 2000), 50) << f;
        EXPECT_FALSE(std::isnan(prc(f, 2100, 2000))) << f;
    }
}

TEST_F(RatingTableTest, ClippingLimitsAndRounding)
{
    readInstalled();
    // The rating difference clipped before any formula.
    comp.rtgDiffForExp = true;
    // A difference of 800 is clipped to 400, and one of -1000 to -400. The limit works only with
    // rtgDiffForExp on and a value above 0; both ways of switching it off are tried below.
    comp.ratinglim = 400;
    for (int f = 0; f <= 7; ++f)
        EXPECT_DOUBLE_EQ(prc(f, 2800, 2000), prc(f, 2400, 2000)) << f;
    EXPECT_DOUBLE_EQ(prc(1, 1000, 2000), 100 - 100 / 1.1);
    comp.ratinglim = 0; // no clip
    EXPECT_DOUBLE_EQ(prc(1, 2800, 2000), 100 / 1.01);
    comp.rtgDiffForExp = false;
    comp.ratinglim = 400;
    EXPECT_DOUBLE_EQ(prc(1, 2800, 2000), 100 / 1.01);

    // Sonas leaves 0..100 only for a performance rating without its limit.
    comp.limitSonasExpectancy = false;
    // 85 points are worth 10 %, so 500 points give 50 + 500 / 8.5, about 108.8. The inverse turns
    // 110 % into 60 * 8.5 = 510, or into 425 once it is clipped to 100 %.
    EXPECT_NEAR(prc(6, 2500, 2000, 2), 108.82352941176472, 1e-9);
    EXPECT_NEAR(prc(6, 1500, 2000, 2), -8.823529411764708, 1e-9);
    EXPECT_DOUBLE_EQ(prc(6, 2500, 2000, 3), 100);
    EXPECT_DOUBLE_EQ(dif(6, 110, 2), 510);
    EXPECT_DOUBLE_EQ(dif(6, 110, 3), 425);

    // Rounding of expected percentages, halves to even.
    comp.expRounding = 100;
    // The setting is the number of steps from 0 to 100: 100 gives whole percentages, 1000 gives
    // tenths, 20 gives multiples of 5, and 0 leaves the value alone. Here 90.909 becomes 91.
    EXPECT_DOUBLE_EQ(prc(1, 2400, 2000), 91);
    EXPECT_DOUBLE_EQ(table.modifyPerc(comp, 52.5), 52);
    EXPECT_DOUBLE_EQ(table.modifyPerc(comp, 53.5), 54);
    comp.expRounding = 1000;
    EXPECT_NEAR(prc(1, 2400, 2000), 90.9, 1e-12);
    comp.expRounding = 20; // multiples of 5
    EXPECT_DOUBLE_EQ(table.modifyPerc(comp, 63), 65);
    comp.expRounding = 0;
    EXPECT_DOUBLE_EQ(table.modifyPerc(comp, 63.3), 63.3);

    // The Standard formula's own parameters.
    comp.expRounding = 0;
    comp.expectancyFactor = 200;
    // A difference equal to the factor means odds of one power of the base: 10 to 1 with base 10,
    // and 2 to 1, or 66.7 %, with base 2.
    EXPECT_DOUBLE_EQ(prc(1, 2200, 2000), 100 / 1.1);
    comp.expectancyBase = 2;
    EXPECT_DOUBLE_EQ(prc(1, 2200, 2000), 100 / 1.5);
    comp.sigma = 200;
    // The difference of -200 is exactly one sigma, so the result is the share of a normal
    // distribution that lies below minus one sigma.
    EXPECT_NEAR(prc(3, 1800, 2000), 15.865525393145708, 1e-9);
}

TEST_F(RatingTableTest, RatingDifferencesForPercentages)
{
    readInstalled();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A share of 0 or 100 % has no finite difference under formulas 1 and 3, so 0.1 and 99.9 are
    // used. The table interpolates: 51.5 lies halfway between 7 and 14 and gives 10.5. Table
    // Strict rounds the percentage first, so 51.4 gives 7 and 51.5 gives 14. A percentage that is
    // not a number gives 0.
    struct Case
    {
        int formula;
        double perc;
        double diff;
    } cases[] = {
        { 1, 50, 0 }, { 1, 100 / 1.1, 400 }, { 1, 100, 1199.8261952904163 }, // 99.9 is used
        { 1, 0, -1199.8261952904163 }, { 1, 75, 190.848501887865 },
        { 2, 75, 190.848501887865 }, // KNSB has the Standard inverse
        { 3, 50, 0 }, { 3, 84.1344746068543, 282.84 }, { 3, 100, 874.0413054765042 }, { 3, 0, -874.0413054765042 },
        { 4, 50, 0 }, { 4, 60, 57 }, { 4, 40, -57 }, { 4, 100, 500 }, { 4, 0, -500 }, { 5, 50, 0 }, { 5, 60, 75 },
        { 5, 40, -75 }, { 5, 100, 300 }, { 5, 0, -300 }, { 6, 50, 0 }, { 6, 60, 85 }, { 6, -10, -425 }, // clipped to 0
        { 0, 50, 0 }, { 0, 51.5, 10.5 }, { 0, 100, 800 },
        { 0, 120, 800 }, // a percentage beyond the table reads its last entry
        { 0, -5, -800 }, { 0, nan, 0 }, { 7, 51.4, 7 }, { 7, 51.5, 14 }, { 7, 0, -800 }, { 7, 250, 800 }, { 7, nan, 0 },
        { 9, 80, 0 }, // an unknown formula
    };
    for (const Case& c : cases)
        EXPECT_NEAR(dif(c.formula, c.perc), c.diff, 1e-6) << "formula " << c.formula << ": " << c.perc;

    // The logarithm of 1 is 0 and would end up as a divisor in the inverse.
    comp.expectancyBase = 1.0; // no logarithm of base 1
    EXPECT_EQ(dif(1, 75), 0);
    comp.expectancyBase = 10;
    comp.expRounding = 100;
    // Without rounding, 51.4 would be interpolated to 7 + 0.4 * 7 = 9.8.
    EXPECT_EQ(dif(0, 51.4), 7); // rounded to 51 first
}

TEST_F(RatingTableTest, TheInversesUndoTheFormulas)
{
    readInstalled();
    for (int f : { 1, 3, 6 })
        for (int d = -800; d <= 800; d += 25)
            if (f != 6 || std::abs(d) <= 425) { // Sonas is flat beyond 0 and 100
                EXPECT_NEAR(dif(f, prc(f, 2000 + d, 2000)), d, 1e-6) << "formula " << f << ", " << d;
            }
    // The differences rise strictly from entry to entry, so each belongs to one percentage and the
    // way there and back is exact at the entries themselves.
    for (int i = 0; i <= 100; ++i) {
        EXPECT_NEAR(prc(0, 2000 + FIDE_DP[i], 2000), i, 1e-9) << i;
        EXPECT_DOUBLE_EQ(dif(0, i), FIDE_DP[i]) << i;
        EXPECT_DOUBLE_EQ(dif(7, i), FIDE_DP[i]) << i;
    }
}

TEST_F(RatingTableTest, DrawProbabilityByRule)
{
    // P is the smaller of the expected percentage and its rest to 100, so it is 30 for both 70 and
    // 30. Rule 1 gives 1.5 P, rule 2 half of P and rule 9 twice P. Rule 3 holds P at 20, which
    // shows at 70 but not at 95, where P is 5. An unknown rule gives P.
    struct Case
    {
        int rule;
        double pval;
        double prob;
    } cases[] = {
        { 0, 70, 30 },
        { 0, 30, 30 },
        { 1, 70, 45 },
        { 2, 70, 15 },
        { 3, 70, 20 },
        { 3, 95, 5 },
        { 4, 95, 2.5 },
        { 4, 70, 27.5 },
        { 5, 50, 22.5 },
        { 5, 90, 15 },
        { 6, 70, 33 },
        { 7, 70, 27 },
        { 8, 70, 0 },
        { 9, 70, 60 },
        { 9, 40, 80 },
        { 10, 70, 30 }, // the user's formula, "P" by default
        { 11, 20, 20 },
    };
    for (const Case& c : cases) {
        comp.drawProbability = c.rule;
        EXPECT_NEAR(table.drawProbability(comp, c.pval), c.prob, 1e-12) << c.rule << " " << c.pval;
    }
}

TEST_F(RatingTableTest, TheUsersDrawFormula)
{
    comp.drawProbability = 10;
    // The result is held between 0 and 2P. A draw is worth half a point, so with 30 % expected, 60
    // % draws already make up the whole score and leave no wins. A formula that cannot be compiled
    // or computed falls back to P.
    struct Case
    {
        const char* formula;
        double prob; // at pval 70: P = 30
    } cases[] = {
        { "P", 30 }, { "P / 2", 15 }, // an edited formula takes effect at once
        { "@ = P < 20 ? P : 20", 20 }, { "P * 3", 60 }, // limited to 2P
        { "P - 100", 0 }, // ... and to 0
        { "P +", 30 }, // does not compile: P
        { "Q * 2", 30 }, // does not compute: P
        { "P / 0", 30 }, { "P / 3", 10 }, // and compiles again after a failure
    };
    for (const Case& c : cases) {
        // The same table is used for every row, so a compiled formula must not outlive a change of
        // its text, nor a failure spoil the formula after it.
        comp.userDrawProbFormula = c.formula;
        EXPECT_DOUBLE_EQ(table.drawProbability(comp, 70), c.prob) << c.formula;
    }
    EXPECT_TRUE(plain.empty());
}

TEST_F(RatingTableTest, EveryFailedCheckIsLoggedAndReportedOnce)
{
    readInstalled();
    // One wrong value breaks several rules: 100 is above the difference 72 of this entry, no
    // longer mirrors entry 40, and does not follow on from the end of entry 59.
    table.minrat[60] = 100; // above its difference; unbalanced; a gap after 59
    // Entry 70 holds 149, so the pair no longer adds up to 0. The check reports both ends, 30 and
    // 70.
    table.diflst[30] = -150; // unbalanced
    EXPECT_FALSE(table.checkTable());
    const std::string log = logText();
    for (const char* line : { "Table error: Min > Dif in entry 60", "Table error: Min/Max not balanced at 40",
             "Table error: Not continuous at 60", "Table error: Diff not balanced at 30",
             "Table error: Diff not balanced at 70" })
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // No upper end has been touched yet, so this kind of error must not show up before the next
    // change.
    EXPECT_EQ(log.find("Max < Dif"), std::string::npos);
    table.maxrat[70] = 100; // below its difference 149
    EXPECT_FALSE(table.checkTable());
    EXPECT_NE(logText().find("Table error: Max < Dif in entry 70"), std::string::npos);
    // One message for each check, however many tests failed.
    const std::string out = console.str();
    const std::string message = "File \"Ratings.dat\" contains errors.";
    int messages = 0;
    for (size_t at = out.find(message); at != std::string::npos; at = out.find(message, at + 1))
        ++messages;
    // checkTable ran twice with errors, and each run gives one message although the log holds a
    // line for every failed test.
    EXPECT_EQ(messages, 2) << out;
}

TEST_F(RatingTableTest, EntriesThatCannotBeStoredAreLeftOut)
{
    std::vector<std::string> entries;
    for (int i = 0; i <= 100; ++i)
        entries.push_back("<Perc>" + std::to_string(i) + "</Perc><Diff>" + std::to_string(FIDE_DP[i])
            + "</Diff><Comment>FIDE</Comment><Min>" + std::to_string(FIDE_DP[i]) + "</Min><Max>"
            + std::to_string(FIDE_DP[i]) + "</Max>");
    // Leaves out Perc and Diff, and is still stored in the right place because the defaults are
    // those of the middle entry.
    entries[50] = "<Min>0</Min><Max>0</Max>"; // Perc 50 and Diff 0 by default
    entries.push_back("<Perc>101</Perc><Diff>9</Diff><Min>9</Min><Max>9</Max>");
    entries.push_back("<Perc>-1</Perc><Diff>9</Diff><Min>9</Min><Max>9</Max>");
    // Has a valid percentage but no Min. The entry has to be dropped whole, because its Diff of 9
    // would otherwise replace the good value at 7.
    entries.push_back("<Perc>7</Perc><Diff>9</Diff><Max>9</Max>");
    const std::string fn = tableFile(entries);
    ASSERT_TRUE(read(fn));
    EXPECT_EQ(table.diflst[7], FIDE_DP[7]); // the entry without Min did not overwrite it
    EXPECT_EQ(table.minrat[50], 0);
    const std::string log = logText();
    EXPECT_NE(log.find("Table error: Perc 101 out of range"), std::string::npos) << log;
    EXPECT_NE(log.find("Table error: Perc -1 out of range"), std::string::npos) << log;
    EXPECT_NE(log.find("Table error: Min or Max missing in entry 7"), std::string::npos) << log;
    // The ranges of one value each leave gaps: reported, and the program goes on.
    EXPECT_NE(log.find("Not continuous at 1"), std::string::npos);
    EXPECT_NE(console.str().find("contains errors"), std::string::npos);
}

TEST_F(RatingTableTest, AFileOfAnotherKindLeavesTheTableEmptyAndIsReported)
{
    std::vector<std::string> entries = { "<Perc>60</Perc><Diff>72</Diff><Min>69</Min><Max>76</Max>" };
    // The read still counts as done. The entry is ignored because of the file type, and the error
    // shows only through the checks on the empty table.
    ASSERT_TRUE(read(tableFile(entries, "Languagelist")));
    for (int i = 0; i <= 100; ++i)
        ASSERT_EQ(table.diflst[size_t(i)], 0) << i;
    const std::string log = logText();
    EXPECT_NE(log.find("Table error: Not continuous at 1"), std::string::npos);
    EXPECT_NE(log.find("Table error: Not continuous at 100"), std::string::npos);
    EXPECT_NE(console.str().find("File \"Ratings.dat\" contains errors."), std::string::npos) << console.str();
    // An empty table still gives answers: equal ratings expect half.
    EXPECT_DOUBLE_EQ(prc(0, 2000, 2000), 50);
    // All differences in the table are 0, so 100 points lie above the last entry and give its 100
    // %.
    EXPECT_DOUBLE_EQ(prc(0, 2100, 2000), 100);
    EXPECT_DOUBLE_EQ(prc(7, 2000, 2000), 50);
    EXPECT_DOUBLE_EQ(dif(0, 75), 0);
}

TEST_F(RatingTableTest, AMissingFileEndsTheProgramWithItsMessage)
{
    try {
        table.readRatingTable(path("nowhere/Ratings.dat"));
        // Reached only when no exception is thrown, because a missing table must not let the
        // caller go on.
        FAIL() << "the program went on";
    } catch (const ProgramAbort& a) {
        // The message names the file without its folder, and the same text has to reach both the
        // console and the log.
        EXPECT_EQ(a.message(), "Ratingtable file \"Ratings.dat\" not found.\nPreferably reinstall the product.");
    }
    EXPECT_NE(console.str().find("Ratingtable file \"Ratings.dat\" not found."), std::string::npos) << console.str();
    EXPECT_NE(logText().find("Ratingtable file \"Ratings.dat\" not found."), std::string::npos);
}

// Whatever a damaged file puts into the table, every formula that reads it
// gives a number within its range, and every search ends (the test's time
// limit would stop one that does not).
TEST_F(RatingTableTest, ADamagedTableNeverBreaksACalculation)
{
    // The seed is fixed, so each run of the test builds the same tables and a failure can be
    // repeated.
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> value(-1000, 1000);
    std::uniform_int_distribution<int> small(-3, 3);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int t = 0; t < 60; ++t) {
        ratingtable damaged;
        for (size_t i = 0; i <= 100; ++i) {
            // The four shapes take turns, which makes 15 tables of each in 60 rounds. All of them
            // break what a search could rely on: rising values, differences between neighbours, or
            // a lower end below the upper one.
            switch (t % 4) {
            case 0: // random
                damaged.diflst[i] = value(gen);
                damaged.minrat[i] = value(gen);
                damaged.maxrat[i] = value(gen);
                break;
            case 1: // flat runs
                damaged.diflst[i] = 10 * small(gen);
                damaged.minrat[i] = small(gen);
                damaged.maxrat[i] = small(gen);
                break;
            case 2: // one value everywhere
                // The ranges keep the values of a new table, so only the differences are alike
                // here.
                damaged.diflst[i] = t;
                break;
            // The differences go down from 500 to -500, and each range has its lower end 10 above
            // its upper one.
            default: // falling
                damaged.diflst[i] = 500 - 10 * double(i);
                damaged.minrat[i] = 500 - 10 * int(i);
                damaged.maxrat[i] = 490 - 10 * int(i);
                break;
            }
        }
        for (int f : { 0, 7 }) {
            comp.expectancyFormula = f;
            // Goes beyond the -1000 to 1000 of the random values on both sides, and the step of
            // 12.5 also gives differences that have to be rounded.
            for (double d = -1100; d <= 1100; d += 12.5) {
                const double p = damaged.estprc(comp, 2000 + d, 2000, 3);
                ASSERT_TRUE(p >= 0 && p <= 100) << "table " << t << " formula " << f << " d " << d << ": " << p;
            }
            // Includes percentages outside 0 to 100 and one that is not a number, since these
            // would point outside the 101 entries if used as an index.
            for (double perc : { -50.0, -0.5, 0.0, 0.4, 33.3, 50.0, 99.5, 100.0, 100.5, 180.0, nan }) {
                const double d = damaged.estdif(comp, perc, 2);
                ASSERT_TRUE(std::isfinite(d)) << "table " << t << " formula " << f << " perc " << perc;
            }
        }
    }
}

TEST_F(RatingTableTest, TheProgramsTableStartsEmptyAndIsPutInPlaceForAWhile)
{
    ASSERT_NE(theRatingTable, nullptr);
    ratingtable* before = theRatingTable;
    EXPECT_EQ(before->diflst[100], 0);
    {
        // Puts the test's table in place until the end of this block and then restores the one
        // from before, so it has to be a named object with a scope of its own.
        UseRatingTable use(table);
        EXPECT_EQ(theRatingTable, &table);
    }
    EXPECT_EQ(theRatingTable, before);
}

} // namespace

#ifdef OVRANDO_PROGRAM

// The program itself, started from a folder with the installed data files
// but the rating table missing or damaged: the console tells why, at the
// start for a missing table, when the table is first used for a damaged one.
// A job that asks for expected scores: simulated results.
const std::string kSimulation = "simul engine=ovd17 players=6 rounds=2 \"sim.ovdz\"\n";

// Each test gets a fresh folder with a copy of the program and its data files. The rating table is
// left out on purpose, and a test that needs one puts it there before it calls run.
struct ProgramRatingTable : ::testing::Test
{
    PinnedEnvironment env;
    // Both paths are taken from env, so env has to be declared first.
    std::string prog = env.dir("prog");
    std::string out = env.root + "/out.txt";

    ProgramRatingTable()
    {
        for (const auto& f : std::filesystem::directory_iterator(OVRANDO_INSTALL_DIR))
            if (f.path().filename() != "Ratings.dat" && f.path().filename() != "CMakeLists.txt")
                std::filesystem::copy(f.path(), prog + "/" + f.path().filename().string());
        std::filesystem::copy_file(OVRANDO_PROGRAM, prog + "/ovrando");
    }
    // With a script, the program runs it (in the test's folder).
    int run(const std::string& script = "")
    {
        std::string at;
        if (!script.empty()) {
            writeBytes(env.root + "/job.ovs", script);
            at = " '@" + env.root + "/job.ovs'";
        }
        // Without a display: the console program, not the windows.
        const std::string cmd = "cd '" + env.root
            + "' && /usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + prog + "/ovrando' -R '"
            + env.root + "/data'" + at + " >'" + out + "' 2>&1 </dev/null";
        const int status = std::system(cmd.c_str());
        // Only a normal end gives an exit code. A program stopped by a signal gives -1, which
        // cannot be mistaken for one of the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(ProgramRatingTable, AMissingTableEndsTheProgramWithAMessage)
{
    // No script is needed, because the missing table already stops the program at its start.
    EXPECT_EQ(run(), 18);
    EXPECT_NE(readBytes(out).find("Ratingtable file \"Ratings.dat\" not found."), std::string::npos) << readBytes(out);
}

TEST_F(ProgramRatingTable, ADamagedTableIsReportedAndTheProgramGoesOn)
{
    std::string table = readBytes(std::string(OVRANDO_INSTALL_DIR) + "/Ratings.dat");
    const size_t at = table.find("<Perc>60</Perc><Diff>72</Diff>");
    ASSERT_NE(at, std::string::npos);
    // The 30 is the length of the text searched for, so exactly that entry is replaced. A
    // difference of 0 at 60 % is out of line with its own range and with entry 40, which is what
    // the checks report.
    table.replace(at, 30, "<Perc>60</Perc><Diff>0</Diff>");
    writeBytes(prog + "/Ratings.dat", table);
    // The simulation makes the program use the table. It has to finish with code 0 in spite of the
    // reported errors.
    EXPECT_EQ(run(kSimulation), 0);
    EXPECT_NE(readBytes(out).find("File \"Ratings.dat\" contains errors."), std::string::npos) << readBytes(out);
}

TEST_F(ProgramRatingTable, TheInstalledTableIsReadSilently)
{
    std::filesystem::copy_file(std::string(OVRANDO_INSTALL_DIR) + "/Ratings.dat", prog + "/Ratings.dat");
    EXPECT_EQ(run(kSimulation), 0);
    // Looks for the bare file name, so a message of any wording about the table would fail the
    // test.
    EXPECT_EQ(readBytes(out).find("Ratings.dat"), std::string::npos) << readBytes(out);
}

#endif
