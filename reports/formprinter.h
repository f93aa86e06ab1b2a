#pragma once

#include <functional>
#include <memory>
#include <string>

class NameCardCanvas;

// Prints many small fill-in forms (result slips, result forms, pairing
// cards) on the pages of one print job: each page is divided into a grid of
// equal slots of the form's size, dotted cutting lines run between the
// slots and the page number stands in the bottom left corner. The form
// function draws one form; it places its texts, lines and boxes in
// centimetres from the origin of its slot through the drawing operations
// below.
//
// The canvas belongs to the caller, who begins the print job (title, font)
// and ends it; the printer only draws. Nothing is drawn before the first
// printForm, so a printer that gives up before it leaves the job empty (the
// Qt canvas then prints nothing).
//
// Positions on the page are the canvas's device units (dots); slot sizes
// are inches; the drawing operations take centimetres from the current
// form's origin, x to the right and y downwards.
class formPrinter
{
public:
    // Draws form `item` (the caller's own numbering) with its slot's top
    // left corner at (xorig, yorig), device units.
    using FormFunc = std::function<void(formPrinter& p, int item, int xorig, int yorig)>;

    // A printer on cvs (which must outlive it) for slots of mlenx x mleny
    // inches. slipsPerPage may be 0 (no slot fits); then printForm must not
    // be called, and a caller can try smaller slots with setSlips.
    formPrinter(NameCardCanvas& cvs, FormFunc formfunc, double mlenx, double mleny);
    formPrinter(const formPrinter&) = delete;
    formPrinter& operator=(const formPrinter&) = delete;

    // A printer, or null after showing "There is insufficient space on the
    // page for the form!" (DialogForm->runError) when not even one slot
    // fits on a page; nothing is drawn either way.
    static std::unique_ptr<formPrinter> createFormPrinter(
        NameCardCanvas& cvs, FormFunc formfunc, double mlenx, double mleny);

    // The slot grid for slots of mlenx x mleny inches: as many whole slots
    // across and down as fit on the page.
    void setSlips(double mlenx, double mleny);
    // Page `page` (from 0): a new canvas page unless it is the first, the
    // cutting lines and "Page %d" with page + 1. Leaves the pen dotted.
    void printNewPage(int page);
    // Places the next form in the next slot (slots fill a page row by row,
    // a new page begins when one is full) and calls the form function with
    // item; item -1 leaves the slot empty but uses it.
    void printForm(int item);
    // The pages nrforms forms fill.
    int getNrPages(int nrforms) const;
    // Centres a form of width x height device units in the current slot by
    // moving the origin (half of the free space right and down).
    void adjustOrigin(double width, double height);

    // --- drawing, positions in centimetres from the current form's origin
    // The text with its top left at (xpos, ypos).
    void text(double xpos, double ypos, const std::string& s);
    // The text ending at xpos.
    void textr(double xpos, double ypos, const std::string& s);
    // The text centred on xpos.
    void textc(double xpos, double ypos, const std::string& s);
    void moveTo(double xpos, double ypos);
    // A line from the pen's position with the current pen; the pen moves.
    void lineTo(double xpos, double ypos);
    // The edges of the box whose flags are set, from (x1, y1): 4 to
    // (x2, y1), 2 to (x2, y2), 8 to (x1, y2), 1 back to (x1, y1); the edges
    // not set are only moved along. With y1 above y2: 4 top, 2 right,
    // 8 bottom, 1 left. Without flags all four.
    void box(double x1, double y1, double x2, double y2, int flags = 15);

    // The pen of lineTo and box: dotted after every new page; forms that
    // want solid lines ask for them.
    void setSolidPen(bool solid);

    // A point (cm from the form's origin) in device units, and a length in
    // centimetres in device units across and down.
    int xpix(double xpos) const;
    int ypix(double ypos) const;
    int lenx(double cm) const;
    int leny(double cm) const;

    NameCardCanvas& canvas() const
    {
        return cvs;
    }

    int pixintx, pixinty; // dots per inch across and down
    int sizex, sizey; // page size, device units
    int slipsx = 0, slipsy = 0; // slots across and down a page
    double mlenx = 0, mleny = 0; // slot size, inches
    int xorig = 0, yorig = 0; // origin of the current form
    int slipsPerPage = 0; // slipsx * slipsy
    int slipCount = 0; // slots used so far
    FormFunc formFunc;

private:
    NameCardCanvas& cvs;
    int penx = 0, peny = 0;
    bool solidPen = false;
};

// A length in centimetres as inches, the unit of slot sizes.
constexpr double cmToInch(double cm)
{
    return cm / 2.54;
}

// The width of a solid form line at dpi dots per inch: one dot is invisible
// on a fine printer, so about a 300th of an inch, at least one dot.
int formPenWidth(int dpi);
