#include "foundation/encodings.h"
#include "reports/cmdprinter.h"
#include "tests/foundation/testsupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

// Printed text files laid out on a recording canvas: a page of 1000 x 1200
// dots at 100 dpi, every character 10 dots wide (but W, 20) and 8 high. With a line
// spacing of 12 points a line is 16 dots high; the printable area runs from
// x 50 to 950 and from y 80 to 1150.
namespace cmdprinter_test {

struct Drawn
{
    std::string s;
    int x;
    int y;
    int page;
    bool operator==(const Drawn&) const = default;
};

struct Line
{
    int x1;
    int y1;
    int x2;
    int y2;
    int page;
    bool operator==(const Line&) const = default;
};

void PrintTo(const Drawn& d, std::ostream* os)
{
    *os << "\"" << d.s << "\" at " << d.x << "," << d.y << " page " << d.page;
}

void PrintTo(const Line& l, std::ostream* os)
{
    *os << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " page " << l.page;
}

class RecordingCanvas : public NameCardCanvas
{
public:
    int pageWidth() const override
    {
        return 1000;
    }
    int pageHeight() const override
    {
        return 1200;
    }
    int dpiX() const override
    {
        return 100;
    }
    int dpiY() const override
    {
        return 100;
    }
    void newPage() override
    {
        ++page;
    }
    void drawLine(int x1, int y1, int x2, int y2, int) override
    {
        lines.push_back({ x1, y1, x2, y2, page });
    }
    void setFontSize(int points) override
    {
        fontSize = points;
    }
    int textWidth(const std::string& s) override
    {
        return 10 * int(utf8Length(s)) + 10 * int(std::count(s.begin(), s.end(), 'W'));
    }
    int textHeight(const std::string&) override
    {
        return 8;
    }
    void rotateText(const std::string& s, int rot, int x, int y) override
    {
        EXPECT_EQ(rot, 0);
        texts.push_back({ s, x, y, page });
    }
    void scaleInto(const imaging::Bitmap&, int, int, int, int, int) override
    {
        ADD_FAILURE() << "a report draws no picture";
    }
    void drawDottedLine(int, int, int, int) override
    {
        ADD_FAILURE() << "a report draws no dotted line";
    }
    void fillRect(int, int, int, int, Fill) override
    {
        ADD_FAILURE() << "a report fills no rectangle";
    }
    void setBold(bool) override
    {
    }
    void setColor(Rgb) override
    {
        ADD_FAILURE() << "a report is drawn in black";
    }
    void drawDottedLine(int, int, int, int, int) override
    {
        ADD_FAILURE() << "a report draws no wide dotted line";
    }

