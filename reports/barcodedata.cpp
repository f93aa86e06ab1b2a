// Game ids and the texts that carry them, in the alphabet of a symbology's
// symbologyType.

#include "competition/competition.h"
#include "records/duel.h"
#include "reports/barcodes.h"
#include "reports/barcodetext.h"

#include <limits>

namespace {

// The radix of the alphabet; a type without an alphabet counts in tens (and
// writes blanks).
int64_t gameIdRadix(int type)
{
    switch (type) {
    case int(SymbologyType::Numeric):
    case int(SymbologyType::Decimal):
        return 10;
    case int(SymbologyType::Hexadecimal):
        return 16;
    case int(SymbologyType::Letters):
        return 26;
    case int(SymbologyType::Alphanumeric):
        return 36;
    case int(SymbologyType::CaseSensitive):
        return 62;
    default:
        return 10;
    }
}

bool hasGameIdAlphabet(int type)
{
    // This is a range test, so an alphabet added to SymbologyType must lie between these two
    // values, and it needs its radix in gameIdRadix too.
    return type >= int(SymbologyType::Numeric) && type <= int(SymbologyType::CaseSensitive);
}

int digitValue(char32_t c)
{
    return c >= U'0' && c <= U'9' ? int(c - U'0') : -1;
}

int upperValue(char32_t c)
{
    return c >= U'A' && c <= U'Z' ? int(c - U'A') : -1;
}

int lowerValue(char32_t c)
{
    return c >= U'a' && c <= U'z' ? int(c - U'a') : -1;
}

} // namespace

namespace BarcodeData {

const BarCode* symbologyOf(const Competition& comp, const BarCodeList& list)
{
    return list.barcode(comp.barcodenr);
}

char32_t getSymbol(const BarCode& bc, int symno)
{
    // In the CaseSensitive alphabet 9 gives '9', 10 gives 'A', 35 gives 'Z' and 36 gives 'a'; in
    // Letters 0 is already 'A'. A number outside the radix gives a blank.
    const int type = bc.symbologyType;
    if (!hasGameIdAlphabet(type) || symno < 0 || symno >= gameIdRadix(type))
        return U' ';
    switch (type) {
    case int(SymbologyType::Letters):
        return char32_t(U'A' + symno);
    case int(SymbologyType::CaseSensitive):
        if (symno >= 36)
            return char32_t(U'a' + (symno - 36));
        [[fallthrough]];
    default: // digits, then capitals
        return symno < 10 ? char32_t(U'0' + symno) : char32_t(U'A' + (symno - 10));
    }
}

// Reverses getSymbol and returns -1 for a character outside the alphabet. Where case carries no
// meaning, small letters count as capitals: 'c' and 'C' are both 12 in Hexadecimal, but 38 and 12
// in CaseSensitive.
int getValue(const BarCode& bc, char32_t sym)
{
    const int digit = digitValue(sym);
    const int upper = upperValue(sym);
    const int lower = lowerValue(sym);
    switch (bc.symbologyType) {
    case int(SymbologyType::Numeric):
    case int(SymbologyType::Decimal):
        return digit;
    case int(SymbologyType::Hexadecimal):
        if (digit >= 0)
            return digit;
        if (upper >= 0 && upper < 6)
            return 10 + upper;
        if (lower >= 0 && lower < 6)
            return 10 + lower;
        return -1;
    case int(SymbologyType::Letters):
        return upper >= 0 ? upper : lower;
    case int(SymbologyType::Alphanumeric):
        if (digit >= 0)
            return digit;
        if (upper >= 0)
            return 10 + upper;
        return lower >= 0 ? 10 + lower : -1;
    case int(SymbologyType::CaseSensitive):
        if (digit >= 0)
            return digit;
        if (upper >= 0)
            return 10 + upper;
        return lower >= 0 ? 36 + lower : -1;
    default:
        return -1;
    }
}

// Reads the text from its highest place down: \"3E8\" in Hexadecimal goes 3, 62, 1000. One foreign
// character makes the whole text -1, and an empty text gives 0.
int64_t getBarCodeValue(const BarCode& bc, const std::string& value)
{
    const int64_t radix = gameIdRadix(bc.symbologyType);
    int64_t v = 0;
    for (char32_t c : barcodetext::decode(value)) {
        const int d = getValue(bc, c);
        if (d < 0)
            return -1;
        // A text too long for 64 bits names no game either.
        if (v > (std::numeric_limits<int64_t>::max() - d) / radix)
            return -1;
        // This cannot overflow: the test above divides the limit by the radix instead of
        // multiplying v, so the test itself stays in range too.
        v = v * radix + d;
    }
    return v;
}

std::string getBarcodeSymbol(const BarCode& bc, int64_t value, int bclength)
{
    if (value < 0)
        return "0";
    const int64_t radix = gameIdRadix(bc.symbologyType);
    std::u32string s;
    // Symbols come lowest first and are put in front. Once value reaches 0, further rounds pad
    // with the symbol for 0: 1000 at length 6 is \"001000\" in Numeric and \"AAABMM\" in Letters.
    // A longer value is not cut, and 0 still gives one symbol.
    do {
        s.insert(s.begin(), getSymbol(bc, int(value % radix)));
        value /= radix;
    } while (value > 0 || int(s.size()) < bclength);
    return barcodetext::encode(s);
}

int64_t getOffset(int& bclength)
{
    // The caller's bclength is overwritten. The 6 equals the length getBarCodeString pads to, so
    // change both together.
    bclength = 6;
    return 1000;
}

bool isBarCodeChar(const BarCode& bc, char32_t c)
{
    return getValue(bc, c) >= 0;
}

Duel* getGame(const Competition& comp, const BarCode& bc, const std::string& value)
{
    // Unreadable text (-1) and text worth 0, such as an empty one or \"AAAAAA\" in Letters, are
    // turned away by the same test below.
    const int64_t id = getBarCodeValue(bc, value);
    // Id 0 is a game's "not assigned yet": no text names such a game.
    if (id <= 0)
        return nullptr;
    return comp.getGameByGameID(id);
}

std::string getBarCodeString(const BarCode& bc, const Duel& gm)
{
    // Padding adds only leading symbols worth 0, so with a type that has an alphabet
    // getBarCodeValue reads the same GameID back.
    return getBarcodeSymbol(bc, gm.GameID, 6);
}

} // namespace BarcodeData
