/*
 * Tests the icon store, which loads a bitmap sheet, divides it into a grid of cells and turns the
 * cells into image lists with masks. Some tests write a small sheet made in memory to the test
 * folder and load it back, others call the colour and scaling functions directly, and two go
 * through settings.loadIcons to fill a large and a menu list. Loading needs the process-wide image
 * codec, which the fixture installs before each test and removes afterwards.
 */
#include "foundation/icondbase.h"
#include "foundation/settings.h"
#include "platform/imagescaler.h"
#include "platform/qt/qtimagecodec.h"
#include "tests/foundation/testapp.h"

#include <string>
#include <vector>

namespace {

// The install folder is a macro that the build has to define as a string literal.
const std::string kSheet = std::string(OVRANDO_INSTALL_DIR) + "/IMG/icons.bmp";

struct IconStoreTest : AppTest
{
    IconStoreTest()
    {
        installQtImageCodec();
    }
    ~IconStoreTest() override
    {
        // Runs even when a test has already removed the codec itself; setting null a second time
        // changes nothing.
        imaging::installImageCodec(nullptr);
    }

    // A bitmap file of img in the test's folder.
    std::string writeBmp(const imaging::Bitmap& img, const std::string& name)
    {
        std::vector<uint8_t> bytes;
        std::string error;
        // A failed encode is recorded but does not stop the helper, which still writes a file and
        // returns its path. Callers therefore assert on loadfile.
        EXPECT_TRUE(imaging::imageCodec()->encode(img, "bmp", bytes, error)) << error;
        writeBytes(path(name), std::string(bytes.begin(), bytes.end()));
        return path(name);
    }

    // Counts the shown pixels of a mask: opaque black marks a shown pixel, opaque white a
    // transparent one.
    static int opaqueCount(const imaging::Bitmap& mask)
    {
        int n = 0;
        for (uint32_t p : mask.pixels)
            n += p == 0xFF000000u;
        return n;
    }
};

TEST_F(IconStoreTest, CellsOfTheGridAndListSizes)
{
    // The grid has 12 columns and 8 rows, so a 192 x 128 sheet has cells of 16 x 16. Column 11,
    // row 7 starts at 11 * 16 = 176 and 7 * 16 = 112; right and bottom lie one past the last
    // pixel.
    IConDBase db;
    ASSERT_TRUE(db.loadfile(writeBmp(imaging::Bitmap(192, 128), "small.bmp")));
    EXPECT_EQ(db.canvaswidth, 192);
    EXPECT_EQ(db.canvasheight, 128);
    const IconRect r = db.getRect(11, 7);
    EXPECT_EQ(r.left, 176);
    EXPECT_EQ(r.top, 112);
    EXPECT_EQ(r.right, 192);
    EXPECT_EQ(r.bottom, 128);

    // Each case starts from a 20 x 12 list. Method 2 sets 16 x 16, method 1 applies the
    // percentage, and methods 0 and 3 keep the size. At 112.5 percent the exact values are 22.5
    // and 13.5, and the expected 22 and 14 are both halves rounded to the even number.
    struct Case
    {
        int method;
        double scale;
        int w, h;
    } const cases[]
        = { { 2, 150, 16, 16 }, { 1, 150, 30, 18 }, { 1, 112.5, 22, 14 }, { 0, 150, 20, 12 }, { 3, 200, 20, 12 } };
    for (const Case& c : cases) {
        ImageList list;
        list.width = 20;
        list.height = 12;
        db.scaleImageList(list, c.method, c.scale);
        EXPECT_EQ(list.width, c.w) << c.method << " " << c.scale;
        EXPECT_EQ(list.height, c.h) << c.method << " " << c.scale;
    }
}

TEST_F(IconStoreTest, NearWhiteBecomesWhite)
{
    // A pixel turns white only when red, green and blue all reach 224; one channel below that
    // keeps the colour unchanged.
    struct Case
    {
        uint32_t in, out;
    } const cases[] = {
        { 0xFFE6F0E1u, 0xFFFFFFFFu }, // 230, 240, 225
        { 0xFFE6F0C8u, 0xFFE6F0C8u }, // 230, 240, 200 stays
        { 0xFFE0E0E0u, 0xFFFFFFFFu }, // 224 is near enough
        { 0xFFDFFFFFu, 0xFFDFFFFFu }, // 223 is not
        { 0x80F0F0F0u, 0x80FFFFFFu }, // alpha kept
        { 0xFFFFFFFFu, 0xFFFFFFFFu },
    };
    imaging::Bitmap img(int(std::size(cases)), 1);
    for (size_t i = 0; i < std::size(cases); i++)
        img.pixels[i] = cases[i].in;
    IConDBase::fixColors(img);
    for (size_t i = 0; i < std::size(cases); i++)
        EXPECT_EQ(img.pixels[i], cases[i].out) << i;
}

TEST_F(IconStoreTest, PlainFiltersEnlargeWithoutAKernel)
{
    imaging::Bitmap src(2, 2);
    src.pixels = { 0xFF102030u, 0xFFFFFFFFu, 0xFF000000u, 0xFF808080u };
    for (int filter : { imaging::FILTER_PLAIN, imaging::FILTER_STRETCH_COPY }) {
        imaging::Bitmap tgt(4, 4);
        IConDBase::scaleImage(src, tgt, filter);
        ASSERT_EQ(tgt.width, 4);
        // Each source pixel becomes a 2 x 2 block: target (3, 1) comes from source (1, 0), which
        // is white.
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++)
                EXPECT_EQ(tgt.pixel(x, y), src.pixel(x / 2, y / 2)) << filter << " " << x << "," << y;
    }
    // A kernel filter blends: the dark corner bleeds into its white neighbour.
    imaging::Bitmap tgt(4, 4);
    IConDBase::scaleImage(src, tgt, imaging::FILTER_MITCHELL);
    // Plain enlarging would leave this pixel pure white, since it maps to source (1, 0).
    EXPECT_NE(tgt.pixel(2, 0), 0xFFFFFFFFu);
}

