/*
 * Tests pictures from file bytes to decoded pixels: decoding, measuring, the size check with its
 * questions, and shrinking. Test images are drawn with QImage, encoded to bytes, written to a file
 * and read back through PictureWrapper. The Imaging fixture installs the Qt codec for each test
 * and puts a RecordingDialog in place of the message window, so a test queues its answers first
 * and then reads which questions were asked. Both the codec and the dialog are shared state that
 * the fixture takes out again.
 */
#include "foundation/dialogform.h"
#include "foundation/pictureformat.h"
#include "foundation/picturewrapper.h"
#include "platform/imaging.h"
#include "platform/qt/qtimagecodec.h"
#include "tests/foundation/dialogreply.h"
#include "tests/foundation/testapp.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// QRgb has alpha in the top byte, then red, green and blue, the layout the decoded pixels are
// compared in.
constexpr QRgb kRed = 0xFFC02020;
constexpr QRgb kBlue = 0xFF2040C0;

// A test image: the left half red, the right half blue.
QImage halves(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < w / 2 ? kRed : kBlue);
    return img;
}

// A GIF of an image of at most 128 colours. Qt reads GIF but does not write
// it, so the test writes it itself: codes of 7+1 bits with a clear code
// before every 100 pixels, so that the code width never grows and every
// code is one byte.
std::string gifBytes(const QImage& img)
{
    // Gives each colour a number in the order it is first met. Numbers must stay below 128, as 128
    // is the clear code and 129 the end code.
    std::map<QRgb, int> index;
    std::vector<QRgb> palette;
    std::string codes(1, char(128));
    int sinceClear = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (!index.count(c)) {
                index[c] = int(palette.size());
                palette.push_back(c);
            }
            // The first code after a clear adds nothing to the reader's table and each later one
            // adds an entry, so 100 pixels fill 130 to 228. That stays below 256, where codes
            // would need nine bits and no longer fit one byte each.
            if (sinceClear == 100) {
                codes += char(128);
                sinceClear = 0;
            }
            codes += char(index[c]);
            ++sinceClear;
        }
    codes += char(129);
    // The header announces a table of fixed length, so unused entries are filled up; with fewer,
    // the reader would take image data for colours.
    palette.resize(128, 0);

    // GIF stores numbers low byte first: a width of 300 (0x012C) becomes 2C 01.
    auto word = [](int v) { return std::string { char(v & 0xFF), char(v >> 8) }; };
    std::string gif = "GIF89a" + word(img.width()) + word(img.height()) + "\xF6" + std::string(2, '\0');
    for (QRgb c : palette)
        gif += std::string { char(qRed(c)), char(qGreen(c)), char(qBlue(c)) };
    gif += "\x2C" + word(0) + word(0) + word(img.width()) + word(img.height()) + std::string(1, '\0');
    gif += char(7);
    // Image data is cut into blocks led by a length byte, hence 255 at most. A block of length
    // zero ends the data, which is why a zero byte follows the loop.
    for (size_t i = 0; i < codes.size(); i += 255) {
        const std::string block = codes.substr(i, 255);
        gif += char(block.size()) + block;
    }
    gif += std::string(1, '\0') + ";";
    return gif;
}

// The file bytes of img in picture format `format`, written by Qt (GIF by gifBytes).
std::string fileBytes(const QImage& img, int format)
{
    if (format == PictureWrapper::GIF)
        return gifBytes(img);
    const std::string ext = PictureWrapper::extension(format);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, ext == "tif" ? QByteArray("tiff") : QByteArray::fromStdString(ext));
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns one.
    EXPECT_TRUE(writer.write(img)) << ext << ": " << writer.errorString().toStdString();
    return data.toStdString();
}

// The largest difference in any one channel, alpha included. For kRed and kBlue the channels
// differ by 0, 160, 32 and 160, so the result is 160.
int channelDistance(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int shift : { 0, 8, 16, 24 })
        d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}

