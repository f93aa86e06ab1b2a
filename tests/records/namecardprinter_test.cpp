// The geometry of name cards: card places per format, item boxes of turned
// cards, text fitting and alignment, and the page counters of a batch.

#include "records/namecardprinter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace namecard;

namespace {

// A page of 2000 x 3000 units; every character is 10 units wide at 10
// points, scaled with the font size; a line is as high as the font size
// times 3. Records what is drawn.
class RecordingCanvas : public NameCardCanvas
{
public:
    struct Text
    {
        std::string s;
        int rot;
        int x;
        int y;
        int size;
    };
    int pageWidth() const override
    {
        return 2000;
    }
    int pageHeight() const override
    {
        return 3000;
    }
    int dpiX() const override
    {
        return dx;
    }
    int dpiY() const override
    {
        return dy;
    }
    void newPage() override
    {
        ++pages;
    }
    void drawLine(int x1, int y1, int x2, int y2, int pen) override
    {
        lines.push_back({ x1, y1, x2, y2, pen });
    }
    void setFontSize(int points) override
    {
        size = points;
    }
    int textWidth(const std::string& s) override
    {
        return int(s.size()) * size;
    }
    int textHeight(const std::string&) override
    {
        return size * 3;
    }
    void rotateText(const std::string& s, int rot, int x, int y) override
    {
        texts.push_back({ s, rot, x, y, size });
    }
    void scaleInto(const imaging::Bitmap&, int rot, int left, int top, int width, int height) override
    {
        images.push_back({ { left, top, width, height }, rot });
    }
    void drawDottedLine(int, int, int, int) override
    {
        ADD_FAILURE() << "a name card draws no dotted line";
    }
    void fillRect(int, int, int, int, Fill) override
    {
        ADD_FAILURE() << "a name card fills no rectangle";
    }
    void setBold(bool) override
    {
    }
    void setColor(Rgb) override
    {
        ADD_FAILURE() << "a name card is drawn in black";
    }
    void drawDottedLine(int, int, int, int, int) override
    {
        ADD_FAILURE() << "a name card draws no wide dotted line";
    }

