// The one general-number writer, the one lenient real parser and the ASCII
// case helpers, as every writer and reader of the file layer uses them.
#include "foundation/filereader.h"
#include "foundation/filewriter.h"
#include "foundation/numbertext.h"
#include "foundation/textbasics.h"
#include "foundation/textreader.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/fileiotest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

struct NumberTexts : ::testing::Test, TestFolder, FileReports
{
};

// The XML writer and the file writer write a real the same way, each with
// its separator: they had drifted apart at the lower bound of the fixed form.
TEST_F(NumberTexts, FileAndXmlWritersWriteRealsAlike)
{
    struct Case
    {
        double value;
        const char* text;
    } cases[] = {
        { 0.5, "0.5" },
        { 2, "2" },
        { 0, "0" },
        { -0.0, "0" },
        { -1.25, "-1.25" },
        { 0.00001, "0.00001" },
        // Just below 0.00001: 15 digits round it to 1E-5, the value decides the form.
        { std::nextafter(0.00001, 0.0), "1E-5" },
        { 0.000012345, "0.000012345" },
        { 1.5e-6, "1.5E-6" },
        { 123456789012345.0, "123456789012345" },
        { 999999999999999.9, "1E15" },
        { 1e15, "1E15" },
        { 1e20, "1E20" },
        { 1.0 / 3, "0.333333333333333" },
        { std::numeric_limits<double>::infinity(), "INF" },
        { -std::numeric_limits<double>::infinity(), "-INF" },
        { std::nan(""), "NAN" },
    };
    formatSettings().decimalSeparator = ',';
    const std::string fn = path("reals.txt");
    {
        FileWriter w(fn, encUtf8NoBom);
        for (const auto& c : cases)
            w.writeline(c.value);
        w.finish();
    }
    FileReader r(fn, encUtf8NoBom);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string comma = c.text;
        std::replace(comma.begin(), comma.end(), '.', ',');
        EXPECT_EQ(generalNumberText(c.value, '.'), c.text);
        EXPECT_EQ(XmlWriter::realText(c.value), c.text);
        EXPECT_EQ(r.readLine(), comma);
    }
}

TEST_F(NumberTexts, OneLenientRealParser)
{
    struct Case
    {
        const char* text;
        bool valid;
        double value;
    } cases[] = {
        { "1.5", true, 1.5 },
        { "1,5", true, 1.5 },
        { " \t2 \r\n", true, 2 },
        { "-.5", true, -0.5 },
        { "+5.", true, 5 },
        { "1e3", true, 1000 },
        { "-2,5E-2", true, -0.025 },
        { "1E+3", true, 1000 },
        { "", false, 0 },
        { ".", false, 0 },
        { "-", false, 0 },
        { "+-5", false, 0 },
        { "1.2.3", false, 0 },
        { "1,2.3", false, 0 },
        { "1 000", false, 0 },
        { "1e", false, 0 },
        { "0x10", false, 0 },
        { "inf", false, 0 },
        { "nan", false, 0 },
        { "1e999", false, 0 },
    };
    for (char sep : { '.', ',' }) {
        formatSettings().decimalSeparator = sep; // the program's format does not matter
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            double v = 99;
            EXPECT_EQ(parseReal(c.text, v), c.valid);
            EXPECT_EQ(v, c.valid ? c.value : 99);
            EXPECT_EQ(textToRealOrZero(c.text), c.value);
        }
    }
}

