#include "foundation/fileerror.h"
#include "foundation/pictureformat.h"
#include "foundation/picturewrapper.h"
#include "foundation/settings.h"
#include "foundation/settingsfileoptions.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "platform/imaging.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct PictureTest : AppTest
{
    std::vector<std::string>& logged = plain; // reading problems (shown because of flags bit 256)
    TDialogForm& dialog = app->consoleDialog();

    void SetUp() override
    {
        settings.flags = 256;
        setFileOptionsFromSettings(settings);
        // These tests run without an image codec.
        ASSERT_EQ(imaging::imageCodec(), nullptr);
    }

    // A picture holding exactly these bytes, read from a file.
    PictureWrapper picture(const std::string& bytes, int format = PictureWrapper::PNG)
    {
        writeBytes(path("in.bin"), bytes);
        PictureWrapper p;
        p.readFromFile(path("in.bin"), format);
        return p;
    }
    static std::string bytesOf(const PictureWrapper& p)
    {
        return p.size() ? std::string(reinterpret_cast<const char*>(p.bytes()), size_t(p.size())) : std::string();
    }

    // The file text of p's element, written through the writer.
    std::string written(PictureWrapper& p)
    {
        {
            XmlWriter x(path("pict.xml"), 3, "", true);
            p.writePicture(x);
            x.finish();
        }
        return readBytes(path("pict.xml"));
    }
    // The picture read from an XML text holding its element; the reader must
    // stand on "After" when the element has been read.
    PictureWrapper read(const std::string& element)
    {
        writeBytes(path("r.xml"), "<Root>" + element + "<After>1</After></Root>");
        XmlReader x(path("r.xml"), path("r.tmp"), -1);
        x.scan(); // onto the Picture start tag
        PictureWrapper p;
        p.readPicture(x);
        EXPECT_TRUE(x.scansym == XML_START && x.isval("After")) << x.scanval;
        return p;
    }
    // The texts of all "Data" elements in a written file.
    static std::vector<std::string> dataTexts(const std::string& file)
    {
        std::vector<std::string> out;
        for (size_t pos = 0; (pos = file.find("<Data>", pos)) != std::string::npos;) {
            pos += 6;
            out.push_back(file.substr(pos, file.find("</Data>", pos) - pos));
        }
        return out;
    }
};

std::string allByteValues(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += char((i * 7 + 3) & 0xFF);
    return s;
}

// ---- the text coding

TEST_F(PictureTest, KnownCodings)
{
    PictureWrapper p = picture("Man");
    p.encoding = 1;
    EXPECT_EQ(p.encode(0, 3), "TWFu");
    p.encoding = 3;
    EXPECT_EQ(p.encode(0, 3), "TWFu");
    p.encoding = 2; // six-bit values 19 22 5 46, each plus 63
    EXPECT_EQ(p.encode(0, 3), "RUDm");
    // A last group running past the size codes the zero spare bytes, no filler.
    PictureWrapper one = picture("\xFF");
    one.encoding = 2;
    EXPECT_EQ(one.encode(0, 180), "~o??");
    one.encoding = 1;
    EXPECT_EQ(one.encode(0, 180), "/wAA");
}