    int page = 1;
    int fontSize = 0;
    std::vector<Drawn> texts;
    std::vector<Line> lines;
};

struct Printed
{
    RecordingCanvas canvas;
    int pages = 0;
};

Printed print(const std::string& text, int reprow = 0, int repcol = 0)
{
    TestFolder dir;
    const std::string fn = dir.path("report.txt");
    writeBytes(fn, text);
    Printed p;
    CmdPrinter printer(p.canvas);
    EXPECT_TRUE(printer.printfile(fn, encUtf8NoBom, 10, 12, reprow, repcol));
    p.pages = printer.pages();
    return p;
}

const Drawn* find(const Printed& p, const std::string& s, int page = 0)
{
    for (const Drawn& d : p.canvas.texts)
        if (d.s == s && (page == 0 || d.page == page))
            return &d;
    return nullptr;
}

std::string numbered(const std::string& prefix, int from, int to)
{
    std::string s;
    for (int i = from; i <= to; ++i)
        s += prefix + std::to_string(i) + "\n";
    return s;
}

struct LayoutCase
{
    const char* name;
    const char* file;
    int repcol;
    std::vector<Drawn> texts;
    std::vector<Line> lines;
    int pages;
};

const std::vector<LayoutCase> layoutCases = {
    { "widths, alignment and a box", "%6w%r%b 12|%6w 12|%6w Smith|%4w%c ab\n\n", 0,
        { { "12", 90, 80, 1 }, { "12", 160, 80, 1 }, { "Smith", 190, 80, 1 }, { "ab", 270, 80, 1 } },
        { { 45, 76, 115, 76, 1 }, { 115, 76, 115, 92, 1 }, { 115, 92, 45, 92, 1 }, { 45, 92, 45, 76, 1 } }, 1 },
    // Without "w" the width is the untrimmed text's length; "-", "," and "\"
    // lead numbers, so such texts stand right.
    { "width from the text", "abc|  7|%4w -3|%4w ,5|%4w%l 9|%3w\\x\n", 0,
        { { "abc", 50, 80, 1 }, { "7", 110, 80, 1 }, { "-3", 150, 80, 1 }, { ",5", 200, 80, 1 }, { "9", 230, 80, 1 },
            { "\\x", 290, 80, 1 } },
        {}, 1 },
    { "cut to the column", "%3w%t abcdef|%3w abcdef\n", 0, { { "abc", 50, 80, 1 }, { "abcdef", 90, 80, 1 } }, {}, 1 },
    // A text that would run into the next column is cut letter by letter
    // (not byte by byte), a number never; the last column's text runs on.
    { "cut before the next column", "%3w%l abcdef|%2w 7|%3w Dvořák|%3w żółwie|%3w%l 1000|%2w xyz\n", 0,
        { { "abc", 50, 80, 1 }, { "7", 100, 80, 1 }, { "Dvo", 120, 80, 1 }, { "żół", 160, 80, 1 },
            { "1000", 200, 80, 1 }, { "xyz", 240, 80, 1 } },
        {}, 1 },
    // The printed width decides: fewer letters fit when they are wide.
    { "wide letters cut", "%5w aWaWaWa|%4w%t WWWWW|%2w WW|x\n", 0,
        { { "aWa", 50, 80, 1 }, { "WW", 110, 80, 1 }, { "W", 160, 80, 1 }, { "x", 190, 80, 1 } }, {}, 1 },
    // The line in hand at the end of the file is printed too.
    { "last line without a line feed", "one\ntwo", 0, { { "one", 50, 80, 1 }, { "two", 50, 96, 1 } }, {}, 1 },
    { "blank lines at a page top", "\n  \n\nA\n\nB\n", 0, { { "A", 50, 80, 1 }, { "B", 50, 112, 1 } }, {}, 1 },
    { "a page of escape lines only", "\\sH2\n\\v1\n\n", 0, {}, {}, 0 },
    // The blank line after the form feed opens a page that holds only an
    // escape line: it is not printed.
    { "escape lines after the last text", "A\n\\f\n\n\\sH2\n", 0, { { "A", 50, 80, 1 } }, {}, 1 },
    { "form feeds", "\\f\nA\n\\f\nB\n", 0, { { "A", 50, 80, 1 }, { "B", 50, 80, 2 } }, {}, 2 },
    { "line heights", "A\n\\sH1.5\nB\nC\n\\sH\nD\nE\n", 0,
        { { "A", 50, 80, 1 }, { "B", 50, 96, 1 }, { "C", 50, 120, 1 }, { "D", 50, 144, 1 }, { "E", 50, 160, 1 } }, {},
        1 },
    { "a rule one line up", "\\dH-1\nA\nB\n\\dH-1\nC\n", 0,
        { { "A", 50, 80, 1 }, { "B", 50, 96, 1 }, { "C", 50, 112, 1 } }, { { 50, 96, 950, 96, 1 } }, 1 },
    { "unknown settings and commands", "A\n\\se0.3\n\\x\n\\dQ\nB\n", 0, { { "A", 50, 80, 1 }, { "B", 50, 96, 1 } }, {},
        1 },
    { "vertical skips", "A\n\\v2\nB\n\\v\nC\n\\v0,5\nD\n", 0,
        { { "A", 50, 80, 1 }, { "B", 50, 128, 1 }, { "C", 50, 144, 1 }, { "D", 50, 168, 1 } }, {}, 1 },
    // Three lines make the first form 48 dots high: 22 slots on the page.
    { "form slots", "A\nB\nC\n\\sJ\nD\n", 0,
        { { "A", 50, 80, 1 }, { "B", 50, 96, 1 }, { "C", 50, 112, 1 }, { "D", 50, 129, 1 } }, {}, 1 },
    { "margins", "\\st2\nA\n\\sb0.5\nB\n", 0, { { "A", 50, 200, 1 }, { "B", 50, 216, 1 } }, {}, 1 },
    // Two leading columns of 5 and four of 20 digits: the fourth wide one
    // does not fit and goes to a second copy of the page after the leading
    // ones; a short line is printed on both.
    { "horizontal page set", "%5w Nm|%5w Rt|%20w c1|%20w c2|%20w c3|%20w c4\n%5w Nx\n", 2,
        { { "Nm", 50, 80, 1 }, { "Rt", 110, 80, 1 }, { "c1", 170, 80, 1 }, { "c2", 380, 80, 1 }, { "c3", 590, 80, 1 },
            { "Nx", 50, 96, 1 }, { "Nm", 50, 80, 2 }, { "Rt", 110, 80, 2 }, { "c4", 170, 80, 2 }, { "Nx", 50, 96, 2 } },
        {}, 2 },
};

TEST(CmdPrinter, LaysOutLinesAsTheFileSays)
{
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(c.name);
        const Printed p = print(c.file, 0, c.repcol);
        EXPECT_EQ(p.canvas.texts, c.texts);
        EXPECT_EQ(p.canvas.lines, c.lines);
        EXPECT_EQ(p.pages, c.pages);
        EXPECT_EQ(p.canvas.page, std::max(c.pages, 1));
        EXPECT_EQ(p.canvas.fontSize, 10);
    }
}

