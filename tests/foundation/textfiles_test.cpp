/*
 * Checks the text file reader and writer by setting exact bytes on disk against decoded text, in
 * six encodings. Each test works in a folder of its own: it either puts raw bytes there and runs a
 * reader over them, or runs a writer and looks at the file afterwards. A writer whose file is read
 * back sits in a block of its own, so that its end comes before the check. Plain messages land in
 * a list that the tests compare or clear. Some tests change process-wide options, the decimal
 * separator or the file implementation, before making the objects that depend on them.
 */
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filereader.h"
#include "foundation/filewriter.h"
#include "foundation/numformat.h"
#include "tests/foundation/fileiotest.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder is the earlier of the two helper bases, so it exists before the message catcher is
// set up and is removed after the catcher is gone.
class TextFiles : public ::testing::Test, public TestFolder, public FileReports
{
protected:
    // A reference to the catcher's own list, so clearing it here empties what the catcher has
    // collected.
    std::vector<std::string>& messages = plain;

    // Returns the full path, so that a call can stand directly in a reader's constructor. A file
    // of the same name is overwritten.
    std::string put(const std::string& name, const std::string& bytes) const
    {
        writeBytes(path(name), bytes);
        return path(name);
    }
    // The end is tested before each read, so a line end that closes the file adds no empty line at
    // the back.
    static std::vector<std::string> lines(FileReader& r)
    {
        std::vector<std::string> out;
        while (!r.endOfStream())
            out.push_back(r.readLine());
        return out;
    }
};

// The UTF-8 readers show this whole text; an invalid UTF-16 file gives its first line alone.
const std::string kUtf8Message
    = "The file read operation entered an unusual error\nYou try to read a UTF8 encoded file "
      "but\nmaybe your file is not encoded that way";

