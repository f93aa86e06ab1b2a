/*
 * Checks how processWordFile turns the bytes of a language file into key and value pairs, and how
 * wholeTextKey and textKeyNumber read a key as a number. Most tests write a small file, collect
 * the pairs handed to the callback and compare the whole list, so a missing, extra or reordered
 * pair fails. Expected texts are UTF-8 whatever the encoding of the file. The log keeps growing
 * while a test runs, so a check of it first notes its length and then looks only at what was
 * added. Settings also last for the whole test and must be set before the read they are meant for.
 */
#include "foundation/encodings.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/foundation/testapp.h"
#include "texts/englishlanguage.h"
#include "texts/textfiles.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace textfiles_test {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The helpers report failures with EXPECT and still return what was read, so a loop over cases
// goes on after a bad one. The SCOPED_TRACE of the caller then tells which case it was.
struct TextFilesTest : AppTest
{
    // The pairs a file hands on, in order.
    Pairs read(const std::string& fn)
    {
        Pairs pairs;
        // The lambda holds a reference to the local list, which is sound because the pairs are
        // looked at only after processWordFile has returned.
        const bool existed = processWordFile(
            fn, [&pairs](const std::string& key, const std::string& value) { pairs.emplace_back(key, value); },
            settings);
        // Without this check a file that could not be opened would look the same as one that
        // handed on nothing.
        EXPECT_TRUE(existed) << fn;
        return pairs;
    }
    Pairs readBytesAs(const std::string& bytes)
    {
        // One fixed name serves all calls, so a call replaces the content of the one before it.
        // The log messages expected further down spell this name out as 'test.lang'; change both
        // together.
        writeBytes(path("test.lang"), bytes);
        return read(path("test.lang"));
    }
};

TEST_F(TextFilesTest, TokenRules)
{
    // A row gives the raw bytes of a file and the complete list of pairs expected from it,
    // including the pair that ends the reading.
    struct Case
    {
        const char* what;
        std::string file;
        Pairs pairs;
    };
    const Case cases[] = {
        { "comments before, between and after tokens; line breaks mean nothing",
            "Language file\r\n<100> comment <A>\r\nmore <101>\r\n\r\n<B> after\r\n<0> <> the end",
            { { "100", "A" }, { "101", "B" }, { "0", "" } } },
        { "white space runs become one blank, none at the start, one before '>'", "<100> <  two \t     words  > <0> <>",
            { { "100", "two words " }, { "0", "" } } },
        { "a tab in the file is a blank", "<100> <a\t\tb> <0> <>", { { "100", "a b" }, { "0", "" } } },
        { "escapes", "<100> <a\\nb\\hc\\>d\\\\e\\rf\\qg> <0> <>", { { "100", "a\nb-c>d\\e\rfqg" }, { "0", "" } } },
        { "an escaped tab drops the blank after it", "<100> <a\\t  b> <0> <>", { { "100", "a\tb" }, { "0", "" } } },
        { "an escaped line feed drops the blank after it", "<100> <a\\n b> <0> <>",
            { { "100", "a\nb" }, { "0", "" } } },
        { "a backslash before a line break of the file keeps it", "<100> <a\\\nb> <0> <>",
            { { "100", "a\nb" }, { "0", "" } } },
        { "an unescaped '<' is an ordinary character", "<100> <a<b> <0> <>", { { "100", "a<b" }, { "0", "" } } },
        { "so is one in a value on the line after its key", "<100>\n<a<b>\n<0> <>", { { "100", "a<b" }, { "0", "" } } },
        { "an escaped '<' in a key is the key's", "<100\\<b> <A> <0> <>", { { "100<b", "A" }, { "0", "" } } },
        { "\\z keeps the current text: the pair is not handed on", "<100> <\\z> <101> <B> <0> <>",
            { { "101", "B" }, { "0", "" } } },
        { "\\z inside a longer value is the character 26", "<100> <a\\z> <0> <>", { { "100", "a\x1a" }, { "0", "" } } },
        { "an empty value is handed on", "<100> <> <0> <>", { { "100", "" }, { "0", "" } } },
        { "pairs after the key 0 are not read", "<100> <A> <0> <zero> <101> <B>", { { "100", "A" }, { "0", "zero" } } },
        { "without a final 0 the file is read to its end, closed by an empty pair", "<100> <A>",
            { { "100", "A" }, { "", "" } } },
        { "a final key without its value", "<100> <A> <101>", { { "100", "A" }, { "101", "" }, { "", "" } } },
        { "a key with a blank before its '>' is handed on as read", "<100 > <A> <0> <>",
            { { "100 ", "A" }, { "0", "" } } },
        { "so is a key that is no number with its value on its line", "<12a> <A>\n<101> <B> <0> <>",
            { { "12a", "A" }, { "101", "B" }, { "0", "" } } },
        { "a key with a comment after it takes its value from the next line", "<100> note\n<A>\n<101> <B> <0> <>",
            { { "100", "A" }, { "101", "B" }, { "0", "" } } },
        { "an empty file", "", { { "", "" } } },
    };
    for (const Case& c : cases) {
        // Adds the description of the row to a failure message, since all rows fail on the same
        // source line.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readBytesAs(c.file), c.pairs);
    }
}

