/*
 * Drives XmlWriter against files in a test folder and compares the bytes read back with literal
 * text. Many tests hand a lambda of write calls to the fixture's written(), which builds the
 * writer, runs the lambda, calls finish and strips the declaration; those about encodings,
 * compression or failures build their own writer. Shared options are set before the writer is
 * built, and a target is read only after finish, which adds a closing line break and brings a
 * compressed target into being. The decimal separator in formatSettings() is shared state too,
 * changed while a writer is active.
 */
#include "foundation/compression.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/numformat.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/fileiotest.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n";

struct XmlWriterTest : ::testing::Test, TestFolder, FileReports
{
    // A reference, not a copy, so that an assignment in a test reaches the object fileOptions()
    // hands out, which the writers built afterwards work with.
    FileOptions& options = fileOptions();

    // Writes a UTF-8 file without mark through body and returns what follows
    // the declaration line.
    std::string written(const std::function<void(XmlWriter&)>& body, bool structured = true)
    {
        // The name is fixed, so a second call within one test replaces the first file; the test of
        // compact tags calls this twice and compares both results.
        const std::string fn = path("out.xml");
        {
            XmlWriter x(fn, 3, path("out.tmp"), structured);
            body(x);
            x.finish();
        }
        std::string s = readBytes(fn);
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
        // With a file shorter than kDecl the next substr throws std::out_of_range, which fails the
        // test as well.
        EXPECT_EQ(s.substr(0, kDecl.size()), kDecl);
        return s.substr(kDecl.size());
    }
};

TEST_F(XmlWriterTest, StructuredFileHasOneTagPerLineIndentedByLevel)
{
    // Two spaces per open level: Player is at level 1 and gets two, Name at level 2 gets four. The
    // empty line at the end of the expected text is the break that finish adds.
    std::string s = written([](XmlWriter& x) {
        x.writetagstart("Root", "a=\"1\"");
        x.writetagstart("Player");
        x.writetag("Name", "x");
        x.writetag("Rating", "", "kind=\"fide\"");
        x.writetagend();
        x.writetagend();
    });
    EXPECT_EQ(s,
        "<Root a=\"1\">\r\n"
        "  <Player>\r\n"
        "    <Name>x</Name>\r\n"
        "    <Rating kind=\"fide\"></Rating>\r\n"
        "  </Player>\r\n"
        "</Root>\r\n"
        "\r\n");
}