TEST_F(TextFiles, SixEncodingsRoundTripWithTheirMarks)
{
    // "Zürich – €5 𝄞": ü and the dash are in Windows-1252, the clef is not.
    const std::string text = "Z\xC3\xBCrich \xE2\x80\x93 \xE2\x82\xAC"
                             "5 \xF0\x9D\x84\x9E";
    // Each case pairs an encoding with the bytes expected at the start of the file, the text after
    // a round trip and the number the detection gives. Characters the encoding lacks come back as
    // '?', one for each character and not for each byte: the clef takes four bytes in UTF-8 and
    // becomes a single '?'. The ASCII file is detected as 3, like UTF-8 without mark, because pure
    // ASCII bytes are valid UTF-8 too.
    struct Case
    {
        int enc;
        std::string mark;
        std::string readBack;
        int detected;
    } cases[] = {
        { encAscii, "", "Z?rich ? ?5 ?", 3 },
        { encAnsi, "",
            "Z\xC3\xBCrich \xE2\x80\x93 \xE2\x82\xAC"
            "5 ?",
            1 },
        { encUtf8, "\xEF\xBB\xBF", text, 2 },
        { encUtf8NoBom, "", text, 3 },
        { encUtf16LE, "\xFF\xFE", text, 4 },
        { encUtf16BE, "\xFE\xFF", text, 5 },
    };
    for (const auto& c : cases) {
        const std::string fn = path("round" + std::to_string(c.enc) + ".txt");
        {
            FileWriter w(fn, c.enc);
            w.writeline(text);
            // The number leaves the line open; the empty writeline ends it, so "42" comes back as
            // a line of its own.
            w.write(42);
            w.writeline();
            w.writeline("last");
            w.finish();
        }
        // With an empty mark this holds for any content. That UTF-8 without mark really has none
        // shows in the detected 3 instead of 2.
        EXPECT_EQ(readBytes(fn).substr(0, c.mark.size()), c.mark) << c.enc;
        EXPECT_EQ(detectFileEncoding(fn, 16384), c.detected) << c.enc;
        FileReader r(fn, c.enc);
        EXPECT_EQ(lines(r), (std::vector<std::string> { c.readBack, "42", "last" })) << c.enc;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(TextFiles, ExactBytesWithCrLf)
{
    {
        FileWriter w(path("be.txt"), encUtf16BE);
        w.writeline("A\xE2\x82\xAC");
        w.finish();
    }
    // The length has to be given because the literal holds zero bytes. The ten bytes are the mark,
    // 'A', the euro sign 20 AC, CR and LF, two bytes each with the high one first.
    EXPECT_EQ(readBytes(path("be.txt")), std::string("\xFE\xFF\0A\x20\xAC\0\r\0\n", 10));
    {
        FileWriter w(path("nobom.txt"), encUtf8NoBom);
        w.write('x');
        // One char32_t is written as one character: U+00E9 becomes the two bytes C3 A9.
        w.write(U'\u00E9');
        // 2 to the power 40 is 1099511627776, which would not fit a 32-bit integer.
        w.writeline(int64_t(1) << 40);
        w.finish();
    }
    EXPECT_EQ(readBytes(path("nobom.txt")),
        "x\xC3\xA9"
        "1099511627776\r\n");
}

TEST_F(TextFiles, AppendAddsNoSecondMark)
{
    for (int enc : { encUtf8, encUtf16LE }) {
        const std::string fn = path("append" + std::to_string(enc) + ".txt");
        {
            FileWriter w(fn, true, enc); // a new file gets its mark
            // There is no finish() here: the end of the block alone has to bring the line into the
            // file.
            w.writeline("one");
        }
        {
            FileWriter w(fn, true, enc);
            w.writeline("two");
        }
        const std::string mark = byteOrderMark(enc);
        const std::string bytes = readBytes(fn);
        EXPECT_EQ(bytes.substr(0, mark.size()), mark);
        // The search starts at 1 to pass over the mark at the front. It needs an encoding that has
        // a mark, as an empty string would be found at once.
        EXPECT_EQ(bytes.find(mark, 1), std::string::npos) << enc;
        FileReader r(fn, enc);
        EXPECT_EQ(lines(r), (std::vector<std::string> { "one", "two" }));
    }
    // An existing empty file holds no text yet: it gets the mark.
    put("empty.txt", "");
    {
        FileWriter w(path("empty.txt"), true, encUtf8);
        w.write("a");
    }
    EXPECT_EQ(readBytes(path("empty.txt")),
        "\xEF\xBB\xBF"
        "a");
    // Without fappend an existing file is overwritten.
    {
        FileWriter w(path("empty.txt"), false, encUtf8NoBom);
        w.write("b");
    }
    EXPECT_EQ(readBytes(path("empty.txt")), "b");
}

TEST_F(TextFiles, WriterPositionCountsBytesPassedToTheFile)
{
    put("log.txt", "12345");
    {
        FileWriter w(path("log.txt"), true, encAnsi);
        // When appending, the count starts at the size of the existing file.
        EXPECT_EQ(w.position(), 5);
        w.write("abc");
        EXPECT_EQ(w.position(), 5); // still buffered
        w.flush();
        EXPECT_EQ(w.position(), 8);
        EXPECT_EQ(fs::file_size(path("log.txt")), 8u);
        w.write(std::string(3000, 'x')); // more than the buffer holds goes to the file
        // No flush is called, yet the count has reached 8 + 3000.
        EXPECT_GE(w.position(), 3008);
    }
    EXPECT_EQ(fs::file_size(path("log.txt")), 3008u);
    FileWriter w(path("new.txt"), encUtf16LE);
    // The two bytes of the mark count at once; "ab" then adds four bytes in UTF-16.
    EXPECT_EQ(w.position(), 2);
    w.write("ab");
    w.flush();
    EXPECT_EQ(w.position(), 6);
}

TEST_F(TextFiles, WritesNumbersWithTheProgramDecimalSeparator)
{
    // Numbers are written with at most 15 significant digits, which hides the binary error of 0.1
    // and cuts one third after 15 threes. 123456789012345 has 15 digits and stays plain, while
    // 1e15 would need 16 and turns to the exponent form.
    struct Case
    {
        double v;
        const char* dot;
    } cases[] = {
        { 2.5, "2.5" },
        { 2, "2" },
        { -0.125, "-0.125" },
        { 0.1, "0.1" },
        { 1e20, "1E20" },
        { 1.5e-7, "1.5E-7" },
        { 0.00001, "0.00001" },
        { 123456789012345.0, "123456789012345" },
        { 1e15, "1E15" },
        { 0, "0" },
        { 1.0 / 3, "0.333333333333333" },
    };
    for (char sep : { '.', ',' }) {
        DecimalSeparatorGuard guard(sep);
        const std::string fn = path("reals.txt");
        {
            FileWriter w(fn, encUtf8NoBom);
            for (const auto& c : cases)
                w.writeline(c.v);
            w.finish();
        }
        FileReader r(fn, encUtf8NoBom);
        for (const auto& c : cases) {
            std::string expected = c.dot;
            // Only the separator differs between the passes; texts without a point, such as
            // "1E20", stay as they are.
            if (sep == ',')
                std::replace(expected.begin(), expected.end(), '.', ',');
            EXPECT_EQ(r.readLine(), expected);
        }
    }
}

TEST_F(TextFiles, CreateErrorsRaise)
{
    // path() only builds the name and creates no folder, so the parent is missing for both
    // writers. Appending is no exception, although it does create a missing file in an existing
    // folder.
    EXPECT_THROW(FileWriter(path("missing/folder/x.txt"), encUtf8), FileError);
    EXPECT_THROW(FileWriter(path("missing/x.txt"), true, encAnsi), FileError);
}

TEST_F(TextFiles, ReadsTokensNumbersAndLines)
{
    FileReader a(put("int.txt", "73"), encAnsi);
    EXPECT_EQ(a.readInt(), 73);
    // The end is reported as soon as the last digit is consumed; reading on gives the character 0.
    EXPECT_TRUE(a.endOfStream());
    EXPECT_EQ(a.read(), 0u);

    FileReader b(put("tokens.txt", "  12\x7Fx \t-7\r\n\xC3\xA9z 99999999999 +4"), encUtf8NoBom);
    EXPECT_EQ(b.readString(), "12"); // DEL ends the run and is consumed
    EXPECT_EQ(b.readString(), "x");
    EXPECT_EQ(b.readInt(), -7);
    EXPECT_EQ(b.readString(), ""); // a character above '~' ends an empty run
    EXPECT_EQ(b.readString(), "z");
    // 99999999999 exceeds a 32-bit integer and gives 0, but the token is consumed, so the next
    // call gets "+4".
    EXPECT_EQ(b.readInt(), 0); // out of range
    EXPECT_EQ(b.readInt(), 4);
    for (char sep : { '.', ',' }) {
        DecimalSeparatorGuard guard(sep);
        // Point and comma are both read as decimal separators under either setting. "abc" gives 0
        // and is used up, so the value after it is still 300.
        FileReader d(put("reals.txt", "2,5 1.25 abc 3e2 -0,5"), encAnsi);
        EXPECT_DOUBLE_EQ(d.readDouble(), 2.5);
        EXPECT_DOUBLE_EQ(d.readDouble(), 1.25);
        EXPECT_DOUBLE_EQ(d.readDouble(), 0);
        EXPECT_DOUBLE_EQ(d.readDouble(), 300);
        EXPECT_DOUBLE_EQ(d.readDouble(), -0.5);
        EXPECT_TRUE(d.endOfStream());
        EXPECT_DOUBLE_EQ(d.readDouble(), 0);
    }

    FileReader c(put("lines.txt", "a\r\nb\rc\n\nd"), encAnsi);
    // CR LF, a lone CR and a lone LF each end one line, so two LF in a row give an empty line.
    EXPECT_EQ(lines(c), (std::vector<std::string> { "a", "b", "c", "", "d" }));
    // Past the end an empty string comes back, just as for an empty line; only endOfStream() tells
    // the two apart.
    EXPECT_EQ(c.readLine(), "");
    // The character after a lone CR is kept for the next line and not yet counted.
    FileReader e(put("cr.txt", "x\ry"), encAnsi);
    EXPECT_EQ(e.readLine(), "x");
    EXPECT_EQ(e.position(), 2);
    EXPECT_FALSE(e.endOfStream());
    EXPECT_EQ(e.read(), U'y');
    EXPECT_EQ(e.position(), 3);
}

TEST_F(TextFiles, EndOfStreamComesWithTheLastCharacter)
{
    FileReader r(put("ab.txt",
                     "\xEF\xBB\xBF"
                     "a\xC3\xA9"),
        encUtf8);
    // Positions count bytes, the skipped mark included: 3 for the mark, 1 for 'a' and 2 for the é
    // make 6 at the end.
    EXPECT_EQ(r.position(), 3);
    EXPECT_EQ(r.read(), U'a');
    EXPECT_FALSE(r.endOfStream());
    EXPECT_EQ(r.read(), U'\u00E9');
    EXPECT_TRUE(r.endOfStream());
    EXPECT_EQ(r.position(), 6);
    EXPECT_EQ(r.read(), 0u);

    FileReader empty(put("empty.txt", ""), encUtf8);
    EXPECT_TRUE(empty.endOfStream());
}

TEST_F(TextFiles, MarkSkippedOnlyWhenItIsTheEncodingsOwn)
{
    const std::string fn = put("marked.txt", "\xEF\xBB\xBFhi");
    FileReader withMark(fn, encUtf8);
    EXPECT_EQ(withMark.readLine(), "hi");
    // Read as UTF-8 without mark, the mark is a character of the text.
    FileReader noMark(fn, encUtf8NoBom);
    EXPECT_EQ(noMark.read(), U'\uFEFF');
    EXPECT_EQ(noMark.readLine(), "hi");
    // An unmarked file read as UTF-8 with mark loses nothing.
    FileReader plain(put("plain.txt", "hi"), encUtf8);
    EXPECT_EQ(plain.readLine(), "hi");
    // Six bytes: the mark and two characters, each letter followed by its zero byte.
    FileReader le(put("le.txt", std::string("\xFF\xFEh\0i\0", 6)), encUtf16LE);
    EXPECT_EQ(le.readLine(), "hi");
}

TEST_F(TextFiles, CharacterAcrossBlockBoundaryIsRead)
{
    // After 1023 letters the é takes bytes 1023 and 1024, so its two bytes lie on either side of a
    // multiple of 1024.
    const std::string line(1023, 'a');
    FileReader r(put("long.txt", line + "\xC3\xA9" + "b\xF0\x9D\x84\x9E"), encUtf8NoBom);
    EXPECT_EQ(r.readLine(), line + "\xC3\xA9" + "b\xF0\x9D\x84\x9E");
    std::string le;
    for (char ch : std::string(1023, 'q'))
        le += std::string { ch, '\0' };
    // The surrogate pair D834 DD1E with low bytes first, the same clef as F0 9D 84 9E in UTF-8.
    le += std::string("\x34\xD8\x1E\xDD", 4); // the pair starts at byte 2047
    FileReader u(put("long16.txt", "\xFF\xFE" + le), encUtf16LE);
    EXPECT_EQ(u.readLine(), std::string(1023, 'q') + "\xF0\x9D\x84\x9E");
    EXPECT_TRUE(messages.empty());
}

TEST_F(TextFiles, InvalidBytesShowTheMessageAndEndTheFile)
{
    // C3 opens a two-byte character, but '(' cannot continue one.
    const std::string fn = put("bad.txt", "ok\r\nab\xC3(cd\r\nmore\r\n");
    for (int enc : { encUtf8, encUtf8NoBom }) {
        messages.clear();
        FileReader r(fn, enc);
        EXPECT_EQ(r.readLine(), "ok");
        // The "ab" before the bad byte is dropped with its line, and the valid line "more" is not
        // reached either.
        EXPECT_EQ(r.readLine(), "");
        EXPECT_TRUE(r.endOfStream());
        EXPECT_EQ(r.read(), 0u);
        // Reading on after the fault shows no second message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], kUtf8Message);
    }
    messages.clear();
    // Two of the three bytes of a euro sign: a character cut off by the end of the file counts as
    // invalid too.
    FileReader cut(put("cut.txt", "\xE2\x82"), encUtf8NoBom);
    EXPECT_EQ(cut.readString(), "");
    EXPECT_TRUE(cut.endOfStream());
    EXPECT_EQ(messages, std::vector<std::string> { kUtf8Message });
    // Other encodings get the first line only.
    messages.clear();
    // Five bytes leave half a UTF-16 unit after the 'a'. The whole character is still delivered,
    // and the message comes with the next read.
    FileReader odd(put("odd.txt",
                       std::string("\xFF\xFE"
                                   "a\0b",
                           5)),
        encUtf16LE);
    EXPECT_EQ(odd.read(), U'a');
    EXPECT_EQ(odd.read(), 0u);
    EXPECT_TRUE(odd.endOfStream());
    EXPECT_EQ(messages, std::vector<std::string> { "The file read operation entered an unusual error" });
}

TEST_F(TextFiles, OpenErrorsByImplementation)
{
    const std::string missing = path("none.txt");
    for (int enc : { encAscii, encAnsi, encUtf8, encUtf16BE }) {
        FileReader r(missing, enc);
        // By default a missing file acts as an empty one: no exception and no message.
        EXPECT_EQ(r.Imp, 0);
        EXPECT_TRUE(r.endOfStream());
        EXPECT_EQ(r.readLine(), "");
    }
    FileReader folder(dir.string(), encUtf8);
    EXPECT_TRUE(folder.endOfStream());
    EXPECT_TRUE(messages.empty());

    // From here on, readers made for the 8-bit encodings use the other implementation, which
    // raises an error for a missing file or a folder.
    fileOptions().fileImpClass = 1;
    EXPECT_THROW(FileReader(missing, encAnsi), FileError);
    EXPECT_THROW(FileReader(missing, encAscii), FileError);
    EXPECT_THROW(FileReader(dir.string(), encAnsi), FileError);
    FileReader utf(missing, encUtf8NoBom); // not an 8-bit file: the stream still
    EXPECT_EQ(utf.Imp, 0);
    EXPECT_TRUE(utf.endOfStream());
}

TEST_F(TextFiles, TextFileImplementationIsWindows1252ForAsciiToo)
{
    const std::string fn = put("latin.txt", "caf\xE9\r\n");
    FileReader stream(fn, encAscii);
    // E9 is no ASCII character, so the stream gives '?'; as Windows-1252 the same byte is é.
    EXPECT_EQ(stream.readLine(), "caf?");
    fileOptions().fileImpClass = 1;
    FileReader text(fn, encAscii);
    EXPECT_EQ(text.Imp, 1);
    EXPECT_EQ(text.readLine(), "caf\xC3\xA9");
    {
        FileWriter w(path("out.txt"), encAscii);
        EXPECT_EQ(w.Imp, 1);
        w.writeline("\xE2\x82\xAC\xC3\xA9\xC4\x80");
        w.finish();
    }
    // The euro sign and é have the Windows-1252 bytes 80 and E9. U+0100 has none and becomes '?'.
    EXPECT_EQ(readBytes(path("out.txt")), "\x80\xE9?\r\n");
    fileOptions().fileImpClass = 0;
    {
        FileWriter w(path("out.txt"), encAscii);
        EXPECT_EQ(w.Imp, 0);
        w.writeline("\xE2\x82\xAC\xC3\xA9");
        w.finish();
    }
    // The same name is written again from the start, now as real ASCII, so both characters are
    // replaced.
    EXPECT_EQ(readBytes(path("out.txt")), "??\r\n");
}

} // namespace