// The message dialog with a window: records every request and answers with
// the next of `answers` (the default button when none is left).
class RecordingDialog : public TDialogForm
{
public:
    // Requests are kept as copies in the order asked, so a test can look at them after the call
    // that asked has returned.
    std::vector<DialogRequest> requests;
    std::vector<DialogReply> answers;

protected:
    int showModal(DialogRequest& request) override
    {
        requests.push_back(request);
        // dflt is an index into results, not a result itself, so the default answer has to be
        // looked up.
        if (answers.empty())
            return request.results[size_t(request.dflt)];
        // Answers are used up from the front, one per dialog. A test that expects an extra dialog
        // in between must queue an answer for that one too.
        const DialogReply a = answers.front();
        answers.erase(answers.begin());
        return a.code;
    }
};

// The picture format comes from the owner of the process-wide objects; the
// codec is installed as the program installs it before making them.
struct Imaging : AppTest
{
    RecordingDialog dialog;

    Imaging()
    {
        app->installDialog(&dialog);
    }
    ~Imaging() override
    {
        // The dialog is a member and is destroyed right after this body, so app must let go of its
        // address first.
        app->installDialog(nullptr);
    }
    void SetUp() override
    {
        installQtImageCodec();
    }
    void TearDown() override
    {
        // The codec is held for the whole process; without this it would carry over into tests
        // that follow.
        imaging::installImageCodec(nullptr);
    }

    PictureWrapper picture(const std::string& bytes, int format)
    {
        // The bytes go through a file to take the path of readFromFile. The same file is
        // overwritten by each call, and format is what the caller claims, which need not fit the
        // bytes.
        writeBytes(path("in.bin"), bytes);
        PictureWrapper p;
        p.readFromFile(path("in.bin"), format);
        return p;
    }
    PictureWrapper picture(const QImage& img, int format)
    {
        return picture(fileBytes(img, format), format);
    }
    static std::pair<int, int> sizeOf(const PictureWrapper& p)
    {
        // Starting at -1 tells a getSize that wrote nothing from one that measured 0 x 0.
        int w = -1, h = -1;
        EXPECT_TRUE(p.getSize(w, h));
        return { w, h };
    }
    static std::string bytesOf(const PictureWrapper& p)
    {
        return std::string(reinterpret_cast<const char*>(p.bytes()), size_t(p.size()));
    }
};

TEST_F(Imaging, EveryFormatDecodes)
{
    for (int format = 1; format < PictureWrapper::FORMAT_COUNT; ++format) {
        SCOPED_TRACE(PictureWrapper::extension(format));
        PictureWrapper p = picture(halves(40, 30), format);
        EXPECT_EQ(PictureWrapper::formatFromBytes(p.bytes(), size_t(p.size())), format);
        const std::optional<imaging::Bitmap> img = p.getGraphic();
        ASSERT_TRUE(img);
        EXPECT_EQ(img->width, 40);
        EXPECT_EQ(img->height, 30);
        // JPEG is lossy, so its colours may be off by a little; the other formats must match
        // exactly. Both sample points lie well away from the border at x = 20, where JPEG blurs
        // the two halves.
        const int tolerance = format == PictureWrapper::JPEG ? 24 : 0;
        EXPECT_LE(channelDistance(img->pixel(5, 15), kRed), tolerance);
        EXPECT_LE(channelDistance(img->pixel(35, 15), kBlue), tolerance);
        EXPECT_EQ(sizeOf(p), std::make_pair(40, 30));
    }
    EXPECT_TRUE(dialog.requests.empty());
}

TEST_F(Imaging, BytesOfAnotherKindShowTheLibrarysErrorAndMeasureNothing)
{
    // PNG bytes claimed as format 1, plain text and no bytes at all. The claimed format counts
    // here: the PNG is sound, yet it must fail under the wrong number.
    for (const auto& [bytes, format] : { std::pair { fileBytes(halves(20, 20), PictureWrapper::PNG), 1 },
             std::pair { std::string("not an image at all"), 3 }, std::pair { std::string(), 5 } }) {
        dialog.requests.clear();
        PictureWrapper p = picture(bytes, format);
        // sizeOf also checks that getSize returns true, so a picture that cannot be decoded still
        // counts as measured, with size 0 x 0.
        EXPECT_EQ(sizeOf(p), std::make_pair(0, 0));
        ASSERT_EQ(dialog.requests.size(), 1u);
        EXPECT_EQ(dialog.requests[0].caption, dialog.txtError);
        EXPECT_FALSE(dialog.requests[0].message.empty());
        EXPECT_EQ(bytesOf(p), bytes); // the picture keeps its bytes
    }
}

