/*
 * Tests a pull reader for XML by giving it small files and following its current token.
 * Constructing a reader scans the first token; scansym, scanval and the attribute lists then
 * describe where it stands, and scan() or a getter moves it on. A typed getter takes a simple
 * element whole, from its start tag to the token after its end tag. Literal bytes go in through
 * the fixture's open(), while the round-trip tests let the writer produce the file. Problems end
 * up in the lists logged, plain and errors, which the tests compare with the expected lines.
 */
#include "foundation/compression.h"
#include "foundation/datetime.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/numformat.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/fileiotest.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Reading problems are caught in `logged`; none is shown as a plain message
// unless a test asks for it.
struct XmlReaderTest : ::testing::Test, TestFolder, FileReports
{
    // A reference, so what a test sets here reaches the options the readers and writers work with.
    FileOptions& options = fileOptions();

    // A reader on a file holding exactly these bytes.
    std::unique_ptr<XmlReader> open(const std::string& bytes, const std::string& name = "in.xml")
    {
        writeBytes(path(name), bytes);
        // The constructor already scans the first token, so a test can look at scansym at once,
        // and its first scan() leaves the root's start tag. The -1 asks for the encoding to be
        // detected.
        return std::make_unique<XmlReader>(path(name), path("in.tmp"), -1);
    }
};

// ---- round trips through the writer

struct RoundTrip
{
    // The encoding number: 0 is ASCII, 1 ANSI, 2 and 3 UTF-8 with and without a mark, 4 and 5
    // UTF-16 with the low or the high byte first.
    int enc;
    // The extension decides whether the file is packed: "ovdz" gives a compressed file, "xml" a
    // plain one.
    const char* ext;
};

class XmlRoundTrip : public XmlReaderTest, public ::testing::WithParamInterface<RoundTrip>
{
};