TEST_F(PictureTest, EveryCodingAndSizeReadsBackUnchanged)
{
    for (int enc : { 1, 2, 3 })
        for (size_t n : { 1, 2, 3, 179, 180, 181, 361, 1000 }) {
            SCOPED_TRACE("encoding " + std::to_string(enc) + ", " + std::to_string(n) + " bytes");
            PictureWrapper p = picture(allByteValues(n), PictureWrapper::TIFF);
            p.encoding = enc;
            p.filename = "C:\\pics\\a {b}|\"c\".tif";
            const std::string file = written(p);
            const std::vector<std::string> data = dataTexts(file);
            ASSERT_EQ(data.size(), (n + 179) / 180);
            const size_t start = file.find("<Picture>");
            ASSERT_NE(start, std::string::npos);
            PictureWrapper back = read(file.substr(start));
            EXPECT_EQ(back.format, PictureWrapper::TIFF);
            EXPECT_EQ(back.encoding, enc);
            EXPECT_EQ(back.filename, p.filename);
            EXPECT_EQ(bytesOf(back), allByteValues(n));
            // The spare bytes stay zero however the last group ended.
            for (int i = 0; i < PictureWrapper::SPARE_BYTES; ++i)
                EXPECT_EQ(back.bytes()[n + i], 0);
        }
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(PictureTest, WrittenElementLayout)
{
    // 181 bytes: two Data elements of 240 and 4 characters.
    PictureWrapper p = picture(allByteValues(181), PictureWrapper::JPEG);
    p.encoding = 1; // Base64 needs no escapes, so the characters can be counted
    const std::string file = written(p);
    const std::vector<std::string> data = dataTexts(file);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].size(), 240u);
    EXPECT_EQ(data[1].size(), 4u);
    const char* order[]
        = { "<Format>1</Format>", "<Encoding>1</Encoding>", "<FileName>", "<Size>181</Size>", "<Data>" };
    size_t pos = 0;
    for (const char* tag : order) {
        size_t at = file.find(tag, pos);
        EXPECT_NE(at, std::string::npos) << tag;
        pos = at;
    }
    // One byte in coding 2: four characters, the last two coding the spare zeros.
    PictureWrapper one = picture("A", PictureWrapper::GIF);
    const std::vector<std::string> oneData = dataTexts(written(one));
    ASSERT_EQ(oneData.size(), 1u);
    EXPECT_EQ(oneData[0].size(), 4u);
    EXPECT_EQ(oneData[0].substr(2), "??");
}

TEST_F(PictureTest, TheSettingsChooseTheCodingOnWrite)
{
    PictureWrapper p = picture("Man");
    p.encoding = 2;
    settings.encPicture = 3;
    EXPECT_NE(written(p).find("<Data>TWFu</Data>"), std::string::npos);
    EXPECT_EQ(p.encoding, 3);
    settings.encPicture = 0; // the picture keeps its coding
    p.encoding = 1;
    written(p);
    EXPECT_EQ(p.encoding, 1);
    // A new picture starts with the settings' coding, else 2.
    settings.encPicture = 1;
    EXPECT_EQ(PictureWrapper().encoding, 1);
    settings.encPicture = 0;
    EXPECT_EQ(PictureWrapper().encoding, 2);
}

// ---- reading odd and damaged elements

