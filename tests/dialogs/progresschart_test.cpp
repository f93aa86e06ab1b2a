// The progress chart's drawing on a recording canvas: tick steps, the axes'
// ticks and numbers over a table of ranges and plot sizes, the exact places
// of axes, grid, titles, names and segments, the surfaces' areas, and the
// same lines on every surface.

#include "dialogs/progresschart.h"
#include "tests/dialogs/chartcanvas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace progresschart_test {

using namespace progresschart;
using charttest::ChartCanvas;
using charttest::Line;
using charttest::Text;
using Strings = std::vector<std::string>;

constexpr Rgb kRed { 192, 0, 0 };
constexpr Rgb kGreen { 0, 128, 0 };
constexpr Rgb kAxis { 32, 32, 32 };
constexpr Rgb kGrid { 160, 160, 160 };

TEST(ProgressChart, NiceValuesAreOneTwoOrFiveTimesAPowerOfTenAndNeverBelowOne)
{
    const struct
    {
        double x;
        int step;
    } cases[] = {
        { 0, 1 },
        { 0.4, 1 },
        { 1, 1 },
        { 1.001, 2 },
        { 1.5, 2 },
        { 2, 2 },
        { 2.001, 5 },
        { 3, 5 },
        { 5, 5 },
        { 5.001, 10 },
        { 7, 10 },
        { 10, 10 },
        { 10.5, 20 },
        { 23, 50 },
        { 99, 100 },
        { 120, 200 },
        { -1.5, -2 },
        { -3.33, -5 },
        { -23, -50 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(nicevalue(c.x), c.step) << c.x;
}

// A chart of the ranges given drawn on a screen surface of w x h: every
// character 7 wide and 10 high, so ticks are 4 long, wanted 20 apart up and
// 28 across; the plot is w - 42 wide and h - 40 high (two lines below it:
// the x axis's numbers and its title).
struct Drawn
{
    ChartCanvas canvas;
    PrintArea area;
    Drawn(int w, int h, const Chart& chart, int type = SCREEN)
        : canvas(w, h)
        , area(surfaceArea(canvas, type, true, false))
    {
        paintGraph(area, chart);
    }
};

Chart ranges(double xmax, double ymin, double ymax, const std::string& yTitle = "Score")
{
    Chart c;
    c.xmax = xmax;
    c.ymin = ymin;
    c.ymax = ymax;
    c.xTitle = "Round";
    c.yTitle = yTitle;
    return c;
}

TEST(ProgressChart, AxesAreNumberedAtTheirTicksByTheStepTheirRoomAllows)
{
    const struct
    {
        const char* name;
        int w, h;
        double xmax, ymin, ymax;
        Strings x; // the x axis's numbers, left to right
        Strings y; // the y axis's numbers, bottom to top
    } cases[] = {
        { "scores of nothing after one round", 300, 150, 1, 0, 1, { "1" }, { "1" } },
        { "scores up to 5", 300, 150, 3, 0, 5, { "1", "2", "3" }, { "1", "2", "3", "4", "5" } },
        // Room for three steps of 20: the step is 2, and the top is numbered too.
        { "scores up to 5 on a low plot", 300, 90, 3, 0, 5, { "1", "2", "3" }, { "2", "4", "5" } },
        { "ranking of 20", 300, 150, 2, 21, 1, { "1", "2" }, { "20", "15", "10", "5", "1" } },
        { "ranking of 4", 300, 150, 2, 5, 1, { "1", "2" }, { "4", "3", "2", "1" } },
        { "percentages", 300, 150, 2, 0, 100, { "1", "2" }, { "20", "40", "60", "80", "100" } },
        { "twelve rounds", 322, 150, 12, 0, 1, { "2", "4", "6", "8", "10", "12" }, { "1" } },
        { "thirty rounds on a narrow plot", 154, 150, 30, 0, 1, { "10", "20", "30" }, { "1" } },
        // No room for a single step: only the ends are numbered.
        { "a plot smaller than a step", 60, 45, 9, 0, 9, { "9" }, { "9" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Chart chart = ranges(c.xmax, c.ymin, c.ymax);
        const Drawn d(c.w, c.h, chart);
        Strings expected = c.x;
        expected.push_back(" Round ");
        expected.insert(expected.end(), c.y.begin(), c.y.end());
        expected.push_back(" Score ");
        EXPECT_EQ(d.canvas.strings(), expected);

        // Each number stands at its tick: centred under it on the x axis,
        // beside it on the y axis; the last tick of each axis is at its end.
        const std::vector<Text>& texts = d.canvas.texts;
        ASSERT_EQ(texts.size(), c.x.size() + c.y.size() + 2);
        const auto hasTick = [&](const Line& tick) {
            return std::find(d.canvas.lines.begin(), d.canvas.lines.end(), tick) != d.canvas.lines.end();
        };
        const int axisY = c.h - 28;
        int x = 0;
        for (size_t i = 0; i < c.x.size(); ++i) {
            x = texts[i].x + 7 * int(c.x[i].size()) / 2;
            EXPECT_EQ(texts[i].y, axisY + 2);
            EXPECT_TRUE(hasTick({ x, axisY, x, axisY - 4, 1, false, kAxis })) << c.x[i];
        }
        EXPECT_EQ(x, c.w - 12) << "the end of the x axis";
        // The title stands below the numbers, ending where the axis ends,
        // clear of every number.
        const Text& title = texts[c.x.size()];
        EXPECT_EQ(title.y, axisY + 2 + 10);
        EXPECT_EQ(title.x + 7 * int(title.s.size()), c.w - 12);
        std::vector<int> heights;
        for (size_t i = 0; i < c.y.size(); ++i) {
            const Text& t = texts[c.x.size() + 1 + i];
            const int y = t.y + 5;
            heights.push_back(y);
            EXPECT_EQ(t.x + 7 * int(t.s.size()), 28) << t.s;
            EXPECT_TRUE(hasTick({ 30, y, 34, y, 1, false, kAxis })) << t.s;
        }
        EXPECT_EQ(heights.back(), 12) << "the top of the y axis";
        EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend())) << "numbered upwards";
    }
}

TEST(ProgressChart, AxesTitlesGridNamesAndSegmentsStandWhereTheAreaPutsThem)
{
    Chart chart = ranges(2, 0, 2);
    chart.showGrid = true;
    chart.axisWidth = 2;
    chart.gridWidth = 3;
    chart.graphWidth = 4;
    chart.dashedAbsences = true;
    // One point after round 1, two after round 2, which he had off.
    chart.lines.push_back({ "Alpha", kRed, 0, { 0.5, 1 }, { true, false } });
    const Drawn d(300, 150, chart);
    const ChartCanvas& cv = d.canvas;
    EXPECT_EQ(cv.fills, 1);
    EXPECT_EQ(cv.background, (Rgb { 232, 232, 232 }));

    // The plot runs from x 30 to 288 and from y 122 up to 12; point 1 is
    // halfway, the y value 1 halfway up.
    const std::vector<Line> axes {
        { 30, 122, 288, 122, 2, false, kAxis },
        { 159, 122, 159, 118, 2, false, kAxis },
        { 288, 122, 288, 118, 2, false, kAxis },
        { 30, 122, 30, 12, 2, false, kAxis },
        { 30, 67, 34, 67, 2, false, kAxis },
        { 30, 12, 34, 12, 2, false, kAxis },
    };
    EXPECT_EQ(cv.linesIn(kAxis), axes);
    const std::vector<Line> grid {
        { 159, 118, 159, 12, 3, true, kGrid },
        { 288, 118, 288, 12, 3, true, kGrid },
        { 34, 67, 288, 67, 3, true, kGrid },
        { 34, 12, 288, 12, 3, true, kGrid },
    };
    EXPECT_EQ(cv.linesIn(kGrid), grid);

    const std::vector<Text> texts {
        { "1", 0, 156, 124, kAxis },
        { "2", 0, 285, 124, kAxis },
        // " Round " on the line below the numbers, ending at the right margin.
        { " Round ", 0, 239, 134, kAxis },
        { "1", 0, 21, 62, kAxis },
        { "2", 0, 21, 7, kAxis },
        // Reading upwards, its far end one line below the top margin.
        { " Score ", 90, 0, 71, kAxis },
        // Right-aligned at the right margin, centred on the last point.
        { "Alpha", 0, 253, 7, kRed },
    };
    EXPECT_EQ(cv.texts, texts);
    const std::vector<Line> segments {
        { 30, 122, 159, 67, 4, false, kRed },
        { 159, 67, 288, 12, 4, true, kRed },
    };
    EXPECT_EQ(cv.linesIn(kRed), segments);
    EXPECT_EQ(cv.lines.back(), segments.back()) << "the lines lie over everything";

    // Without the grid no dotted line; without dashed absences the round
    // off is solid too.
    chart.showGrid = false;
    chart.dashedAbsences = false;
    const Drawn plain(300, 150, chart);
    EXPECT_TRUE(plain.canvas.linesIn(kGrid).empty());
    for (const Line& l : plain.canvas.lines)
        EXPECT_FALSE(l.dotted);
}

TEST(ProgressChart, NamesComeBeforeEveryLineAndBlackAndWhiteDrawsPlayersInBlack)
{
    Chart chart = ranges(1, 0, 1);
    chart.lines.push_back({ "Alpha", kRed, 0, { 1 }, { true } });
    chart.lines.push_back({ "Bravo", kGreen, 0, { 0 }, { true } });
    const Drawn colour(300, 150, chart);
    const std::vector<Line> reds = colour.canvas.linesIn(kRed);
    ASSERT_EQ(reds.size(), 1u);
    ASSERT_EQ(colour.canvas.linesIn(kGreen).size(), 1u);
    const size_t n = colour.canvas.lines.size();
    EXPECT_EQ(colour.canvas.lines[n - 2], reds.front()) << "the players' lines come last, in their order";
    EXPECT_EQ(colour.canvas.texts[colour.canvas.texts.size() - 2].s, "Alpha");
    EXPECT_EQ(colour.canvas.texts.back().s, "Bravo");

    // The printer in black and white: players black, the axes as ever.
    ChartCanvas page(2100, 2970);
    paintGraph(surfaceArea(page, PRINTER, true, true), chart);
    EXPECT_TRUE(page.linesIn(kRed).empty());
    EXPECT_TRUE(page.linesIn(kGreen).empty());
    EXPECT_EQ(page.linesIn(Rgb { 0, 0, 0 }).size(), 2u);
    EXPECT_EQ(page.only("Alpha").color, (Rgb { 0, 0, 0 }));
    EXPECT_FALSE(page.linesIn(kAxis).empty());
    EXPECT_EQ(page.background, (Rgb { 255, 255, 255 }));

    // Without players only the axes.
    chart.lines.clear();
    const Drawn empty(300, 150, chart);
    for (const Line& l : empty.canvas.lines)
        EXPECT_EQ(l.color, kAxis);
    EXPECT_EQ(empty.canvas.texts.size(), 4u);
}

TEST(ProgressChart, EachSurfaceHasTheMarginsAndColoursOfItsType)
{
    const Rgb white { 255, 255, 255 };
    const Rgb grey { 232, 232, 232 };
    const struct
    {
        const char* name;
        int type;
        bool deep, bw;
        int w, h;
        int top, bottom, left, right;
        Rgb bg, grid;
        bool blackAndWhite;
    } cases[] = {
        // On the screen two lines of text (13 high) below the plot.
        { "screen", SCREEN, true, true, 400, 300, 12, 31, 30, 12, grey, kGrid, false },
        { "screen of 15 bits", SCREEN, false, false, 400, 300, 12, 31, 30, 12, white, kGrid, false },
        { "picture", PICTURE, true, true, 400, 300, 12, 31, 30, 12, grey, kGrid, false },
        { "printer", PRINTER, true, true, 4960, 7016, 702, 702, 496, 496, white, white, true },
        { "printer in colour", PRINTER, false, false, 2105, 2975, 298, 298, 211, 211, white, white, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartCanvas cv(c.w, c.h);
        cv.charWidth = 9;
        cv.charHeight = 13;
        const PrintArea a = surfaceArea(cv, c.type, c.deep, c.bw);
        EXPECT_EQ(a.Canvas, &cv);
        EXPECT_EQ(a.areaType, c.type);
        EXPECT_EQ((std::vector<int> { a.gwidth, a.gheight }), (std::vector<int> { c.w, c.h }));
        EXPECT_EQ((std::vector<int> { a.topm, a.bottomm, a.leftm, a.rightm }),
            (std::vector<int> { c.top, c.bottom, c.left, c.right }));
        EXPECT_EQ(a.bgCol, c.bg);
        EXPECT_EQ(a.gridcol, c.grid);
        EXPECT_EQ(a.axisCol, kAxis);
        EXPECT_EQ(a.blackAndWhite, c.blackAndWhite);
        // Half of "0" rounded up from 4.5, twice its height, four times its width.
        EXPECT_EQ((std::vector<int> { a.scalesize, a.desstepy, a.desstepx }), (std::vector<int> { 5, 26, 36 }));
    }
}

// A point of a line as a share of the plot's width and height.
struct Share
{
    double x;
    double y;
};

std::vector<Share> shares(const ChartCanvas& cv, const PrintArea& a, Rgb color)
{
    std::vector<Share> out;
    const double w = a.gwidth - a.leftm - a.rightm;
    const double h = a.gheight - a.topm - a.bottomm;
    for (const Line& l : cv.linesIn(color)) {
        if (out.empty())
            out.push_back({ (l.x1 - a.leftm) / w, (a.gheight - a.bottomm - l.y1) / h });
        out.push_back({ (l.x2 - a.leftm) / w, (a.gheight - a.bottomm - l.y2) / h });
    }
    return out;
}

TEST(ProgressChart, ScreenPictureAndPrinterDrawTheSameLines)
{
    Chart chart = ranges(3, 0, 3);
    chart.dashedAbsences = true;
    chart.lines.push_back({ "Alpha", kRed, 0, { 1.0 / 3, 1.0 / 3, 1 }, { true, false, true } });
    chart.lines.push_back({ "Bravo", kGreen, 0, { 1.0 / 6, 0.5, 0.5 }, { true, true, true } });
    const Drawn screen(417, 263, chart, SCREEN);
    const Drawn picture(417, 263, chart, PICTURE);
    EXPECT_EQ(picture.canvas.lines, screen.canvas.lines);
    EXPECT_EQ(picture.canvas.texts, screen.canvas.texts);

    ChartCanvas page(4960, 7016);
    page.charWidth = 50;
    page.charHeight = 80;
    const PrintArea a = surfaceArea(page, PRINTER, true, false);
    paintGraph(a, chart);
    for (Rgb color : { kRed, kGreen }) {
        const std::vector<Share> onScreen = shares(screen.canvas, screen.area, color);
        const std::vector<Share> printed = shares(page, a, color);
        ASSERT_EQ(printed.size(), 4u);
        ASSERT_EQ(onScreen.size(), printed.size());
        for (size_t i = 0; i < printed.size(); ++i) {
            // The screen rounds to whole pixels of a smaller plot.
            EXPECT_NEAR(printed[i].x, onScreen[i].x, 0.003) << i;
            EXPECT_NEAR(printed[i].y, onScreen[i].y, 0.005) << i;
        }
        std::vector<bool> dotted;
        for (const Line& l : page.linesIn(color))
            dotted.push_back(l.dotted);
        std::vector<bool> dottedOnScreen;
        for (const Line& l : screen.canvas.linesIn(color))
            dottedOnScreen.push_back(l.dotted);
        EXPECT_EQ(dotted, dottedOnScreen);
    }
}

} // namespace progresschart_test