TEST_P(XmlRoundTrip, EveryTypedValueReadsBackAsWritten)
{
    const RoundTrip p = GetParam();
    const std::string fn = path(std::string("round.") + p.ext);
    // Holds the characters that mean something in markup, in escapes and in arrays, so a missing
    // escape on either side changes the text or breaks the element.
    const std::string special = "a<b|c>\"d\" %{}\\ & 'x' ~;";
    // What the encoding can hold: ASCII turns the others into '?'.
    const std::string eAcute = p.enc == 0 ? "?" : "\xC3\xA9";
    // ANSI has the first accented letter but not this one, so encodings 0 and 1 both lose it.
    const std::string oDouble = p.enc <= 1 ? "?" : "\xC5\x91";
    const DateTime date = encodeDate(2019, 12, 31);
    {
        // The writer lives in its own block, so it is finished and destroyed before the reader
        // opens the same file.
        XmlWriter x(fn, p.enc, path("round.tmp"), true);
        x.writetagstart("OvrandoCmp", x.startAttr("ovrandocmp.xsd", false));
        x.writetag("Text", special);
        x.writetag("Accents", "\xC3\xA9-\xC5\x91");
        x.writeStringTag("Str", "  a\\b  ");
        x.writeStringTag("Empty", "");
        x.writeCharTag("Ch", U'<');
        x.writeBoolTag("T", true);
        x.writeBoolTag("F", false);
        x.writeIntTag("Min", INT_MIN);
        x.writeIntTag("Max", INT_MAX);
        x.writeInt64Tag("Big", INT64_MIN);
        // Eight digits hold all 32 bits of -1, so it is read back as a bit pattern, not as a
        // number too large for an int.
        x.writeHexTag("Hex", -1, 8);
        // The width is a minimum: 0x1234 needs four digits and must not be cut to two.
        x.writeHexTag("Hex", 0x1234, 2);
        // The bits are 8000000000000001 in hex. The top bit is set, so the 64-bit hex getter has
        // to accept the full unsigned range.
        x.writeHex64Tag("Hex64", INT64_C(-9223372036854775807), 16);
        x.writetagstart("Reals");
        x.writeRealTag("R", 0.5);
        x.writeRealTag("R", -1e20);
        x.writeRealTag("R", 1.5e-6);
        // Reals are written with 15 significant digits, so this one comes back as
        // 0.333333333333333 and not as the exact third.
        x.writeRealTag("R", 1.0 / 3);
        x.writetagend();
        x.writeDateTag("Date", date, "yyyy-mm-dd");
        x.writeEnumTag("Enum", 4, 6);
        x.writeIntArray("IA", { 1, -2, 3 });
        x.writeIntArray("IA", {});
        x.writeRealArray("RA", { 0.5, 2.25 });
        x.writetagend();
        x.finish();
    }
    formatSettings().decimalSeparator = ','; // the reader takes both separators
    XmlReader r(fn, path("round.rtmp"), -1);
    EXPECT_EQ(r.fileEnc, p.enc);
    ASSERT_EQ(r.scansym, XML_START);
    EXPECT_TRUE(r.isval("OvrandoCmp"));
    // A colon ends a name: "xmlns", "xsi" (the namespace), "xsi", "noNamespaceSchemaLocation".
    ASSERT_EQ(r.attrlist.size(), 4u);
    EXPECT_EQ(r.attrlist[3], "noNamespaceSchemaLocation");
    EXPECT_EQ(r.vallist[3], "ovrandocmp.xsd");
    // Passes the root's start tag. From here each getter expects the start tag of its element as
    // the current token and leaves the token after the end tag, so the calls follow each other
    // without a scan() between them, in the order of writing.
    r.scan();

    std::string s;
    r.getTag(s);
    EXPECT_EQ(s, special);
    r.getTag(s);
    EXPECT_EQ(s, eAcute + "-" + oDouble);
    EXPECT_EQ(r.getString(), "  a\\b  ");
    EXPECT_EQ(r.getString(), "");
    char32_t ch = 0;
    r.getCharTag(ch);
    EXPECT_EQ(ch, U'<');
    EXPECT_TRUE(r.getBool());
    EXPECT_FALSE(r.getBool());
    EXPECT_EQ(r.getInt(), INT_MIN);
    EXPECT_EQ(r.getInt(), INT_MAX);
    int64_t big = 0;
    r.getInt64Tag(big);
    EXPECT_EQ(big, INT64_MIN);
    int hex = 0;
    r.getHexTag(hex);
    EXPECT_EQ(hex, -1);
    r.getHexTag(hex);
    EXPECT_EQ(hex, 0x1234);
    r.getHex64Tag(big);
    EXPECT_EQ(big, INT64_C(-9223372036854775807));
    ASSERT_TRUE(r.isval("Reals"));
    r.scan();
    EXPECT_EQ(r.getReal(), 0.5);
    EXPECT_EQ(r.getReal(), -1e20);
    EXPECT_EQ(r.getReal(), 1.5e-6);
    EXPECT_EQ(r.getReal(), 0.333333333333333);
    // The getters pass the end tags of their own elements but not that of the group around them,
    // so the caller checks it and scans on.
    ASSERT_EQ(r.scansym, XML_END);
    r.scan();
    DateTime d = 0;
    r.getDateTag(d, "yyyy-mm-dd");
    EXPECT_EQ(d, date);
    // The first argument is what comes back for a value out of range. It is 0 here, so the 4 must
    // come from the file.
    EXPECT_EQ(r.getEnum(0, 6), 4);
    IntArray ia;
    r.getIntArray(ia);
    EXPECT_EQ(ia, (IntArray { 1, -2, 3 }));
    // An empty array must come back empty, not as one item of 0.
    r.getIntArray(ia);
    EXPECT_TRUE(ia.empty());
    RealArray ra;
    r.getRealArray(ra);
    EXPECT_EQ(ra, (RealArray { 0.5, 2.25 }));
    EXPECT_EQ(r.scansym, XML_END);
    EXPECT_TRUE(r.isval("OvrandoCmp"));
    EXPECT_EQ(r.scan(), XML_EOF);
    // The text after << is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// Each of the six encodings runs plain and packed, and the last row adds the second packed
// extension.
INSTANTIATE_TEST_SUITE_P(AllEncodings, XmlRoundTrip,
    ::testing::Values(RoundTrip { 0, "xml" }, RoundTrip { 1, "xml" }, RoundTrip { 2, "xml" }, RoundTrip { 3, "xml" },
        RoundTrip { 4, "xml" }, RoundTrip { 5, "xml" }, RoundTrip { 0, "ovdz" }, RoundTrip { 1, "ovdz" },
        RoundTrip { 2, "ovdz" }, RoundTrip { 3, "ovdz" }, RoundTrip { 4, "ovdz" }, RoundTrip { 5, "ovdz" },
        RoundTrip { 5, "otplz" }),
    [](const ::testing::TestParamInfo<RoundTrip>& info) {
        // Test names must be unique and made of letters, digits and underscores. The number alone
        // would repeat, since encoding 5 occurs with three extensions.
        return "enc" + std::to_string(info.param.enc) + "_" + info.param.ext;
    });

TEST_F(XmlReaderTest, UpperCaseAndCompactFilesReadTheSame)
{
    options.upperCaseElements = true;
    options.writeCompactTags = true;
    {
        XmlWriter x(path("u.xml"), 2, "", false);
        x.writetagstart("Player");
        x.writetag("Name", "");
        x.writeIntTag("Rating", 2100);
        x.writetagend();
        x.finish();
    }
    XmlReader r(path("u.xml"), "", -1);
    // isval() ignores case, while scanval keeps the letters as they stand in the file.
    EXPECT_TRUE(r.isval("player"));
    EXPECT_EQ(r.scanval, "PLAYER");
    r.scan();
    EXPECT_TRUE(r.isval("name"));
    EXPECT_EQ(r.getString(), "");
    EXPECT_TRUE(r.isval("rating"));
    EXPECT_EQ(r.getInt(), 2100);
    EXPECT_EQ(r.scansym, XML_END);
    EXPECT_TRUE(logged.empty());
}

// ---- tokens

TEST_F(XmlReaderTest, SelfClosingElementGivesStartEmptyTextAndEnd)
{
    // The self-closed A gives three tokens, start, empty text and end, so a caller can treat it
    // like an element with text.
    auto r = open("<R><A/><B></B><C  x=\"1\" /></R>");
    EXPECT_EQ(r->scan(), XML_START);
    EXPECT_EQ(r->scanval, "A");
    EXPECT_EQ(r->scan(), XML_TEXT);
    EXPECT_EQ(r->scanval, "");
    EXPECT_EQ(r->scan(), XML_END);
    EXPECT_EQ(r->scanval, "A");
    // Leaves the end tag of A, so that B's start tag is current as getTag needs.
    r->scan();
    // The old value shows that an empty element sets the string to empty and does not leave it
    // alone.
    std::string s = "old";
    r->getTag(s); // <B></B>
    EXPECT_EQ(s, "");
    ASSERT_TRUE(r->isval("C"));
    s = "old";
    r->getTag(s);
    EXPECT_EQ(s, "");
    EXPECT_EQ(r->scansym, XML_END);
    EXPECT_EQ(r->scanval, "R");
    EXPECT_TRUE(logged.empty());
}

TEST_F(XmlReaderTest, TextIsUnescapedAndTrimmed)
{
    auto r = open("<R><A>  12 </A><B>  </B><C>\\a\\ b\\\\</C><D>x\r\n\ty</D></R>");
    r->scan();
    EXPECT_EQ(r->getInt(), 12);
    std::string s = "old";
    r->getTag(s);
    EXPECT_EQ(s, "");
    r->getTag(s);
    EXPECT_EQ(s, "a b\\");
    r->getTag(s);
    EXPECT_EQ(s, "x\r\n\ty");
}

TEST_F(XmlReaderTest, GetTagLeavesAStartTagMetInsteadOfText)
{
    auto r = open("<R><A><B>1</B></A></R>");
    r->scan();
    std::string s = "old";
    r->getTag(s);
    EXPECT_EQ(s, "");
    // The child's start tag stays current and is not swallowed, so the caller can go on and read
    // B.
    EXPECT_EQ(r->scansym, XML_START);
    EXPECT_EQ(r->scanval, "B");
}

TEST_F(XmlReaderTest, AttributesOfTheCurrentTag)
{
    // The root carries the accepted attribute forms: a quoted value with an escaped quote, blanks
    // around the equals sign, a bare value, a name without a value and an empty value. The
    // declaration, the DOCTYPE and the comment before it give no tokens.
    auto r = open("<?xml version=\"1.0\"?><!DOCTYPE r><!-- a/b --><Root a=\"x\\\"y\" b = c d e=\"\"><A>1</A></Root>");
    EXPECT_EQ(r->scansym, XML_START);
    EXPECT_EQ(r->scanval, "Root");
    EXPECT_EQ(r->attrlist, (std::vector<std::string> { "a", "b", "d", "e" }));
    // The two lists run in parallel, so a name without a value still takes an empty entry here.
    EXPECT_EQ(r->vallist, (std::vector<std::string> { "x\"y", "c", "", "" }));
    r->scan();
    // The lists belong to the current tag: A has no attributes, and those of Root are gone.
    EXPECT_TRUE(r->attrlist.empty());
    EXPECT_EQ(r->getInt(), 1);
}

TEST_F(XmlReaderTest, NestingMistakesAreLoggedAndReadingGoesOn)
{
    // The wrong </a> still closes A, so B is read as a child of R. The extra </X> comes when no
    // element is open, which the log shows as *EMPTY*.
    auto r = open("<R><A></a><B>2</B></R></X>");
    EXPECT_TRUE(r->isval("r"));
    r->scan();
    EXPECT_TRUE(r->isval("a"));
    r->scan();
    // An element with nothing between its tags gives no text token, unlike a self-closed one: the
    // end tag follows the start tag at once.
    EXPECT_EQ(r->scansym, XML_END);
    r->scan();
    EXPECT_EQ(r->getInt(), 2);
    EXPECT_EQ(r->scansym, XML_END);
    r->scan();
    EXPECT_EQ(r->scansym, XML_END);
    EXPECT_EQ(r->scan(), XML_EOF);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], "Close element \"a\" found where \"A\" was expected in file " + path("in.xml"));
    EXPECT_EQ(logged[1], "Close element \"X\" found where \"*EMPTY*\" was expected in file " + path("in.xml"));
}

