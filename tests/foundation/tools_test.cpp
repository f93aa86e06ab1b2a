/*
 * Pins down the results of the helper object theTools: comparing, rounding, formatting and reading
 * numbers, sorting and simplifying text, and splitting lists. The tests mostly set fixed inputs
 * beside expected results, in tables where there are many. Formatting a real follows the decimal
 * separator valid at the moment of the call, so several tests change that shared setting midway
 * and their later lines depend on it. The fixture makes the process-wide objects anew for each
 * test.
 */
#include "foundation/numformat.h"
#include "foundation/tools.h"
#include "tests/foundation/collationtraps.h"
#include "tests/foundation/testapp.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Every test starts from the default process-wide format and leaves it so.
struct Tools : AppTest
{
};

TEST_F(Tools, ComparesRealsWithinTheTolerance)
{
    // eps is a power of ten: -4 makes the tolerance 0.0001, so 2.00004 equals 2 and 2.0002 is
    // greater. With cround the values are rounded to that place before they are compared: 0.126
    // becomes 0.13 and is greater than 0.12, while 0.004 becomes 0.
    struct Case
    {
        double a, b;
        int eps;
        bool cround;
        int expected;
    } cases[] = {
        { 2.00004, 2.0, -4, false, 0 },
        { 2.0002, 2.0, -4, false, 1 },
        { 2.0, 2.0002, -4, false, -1 },
        { 1.0, 1.0, -5, false, 0 },
        { 0.123, 0.12, -2, false, 0 },
        { 0.13, 0.12, -2, false, 1 },
        // Rounded first (half to even): 0.125 -> 0.12 and 0.115 -> 0.12 (0.115 is a bit above the half).
        { 0.125, 0.12, -2, true, 0 },
        { 0.126, 0.12, -2, true, 1 },
        { 0.004, 0.0, -2, true, 0 },
        { -0.006, 0.0, -2, true, -1 },
        { 12.5, 12.0, 0, true, 0 },
        { 13.5, 13.0, 0, true, 1 },
        // The quotient by 0.01 decides what is a half: 0.235 -> 23.4999... -> 0.23,
        // 0.545 -> 54.5 -> 0.54 (to even).
        { 0.235, 0.23, -2, true, 0 },
        { 0.545, 0.54, -2, true, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(theTools.cmp(c.a, c.b, c.eps, c.cround), c.expected) << c.a << " vs " << c.b << " eps " << c.eps;
}

TEST_F(Tools, ComparesIntegersAndBooleans)
{
    EXPECT_EQ(theTools.cmp(3, 5), -1);
    EXPECT_EQ(theTools.cmp(5, 5), 0);
    EXPECT_EQ(theTools.cmp(7, 5), 1);
    // The low 32 bits of this value are all zero, so a comparison cut down to int would give -1.
    EXPECT_EQ(theTools.cmp(int64_t(1) << 40, int64_t(1)), 1);
    EXPECT_EQ(theTools.cmp(true, false), 1);
    EXPECT_EQ(theTools.cmp(false, true), -1);
    EXPECT_EQ(theTools.cmp(true, true), 0);
}

TEST_F(Tools, ComparesTextsIgnoringCase)
{
    EXPECT_EQ(theTools.cmp(std::string("abc"), std::string("ABD")), -1);
    // A literal converts to bool more readily than to std::string. Without an overload that takes
    // both as text, this call would compare true with true and give 0.
    EXPECT_EQ(theTools.cmp("abc", "ABD"), -1);
    EXPECT_EQ(theTools.cmp("abc", std::string("ABC")), 0);
    EXPECT_EQ(theTools.cmp(std::string("ABC"), std::string("abc")), 0);
    EXPECT_EQ(theTools.cmp(std::string("b"), std::string("A")), 1);
    EXPECT_EQ(theTools.cmp(std::string(""), std::string("a")), -1);
    EXPECT_EQ(theTools.cmp(std::string("ÄRGER"), std::string("ärger")), 0);
    // Ignoring case turns ß into "ss", so texts of different length can be equal.
    EXPECT_EQ(theTools.cmp(std::string("Straße"), std::string("STRASSE")), 0);
    // Letters rank by their base form first, as a locale's collation does.
    EXPECT_EQ(theTools.cmp(std::string("Émile"), std::string("Fabian")), -1);
    // The h decides against the z, although the code of Ä lies above that of A.
    EXPECT_EQ(theTools.cmp(std::string("Ähnlich"), std::string("Azur")), -1);
    // The diacritic decides only when the letters are equal, and the plain letter comes first.
    EXPECT_EQ(theTools.cmp(std::string("e"), std::string("é")), -1);
    EXPECT_EQ(theTools.cmp(std::string("é"), std::string("e")), 1);
    // cmpx ignores diacritics as well.
    EXPECT_EQ(theTools.cmpx(std::string("Émile"), std::string("emile")), 0);
    EXPECT_EQ(theTools.cmpx(std::string("Dvořák"), std::string("DVORAK")), 0);
    EXPECT_EQ(theTools.cmpx(std::string("a"), std::string("B")), -1);
}

TEST_F(Tools, SortKeysOrderAsCmp)
{
    const auto& texts = collationTraps();
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            // compare() may return any positive or negative number, so only its sign is set
            // against cmp.
            const int byKeys = theTools.sortKey(a).compare(theTools.sortKey(b));
            EXPECT_EQ((byKeys > 0) - (byKeys < 0), theTools.cmp(a, b)) << a << " vs " << b;
            // Swapping the arguments has to flip the sign. A text paired with itself must
            // therefore give 0.
            EXPECT_EQ(theTools.cmp(a, b), -theTools.cmp(b, a)) << a << " vs " << b;
        }
    // The rules themselves, through the keys.
    auto less = [](const std::string& a, const std::string& b) { return theTools.sortKey(a) < theTools.sortKey(b); };
    EXPECT_TRUE(less("e", "é"));
    EXPECT_TRUE(less("é", "f"));
    EXPECT_TRUE(less("éa", "eb")); // the letters decide before the diacritics
    // A zero byte counts as content: the text holding one is not the empty text and sorts after
    // it.
    EXPECT_TRUE(less("", std::string(1, '\0')));
    EXPECT_TRUE(less("a", std::string("a\0", 2)));
    EXPECT_TRUE(less(std::string("a\0", 2), "a\x01"));
    // A composed É and an 'e' followed by the combining accent U+0301 share one key, besides the
    // difference in case.
    EXPECT_EQ(theTools.sortKey("É"), theTools.sortKey("e\xCC\x81"));
    EXPECT_EQ(theTools.sortKey("Straße"), theTools.sortKey("STRASSE"));
    // A byte that is not valid UTF-8 does not stop the letter before it from being compared
    // without case.
    EXPECT_EQ(theTools.sortKey("a\xFF"), theTools.sortKey("A\xFF"));
    // Keys appended to a buffer follow what it held.
    std::string keys = theTools.sortKey("Émile");
    theTools.appendSortKey(std::string("b\0B", 3), keys);
    theTools.appendSortKey("Dvořák", keys);
    // Keys are added without clearing the buffer or putting anything between them, so the result
    // equals the keys joined, even for a text with a zero byte inside.
    EXPECT_EQ(keys, theTools.sortKey("Émile") + theTools.sortKey(std::string("b\0B", 3)) + theTools.sortKey("Dvořák"));
}

TEST_F(Tools, FormatsReals)
{
    EXPECT_EQ(theTools.flform(5, 0), "%5.0f");
    EXPECT_EQ(theTools.flform(5, -1), "%5.0f");
    // The width is 3 + 2 + 1, the last for the decimal point. Without decimals no place is added,
    // and a negative count is taken as none.
    EXPECT_EQ(theTools.flform(3, 2), "%6.2f");

    // a is the number of integer digits and b the number of decimals. Halves go away from zero
    // here, so 2.5 gives "3", unlike the rounding in cmp and roundval. 99.96 with a = 1 and b = 1
    // has two integer digits, within the limit of three, and stays plain even though it rounds to
    // "100.0". 123456 with a = 2 and b = 1 exceeds its limit of four and is shown with four
    // significant digits.
    struct Case
    {
        double v;
        int a, b;
        const char* expected;
    } cases[] = {
        { 2.375, 1, 2, "2.38" }, { 2.5, 1, 0, "3" }, { -2.5, 1, 0, "-3" }, { 3.5, 1, 0, "4" }, { 0.125, 1, 2, "0.13" },
        { 2.675, 1, 2, "2.67" }, // the double is a bit below 2.675
        { 1.0, 4, 1, "1.0" }, { 1999.95, 4, 1, "2000.0" }, { 0.0, 1, 2, "0.00" },
        { -0.001, 1, 2, "0.00" }, // no minus sign on a zero
        { -12.345, 2, 1, "-12.3" }, { 99.96, 1, 1, "100.0" }, { 123.0, 3, 0, "123" },
        { 5.0, 3, 0, "5" }, // not filled to a width
        { 5.0, 3, 2, "5.00" }, { 123.0, 2, 0, "1.2E2" }, // more integer digits than a: scientific with a digits
        { 1e12, 4, 0, "1E12" }, { 123456.0, 2, 1, "1.235E5" }, // more than a + b + 1 digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(theTools.flstr(c.v, c.a, c.b), c.expected) << c.v << " " << c.a << " " << c.b;
}

TEST_F(Tools, FormatsRealsWithTheProgramsDecimalSeparator)
{
    // Set without a guard; the comma must also be back after the inner guard has gone.
    formatSettings().decimalSeparator = ',';
    EXPECT_EQ(theTools.flstr(2.375, 1, 2), "2,38");
    {
        DecimalSeparatorGuard guard('.');
        EXPECT_EQ(theTools.flstr(2.375, 1, 2), "2.38");
    }
    EXPECT_EQ(theTools.flstr(2.375, 1, 2), "2,38");
}

TEST_F(Tools, RoundsAndCounts)
{
    // TPRRound takes halves away from zero, on both sides: -0.5 gives -1.
    EXPECT_EQ(theTools.TPRRound(2344.5), 2345);
    EXPECT_EQ(theTools.TPRRound(-0.5), -1);
    EXPECT_EQ(theTools.TPRRound(2344.4), 2344);
    EXPECT_EQ(theTools.TPRRound(-2344.5), -2345);
    EXPECT_DOUBLE_EQ(theTools.roundval(0.125, true, 2), 0.12);
    EXPECT_DOUBLE_EQ(theTools.roundval(0.375, true, 2), 0.38);
    EXPECT_DOUBLE_EQ(theTools.roundval(2.5, true, 0), 2.0);
    EXPECT_DOUBLE_EQ(theTools.roundval(3.5, true, 0), 4.0);
    // A negative digit count rounds before the decimal point: 1250 is 12.5 hundreds, which goes to
    // the even 12.
    EXPECT_DOUBLE_EQ(theTools.roundval(1250, true, -2), 1200);
    EXPECT_DOUBLE_EQ(theTools.roundval(0.125, false, 2), 0.125);
    // Divided by the power 0.01, rounded half to even, multiplied back.
    const struct
    {
        // An exact 21.5 would go to the even 22. That 0.0215 gives 0.021 shows a quotient just
        // below the half, where the printed decimals suggest a tie.
        double v;
        int d;
        double expected;
    } byQuotient[]
        = { { 0.235, 2, 0.23 }, { 0.545, 2, 0.54 }, { 1.225, 2, 1.22 }, { 0.0215, 3, 0.021 }, { 0.00155, 4, 0.0015 } };
    for (const auto& c : byQuotient)
        EXPECT_DOUBLE_EQ(theTools.roundval(c.v, true, c.d), c.expected) << c.v << " to " << c.d;

    // Binomial coefficients: 5 over 2 is 10. A negative argument gives 0, but a lower number above
    // the upper one gives 1.
    EXPECT_EQ(theTools.over(5, 2), 10);
    EXPECT_EQ(theTools.over(5, 7), 1);
    EXPECT_EQ(theTools.over(-1, 0), 0);
    EXPECT_EQ(theTools.over(5, -1), 0);
    EXPECT_EQ(theTools.over(5, 0), 1);
    EXPECT_EQ(theTools.over(5, 5), 1);
    EXPECT_EQ(theTools.over(52, 5), 2598960);
    // The result is far beyond 32 bits, so it needs a 64-bit integer.
    EXPECT_EQ(theTools.over(60, 30), 118264581564861424LL);

    EXPECT_DOUBLE_EQ(theTools.perc(1, 4), 25.0);
    // A total that is zero, negative or, as in the last line, very close to zero gives 0 instead
    // of a division.
    EXPECT_DOUBLE_EQ(theTools.perc(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(theTools.perc(1, -3), 0.0);
    EXPECT_DOUBLE_EQ(theTools.perc(1.5, 3.0), 50.0);
    EXPECT_DOUBLE_EQ(theTools.perc(1.5, 0.00000001), 0.0);
}

TEST_F(Tools, SmallHelpers)
{
    // The first argument is the fallback and the last the exclusive upper bound: 2 is accepted,
    // while 5 and -1 fall back to 3.
    EXPECT_EQ(theTools.getEnum(3, 2, 5), 2);
    EXPECT_EQ(theTools.getEnum(3, 5, 5), 3);
    EXPECT_EQ(theTools.getEnum(3, -1, 5), 3);
    // With duplicates the last place wins: 4 stands at 0 and at 2.
    EXPECT_EQ(theTools.index({ 4, 7, 4, 9 }, 4), 2);
    EXPECT_EQ(theTools.index({ 4, 7 }, 5), -1);
    EXPECT_EQ(theTools.icond(true, 1, 2), 1);
    EXPECT_EQ(theTools.icond(false, 1, 2), 2);
    EXPECT_DOUBLE_EQ(theTools.rcond(false, 1.5, 2.5), 2.5);
    EXPECT_EQ(theTools.booltoint(true), 1);
    EXPECT_EQ(theTools.booltoint(false), 0);
    EXPECT_EQ(theTools.oppcol(Colour::White), Colour::Black);
    EXPECT_EQ(theTools.oppcol(Colour::Black), Colour::White);
    EXPECT_EQ(theTools.oppcol(Colour::None), Colour::None);
    // A value outside the named colours comes back unchanged.
    EXPECT_EQ(theTools.oppcol(Colour(3)), Colour(3));
    bool b = true;
    theTools.inv(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(theTools.getDecSep(1), '.');
    EXPECT_EQ(theTools.getDecSep(2), ',');
    // Choice 0 follows the current format, so the separator is changed first to tell it from the
    // fixed choices.
    formatSettings().decimalSeparator = ',';
    EXPECT_EQ(theTools.getDecSep(0), ',');
    EXPECT_EQ(theTools.getDelim(1), "'");
    EXPECT_EQ(theTools.getDelim(2), "\"");
    EXPECT_EQ(theTools.getDelim(0), "");
    EXPECT_EQ(theTools.timeStr(3725), "01:02:05");
    EXPECT_EQ(theTools.timeStr(0), "00:00:00");
    // Hours are not wrapped at a day and may take more than two digits: 360000 seconds are 100
    // hours.
    EXPECT_EQ(theTools.timeStr(360000), "100:00:00");
}

TEST_F(Tools, IntegratesBySimpson)
{
    // An interval this short gives exactly 0, although the true area is about 1e-8.
    EXPECT_DOUBLE_EQ(theTools.quad([](double) { return 1.0; }, 2, 2.00000001, 1e-6), 0.0);
    EXPECT_NEAR(theTools.quad([](double x) { return x * x; }, 0, 3, 1e-9), 9.0, 1e-9);
    EXPECT_NEAR(theTools.quad([](double x) { return std::sin(x); }, 0, M_PI, 1e-9), 2.0, 1e-8);
    // The full bell curve has the area sqrt(2 * pi). What lies beyond -8 and 8 is far smaller than
    // the tolerance, so the finite interval is enough.
    EXPECT_NEAR(theTools.quad([](double x) { return std::exp(-x * x / 2); }, -8, 8, 1e-10), std::sqrt(2 * M_PI), 1e-8);
}

TEST_F(Tools, ReadsReals)
{
    EXPECT_DOUBLE_EQ(theTools.str2float("2.5", 0), 2.5);
    EXPECT_DOUBLE_EQ(theTools.str2float("2,5", 0), 2.5);
    EXPECT_DOUBLE_EQ(theTools.str2float(" -3 ", 0), -3);
    EXPECT_DOUBLE_EQ(theTools.str2float("1e3", 0), 1000);
    EXPECT_DOUBLE_EQ(theTools.str2float(".5", 0), 0.5);
    // The second argument is returned when the text is no number. Point and comma are both
    // accepted, but only one separator in a text.
    EXPECT_DOUBLE_EQ(theTools.str2float("abc", 7), 7);
    EXPECT_DOUBLE_EQ(theTools.str2float("", 7), 7);
    EXPECT_DOUBLE_EQ(theTools.str2float("1.2.3", 7), 7);
    EXPECT_DOUBLE_EQ(theTools.str2float("1,234.5", 7), 7);
    formatSettings().decimalSeparator = ',';
    EXPECT_DOUBLE_EQ(theTools.str2float("2.5", 0), 2.5);
    EXPECT_DOUBLE_EQ(theTools.str2float("2,5", 0), 2.5);
    double v = 0;
    EXPECT_TRUE(theTools.testFloat("1.25", v));
    EXPECT_DOUBLE_EQ(v, 1.25);
    // A value other than 0 shows that a failed test leaves the variable untouched.
    v = 9;
    EXPECT_FALSE(theTools.testFloat("x1", v));
    EXPECT_DOUBLE_EQ(v, 9);
}

TEST_F(Tools, BooleanTexts)
{
    // The word "false" is not understood and counts as true. What bool2str writes can be read back
    // with str2bool; the "false" of bool2text cannot.
    EXPECT_TRUE(theTools.str2bool("false"));
    EXPECT_FALSE(theTools.str2bool(" 0 "));
    EXPECT_FALSE(theTools.str2bool(""));
    EXPECT_FALSE(theTools.str2bool("  "));
    EXPECT_TRUE(theTools.str2bool("1"));
    EXPECT_EQ(theTools.bool2str(true), "1");
    EXPECT_EQ(theTools.bool2str(false), "0");
    EXPECT_EQ(theTools.bool2text(true), "true");
    EXPECT_EQ(theTools.bool2text(false), "false");
}

TEST_F(Tools, PadsByCharacters)
{
    EXPECT_EQ(theTools.leftpad("7", 3, U'0'), "007");
    EXPECT_EQ(theTools.rightpad("ab", 4, U'.'), "ab..");
    EXPECT_EQ(theTools.leftpad("abcd", 3, U' '), "abcd");
    // Widths count characters, not bytes: é takes two bytes but one place, so two dots are added.
    // A text that is already longer is not cut.
    EXPECT_EQ(theTools.rightpad("é", 3, U'·'), "é··");
    EXPECT_EQ(theTools.leftpad("", 0, U'x'), "");
}

TEST_F(Tools, PoolLetters)
{
    // Letters count like digits without a zero, so "AA" follows "Z". "AZ" is (0 + 1) * 26 + 25 =
    // 51, and "ZZ" is 26 * 26 + 25 = 701.
    struct Case
    {
        int i;
        const char* s;
    } cases[] = { { 0, "A" }, { 25, "Z" }, { 26, "AA" }, { 51, "AZ" }, { 52, "BA" }, { 701, "ZZ" }, { 702, "AAA" } };
    for (const Case& c : cases) {
        EXPECT_EQ(theTools.inttopool(c.i), c.s);
        EXPECT_EQ(theTools.pooltoint(c.s), c.i);
    }
    EXPECT_EQ(theTools.pooltoint("c"), 2);
    EXPECT_EQ(theTools.pooltoint("aA"), 26);
    // Characters other than letters are skipped, which leaves "AB", 26 + 1. With no letters at all
    // the result is 0, the same as for "A".
    EXPECT_EQ(theTools.pooltoint("A-1 B"), 27);
    EXPECT_EQ(theTools.pooltoint(""), 0);
    EXPECT_EQ(theTools.pooltoint("123"), 0);
}

TEST_F(Tools, StripsDiacritics)
{
    EXPECT_EQ(theTools.simple("Émile Dvořák"), "Emile Dvorak");
    EXPECT_EQ(theTools.simple("Ångström"), "Angstrom");
    EXPECT_EQ(theTools.simple("Łódź"), "Łodz"); // Ł has no decomposition
    EXPECT_EQ(theTools.simple("plain"), "plain");
    EXPECT_EQ(theTools.simple("bad \xff text"), "bad \xff text"); // no UTF-8: unchanged
    theTools.canNormalize = false;
    EXPECT_EQ(theTools.simple("Émile"), "Émile");
    // Put back by hand. A failed EXPECT does not leave the test, so this line is reached in that
    // case too.
    theTools.canNormalize = true;
}

TEST_F(Tools, ReducesToAscii)
{
    EXPECT_EQ(theTools.baseString("Émile Dvořák"), "Emile Dvorak");
    // Goes further than simple(): the Ł without decomposition becomes a plain L, and ß becomes
    // "ss". What has no ASCII form gives one '?' per character, and so does an invalid byte.
    EXPECT_EQ(theTools.baseString("Łódź"), "Lodz");
    EXPECT_EQ(theTools.baseString("Straße"), "Strasse");
    EXPECT_EQ(theTools.baseString("日本"), "??");
    EXPECT_EQ(theTools.baseString("a\xff"), "a?");
}

TEST_F(Tools, FileSafeNamesAndUrls)
{
    // The slash becomes a hyphen and the blank an underscore, while the colon and the question
    // mark are dropped. In the next line the angle brackets turn into round ones.
    EXPECT_EQ(theTools.friendlyName("A/B: C?"), "A-B_C");
    EXPECT_EQ(theTools.friendlyName("a\\b<c>*|\"'&%;"), "a-b(c)--");
    EXPECT_EQ(theTools.url("C:\\My Files\\x.htm"), "file://localhost/C:/My%20Files/x.htm");
    // The path brings its own leading slash, so none is added after the host as there is before a
    // drive letter.
    EXPECT_EQ(theTools.url("/opt/My Files/x.htm"), "file://localhost/opt/My%20Files/x.htm");
}

TEST_F(Tools, SplitsSeparatedLists)
{
    // The old entry shows that the list is emptied first; the return value is the new number of
    // entries.
    std::vector<std::string> sl { "old" };
    // Blanks and a matching pair of quotes around an entry are removed, and a separator at the
    // very end opens no further entry.
    EXPECT_EQ(theTools.splitstr(" 'a' ;b;", ";", sl), 2);
    EXPECT_EQ(sl, (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(theTools.splitstr(";x", ";", sl), 2);
    EXPECT_EQ(sl, (std::vector<std::string> { "", "x" }));
    EXPECT_EQ(theTools.splitstr("\" q \";'b\";\"", ";", sl), 3);
    // Blanks inside the quotes go as well. Quotes that do not match, or a single one, stay part of
    // the text.
    EXPECT_EQ(sl, (std::vector<std::string> { "q", "'b\"", "\"" }));
    EXPECT_EQ(theTools.splitstr("", ";", sl), 0);
    EXPECT_TRUE(sl.empty());
    EXPECT_EQ(theTools.splitstr("a;;b", ";", sl), 3);
    EXPECT_EQ(sl, (std::vector<std::string> { "a", "", "b" }));
    // Here a blank follows the last separator, so an empty entry is added, unlike after a
    // separator that ends the text.
    EXPECT_EQ(theTools.splitstr("a; ", ";", sl), 2);
    EXPECT_EQ(sl, (std::vector<std::string> { "a", "" }));
}

TEST_F(Tools, JoinsAndSplitsEncodedArrays)
{
    std::vector<std::string> values { "a;b", "c^" };
    // The separator inside a value is written as ^S and the caret as ^E, so a bare ';' in the
    // result only ever divides values.
    EXPECT_EQ(theTools.ar2str(values, ';'), "a^Sb;c^E");
    std::vector<std::string> back { "x" };
    theTools.str2ar("a^Sb;c^E", back, ';');
    EXPECT_EQ(back, values);
    theTools.str2ar("", back, ';');
    EXPECT_TRUE(back.empty());
    // Unlike in splitstr, a separator at the end does stand for one more empty value; otherwise a
    // list ending in one would come back shorter.
    theTools.str2ar("a;", back, ';');
    EXPECT_EQ(back, (std::vector<std::string> { "a", "" }));
    // Values that look like the codes themselves must survive: the caret of "^S" is encoded too,
    // so decoding does not take it for a separator.
    std::vector<std::string> tricky { "^S", "^;", "", ";;" };
    theTools.str2ar(theTools.ar2str(tricky, ';'), back, ';');
    EXPECT_EQ(back, tricky);
    EXPECT_EQ(theTools.ar2str({}, ';'), "");
}

TEST_F(Tools, UnicodeCharacterTests)
{
    EXPECT_TRUE(theTools.isLetter(U'a'));
    EXPECT_TRUE(theTools.isLetter(U'ž'));
    EXPECT_TRUE(theTools.isLetter(U'日'));
    EXPECT_FALSE(theTools.isLetter(U'1'));
    EXPECT_TRUE(theTools.isDigit(U'7'));
    EXPECT_TRUE(theTools.isDigit(U'٣'));
    EXPECT_FALSE(theTools.isDigit(U'x'));
    EXPECT_TRUE(theTools.isUpper(U'Ä'));
    EXPECT_FALSE(theTools.isUpper(U'ä'));
    EXPECT_TRUE(theTools.isLower(U'ä'));
    EXPECT_TRUE(theTools.isLetterOrDigit(U'5'));
    EXPECT_FALSE(theTools.isLetterOrDigit(U'-'));
    EXPECT_EQ(theTools.unicodeCategory(U'A'), 1); // Lu
    EXPECT_EQ(theTools.unicodeCategory(U'\u0301'), 6); // Mn
    EXPECT_EQ(theTools.unicodeCategory(U' '), 23); // Zs
}

TEST_F(Tools, ClearsProhibitedKeys)
{
    // The loop also covers the literal's closing zero, which has to give 0 as well.
    for (char32_t c : U"$%&<>{|}~")
        EXPECT_EQ(theTools.clearProhibitedKey(c), char32_t(0));
    EXPECT_EQ(theTools.clearProhibitedKey(U'a'), U'a');
    EXPECT_EQ(theTools.clearProhibitedKey(U'#'), U'#');
}

TEST_F(Tools, FileNameExtensions)
{
    // The result is the place in this list, with case ignored on both sides. A name without a dot
    // has no extension, even when it equals an entry.
    std::vector<std::string> kinds { "tur", "TUZ", "xml" };
    EXPECT_EQ(theTools.determineType("Event.TUR", kinds), 0);
    EXPECT_EQ(theTools.determineType("a/b.tuz", kinds), 1);
    EXPECT_EQ(theTools.determineType("a.txt", kinds), -1);
    EXPECT_EQ(theTools.determineType("tur", kinds), -1);
    // With a list, only the extensions named in it are removed.
    EXPECT_EQ(theTools.stripExt("a/b.tuz", kinds), "a/b");
    EXPECT_EQ(theTools.stripExt("a/b.txt", kinds), "a/b.txt");
    // Without a list only the part after the last dot goes. A dot in a folder name does not count,
    // whether the folders are divided by slashes or backslashes.
    EXPECT_EQ(theTools.stripExt("dir/file.tar.gz"), "dir/file.tar");
    EXPECT_EQ(theTools.stripExt("dir.d/file"), "dir.d/file");
    EXPECT_EQ(theTools.stripExt("c:\\dir.d\\file"), "c:\\dir.d\\file");
    EXPECT_EQ(theTools.stripExt("file"), "file");
}

} // namespace
