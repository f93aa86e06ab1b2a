/*
 * Checks the arrays that translate between the codes stored in files and the program's internal
 * values. An array is indexed by file code and holds the internal value, with a negative number
 * for an obsolete code; the way back looks for the value. The functions take the last index, not
 * the size. The start-up check is run on the real arrays and on a broken one.
 */
#include "foundation/dialogform.h"
#include "foundation/filecodes.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

struct MapArray
{
    const char* name;
    const int* values;
    int last;
    int count; // internal values 0..count-1 that must have a file code
};

// Needs the name of a real array: std::size does not accept a pointer, and the name is also the
// label shown on failure.
#define MAP_ENTRY(a, n)                                                                                                \
    MapArray                                                                                                           \
    {                                                                                                                  \
#a, a, int(std::size(a)) - 1, n                                                                                \
    }

const MapArray kArrays[] = {
    MAP_ENTRY(MAP_RES, 18),
    MAP_ENTRY(MAP_BRES, 14),
    MAP_ENTRY(MAP_ABS, 30),
    MAP_ENTRY(MAP_PDS, 14),
    MAP_ENTRY(MAP_ERS, 9),
    MAP_ENTRY(MAP_RCOL, 94),
    MAP_ENTRY(MAP_CRIT, 62),
    MAP_ENTRY(MAP_SRA, 5),
    MAP_ENTRY(MAP_PLC, 21),
    MAP_ENTRY(MAP_PLT, 18),
};

// Catches the plain messages of the start-up check.
struct PlainMessages : AppTest
{
    // Another name for the list the fixture fills, not a copy of it.
    std::vector<std::string>& shown = plain;
};

TEST(FileCodes, EveryValueAndEveryCodeRoundTrips)
{
    for (const MapArray& a : kArrays) {
        SCOPED_TRACE(a.name);
        for (int v = 0; v < a.count; ++v)
            EXPECT_EQ(mapFromFileCode(a.values, a.last, mapToFileCode(a.values, a.last, v)), v);
        // The way back fails if two codes share a value, which the loop over the values would
        // miss.
        for (int code = 0; code <= a.last; ++code) {
            if (a.values[code] < 0)
                continue; // obsolete code
            EXPECT_EQ(mapToFileCode(a.values, a.last, mapFromFileCode(a.values, a.last, code)), code);
        }
    }
}

// Codes stored in files that must keep meaning the same value.
TEST(FileCodes, KnownCodes)
{
    // Round trips would still pass if two entries were swapped, so these literals fix the file
    // format: code 4 in MAP_RES reads as 15, and 15 is written as 4.
    const struct
    {
        const int* values;
        int last;
        int code;
        int value;
    } cases[] = {
        { MAP_RES, 17, 4, 15 },
        { MAP_RES, 17, 5, 17 },
        { MAP_RES, 17, 17, 8 },
        { MAP_BRES, 13, 10, 4 },
        { MAP_ABS, 29, 0, 1 },
        { MAP_ABS, 29, 1, 0 },
        { MAP_ABS, 29, 12, 29 },
        { MAP_PDS, 13, 1, 2 },
        { MAP_ERS, 8, 4, 7 },
        { MAP_RCOL, 93, 2, 44 },
        { MAP_RCOL, 93, 93, 26 },
        { MAP_CRIT, 61, 34, 61 },
        { MAP_CRIT, 61, 61, 17 },
        { MAP_SRA, 8, 6, 3 },
        { MAP_PLC, 20, 8, 20 },
        { MAP_PLT, 17, 2, 7 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapFromFileCode(c.values, c.last, c.code), c.value) << c.code;
        EXPECT_EQ(mapToFileCode(c.values, c.last, c.value), c.code) << c.value;
    }
}

TEST(FileCodes, OutsideTheArrayPassesThrough)
{
    // A code or value without an entry comes back unchanged.
    EXPECT_EQ(mapFromFileCode(MAP_ERS, 8, 12), 12);
    EXPECT_EQ(mapToFileCode(MAP_ERS, 8, 12), 12);
    EXPECT_EQ(mapFromFileCode(MAP_ERS, 8, -1), -1);
    EXPECT_EQ(mapFromFileCode(MAP_ERS, 8, 9), 9);
}

TEST(FileCodes, DefaultForObsoleteAndUnknownCodes)
{
    EXPECT_EQ(mapFromFileCodeDefault(MAP_SRA, 8, 2, 3), 3); // obsolete code keeps the current value
    EXPECT_EQ(mapFromFileCodeDefault(MAP_SRA, 8, 0, 1), 1);
    // A known code wins over the default: 6 gives 3, not 0.
    EXPECT_EQ(mapFromFileCodeDefault(MAP_SRA, 8, 6, 0), 3);
    EXPECT_EQ(mapFromFileCodeDefault(MAP_SRA, 8, 9, 2), 2); // beyond the array
    EXPECT_EQ(mapFromFileCodeDefault(MAP_SRA, 8, -1, 2), 2);
}

TEST(FileCodes, FlagTests)
{
    EXPECT_TRUE(isFlagSet(6, 2));
    EXPECT_FALSE(isFlagSet(4, 2));
    // An empty mask counts as clear, not as set.
    EXPECT_FALSE(isFlagSet(0, 0));
    EXPECT_TRUE(isFlagClear(0, 0));
    EXPECT_TRUE(isFlagClear(4, 2));
    EXPECT_FALSE(isFlagClear(6, 2));
    // The top bit makes the masked result negative, so a test for > 0 would miss it.
    EXPECT_TRUE(isFlagSet(int(0x80000000u), int(0x80000000u)));
}

TEST_F(PlainMessages, StartUpCheckIsSilentOnTheProgramsTables)
{
    EXPECT_EQ(checkMapArrays(), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PlainMessages, StartUpCheckReportsEachMissingValue)
{
    // The value 1 occurs twice, which is not reported; the check looks for missing values.
    const int broken[] = { 0, 1, 2, -1, 4, 1 }; // 3 and 5 have no file code
    EXPECT_EQ(checkMapArray(broken, 5, "MAP_TEST", 6), 2);
    EXPECT_EQ(shown,
        (std::vector<std::string> {
            "Constant 3 missing in mapArray MAP_TEST", "Constant 5 missing in mapArray MAP_TEST" }));
    EXPECT_TRUE(mapArrayHolds(4, broken, 5));
    EXPECT_FALSE(mapArrayHolds(5, broken, 5));
    EXPECT_FALSE(mapArrayHolds(4, broken, 3)); // only elements up to last count
}

} // namespace