TEST_F(IconStoreTest, MissingOrUndecodableFileLeavesTheListsAlone)
{
    // The two placeholder images and the untouched width of 16 show that a failed load neither
    // empties nor rescales the list.
    ImageList large;
    large.images.resize(2);
    ImageList menu;
    settings.iconfile = path("none.bmp");
    settings.iconDefault = path("alsonone.bmp");
    EXPECT_FALSE(settings.loadIcons(large, menu, 150));
    EXPECT_FALSE(settings.Icons.isFilled);
    EXPECT_EQ(large.count(), 2);
    EXPECT_EQ(large.width, 16);

    writeBytes(path("broken.bmp"), "BM not really");
    // iconDefault still names a missing file, so no other sheet can stand in for the broken one.
    settings.iconfile = path("broken.bmp");
    EXPECT_FALSE(settings.loadIcons(large, menu, 150));
    EXPECT_EQ(large.count(), 2);

    // No codec: nothing decodes.
    imaging::installImageCodec(nullptr);
    IConDBase db;
    EXPECT_FALSE(db.loadfile(kSheet));
}

TEST_F(IconStoreTest, MasksComeFromTheBottomLeftColour)
{
    // Cell (0, 0) red on a green sheet whose bottom-left pixel is green.
    imaging::Bitmap sheet(24, 16, 0xFF00FF00u);
    sheet.setPixel(0, 0, 0xFFFF0000u);
    IConDBase db;
    ASSERT_TRUE(db.loadfile(writeBmp(sheet, "sheet.bmp")));
    ImageList list;
    list.width = list.height = 4;
    // Cells of this 24 x 16 sheet are 2 x 2 and get doubled to 4 x 4. The red pixel covers the
    // top-left quarter of the first image, while (3, 3) comes from a green pixel and is
    // transparent. The second cell is all green, so its mask shows nothing.
    db.loadImagelistItem(list, 0, 0, imaging::FILTER_PLAIN);
    db.loadImagelistItem(list, 1, 0, imaging::FILTER_PLAIN);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.images[0].pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(list.masks[0].pixel(0, 0), 0xFF000000u); // shown
    EXPECT_EQ(list.masks[0].pixel(3, 3), 0xFFFFFFFFu); // transparent
    EXPECT_EQ(opaqueCount(list.masks[1]), 0);
}

TEST_F(IconStoreTest, TheShippedSheetFillsBothListsWithTheDefaultOptions)
{
    settings.iconDefault = kSheet;
    // The sizes expected below hold for this option value, so the test stops here if the default
    // changes.
    ASSERT_EQ(settings.IconOptions, 0x4041);
    ImageList large;
    ImageList menu;
    ASSERT_TRUE(settings.loadIcons(large, menu, 150));
    EXPECT_EQ(settings.Icons.canvaswidth % 12, 0);
    EXPECT_EQ(settings.Icons.canvasheight % 8, 0);
    // 16 enlarged by 150 percent is 24.
    EXPECT_EQ(large.width, 24); // scaled with the window
    EXPECT_EQ(menu.width, 16); // kept
    ASSERT_EQ(large.count(), 49);
    ASSERT_EQ(menu.count(), 49);
    for (int i = 0; i < 49; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(large.images[size_t(i)].width, 24);
        EXPECT_EQ(menu.images[size_t(i)].height, 16);
        // Every image shows something and keeps a transparent background.
        const int shown = opaqueCount(menu.masks[size_t(i)]);
        EXPECT_GT(shown, 16);
        EXPECT_LT(shown, 16 * 16);
        // One clear corner, bottom left or top right, is enough, because a drawing may reach into
        // the other.
        EXPECT_EQ(
            menu.masks[size_t(i)].pixel(0, 15) == 0xFFFFFFFFu || menu.masks[size_t(i)].pixel(15, 0) == 0xFFFFFFFFu,
            true);
    }
    // The sheet's paper surfaces stay in the image: the new sheet's middle is shown.
    EXPECT_EQ(large.masks[0].pixel(12, 14), 0xFF000000u);
}

} // namespace
