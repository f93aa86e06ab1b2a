/*
 * Prints forms several to a page in either page order, draws the result form of a team match, and
 * lists the participants for name cards. printResultForms gives formPrinter a drawing callback,
 * then printFormsInOrder calls printForm slot by slot with an item number, which the callback
 * turns back into a match of the round. The callback holds the group by reference and the round by
 * pointer, so both must stay alive until printing ends.
 */
#include "reports/printedforms.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/namecardprinter.h"
#include "records/plround.h"
#include "reports/formprinter.h"

// The forms of the order, the result forms of team matches and the
// participants of name cards; the barcode slips and the chart are in
// printedforms_barcodes.cpp, the pairing cards in printedforms_cards.cpp.

void printFormsInOrder(formPrinter& p, int nrforms, bool stacked)
{
    if (!stacked) {
        for (int i = 0; i < nrforms; ++i)
            p.printForm(i);
        return;
    }
    const int pages = p.getNrPages(nrforms);
    for (int k = 0; k < pages; ++k)
        for (int a = 0; a < p.slipsPerPage; ++a) {
            // With 7 forms on 3 pages of 3 slots, page 0 takes forms 0, 3 and 6; page 1 takes 1
            // and 4, then 7, which is past the last and becomes -1.
            const int i = k + a * pages;
            p.printForm(i < nrforms ? i : -1);
        }
}

namespace {

constexpr double resultFormWidth = 14.5; // cm, the form in its slot 14.7 cm wide

// One result form: the match with a row per board and the signature boxes.
void printResultFormGame(formPrinter& p, const CompGroup& g, const Plround& rd, const Game& gm)
{
    const int n = gm.nrBoards();
    p.adjustOrigin(p.lenx(resultFormWidth), p.leny(n + 3.6));
    p.setSolidPen(true);
    NameCardCanvas& cvs = p.canvas();
    const std::string white = gm.whiteName(formNoName);
    const std::string black = gm.blackName(formNoName);
    p.text(3, 0.2, formatText(txt(TXT_REP_FORM_GAME), g.groupName, rd.roundName(), gm.index + 1));
    cvs.setBold(true);
    p.text(1, 1.4, white);
    p.text(6.5, 1.4, "-");
    p.text(7.3, 1.4, black);
    p.text(12.8, 1.4, gm.resultText());
    cvs.setBold(false);
    p.box(0, 0, resultFormWidth, 2.1);
    for (int i = 0; i < n; ++i) {
        const Board& b = *gm.boards[size_t(i)];
        // Reversed colours swap only the two side labels; the names keep their columns.
        const bool reversed = b.realColorReversed();
        const double y = i + 2.4;
        p.text(0.2, y, std::to_string(i + 1));
        p.text(1, y, b.whiteName(formNoName));
        p.textr(6, y, txt(reversed ? TXT_FORM_BLACK_SIDE : TXT_FORM_WHITE_SIDE));
        p.text(6.5, y, "-");
        p.text(7.3, y, b.blackName(formNoName));
        p.textr(12.3, y, txt(reversed ? TXT_FORM_WHITE_SIDE : TXT_FORM_BLACK_SIDE));
        p.text(12.8, y, b.resultText());
        // Row 0 starts at 2.1, where the heading box ends, and the last row ends at n + 2.1, the
        // top of the signature boxes.
        p.box(0, i + 2.1, resultFormWidth, i + 3.1, 11);
    }
    const double top = n + 2.1;
    const double bottom = n + 3.6;
    p.box(0, top, resultFormWidth, bottom, 11);
    // The two lines cut the 14.5 cm width into thirds.
    for (double x : { 4.833, 9.667 }) {
        p.moveTo(x, top);
        p.lineTo(x, bottom);
    }
    p.text(0.2, n + 2.2, formatText(txt(TXT_SIGNATURE), white));
    p.text(5.033, n + 2.2, txt(TXT_SIGNATURE_BOTH));
    p.text(9.867, n + 2.2, formatText(txt(TXT_SIGNATURE), black));
}

} // namespace

bool printResultForms(NameCardCanvas& cvs, CompGroup& g, int rd)
{
    const Plround* round = g.round(rd);
    if (!round || round->nrgames() == 0)
        return false;
    auto draw = [&g, round](formPrinter& p, int item, int, int) {
        printResultFormGame(p, g, *round, *round->games[size_t(item)]);
    };
    // The slot height follows the group's board count, the drawn form the match's own: with 4
    // boards in both, 7.6 cm in a slot of 8.
    auto p = formPrinter::createFormPrinter(cvs, draw, cmToInch(14.7), cmToInch(g.boards + 4));
    if (!p)
        return false;
    printFormsInOrder(*p, round->nrgames(), g.comp().stackResultForms);
    return true;
}

// The list does not own its participants. An unknown repno gives an empty list, and repno 2 goes
// by comp alone, whichever group g is.
std::vector<const Rated*> nameCardParticipants(const Competition& comp, const CompGroup& g, int repno)
{
    std::vector<const Rated*> list;
    switch (repno) {
    case 0:
        for (const auto& pl : g.players)
            list.push_back(pl.get());
        break;
    case 1:
        for (const auto& pl : g.players)
            for (int i = 0; i < pl->nrIndividuals(); ++i)
                list.push_back(pl->individual(i));
        break;
    case 2:
        if (const Player* pl = comp.selectedPlayer())
            list.push_back(pl);
        break;
    default:
        break;
    }
    return list;
}