TEST_F(XmlReaderTest, EndOfFileIsStickyAndCharacter26EndsTheFile)
{
    auto r = open("<R><A>1</A>\x1A<B>2</B></R>");
    r->scan();
    EXPECT_EQ(r->getInt(), 1);
    // getInt has passed </A> and met the character 26, so B does not become a token.
    EXPECT_EQ(r->scansym, XML_EOF);
    EXPECT_EQ(r->scan(), XML_EOF);
    EXPECT_EQ(r->scan(), XML_EOF);
    EXPECT_EQ(r->scanval, "");
}

// The writer escapes the character 26, which the reader otherwise takes as
// the end of the file, and drops it where it cannot escape (names,
// attributes, raw text): nothing after it is lost.
TEST_F(XmlReaderTest, Character26IsWrittenEscapedAndReadBack)
{
    const std::string sub = "\x1A";
    // One encoding with bytes of varying number, one with single bytes and one with 16-bit units,
    // as the escape has to work in all three.
    for (int enc : { encUtf8, encAnsi, encUtf16LE }) {
        SCOPED_TRACE(enc);
        const std::string fn = path("sub" + std::to_string(enc) + ".xml");
        {
            XmlWriter x(fn, enc, "", false);
            x.writeraw("<!-- raw" + sub + " -->");
            x.writeXmlComment("c" + sub);
            // The 26 in the name and in the attribute value has to vanish: the reader finds R and
            // the value 1 below.
            x.writetagstart("R" + sub, "a=\"1" + sub + "\"");
            x.writetag("T", "a" + sub + "b");
            x.writeStringTag("S", sub + "x" + sub);
            x.writeIntTag("After", 1);
            x.writetagend();
            x.finish();
        }
        // Looks at the file's own text first, since reading it back would not show a 26 that sits
        // unescaped in a comment.
        std::string text;
        ASSERT_TRUE(decodeText(readBytes(fn), enc, text));
        // A 26 left in the raw text, the comment, the name or the attribute would follow w, c, R
        // or 1 here, and not a backslash.
        for (size_t at = text.find(sub); at != std::string::npos; at = text.find(sub, at + 1))
            EXPECT_EQ(text[at - 1], '\\') << "unescaped 26 at " << at;
        XmlReader r(fn, "", -1);
        ASSERT_TRUE(r.isval("R"));
        EXPECT_EQ(r.vallist, std::vector<std::string> { "1" });
        r.scan();
        std::string s;
        r.getTag(s);
        EXPECT_EQ(s, "a" + sub + "b");
        EXPECT_EQ(r.getString(), sub + "x" + sub);
        ASSERT_TRUE(r.isval("After"));
        EXPECT_EQ(r.getInt(), 1);
        EXPECT_EQ(r.scansym, XML_END);
        EXPECT_EQ(r.scan(), XML_EOF);
    }
}

