/*
 * Stands in for the page while a test paints the progress chart. Drawing calls append to lines and
 * texts, stamped with the colour of the latest setColor, so the colour must be set before the call
 * it is meant for. The test then compares the records, directly or through strings(), only() and
 * linesIn(). Calls a chart should not make add a test failure instead of a record, without
 * stopping the painting.
 */
#pragma once

// A page canvas that records what the progress chart draws: lines (solid or
// dotted, with width and colour), texts (with rotation and colour) and
// filled rectangles, in drawing order. Its size is the test's; every
// character is charWidth units wide and every line charHeight high.

#include "foundation/encodings.h"
#include "records/namecardprinter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace charttest {

using Rgb = NameCardCanvas::Rgb;

struct Line
{
    int x1;
    int y1;
    int x2;
    int y2;
    int width;
    bool dotted;
    Rgb color;
    bool operator==(const Line&) const = default;
};

struct Text
{
    std::string s;
    int rot;
    int x;
    int y;
    Rgb color;
    bool operator==(const Text&) const = default;
};

inline void PrintTo(const Rgb& c, std::ostream* os)
{
    *os << "rgb(" << c.red << "," << c.green << "," << c.blue << ")";
}

// googletest finds this by argument-dependent lookup and uses it when a comparison fails, giving
// for example "solid 30,172-388,12 width 3 rgb(192,0,0)" rather than raw bytes.
inline void PrintTo(const Line& l, std::ostream* os)
{
    *os << (l.dotted ? "dotted " : "solid ") << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " width "
        << l.width << " ";
    PrintTo(l.color, os);
}

inline void PrintTo(const Text& t, std::ostream* os)
{
    *os << "\"" << t.s << "\" at " << t.x << "," << t.y << " turned " << t.rot << " ";
    PrintTo(t.color, os);
}

class ChartCanvas : public NameCardCanvas
{
public:
    ChartCanvas(int width, int height)
        : w(width)
        , h(height)
    {
    }

    int pageWidth() const override
    {
        return w;
    }
    int pageHeight() const override
    {
        return h;
    }
    int dpiX() const override
    {
        return 96;
    }
    int dpiY() const override
    {
        return 96;
    }
    void newPage() override
    {
        ADD_FAILURE() << "a chart is one page";
    }
    void drawLine(int x1, int y1, int x2, int y2, int penWidth) override
    {
        lines.push_back({ x1, y1, x2, y2, penWidth, false, color });
    }
    void setFontSize(int) override
    {
    }
    // Counts characters, not bytes, so accented letters do not widen a text: "Score" is 5 * 7 = 35
    // units at the default charWidth.
    int textWidth(const std::string& s) override
    {
        return charWidth * int(utf8Length(s));
    }
    int textHeight(const std::string&) override
    {
        return charHeight;
    }
    void rotateText(const std::string& s, int rot, int x, int y) override
    {
        texts.push_back({ s, rot, x, y, color });
    }
    void scaleInto(const imaging::Bitmap&, int, int, int, int, int) override
    {
        ADD_FAILURE() << "a chart draws no picture";
    }
    void drawDottedLine(int, int, int, int) override
    {
        ADD_FAILURE() << "a chart's dotted lines have the settings' widths";
    }
    void fillRect(int left, int top, int width, int height, Fill fill) override
    {
        EXPECT_EQ(fill, Fill::Current);
        EXPECT_EQ(std::make_pair(left, top), std::make_pair(0, 0));
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(w, h));
        // A fill covers the whole canvas, so one made after a line or text would hide it on a real
        // page.
        EXPECT_TRUE(lines.empty() && texts.empty()) << "the background comes first";
        background = color;
        ++fills;
    }
    void setBold(bool) override
    {
    }
    void setColor(Rgb c) override
    {
        color = c;
    }
    void drawDottedLine(int x1, int y1, int x2, int y2, int penWidth) override
    {
        lines.push_back({ x1, y1, x2, y2, penWidth, true, color });
    }

    // The texts in drawing order.
    std::vector<std::string> strings() const
    {
        std::vector<std::string> out;
        for (const Text& t : texts)
            out.push_back(t.s);
        return out;
    }
    // The one text equal to s (a failure when there is not exactly one).
    Text only(const std::string& s) const
    {
        std::vector<Text> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found), [&](const Text& t) { return t.s == s; });
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
        // cannot be used in a function that returns a Text.
        EXPECT_EQ(found.size(), 1u) << "\"" << s << "\"";
        return found.empty() ? Text { s, -1, -1, -1, {} } : found.front();
    }
    // The lines drawn in colour c.
    std::vector<Line> linesIn(Rgb c) const
    {
        std::vector<Line> found;
        std::copy_if(
            lines.begin(), lines.end(), std::back_inserter(found), [&](const Line& l) { return l.color == c; });
        return found;
    }

    int w;
    int h;
    int charWidth = 7;
    int charHeight = 10;
    Rgb color;
    // No real colour has components of -1, so a canvas never filled can be told from one filled
    // with black.
    Rgb background { -1, -1, -1 };
    int fills = 0;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

} // namespace charttest