TEST_F(XmlWriterTest, DeclarationNamesTheEncoding)
{
    struct Case
    {
        int enc;
        // Only the beginning of the file is compared, as far as these bytes go. The UTF-16 case
        // holds zero bytes, so it gives its length of 6 explicitly: the two-byte mark, then "<"
        // and "?" as two bytes each.
        std::string bytes;
    } cases[] = {
        { 0, "<?xml version=\"1.0\" encoding=\"US-ASCII\" ?>\r\n" },
        { 1, "<?xml version=\"1.0\" encoding=\"ANSI\" ?>\r\n" },
        { 2, "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n" },
        { 3, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n" },
        { 4, std::string("\xFF\xFE<\0?\0", 6) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enc);
        const std::string fn = path("decl" + std::to_string(c.enc) + ".xml");
        {
            XmlWriter x(fn, c.enc, "", false);
            x.finish();
        }
        EXPECT_EQ(readBytes(fn).substr(0, c.bytes.size()), c.bytes);
    }
    // Set after the loop, because the case for encoding 1 expects the name ANSI. Here the whole
    // file is compared: the declaration with its line break, then the one from finish.
    options.isoEncoding = "ISO-8859-1";
    {
        XmlWriter x(path("iso.xml"), 1, "", false);
        x.finish();
    }
    EXPECT_EQ(readBytes(path("iso.xml")), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n\r\n");
}

// The declaration names the encoding the bytes are in: isoEncoding is
// declared for ANSI files only when it names Windows-1252.
TEST_F(XmlWriterTest, AnAnsiFileIsNeverDeclaredAsAnotherEncoding)
{
    struct Case
    {
        const char* iso;
        const char* declared;
    } cases[] = {
        { "", "ANSI" },
        { "UTF-16LE", "ANSI" },
        { "UTF-8", "ANSI" },
        { "windows-1251", "ANSI" },
        { "ISO-8859-5", "ANSI" },
        { "KOI8-R", "ANSI" },
        { "windows-1252", "windows-1252" },
        { "ISO-8859-1", "ISO-8859-1" },
        { "latin1", "latin1" },
        { "CP1252", "CP1252" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iso);
        options.isoEncoding = c.iso;
        const std::string fn = path("ansi.xml");
        {
            XmlWriter x(fn, 1, "", false);
            // An e with acute accent and a euro sign in UTF-8, five bytes in all. They must come
            // out as the two bytes E9 and 80 in each case, so that only the declared name varies
            // with isoEncoding.
            x.writetag("T", "\xC3\xA9\xE2\x82\xAC");
            x.finish();
        }
        EXPECT_EQ(readBytes(fn),
            std::string("<?xml version=\"1.0\" encoding=\"") + c.declared + "\" ?>\r\n<T>\xE9\x80</T>\r\n");
        // Reads the name backwards: whatever was declared must lead encodingIndexOf to the ANSI
        // encoding again, or a reader would decode the bytes wrongly.
        EXPECT_EQ(encodingIndexOf(c.declared), encAnsi);
    }
}

TEST_F(XmlWriterTest, EscapesEightCharactersWithABackslashAndNothingElse)
{
    EXPECT_EQ(XmlWriter::escape("a<b|c>\"d\""), "a\\<b\\|c\\>\\\"d\\\"");
    EXPECT_EQ(XmlWriter::escape("%{}\\"), "\\%\\{\\}\\\\");
    // The ampersand, apostrophe, tab, line breaks and bytes of a multi-byte character pass
    // unchanged, so this dialect is not the entity escaping of standard XML.
    EXPECT_EQ(XmlWriter::escape("\xC5\x91 & 'x'\t\r\n~"), "\xC5\x91 & 'x'\t\r\n~");
    // Element text and writeData are escaped, comments and raw text are not. Data and comment are
    // followed by no line break, so the raw text stands directly behind them.
    std::string s = written([](XmlWriter& x) {
        x.writetag("T", "a<b");
        x.writeData("<{x}>");
        x.writeXmlComment("no <escape>");
        x.writeraw("<?xml-stylesheet href=\"a.xsl\"?>");
    });
    EXPECT_EQ(s, "<T>a\\<b</T>\r\n\\<\\{x\\}\\><!--no <escape>--><?xml-stylesheet href=\"a.xsl\"?>\r\n\r\n");
}

// Files for other programs: standard entities in element text, the
// program's backslash escapes nowhere; a carriage return survives a parser's
// line-end handling, and characters no XML 1.0 document may hold are left out.
TEST_F(XmlWriterTest, StandardEscapesWriteEntitiesForOtherPrograms)
{
    EXPECT_EQ(XmlWriter::standardEscape("a<b>&\"c\" %{|}\\", false), "a&lt;b&gt;&amp;\"c\" %{|}\\");
    // The second argument selects attribute rules. A parser turns a literal tab or line break in
    // an attribute value into a space, so these must be written as character references; in
    // element text, as the next check shows, only the carriage return needs one.
    EXPECT_EQ(XmlWriter::standardEscape("a\"b\tc\nd\re", true), "a&quot;b&#9;c&#10;d&#13;e");
    EXPECT_EQ(XmlWriter::standardEscape("t\tn\nr\r", false), "t\tn\nr&#13;");
    // The length of 8 covers the whole literal. 0x01 and 0x1A are dropped, while 0x7F is allowed
    // in XML 1.0 and stays, as do the two bytes of the last character.
    EXPECT_EQ(XmlWriter::standardEscape(std::string("x\x01y\x1Az\x7F\xC5\x91", 8), false), "xyz\x7F\xC5\x91");
    // A copy passed to the constructor, so the shared options keep their escapes; the last check,
    // which goes through written(), depends on that.
    FileOptions standard = options;
    standard.standardXmlEscapes = true;
    const std::string fn = path("standard.xml");
    {
        XmlWriter x(fn, 3, path("standard.tmp"), true, standard);
        x.writetagstart("R");
        x.writetag("T", "</T><x>");
        x.writeStringTag("S", "a&b");
        x.writetagend();
        x.finish();
    }
    EXPECT_EQ(readBytes(fn).substr(kDecl.size()),
        "<R>\r\n  <T>&lt;/T&gt;&lt;x&gt;</T>\r\n  <S>\"a&amp;b\"</S>\r\n</R>\r\n\r\n");
    // The program's own files keep their dialect.
    std::string s = written([](XmlWriter& x) { x.writetag("T", "a&<b"); });
    EXPECT_EQ(s, "<T>a&\\<b</T>\r\n\r\n");
}

TEST_F(XmlWriterTest, EmptyTextIsCompactOnlyWhenAskedAndNeverForStrings)
{
    // Run twice with the same calls, so only writeCompactTags can cause a difference. A string is
    // written with its surrounding quotes, which means its element is not empty even for empty
    // text. In compact form the second tag is expected without its attribute.
    auto body = [](XmlWriter& x) {
        x.writetag("Tag", "");
        x.writetag("Tag", "", "a=\"1\"");
        x.writeStringTag("S", "");
    };
    EXPECT_EQ(written(body), "<Tag></Tag>\r\n<Tag a=\"1\"></Tag>\r\n<S>\\\"\\\"</S>\r\n\r\n");
    options.writeCompactTags = true;
    EXPECT_EQ(written(body), "<Tag/>\r\n<Tag/>\r\n<S>\\\"\\\"</S>\r\n\r\n");
}

TEST_F(XmlWriterTest, TypedWritersFormatTheirValues)
{
    std::string s = written([](XmlWriter& x) {
        x.writeCharTag("C", U'\u0151');
        // The quotes are added before escaping, so they get a backslash themselves and the
        // backslash in the text is doubled. They also mark where the leading and trailing spaces
        // belong to the value.
        x.writeStringTag("S", " a\\b ");
        x.writeBoolTag("B", true);
        x.writeBoolTag("B", false);
        x.writeIntTag("I", -42);
        // Beyond the range of 32 bits, so a value narrowed to int on the way would show.
        x.writeInt64Tag("L", INT64_C(-9000000000));
        x.writeIntArray("IA", { 1, -2, 3 });
        x.writeIntArray("IA", {});
        x.writeRealArray("RA", { 0.5, 2, -1e20 });
        x.writeEnumTag("E", 3, 6);
    });
    EXPECT_EQ(s,
        "<C>\xC5\x91</C>\r\n"
        "<S>\\\" a\\\\b \\\"</S>\r\n"
        "<B>1</B>\r\n"
        "<B>0</B>\r\n"
        "<I>-42</I>\r\n"
        "<L>-9000000000</L>\r\n"
        "<IA>1~-2~3</IA>\r\n"
        "<IA></IA>\r\n"
        "<RA>0.5~2~-1E20</RA>\r\n"
        "<E>3</E>\r\n"
        "\r\n");
    // The enum value 3 lies below its limit of 6, so no message may have been reported.
    EXPECT_TRUE(plain.empty());
}

TEST_F(XmlWriterTest, HexadecimalHasAtLeastLenDigitsAndAnEvenCount)
{
    // The digit count is the larger of len and what the value needs, rounded up to an even number:
    // 0x123 needs three digits and becomes 0123, and 5 with len 5 becomes 000005. A len that is
    // too small cuts nothing off, as 0x4041 with len 3 shows.
    struct Case
    {
        int64_t value;
        int len;
        // Selects the 64-bit writer. It matters for negative values, written in two's complement:
        // -1 gives 8 digits as int and 16 as int64_t.
        bool wide;
        const char* text;
    } cases[] = {
        { 255, 1, false, "FF" },
        { 15, 1, false, "0F" },
        { 0, 8, false, "00000000" },
        { 0x123, 1, false, "0123" },
        { -1, 1, false, "FFFFFFFF" },
        { 51, 8, true, "00000033" },
        { -1, 1, true, "FFFFFFFFFFFFFFFF" },
        { 0x4041, 3, true, "4041" },
        { 5, 5, false, "000005" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string s = written([&](XmlWriter& x) {
            if (c.wide)
                x.writeHex64Tag("H", c.value, c.len);
            else
                x.writeHexTag("H", int(c.value), c.len);
        });
        EXPECT_EQ(s, std::string("<H>") + c.text + "</H>\r\n\r\n");
    }
}

TEST_F(XmlWriterTest, RealsUseGeneralNotationWithPointWhateverTheLocale)
{
    // A comma is set first, so a conversion that followed the locale settings would fail. realText
    // is called without a writer and therefore must produce the point by itself.
    formatSettings().decimalSeparator = ',';
    // At most 15 significant digits: 0.1 + 0.2 rounds to 0.3, and a 16-digit number is rounded and
    // moves to exponent form, while one of 15 digits is written in full. Among small values
    // 0.00001 is still plain and 1.5e-6 is not. Negative zero loses its sign, and exponents carry
    // neither a plus nor leading zeros.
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
        { 1e20, "1E20" },
        { 1.5e-6, "1.5E-6" },
        { 0.00001, "0.00001" },
        { 123456789012345.0, "123456789012345" },
        { 1234567890123456.0, "1.23456789012346E15" },
        { 0.1 + 0.2, "0.3" },
        { 1.0 / 3, "0.333333333333333" },
        { 2.0 / 3, "0.666666666666667" },
        { 100, "100" },
        { 1e-300, "1E-300" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(XmlWriter::realText(c.value), c.text);
    }
    EXPECT_EQ(written([](XmlWriter& x) { x.writeRealTag("R", 0.5); }), "<R>0.5</R>\r\n\r\n");
    EXPECT_EQ(formatSettings().decimalSeparator, ',');
}

TEST_F(XmlWriterTest, UnstructuredBreaksAfterEveryTaglimthSimpleElement)
{
    // Only the 45 simple elements count towards taglim; the tags of R do not.
    auto record = [](XmlWriter& x) {
        x.writetagstart("R");
        for (int i = 0; i < 45; ++i)
            x.writeIntTag("V", i);
        x.writetagend();
    };
    auto breaks = [](const std::string& s) {
        size_t n = 0;
        for (size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2))
            ++n;
        return n;
    };
    // The expected numbers leave out the break from finish. With taglim 20 there is a break after
    // the 20th and the 40th element, hence 2; with 45 only one, before the closing tag. Zero acts
    // like 1 and breaks after each element.
    struct Case
    {
        int taglim;
        size_t breaks;
    } cases[] = { { 20, 2 }, { 1, 45 }, { 0, 45 }, { 45, 1 }, { 100, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taglim);
        options.taglim = c.taglim;
        std::string s = written(record, false);
        // Must stop the test here, since the subtraction below would wrap around for a shorter
        // string.
        ASSERT_GE(s.size(), 2u);
        EXPECT_EQ(s.substr(s.size() - 2), "\r\n"); // the final line break of finish
        s.resize(s.size() - 2);
        EXPECT_EQ(breaks(s), c.breaks);
        EXPECT_EQ(s.find(' '), std::string::npos); // no indentation
    }
    options.taglim = 20;
    const std::string s = written(record, false);
    EXPECT_EQ(s.substr(0, 19), "<R><V>0</V><V>1</V>");
    // Values start at 0, so the 20th element holds 19 and the 40th holds 39.
    EXPECT_NE(s.find("<V>19</V>\r\n<V>20</V>"), std::string::npos);
    EXPECT_NE(s.find("<V>39</V>\r\n<V>40</V>"), std::string::npos);
}

TEST_F(XmlWriterTest, UpperCaseElementsChangesNamesButNotAttributes)
{
    options.upperCaseElements = true;
    std::string s = written([](XmlWriter& x) {
        x.writetagstart("Player", "Kind=\"a\"");
        x.writetag("Name", "Text");
        x.writetagend();
    });
    EXPECT_EQ(s, "<PLAYER Kind=\"a\">\r\n  <NAME>Text</NAME>\r\n</PLAYER>\r\n\r\n");
}

TEST_F(XmlWriterTest, UnbalancedEndAndWritesAfterFinishAreHarmless)
{
    const std::string fn = path("u.xml");
    XmlWriter x(fn, 3, "", true);
    // No tag is open. The counters must stay at zero, because a negative level would spoil the
    // indentation of whatever followed.
    x.writetagend();
    EXPECT_EQ(x.nrtags, 0);
    EXPECT_EQ(x.indent, 0);
    x.finish();
    x.writetag("Late", "1");
    EXPECT_EQ(readBytes(fn), kDecl + "\r\n");
}

TEST_F(XmlWriterTest, EnumOutOfRangeShowsAPlainMessageAndWritesTheValue)
{
    std::string s;
    {
        const std::string fn = path("e.xml");
        XmlWriter x(fn, 3, "", true);
        // With one bound the value must be below it, so 6 fails against 6. With two, the first is
        // the lowest value allowed: -1 fails against 0, and 2 passes against 2. The value is
        // written in all three cases, so the message does not cost data.
        x.writeEnumTag("Kind", 6, 6);
        x.writeEnumTag("Kind", -1, 0, 3);
        x.writeEnumTag("Kind", 2, 2, 3);
        x.finish();
        s = readBytes(fn);
    }
    EXPECT_NE(s.find("<Kind>6</Kind>\r\n<Kind>-1</Kind>\r\n<Kind>2</Kind>"), std::string::npos);
    // ASSERT protects the indexing below. Two messages for three calls also prove that the value
    // equal to its lower bound is accepted.
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0], "Value out of range for Kind: 6\nin file \"" + path("e.xml") + "\"");
    EXPECT_EQ(plain[1], "Value out of range for Kind: -1\nin file \"" + path("e.xml") + "\"");
}