TEST_F(XmlReaderTest, ALongTokenIsCutAtTheLimitAndReadingGoesOn)
{
    // A small limit, so that the long tokens below pass it by far.
    options.maxTokenBytes = 64;
    auto r = open("<R a=\"" + std::string(1000, 'q') + "\"><A>" + std::string(5000, 'x') + "</A><"
        + std::string(100, 'N') + ">3</" + std::string(100, 'N') + "><B>2</B></R>");
    ASSERT_EQ(r->vallist.size(), 1u);
    EXPECT_EQ(r->vallist[0], std::string(64, 'q'));
    r->scan();
    std::string s;
    r->getTag(s);
    EXPECT_EQ(s, std::string(64, 'x'));
    // The start and end names are cut to the same 64 letters, so they still match and no nesting
    // line joins the log.
    EXPECT_EQ(r->scanval, std::string(64, 'N'));
    EXPECT_EQ(r->getInt(), 3);
    ASSERT_TRUE(r->isval("B"));
    EXPECT_EQ(r->getInt(), 2);
    EXPECT_EQ(r->scansym, XML_END);
    const std::string line = "Text longer than 64 bytes cut short in \"" + path("in.xml") + "\".";
    EXPECT_EQ(logged, std::vector<std::string>(4, line)); // the attribute, the text, the two names
}

// Plain characters are taken in runs from the file's buffer where the
// encoding allows it (UTF-8) and one at a time where it does not (UTF-16):
// both read the same tokens at the same places, cut the same long tokens and
// log the same lines, across the buffer's edge too.
TEST_F(XmlReaderTest, RunsOfPlainCharactersReadAsOneCharacterAtATime)
{
    // The block of 1500 and the names of 900 characters are both longer than this, so they are cut
    // in both ways of reading.
    options.maxTokenBytes = 700;
    const std::string block(1500, 'x');
    const std::string documents[] = {
        "<R>\r\n  <A>" + block + "</A>\r\n<B v=\"" + block + "\" w=1>t</B>\n<" + std::string(900, 'N') + ">1</"
            + std::string(900, 'N') + "></R>",
        "<R><T>ab\\<cd\\\\e\\\x1A" + std::string(1030, ' ') + "f\ng\xC3\xA9h" + block + "</T><Q a=\"x\\\"y\n" + block
            + "\xE2\x82\xAC\"/></R>",
        "<R><A>" + std::string(1020, 'y') + "\x1A" + block + "</A></R>",
        std::string(1023, 'z') + "\0" + block + "<R/>",
    };
    // A copy of all that the reader shows at one token, since the next scan() overwrites it. The
    // line and column are included because a run must advance them just as single characters do.
    struct Token
    {
        int sym, line, column;
        std::string val;
        std::vector<std::string> attrs, vals;
    };
    auto tokens = [&](const std::string& bytes) {
        // Both encodings of a document go to the same file name, as the log lines contain the path
        // and are compared as they are.
        writeBytes(path("in.xml"), bytes);
        XmlReader r(path("in.xml"), path("in.tmp"), -1);
        std::vector<Token> out;
        // Stops after 50 tokens, so a scanner that does not reach the end of the file fails the
        // test instead of hanging it. The end token itself is not recorded.
        for (int i = 0; i < 50 && r.scansym != XML_EOF; ++i, r.scan())
            out.push_back({ r.scansym, r.tokenLine, r.tokenColumn, r.scanval, r.attrlist, r.vallist });
        return out;
    };
    for (const std::string& doc : documents) {
        SCOPED_TRACE(doc.substr(0, 40));
        logged.clear();
        const std::vector<Token> byRuns = tokens(doc);
        const std::vector<std::string> runsLogged = logged;
        logged.clear();
        // The same characters as UTF-16, with a mark in front so that the detection picks that
        // encoding.
        const std::vector<Token> single = tokens(byteOrderMark(encUtf16LE) + encodeText(doc, encUtf16LE));
        ASSERT_EQ(byRuns.size(), single.size());
        // Guards against an empty success: two lists that both stop at the first token would also
        // be equal.
        EXPECT_GT(byRuns.size(), 1u);
        for (size_t i = 0; i < single.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(byRuns[i].sym, single[i].sym);
            EXPECT_EQ(byRuns[i].line, single[i].line);
            EXPECT_EQ(byRuns[i].column, single[i].column);
            // Compared as one truth value, so a failure does not print texts of up to 700 bytes.
            EXPECT_TRUE(byRuns[i].val == single[i].val && byRuns[i].attrs == single[i].attrs
                && byRuns[i].vals == single[i].vals);
        }
        EXPECT_EQ(runsLogged, logged);
    }
}

