/*
 * Lays out equal forms on the pages of a print job and converts their centimetre positions to
 * device units. setSlips fixes the grid; printForm then takes the next slot from slipCount, starts
 * a page when the last is full, sets the origin and hands over to the form function. That function
 * draws through text, lineTo, box and the like, which all add the current origin. The pen position
 * and pen style are shared state between these calls.
 */
#include "reports/formprinter.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/namecardprinter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int roundDots(double v)
{
    return int(std::lround(v));
}

} // namespace

int formPenWidth(int dpi)
{
    // Integer division: 600 dpi gives 2 dots, while 200 dpi would give 0 and is raised to 1.
    return std::max(1, dpi / 300);
}

formPrinter::formPrinter(NameCardCanvas& cvs, FormFunc formfunc, double mlenx, double mleny)
    : pixintx(cvs.dpiX())
    , pixinty(cvs.dpiY())
    , sizex(cvs.pageWidth())
    , sizey(cvs.pageHeight())
    , formFunc(std::move(formfunc))
    , cvs(cvs)
{
    // setSlips divides the page size by the slot size in dots, so the resolution and page size
    // must be set before it.
    setSlips(mlenx, mleny);
}

std::unique_ptr<formPrinter> formPrinter::createFormPrinter(
    NameCardCanvas& cvs, FormFunc formfunc, double mlenx, double mleny)
{
    auto p = std::make_unique<formPrinter>(cvs, std::move(formfunc), mlenx, mleny);
    if (p->slipsPerPage > 0)
        return p;
    DialogForm->runError(txt(TXT_FORM_NO_SPACE));
    return nullptr;
}

void formPrinter::setSlips(double mlenx_, double mleny_)
{
    mlenx = mlenx_;
    mleny = mleny_;
    // A slot below one dot counts as one dot, so that no size divides by 0.
    slipsx = sizex / std::max(1, roundDots(pixintx * mlenx));
    // Only whole slots count: a page 4960 dots wide at 600 dpi holds 4960 / 2400 = 2 slots of 4
    // inches.
    slipsy = sizey / std::max(1, roundDots(pixinty * mleny));
    slipsPerPage = slipsx * slipsy;
}

void formPrinter::printNewPage(int page)
{
    // The first page already exists in the caller's print job; a new one here would leave a blank
    // sheet in front.
    if (page > 0)
        cvs.newPage();
    solidPen = false;
    // Starting at 1 puts lines only between slots. The slots share the whole page, so with 2
    // columns on 4960 dots the line is at 2480, not at the 2400 dots asked for. A tenth of an inch
    // stays free at both ends.
    for (int a = 1; a < slipsx; ++a) {
        const int x = roundDots(double(a) * sizex / slipsx);
        cvs.drawDottedLine(x, pixinty / 10, x, sizey - pixinty / 10);
    }
    for (int b = 1; b < slipsy; ++b) {
        const int y = roundDots(double(b) * sizey / slipsy);
        cvs.drawDottedLine(pixintx / 10, y, sizex - pixintx / 10, y);
    }
    cvs.rotateText(formatText(txt(TXT_PAGE_N), page + 1), 0, pixintx / 6, sizey - pixinty / 6);
}

void formPrinter::printForm(int item)
{
    if (slipsPerPage <= 0)
        return;
    // Also true for the first form, when slipCount is 0, so page 0 gets its lines and number here.
    if (slipCount % slipsPerPage == 0)
        printNewPage(slipCount / slipsPerPage);
    const int column = slipCount % slipsx;
    // With 2 columns and 4 rows, slipCount 5 gives column 1 and row 5 / 2 = 2.
    const int row = (slipCount / slipsx) % slipsy;
    if (item >= 0) {
        xorig = roundDots(double(column) * sizex / slipsx);
        yorig = roundDots(double(row) * sizey / slipsy);
        if (formFunc)
            formFunc(*this, item, xorig, yorig);
    }
    ++slipCount;
}

int formPrinter::getNrPages(int nrforms) const
{
    if (slipsPerPage <= 0)
        return 0;
    // Rounds up: 9 forms at 4 a page give (9 + 3) / 4 = 3 pages.
    return (nrforms + slipsPerPage - 1) / slipsPerPage;
}

void formPrinter::adjustOrigin(double width, double height)
{
    // The shift is added to the present origin, so a second call for the same form would move it
    // again. A form larger than its slot moves left or up.
    yorig += roundDots((double(sizey) / slipsy - height) / 2);
    xorig += roundDots((double(sizex) / slipsx - width) / 2);
}

int formPrinter::xpix(double xpos) const
{
    return roundDots(cmToInch(xpos) * pixintx + xorig);
}

int formPrinter::ypix(double ypos) const
{
    return roundDots(cmToInch(ypos) * pixinty + yorig);
}

int formPrinter::lenx(double cm) const
{
    return roundDots(cmToInch(cm) * pixintx);
}

int formPrinter::leny(double cm) const
{
    return roundDots(cmToInch(cm) * pixinty);
}

void formPrinter::text(double xpos, double ypos, const std::string& s)
{
    cvs.rotateText(s, 0, xpix(xpos), ypix(ypos));
}

void formPrinter::textr(double xpos, double ypos, const std::string& s)
{
    cvs.rotateText(s, 0, roundDots(cmToInch(xpos) * pixintx + xorig - cvs.textWidth(s)), ypix(ypos));
}

void formPrinter::textc(double xpos, double ypos, const std::string& s)
{
    cvs.rotateText(s, 0, roundDots(cmToInch(xpos) * pixintx + xorig - cvs.textWidth(s) / 2.0), ypix(ypos));
}

void formPrinter::moveTo(double xpos, double ypos)
{
    penx = xpix(xpos);
    peny = ypix(ypos);
}

void formPrinter::lineTo(double xpos, double ypos)
{
    const int x = xpix(xpos);
    const int y = ypix(ypos);
    if (solidPen)
        cvs.drawLine(penx, peny, x, y, formPenWidth(pixintx));
    else
        cvs.drawDottedLine(penx, peny, x, y);
    penx = x;
    peny = y;
}

void formPrinter::box(double x1, double y1, double x2, double y2, int flags)
{
    moveTo(x1, y1);
    // The pen goes round all four corners and ends at (x1, y1) whatever the flags; flags 5 draws
    // the first and last edge and only moves along the other two.
    const struct
    {
        int flag;
        double x, y;
    } edges[] = { { 4, x2, y1 }, { 2, x2, y2 }, { 8, x1, y2 }, { 1, x1, y1 } };
    for (const auto& e : edges) {
        if (flags & e.flag)
            lineTo(e.x, e.y);
        else
            moveTo(e.x, e.y);
    }
}

void formPrinter::setSolidPen(bool solid)
{
    solidPen = solid;
}