TEST_F(NumberTexts, DecimalIntegersNeverWrap)
{
    struct Case
    {
        const char* text;
        int bits;
        IntegerText result;
        int64_t value;
    } cases[] = {
        { " 73 ", 32, IntegerText::Valid, 73 },
        { "+7", 32, IntegerText::Valid, 7 },
        { "-2147483648", 32, IntegerText::Valid, INT32_MIN },
        { "2147483648", 32, IntegerText::OutOfRange, 0 },
        { "-9223372036854775808", 64, IntegerText::Valid, INT64_MIN },
        { "9223372036854775808", 64, IntegerText::OutOfRange, 0 },
        { "18446744073709551620", 64, IntegerText::OutOfRange, 0 },
        { "4294967300", 32, IntegerText::OutOfRange, 0 },
        { "12a", 32, IntegerText::Invalid, 0 },
        { "", 32, IntegerText::Invalid, 0 },
        { "-", 64, IntegerText::Invalid, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int64_t v = 0;
        EXPECT_EQ(parseDecimal(c.text, c.bits, v), c.result);
        if (c.result == IntegerText::Valid) {
            EXPECT_EQ(v, c.value);
        }
    }
    EXPECT_EQ(textToIntOrZero("4294967300"), 0);
}

// Digits alone, filling at most the width; leading zeros take no room.
TEST_F(NumberTexts, HexadecimalDigitsWithinTheirWidth)
{
    const struct
    {
        const char* text;
        int bits;
        IntegerText result;
        uint64_t value;
    } cases[] = {
        { "ffFF", 32, IntegerText::Valid, 0xFFFF },
        { "FFFFFFFF", 32, IntegerText::Valid, 0xFFFFFFFF },
        { "000000001", 32, IntegerText::Valid, 1 },
        { "100000000", 32, IntegerText::OutOfRange, 0 },
        { "100000000", 64, IntegerText::Valid, 0x100000000 },
        { "FFFFFFFFFFFFFFFF", 64, IntegerText::Valid, UINT64_MAX },
        { "10000000000000000", 64, IntegerText::OutOfRange, 0 },
        { "$10", 32, IntegerText::Invalid, 0 },
        { " 10", 32, IntegerText::Invalid, 0 },
        { "-1", 32, IntegerText::Invalid, 0 },
        { "", 32, IntegerText::Invalid, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        uint64_t v = 7;
        EXPECT_EQ(parseHexDigits(c.text, c.bits, v), c.result);
        EXPECT_EQ(v, c.result == IntegerText::Valid ? c.value : 7);
    }
}

TEST_F(NumberTexts, AsciiCaseLeavesEveryOtherByteAlone)
{
    const std::string mixed = "Ab-z\xC3\x89\xC3\xA9";
    EXPECT_EQ(lowerAscii(mixed), "ab-z\xC3\x89\xC3\xA9");
    EXPECT_EQ(upperAscii(mixed), "AB-Z\xC3\x89\xC3\xA9");
    EXPECT_EQ(lowerAscii('Q'), 'q');
    EXPECT_EQ(upperAscii('\xE9'), '\xE9');
    EXPECT_TRUE(sameTextIgnoringAsciiCase("PLAYER", "player"));
    EXPECT_FALSE(sameTextIgnoringAsciiCase("\xC3\x89", "\xC3\xA9"));
    EXPECT_FALSE(sameTextIgnoringAsciiCase("ab", "abc"));
    EXPECT_TRUE(startsWithIgnoringAsciiCase("iso-8859-15", "ISO-8859"));
    EXPECT_TRUE(endsWithIgnoringAsciiCase("X.OVDZ", ".ovdz"));
    EXPECT_FALSE(endsWithIgnoringAsciiCase("ovdz", ".ovdz"));
}

// The text readers keep at most maxTokenBytes of a field or line.
TEST_F(NumberTexts, TextReadersCutLongTokens)
{
    fileOptions().maxTokenBytes = 8;
    const std::string fn = path("long.txt");
    writeBytes(fn, "<" + std::string(100, 'a') + "><b>" + std::string(50, 'c') + "\r\nd\r\n");
    TextReader t(fn, encAnsi);
    EXPECT_EQ(t.readString(), std::string(8, 'a'));
    EXPECT_EQ(t.readString(), "b");
    EXPECT_EQ(t.readline(), std::string(8, 'c'));
    EXPECT_EQ(t.readline(), "d");
    FileReader f(fn, encAnsi);
    EXPECT_EQ(f.readString(), "<" + std::string(7, 'a'));
    EXPECT_EQ(f.readLine(), "");
    EXPECT_EQ(f.readLine(), "d");
}

// The field reader takes plain characters by the run too: runs that cross
// the reader's blocks (before a field and in one) lose nothing, blanks,
// escapes and characters of more than one byte end a run, a field cut short
// by the end of the file still loses its last character, and the cap holds.
TEST_F(NumberTexts, FieldReaderTakesRunsWhole)
{
    const std::string junk(1500, 'j');
    const std::string longField(3000, 'b');
    const std::string e = "\xC3\xA9"; // two bytes in UTF-8
    const std::string fn = path("fields.txt");
    writeBytes(
        fn, junk + "<" + longField + ">\r\n<ab" + e + "cd  ef\\>gh\tij>" + junk + "\n<1><" + std::string(2000, 'z'));
    const struct
    {
        size_t cap;
        std::vector<std::string> fields;
    } cases[] = {
        { 100000, { longField, "ab" + e + "cd ef>gh ij", "1", std::string(1999, 'z'), "" } },
        { 3, { "bbb", "ab" + e, "1", "zzz", "" } },
        { 5, { "bbbbb", "ab" + e + "c", "1", "zzzzz", "" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        fileOptions().maxTokenBytes = c.cap;
        TextReader t(fn, encUtf8NoBom);
        for (const std::string& field : c.fields)
            EXPECT_EQ(t.readString(), field);
        EXPECT_TRUE(t.endOfFile());
    }
}

// The line reader takes plain characters by the run: runs that cross the
// reader's blocks, end at any line break or at a character of more than one
// byte lose nothing, and the cap still holds, also for lines appended to a
// text.
TEST_F(NumberTexts, LineReaderTakesRunsWhole)
{
    const std::string longLine(3000, 'x');
    const std::string e = "\xC3\xA9"; // two bytes in UTF-8
    const std::string fn = path("runs.txt");
    writeBytes(fn, longLine + "\r\nab" + e + "cd\rlone\n\x1A\x01tab\there\nlast");
    const struct
    {
        size_t cap;
        std::vector<std::string> lines;
    } cases[] = {
        { 100000, { longLine, "ab" + e + "cd", "lone", "\x1A\x01tab\there", "last" } },
        { 3, { "xxx", "ab" + e, "lon", "\x1A\x01t", "las" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        fileOptions().maxTokenBytes = c.cap;
        FileReader f(fn, encUtf8NoBom);
        for (const std::string& line : c.lines)
            EXPECT_EQ(f.readLine(), line);
        EXPECT_TRUE(f.endOfStream());
        // Appended one after another into one text, each line has the cap to itself.
        FileReader g(fn, encUtf8NoBom);
        std::string text, expected;
        for (const std::string& line : c.lines) {
            g.appendLine(text);
            text += '\n';
            expected += line + '\n';
        }
        EXPECT_EQ(text, expected);
    }
}

} // namespace