TEST_F(PictureTest, ReadingTakesOnlyWhatSizeAllows)
{
    // A Data element longer than needed fills only `size` bytes.
    PictureWrapper p = read("<Picture><Format>3</Format><Encoding>1</Encoding><Size>3</Size>"
                            "<Data>TWFuTWFuTWFu</Data><Data>TWFu</Data></Picture>");
    EXPECT_EQ(bytesOf(p), "Man");
    EXPECT_EQ(p.bytes()[3], 0);
    // Data before Size is not kept; a short last group is filled with zeros.
    p = read("<Picture><Format>3</Format><Encoding>1</Encoding><Data>TWFu</Data><Size>4</Size>"
             "<Data>TWFuTQ</Data></Picture>");
    EXPECT_EQ(bytesOf(p), "ManM");
    // Outside the Base64 alphabet, "=" included, a character counts 0.
    p = read("<Picture><Format>3</Format><Encoding>1</Encoding><Size>3</Size><Data>T*=u</Data></Picture>");
    EXPECT_EQ(bytesOf(p), std::string("L\x00\x2E", 3));
    // Coding 2 outside "?".."~": only the low six bits of code-63 count, and nothing overruns.
    p = read("<Picture><Format>3</Format><Encoding>2</Encoding><Size>2</Size><Data>\xC3\xA9\x01 </Data></Picture>");
    EXPECT_EQ(p.size(), 2);
    // What the last group held beyond the size does not stay in the spare bytes.
    p = read("<Picture><Format>3</Format><Encoding>1</Encoding><Size>1</Size><Data>////</Data></Picture>");
    EXPECT_EQ(bytesOf(p), "\xFF");
    EXPECT_EQ(p.encode(0, 1), "/wAA");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(PictureTest, OutOfRangeValuesAndUnknownChildrenAreLoggedAndSkipped)
{
    PictureWrapper p = read("<Picture><Format>4</Format><Format>7</Format><Encoding>9</Encoding>"
                            "<Extra><Deep>1</Deep></Extra><Size>3</Size><Data>RUDm</Data></Picture>");
    EXPECT_EQ(p.format, PictureWrapper::GIF);
    EXPECT_EQ(p.encoding, 2);
    EXPECT_EQ(bytesOf(p), "Man");
    EXPECT_EQ(logged.size(), 3u);
}

TEST_F(PictureTest, EncodingZeroIsReadAndWrittenAsTheProgramsCoding)
{
    PictureWrapper p = read("<Picture><Format>1</Format><Encoding>0</Encoding><Size>3</Size>"
                            "<Data>RUDm</Data></Picture>");
    EXPECT_EQ(bytesOf(p), "Man");
    const std::string file = written(p);
    EXPECT_NE(file.find("<Encoding>2</Encoding>"), std::string::npos);
    EXPECT_NE(file.find("<Data>RUDm</Data>"), std::string::npos);
}

TEST_F(PictureTest, NegativeOrHugeSizeIsRefusedWithoutAllocating)
{
    const std::string maxPlusOne = std::to_string(PictureWrapper::MAX_SIZE + 1);
    for (const std::string& size : { std::string("-1"), std::string("-2147483648"), maxPlusOne,
             std::string("4294967299"), std::string("$FFFFFFFF"), std::string("99999999999999") }) {
        SCOPED_TRACE(size);
        logged.clear();
        PictureWrapper p = read("<Picture><Format>1</Format><Size>" + size + "</Size><Data>RUDm</Data></Picture>");
        EXPECT_EQ(p.size(), 0);
        EXPECT_EQ(p.bytes(), nullptr);
        EXPECT_EQ(p.format, PictureWrapper::NONE); // not written back as a picture without bytes
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("refused"), std::string::npos);
    }
    // A later valid Size counts.
    PictureWrapper p = read("<Picture><Format>1</Format><Size>-5</Size><Size>3</Size><Data>RUDm</Data></Picture>");
    EXPECT_EQ(bytesOf(p), "Man");
    EXPECT_EQ(p.format, PictureWrapper::JPEG);
}

TEST_F(PictureTest, MissingEndTagShowsXmlError)
{
    writeBytes(path("r.xml"), "<Root><Picture><Format>1</Format>text</Picture></Root>");
    XmlReader x(path("r.xml"), path("r.tmp"), -1);
    x.scan();
    PictureWrapper p;
    p.readPicture(x);
    EXPECT_EQ(dialog.lastMessage, "XML error");
}

// ---- files, copies and the format tables

TEST_F(PictureTest, FilesRoundTripAndErrorsRaise)
{
    PictureWrapper p = picture(allByteValues(500), PictureWrapper::BMP);
    EXPECT_EQ(p.filename, path("in.bin"));
    p.writeToFile(path("out.bmp"), false);
    EXPECT_EQ(readBytes(path("out.bmp")), allByteValues(500));
    EXPECT_EQ(p.filename, path("in.bin"));
    p.writeToFile(path("out2.bmp"), true);
    EXPECT_EQ(p.filename, path("out2.bmp"));

    EXPECT_THROW(p.readFromFile(path("missing.png"), 3), FileError);
    EXPECT_EQ(bytesOf(p), allByteValues(500)); // unchanged
    EXPECT_THROW(p.writeToFile(path("no/such/folder/x.bmp"), true), FileError);

    PictureWrapper none;
    none.writeToFile(path("none.bin"), true);
    EXPECT_FALSE(std::filesystem::exists(path("none.bin")));
}

