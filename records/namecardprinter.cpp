/*
 * Draws name cards by turning percentages of a card into page positions for up to four rotations.
 * printCard settles the counters, asks place for the card's copies and draws every item on each
 * copy, with itemBox giving the page rectangle. Texts are then laid out line by line inside that
 * rectangle, while images are handed to the canvas whole. The counters belong to the caller and
 * carry the page position from one card to the next, so a batch must pass the same ones
 * throughout.
 */
#include "records/namecardprinter.h"

#include <cmath>

namespace namecard {

namespace {

    int roundInt(double v)
    {
        return int(std::lrint(v)); // halves to even
    }

    // There is always at least one line: an empty text gives one empty line, and a closing '\n'
    // gives an empty last one.
    std::vector<std::string> splitLines(const std::string& text)
    {
        std::vector<std::string> lines(1);
        for (char c : text) {
            if (c == '\n')
                lines.emplace_back();
            else
                lines.back() += c;
        }
        return lines;
    }

    bool turned(int rot)
    {
        return rot == 90 || rot == 270;
    }

    // Measures a text along the card's width and its line height across the
    // card, in page units: a card turned a quarter lies along the page's other
    // axis, whose dots may be closer or wider apart.
    struct Measure
    {
        NameCardCanvas& canvas;
        int rot;

        double width(const std::string& s) const
        {
            const double w = canvas.textWidth(s);
            // The canvas measures along x, but a quarter-turned text runs along y. At 600 dots
            // across and 300 down, a measured width of 200 becomes 100. A resolution of 0 leaves
            // the measure unscaled.
            return turned(rot) && canvas.dpiX() > 0 ? w * canvas.dpiY() / canvas.dpiX() : w;
        }
        double height(const std::string& s) const
        {
            const double h = canvas.textHeight(s);
            return turned(rot) && canvas.dpiY() > 0 ? h * canvas.dpiX() / canvas.dpiY() : h;
        }
    };

    void drawText(NameCardCanvas& canvas, const Item& item, const Copy& copy, int cw, int ch)
    {
        const std::vector<std::string> lines = splitLines(item.text);
        const Box box = itemBox(item, copy, cw, ch);
        const Measure m { canvas, copy.rot };
        // On a quarter-turned copy the card's width runs down the page, so the percentage is taken
        // of ch.
        const double itemWidth = item.width / 100 * (turned(copy.rot) ? ch : cw);

        int size = item.fontsize;
        canvas.setFontSize(size);
        const auto tooWide = [&] {
            for (const std::string& l : lines)
                if (m.width(l) > itemWidth)
                    return true;
            return false;
        };
        // The size is set before each measuring because widths depend on the current font. All
        // lines shrink together until the widest fits, and a fontsize already at or below
        // minfontsize is kept.
        while (size > item.minfontsize && tooWide())
            canvas.setFontSize(--size);

        double across = 0; // from the item's top edge, down the card
        for (const std::string& line : lines) {
            const double free = itemWidth - m.width(line);
            // free is negative when the text is too wide even at the smallest size. Centred text
            // then sticks out equally on both sides, so -20 starts it 10 units before the edge,
            // and right-aligned text sticks out at its start.
            const double off = item.alignment == 1 ? 0 : item.alignment == 2 ? free : free / 2;
            int x = 0;
            int y = 0;
            // Each rotation starts from the box corner that is top left as the card is read. Text
            // runs left at 180, down at 270 and up at 90, and across moves the next line up, left
            // and right respectively.
            switch (copy.rot) {
            case 180:
                x = roundInt(box.left + box.width - off);
                y = roundInt(box.top + box.height - across);
                break;
            case 270:
                x = roundInt(box.left + box.width - across);
                y = roundInt(box.top + off);
                break;
            case 90:
                x = roundInt(box.left + across);
                y = roundInt(box.top + box.height - off);
                break;
            default:
                x = roundInt(box.left + off);
                y = roundInt(box.top + across);
                break;
            }
            canvas.rotateText(line, copy.rot, x, y);
            across += m.height(line);
        }
    }