TEST_F(XmlReaderTest, StrayCharactersAreConsumedSoScanningAdvances)
{
    // The extra > signs and the slash and blank inside </A/ > belong to no token. A scanner that
    // stopped at one without taking it would stay there for good.
    auto r = open("<R>>x><A>1</A/ ><B>2</B></R>");
    r->scan();
    EXPECT_EQ(r->scansym, XML_TEXT);
    EXPECT_EQ(r->scanval, "x");
    r->scan();
    EXPECT_EQ(r->getInt(), 1);
    EXPECT_TRUE(r->isval("B"));
    EXPECT_EQ(r->getInt(), 2);
    EXPECT_EQ(r->scansym, XML_END);
}

TEST_F(XmlReaderTest, MissingPlainFileReadsAsEmptyUnlessTheTextFileImplementationIsChosen)
{
    // The constructor does not throw for a missing plain file: the caller just meets XML_EOF as
    // the first token.
    XmlReader r(path("nothing.xml"), "", -1);
    EXPECT_EQ(r.scansym, XML_EOF);
    EXPECT_EQ(r.scan(), XML_EOF);
    options.fileImpClass = 1; // detection opens the file as ANSI through the 8-bit implementation
    EXPECT_THROW(XmlReader(path("nothing.xml"), "", -1), FileError);
}

// ---- encodings

TEST_F(XmlReaderTest, EncodingComesFromTheMarkThenTheDeclarationElseUtf8)
{
    struct Case
    {
        // The first row declares ANSI behind a UTF-8 mark, and the mark wins. The UTF-16 rows give
        // their length of 18, a mark of two bytes and eight characters of two, because the text
        // holds zero bytes that would end a C string.
        std::string bytes;
        int enc;
    } cases[] = {
        { "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ANSI\"?><R>\xC3\xA9</R>", 2 },
        { "<R>\xC3\xA9</R>", 2 },
        { "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><R>\xC3\xA9</R>", 3 },
        { "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><R>\xE9</R>", 1 },
        { "<?xml version='1.0' encoding=\"ansi\" ?><R>\xE9</R>", 1 },
        { "<?xml version=\"1.0\" encoding=\"US-ASCII\" ?><R>e\xCC\x81</R>", 0 },
        { std::string("\xFE\xFF\0<\0R\0>\0\xE9\0<\0/\0R\0>", 18), 5 },
        { std::string("\xFF\xFE<\0R\0>\0\xE9\0<\0/\0R\0>\0", 18), 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enc);
        auto r = open(c.bytes);
        EXPECT_EQ(r->fileEnc, c.enc);
        ASSERT_EQ(r->scansym, XML_START);
        std::string s;
        r->getTag(s);
        // Whatever the file's encoding, the text comes out as UTF-8. In the ASCII row the accent
        // is a separate character of two bytes, and each of them turns into a question mark.
        EXPECT_EQ(s, c.enc == 0 ? "e??" : "\xC3\xA9");
    }
    // A given encoding is used as given; a UTF-8 mark the file layer leaves
    // for UTF-8 without mark is passed over.
    std::ofstream(path("given.xml"), std::ios::binary) << "<R>\xE9</R>";
    // The lone byte E9 is not valid UTF-8 and nothing declares an encoding, so the letter comes
    // out right just because ANSI is given.
    XmlReader r(path("given.xml"), "", 1);
    EXPECT_EQ(r.fileEnc, 1);
    EXPECT_EQ(r.getString(), "\xC3\xA9");
    std::ofstream(path("marked.xml"), std::ios::binary) << "\xEF\xBB\xBF<R>\xC3\xA9</R>";
    XmlReader m(path("marked.xml"), "", 3);
    ASSERT_EQ(m.scansym, XML_START);
    EXPECT_EQ(m.getString(), "\xC3\xA9");
}

// ---- getters