// A text ends at the end of its line, and so does a key: a line whose last
// text lacks its '>', whose number runs into its text (the '>' after it or
// the '<' before it missing), whose text lacks its '<', or whose last key is
// no number with no value after it on the line, is left out and named in
// the log, and the lines around it read as they would without it, instead
// of each text pairing with the next line's number. Whatever the file's
// line ends.
TEST_F(TextFilesTest, ALineMissingABracketIsLeftOutAndNamed)
{
    // Messages about dubious keys are written only under LOG_TEXT, so the check below that none
    // appears would prove nothing without it.
    settings.logConfig = LOG_TEXT;
    // These endings follow "Text <number> on line <n> of 'test.lang'" in the log and tell the
    // faults apart, so a line left out for the wrong reason fails too.
    const std::string closing = " has no closing '>'";
    const std::string afterNumber = " has no '>' after its number";
    const std::string beforeNumber = " has no '<' before its number";
    const std::string noNumber = " has no number before its text";
    const std::string beforeText = " has no '<' before its text";
    // The English language file with one line in its middle broken: the '>'
    // after its text or after its number removed, its number run into its
    // text with or without a blank, the '<' before its number removed, or the
    // '<' before its text removed, put a blank in its place, or removed with
    // the text.
    const std::string whole = englishLanguageFile();
    // The unbroken file read first gives the reference: the broken versions must yield exactly
    // this list less one pair.
    const Pairs wholePairs = readBytesAs(whole);
    // ASSERT rather than EXPECT, because the index and the offsets worked out below make no sense
    // if the file was not read properly.
    ASSERT_GT(wholePairs.size(), 1000u);
    const std::size_t broken = wholePairs.size() / 2;
    std::size_t at = 0;
    for (std::size_t line = 0; line <= broken; ++line)
        at = whole.find('\n', at) + 1; // line 1 is a comment, line i + 2 holds pair i
    // The ASSERTs that follow confirm that this line has the form <key><text> with a bare line
    // feed after it. The offsets in the edits rely on that, so a change in the layout of the file
    // stops the test here instead of breaking the wrong characters.
    const std::size_t end = whole.find('\n', at);
    ASSERT_EQ(whole[end - 1], '>');
    const std::size_t afterKey = whole.find('>', at);
    ASSERT_EQ(whole.substr(at, afterKey - at), "<" + wholePairs[broken].first);
    ASSERT_EQ(whole.substr(afterKey, 2), "><");
    // Some edits join the number to the text. With a text starting with a digit, <100><5 men>
    // would become <1005 men>, and the log would rightly name another number; an empty text would
    // leave nothing to join.
    ASSERT_FALSE(wholePairs[broken].second.empty() || std::isdigit(wholePairs[broken].second[0]));
    Pairs expected = wholePairs;
    expected.erase(expected.begin() + std::ptrdiff_t(broken));
    // An edit replaces a number of characters at an offset into the file with its line feeds. For
    // a line <100><Text> the edits give, in order, <100><Text, <100<Text>, <100 Text>, <100Text>,
    // 100><Text>, <100>Text>, <100> Text> and <100>>.
    const struct
    {
        std::size_t at;
        std::size_t removed;
        const char* put;
        std::string fault;
    } edits[] = {
        { end - 1, 1, "", closing },
        { afterKey, 1, "", afterNumber },
        { afterKey, 2, " ", afterNumber },
        { afterKey, 2, "", afterNumber },
        { at, 1, "", beforeNumber },
        { afterKey + 1, 1, "", beforeText },
        { afterKey + 1, 1, " ", beforeText },
        { afterKey + 1, end - 1 - (afterKey + 1), "", beforeText },
    };
    // The file's line feeds, the same with a carriage return before each,
    // and carriage returns alone.
    const auto withLineEnds = [](std::string file, const std::string& lineEnd) {
        // The step past the whole replacement matters for "\r\n": going on from its start would
        // find the same line feed again and never end.
        for (std::size_t pos = 0; (pos = file.find('\n', pos)) != std::string::npos; pos += lineEnd.size())
            file.replace(pos, 1, lineEnd);
        return file;
    };
    for (const char* lineEnd : { "\n", "\r\n", "\r" }) {
        EXPECT_EQ(readBytesAs(withLineEnds(whole, lineEnd)), wholePairs);
        for (const auto& e : edits) {
            // For "\r" the character at index 1 is the terminating null, which is how CR is told
            // from CR LF here.
            SCOPED_TRACE(e.fault + " / '" + e.put + "' / " + (lineEnd[0] == '\n' ? "LF" : lineEnd[1] ? "CR LF" : "CR"));
            std::string file = whole;
            // The edit comes before the line ends are changed, because its offsets count single
            // line feeds; the carriage returns added before the line would shift them.
            file.replace(e.at, e.removed, e.put);
            const std::string before = logText();
            EXPECT_EQ(readBytesAs(withLineEnds(file, lineEnd)), expected);
            const std::string log = logText().substr(before.size());
            EXPECT_NE(log.find("Text " + wholePairs[broken].first + " on line " + std::to_string(broken + 2)
                          + " of 'test.lang'" + e.fault + " and is left out"),
                std::string::npos)
                << log;
            // That line only.
            EXPECT_EQ(log.find(" on line ", log.find(" on line ") + 1), std::string::npos) << log;
            // A text that slipped into the place of a key would be logged as dubious, so this
            // catches pairs that have moved out of step.
            EXPECT_EQ(log.find("dubious"), std::string::npos) << log;
        }
    }

    // Small files in which the surviving pairs and the message can be followed by eye, for faults
    // that the single edits above do not reach.
    struct Case
    {
        const char* what;
        std::string file;
        Pairs pairs;
        std::string logged; // the log's line, after "Text " and before " and is left out"
    };
    const Case cases[] = {
        { "line feeds", "<100> <A>\n<101> <B\n<102> <C>\n<0> <>\n", { { "100", "A" }, { "102", "C" }, { "0", "" } },
            "101 on line 2 of 'test.lang'" + closing },
        { "carriage returns and line feeds", "<100> <A>\r\n<101> <B\r\n<102> <C>\r\n<0> <>\r\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + closing },
        { "a key without its '>'", "<100> <A>\n<101\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "? on line 2 of 'test.lang'" + closing },
        { "a text over two lines", "<100> <A>\n<101> <two\n lines>\n<0> <>\n", { { "100", "A" }, { "0", "" } },
            "101 on line 2 of 'test.lang'" + closing },
        { "an escaped line break goes on to the next line", "<100> <a\\\nb\n<101> <B>\n<0> <>\n",
            { { "101", "B" }, { "0", "" } }, "100 on line 1 of 'test.lang'" + closing },
        { "the last line", "<100> <A>\n<101> <abc", { { "100", "A" }, { "", "" } },
            "101 on line 2 of 'test.lang'" + closing },
        { "a '<' at the end of the file", "<100> <A>\n<", { { "100", "A" }, { "", "" } },
            "? on line 2 of 'test.lang'" + closing },
        { "the first line of a file with a byte-order mark", "\xEF\xBB\xBF<100> <A\n<101> <B>\n<0> <>\n",
            { { "101", "B" }, { "0", "" } }, "100 on line 1 of 'test.lang'" + closing },
        { "a number without its '>'", "<100> <A>\n<101<B>\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + afterNumber },
        { "a key with a blank and then a '<'", "<100> <A>\n<101 <B>\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "? on line 2 of 'test.lang'" + afterNumber },
        { "the keys of pairs over two lines are counted", "<100>\n<A>\n<101<B>\n<102>\n<C<c>\n<0> <>\n",
            { { "100", "A" }, { "102", "C<c" }, { "0", "" } }, "101 on line 3 of 'test.lang'" + afterNumber },
        { "after a line left out the next key is its line's first text",
            "<100> <A>\n<101> <B\n<102<C>\n<103> <D>\n<0> <>\n", { { "100", "A" }, { "103", "D" }, { "0", "" } },
            "102 on line 3 of 'test.lang'" + afterNumber },
        { "a number run into its text with a blank", "<100> <A>\n<21 Datei: %s>\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "21 on line 2 of 'test.lang'" + afterNumber },
        { "a number run into its text", "<100> <A>\n<101Competition>\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + afterNumber },
        { "a number without its '<'", "<100> <A>\n101><Competition>\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + beforeNumber },
        { "a text where its number should be", "<100> <A>\n<Competition>\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "? on line 2 of 'test.lang'" + noNumber },
        { "after the value of a pair over two lines", "<100>\n<A> <101 B>\n<102> <C>\n<0> <>\n",
            { { "102", "C" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + afterNumber },
        { "a value on the line after its key without its '>'", "<100>\n<A\n<101> <B>\n<0> <>\n",
            { { "101", "B" }, { "0", "" } }, "? on line 2 of 'test.lang'" + closing },
        { "broken lines in a row", "<100 A>\n100><A>\n<101 B>\n<102> <C>\n<0> <>\n", { { "102", "C" }, { "0", "" } },
            "101 on line 3 of 'test.lang'" + afterNumber },
        { "a text without its '<'", "<100> <A>\n<101> B>\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + beforeText },
        { "and the line after it broken too", "<100> <A>\n<101>B>\n<102 C>\n<103> <D>\n<0> <>\n",
            { { "100", "A" }, { "103", "D" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + beforeText },
        { "a text without its brackets before a line of its own", "<100> <A>\n<101> B\n\n<102> <C>\n<0> <>\n",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + beforeText },
        { "carriage returns alone", "<100> <A>\r<101> <B\r<102> <C>\r<0> <>\r",
            { { "100", "A" }, { "102", "C" }, { "0", "" } }, "101 on line 2 of 'test.lang'" + closing },
        { "a carriage return alone ends a line of a file of line feeds too",
            "<100> <A>\n<101> <b\rc>\n<102> <C>\n<0> <>\n", { { "100", "A" }, { "102", "C" }, { "0", "" } },
            "101 on line 2 of 'test.lang'" + closing },
        { "an escaped carriage return goes on to the next line", "<100> <a\\\rb>\r<101> <B\r<0> <>\r",
            { { "100", "a\rb" }, { "0", "" } }, "101 on line 3 of 'test.lang'" + closing },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mark = logText();
        EXPECT_EQ(readBytesAs(c.file), c.pairs);
        const std::string logged = logText().substr(mark.size());
        // One message is looked for per row, even where several lines are broken: "broken lines in
        // a row" has three and checks the last of them.
        EXPECT_NE(logged.find("Text " + c.logged + " and is left out"), std::string::npos) << logged;
    }

    // In UTF-16 as well.
    for (const std::string lineEnd : { "\r\n", "\r" }) {
        SCOPED_TRACE(lineEnd.size() == 2 ? "CR LF" : "CR");
        const std::string lines = "<100> <A>\r\n<101> <B\r\n<102<C>\r\n<103> <D>\r\n104><E>\r\n<105 F>\r\n<106> G>\r\n"
                                  "<107> <H>\r\n<0> <>\r\n";
        // The byte-order mark of little-endian UTF-16, so below the character comes first and its
        // zero high byte second. That is enough here because the text is plain ASCII.
        std::string utf16 = "\xFF\xFE";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Both characters of the line end are replaced by the one under test; the extra step
            // of i skips the line feed, which would otherwise be copied as well.
            if (lines.compare(i, 2, "\r\n") == 0) {
                for (const char c : lineEnd)
                    utf16 += { c, '\0' };
                ++i;
            } else {
                utf16 += { lines[i], '\0' };
            }
        }
        // The length of the log so far is passed to find as its start, so messages from the first
        // line end cannot satisfy the checks for the second.
        const std::string mark = logText();
        EXPECT_EQ(readBytesAs(utf16), (Pairs { { "100", "A" }, { "103", "D" }, { "107", "H" }, { "0", "" } }));
        EXPECT_NE(logText().find("Text 101 on line 2 of 'test.lang'" + closing, mark.size()), std::string::npos);
        EXPECT_NE(logText().find("Text 102 on line 3 of 'test.lang'" + afterNumber, mark.size()), std::string::npos);
        EXPECT_NE(logText().find("Text 104 on line 5 of 'test.lang'" + beforeNumber, mark.size()), std::string::npos);
        EXPECT_NE(logText().find("Text 105 on line 6 of 'test.lang'" + afterNumber, mark.size()), std::string::npos);
        EXPECT_NE(logText().find("Text 106 on line 7 of 'test.lang'" + beforeText, mark.size()), std::string::npos);
    }
}

// "<100> <Grüße> <0> <>" in the bytes of an encoding; code points below 256.
std::string encoded(int enc)
{
    // Kept as code points so that the UTF-16 and single-byte forms derive from one text. The UTF-8
    // form below is written out by hand and must be changed along with it.
    const std::u32string text = U"<100> <Gr\u00fc\u00dfe> <0> <>";
    std::string out;
    switch (enc) {
    // Adds the byte-order mark and falls through, so the two UTF-8 forms differ in these three
    // bytes only.
    case encUtf8:
        out = "\xEF\xBB\xBF";
        [[fallthrough]];
    case encUtf8NoBom:
        // The literal is split before the "e" because a hex escape takes all hex digits that
        // follow: \x9Fe would be one escape too large for a char.
        out += "<100> <Gr\xC3\xBC\xC3\x9F"
               "e> <0> <>";
        return out;
    case encUtf16LE:
    case encUtf16BE: {
        const bool le = enc == encUtf16LE;
        out = le ? "\xFF\xFE" : "\xFE\xFF";
        for (char32_t c : text) {
            // For ü, 0xFC, lo is FC and hi is 0, giving FC 00 in little-endian and 00 FC in
            // big-endian order.
            const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
            out += le ? lo : hi;
            out += le ? hi : lo;
        }
        return out;
    }
    // One byte per character, so ü becomes FC and ß becomes DF. This works only for code points
    // below 256; a higher one would be cut to its low byte.
    default:
        for (char32_t c : text)
            out += static_cast<char>(c);
        return out;
    }
}

TEST_F(TextFilesTest, EveryEncodingWithAndWithoutByteOrderMark)
{
    // The same UTF-8 bytes are expected for all encodings, since the reader converts the texts
    // before it hands them on.
    const Pairs expected = { { "100",
                                 "Gr\xC3\xBC\xC3\x9F"
                                 "e" },
        { "0", "" } };
    struct Case
    {
        int enc;
        bool detect;
    };
    const Case cases[] = {
        { encUtf8, true },
        { encUtf8NoBom, true },
        { encUtf16LE, true },
        { encUtf16BE, true },
        { encAnsi, true }, // not valid UTF-8: detected as ANSI
        { encAnsi, false }, // the settings' encoding
        { encUtf8NoBom, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enc) + (c.detect ? " detected" : " from the settings"));
        settings.detectEncoding = c.detect;
        // Set anew for each row, as the values of the row before would otherwise still hold.
        settings.encLanguage = c.enc;
        EXPECT_EQ(readBytesAs(encoded(c.enc)), expected);
    }
}

TEST_F(TextFilesTest, DubiousKeysAreLoggedWithTheFileNameOnlyUnderText)
{
    // The file lies in a subfolder so that the test can tell a message with the bare name from one
    // that gives the path.
    std::filesystem::create_directories(path("lang/sub"));
    const std::string fn = path("lang/sub/nl.lang");
    // There is no key 0, so the reading runs to the end and the closing empty pair follows; its
    // empty key is the "<>" expected in the log. "-0" does not end the reading, though its number
    // is 0.
    writeBytes(fn, "<abc> <x> <-1> <y> <100 > <z> <+5> <a> <-0> <b> <007> <c> <100> <d>");
    const Pairs all = { { "abc", "x" }, { "-1", "y" }, { "100 ", "z" }, { "+5", "a" }, { "-0", "b" }, { "007", "c" },
        { "100", "d" }, { "", "" } };
    // The same file is read with no logging, with another kind of logging and with LOG_TEXT. The
    // pairs must not depend on the setting, only the messages.
    for (const int64_t mask : { int64_t(0), int64_t(LOG_XML), int64_t(LOG_TEXT) }) {
        SCOPED_TRACE(mask);
        settings.logConfig = mask;
        const std::string before = logText();
        EXPECT_EQ(read(fn), all) << "every pair is handed on";
        const std::string log = logText().substr(before.size());
        const bool shown = mask == LOG_TEXT;
        // Comparing the result of the search with shown checks both ways: the message must be
        // there under LOG_TEXT and absent under the other masks.
        for (const char* key : { "<abc>", "<-1>", "<100 >", "<>" })
            EXPECT_EQ(
                log.find(std::string(key) + " is a dubious text key value in 'nl.lang'") != std::string::npos, shown)
                << key << "\n"
                << log;
        // A sign or leading zeros do not make a key dubious as long as it is a whole number that
        // is not negative.
        for (const char* key : { "<+5>", "<-0>", "<007>", "<100>" })
            EXPECT_EQ(log.find(std::string(key) + " is a dubious"), std::string::npos) << key;
        EXPECT_EQ(log.find("lang/sub"), std::string::npos) << log;
    }
}

TEST_F(TextFilesTest, MissingFileIsNotReadAndNotReported)
{
    // Turned on so that the silence checked at the end is due to the missing file and not to the
    // log setting.
    settings.logConfig = LOG_TEXT;
    int calls = 0;
    // Counts the calls over all three reads; even the closing empty pair must not be handed on
    // when there is no file.
    const auto count = [&calls](const std::string&, const std::string&) { ++calls; };
    EXPECT_FALSE(processWordFile(path("none.lang"), count, settings));
    EXPECT_FALSE(processWordFile("", count, settings));
    std::filesystem::create_directories(path("folder.lang"));
    EXPECT_FALSE(processWordFile(path("folder.lang"), count, settings)) << "a folder is no file";
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logText().find("dubious"), std::string::npos);
}

TEST_F(TextFilesTest, WholeNumberKeys)
{
    // One number serves both functions: what wholeTextKey stores on success and what textKeyNumber
    // returns, which is 0 for a key that is no whole number.
    struct Case
    {
        const char* key;
        bool whole;
        int number;
    };
    // The whole key has to be a number that fits an int, so "100 " and "12a" do not count as 100
    // and 12, and 2147483648 is one too large. The lowest int is written as a subtraction because
    // 2147483648 itself is no int literal.
    const Case cases[] = {
        { "100", true, 100 },
        { "0", true, 0 },
        { "+7", true, 7 },
        { "-1", true, -1 },
        { "007", true, 7 },
        { "2147483647", true, 2147483647 },
        { "-2147483648", true, -2147483647 - 1 },
        { "2147483648", false, 0 },
        { "99999999999", false, 0 },
        { "100 ", false, 0 },
        { " 100", false, 0 },
        { "", false, 0 },
        { "+", false, 0 },
        { "-", false, 0 },
        { "+-1", false, 0 },
        { "1e3", false, 0 },
        { "0x10", false, 0 },
        { "abc", false, 0 },
        { "12a", false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A value that no row expects, so a write to number on failure shows up, even a write of
        // 0.
        int number = 12345;
        EXPECT_EQ(wholeTextKey(c.key, number), c.whole);
        EXPECT_EQ(number, c.whole ? c.number : 12345) << "set only for a whole number";
        // Returns 0 for "0" as well as for "abc"; code that must tell them apart needs the result
        // of wholeTextKey.
        EXPECT_EQ(textKeyNumber(c.key), c.number);
    }
}

} // namespace textfiles_test
