/*
 * Checks the tables that describe list columns: names, headers, class codes, screen widths and
 * report widths for four column families, plus a few smaller name tables. A shared list of rows
 * points at each family's tables and states the expected length, code prefix and left-aligned
 * columns; the tests loop over it and then spot-check single entries. The last two tests scale the
 * screen widths, which changes the global tables themselves, so they rely on fillEnumNames to
 * bring the base widths back.
 */
#include "foundation/columntables.h"
#include "foundation/enumtables.h"
#include "tests/foundation/testapp.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The owner fills the tables at the start and puts the English entries back
// at the end: every test starts from freshly built tables.
using ColumnTables = AppTest;

// One row ties a family's five parallel tables, where index i is the same column in each, to what
// is expected of them. The pointers refer to the live global vectors, so a loop sees the widths as
// they stand after scaling.
struct Family
{
    const char* name;
    const std::vector<std::string>* txt;
    const std::vector<std::string>* abbr;
    const std::vector<std::string>* code;
    const std::vector<int>* width;
    const std::vector<int>* repwidth;
    std::size_t size;
    const char* codePrefix;
    std::set<int> leftAligned; // the columns with a negative report width
};

const std::vector<Family>& families()
{
    // Built once, on the first call. The sizes are written out instead of being taken from the
    // vectors, so a column added to a table fails the length test until its row here is updated.
    static const std::vector<Family> f = {
        { "RCOL", &TXT_RCOL, &ABBR_RCOL, &CODE_RCOL, &WIDTH_RCOL, &REPWIDTH_RCOL, 94, "RC_",
            { 1, 64, 84, 87, 88, 89, 90, 91, 92, 93 } },
        { "PLC", &TXT_PLC, &ABBR_PLC, &CODE_PLC, &WIDTH_PLC, &REPWIDTH_PLC, 21, "PLC_",
            { 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 20 } },
        { "PLT", &TXT_PLT, &ABBR_PLT, &CODE_PLT, &WIDTH_PLT, &REPWIDTH_PLT, 18, "PLT_", { 0, 3, 4, 5, 6 } },
        { "GD", &TXT_GD, &ABBR_GD, &CODE_GD, &WIDTH_GD, &REPWIDTH_GD, 12, "GD_", { 1, 2, 4, 5, 7, 11 } },
    };
    return f;
}

TEST_F(ColumnTables, EveryFamilyHasFiveTablesOfItsLength)
{
    for (const auto& f : families()) {
        EXPECT_EQ(f.txt->size(), f.size) << f.name;
        EXPECT_EQ(f.abbr->size(), f.size) << f.name;
        EXPECT_EQ(f.code->size(), f.size) << f.name;
        EXPECT_EQ(f.width->size(), f.size) << f.name;
        EXPECT_EQ(f.repwidth->size(), f.size) << f.name;
    }
    EXPECT_EQ(TXT_RCOL.size(), std::size_t(RANK_COLUMN_COUNT));
    EXPECT_EQ(TXT_CRIT.size(), std::size_t(CRITERION_COUNT));
    EXPECT_EQ(TXT_CRIT.size(), 62u);
    EXPECT_EQ(TXT_PCFLEX.size(), 5u);
    EXPECT_EQ(ABBR_PCFLEX.size(), 5u);
    EXPECT_EQ(TXT_MINGAMESTYPE, (std::vector<std::string> { "Absolute", "Pct of rounds", "Pct of best show" }));
}

// The class codes become class attributes of web-page cells: one per column, all distinct.
TEST_F(ColumnTables, ClassCodesAreDistinctAndCarryTheirFamilyPrefix)
{
    for (const auto& f : families()) {
        std::set<std::string> seen;
        for (std::size_t i = 0; i < f.code->size(); ++i) {
            const std::string& c = (*f.code)[i];
            EXPECT_TRUE(c.starts_with(f.codePrefix)) << f.name << " " << i << " " << c;
            // insert reports false for a code already in the set, so a duplicate fails at its
            // second position. The set starts empty for each family.
            EXPECT_TRUE(seen.insert(c).second) << f.name << " " << i << " " << c;
        }
    }
    EXPECT_EQ(CODE_RCOL[0], "RC_Pos");
    EXPECT_EQ(CODE_RCOL[22], "RC_BlPerce");
    EXPECT_EQ(CODE_RCOL[38], "RC_Bhlz_Worst");
    EXPECT_EQ(CODE_RCOL[93], "RC_Sortnm");
    EXPECT_EQ(CODE_PLC[18], "PLC_KFactr");
    EXPECT_EQ(CODE_PLT[7], "PLT_Rank");
    EXPECT_EQ(CODE_PLT[12], "PLT_Valuerank");
    EXPECT_EQ(CODE_GD[11], "GD_Col");
}

