/*
 * Checks the conversion between UTF-8 text in memory and file bytes in six encodings numbered 0 to
 * 5, and the guess of a file's encoding from its bytes. The name tables come first, then
 * encodeText and decodeText on literal bytes, then detectFileEncoding on a small file written for
 * each case. Detection and decoding are also run on the same bytes, since a file must be readable
 * with the encoding found for it. The process-wide isoEncoding setting affects the names, so tests
 * that depend on it set it through a guard.
 */
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filereader.h"
#include "tests/foundation/fileiotest.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Hands Restored the process-wide isoEncoding together with the value a test wants, so a test
// picks the setting by declaring a local.
struct IsoEncodingGuard : Restored<std::string>
{
    explicit IsoEncodingGuard(const std::string& value)
        : Restored(fileOptions().isoEncoding, value)
    {
    }
};

TEST(EncodingTables, NamesAndCodes)
{
    IsoEncodingGuard iso("");
    // Indexes 2 and 3 are both UTF-8, with and without a byte order mark. XML gets the same name
    // for both, so the display name is what tells them apart.
    const char* xml[] = { "US-ASCII", "ANSI", "UTF-8", "UTF-8", "UTF-16LE", "UTF-16BE" };
    const char* display[] = { "US-ASCII", "ANSI", "UTF-8", "UTF-8 (No bom)", "UTF-16LE", "UTF-16BE" };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(encodingOf(i), i);
        EXPECT_EQ(xmlEncodingName(i), xml[i]);
        EXPECT_EQ(encodingDisplayName(i), display[i]);
    }
    // An index outside 0..5 falls back to index 2. It is not clamped: 9 does not become 5.
    for (int i : { -1, 6, 9 }) {
        EXPECT_EQ(encodingOf(i), encUtf8);
        EXPECT_EQ(xmlEncodingName(i), "UTF-8");
        EXPECT_EQ(encodingDisplayName(i), "UTF-8");
    }
    // The setting replaces the name declared in XML for index 1, while the name shown to the user
    // stays ANSI.
    fileOptions().isoEncoding = "ISO-8859-1";
    EXPECT_EQ(xmlEncodingName(1), "ISO-8859-1");
    EXPECT_EQ(encodingDisplayName(1), "ANSI");
}

TEST(EncodingTables, IndexOfName)
{
    // Letter case does not matter but the hyphen does: "utf-8" gives 3, "UTF8" gives 2. An
    // unlisted name such as "KOI8-R" and a "UTF-16" without byte order also end at 2.
    struct Case
    {
        const char* name;
        int index;
    } cases[] = {
        { "utf-8", 3 },
        { "UTF-8", 3 },
        { "UTF8", 2 },
        { "utf8", 2 },
        { "US-ASCII", 0 },
        { "ascii", 0 },
        { "ANSI", 1 },
        { "ansi", 1 },
        { "ISO-8859-15", 1 },
        { "iso-8859-1", 1 },
        { "UTF-16LE", 4 },
        { "utf-16be", 5 },
        { "UTF-16", 2 },
        { "KOI8-R", 2 },
        { "", 2 },
        // The names of the 8-bit code page must read back as ANSI.
        { "windows-1252", 1 },
        { "Windows-1252", 1 },
        { "CP1252", 1 },
        { "cp1252", 1 },
    };
    // Whatever isoEncoding holds, a name the writer may have declared for
    // ANSI (before or after a change of the setting) stays ANSI.
    for (const char* iso : { "", "ISO-8859-1", "windows-1252", "latin1" }) {
        IsoEncodingGuard guard(iso);
        for (const auto& c : cases)
            EXPECT_EQ(encodingIndexOf(c.name), c.index) << c.name << " with isoEncoding " << iso;
        // Closes the circle for the current setting: the name written for ANSI must lead back to
        // ANSI.
        EXPECT_EQ(encodingIndexOf(xmlEncodingName(encAnsi)), encAnsi) << iso;
    }
    // The setting itself is compared without regard to letter case, so "LATIN1" matches "latin1".
    IsoEncodingGuard guard("latin1");
    EXPECT_EQ(encodingIndexOf("LATIN1"), 1);
}