TEST(CmdPrinter, ColumnWidths)
{
    EXPECT_EQ(CmdPrinter::getColWidth("%6w%r%b 12"), 6);
    EXPECT_EQ(CmdPrinter::getColWidth("%r Dvořák"), 7);
    EXPECT_EQ(CmdPrinter::getColWidth("%w x"), 0);
    EXPECT_EQ(CmdPrinter::getColWidth("%"), 1);
    EXPECT_EQ(CmdPrinter::getColWidth(""), 0);
}

// 66 lines fill a page; the header lines stand again on top of the next.
TEST(CmdPrinter, RepeatsHeaderRowsOnEveryPage)
{
    const Printed p = print("H1\nH2\n" + numbered("b", 1, 100), 2);
    EXPECT_EQ(p.pages, 2);
    ASSERT_NE(find(p, "b64"), nullptr);
    EXPECT_EQ(*find(p, "b64"), (Drawn { "b64", 50, 1120, 1 }));
    EXPECT_EQ(*find(p, "H1", 2), (Drawn { "H1", 50, 80, 2 }));
    EXPECT_EQ(*find(p, "H2", 2), (Drawn { "H2", 50, 96, 2 }));
    EXPECT_EQ(*find(p, "b65"), (Drawn { "b65", 50, 112, 2 }));
    EXPECT_EQ(p.canvas.texts.size(), 104u);
}

// A block that needs more lines than are left starts a new page, unless
// fewer than five lines stand on this one.
TEST(CmdPrinter, NeedStartsANewPageOnlyBelowFiveLines)
{
    const std::vector<std::tuple<int, int, int>> cases = { { 4, 1, 144 }, { 5, 2, 80 } };
    for (const auto& [before, page, y] : cases) {
        SCOPED_TRACE(before);
        const Printed p = print(numbered("L", 1, before) + "\\n100\nN\n");
        ASSERT_NE(find(p, "N"), nullptr);
        EXPECT_EQ(*find(p, "N"), (Drawn { "N", 50, y, page }));
    }
    // With room left the block stays.
    const Printed p = print(numbered("L", 1, 10) + "\\n12\nN\n");
    EXPECT_EQ(*find(p, "N"), (Drawn { "N", 50, 240, 1 }));
    // 55 lines leave no room for 12 more.
    const Printed full = print(numbered("L", 1, 55) + "\\n12\nN\n");
    EXPECT_EQ(*find(full, "N"), (Drawn { "N", 50, 80, 2 }));
}

TEST(CmdPrinter, MissingFilePrintsNothing)
{
    RecordingCanvas canvas;
    CmdPrinter printer(canvas);
    EXPECT_FALSE(printer.printfile("/nonexistent/report.txt", encUtf8, 10, 12, 0, 0));
    EXPECT_TRUE(canvas.texts.empty());
    EXPECT_EQ(printer.pages(), 0);
}

} // namespace cmdprinter_test