    void drawCopy(
        NameCardCanvas& canvas, const std::vector<Item>& items, const Images& images, const Copy& copy, int cw, int ch)
    {
        // Items are drawn in list order, so a later one covers an earlier one where they overlap.
        for (const Item& item : items) {
            const imaging::Bitmap* img = nullptr;
            switch (item.itemType) {
            case TEXT:
                drawText(canvas, item, copy, cw, ch);
                continue;
            case LOGO:
                img = images.logo;
                break;
            case FLAG:
                img = images.flag;
                break;
            case PICTURE:
                img = images.picture;
                break;
            default:
                continue;
            }
            if (!img || img->empty())
                continue;
            const Box b = itemBox(item, copy, cw, ch);
            canvas.scaleInto(*img, copy.rot, b.left, b.top, b.width, b.height);
        }
    }

} // namespace

Placement place(int format, int W, int H, int risub)
{
    Placement p;
    switch (format) {
    case LONG:
        p.cw = W / 2;
        p.ch = H;
        // Both copies have their top edge at the middle of the page and face away from each other,
        // so the sheet folds there. With W 1000 the origins are at x 499 and 500, next to each
        // other without overlapping.
        p.copies = { { p.cw - 1, 0, 270 }, { p.cw, p.ch - 1, 90 } };
        p.verticalLine = true;
        break;
    case HIGH:
        p.cw = W;
        p.ch = H / 2;
        p.copies = { { W - 1, p.ch - 1, 180 }, { 0, p.ch, 0 } };
        p.horizontalLine = true;
        break;
    case SMALL: {
        p.cw = W / 2;
        p.ch = H / 2;
        const int r = risub;
        p.copies = { { p.cw - 1, r * p.ch, 270 }, { p.cw, (r + 1) * p.ch - 1, 90 } };
        // The middle lines serve the whole page, so only its first card brings them.
        p.verticalLine = p.horizontalLine = risub == 0;
        break;
    }
    case SINGLE: {
        p.cw = W / 2;
        p.ch = H / 2;
        // Cards fill a row from left to right, then the next row: risub 3 is column 1, row 1. The
        // remainders bring higher numbers back onto the same four places.
        const int c = risub % 2;
        const int r = (risub / 2) % 2;
        p.copies = { { (c + 1) * p.cw - 1, r * p.ch, 270 } };
        p.verticalLine = p.horizontalLine = risub == 0;
        break;
    }
    default:
        break;
    }
    return p;
}

Box itemBox(const Item& item, const Copy& copy, int cw, int ch)
{
    const double L = item.left / 100;
    const double T = item.top / 100;
    const double Wd = item.width / 100;
    const double Ht = item.height / 100;
    double x = 0;
    double y = 0;
    double w = Wd * cw;
    double h = Ht * ch;
    switch (copy.rot) {
    case 180:
        x = copy.x0 - (L + Wd) * cw;
        y = copy.y0 - (T + Ht) * ch;
        break;
    case 270:
        x = copy.x0 - (T + Ht) * cw;
        y = copy.y0 + L * ch;
        w = Ht * cw;
        h = Wd * ch;
        break;
    case 90:
        x = copy.x0 + T * cw;
        y = copy.y0 - (L + Wd) * ch;
        w = Ht * cw;
        h = Wd * ch;
        break;
    default:
        x = copy.x0 + L * cw;
        y = copy.y0 + T * ch;
        break;
    }
    return { roundInt(x), roundInt(y), roundInt(w), roundInt(h) };
}

void printCard(
    NameCardCanvas& canvas, int format, Counters& counters, const std::vector<Item>& items, const Images& images)
{
    // A damaged layout may say no cards fit a page: one does.
    if (counters.ricap < 1)
        counters.ricap = 1;
    // A position outside the page, perhaps left from a layout with more cards, starts again at the
    // first place.
    if (counters.risub < 0 || counters.risub >= counters.ricap)
        counters.risub = 0;
    // The page is begun only when a card needs it, so a batch that exactly fills its last page
    // leaves no blank one behind. The first card uses the page already open.
    if (counters.risub == 0 && counters.ripage > 0)
        canvas.newPage();

    const int W = canvas.pageWidth();
    const int H = canvas.pageHeight();
    const Placement p = place(format, W, H, counters.risub);
    // The wide pen is centred on its line: half its width aside puts the
    // line's edge on the middle of the page.
    const int half = penWidth / 2;
    if (p.verticalLine)
        canvas.drawLine(W / 2 + half, 0, W / 2 + half, H, penWidth);
    if (p.horizontalLine)
        canvas.drawLine(0, H / 2 + half, W, H / 2 + half, penWidth);
    for (const Copy& c : p.copies)
        drawCopy(canvas, items, images, c, p.cw, p.ch);

    // With ricap 4, risub runs 0, 1, 2, 3 and back to 0, and ripage grows after the fourth card.
    // This happens for an unknown format too, although nothing is drawn.
    counters.risub = (counters.risub + 1) % counters.ricap;
    if (counters.risub == 0)
        ++counters.ripage;
}

} // namespace namecard