// The sign of a report width is the column's alignment in text reports.
TEST_F(ColumnTables, ReportWidthsGiveWidthAndAlignment)
{
    for (const auto& f : families()) {
        for (std::size_t i = 0; i < f.repwidth->size(); ++i) {
            bool left = (*f.repwidth)[i] < 0;
            // Fails both ways: for a negative width missing from the set, and for a listed column
            // whose width is not negative. Zero counts as not left, so GD column 0 with its width
            // of 0 stays out of the set.
            EXPECT_EQ(left, f.leftAligned.count(int(i)) == 1) << f.name << " " << i;
        }
    }
    EXPECT_EQ(REPWIDTH_RCOL[0], 3);
    EXPECT_EQ(REPWIDTH_RCOL[1], -20);
    EXPECT_EQ(REPWIDTH_RCOL[64], -8);
    EXPECT_EQ(REPWIDTH_RCOL[83], 1);
    // the rating columns of histories take these widths
    EXPECT_EQ(REPWIDTH_RCOL[67], 5);
    EXPECT_EQ(REPWIDTH_RCOL[10], 5);
    EXPECT_EQ(REPWIDTH_RCOL[17], 6);
    EXPECT_EQ(REPWIDTH_GD, (std::vector<int> { 0, -12, -10, 5, -8, -5, 5, -10, 5, 5, 6, -4 }));
    EXPECT_EQ(REPWIDTH_PLC[7], 10);
    EXPECT_EQ(REPWIDTH_PLT[16], 2);
    EXPECT_EQ(REPWIDTH_FLOATS, 6);
}

TEST_F(ColumnTables, NamesHeadersAndEmptyEntries)
{
    EXPECT_EQ(TXT_CRIT[0], "");
    EXPECT_EQ(TXT_CRIT[1], "Score");
    EXPECT_EQ(TXT_CRIT[15], "Ovrando Percentage");
    EXPECT_EQ(TXT_CRIT[59], "Pairing number");
    EXPECT_EQ(TXT_CRIT[61], "Title");
    // Starts at 1 because entry 0 has its own check above; each later criterion must have a name.
    for (std::size_t i = 1; i < TXT_CRIT.size(); ++i)
        EXPECT_FALSE(TXT_CRIT[i].empty()) << i;
    EXPECT_EQ(TXT_RCOL[83], "None");
    EXPECT_EQ(ABBR_RCOL[83], "");
    EXPECT_EQ(WIDTH_RCOL[83], 10);
    EXPECT_EQ(ABBR_GD[0], "");
    EXPECT_EQ(WIDTH_GD[0], 0);
    EXPECT_EQ(ABBR_PCFLEX[0], "");
    EXPECT_EQ(TXT_PCFLEX[3], "Buchholz base");
    EXPECT_EQ(ABBR_RCOL[47], "B");
    EXPECT_EQ(ABBR_PLC[0], "Nr.");
    EXPECT_EQ(TXT_PLT[9], "Accell. score");
    EXPECT_EQ(TXT_FLOATS, std::vector<std::string> { "Floats" });
}

TEST_F(ColumnTables, ScalingMultipliesScreenWidthsOnly)
{
    std::vector<std::vector<int>> before, repBefore;
    for (const auto& f : families()) {
        // Copies, not pointers: scaling changes the vectors in place, and the comparison below
        // needs the old values.
        before.push_back(*f.width);
        repBefore.push_back(*f.repwidth);
    }
    scaleColumnWidths(150);
    EXPECT_EQ(WIDTH_RCOL[1], 180);
    EXPECT_EQ(WIDTH_GD[11], 45);
    EXPECT_EQ(WIDTH_PLC[1], 195);
    EXPECT_EQ(WIDTH_PLT[0], 180);
    EXPECT_EQ(WIDTH_RCOL[47], 38); // 37.5: a half goes to the even neighbour
    for (std::size_t k = 0; k < families().size(); ++k) {
        const auto& f = families()[k];
        // Recomputes each width from its copy. Under the default rounding mode nearbyint takes
        // halves to the even neighbour, so 25 * 1.5 = 37.5 gives 38.
        for (std::size_t i = 0; i < f.width->size(); ++i)
            EXPECT_EQ((*f.width)[i], int(std::nearbyint(before[k][i] * 1.5))) << f.name << " " << i;
        EXPECT_EQ(*f.repwidth, repBefore[k]) << f.name;
    }
    fillEnumNames();
    EXPECT_EQ(WIDTH_RCOL[1], 120);
}

TEST_F(ColumnTables, ScalingRoundsToNearestWithHalvesToEven)
{
    // Base widths 30, 10 and 25; the exact products at 112.5 percent are 33.75, 11.25
    // and 28.125, at 125 37.5, 12.5 and 31.25, at 175 52.5, 17.5 and 43.75, and at
    // 187.5 (150 percent on a 120 dpi screen) 56.25, 18.75 and 46.875.
    struct Case
    {
        // The ties separate this rule from rounding halves up: 12.5 becomes 12 and 52.5 becomes
        // 52, while 37.5 becomes 38 and 17.5 becomes 18. At 137.5 percent the products are 41.25,
        // 13.75 and 34.375.
        double percent;
        int rcol0;
        int rcol83;
        int rcol47;
    } cases[] = {
        { 100, 30, 10, 25 },
        { 112.5, 34, 11, 28 },
        { 125, 38, 12, 31 },
        { 137.5, 41, 14, 34 },
        { 175, 52, 18, 44 },
        { 187.5, 56, 19, 47 },
        { 200, 60, 20, 50 },
    };
    for (const auto& c : cases) {
        // Puts the base widths back before each row, so that a percentage is measured from 30, 10
        // and 25 and not from the widths the row before left scaled.
        fillEnumNames();
        scaleColumnWidths(c.percent);
        EXPECT_EQ(WIDTH_RCOL[0], c.rcol0) << c.percent;
        EXPECT_EQ(WIDTH_RCOL[83], c.rcol83) << c.percent;
        EXPECT_EQ(WIDTH_RCOL[47], c.rcol47) << c.percent;
    }
}

} // namespace
