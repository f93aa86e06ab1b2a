#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "records/board.h"
#include "records/game.h"
#include "records/namecardprinter.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/barcodes.h"
#include "reports/formprinter.h"
#include "reports/printedforms.h"

#include <cmath>

// The barcode result slips of a round, to be scanned back when the results
// come in, and the chart of the result codes an arbiter scans for a game
// whose slip he holds.

namespace {

// How one slip's barcodes are sized: scaled to a width, or with the
// symbology's own module width at the printer's resolution; both grow with
// the competition's size factor.
struct SlipBarcodes
{
    const BarCode& bc;
    bool scaling;
    double factor;
    int ppix; // factor times the printer's dots per inch

    // The barcode of text with its top left at (x, y) cm from the slip's
    // origin, height cm high; scaled into width cm times the factor.
    void draw(
        formPrinter& p, const std::string& text, double x, double y, double width, double height, bool withText) const
    {
        if (scaling)
            bc.drawScaled(text, p.canvas(), p.xpix(x), p.ypix(y), p.lenx(factor * width), p.leny(height), withText);
        else
            bc.drawAbsolute(text, p.canvas(), p.xpix(x), p.ypix(y), p.leny(height), ppix, withText);
    }
};

std::string namePair(const Duel& d)
{
    return d.whiteName(formNoName) + " - " + d.blackName(formNoName);
}

// One slip: a game, or in a competition that records team members a board.
void printBarCodeGame(
    formPrinter& p, const CompGroup& g, const Plround& rd, const SlipBarcodes& codes, const Duel& d, bool boards)
{
    const CompetitionView& c = g.comp();
    NameCardCanvas& cvs = p.canvas();
    p.text(1.2, 0.6, formatText(txt(TXT_REP_FORM_GAME), g.groupName, rd.roundName(), d.index + 1));
    cvs.setBold(true);
    p.text(1.2, 1.5, namePair(d.pGame()));
    if (boards)
        p.text(1.2, 1.9, namePair(d));
    cvs.setBold(false);
    const std::string id = BarcodeData::getBarCodeString(codes.bc, d);
    if (c.useSimpleLayout) {
        p.text(7.5, 1.5, ".....");
        codes.draw(p, id, 1.2, 2.4, 6.6, 1.5, true);
        return;
    }
    codes.draw(p, id, 1.2, 2.4, 3.3, 1.5, true);
    const double rows[] = { 0.8, 2.0, 3.2 };
    for (int v = 1; v <= 3; ++v) {
        const double y = rows[v - 1];
        p.textr(6.6, y, resultText(v));
        codes.draw(p, BarcodeData::getBarcodeSymbol(codes.bc, v, 2), 7.2, y, 2, 1, false);
    }
}

} // namespace

bool printBarcodeForms(NameCardCanvas& cvs, CompGroup& g, int rd, const BarCode& bc)
{
    const Plround* round = g.round(rd);
    if (!round)
        return false;
    const CompetitionView& c = g.comp();
    const bool boards = c.isIndividualsTournament();
    const SlipBarcodes codes { bc, c.bcScaling, c.bcfact, int(std::lround(c.bcfact * cvs.dpiX())) };
    auto draw = [&g, round, &codes, boards](formPrinter& p, int item, int, int) {
        const Duel* d = boards ? static_cast<const Duel*>(round->getBoardIndex(item))
                               : static_cast<const Duel*>(round->games[size_t(item)].get());
        if (d)
            printBarCodeGame(p, g, *round, codes, *d, boards);
    };
    const int n = round->countBoards();
    if (n == 0)
        return false;
    auto p = formPrinter::createFormPrinter(cvs, draw, cmToInch(10), cmToInch(4.5));
    if (!p)
        return false;
    printFormsInOrder(*p, n, c.stackResultForms);
    return true;
}

bool printBarCodeResultChart(NameCardCanvas& cvs, const Competition& comp, const BarCode& bc)
{
    const bool boards = comp.isIndividualsTournament();
    const int n = boards ? int(BRES_COUNT) : int(RES_COUNT);
    auto x = [&cvs](double cm) { return int(std::lround(cmToInch(cm) * cvs.dpiX())); };
    auto y = [&cvs](double cm) { return int(std::lround(cmToInch(cm) * cvs.dpiY())); };
    const std::string title = txt(boards ? TXT_BARCODE_CHART_TEAM : TXT_BARCODE_CHART_NORMAL);
    cvs.rotateText(title + " - " + bc.name, 0, x(2), y(2));
    const int rows = (n + 1) / 2;
    const int ppix = int(std::lround(comp.bcfact * cvs.dpiX()));
    for (int v = 0; v < n; ++v) {
        const double left = 2 + 9 * (v / rows);
        const double top = 3 + 2.1 * (v % rows);
        const std::string& text = boards ? boardResultText(v) : resultText(v);
        if (!text.empty()) // code 0, no result
            cvs.rotateText(text, 0, x(left), y(top));
        const std::string code = BarcodeData::getBarcodeSymbol(bc, v, 4);
        if (comp.bcScaling)
            bc.drawScaled(code, cvs, x(left + 3), y(top), x(4 * comp.bcfact), y(1.2), false);
        else
            bc.drawAbsolute(code, cvs, x(left + 3), y(top), y(1.2), ppix, false);
    }
    return true;
}