TEST_F(Imaging, CheckAsksAboutTheFirstViolatedLimit)
{
    using A = TPictureFormat::SizeAnswer;
    // The rows fix the order of the checks: 400x300 breaks both maximums but is asked about
    // height, and 400x10 is asked about its low height before width or ratio. Resize is offered
    // only where a side is above 267. The limits themselves are allowed, as 267x267, 16x16 and
    // 155x100 (ratio exactly 1.55) show.
    struct Case
    {
        int w, h;
        std::optional<A> answer; // none: not asked
        const char* message; // nullptr: no question
        size_t buttons;
        int result;
    } cases[] = {
        { 400, 300, A::Resize, "Picture is higher than maximum recommended (267px)", 3, 3 },
        { 400, 300, A::Yes, "Picture is higher than maximum recommended (267px)", 3, 2 },
        { 400, 300, A::No, "Picture is higher than maximum recommended (267px)", 3, 1 },
        { 300, 200, A::Resize, "Picture is wider than maximum recommended (267px)", 3, 3 },
        { 100, 50, A::No, "Ratio (width/height) bigger than recommended (1.55)", 2, 1 },
        { 50, 100, A::Yes, "Ratio (width/height) bigger than recommended (1.55)", 2, 2 },
        { 10, 10, A::No, "Picture is lower than minimum recommended (16px)", 2, 1 },
        { 400, 10, A::Resize, "Picture is lower than minimum recommended (16px)", 3, 3 }, // too wide too
        { 12, 18, A::Yes, "Picture is smaller than mimimum recommended (16px)", 2, 2 },
        { 100, 100, {}, nullptr, 0, 2 },
        { 267, 267, {}, nullptr, 0, 2 },
        { 16, 16, {}, nullptr, 0, 2 },
        { 155, 100, {}, nullptr, 0, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " answered "
            + std::to_string(c.answer ? int(*c.answer) : 0));
        dialog.requests.clear();
        dialog.answers.clear();
        if (c.answer)
            dialog.answers = { *c.answer };
        const PictureWrapper p = picture(halves(c.w, c.h), PictureWrapper::PNG);
        EXPECT_EQ(PictureFormat->check(p), c.result);
        // Without a question the picture is accepted at once, with the same result 2 that a Yes
        // gives.
        if (!c.message) {
            EXPECT_TRUE(dialog.requests.empty());
            continue;
        }
        ASSERT_EQ(dialog.requests.size(), 1u);
        const DialogRequest& r = dialog.requests[0];
        EXPECT_EQ(r.message, std::string(c.message) + "\nLoad this image anyway?");
        EXPECT_EQ(r.caption, dialog.txtQuestion);
        ASSERT_EQ(r.captions.size(), c.buttons);
        EXPECT_EQ(r.captions.front(), dialog.txtYes);
        EXPECT_EQ(r.captions.back(), dialog.txtNo);
        // Resize sits between Yes and No, so those two are found at the ends whatever the number
        // of buttons.
        if (c.buttons == 3) {
            EXPECT_EQ(r.captions[1], "Resize");
        }
    }
}

TEST_F(Imaging, CheckOfPicturesThatCannotBeMeasured)
{
    // A wrapper that never read anything is told apart from one with bad bytes: it gets a single
    // warning and its own result, with no size question.
    EXPECT_EQ(PictureFormat->check(PictureWrapper()), TPictureFormat::NO_PICTURE);
    ASSERT_EQ(dialog.requests.size(), 1u);
    EXPECT_EQ(dialog.requests[0].caption, dialog.txtWarning);
    EXPECT_EQ(dialog.requests[0].message, "No image");

    // Undecodable bytes: the library's error, then they measure 0 x 0.
    dialog.requests.clear();
    // Two dialogs come up, so two answers are queued in that order. The first closes the error;
    // the No then goes to the size question, asked because a height of 0 is below 16.
    dialog.answers = { Answer::ErrorOk, TPictureFormat::SizeAnswer::No };
    EXPECT_EQ(PictureFormat->check(picture("garbage", PictureWrapper::JPEG)), TPictureFormat::REJECTED);
    ASSERT_EQ(dialog.requests.size(), 2u);
    EXPECT_EQ(dialog.requests[0].caption, dialog.txtError);
    EXPECT_EQ(dialog.requests[1].message, "Picture is lower than minimum recommended (16px)\nLoad this image anyway?");
}

