#pragma once

#include "platform/imaging.h"

#include <string>
#include <vector>

// The drawing of name cards: where the cards of a layout format stand on a
// printer page, where each item of the card goes when the card is turned,
// how a text item shrinks to fit, and the page counters that let a batch of
// cards fill each page. The printer itself is a NameCardCanvas: the Qt-linked
// printing layer implements it over a painter on the printer (or on any
// other paint device); a test records what is drawn.
//
// Page coordinates are the printer's device units, x to the right and y
// downwards. Rotations are in degrees counter-clockwise as the card is seen
// (0, 90, 180, 270).

// A page as a card, a printed report, a form or a chart is drawn onto it: a
// printer's page, or for a chart also a window's drawing box or a picture.
// Everything is drawn in black until setColor chooses another colour.
class NameCardCanvas
{
public:
    virtual ~NameCardCanvas() = default;

    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int dpiX() const = 0; // dots per inch across
    virtual int dpiY() const = 0; // dots per inch down
    virtual void newPage() = 0;
    // A line of width penWidth in the current colour.
    virtual void drawLine(int x1, int y1, int x2, int y2, int penWidth) = 0;
    // The size of the font of the next texts (the font's name is set by the
    // caller of the print job).
    virtual void setFontSize(int points) = 0;
    // Width and line height of a text in the current font, measured along
    // the page's x and y axes (device units).
    virtual int textWidth(const std::string& s) = 0;
    virtual int textHeight(const std::string& s) = 0;
    // A text in the current colour on a transparent background, with its
    // top-left corner (as the text sees it) at (x, y), turned by rot around
    // that point.
    virtual void rotateText(const std::string& s, int rot, int x, int y) = 0;
    // An image turned by rot, as large as fits into the box with its
    // proportions kept.
    virtual void scaleInto(const imaging::Bitmap& img, int rot, int left, int top, int width, int height) = 0;

    // What printed forms add (cutting lines, barcodes, bold names):
    // A dotted line in the current colour, about a sixth of a millimetre
    // wide (one dot on a screen).
    virtual void drawDottedLine(int x1, int y1, int x2, int y2) = 0;
    // A rectangle filled black (a bar), white (a text's background) or in
    // the current colour (a chart's background).
    enum class Fill
    {
        Black,
        White,
        Current,
    };
    virtual void fillRect(int left, int top, int width, int height, Fill fill) = 0;
    // Bold or normal style of the next texts (normal at the start).
    virtual void setBold(bool bold) = 0;

    // What charts add (coloured lines and names, grids, absences dotted):
    // A colour by its red, green and blue parts, each 0 to 255.
    struct Rgb
    {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool operator==(const Rgb&) const = default;
    };
    // The colour of the lines, texts and Fill::Current rectangles drawn
    // next.
    virtual void setColor(Rgb color) = 0;
    // A dotted line of width penWidth (device units) in the current colour.
    virtual void drawDottedLine(int x1, int y1, int x2, int y2, int penWidth) = 0;
};

namespace namecard {

// The card formats (the layout's `format`).
enum Format : int
{
    LONG = 128, // one folded card per page, folded upright
    HIGH = 129, // one folded card per page, folded across
    SMALL = 130, // two folded cards per page
    SINGLE = 131, // four badges per page
};

// The item kinds (DrawItem's itemType).
enum ItemType : int
{
    TEXT = 64,
    LOGO = 128,
    FLAG = 129,
    PICTURE = 130,
};

constexpr int penWidth = 5;

// One item as it is drawn for one participant: its kind, its box in percent
// of the card's width (left, width) and height (top, height), and for a text
// its font sizes, alignment (1 left, 2 right, else centred) and the text
// (lines separated by '\n').
struct Item
{
    int itemType = TEXT;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int fontsize = 12;
    int minfontsize = 6;
    int alignment = 3;
    std::string text;
};

// The pictures of one card, each null when missing (its items are left out).
struct Images
{
    const imaging::Bitmap* logo = nullptr;
    const imaging::Bitmap* flag = nullptr;
    const imaging::Bitmap* picture = nullptr;
};

// The page counters of a batch of cards (the layout's ripage, risub and
// ricap): pages begun, position of the next card on its page, cards per page.
struct Counters
{
    int ripage = 0;
    int risub = 0;
    int ricap = 1;
};

struct Box
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
};

// One drawn copy of the card: its origin corner and its rotation.
struct Copy
{
    int x0 = 0;
    int y0 = 0;
    int rot = 0;
    bool operator==(const Copy&) const = default;
};

// Where card number risub of its page stands for format on a page of W x H:
// the card area cw x ch (integer halves of the page), its copies, and
// whether the middle lines (vertical, horizontal) are drawn with it. An
// unknown format has no copies and no lines.
struct Placement
{
    int cw = 0;
    int ch = 0;
    std::vector<Copy> copies;
    bool verticalLine = false;
    bool horizontalLine = false;
};
Placement place(int format, int W, int H, int risub);

// The box of an item (percentages) on the card copy at (x0, y0) turned by
// rot, on a card area of cw x ch; rounded to whole device units (halves to
// even). For 90 and 270 the card's width runs along the page's height.
Box itemBox(const Item& item, const Copy& copy, int cw, int ch);

// Draws one card of the participant whose items and pictures are given:
// starts a new page when the card is the first of a page and a page was
// begun before, draws the fold lines and the card's copies, and moves the
// counters on (risub round ricap; ripage grows when a page is full). A
// text that does not fit at minfontsize is drawn at that size.
void printCard(
    NameCardCanvas& canvas, int format, Counters& counters, const std::vector<Item>& items, const Images& images);

} // namespace namecard
