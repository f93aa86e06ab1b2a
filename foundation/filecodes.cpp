/*
 * Translates between the numbers stored in files and the internal values, with one constant array
 * per enumeration. Reading indexes the array by file code; writing searches the same array for the
 * value, so both directions come from one list. checkMapArrays looks for internal values that no
 * code reaches, because mapToFileCode would write those as they are, and the number could then
 * read back as another value. The flag tests at the end do not use the arrays.
 */
#include "foundation/filecodes.h"

#include "foundation/dialogform.h"

#include <iterator>

// File code -> internal value. These numbers are stored in every competition
// and settings file ever written: never reorder them; a new internal value gets
// a new file code at the end.
const int MAP_RES[18] = { 0, 1, 2, 3, 15, 17, 9, 10, 11, 12, 16, 4, 5, 13, 14, 6, 7, 8 };
const int MAP_BRES[14] = { 0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 4, 5, 6, 13 };
const int MAP_ABS[30]
    = { 1, 0, 2, 3, 4, 5, 10, 11, 12, 17, 18, 19, 29, 27, 25, 15, 6, 22, 23, 24, 26, 20, 21, 13, 14, 28, 16, 7, 8, 9 };
// Only codes 1 and 2 trade places, so this array gives the same result in either direction.
const int MAP_PDS[14] = { 0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 };
const int MAP_ERS[9] = { 0, 1, 2, 3, 7, 6, 8, 4, 5 };
const int MAP_RCOL[94] = { 0, 1, 44, 49, 50, 51, 17, 79, 2, 3, 42, 47, 48, 80, 32, 33, 65, 66, 68, 85, 9, 43, 74, 70,
    87, 54, 55, 56, 57, 58, 59, 45, 46, 53, 60, 4, 5, 18, 73, 72, 10, 27, 28, 29, 30, 88, 91, 92, 35, 36, 93, 69, 11,
    12, 13, 14, 34, 15, 16, 21, 22, 76, 77, 78, 75, 31, 89, 37, 38, 24, 23, 81, 84, 90, 71, 61, 82, 83, 39, 62, 63, 64,
    40, 25, 6, 7, 8, 19, 20, 41, 86, 67, 52, 26 };
const int MAP_CRIT[62] = { 0, 1, 2, 3, 4, 18, 19, 20, 21, 12, 13, 36, 34, 38, 23, 24, 14, 15, 43, 44, 45, 58, 55, 57,
    56, 53, 54, 40, 39, 60, 25, 30, 9, 8, 61, 11, 10, 47, 31, 42, 22, 37, 26, 27, 51, 52, 48, 49, 41, 32, 50, 28, 5, 6,
    7, 16, 29, 59, 35, 33, 46, 17 };
// Codes 4 to 8 are the live ones: code 6 reads as 3, and value 3 is written as 6. The codes 0 to 3
// need mapFromFileCodeDefault, as mapFromFileCode would hand out their -1.
const int MAP_SRA[9] = { -1, -1, -1, -1, 0, 1, 3, 2, 4 };
const int MAP_PLC[21] = { 0, 1, 2, 3, 4, 16, 5, 6, 20, 7, 8, 10, 11, 15, 17, 19, 9, 12, 13, 14, 18 };
const int MAP_PLT[18] = { 0, 1, 7, 8, 13, 14, 15, 3, 5, 16, 17, 9, 2, 4, 6, 10, 11, 12 };

// The array arrives as a bare pointer, so last must be its final index; passing the size would
// allow a read one past the end.
int mapFromFileCode(const int values[], int last, int code)
{
    if (code >= 0 && code <= last)
        return values[code];
    return code;
}

// With MAP_SRA and last 8, code 7 gives 2, while code 2 (held as -1) and code 9 (outside) both
// give dflt.
int mapFromFileCodeDefault(const int values[], int last, int code, int dflt)
{
    if (code >= 0 && code <= last && values[code] >= 0)
        return values[code];
    return dflt;
}

// With MAP_RES, value 4 is found at position 11, and code 11 reads back as 4. If two codes held
// one value, both would be read but only the lower written.
int mapToFileCode(const int values[], int last, int value)
{
    for (int i = 0; i <= last; ++i)
        if (values[i] == value)
            return i;
    return value;
}

bool mapArrayHolds(int key, const int values[], int last)
{
    for (int i = 0; i <= last; ++i)
        if (values[i] == key)
            return true;
    return false;
}

// Tests only that each value is reachable; obsolete or repeated elements are not counted.
int checkMapArray(const int values[], int last, const std::string& name, int count)
{
    int missing = 0;
    for (int v = 0; v < count; ++v)
        if (!mapArrayHolds(v, values, last)) {
            ++missing;
            showPlainMessage("Constant " + std::to_string(v) + " missing in mapArray " + name);
        }
    return missing;
}

// An array is checked only if it has a row here, and its count must grow along with its
// enumeration.
int checkMapArrays()
{
    struct Table
    {
        const int* values;
        int last;
        const char* name;
        int count;
    };
    // The counts are the sizes of the enumerations, not of the arrays: an array
    // may hold obsolete codes (-1) beyond them.
    const Table tables[] = {
        { MAP_RES, int(std::size(MAP_RES)) - 1, "MAP_RES", 18 },
        { MAP_BRES, int(std::size(MAP_BRES)) - 1, "MAP_BRES", 14 },
        { MAP_ABS, int(std::size(MAP_ABS)) - 1, "MAP_ABS", 30 },
        { MAP_PDS, int(std::size(MAP_PDS)) - 1, "MAP_PDS", 14 },
        { MAP_ERS, int(std::size(MAP_ERS)) - 1, "MAP_ERS", 9 },
        { MAP_RCOL, int(std::size(MAP_RCOL)) - 1, "MAP_RCOL", 94 },
        { MAP_CRIT, int(std::size(MAP_CRIT)) - 1, "MAP_CRIT", 62 },
        { MAP_SRA, int(std::size(MAP_SRA)) - 1, "MAP_SRA", 5 },
        { MAP_PLC, int(std::size(MAP_PLC)) - 1, "MAP_PLC", 21 },
        { MAP_PLT, int(std::size(MAP_PLT)) - 1, "MAP_PLT", 18 },
    };
    int missing = 0;
    for (const Table& t : tables)
        missing += checkMapArray(t.values, t.last, t.name, t.count);
    return missing;
}

// One shared bit is enough for a mask of several: 6 and 3 share 2. A mask of 0 gives false here
// and true in isFlagClear.
bool isFlagSet(int value, int mask)
{
    return (value & mask) != 0;
}

bool isFlagClear(int value, int mask)
{
    return (value & mask) == 0;
}
