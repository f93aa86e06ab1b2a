#pragma once

// A page canvas that records what printed forms draw: texts with their
// position, page, size and style; solid and dotted lines; filled rectangles;
// pages. Its page size and resolution are the test's; every character is
// charWidth dots wide and charHeight high. At 254 dots per inch one
// centimetre is 100 dots, which keeps expected positions readable.

#include "foundation/encodings.h"
#include "records/namecardprinter.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace formtest {

struct Text
{
    std::string s;
    int x;
    int y;
    int page;
    bool bold = false;
    int size = 0;
};

struct Line
{
    int x1;
    int y1;
    int x2;
    int y2;
    int page;
    int width = 0; // 0 for a dotted line
    bool operator==(const Line&) const = default;
};

struct Rect
{
    int left;
    int top;
    int width;
    int height;
    NameCardCanvas::Fill fill;
    int page;
    bool operator==(const Rect&) const = default;
};

inline void PrintTo(const Line& l, std::ostream* os)
{
    *os << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " page " << l.page << " width " << l.width;
}

class FormCanvas : public NameCardCanvas
{
public:
    FormCanvas(int width, int height, int dpi)
        : w(width)
        , h(height)
        , dpi(dpi)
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
        return dpi;
    }
    int dpiY() const override
    {
        return dpi;
    }
    void newPage() override
    {
        ++page;
        ++pagesStarted;
    }
    void drawLine(int x1, int y1, int x2, int y2, int penWidth) override
    {
        EXPECT_GT(penWidth, 0);
        lines.push_back({ x1, y1, x2, y2, page, penWidth });
    }
    void setFontSize(int points) override
    {
        fontSize = points;
    }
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
        EXPECT_EQ(rot, 0);
        texts.push_back({ s, x, y, page, bold, fontSize });
    }
    void scaleInto(const imaging::Bitmap&, int, int, int, int, int) override
    {
        ADD_FAILURE() << "a form draws no picture";
    }
    void drawDottedLine(int x1, int y1, int x2, int y2) override
    {
        lines.push_back({ x1, y1, x2, y2, page, 0 });
    }
    void fillRect(int left, int top, int width, int height, Fill fill) override
    {
        rects.push_back({ left, top, width, height, fill, page });
    }
    void setBold(bool b) override
    {
        bold = b;
    }
    void setColor(Rgb) override
    {
        ADD_FAILURE() << "a form is drawn in black";
    }
    void drawDottedLine(int, int, int, int, int) override
    {
        ADD_FAILURE() << "a form draws no wide dotted line";
    }

    // Whether anything at all was drawn.
    bool empty() const
    {
        return texts.empty() && lines.empty() && rects.empty() && pagesStarted == 0;
    }
    // The texts equal to s, in drawing order.
    std::vector<Text> find(const std::string& s) const
    {
        std::vector<Text> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found), [&](const Text& t) { return t.s == s; });
        return found;
    }
    // The one text equal to s (a failure when there is not exactly one).
    Text only(const std::string& s) const
    {
        const std::vector<Text> found = find(s);
        EXPECT_EQ(found.size(), 1u) << "\"" << s << "\"";
        return found.empty() ? Text { s, -1, -1, -1 } : found.front();
    }
    std::vector<Line> dotted() const
    {
        std::vector<Line> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const Line& l) { return l.width == 0; });
        return found;
    }
    std::vector<Line> solid() const
    {
        std::vector<Line> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const Line& l) { return l.width > 0; });
        return found;
    }

    // The filled rectangles of page `page` inside the box at (x0, y0) of
    // w x h dots, painted on white and written as a binary PGM file: the
    // barcodes as a reader sees them (texts are left out).
    void writePgm(const std::string& fn, int page_, int x0, int y0, int width, int height) const
    {
        std::vector<unsigned char> pixels(size_t(width) * size_t(height), 255);
        for (const Rect& r : rects) {
            if (r.page != page_)
                continue;
            const unsigned char v = r.fill == Fill::Black ? 0 : 255;
            for (int y = std::max(r.top - y0, 0); y < std::min(r.top + r.height - y0, height); ++y)
                for (int x = std::max(r.left - x0, 0); x < std::min(r.left + r.width - x0, width); ++x)
                    pixels[size_t(y) * size_t(width) + size_t(x)] = v;
        }
        std::ofstream out(fn, std::ios::binary);
        out << "P5\n" << width << " " << height << "\n255\n";
        out.write(reinterpret_cast<const char*>(pixels.data()), std::streamsize(pixels.size()));
    }

    int w, h, dpi;
    int charWidth = 10;
    int charHeight = 8;
    int page = 1;
    int pagesStarted = 0;
    int fontSize = 0;
    bool bold = false;
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Rect> rects;
};

// A4 at 600 dots per inch, as a printer reports it.
inline FormCanvas a4At600()
{
    return FormCanvas(4960, 7016, 600);
}

// A4 at 254 dots per inch: 21 x 29.7 cm, 100 dots a centimetre.
inline FormCanvas a4At254()
{
    return FormCanvas(2100, 2970, 254);
}

} // namespace formtest