TEST_F(XmlReaderTest, NumberGettersAcceptTheirFormsAndGiveZeroOtherwise)
{
    // logs: the lines of the four getters together; a number too large for
    // its type reads as 0 with a line, other bad numbers as 0 without.
    struct Case
    {
        const char* text;
        // True for a nonzero number that getInt can read. Words such as "true" and "yes" are not
        // numbers and give false.
        bool b;
        // A $ value may fill all 32 bits: $FFFFFFFF is -1 here and 4294967295 in the 64-bit
        // getter. The decimal 2147483648 is one past INT_MAX and reads as 0.
        int i;
        int64_t l;
        // The hex getter takes bare digits or a prefix of $, # or &, but no sign and no 0x. The
        // decimal getters take $ and 0x, but not # or &.
        int hex;
        // getBool adds no line of its own. For 2147483648 the count is 2: one from getInt, and one
        // from getHexTag, which sees ten hex digits; the 64-bit getter can hold it.
        size_t logs;
    } cases[] = {
        { "1", true, 1, 1, 1, 0 },
        { "2", true, 2, 2, 2, 0 },
        { "-1", true, -1, -1, 0, 0 },
        { "0", false, 0, 0, 0, 0 },
        { "", false, 0, 0, 0, 0 },
        { "true", false, 0, 0, 0, 0 },
        { "yes", false, 0, 0, 0, 0 },
        { "$1F", true, 31, 31, 31, 0 },
        { "0x1F", true, 31, 31, 0, 0 },
        { "#FF", false, 0, 0, 255, 0 },
        { "&FF", false, 0, 0, 255, 0 },
        { "FF", false, 0, 0, 255, 0 },
        { "$FF", true, 255, 255, 255, 0 },
        { "ff", false, 0, 0, 255, 0 },
        { "0xFF", true, 255, 255, 0, 0 },
        { "$FFFFFFFF", true, -1, INT64_C(4294967295), -1, 0 },
        { "1FFFFFFFF", false, 0, 0, 0, 1 },
        { "2147483648", false, 0, INT64_C(2147483648), 0, 2 },
        { "-2147483648", true, INT_MIN, INT_MIN, 0, 0 },
        { "9223372036854775807", false, 0, INT64_MAX, 0, 2 },
        { "-9223372036854775808", false, 0, INT64_MIN, 0, 1 },
        { "9223372036854775808", false, 0, 0, 0, 3 },
        // 2^64 + 4: the digits must not wrap round to 4.
        { "18446744073709551620", false, 0, 0, 0, 3 },
        { "99999999999999999999", false, 0, 0, 0, 3 },
        { "12a", false, 0, 0, 0x12A, 0 },
        { "1.5", false, 0, 0, 0, 0 },
        { "+7", true, 7, 7, 0, 0 },
    };
    std::string xml = "<R>";
    // Each text is written four times, because each of the four getters uses up one element.
    for (const auto& c : cases)
        xml += std::string("<V>") + c.text + "</V><V>" + c.text + "</V><V>" + c.text + "</V><V>" + c.text + "</V>";
    xml += "</R>";
    auto r = open(xml);
    r->scan();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        logged.clear();
        EXPECT_EQ(r->getBool(), c.b);
        EXPECT_EQ(r->getInt(), c.i);
        // -99 is not expected in any row, so a getter that leaves its variable alone is noticed.
        int64_t l = -99;
        r->getInt64Tag(l);
        EXPECT_EQ(l, c.l);
        int h = -99;
        r->getHexTag(h);
        EXPECT_EQ(h, c.hex);
        EXPECT_EQ(logged.size(), c.logs);
    }
    EXPECT_EQ(r->scansym, XML_END);
}

TEST_F(XmlReaderTest, AnIntegerBeyondItsRangeReadsAsZeroWithALogLine)
{
    // Big is 2^64 + 4, and Mask has 17 hex digits, one more than 64 bits can hold.
    auto r = open("<R><Big>18446744073709551620</Big><Mask>10000000000000000</Mask></R>");
    r->scan();
    int64_t big = -1;
    r->getInt64Tag(big);
    EXPECT_EQ(big, 0);
    r->getHex64Tag(big);
    EXPECT_EQ(big, 0);
    EXPECT_EQ(logged,
        (std::vector<std::string> {
            "Number out of range for <Big>: 18446744073709551620 in \"" + path("in.xml") + "\". Value 0 used.",
            "Number out of range for <Mask>: 10000000000000000 in \"" + path("in.xml") + "\". Value 0 used." }));
}

TEST_F(XmlReaderTest, RealsTakeBothSeparatorsAndABadRealReadsAsZeroWithALogLine)
{
    struct Case
    {
        const char* text;
        double value;
        // Set for texts that are logged. An empty text reads as 0 too but counts as no value
        // rather than a bad one, while inf and 1e999 are refused because no finite double stands
        // for them.
        bool bad;
    } cases[] = {
        { "1.5", 1.5, false },
        { "1,5", 1.5, false },
        { "", 0, false },
        { "-2E3", -2000, false },
        { "1.5E-6", 1.5e-6, false },
        { "abc", 0, true },
        { "1.2.3", 0, true },
        { "inf", 0, true },
        { "1e999", 0, true },
    };
    // The texts stay the same under both settings, so neither separator may depend on the one
    // configured.
    for (char sep : { '.', ',' }) {
        formatSettings().decimalSeparator = sep;
        std::string xml = "<R>";
        for (const auto& c : cases)
            xml += std::string("<Val>") + c.text + "</Val>";
        // A good element after the bad ones shows that a refused number still uses up its own
        // element and nothing more.
        xml += "<Next>7</Next></R>";
        auto r = open(xml);
        r->scan();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            logged.clear();
            double v = 99;
            r->getRealTag(v);
            EXPECT_EQ(v, c.value);
            if (c.bad) {
                ASSERT_EQ(logged.size(), 1u);
                EXPECT_EQ(logged[0],
                    std::string("Invalid number for <Val>: ") + c.text + " in \"" + path("in.xml")
                        + "\". Value 0 used.");
            } else {
                EXPECT_TRUE(logged.empty());
            }
        }
        EXPECT_TRUE(r->isval("Next")); // reading goes on
        EXPECT_EQ(r->getInt(), 7);
    }
}

