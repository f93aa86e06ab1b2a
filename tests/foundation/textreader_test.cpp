/*
 * Checks the reader for files whose fields stand in angle brackets. Text between the fields is
 * skipped, escapes inside them are resolved, and numbers are parsed from the field text. Field,
 * character and line reads advance through the same file, so their order in a test matters. The
 * end of the file shows as an empty string, a zero or the character 1A, depending on the call.
 */
#include "foundation/encodings.h"
#include "foundation/numformat.h"
#include "foundation/textreader.h"
#include "tests/foundation/fileiotest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// There is no message catcher here; the test that expects a message makes its own.
class TokenFiles : public ::testing::Test, public TestFolder
{
protected:
    // Every call takes a new number, so a file put earlier in the same test is not overwritten.
    std::string put(const std::string& bytes)
    {
        const std::string fn = path("t" + std::to_string(++count) + ".txt");
        writeBytes(fn, bytes);
        return fn;
    }
    int count = 0;
};

TEST_F(TokenFiles, FieldsEscapesAndWhiteSpace)
{
    // White space at the start of a field or after \n is dropped, and any other run becomes one
    // blank, also at the end: "<  a   b  >" gives "a b ". \h stands for a hyphen and \z for the
    // character 1A. A field that the end of the file cuts off comes without its last character, so
    // "<cut" gives "cu".
    struct Case
    {
        std::string text;
        std::vector<std::string> fields; // read until the first empty one, which is included
    } cases[] = {
        { "junk <12>  <Hello,\\n   world\\h> ", { "12", "Hello,\nworld-", "" } },
        { "<  a   b  >", { "a b ", "" } },
        { "<a\\>b>", { "a>b", "" } },
        { "<a\\\\>", { "a\\", "" } },
        { "<\\<x\\t y\\r\\z>", { "<x\ty\r\x1A", "" } },
        { "<a\tb\r\n\r\n  c>", { "a b c", "" } },
        { "<caf\xC3\xA9 \xE2\x82\xAC>", { "caf\xC3\xA9 \xE2\x82\xAC", "" } },
        { "no field at all", { "" } },
        { "trailing <", { "" } },
        { "<>x<y>",
            {
                "",
            } },
        { "<1><first>\r\n<2><cut", { "1", "first", "2", "cu", "" } },
    };
    for (const auto& c : cases) {
        TextReader r(put(c.text), encUtf8NoBom);
        std::vector<std::string> got;
        // The empty field is stored before the loop stops, so in "<>x<y>" the second field is
        // never read.
        do
            got.push_back(r.readString());
        while (!got.back().empty());
        EXPECT_EQ(got, c.fields) << c.text;
    }
}

TEST_F(TokenFiles, NumbersFromFields)
{
    for (char sep : { '.', ',' }) {
        DecimalSeparatorGuard guard(sep);
        TextReader r(put("<x> <42> <-3> <2,5> <1.75> <e> <7 > <+-5>"), encAnsi);
        EXPECT_EQ(r.readint(), 0);
        EXPECT_EQ(r.readint(), 42);
        EXPECT_EQ(r.readint(), -3);
        EXPECT_DOUBLE_EQ(r.readfloat(), 2.5);
        EXPECT_DOUBLE_EQ(r.readfloat(), 1.75);
        EXPECT_DOUBLE_EQ(r.readfloat(), 0);
        EXPECT_DOUBLE_EQ(r.readfloat(), 7);
        // This is "<+-5>", whose two signs make no number; the next call is already past the last
        // field.
        EXPECT_EQ(r.readint(), 0);
        EXPECT_EQ(r.readint(), 0);
    }
}

TEST_F(TokenFiles, CharactersAndLines)
{
    // The literal is split because \x01 would otherwise take the 'e' as another hex digit. The
    // control character itself is left out of the line.
    TextReader r(put("ab\r\ncd\x01"
                     "e\n\nlast"),
        encAnsi);
    EXPECT_EQ(r.readline(), "ab");
    EXPECT_EQ(r.readline(), "cde");
    EXPECT_EQ(r.readline(), "");
    EXPECT_EQ(r.readchar(), U'l');
    // The line continues after the 'l' that readchar has taken.
    EXPECT_EQ(r.readline(), "ast");
    EXPECT_TRUE(r.endOfFile());
    EXPECT_EQ(r.readchar(), U'\x1A');
    EXPECT_EQ(r.readline(), "");
}

TEST_F(TokenFiles, MissingFileIsEmptyAndUtf16Works)
{
    TextReader none(path("none.lng"), encUtf8);
    EXPECT_EQ(none.readString(), "");
    EXPECT_EQ(none.readchar(), U'\x1A');

    std::string le = "\xFF\xFE";
    for (char ch : std::string("<7><\\hok>"))
        le += std::string { ch, '\0' };
    TextReader r(put(le), encUtf16LE);
    EXPECT_EQ(r.readint(), 7);
    EXPECT_EQ(r.readString(), "-ok");
    EXPECT_EQ(r.readString(), "");
}

TEST_F(TokenFiles, InvalidBytesEndTheFileAfterTheMessage)
{
    FileReports reports;
    // FF cannot occur in UTF-8. The part of the field before it is kept, while the valid third
    // line is lost.
    TextReader r(put("<1><one>\n<2><t\xFFwo>\n<3><three>"), encUtf8);
    EXPECT_EQ(r.readString(), "1");
    EXPECT_EQ(r.readString(), "one");
    EXPECT_EQ(r.readString(), "2");
    EXPECT_EQ(r.readString(), "t");
    EXPECT_EQ(r.readString(), "");
    EXPECT_TRUE(r.endOfFile());
    EXPECT_EQ(reports.plain.size(), 1u);
}

} // namespace
