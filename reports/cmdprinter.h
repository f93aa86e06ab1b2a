#pragma once

#include "records/namecardprinter.h"

#include <string>
#include <vector>

class FileReader;

// Prints a written report of the printing kind (docPrinting): a file of
// lines, each either a printed line of columns separated by "|" or an escape
// line that starts with a backslash.
//
// A column starts with directives "%<digits><letter>": "w" the width in
// digit widths (else the length of the text), "l" left, "r" right, "c"
// centred, "j" justified (printed as left), "b" a box around the column, "t"
// the text cut to the column. Without an alignment letter a text starting
// with a digit or one of "+-=/.,\" is right-aligned, any other left-aligned.
// A left-aligned text in a column of a given width ("w") is cut as "t" cuts
// it whenever another column follows on the line, so that it never runs
// into that column: its printed width, in the canvas's font, decides, not
// its count of characters. A text that begins as a number does is cut only
// by "t".
//
// Escape lines ("\" command argument): "\f" form feed; "\nN" keep the next N
// lines together (unless fewer than five lines stand on the page); "\sHx"
// line height x times the normal one, "\sbx" / "\stx" bottom / top margin in
// inches, "\sJ" jump to the next form slot; "\vx" skip x lines; "\dHx" a rule
// across the page x lines below the current one. Unknown commands,
// settings, shapes and letters are ignored; numbers take "." or ",".
//
// The printer fills a page top to bottom between margins of 0.8 inch (top)
// and 0.5 inch (bottom, left, right), drops blank lines at a page top, does
// not print a page without a printed line, repeats the first reprow lines of
// a page at the top of the next one, and when a line is wider than the
// paper prints the page again for each further group of columns, each copy
// led by the first repcol columns (horizontal page sets).
//
// A file whose widest line is wider than the paper at the size asked is
// printed a point smaller at a time, down to kSmallestFit of that size,
// until that line fits; when none fits it keeps the size asked.
//
// Every position is in the canvas's device units. The canvas's font (its
// family chosen by the job that owns the canvas) is measured for the digit
// width and the line's text height.
//
// The last line of the file is printed like any other even when no line
// feed follows it.
class CmdPrinter
{
public:
    explicit CmdPrinter(NameCardCanvas& canvas);

    // Prints the file fn read in encoding enc (an encoding index) on the
    // canvas, whose first page is open: fontSize in points (0: the canvas's
    // font is left as it is, and never made smaller to fit), lineSpace the
    // line height in points. False when
    // the file cannot be read (nothing is printed then).
    bool printfile(const std::string& fn, int enc, int fontSize, int lineSpace, int reprow, int repcol);

    // Printer pages begun so far.
    int pages() const;

    // The width of a column in digit widths: its "%<n>w" directive, else the
    // length of the text after the directives.
    static int getColWidth(const std::string& col);
    static bool isEscapeLine(const std::string& s);
    // A printed line's width in digit widths: its columns and the gap of
    // one digit between two.
    static int lineWidth(const std::string& line);

    static constexpr double kSmallestFit = 0.8;

private:
    // The widest printed line of the file, in digit widths.
    int widestLine(const std::string& fn, int enc);
    // The font of fontSize points made smaller until a line of `digits`
    // fits between the margins (see above).
    void fitWidth(int digits, int fontSize);
    bool readLine(FileReader& f);
    bool readpage(FileReader& f);
    void printHorPageSet();
    bool printHorPage(int horpag);
    bool handleEscapeLine(int event, const std::string& s);
    void jumpToFormSlot();
    bool printLine(const std::string& line, int horpag);
    // d: the digit width of the line's font; followed: another column comes
    // after this one on the line.
    void printColumn(int x, int y, const std::string& col, int width, int d, bool followed);

    NameCardCanvas& canvas;
    std::vector<std::string> page;
    int pixinchx = 0;
    int pixinchy = 0;
    int lineheight = 0;
    int startpos = 0;
    int endpos = 0;
    int linespace = 0;
    int formcap = -1;
    int leftpos = 0;
    int rightpos = 0;
    int repcol = 0;
    int reprow = 0;
    int pageNumber = 1;
    int linepos = 0;
    int startLineHeight = 0;
    std::string lin;
    bool linInHand = false; // lin holds a line not yet taken into a page
};