TEST_F(XmlReaderTest, EnumOutOfRangeKeepsTheValueAndIsLogged)
{
    auto r = open("<R><Kind>7</Kind><Kind>5</Kind><Kind>x</Kind><Kind>2</Kind><Kind>-1</Kind></R>");
    r->scan();
    int v = 3;
    // The last argument is the highest value allowed, so 7 is refused and v keeps the 3 it had.
    r->getEnumTag(v, 6);
    EXPECT_EQ(v, 3);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Value out of range for <Kind>: 7 in \"" + path("in.xml") + "\". Value ignored.");
    r->getEnumTag(v, 6);
    EXPECT_EQ(v, 5);
    r->getEnumTag(v, 6); // not a number: 0, which is in range
    EXPECT_EQ(v, 0);
    // With two bounds the range is 3 to 6, so the 2 is refused and logged as the second line. v
    // keeps its 0, although that lies outside the range as well.
    r->getEnumTag(v, 3, 6);
    EXPECT_EQ(v, 0);
    // This form returns its first argument when the value, here -1, is out of range.
    EXPECT_EQ(r->getEnum(4, 6), 4);
    EXPECT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[2], "Value out of range for <Kind>: -1 in \"" + path("in.xml") + "\". Value ignored.");
}

TEST_F(XmlReaderTest, ArraysSplitAtEveryTilde)
{
    // The number of items is the number of tildes plus one, except that an empty text gives none.
    // So 5~ gives 5 and 0, and an item that is no number becomes 0 and keeps the others in their
    // places.
    auto r = open("<R><I>5~</I><I></I><I>1~x~3</I><D>1.5~2,5~x~</D></R>");
    r->scan();
    // The 9 must be gone afterwards: the getter replaces the array and does not append to it.
    IntArray ia { 9 };
    r->getIntArray(ia);
    EXPECT_EQ(ia, (IntArray { 5, 0 }));
    r->getIntArray(ia);
    EXPECT_TRUE(ia.empty());
    r->getIntArray(ia);
    EXPECT_EQ(ia, (IntArray { 1, 0, 3 }));
    RealArray ra;
    r->getRealArray(ra);
    EXPECT_EQ(ra, (RealArray { 1.5, 2.5, 0, 0 }));
}

TEST_F(XmlReaderTest, CharacterAndStringGetters)
{
    auto r = open("<R><C></C><C>\xC5\x91x</C><S>\"</S><S>\"\"</S><S>\"a\" b</S></R>");
    r->scan();
    EXPECT_EQ(r->firstChar(), U'C');
    char32_t c = 0;
    r->getCharTag(c);
    // An empty element gives a blank, not a zero character.
    EXPECT_EQ(c, U' ');
    r->getCharTag(c);
    // The first character is taken, not the first byte: this letter has two bytes in UTF-8, and
    // the x after it is ignored.
    EXPECT_EQ(c, U'\u0151');
    // Quotes are taken off as a pair around the whole text. A lone quote stays, and so do those in
    // "a" b, where the text does not end with one.
    EXPECT_EQ(r->getString(), "\"");
    EXPECT_EQ(r->getString(), "");
    EXPECT_EQ(r->getString(), "\"a\" b");
}

// ---- skipping and the element protocol

TEST_F(XmlReaderTest, UnknownElementWithChildrenIsSkippedAndLoggedOnce)
{
    auto r = open("<R><Odd><Odd2><A>1</A></Odd2><Deep><X/></Deep></Odd><Known>3</Known></R>");
    r->scan();
    ASSERT_TRUE(r->isval("Odd"));
    // Skips Odd with all it contains and leaves the token after its end tag. The children get no
    // log lines of their own.
    r->skipUntil(r->scanval, true);
    EXPECT_TRUE(r->isval("Known"));
    EXPECT_EQ(r->getInt(), 3);
    EXPECT_EQ(r->scansym, XML_END);
    r->skiptag(); // nothing: the end tag is passed like any other token
    EXPECT_EQ(logged, std::vector<std::string> { "Unknown element <Odd> ignored in \"" + path("in.xml") + "\"." });
    EXPECT_TRUE(plain.empty()); // no message box unless asked for
}

TEST_F(XmlReaderTest, ProblemsAreAlsoPlainMessagesWhenAskedFor)
{
    options.showXmlProblems = true;
    auto r = open("<R><Odd>1</Odd></R>");
    r->scan();
    r->skipUntil(r->scanval, true);
    const std::string line = "Unknown element <Odd> ignored in \"" + path("in.xml") + "\".";
    EXPECT_EQ(logged, std::vector<std::string> { line });
    // The plain message comes in addition to the log line and has the same words; neither counts
    // as an error.
    EXPECT_EQ(plain, std::vector<std::string> { line });
    EXPECT_TRUE(errors.empty());
}