TEST(Encode, CharactersOfEachEncoding)
{
    // "é€𝄞" and a line break.
    const std::string text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\r\n";
    struct Case
    {
        int enc;
        std::string bytes;
        bool holds; // every character kept
    } cases[] = {
        { encAscii, "A???\r\n", false },
        { encAnsi, "A\xE9\x80?\r\n", false },
        { encUtf8, text, true },
        { encUtf8NoBom, text, true },
        { encUtf16LE, std::string("A\0\xE9\0\xAC\x20\x34\xD8\x1E\xDD\r\0\n\0", 14), true },
        { encUtf16BE, std::string("\0A\0\xE9\x20\xAC\xD8\x34\xDD\x1E\0\r\0\n", 14), true },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeText(text, c.enc), c.bytes) << c.enc;
        EXPECT_EQ(encodingHolds(text, c.enc), c.holds) << c.enc;
        std::string back;
        EXPECT_TRUE(decodeText(c.bytes, c.enc, back)) << c.enc;
        // Relies on the order of the constants: US-ASCII and ANSI come before encUtf8 and have put
        // '?' for some characters, so decoding succeeds there but cannot bring the text back.
        if (c.enc >= encUtf8) {
            EXPECT_EQ(back, text) << c.enc;
        }
    }
    // What ANSI holds of Latin text: "Müller" and "€" but not "Łącki".
    EXPECT_TRUE(encodingHolds("M\xC3\xBCller \xE2\x82\xAC", encAnsi));
    // The literal is split because 'c' is a hex digit and would otherwise be read as part of the
    // escape \x85.
    EXPECT_FALSE(encodingHolds("\xC5\x81\xC4\x85"
                               "cki",
        encAnsi));
    EXPECT_FALSE(encodingHolds("M\xC3\xBCller", encAscii));
    EXPECT_TRUE(encodingHolds("Muller", encAscii));
    EXPECT_EQ(byteOrderMark(encUtf8), "\xEF\xBB\xBF");
    EXPECT_EQ(byteOrderMark(encUtf16LE), "\xFF\xFE");
    EXPECT_EQ(byteOrderMark(encUtf16BE), "\xFE\xFF");
    for (int enc : { encAscii, encAnsi, encUtf8NoBom })
        EXPECT_EQ(byteOrderMark(enc), "");
}

