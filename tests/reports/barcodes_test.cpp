#include "foundation/encodings.h"
#include "foundation/programabort.h"
#include "records/namecardprinter.h"
#include "reports/barcodes.h"
#include "tests/barcodereader.h"
#include "tests/competition/standingsfixture.h"
#include "tests/foundation/testsupport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

// The barcode symbologies: the installed symbology file, the game-id texts,
// the encoding rules with the check characters of the standards' own worked
// examples, the widths and the drawing on a recording canvas, and the drawn
// barcodes read back by a real barcode reader (zbarimg).
namespace barcodes_test {

namespace fs = std::filesystem;

const std::string kInstalled = std::string(OVRANDO_RUNTIME_DIR) + "/Barcodes.dat";
const std::string kSource = std::string(OVRANDO_INSTALL_DIR) + "/Barcodes.dat";

// ------------------------------------------------------------------ canvases

struct Rect
{
    int left;
    int top;
    int width;
    int height;
    NameCardCanvas::Fill fill;
    bool operator==(const Rect&) const = default;
};

void PrintTo(const Rect& r, std::ostream* os)
{
    *os << (r.fill == NameCardCanvas::Fill::Black ? "black " : "white ") << r.left << "," << r.top << " " << r.width
        << "x" << r.height;
}

struct Text
{
    std::string s;
    int rot;
    int x;
    int y;
    bool operator==(const Text&) const = default;
};

void PrintTo(const Text& t, std::ostream* os)
{
    *os << "\"" << t.s << "\" at " << t.x << "," << t.y << " turned " << t.rot;
}

// A page of 5000 x 5000 dots at 600 dpi that records what is drawn; every
// character of a text is 10 dots wide and 12 high.
class RecordingCanvas : public NameCardCanvas
{
public:
    int pageWidth() const override
    {
        return 5000;
    }
    int pageHeight() const override
    {
        return 5000;
    }
    int dpiX() const override
    {
        return 600;
    }
    int dpiY() const override
    {
        return 600;
    }
    void newPage() override
    {
    }
    void drawLine(int, int, int, int, int) override
    {
    }
    void setFontSize(int) override
    {
    }
    int textWidth(const std::string& s) override
    {
        return 10 * int(utf8Length(s));
    }
    int textHeight(const std::string&) override
    {
        return 12;
    }
    void rotateText(const std::string& s, int rot, int x, int y) override
    {
        texts.push_back({ s, rot, x, y });
    }
    void scaleInto(const imaging::Bitmap&, int, int, int, int, int) override
    {
    }
    void drawDottedLine(int, int, int, int) override
    {
    }
    void fillRect(int left, int top, int width, int height, Fill fill) override
    {
        rects.push_back({ left, top, width, height, fill });
    }
    void setBold(bool) override
    {
    }
    void setColor(Rgb) override
    {
        ADD_FAILURE() << "a barcode is drawn in black";
    }
    void drawDottedLine(int, int, int, int, int) override
    {
        ADD_FAILURE() << "a barcode draws no wide dotted line";
    }

    // The black rectangles as (left, width).
    std::vector<std::pair<int, int>> bars() const
    {
        std::vector<std::pair<int, int>> out;
        for (const Rect& r : rects)
            if (r.fill == Fill::Black)
                out.emplace_back(r.left, r.width);
        return out;
    }

    std::vector<Rect> rects;
    std::vector<Text> texts;
};

// A white bitmap in which the filled rectangles are painted, written as a
// binary PGM file.
class RasterCanvas : public RecordingCanvas
{
public:
    RasterCanvas(int w, int h)
        : w(w)
        , h(h)
        , pixels(size_t(w) * size_t(h), 255)
    {
    }
    void fillRect(int left, int top, int width, int height, Fill fill) override
    {
        RecordingCanvas::fillRect(left, top, width, height, fill);
        const unsigned char v = fill == Fill::Black ? 0 : 255;
        for (int y = std::max(top, 0); y < std::min(top + height, h); ++y)
            for (int x = std::max(left, 0); x < std::min(left + width, w); ++x)
                pixels[size_t(y) * size_t(w) + size_t(x)] = v;
    }
    void writePgm(const std::string& fn) const
    {
        std::ofstream out(fn, std::ios::binary);
        out << "P5\n" << w << " " << h << "\n255\n";
        out.write(reinterpret_cast<const char*>(pixels.data()), std::streamsize(pixels.size()));
    }