// An element may hold elements of its own name, an unknown one too: the skip
// ends at the skipped element's own end tag, at any depth.
TEST_F(XmlReaderTest, SkipUntilCountsElementsOfTheSameNameInside)
{
    struct Case
    {
        // In the first row the first </A> closes the inner A, so the skip has to go on over B to
        // the second one.
        const char* xml;
        const char* after; // the element current after the skip of the first child of R
    } cases[] = {
        { "<R><A><A>1</A><B>2</B></A><C>3</C></R>", "C" },
        { "<R><Extra><Extra>1</Extra></Extra><C>3</C></R>", "C" },
        { "<R><A><B><A><A/></A></B><A>x</A></A><C>3</C></R>", "C" },
        { "<R><A><a>1</a></A><C>3</C></R>", "C" }, // names are exact, as the end tags are
        { "<R><A/><C>3</C></R>", "C" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.xml);
        auto r = open(k.xml);
        r->scan();
        // A copy of the name, because scanning overwrites scanval.
        r->skipUntil(std::string(r->scanval), false);
        EXPECT_EQ(r->scansym, XML_START);
        EXPECT_TRUE(r->isval(k.after)) << r->scanval;
        EXPECT_EQ(r->getInt(), 3);
        EXPECT_EQ(r->scansym, XML_END); // of R
    }
    EXPECT_TRUE(logged.empty());
    // One </A> is missing. The name </R> cannot close the outer A, so the skip runs to the end of
    // the file. The log is checked before this, as that mismatch is a nesting mistake.
    auto r = open("<R><A><A>1</A></R>");
    r->scan();
    r->skipUntil("A", false);
    EXPECT_EQ(r->scansym, XML_EOF); // the outer A never ends
}

// The place of a failure is that of the token met instead of the end tag,
// counted in characters from line 1, column 1; at a cut end it is reported
// once for all the elements it leaves open.
TEST_F(XmlReaderTest, AProtocolFailureKeepsItsPlace)
{
    // Reads one element and skips its children. It expects the element's start tag as the current
    // token and passes the end tag, or reports the error and stays where it is.
    auto readRecord = [](XmlReader& x) {
        x.scan();
        while (x.scansym == XML_START)
            x.skipUntil(std::string(x.scanval), false);
        if (x.scansym == XML_END)
            x.scan();
        else
            x.xmlError();
    };
    auto r = open("\xEF\xBB\xBF<R>\r\n  <A>\xC3\xA9</A> text\n<B/></R>");
    EXPECT_EQ(r->tokenLine, 1); // the mark takes no column
    EXPECT_EQ(r->tokenColumn, 1);
    readRecord(*r); // R: the text "text" where its end tag should be
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(r->errorLine, 2);
    EXPECT_EQ(r->errorColumn, 12);

    auto cut = open("<R><S><T>1</T>\n<U>2");
    cut->scan();
    readRecord(*cut); // R: its child S runs to the cut end
    cut->xmlError(); // and so every element still open there
    cut->xmlError();
    EXPECT_EQ(cut->scansym, XML_EOF);
    EXPECT_EQ(cut->errorLine, 2);
    EXPECT_EQ(cut->errorColumn, 5);
    EXPECT_EQ(errors.size(), 2u); // one for the first file, one for the cut one
}

TEST_F(XmlReaderTest, ElementProtocolReportsAMissingEndTagAsXmlError)
{
    // A record reader in the shape every record uses.
    auto readRecord = [](XmlReader& x, int& a) {
        x.scan();
        // Each branch must use up its whole child element, or the loop would meet the same start
        // tag again and not end.
        while (x.scansym == XML_START) {
            if (x.isval("A"))
                a = x.getInt();
            else if (x.isval("Old"))
                x.skiptag();
            else
                x.skipUntil(x.scanval, true);
        }
        // Anything but the end tag here, such as stray text, is an error. The function returns
        // without scanning, so the reader keeps the place of the failure.
        if (x.scansym != XML_END) {
            x.xmlError();
            return;
        }
        x.scan();
    };
    auto r = open("<Rec><Old>1</Old><A>4</A><Z><Y>0</Y></Z></Rec><Rec><A>5</A>text</Rec>");
    int a = 0;
    readRecord(*r, a);
    EXPECT_EQ(a, 4);
    EXPECT_TRUE(errors.empty());
    // The first record's end tag has been passed, so the next record's start tag is current and
    // records can be read one after another.
    ASSERT_TRUE(r->isval("Rec"));
    readRecord(*r, a);
    EXPECT_EQ(a, 5); // what was read stays
    EXPECT_EQ(errors, std::vector<std::string> { "XML error" });
    // Old was passed with skiptag and Y lay inside Z, so neither gave a line.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Unknown element <Z> ignored in \"" + path("in.xml") + "\".");
}

// ---- compressed files

TEST_F(XmlReaderTest, CompressedFileIsReadWhileItUnpacksWithoutATemporaryFile)
{
    std::ofstream(path("plain.xml"), std::ios::binary) << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><R><A>1</A></R>";
    Compressor(path("plain.xml"), path("c.ovdz")).compress();
    const std::string tmp = path("c.tmp");
    {
        // The temporary name is handed over, but the checks inside and after the block show that
        // no such file appears while the reader lives or once it is gone.
        XmlReader r(path("c.ovdz"), tmp, -1);
        EXPECT_TRUE(r.compress);
        EXPECT_FALSE(fs::exists(tmp));
        r.scan();
        EXPECT_EQ(r.getInt(), 1);
    }
    EXPECT_FALSE(fs::exists(tmp));
    // Unlike a missing plain file, which reads as empty, a missing packed file makes the
    // constructor throw.
    EXPECT_THROW(XmlReader(path("missing.ovdz"), tmp, -1), FileError);
    std::ofstream(path("bad.ovdz"), std::ios::binary) << "not compressed at all";
    // The content is tested as early as the constructor, so a file that cannot be unpacked gives
    // no reader at all, and no temporary file stays behind.
    EXPECT_THROW(XmlReader(path("bad.ovdz"), tmp, -1), FileError);
    EXPECT_FALSE(fs::exists(tmp));
}

} // namespace