TEST_F(XmlWriterTest, StartAttrGivesTheSchemaAttributes)
{
    // The folder has backslashes and a space on purpose: in the second location they must appear
    // as slashes and %20, since a bare space separates the entries of this attribute.
    options.programPath = "C:\\Program Files\\Ovrando";
    XmlWriter x(path("s.xml"), 3, "", true);
    EXPECT_EQ(x.startAttr("ovrandocfg.xsd", false),
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"ovrandocfg.xsd\"");
    EXPECT_EQ(x.startAttr("ovrandocmp.xsd", true),
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"ovrandocmp.xsd "
        "file://localhost/C:/Program%20Files/Ovrando/ovrandocmp.xsd\"");
}

TEST_F(XmlWriterTest, CreatesMissingFoldersOfTheTarget)
{
    // The test makes neither a nor a/b, so the writer has to create two levels.
    const std::string fn = path("a/b/c.xml");
    {
        XmlWriter x(fn, 3, "", true);
        x.finish();
    }
    EXPECT_TRUE(fs::exists(fn));
}

TEST_F(XmlWriterTest, CompressedTargetLeavesNoTemporaryFile)
{
    const std::string fn = path("comp.ovdz");
    const std::string tmp = path("comp.tmp");
    {
        XmlWriter x(fn, 2, tmp, true);
        // No argument asks for compression, the last one being the structured flag.
        EXPECT_TRUE(x.compress);
        x.writetagstart("OvrandoCmp");
        x.writetag("A", "1");
        x.writetagend();
        EXPECT_FALSE(fs::exists(fn)); // nothing before finish
        x.finish();
    }
    EXPECT_FALSE(fs::exists(tmp));
    ASSERT_TRUE(fs::exists(fn));
    // The signature at the start of bzip2 data.
    EXPECT_EQ(readBytes(fn).substr(0, 3), "BZh");
    // Unpacks the second path into the first. The result must equal an uncompressed file of
    // encoding 2, byte order mark included.
    Compressor(path("plain.xml"), fn).decompress();
    EXPECT_EQ(
        readBytes(path("plain.xml")), "\xEF\xBB\xBF" + kDecl + "<OvrandoCmp>\r\n  <A>1</A>\r\n</OvrandoCmp>\r\n\r\n");
}