    const int w;
    const int h;
    std::vector<unsigned char> pixels;
};

// ------------------------------------------------------------------ symbologies

BarCode& addSymbology(BarCodeList& list, const std::string& id)
{
    list.barcodes.push_back(std::make_unique<BarCode>(&list, list.nrBarcodes()));
    BarCode& bc = *list.barcodes.back();
    bc.name = id;
    bc.BarcodeID = id;
    return bc;
}

void addBar(BarCode& bc, char32_t rep, double width)
{
    bc.bars.push_back(std::make_unique<Bar>(&bc));
    bc.bars.back()->representation = rep;
    bc.bars.back()->width = width;
}

void addChar(BarCode& bc, char32_t rep, const std::u32string& bars)
{
    bc.charset.push_back(std::make_unique<BarCodeChar>(&bc));
    BarCodeChar& ch = *bc.charset.back();
    ch.representation = rep;
    ch.sequenceNumber = bc.nrchars() - 1;
    ch.bars = bars;
}

// A small symbology "T": bars n (1) and w (3); characters A "nw" and B "wwn";
// start "nn", stop "w" and the space sequence "n".
BarCode& smallSymbology(BarCodeList& list)
{
    BarCode& bc = addSymbology(list, "T");
    addBar(bc, U'n', 1);
    addBar(bc, U'w', 3);
    addChar(bc, U'A', U"nw");
    addChar(bc, U'B', U"wwn");
    bc.startSequence = U"nn";
    bc.stopSequence = U"w";
    bc.spaceSequence = U"n";
    return bc;
}

// The installed symbology file, read once for the tests that only use it.
const BarCodeList& installed()
{
    static const std::unique_ptr<BarCodeList> list = [] {
        auto l = std::make_unique<BarCodeList>();
        if (fs::is_regular_file(kInstalled))
            l->readBarCodes(kInstalled);
        return l;
    }();
    return *list;
}

const BarCode& installedSymbology(const std::string& id)
{
    const BarCode* bc = installed().findBarCode(id);
    if (!bc)
        throw std::runtime_error("no symbology " + id + " in " + kInstalled);
    return *bc;
}

// A symbology with only a game-id alphabet.
struct Alphabet
{
    BarCodeList list;
    BarCode& bc;
    explicit Alphabet(int type)
        : bc(addSymbology(list, "A"))
    {
        bc.symbologyType = type;
    }
};

std::string utf8(const std::u32string& s)
{
    std::string out;
    for (char32_t c : s)
        appendUtf8(out, c);
    return out;
}

// ------------------------------------------------------------------ the installed file

TEST(Barcodes, InstalledFileIsLaidBesideTheProgram)
{
    ASSERT_TRUE(fs::is_regular_file(kInstalled)) << kInstalled;
    EXPECT_EQ(readBytes(kInstalled), readBytes(kSource));
    // UTF-8 with its byte-order mark, as the other installed lists.
    EXPECT_EQ(readBytes(kSource).substr(0, 3), "\xEF\xBB\xBF");
}

TEST(Barcodes, InstalledFileHoldsTheSevenSymbologiesCode39First)
{
    const BarCodeList& list = installed();
    ASSERT_EQ(list.nrBarcodes(), 7);
    const std::vector<std::string> ids = { "Code39", "Code93", "Code128", "2of5I", "EAN8", "EAN13", "MSI" };
    const std::vector<std::string> names
        = { "Code 39", "Code 93", "Code 128", "Interleaved 2 of 5", "EAN-8", "EAN-13", "MSI" };
    const std::vector<int> types = { 4, 4, 5, 1, 1, 1, 1 };
    const std::vector<int> chars = { 43, 47, 103, 10, 11, 21, 10 };
    for (int i = 0; i < 7; ++i) {
        const BarCode& bc = *list.barcode(i);
        SCOPED_TRACE(ids[size_t(i)]);
        EXPECT_EQ(bc.BarcodeID, ids[size_t(i)]);
        EXPECT_EQ(bc.name, names[size_t(i)]);
        EXPECT_EQ(bc.index, i);
        EXPECT_EQ(bc.list, &list);
        EXPECT_EQ(bc.symbologyType, types[size_t(i)]);
        EXPECT_EQ(bc.nrchars(), chars[size_t(i)]);
        EXPECT_EQ(bc.interleaved, bc.BarcodeID == "2of5I");
        EXPECT_TRUE(bc.useSpaces);
        EXPECT_GT(bc.baseWidth, 0.2);
        EXPECT_EQ(list.findBarCode(ids[size_t(i)]), &bc);
        // Every bar string is made of the symbology's bars, every character
        // stands once, and its sequence number is its position where check
        // characters are looked up by position.
        for (const auto& ch : bc.charset) {
            EXPECT_EQ(bc.findChar(ch->representation), ch.get()) << ch->name;
            EXPECT_EQ(ch->bcd, &bc);
            for (char32_t b : ch->bars)
                EXPECT_NE(bc.findBar(b), nullptr) << ch->name;
        }
        for (const std::u32string* seq : { &bc.startSequence, &bc.stopSequence, &bc.spaceSequence })
            for (char32_t b : *seq)
                EXPECT_NE(bc.findBar(b), nullptr);
        if (bc.BarcodeID != "EAN13") {
            for (int k = 0; k < bc.nrchars(); ++k)
                EXPECT_EQ(bc.charset[size_t(k)]->sequenceNumber, k);
        }
    }
    EXPECT_EQ(list.defaultIndex(), 0);
    EXPECT_EQ(list.findBarCode("code39"), nullptr); // IDs match exactly
    EXPECT_EQ(list.barcode(7), nullptr);
    EXPECT_EQ(list.barcode(-1), nullptr);
}

TEST(Barcodes, InstalledCharacterSetsFollowTheStandards)
{
    // Code 39: 0-9, A-Z, - . space $ / + % with 9 elements, 3 of them wide.
    const BarCode& c39 = installedSymbology("Code39");
    EXPECT_EQ(utf8([&] {
        std::u32string s;
        for (const auto& ch : c39.charset)
            s += ch->representation;
        return s;
    }()),
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    for (const auto& ch : c39.charset) {
        EXPECT_EQ(ch->bars.size(), 9u) << ch->name;
        EXPECT_EQ(std::count(ch->bars.begin(), ch->bars.end(), U'w'), 3) << ch->name;
    }
    EXPECT_EQ(c39.startSequence, U"nwnnwnwnn"); // "*"
    EXPECT_EQ(c39.stopSequence, U"nwnnwnwnn");
    EXPECT_EQ(c39.spaceSequence, U"n");

    // Code 128 set B: values 0 to 94 are ASCII 32 to 126, each 11 modules.
    const BarCode& c128 = installedSymbology("Code128");
    for (int v = 0; v < 95; ++v)
        EXPECT_EQ(c128.charset[size_t(v)]->representation, char32_t(32 + v));
    for (const auto& ch : c128.charset)
        EXPECT_EQ(ch->getWidth(), 11) << ch->name;
    EXPECT_EQ(c128.startSequence, U"211214");
    EXPECT_EQ(c128.stopSequence, U"2331112");

    // Code 93: 9 modules a character; EAN: 7 a digit.
    for (const auto& ch : installedSymbology("Code93").charset)
        EXPECT_EQ(ch->getWidth(), 9) << ch->name;
    for (const char* id : { "EAN8", "EAN13" })
        for (const auto& ch : installedSymbology(id).charset)
            EXPECT_EQ(ch->getWidth(), ch->representation == U'-' ? 5 : 7) << ch->name;
}

// ------------------------------------------------------------------ reading

struct BarcodeFileTest : AppTest
{
    BarCodeList list;
};

TEST_F(BarcodeFileTest, MissingFileEndsTheProgram)
{
    const std::string missing = path("nowhere.dat");
    try {
        list.readBarCodes(missing);
        FAIL() << "readBarCodes returned";
    } catch (const ProgramAbort& a) {
        EXPECT_EQ(a.message(), "File \"" + missing + "\" is missing.");
    }
    EXPECT_NE(console.str().find("File \"" + missing + "\" is missing."), std::string::npos) << console.str();
}

TEST_F(BarcodeFileTest, ElementsAreMatchedIgnoringCaseAndUnknownOnesAreSkipped)
{
    writeBytes(path("codes.dat"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<AnyRoot>\r\n"
        "<Contents><App>OVRANDO</App><FileType>Barcodelist</FileType></Contents>\r\n"
        "<Odd><Barcode><Name>Hidden</Name></Barcode></Odd>\r\n"
        "<barcode><NAME>First</NAME><BarcodeId>X1</BarcodeId><BaseWidth>0,3</BaseWidth>"
        "<Interleaved>1</Interleaved><UseSpaces>0</UseSpaces><SpaceWidth>1.5</SpaceWidth>"
        "<SymbologyType>3</SymbologyType><StartSequence>nw</StartSequence><StopSequence>wn</StopSequence>"
        "<SpaceSequence>n</SpaceSequence><Colour>red</Colour>"
        "<Bar><Name>Narrow</Name><Representation>n</Representation><Width>1</Width><Ink>1</Ink></Bar>"
        "<BAR><name>Wide</name><representation>w</representation><width>2.5</width></BAR>"
        "<Bar><Name>Blank</Name><Representation></Representation><Width>4</Width></Bar>"
        "<BarcodeChar><Name>Euro</Name><SequenceNumber>7</SequenceNumber>"
        "<Representation>\xE2\x82\xAC</Representation><Bars>nwn</Bars><Check>1</Check></BarcodeChar>"
        "<barcodechar><Name>Less</Name><SequenceNumber>8</SequenceNumber><Representation>\\<</Representation>"
        "<Bars>ww</Bars></barcodechar>"
        "</barcode>\r\n"
        "<Barcode><Name>Second</Name><BarcodeID>Code39</BarcodeID></Barcode>\r\n"
        "</AnyRoot>\r\n");
    list.readBarCodes(path("codes.dat"));
    ASSERT_EQ(list.nrBarcodes(), 2);
    const BarCode& bc = *list.barcode(0);
    EXPECT_EQ(bc.name, "First");
    EXPECT_EQ(bc.BarcodeID, "X1");
    EXPECT_DOUBLE_EQ(bc.baseWidth, 0.3);
    EXPECT_TRUE(bc.interleaved);
    EXPECT_FALSE(bc.useSpaces);
    EXPECT_DOUBLE_EQ(bc.spaceWidth, 1.5);
    EXPECT_EQ(bc.symbologyType, 3);
    EXPECT_EQ(bc.startSequence, U"nw");
    EXPECT_EQ(bc.stopSequence, U"wn");
    EXPECT_EQ(bc.spaceSequence, U"n");
    ASSERT_EQ(bc.nrbars(), 3);
    EXPECT_EQ(bc.bars[0]->name, "Narrow");
    EXPECT_EQ(bc.bars[1]->representation, U'w');
    EXPECT_DOUBLE_EQ(bc.bars[1]->width, 2.5);
    EXPECT_EQ(bc.bars[2]->representation, U' '); // empty: a blank
    EXPECT_EQ(bc.bars[2]->bcd, &bc);
    ASSERT_EQ(bc.nrchars(), 2);
    EXPECT_EQ(bc.charset[0]->name, "Euro");
    EXPECT_EQ(bc.charset[0]->sequenceNumber, 7);
    EXPECT_EQ(bc.charset[0]->representation, U'\u20AC');
    EXPECT_EQ(bc.charset[0]->bars, U"nwn");
    EXPECT_EQ(bc.charset[1]->representation, U'<'); // the dialect's escape
    EXPECT_EQ(list.barcode(1)->name, "Second");
    EXPECT_EQ(list.barcode(1)->index, 1);
    EXPECT_EQ(list.defaultIndex(), 1);

    const std::string log = logText();
    for (const char* tag : { "Odd", "Colour", "Ink", "Check" })
        EXPECT_NE(log.find(std::string("Unknown element <") + tag + "> ignored"), std::string::npos) << tag << log;
    EXPECT_EQ(log.find("<Contents>"), std::string::npos) << log; // the file header is known
    EXPECT_EQ(log.find("<Hidden>"), std::string::npos) << log;

    // Reading again starts from an empty list, and a symbology read again
    // from empty bars and characters.
    list.readBarCodes(path("codes.dat"));
    EXPECT_EQ(list.nrBarcodes(), 2);
    EXPECT_EQ(list.barcode(0)->nrbars(), 3);
    EXPECT_EQ(list.barcode(0)->nrchars(), 2);
}

TEST_F(BarcodeFileTest, InstalledFileLoadsWithoutComplaint)
{
    list.readBarCodes(kInstalled);
    EXPECT_EQ(list.nrBarcodes(), 7);
    EXPECT_EQ(list.barcode(0)->BarcodeID, "Code39");
    EXPECT_EQ(console.str(), "");
    EXPECT_TRUE(plain.empty());
    EXPECT_EQ(logText().find("Unknown element"), std::string::npos);
}

TEST(Barcodes, DefaultIndexIsTheLastCode39ElseTheFirst)
{
    BarCodeList list;
    EXPECT_EQ(list.defaultIndex(), 0);
    addSymbology(list, "EAN8");
    addSymbology(list, "Code128");
    EXPECT_EQ(list.defaultIndex(), 0);
    addSymbology(list, "Code39");
    addSymbology(list, "MSI");
    EXPECT_EQ(list.defaultIndex(), 2);
    BarCode& again = addSymbology(list, "Code39");
    EXPECT_EQ(list.findBarCode("Code39"), &again);
    EXPECT_EQ(list.defaultIndex(), 4);
}

TEST(Barcodes, FindReturnsTheLastEntryWithTheRepresentation)
{
    BarCodeList list;
    BarCode& bc = smallSymbology(list);
    addBar(bc, U'n', 2);
    addChar(bc, U'A', U"w");
    EXPECT_EQ(bc.findBar(U'n'), bc.bars[2].get());
    EXPECT_EQ(bc.findChar(U'A'), bc.charset[2].get());
    EXPECT_EQ(bc.findChar(U'B'), bc.charset[1].get());
    EXPECT_EQ(bc.findChar(U'C'), nullptr);
    EXPECT_EQ(bc.findBar(U'x'), nullptr);
}

// ------------------------------------------------------------------ game ids

struct SymbolCase
{
    int type;
    int64_t value;
    int bclength;
    std::string text;
};

TEST(Barcodes, GameIdTextsOfTheSixAlphabets)
{
    const std::vector<SymbolCase> cases = {
        { 0, 1005, 6, "001005" },
        { 1, 1005, 6, "001005" },
        { 1, 0, 6, "000000" },
        { 1, 1234567, 6, "1234567" }, // more than the minimum: written in full
        { 1, 1000, 0, "1000" },
        { 1, 0, 0, "0" },
        { 2, 1005, 6, "0003ED" },
        { 2, 0xABCDEF12, 6, "ABCDEF12" },
        { 3, 1005, 6, "AAABMR" }, // 1 x 676 + 12 x 26 + 17
        { 3, 0, 6, "AAAAAA" },
        { 3, 308915776, 6, "BAAAAAA" }, // 26^6
        { 4, 1000, 6, "0000RS" },
        { 4, 1005, 6, "0000RX" },
        { 4, 2176782336, 6, "1000000" }, // 36^6
        { 5, 61, 1, "z" },
        { 5, 62, 1, "10" },
        { 5, 35, 1, "Z" },
        { 5, 36, 1, "a" },
        { 5, 1000, 6, "0000G8" },
        { 5, INT64_MAX, 6, "AzL8n0Y58m7" },
        { 1, -1, 6, "0" }, // a negative value
        { 3, -5, 6, "0" },
        { 6, 1005, 6, "      " }, // no alphabet: blanks
        { -1, 12, 3, "   " },
    };
    for (const SymbolCase& c : cases) {
        Alphabet a(c.type);
        EXPECT_EQ(BarcodeData::getBarcodeSymbol(a.bc, c.value, c.bclength), c.text)
            << "type " << c.type << " value " << c.value;
        if (c.value >= 0 && c.type >= 0 && c.type <= 5) {
            EXPECT_EQ(BarcodeData::getBarCodeValue(a.bc, c.text), c.value) << "type " << c.type << " " << c.text;
        }
    }
}

struct ValueCase
{
    int type;
    std::string text;
    int64_t value;
};

TEST(Barcodes, GameIdTextsAreReadBack)
{
    const std::vector<ValueCase> cases = {
        { 3, "aaabmr", 1005 },
        { 3, "AaAbMr", 1005 },
        { 2, "0003ed", 1005 },
        { 2, "FF", 255 },
        { 4, "0000rs", 1000 },
        { 4, "zz", 36 * 36 - 1 },
        { 5, "Z", 35 },
        { 5, "z", 61 },
        { 5, "0000g8", 42 * 62 + 8 }, // case-sensitive
        { 1, "", 0 },
        // foreign symbols
        { 0, "12A", -1 },
        { 1, "1 2", -1 },
        { 1, "\xC2\xB9", -1 }, // superscript one
        { 2, "G", -1 },
        { 2, "g", -1 },
        { 3, "A1", -1 },
        { 4, "AB-", -1 },
        { 5, "a b", -1 },
        { 5, "\xC3\xA4", -1 },
        { 6, "0", -1 },
        { 7, "A", -1 },
        // more than 64 bits name no game
        { 1, "99999999999999999999", -1 },
        { 1, "9223372036854775807", INT64_MAX },
        { 1, "9223372036854775808", -1 },
    };
    for (const ValueCase& c : cases) {
        Alphabet a(c.type);
        EXPECT_EQ(BarcodeData::getBarCodeValue(a.bc, c.text), c.value) << "type " << c.type << " \"" << c.text << "\"";
    }
}

TEST(Barcodes, SymbolsAndValuesOfEachAlphabet)
{
    struct Alpha
    {
        int type;
        std::string written;
        std::string alsoRead; // read as the written symbols of the same place
    };
    const std::vector<Alpha> alphabets = {
        { 0, "0123456789", "" },
        { 1, "0123456789", "" },
        { 2, "0123456789ABCDEF", "0123456789abcdef" },
        { 3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz" },
        { 4, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789abcdefghijklmnopqrstuvwxyz" },
        { 5, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", "" },
    };
    for (const Alpha& al : alphabets) {
        Alphabet a(al.type);
        const int radix = int(al.written.size());
        for (int k = 0; k < radix; ++k) {
            EXPECT_EQ(BarcodeData::getSymbol(a.bc, k), char32_t(al.written[size_t(k)])) << al.type << " " << k;
            EXPECT_EQ(BarcodeData::getValue(a.bc, char32_t(al.written[size_t(k)])), k) << al.type << " " << k;
            if (!al.alsoRead.empty()) {
                EXPECT_EQ(BarcodeData::getValue(a.bc, char32_t(al.alsoRead[size_t(k)])), k) << al.type << " " << k;
            }
        }
        EXPECT_EQ(BarcodeData::getSymbol(a.bc, radix), U' ');
        EXPECT_EQ(BarcodeData::getSymbol(a.bc, -1), U' ');
        // Every other printable ASCII character is foreign.
        for (char c = ' '; c < 127; ++c) {
            const bool known = al.written.find(c) != std::string::npos || al.alsoRead.find(c) != std::string::npos;
            EXPECT_EQ(BarcodeData::isBarCodeChar(a.bc, char32_t(c)), known) << al.type << " '" << c << "'";
            if (!known) {
                EXPECT_EQ(BarcodeData::getValue(a.bc, char32_t(c)), -1);
            }
        }
        // Round trip of ids, at least six symbols.
        for (int64_t id : { int64_t(0), int64_t(1000), int64_t(1005), int64_t(999999), int64_t(123456789012) }) {
            const std::string text = BarcodeData::getBarcodeSymbol(a.bc, id, 6);
            EXPECT_GE(text.size(), 6u);
            EXPECT_EQ(BarcodeData::getBarCodeValue(a.bc, text), id) << al.type << " " << text;
        }
    }
    Alphabet none(9);
    EXPECT_EQ(BarcodeData::getSymbol(none.bc, 0), U' ');
    EXPECT_FALSE(BarcodeData::isBarCodeChar(none.bc, U'0'));
}

TEST(Barcodes, OffsetIsTheFirstGameIdAndSixSymbols)
{
    int bclength = 0;
    EXPECT_EQ(BarcodeData::getOffset(bclength), 1000);
    EXPECT_EQ(bclength, 6);
}

struct BarcodeGameTest : StandingsTest
{
    BarCodeList list;
};

TEST_F(BarcodeGameTest, GamesAreFoundByTheirTexts)
{
    addPlayers(4);
    Plround& r = addRound();
    Game& g1 = addGame(r, 0, 1, RES_DRAW);
    Game& g2 = addGame(r, 2, 3, RES_DRAW);
    g1.GameID = 1000;
    g2.GameID = 1005;
    addSymbology(list, "EAN8").symbologyType = 1;
    addSymbology(list, "Letters").symbologyType = 3;
    addSymbology(list, "Code128").symbologyType = 5;

    comp.barcodenr = 1;
    const BarCode* bc = BarcodeData::symbologyOf(comp, list);
    ASSERT_EQ(bc, list.barcode(1));
    EXPECT_EQ(BarcodeData::getBarCodeString(*bc, g2), "AAABMR");
    EXPECT_EQ(BarcodeData::getGame(comp, *bc, "AAABMR"), &g2);
    EXPECT_EQ(BarcodeData::getGame(comp, *bc, "aaabmr"), &g2);
    EXPECT_EQ(BarcodeData::getGame(comp, *bc, BarcodeData::getBarCodeString(*bc, g1)), &g1);
    EXPECT_EQ(BarcodeData::getGame(comp, *bc, "AAABMS"), nullptr); // no such game
    EXPECT_EQ(BarcodeData::getGame(comp, *bc, "AAAB1R"), nullptr); // a foreign symbol

    const BarCode& decimal = *list.barcode(0);
    EXPECT_EQ(BarcodeData::getBarCodeString(decimal, g2), "001005");
    EXPECT_EQ(BarcodeData::getGame(comp, decimal, "001005"), &g2);
    EXPECT_EQ(BarcodeData::getGame(comp, decimal, "1000"), &g1);
    EXPECT_EQ(BarcodeData::getGame(comp, *list.barcode(2), "0000G8"), &g1);
    EXPECT_EQ(BarcodeData::getGame(comp, *list.barcode(2), "0000g8"), nullptr);

    // Id 0 is "not assigned yet": no text finds a game without an id.
    Game& g3 = addGame(r, 0, 2, RES_DRAW);
    g3.GameID = 0;
    EXPECT_EQ(BarcodeData::getGame(comp, decimal, "000000"), nullptr);
    EXPECT_EQ(BarcodeData::getBarCodeString(decimal, g3), "000000");

    comp.barcodenr = 3;
    EXPECT_EQ(BarcodeData::symbologyOf(comp, list), nullptr);
    comp.barcodenr = -1;
    EXPECT_EQ(BarcodeData::symbologyOf(comp, list), nullptr);
}

// ------------------------------------------------------------------ encoding rules

struct EncodeCase
{
    std::string id;
    std::string text;
    std::string encoded;
};

TEST(Barcodes, EncodingRulesAddTheStandardsCheckCharacters)
{
    const std::vector<EncodeCase> cases = {
        // Interleaved 2 of 5: an even number of digits.
        { "2of5I", "12345", "012345" },
        { "2of5I", "1234", "1234" },
        { "2of5I", "", "" },
        // Code 128, the usual worked example of its check (ISO/IEC 15417's
        // weighting): 104 + 48 + 2x42 + 3x42 + 4x17 + 5x18 + 6x19 + 7x35 =
        // 879, mod 103 = 55, "W".
        { "Code128", "PJJ123C", "PJJ123CW" },
        { "Code128", "", "!" }, // 104 mod 103 = 1
        // Code 93, the usual worked example of its two checks (AIM USS-93):
        // C = "+" (41), K = "6".
        { "Code93", "TEST93", "TEST93+6" },
        // EAN-13 4006381333931, the usual example of the check digit (1);
        // leading 4: odd, even, odd, odd, even, even.
        { "EAN13", "400638133393", "AaGDib-DDDJDB" },
        { "EAN13", "4006381333931", "AaGDib-DDDJDB" },
        { "EAN13", "590123412345", "JabCDe-BCDEFH" }, // check 7; leading 5: O E E O O E
        { "EAN13", "001005", "AAAAAA-ABAAFE" }, // 000000001005, check 4
        { "EAN13", "40063813339319", "AaGDib-DDDJDB" }, // cut to 13
        // EAN-8: check 0; the centre guard after the fourth digit.
        { "EAN8", "1234567", "1234-5670" },
        { "EAN8", "9638507", "9638-5074" },
        { "EAN8", "001005", "0001-0054" },
        { "EAN8", "12", "0000-0123" },
        { "EAN8", "123456789", "1234-5678" }, // cut to 8, no check added
        { "EAN8", "12A4567", "1204-5679" }, // a non-digit becomes 0
        // MSI: the mod 10 check (Luhn): 1234 -> 8 + 3 + 4 + 1 = 16, check 4.
        { "MSI", "1234", "12344" },
        { "MSI", "1234567", "12345674" },
        { "MSI", "80523", "805234" },
        { "MSI", "0", "00" },
        // No rule: unchanged.
        { "Code39", "0000RS", "0000RS" },
        { "Code39", "abc", "abc" },
    };
    for (const EncodeCase& c : cases) {
        EXPECT_EQ(installedSymbology(c.id).encodeBarcode(c.text), c.encoded) << c.id << " \"" << c.text << "\"";
    }
}

TEST(Barcodes, Code128CheckCharactersMayBeTheFunctionCharacters)
{
    // "<A" .. "CA": 104 + v + 2 x 33 gives the check values 95 to 102, the
    // characters after "~" in value order.
    const BarCode& bc = installedSymbology("Code128");
    const std::string texts[] = { "<A", "=A", ">A", "?A", "@A", "AA", "BA", "CA" };
    for (int k = 0; k < 8; ++k) {
        std::string expected = texts[k];
        appendUtf8(expected, bc.charset[size_t(95 + k)]->representation);
        EXPECT_EQ(bc.encodeBarcode(texts[k]), expected);
        EXPECT_EQ(BarcodeEncoding::encodeCode128(bc, texts[k]), expected);
    }
    // "~" alone: 104 + 94 = 198, mod 103 = 95 (DEL).
    EXPECT_EQ(bc.encodeBarcode("~"), "~" + utf8({ bc.charset[95]->representation }));
}

TEST(Barcodes, Code93WeightsRestartAfterTwentyAndFifteen)
{
    const BarCode& bc = installedSymbology("Code93");
    // 21 ones: C = (1 + ... + 20 + 1) mod 47 = 211 mod 47 = 23 ("N"); K over
    // the 22 characters, weights 1 (for N) then 2 .. 15, 1 .. 7 for the ones:
    // 23 + (2 + ... + 15) + (1 + ... + 7) = 23 + 119 + 28 = 170, mod 47 = 29 ("T").
    EXPECT_EQ(bc.encodeBarcode(std::string(21, '1')), std::string(21, '1') + "NT");
    // Shift characters as check characters: "M0" gives C = 44, the second of them.
    std::string m0 = "M0";
    appendUtf8(m0, bc.charset[44]->representation);
    EXPECT_EQ(bc.encodeBarcode("M0"), m0 + "G"); // K = 44 + 0 + 3 x 22 = 110, mod 47 = 16
    EXPECT_EQ(BarcodeEncoding::encodeCode93(bc, "TEST93"), "TEST93+6");
}

TEST(Barcodes, EncodingFunctionsMatchTheDispatch)
{
    EXPECT_EQ(BarcodeEncoding::encode2of5I(installedSymbology("2of5I"), "1"), "01");
    EXPECT_EQ(BarcodeEncoding::encodeEAN8(installedSymbology("EAN8"), "1234567"), "1234-5670");
    EXPECT_EQ(BarcodeEncoding::encodeEAN13(installedSymbology("EAN13"), "400638133393"), "AaGDib-DDDJDB");
    EXPECT_EQ(BarcodeEncoding::encodeMSIPlessey(installedSymbology("MSI"), "1234"), "12344");
}

TEST(Barcodes, CharactersWithoutAnEntryAddNothingToTheCheck)
{
    // Such a character still takes its place in the weighting. MSI: 4 at
    // distance 0 doubled 8, 3, x at distance 2 nothing, 2, 1 doubled 2: 15.
    EXPECT_EQ(installedSymbology("MSI").encodeBarcode("12x34"), "12x345");
    // Code 93: C = 3 + 2 x 9 = 21 ("L"); K = 21 + 2 x 3 + 3 x 9 = 54, mod 47 = 7.
    EXPECT_EQ(installedSymbology("Code93").encodeBarcode("test93"), "test93L7");
    // Code 128: 104 + 2 x 33 = 170, mod 103 = 67 ("c").
    const std::string eAcute = "\xC3\xA9";
    EXPECT_EQ(installedSymbology("Code128").encodeBarcode(eAcute + "A"), eAcute + "Ac");
}

// ------------------------------------------------------------------ widths

TEST(Barcodes, SequenceWidthsAddTheBarsAndTheGaps)
{
    BarCodeList list;
    BarCode& bc = smallSymbology(list);
    EXPECT_EQ(bc.getSequenceWidth(U""), 0);
    EXPECT_EQ(bc.getSequenceWidth(U"nwx"), 4); // x names no bar
    EXPECT_EQ(bc.charset[0]->getWidth(), 4);
    EXPECT_EQ(bc.charset[1]->getWidth(), 7);
    // start 2 + stop 3 + A 4 + B 7 + the space sequence before, between and after: 3
    EXPECT_EQ(bc.getWidth("AB"), 19);
    // An unknown character adds no width but one more space sequence.
    EXPECT_EQ(bc.getWidth("AxB"), 20);
    EXPECT_EQ(bc.getWidth(""), 6);

    bc.interleaved = true; // one space sequence
    EXPECT_EQ(bc.getWidth("AB"), 17);

    bc.interleaved = false;
    bc.useSpaces = false;
    bc.spaceWidth = 0.5; // every bar followed by half a module
    EXPECT_EQ(bc.getSequenceWidth(U"nw"), 5);
    EXPECT_EQ(bc.getSequenceWidth(U"nwx"), 5.5);
    EXPECT_EQ(bc.charset[0]->getWidth(), 5);
    // start 3 + stop 3.5 + A 5 + B 8.5 + 3 x space 1.5
    EXPECT_EQ(bc.getWidth("AB"), 24.5);
}

TEST(Barcodes, InstalledWidthsInModules)
{
    // EAN-13: 3 + 6 x 7 + 5 + 6 x 7 + 3 = 95; EAN-8: 3 + 28 + 5 + 28 + 3 = 67.
    const BarCode& ean13 = installedSymbology("EAN13");
    EXPECT_EQ(ean13.getWidth(ean13.encodeBarcode("400638133393")), 95);
    const BarCode& ean8 = installedSymbology("EAN8");
    EXPECT_EQ(ean8.getWidth(ean8.encodeBarcode("1234567")), 67);
    // Code 39 with wide elements of 3: 15 modules a character, a narrow gap
    // between: "*0000RS*" = 8 x 15 + 7.
    const BarCode& c39 = installedSymbology("Code39");
    EXPECT_EQ(c39.getWidth("0000RS"), 127);
    // Code 128: start 11 + 11 per character with the check + stop 13.
    const BarCode& c128 = installedSymbology("Code128");
    EXPECT_EQ(c128.getWidth(c128.encodeBarcode("0000G8")), 11 + 7 * 11 + 13);
    // Interleaved 2 of 5: start 4 + 2 x 9 a digit pair + stop 5.
    const BarCode& i25 = installedSymbology("2of5I");
    EXPECT_EQ(i25.getWidth("001005"), 4 + 3 * 18 + 5);
    // MSI: start 3 + 12 a digit + stop 4.
    const BarCode& msi = installedSymbology("MSI");
    EXPECT_EQ(msi.getWidth("12344"), 3 + 5 * 12 + 4);
}

// ------------------------------------------------------------------ drawing

TEST(Barcodes, DrawingAlternatesBarsAndSpacesAcrossTheSequences)
{
    BarCodeList list;
    BarCode& bc = smallSymbology(list);
    RecordingCanvas cvs;
    // mag 2: start n n, space n, A n w, space n, B w w n, space n, stop w.
    // The ink carries on from one sequence to the next: bar n, space n |
    // bar n | space n, bar w | space n | bar w, space w, bar n | space n |
    // bar w.
    EXPECT_EQ(bc.drawMagnified("AB", cvs, 100, 50, 40, 2, false), 38);
    const std::vector<std::pair<int, int>> expected
        = { { 100, 2 }, { 104, 2 }, { 108, 6 }, { 116, 6 }, { 128, 2 }, { 132, 6 } };
    EXPECT_EQ(cvs.bars(), expected);
    for (const Rect& r : cvs.rects) {
        EXPECT_EQ(r.top, 50);
        EXPECT_EQ(r.height, 40);
    }
    EXPECT_TRUE(cvs.texts.empty());
    EXPECT_EQ(38, 2 * bc.getWidth("AB"));
}

TEST(Barcodes, CharactersOutsideTheCharsetAreLeftOut)
{
    BarCodeList list;
    BarCode& bc = smallSymbology(list);
    RecordingCanvas a;
    RecordingCanvas b;
    bc.drawMagnified("AB", a, 0, 0, 10, 1, false);
    bc.drawMagnified("A?\xC3\xA9"
                     "B",
        b, 0, 0, 10, 1, false);
    EXPECT_EQ(a.rects, b.rects);
}

TEST(Barcodes, WithoutSpacesEveryBarIsBlackAndFollowedByAGap)
{
    BarCodeList list;
    BarCode& bc = smallSymbology(list);
    bc.useSpaces = false;
    bc.spaceWidth = 1;
    bc.startSequence.clear();
    bc.stopSequence.clear();
    bc.spaceSequence.clear();
    RecordingCanvas cvs;
    // mag 2: A = n (2) gap 2, w (6) gap 2.
    EXPECT_EQ(bc.drawMagnified("A", cvs, 10, 0, 5, 2, false), 12);
    const std::vector<std::pair<int, int>> expected = { { 10, 2 }, { 14, 6 } };
    EXPECT_EQ(cvs.bars(), expected);
    EXPECT_EQ(2 * bc.getWidth("A"), 12);
}

TEST(Barcodes, InterleavedPairsTakeBarsFromTheFirstAndSpacesFromTheSecond)
{
    const BarCode& bc = installedSymbology("2of5I");
    RecordingCanvas cvs;
    // start nnnn; 1 = wnnnw (bars), 2 = nwnnw (spaces): w n n w n n n n w w; stop w n n.
    EXPECT_EQ(bc.drawMagnified("12", cvs, 0, 0, 10, 1, false), 27);
    const std::vector<std::pair<int, int>> expected
        = { { 0, 1 }, { 2, 1 }, { 4, 3 }, { 8, 1 }, { 12, 1 }, { 14, 1 }, { 16, 3 }, { 22, 3 }, { 26, 1 } };
    EXPECT_EQ(cvs.bars(), expected);
    EXPECT_EQ(bc.getWidth("12"), 27);

    // An odd count gets its leading 0 first: "1" is drawn as "01".
    RecordingCanvas one;
    RecordingCanvas padded;
    bc.drawMagnified("1", one, 0, 0, 10, 1, false);
    bc.drawMagnified("01", padded, 0, 0, 10, 1, false);
    EXPECT_EQ(one.rects, padded.rects);
}

TEST(Barcodes, AnInterleavedCharacterWithoutItsPartnerIsDrawnAlone)
{
    BarCodeList list;
    BarCode& bc = smallSymbology(list);
    bc.interleaved = true;
    bc.startSequence.clear();
    bc.stopSequence.clear();
    bc.spaceSequence.clear();
    RecordingCanvas cvs;
    // "A?" : A alone (n w); then "B" alone (w w n): bar n, space w, bar w, space w, bar n.
    EXPECT_EQ(bc.drawMagnified("A?B", cvs, 0, 0, 10, 1, false), 11);
    const std::vector<std::pair<int, int>> expected = { { 0, 1 }, { 4, 3 }, { 10, 1 } };
    EXPECT_EQ(cvs.bars(), expected);
}

TEST(Barcodes, ScaledModulesAreTheWholeUnitsThatFit)
{
    const BarCode& bc = installedSymbology("EAN13");
    RecordingCanvas wide;
    EXPECT_EQ(bc.drawScaled("400638133393", wide, 0, 0, 300, 50, false), 285); // 95 modules of 3
    ASSERT_FALSE(wide.rects.empty());
    EXPECT_EQ(wide.bars().front(), std::make_pair(0, 3));
    RecordingCanvas narrow;
    EXPECT_EQ(bc.drawScaled("400638133393", narrow, 0, 0, 80, 50, false), 95); // at least 1
    EXPECT_EQ(narrow.bars().front(), std::make_pair(0, 1));
    RecordingCanvas exact;
    EXPECT_EQ(bc.drawScaled("400638133393", exact, 0, 0, 190, 50, false), 190);
}

TEST(Barcodes, AbsoluteModulesAreTheBaseWidthInDots)
{
    BarCodeList list;
    BarCode& bc = smallSymbology(list);
    bc.baseWidth = 0.25;
    RecordingCanvas at600;
    // 0.25 mm at 600 dpi: 5.905... dots, 6.
    EXPECT_EQ(bc.drawAbsolute("AB", at600, 0, 0, 50, 600, false), 6 * 19);
    EXPECT_EQ(at600.bars().front(), std::make_pair(0, 6));
    RecordingCanvas at300;
    EXPECT_EQ(bc.drawAbsolute("AB", at300, 0, 0, 50, 300, false), 3 * 19); // 2.95...
    RecordingCanvas at50;
    EXPECT_EQ(bc.drawAbsolute("AB", at50, 0, 0, 50, 50, false), 19); // 0.49...: at least 1
}

TEST(Barcodes, TheTextStandsOnWhiteCentredOverTheLowerEndOfTheBars)
{
    BarCodeList list;
    BarCode& bc = smallSymbology(list);
    RecordingCanvas cvs;
    // 19 modules of 4: 76 wide; the text "AB" 20 x 12.
    EXPECT_EQ(bc.drawMagnified("AB", cvs, 100, 50, 40, 4, true), 76);
    ASSERT_EQ(cvs.texts.size(), 1u);
    EXPECT_EQ(cvs.texts[0], (Text { "AB", 0, 128, 78 }));
    ASSERT_FALSE(cvs.rects.empty());
    EXPECT_EQ(cvs.rects.back(), (Rect { 128, 78, 20, 12, NameCardCanvas::Fill::White }));

    // The unencoded text is written: EAN-13 shows its digits, not its letters.
    RecordingCanvas ean;
    installedSymbology("EAN13").drawMagnified("400638133393", ean, 0, 0, 60, 1, true);
    ASSERT_EQ(ean.texts.size(), 1u);
    EXPECT_EQ(ean.texts[0].s, "400638133393");

    RecordingCanvas direct;
    EXPECT_EQ(bc.drawBarCodeText("ABCD", direct, 10, 20, 100, 30), 100);
    EXPECT_EQ(direct.texts, (std::vector<Text> { { "ABCD", 0, 40, 38 } }));
    EXPECT_EQ(direct.rects, (std::vector<Rect> { { 40, 38, 40, 12, NameCardCanvas::Fill::White } }));
}

// MSI is not known to the reader: its bars are read back here. Bit 1 is a
// wide bar (2 modules), bit 0 a narrow one; four bits a digit, after the
// start bar and before the two stop bars.
TEST(Barcodes, MsiBarsCarryTheDigitsInBinary)
{
    const BarCode& bc = installedSymbology("MSI");
    RecordingCanvas cvs;
    bc.drawMagnified("1234", cvs, 0, 0, 10, 1, false);
    const auto bars = cvs.bars();
    ASSERT_EQ(bars.size(), 1 + 4 * 5 + 2u);
    EXPECT_EQ(bars.front().second, 2);
    std::string digits;
    for (size_t i = 1; i + 2 < bars.size(); i += 4) {
        int d = 0;
        for (size_t k = 0; k < 4; ++k)
            d = 2 * d + (bars[i + k].second == 2 ? 1 : 0);
        digits += char('0' + d);
    }
    EXPECT_EQ(digits, "12344");
    EXPECT_EQ(bars[bars.size() - 2].second, 1);
    EXPECT_EQ(bars.back().second, 1);
}

// ------------------------------------------------------------------ a real reader

struct ReaderCase
{
    std::string id;
    std::string config; // the reader's symbology
    std::vector<std::pair<std::string, std::string>> texts; // drawn, read
};

// Not an AppTest: the reader is found on the PATH, which the pinned
// environment clears.
struct BarcodeReaderTest : ::testing::Test
{
    TestFolder folder;
};

TEST_F(BarcodeReaderTest, DrawnBarcodesAreReadBackByARealReader)
{
    if (!haveZbarimg())
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";

    auto idText = [](const std::string& id, int64_t gameId) {
        return BarcodeData::getBarcodeSymbol(installedSymbology(id), gameId, 6);
    };
    std::vector<ReaderCase> cases = {
        { "Code39", "-Scode39.enable -Scode39.min-length=1",
            { { idText("Code39", 1000), "0000RS" }, { idText("Code39", 1005), "0000RX" },
                { idText("Code39", 123456789), "21I3V9" }, { "CODE-39 $/+%.", "CODE-39 $/+%." } } },
        { "Code93", "-Scode93.enable -Scode93.min-length=1",
            { { "0000RS", "0000RS" }, { "TEST93", "TEST93" }, { "CODE-93 $/+%.", "CODE-93 $/+%." }, { "L1", "L1" },
                { "M0", "M0" }, { "M1", "M1" }, { "N0", "N0" } } },
        { "Code128", "-Scode128.enable -Scode128.min-length=1",
            { { idText("Code128", 1000), "0000G8" }, { idText("Code128", 1234567890), "1LY7VK" },
                { "Ovrando Cup 2026!", "Ovrando Cup 2026!" }, { "PJJ123C", "PJJ123C" },
                { " !\"#$%&'()*+,-./0123456789:;<=>?", " !\"#$%&'()*+,-./0123456789:;<=>?" },
                { "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_", "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_" },
                { "`abcdefghijklmnopqrstuvwxyz{|}~", "`abcdefghijklmnopqrstuvwxyz{|}~" } } },
        { "2of5I", "-Si25.enable -Si25.min-length=2",
            { { idText("2of5I", 1005), "001005" }, { "12345", "012345" }, { "1234567890", "1234567890" } } },
        { "EAN8", "-Sean8.enable",
            { { "1234567", "12345670" }, { "9638507", "96385074" }, { idText("EAN8", 1005), "00010054" } } },
        { "EAN13", "-Sean13.enable",
            { { "400638133393", "4006381333931" }, { "590123412345", "5901234123457" },
                { idText("EAN13", 1005), "0000000010054" } } },
    };
    // Code 128's check characters 95 to 102 are function characters.
    for (const std::string t : { "<A", "=A", ">A", "?A", "@A", "AA", "BA", "CA" })
        cases[2].texts.emplace_back(t, t);
    // Every character of Code 39 and Code 93.
    for (const std::string t : { "0123456789", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ" }) {
        cases[0].texts.emplace_back(t, t);
        cases[1].texts.emplace_back(t, t);
    }
    // Every digit as bars and as spaces.
    cases[3].texts.emplace_back("2345678901", "2345678901");
    // Every digit at every place of EAN-8 and EAN-13, so in both halves and,
    // by the leading digits 0 to 9, in both parities of EAN-13's left half.
    // The check digits by the standard's weights from the left (EAN-13: 1, 3,
    // ...; EAN-8: 3, 1, ...), apart from the encoding.
    const std::string digits = "0123456789012345678901";
    for (size_t k = 0; k < 10; ++k) {
        auto withCheck = [](const std::string& s, int firstWeight) {
            int sum = 0;
            int weight = firstWeight;
            for (char c : s) {
                sum += weight * (c - '0');
                weight = 4 - weight;
            }
            return s + char('0' + (10 - sum % 10) % 10);
        };
        const std::string ean8 = digits.substr(k, 7);
        const std::string ean13 = digits.substr(k, 12);
        cases[4].texts.emplace_back(ean8, withCheck(ean8, 3));
        cases[5].texts.emplace_back(ean13, withCheck(ean13, 1));
    }

    const int mag = 2; // dots per module
    const int quiet = 12 * mag;
    const int barHeight = 40;
    const int rowHeight = barHeight + 30;
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.id);
        const BarCode& bc = installedSymbology(c.id);
        int width = 0;
        for (const auto& t : c.texts)
            width = std::max(width, int(bc.getWidth(bc.encodeBarcode(t.first))) * mag);
        RasterCanvas cvs(width + 2 * quiet, int(c.texts.size()) * rowHeight + 30);
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            const int drawn
                = bc.drawMagnified(c.texts[i].first, cvs, quiet, 30 + int(i) * rowHeight, barHeight, mag, false);
            EXPECT_EQ(drawn, int(bc.getWidth(bc.encodeBarcode(c.texts[i].first))) * mag);
            expected.push_back(c.texts[i].second);
        }
        // The reader names each distinct symbol once.
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        const std::string fn = folder.path(c.id + ".pgm");
        cvs.writePgm(fn);
        std::vector<std::string> read = readBarcodeImage(fn, "-Sdisable " + c.config);
        if (c.id == "EAN13") // a leading 0 may be reported as UPC-A's twelve digits
            for (std::string& r : read)
                if (r.size() == 12)
                    r.insert(r.begin(), '0');
        std::sort(read.begin(), read.end());
        read.erase(std::unique(read.begin(), read.end()), read.end());
        EXPECT_EQ(read, expected);
    }
}

} // namespace barcodes_test