TEST_F(PictureTest, CopyAndRelease)
{
    PictureWrapper src = picture("abc", PictureWrapper::ICON);
    src.encoding = 1;
    PictureWrapper dst;
    dst.copyfrom(src);
    EXPECT_EQ(bytesOf(dst), "abc");
    EXPECT_EQ(dst.format, PictureWrapper::ICON);
    EXPECT_EQ(dst.filename, src.filename);
    EXPECT_EQ(dst.encoding, 2); // the coding is not copied
    dst.copyfrom(dst);
    EXPECT_EQ(bytesOf(dst), "abc");
    dst.copyfrom(PictureWrapper()); // a source without bytes releases
    EXPECT_EQ(dst.size(), 0);
    EXPECT_EQ(dst.format, PictureWrapper::NONE);
    EXPECT_EQ(dst.filename, src.filename);
}

TEST_F(PictureTest, FormatTables)
{
    EXPECT_EQ(PictureWrapper::formatstr(5), "TIFF image|*.tif;*.tiff");
    EXPECT_EQ(PictureWrapper::formatstr(-1),
        "JPEG image|*.jpg;*.jpeg|BMP image|*.bmp|PNG image|*.png|GIF image|*.gif|TIFF image|*.tif;*.tiff|Icon|*.ico");
    EXPECT_EQ(PictureWrapper::formatstr(0), "");
    EXPECT_EQ(PictureWrapper::formatstr(7), "");
    EXPECT_EQ(PictureWrapper::extension(6), "ico");

    struct
    {
        const char* name;
        int format;
    } names[] = { { "a.JPEG", 1 }, { "a.jpg", 1 }, { "x/y.Bmp", 2 }, { "p.png", 3 }, { "g.gif", 4 }, { "t.tiff", 5 },
        { "t.tif", 5 }, { "i.ico", 6 }, { "noext", 0 }, { "a.png.txt", 0 } };
    for (const auto& c : names)
        EXPECT_EQ(PictureWrapper::formatFromExtension(c.name), c.format) << c.name;

    struct
    {
        std::string bytes;
        int format;
    } heads[] = { { "\xFF\xD8\xFF\xE0", 1 }, { "BM6", 2 }, { "\x89PNG\r\n\x1A\n", 3 }, { "GIF89a", 4 },
        { std::string("II*\0", 4), 5 }, { std::string("MM\0*", 4), 5 }, { std::string("\0\0\1\0", 4), 6 },
        { "\x89PNG", 0 }, { "", 0 } };
    for (const auto& c : heads)
        EXPECT_EQ(PictureWrapper::formatFromBytes(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()),
            c.format);
}

// ---- without an image codec

TEST_F(PictureTest, WithoutCodecNothingDecodesAndTheCheckOnlyRefusesNoPicture)
{
    initPictureUnit(); // as the owner made it at the start
    PictureWrapper p = picture(allByteValues(50), PictureWrapper::PNG);
    int w = -1, h = -1;
    EXPECT_TRUE(p.getSize(w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_FALSE(p.getGraphic());
    EXPECT_FALSE(p.storeGraphic(imaging::Bitmap(2, 2)));
    p.resize(10, 10);
    EXPECT_EQ(bytesOf(p), allByteValues(50));
    EXPECT_EQ(PictureFormat->check(p), TPictureFormat::ACCEPT);
    EXPECT_TRUE(console.str().empty()) << console.str(); // no question, no error

    EXPECT_EQ(PictureFormat->check(PictureWrapper()), TPictureFormat::NO_PICTURE);
    EXPECT_EQ(dialog.lastCaption, dialog.txtWarning);
    EXPECT_EQ(dialog.lastMessage, "No image");
    finalizePictureUnit();
    EXPECT_EQ(PictureFormat, nullptr);
}

TEST_F(PictureTest, LanguageFileReplacesTheCheckTexts)
{
    TPictureFormat f;
    EXPECT_TRUE(f.setText(7450, "wide %d"));
    EXPECT_TRUE(f.setText(7455, "none"));
    EXPECT_TRUE(f.setText(7457, "Shrink"));
    EXPECT_FALSE(f.setText(7449, "x"));
    EXPECT_FALSE(f.setText(7458, "x"));
    EXPECT_EQ(f.txtTooWide, "wide %d");
    EXPECT_EQ(f.txtNoImage, "none");
    EXPECT_EQ(f.txtResize, "Shrink");
    EXPECT_EQ(f.txtTooNarrow, "Picture is smaller than mimimum recommended (%dpx)");
}

} // namespace