// The converter says what became '?': each word that lost a letter once, as
// it was and as written, and how many letters went; a word is bounded, so a
// long text without a blank costs no more than a short one.
TEST(Encode, LostLettersAreTheWordsAsTheyWereAndAsWritten)
{
    using Words = std::vector<std::pair<std::string, std::string>>;
    std::string cjk; // 3000 letters without a blank
    for (int i = 0; i < 3000; ++i)
        cjk += "\u540d";
    struct Case
    {
        const char* what;
        std::string text;
        int enc;
        // Counts each lost letter, repeats included: in the first case 2 + 2 + 2 + 2 = 8, although
        // the word that occurs twice is listed once. The euro sign is in the ANSI page and costs
        // nothing.
        int64_t count;
        Words words;
    } cases[] = {
        { "ANSI", "\u0141\u00f3d\u017a;\u540d\u524d \"M\u00fcller-\u0141\u0105cki\" \u0141\u00f3d\u017a, \u20ac 1",
            encAnsi, 8,
            { { "\u0141\u00f3d\u017a", "?\u00f3d?" }, { "\u540d\u524d", "??" },
                { "M\u00fcller-\u0141\u0105cki", "M\u00fcller-??cki" } } },
        { "US-ASCII", "M\u00fcller x", encAscii, 1, { { "M\u00fcller", "M?ller" } } },
        { "UTF-8 keeps all", "\u0141\u00f3d\u017a \u540d", encUtf8NoBom, 0, {} },
        { "UTF-16 keeps all", "\u0141\u00f3d\u017a \U0001F600", encUtf16LE, 0, {} },
        { "a long run", "a " + cjk + " b", encAnsi, 3000, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LostLetters lost;
        std::string out;
        appendEncodedText(out, c.text, c.enc, &lost);
        // Asking for the losses must not change the bytes written.
        EXPECT_EQ(out, encodeText(c.text, c.enc));
        EXPECT_EQ(lost.count, c.count);
        EXPECT_FALSE(lost.moreWords);
        if (c.text.find(cjk) != std::string::npos) {
            // Pieces of the run: its start, its middle (each the same), its end.
            EXPECT_LE(lost.words.size(), 3u);
            for (const LostLetters::Word& w : lost.words) {
                EXPECT_LE(w.text.size(), 2 * LostLetters::kWordBytes + 3);
                // Every letter of the run is lost, so a piece is written as one '?' per character,
                // not per byte.
                EXPECT_EQ(w.written, std::string(utf8Length(w.text), '?'));
            }
            // The expected list of this case is empty because the exact cuts are left open, so it
            // must not be compared.
            continue;
        }
        Words words;
        for (const LostLetters::Word& w : lost.words)
            words.emplace_back(w.text, w.written);
        EXPECT_EQ(words, c.words);
    }
    // Past its limit the list says there were more.
    LostLetters lost;
    std::string out;
    // One LostLetters collects over many calls. The number makes each word different and <= adds
    // one word more than the list takes.
    for (size_t i = 0; i <= LostLetters::kMaxWords; ++i)
        appendEncodedText(out, "\u0141" + std::to_string(i) + " ", encAnsi, &lost);
    EXPECT_EQ(lost.words.size(), LostLetters::kMaxWords);
    EXPECT_TRUE(lost.moreWords);
}

TEST(Encode, Cp1252BothWays)
{
    // Covers all 256 bytes, so the five that code page 1252 leaves undefined, such as 0x81, must
    // also map to a code point that leads back to them.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
    EXPECT_EQ(cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(cp1252ToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(cp1252ToUnicode(0x96), U'\u2013');
    EXPECT_EQ(cp1252ToUnicode(0xFC), U'\u00FC');
    EXPECT_EQ(unicodeToCp1252(U'\u0100'), -1);
    // Byte 0x80 is the euro sign, so the code point U+0080 has no byte of its own.
    EXPECT_EQ(unicodeToCp1252(U'\u0080'), -1);
    std::string s;
    EXPECT_TRUE(decodeText("\x80\xE4", encAnsi, s));
    EXPECT_EQ(s, "\xE2\x82\xAC\xC3\xA4");
    // A byte above 0x7F is not an error in US-ASCII but reads as '?'. The string still holds the
    // previous result, which decodeText replaces.
    EXPECT_TRUE(decodeText("a\xE4", encAscii, s));
    EXPECT_EQ(s, "a?");
}

TEST(Decode, InvalidUtf8IsRefusedAndKeepsWhatCameBefore)
{
    const std::string bad[] = {
        "ab\x80", // stray continuation byte
        "ab\xC0\xAF", // overlong '/'
        "ab\xED\xA0\x80", // surrogate
        "ab\xF4\x90\x80\x80", // past U+10FFFF
        "ab\xC3(", // lead without continuation
        "ab\xE2\x82", // cut short at the end
        "ab\xFF",
    };
    for (const auto& bytes : bad) {
        std::string out;
        EXPECT_FALSE(decodeText(bytes, encUtf8NoBom, out)) << bytes;
        // Decoding stops at the first bad sequence. In "ab\xC3(" even the valid '(' after it is
        // not delivered.
        EXPECT_EQ(out, "ab");
    }
}

TEST(Decode, Utf16LoneSurrogatesAndOddLength)
{
    std::string out;
    // The little-endian bytes 00 DC form the unit DC00, a low half with nothing before it. It
    // becomes U+FFFD and, unlike bad UTF-8, does not make the call fail.
    EXPECT_TRUE(decodeText(std::string("\x00\xDC\x41\x00", 4), encUtf16LE, out));
    EXPECT_EQ(out,
        "\xEF\xBF\xBD"
        "A");
    // A high half followed by a plain character keeps the character.
    EXPECT_TRUE(decodeText(std::string("\xD8\x34\x00\x42", 4), encUtf16BE, out));
    EXPECT_EQ(out,
        "\xEF\xBF\xBD"
        "B");
    // Three bytes are one whole unit and a half: the 'A' is kept, the rest dropped and failure
    // returned.
    EXPECT_FALSE(decodeText(std::string("A\0B", 3), encUtf16LE, out));
    EXPECT_EQ(out, "A");
}

TEST(Utf8Helpers, BadSequencesReadAsOneReplacement)
{
    const std::string s = "a\xE2\x82\xAC\xC3(\x80\x80z";
    size_t pos = 0;
    EXPECT_EQ(nextUtf8(s, pos), U'a');
    EXPECT_EQ(nextUtf8(s, pos), U'\u20AC');
    // The lead C3 lacks its continuation byte and is replaced alone; the '(' must remain for the
    // next call.
    EXPECT_EQ(nextUtf8(s, pos), U'\uFFFD');
    EXPECT_EQ(nextUtf8(s, pos), U'(');
    // Two stray continuation bytes in a row are taken together as one replacement.
    EXPECT_EQ(nextUtf8(s, pos), U'\uFFFD');
    EXPECT_EQ(nextUtf8(s, pos), U'z');
    EXPECT_EQ(pos, s.size());
    EXPECT_EQ(utf8Length("Z\xC3\xBCrich\xF0\x9D\x84\x9E"), 7u);
    std::string out;
    // A surrogate is no character, so it is appended as U+FFFD instead of as invalid UTF-8.
    appendUtf8(out, 0xD800);
    appendUtf8(out, 0x1D11E);
    EXPECT_EQ(out, "\xEF\xBF\xBD\xF0\x9D\x84\x9E");
}

class Detection : public ::testing::Test, public TestFolder
{
protected:
    // Each call uses the same file name, so a test has to finish with one probe before it asks for
    // the next.
    std::string file(const std::string& bytes)
    {
        const std::string fn = path("probe.txt");
        writeBytes(fn, bytes);
        return fn;
    }
};

TEST_F(Detection, MarksAndUtf8Test)
{
    const std::string ascii2000(2000, 'x');
    struct Case
    {
        std::string bytes;
        // The number of bytes to test, where 0 means the whole file. The sign matters for plain
        // ASCII: "abc" gives 3 with 16384 but 1 with -16384.
        int testSize;
        int expected;
    } cases[] = {
        { "abc", 16384, 3 },
        { "abc", -16384, 1 },
        { "abc", 0, 3 },
        { "", 16384, 3 },
        { "caf\xC3\xA9", 16384, 3 },
        { "caf\xC3\xA9", -16384, 3 },
        { "ab\xC3", 16384, 1 },
        { "caf\xE9", 16384, 1 },
        { "\xC3\xA9\xA9", 16384, 1 },
        { "\xF8x", 0, 1 },
        { "\xEF\xBB\xBFz", 16384, 2 },
        { std::string("\xFF\xFEz\0", 4), 16384, 4 },
        { std::string("\xFE\xFF\0z", 4), 16384, 5 },
        { "ab\xFF\xFE", 16384, 1 },
        // No multi-byte sequence within the limit: a negative size decides
        // ANSI there, a positive one goes on.
        { ascii2000 + "\xC3\xA9", -1024, 1 },
        { ascii2000 + "\xC3\xA9", 1024, 3 },
        { ascii2000 + "\xE9", 1024, 1 },
        // A complete sequence within the limit ends the test early.
        { "\xC3\xA9" + ascii2000 + "\xE9", 1024, 3 },
        { "\xC3\xA9" + ascii2000 + "\xE9", 0, 1 },
        // A sequence split across two blocks.
        { std::string(1023, 'x') + "\xC3\xA9", 0, 3 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectFileEncoding(file(c.bytes), c.testSize), c.expected)
            << c.bytes.substr(0, 12) << " (" << c.bytes.size() << " bytes), test size " << c.testSize;
}

// Detection and decoding share one UTF-8 rule: a file detected as UTF-8
// reads to its end as UTF-8, and one that would not is detected as ANSI.
TEST_F(Detection, WhatIsDetectedAsUtf8ReadsAsUtf8)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        bool utf8;
    } cases[] = {
        { "two bytes", "\xC3\xA9", true },
        { "highest", "\xF4\x8F\xBF\xBF", true },
        { "overlong two", "\xC0\xAF", false },
        { "overlong C1", "\xC1\xBF", false },
        { "overlong three", "\xE0\x80\xAF", false },
        { "overlong four", "\xF0\x80\x80\xAF", false },
        { "surrogate", "\xED\xA0\x80", false },
        { "past U+10FFFF", "\xF4\x90\x80\x80", false },
        { "lead F5", "\xF5\x80\x80\x80", false },
        { "lead F7", "\xF7\xBF\xBF\xBF", false },
    };
    FileReports reports;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // ASCII on both sides shows that reading goes on after the sequence and does not merely
        // reach the end of the file.
        const std::string bytes = "<a>x" + c.bytes + "y</a>";
        const std::string fn = file(bytes);
        const int enc = detectFileEncoding(fn, 16384);
        EXPECT_EQ(enc, c.utf8 ? encUtf8NoBom : encAnsi);
        std::string decoded;
        EXPECT_EQ(decodeText(bytes, encUtf8NoBom, decoded), c.utf8);
        FileReader r(fn, enc);
        const std::string line = r.readLine();
        EXPECT_EQ(line.substr(line.size() - 5), "y</a>"); // nothing is lost
        EXPECT_TRUE(r.endOfStream());
    }
    EXPECT_TRUE(reports.plain.empty());
}

TEST_F(Detection, MissingFileRaises)
{
    EXPECT_THROW(detectFileEncoding(path("none.txt"), 16384), FileError);
    // A folder exists but cannot be read as a file, and must raise the same error as a missing
    // one.
    EXPECT_THROW(detectFileEncoding(dir.string(), 16384), FileError);
}

} // namespace