    int dx = 300;
    int dy = 300;
    int size = 0;
    int pages = 0;
    std::vector<std::vector<int>> lines;
    std::vector<Text> texts;
    std::vector<std::pair<Box, int>> images;
};

TEST(NameCardGeometry, CardPlacesPerFormat)
{
    const Placement lng = place(LONG, 2000, 3000, 0);
    EXPECT_EQ(lng.cw, 1000);
    EXPECT_EQ(lng.ch, 3000);
    EXPECT_EQ(lng.copies, (std::vector<Copy> { { 999, 0, 270 }, { 1000, 2999, 90 } }));
    EXPECT_TRUE(lng.verticalLine);
    EXPECT_FALSE(lng.horizontalLine);

    // The upper card upside down, to be folded along the middle.
    const Placement high = place(HIGH, 2000, 3001, 0);
    EXPECT_EQ(high.ch, 1500);
    EXPECT_EQ(high.copies, (std::vector<Copy> { { 1999, 1499, 180 }, { 0, 1500, 0 } }));
    EXPECT_TRUE(high.horizontalLine);

    const Placement small = place(SMALL, 2000, 3000, 1);
    EXPECT_EQ(small.copies, (std::vector<Copy> { { 999, 1500, 270 }, { 1000, 2999, 90 } }));
    EXPECT_FALSE(small.verticalLine); // only with the first card of a page

    EXPECT_TRUE(place(77, 2000, 3000, 0).copies.empty());
}

TEST(NameCardGeometry, ItemBoxesTurnWithTheCard)
{
    Item it;
    it.left = 10;
    it.top = 20;
    it.width = 50;
    it.height = 30;
    const int cw = 1000;
    const int ch = 2000;
    EXPECT_EQ(itemBox(it, { 0, 100, 0 }, cw, ch), (Box { 100, 500, 500, 600 }));
    EXPECT_EQ(itemBox(it, { 999, 1999, 180 }, cw, ch), (Box { 399, 999, 500, 600 }));
    EXPECT_EQ(itemBox(it, { 999, 0, 270 }, cw, ch), (Box { 499, 200, 300, 1000 }));
    EXPECT_EQ(itemBox(it, { 1000, 1999, 90 }, cw, ch), (Box { 1200, 799, 300, 1000 }));
    // Halves go to the even neighbour.
    it.left = 0.05; // 0.5 units of a 1000-unit card
    EXPECT_EQ(itemBox(it, { 0, 0, 0 }, cw, ch).left, 0);
    it.left = 0.15;
    EXPECT_EQ(itemBox(it, { 0, 0, 0 }, cw, ch).left, 2);
}

TEST(NameCardGeometry, FourBadgesFillAPageThenANewOneStarts)
{
    RecordingCanvas canvas;
    Counters counters { 0, 0, 4 };
    Item name;
    name.text = "X";
    name.width = 100;
    const std::vector<Item> items { name };
    std::vector<std::pair<int, int>> origins;
    for (int i = 0; i < 5; ++i) {
        canvas.texts.clear();
        const int linesBefore = int(canvas.lines.size());
        printCard(canvas, SINGLE, counters, items, {});
        EXPECT_EQ(int(canvas.lines.size()) - linesBefore, i % 4 == 0 ? 2 : 0) << i;
        ASSERT_EQ(canvas.texts.size(), 1u);
        origins.emplace_back(canvas.texts[0].x, canvas.texts[0].y);
    }
    // Top left, top right, bottom left, bottom right: the badge's top-left
    // corner (turned 270) lies on the right edge of its quarter.
    EXPECT_EQ(origins[0].first, 999);
    EXPECT_EQ(origins[1].first, 1999);
    EXPECT_EQ(origins[2].first, 999);
    EXPECT_EQ(origins[3].first, 1999);
    EXPECT_LT(origins[0].second, 1500);
    EXPECT_LT(origins[1].second, 1500);
    EXPECT_GE(origins[2].second, 1500);
    EXPECT_GE(origins[3].second, 1500);
    EXPECT_EQ(canvas.pages, 1); // the fifth card began the second page
    EXPECT_EQ(counters.risub, 1);
    EXPECT_EQ(counters.ripage, 1);
    // The fold lines of a page: its two middle lines, pen 5, half a pen aside.
    ASSERT_EQ(canvas.lines.size(), 4u);
    EXPECT_EQ(std::vector<std::vector<int>>(canvas.lines.begin(), canvas.lines.begin() + 2),
        (std::vector<std::vector<int>> { { 1002, 0, 1002, 3000, 5 }, { 0, 1502, 2000, 1502, 5 } }));
}

TEST(NameCardGeometry, TextShrinksUntilItFitsOrReachesTheSmallest)
{
    RecordingCanvas canvas;
    Counters counters;
    Item it;
    it.width = 10; // 100 units of a 1000-unit card turned upright: 300 of the page's height
    it.left = 0;
    it.top = 0;
    it.fontsize = 14;
    it.minfontsize = 8;
    it.alignment = 1;
    it.text = std::string(25, 'a') + "\nshort";
    // LONG turns the card a quarter: the width runs along the page's 3000.
    printCard(canvas, LONG, counters, { it }, {});
    ASSERT_EQ(canvas.texts.size(), 4u); // two lines on each of two copies
    EXPECT_EQ(canvas.texts[0].size, 12); // 25 characters x 12 = 300 fits
    EXPECT_EQ(canvas.texts[1].s, "short");

    // Not even the smallest size fits: drawn at it.
    canvas.texts.clear();
    it.text = std::string(80, 'a');
    printCard(canvas, LONG, counters, { it }, {});
    EXPECT_EQ(canvas.texts[0].size, 8);
}

TEST(NameCardGeometry, AlignmentAndLinesFollowTheCardsOwnDirections)
{
    RecordingCanvas canvas;
    Counters counters;
    Item it;
    it.left = 10;
    it.top = 10;
    it.width = 50;
    it.fontsize = 10;
    it.minfontsize = 10;
    it.text = "abcd\nef"; // 40 and 20 units wide, lines 30 high
    // HIGH: the upper copy is turned 180, the lower one not; card 2000 x 1500.
    for (int align : { 1, 2, 3 }) {
        canvas.texts.clear();
        it.alignment = align;
        printCard(canvas, HIGH, counters, { it }, {});
        ASSERT_EQ(canvas.texts.size(), 4u);
        const auto& up = canvas.texts[0]; // 180
        const auto& down = canvas.texts[2]; // 0
        const int free = 1000 - 40;
        const int off = align == 1 ? 0 : align == 2 ? free : free / 2;
        EXPECT_EQ(down.x, 200 + off) << align;
        EXPECT_EQ(down.y, 1500 + 150);
        EXPECT_EQ(canvas.texts[3].y, 1500 + 150 + 30); // the next line below
        // Mirrored: from the item's far corner, leftwards and upwards.
        EXPECT_EQ(up.rot, 180);
        EXPECT_EQ(up.x, 1999 - 200 - off) << align;
        EXPECT_EQ(up.y, 1499 - 150);
        EXPECT_EQ(canvas.texts[1].y, 1499 - 150 - 30);
    }
}

TEST(NameCardGeometry, PicturesOnlyWhereTheyExist)
{
    RecordingCanvas canvas;
    Counters counters;
    Item logo;
    logo.itemType = LOGO;
    logo.width = logo.height = 20;
    Item flag = logo;
    flag.itemType = FLAG;
    Item photo = logo;
    photo.itemType = PICTURE;
    const imaging::Bitmap img(4, 4);
    printCard(canvas, HIGH, counters, { logo, flag, photo }, { &img, nullptr, nullptr });
    ASSERT_EQ(canvas.images.size(), 2u); // the logo on both copies
    EXPECT_EQ(canvas.images[0].second, 180);
    EXPECT_EQ(canvas.images[1].first, (Box { 0, 1500, 400, 300 }));
}

TEST(NameCardGeometry, QuarterTurnedTextsMeasureInTheOtherAxisDots)
{
    RecordingCanvas canvas;
    canvas.dx = 300;
    canvas.dy = 600; // twice as many dots down the page
    Counters counters;
    Item it;
    it.width = 10; // 300 units along the page's height
    it.fontsize = 20;
    it.minfontsize = 1;
    it.alignment = 1;
    it.text = "abcdefgh"; // 8 x size across, twice that down the page
    printCard(canvas, LONG, counters, { it }, {});
    // 8 x 18 x 2 = 288 fits 300; 8 x 19 x 2 does not.
    EXPECT_EQ(canvas.texts[0].size, 18);
}

} // namespace