TEST_F(Imaging, ResizeShrinksIntoTheLimitsAndKeepsTheFormat)
{
    for (int format : { 1, 2, 3, 5 }) {
        SCOPED_TRACE(PictureWrapper::extension(format));
        PictureWrapper p = picture(halves(400, 300), format);
        // One factor serves both sides to keep the proportions: 267 / 400 gives a height of 300 *
        // 267 / 400 = 200.25, so 200.
        p.resize(267, 267);
        EXPECT_EQ(p.format, format);
        // Looks at the written bytes as well as the format field, since the two could disagree
        // after encoding.
        EXPECT_EQ(PictureWrapper::formatFromBytes(p.bytes(), size_t(p.size())), format);
        EXPECT_EQ(sizeOf(p), std::make_pair(267, 200));
    }
    // Qt writes no GIF: a shrunk GIF becomes a PNG.
    PictureWrapper gif = picture(halves(300, 400), PictureWrapper::GIF);
    gif.resize(267, 267);
    EXPECT_EQ(gif.format, PictureWrapper::PNG);
    EXPECT_EQ(PictureWrapper::formatFromBytes(gif.bytes(), size_t(gif.size())), PictureWrapper::PNG);
    EXPECT_EQ(sizeOf(gif), std::make_pair(200, 267));

    // A picture inside the limits keeps its very bytes.
    PictureWrapper small = picture(halves(200, 100), PictureWrapper::JPEG);
    // Encoding a JPEG again would change its bytes, so equal bytes prove that the picture was left
    // alone and not merely kept its size.
    const std::string before = bytesOf(small);
    small.resize(267, 267);
    EXPECT_EQ(bytesOf(small), before);
    EXPECT_TRUE(dialog.requests.empty());
}

TEST_F(Imaging, ResizeUsesTheFilterOfTheSettings)
{
    // Columns alternating black and white, shrunk to half their width.
    QImage stripes(400, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 2; ++y)
            stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    for (int filter : { 0, 2 }) {
        // The filter number sits from bit 20 up; the other bits are the same in both rounds, so a
        // difference in the result comes from the filter.
        settings.IconOptions = 0x4041 | (filter << 20);
        PictureWrapper p = picture(stripes, PictureWrapper::PNG);
        // Only the width is over the limit. Halving it also halves the height, so 400x2 becomes
        // 200x1.
        p.resize(200, 200);
        const std::optional<imaging::Bitmap> img = p.getGraphic();
        ASSERT_TRUE(img);
        ASSERT_EQ(img->width, 200);
        ASSERT_EQ(img->height, 1);
        // The box filter averages each pair; plain stretching keeps one of them.
        const uint32_t want = filter == 2 ? 0xFF808080u : 0xFF000000u;
        for (uint32_t px : img->pixels)
            ASSERT_LE(channelDistance(px, want), 1) << filter;
    }
}

TEST_F(Imaging, TransparencyBecomesWhiteWhenPrintedOrShrunk)
{
    QImage clear(300, 300, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    PictureWrapper p = picture(clear, PictureWrapper::PNG);
    // getGraphic leaves the alpha as stored, here 0, while getBitmap gives the same picture drawn
    // onto white.
    EXPECT_EQ(p.getGraphic()->pixel(0, 0) >> 24, 0u);
    EXPECT_EQ(p.getBitmap()->pixel(0, 0), 0xFFFFFFFFu);
    p.resize(100, 100);
    // After the resize getGraphic shows opaque white too: the shrunk picture was written back
    // without its transparency, so shrinking cannot be undone.
    EXPECT_EQ(p.getGraphic()->pixel(50, 50), 0xFFFFFFFFu);
}

} // namespace