TEST_F(XmlWriterTest, DecimalSeparatorIsPointForTheWritersLifeAndRestoredInReverseOrder)
{
    formatSettings().decimalSeparator = ',';
    {
        XmlWriter outer(path("outer.xml"), 3, "", true);
        EXPECT_EQ(formatSettings().decimalSeparator, '.');
        {
            // This writer starts while the separator is already a point, so its end brings back a
            // point and only the end of outer brings back the comma. Nested writers therefore have
            // to end in reverse order.
            XmlWriter inner(path("inner.xml"), 3, "", true);
            EXPECT_EQ(formatSettings().decimalSeparator, '.');
            inner.finish();
        }
        EXPECT_EQ(formatSettings().decimalSeparator, '.');
        outer.finish();
        EXPECT_EQ(formatSettings().decimalSeparator, ',');
    }
    EXPECT_EQ(formatSettings().decimalSeparator, ',');
    {
        // Never finished, so the destructor has to restore the separator.
        XmlWriter unfinished(path("u.xml"), 3, "", true);
    }
    EXPECT_EQ(formatSettings().decimalSeparator, ',');
}

TEST_F(XmlWriterTest, CreationFailureRaisesAndRestoresTheSeparator)
{
    formatSettings().decimalSeparator = ',';
    // A regular file where the paths below need a folder, so that nothing can be created under it.
    // The temporary stream is closed at the end of the statement.
    std::ofstream(path("file")) << "x";
    EXPECT_THROW(XmlWriter(path("file/sub/x.xml"), 3, "", true), FileError);
    // No destructor runs for an object whose constructor throws, so the constructor must put the
    // separator back before the exception leaves it.
    EXPECT_EQ(formatSettings().decimalSeparator, ',');
    // A compressed target is written through its temporary file first.
    EXPECT_THROW(XmlWriter(path("ok.ovdz"), 3, path("file/t.tmp"), true), FileError);
    EXPECT_EQ(formatSettings().decimalSeparator, ',');
}

TEST_F(XmlWriterTest, CompressionFailureRaisesFromFinishButNotFromTheDestructor)
{
    formatSettings().decimalSeparator = ',';
    // A folder in the place of the target: the temporary file is written,
    // compressing into the target fails.
    fs::create_directories(path("taken.ovdz"));
    {
        XmlWriter x(path("taken.ovdz"), 2, path("t1.tmp"), true);
        x.writetagstart("R");
        x.writetagend();
        // Although finish fails, it must restore the separator and count as done, so that the
        // second call neither tries again nor throws.
        EXPECT_THROW(x.finish(), FileError);
        EXPECT_EQ(formatSettings().decimalSeparator, ',');
        EXPECT_NO_THROW(x.finish()); // already ended
    }
    // Without a call to finish the destructor ends the file and meets the same obstacle. It has to
    // keep the exception inside: destructors are noexcept by default, and one that escaped would
    // terminate the process.
    EXPECT_NO_THROW({ XmlWriter x(path("taken.ovdz"), 2, path("t2.tmp"), true); });
    EXPECT_EQ(formatSettings().decimalSeparator, ',');
}

} // namespace
