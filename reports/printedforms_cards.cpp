/*
 * Draws one pairing card per participant, large with a column per round or compact with a row per
 * round. printPairingCards first sets ppcRounds and recalculates the ranking, because the drawing
 * callbacks read both; they turn a form item into a player index through g.ranking. Each card
 * draws its grid and headings, then goes through the rounds, where cardRoundEntry condenses a game
 * or absence into a RoundEntry and the totals come from the group's history tables. For the
 * compact card, compactCardPrinter must settle pcColHeight before printing, as the slot height and
 * row positions depend on it.
 */
#include "competition/compgroup.h"
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/rankcolumns.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/namecardprinter.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/formprinter.h"
#include "reports/printedforms.h"

#include <algorithm>

// The pairing cards: one card per participant with a column (large card)
// or a row (compact card) per round, filled up to the round they are
// printed after.

namespace {

// What a card shows of one participant in one round.
struct RoundEntry
{
    int opponent = -1; // player index; -1 none (an absence or nothing)
    int table = -1; // game index
    bool absent = false; // an absence instead of a game
    std::string absence; // the absence kind's text
    std::string color; // "w", "b" or empty
    std::string result;
    std::string floatArrow; // the float against the opponent, from the second round on
    bool numbers = false; // balance, score and tie-breaks are shown
};

// The value of player pl at round index u, or 0 where the table has no such row or column, so a
// card can be drawn even if a history is shorter than its rounds.
double cardHistory(const std::vector<RealArray>& table, int pl, int u)
{
    if (pl < 0 || size_t(pl) >= table.size() || u < 0 || size_t(u) >= table[size_t(pl)].size())
        return 0;
    return table[size_t(pl)][size_t(u)];
}

// Reads the integer table plbal with the same fallback to 0 as cardHistory.
int cardBalance(const CompGroup& g, int pl, int u)
{
    if (pl < 0 || size_t(pl) >= g.plbal.size() || u < 0 || size_t(u) >= g.plbal[size_t(pl)].size())
        return 0;
    return g.plbal[size_t(pl)][size_t(u)];
}

// The empty string is static because a reference to it is returned.
const std::string& cardColorLetter(Colour color)
{
    static const std::string none;
    return color == Colour::White ? txt(TXT_SYM_WHITE) : color == Colour::Black ? txt(TXT_SYM_BLACK) : none;
}

// Scores within 10^-5 count as equal: they are sums of halves and of
// fractional tie scores.
std::string cardFloatArrow(const CompGroup& g, int pl, int opp, int u)
{
    // The first round has no earlier score to compare, and an absence has no opponent.
    if (u < 1 || opp < 0)
        return {};
    // Compares the scores both players brought into the round: for u = 3, the fourth round, the
    // entries at index 2 are read.
    const int c = theTools.cmp(cardHistory(g.plscr, pl, u - 1), cardHistory(g.plscr, opp, u - 1), -5, false);
    return c > 0 ? txt(TXT_ARROW_DOWN) : c < 0 ? txt(TXT_ARROW_UP) : std::string();
}

// A game takes precedence over an absence. With neither, or without the round, the entry keeps its
// defaults, and the card shows just the round number.
RoundEntry cardRoundEntry(const CompGroup& g, int pl, int u)
{
    RoundEntry e;
    const Plround* rd = g.round(u);
    if (!rd)
        return e;
    int cnt = 0;
    if (const Game* gm = rd->getPlayerGame(pl, cnt)) {
        const Rated* rt = g.player(pl);
        e.opponent = gm->whitenr == pl ? gm->blacknr : gm->whitenr;
        e.table = gm->index;
        e.color = cardColorLetter(gm->playerColor(rt));
        e.result = absenceText(gm->playerResult(rt));
        e.floatArrow = cardFloatArrow(g, pl, e.opponent, u);
        // A game without a result still shows opponent, table and colour, but its totals are held
        // back.
        e.numbers = gm->reslt != RES_NONE;
    } else if (const Absence* a = rd->getPlayerAbsence(pl, {})) {
        e.absent = true;
        e.absence = absenceText(a->reason);
        e.color = cardColorLetter(memberColour(a->abscolor));
        // Win to loss and forfeit win to forfeit loss show their own text as the result. Both
        // kinds of bye share the pairing bye's text, and other reasons leave the result empty.
        if ((a->reason >= ABS_WIN && a->reason <= ABS_LOSS)
            || (a->reason >= ABS_FORF_WIN && a->reason <= ABS_FORF_LOSS))
            e.result = absenceText(a->reason);
        else if (a->reason == ABS_PAIRING_BYE || a->reason == ABS_MANUAL_BYE)
            e.result = absenceText(ABS_PAIRING_BYE);
        e.numbers = true;
    }
    return e;
}

std::string cardScoreText(const CompGroup& g, int pl, int u)
{
    return theTools.flstr(cardHistory(g.plscr, pl, u), g.comp().scoreDigits, g.comp().scoreDecimals);
}

// The heading both cards share, at y from the card's top.
void cardHeading(formPrinter& p, const CompGroup& g, int pl, double y)
{
    const Player& player = *g.player(pl);
    NameCardCanvas& cvs = p.canvas();
    cvs.setFontSize(8);
    cvs.setBold(true);
    p.text(0.1, y, formatText(txt(TXT_CARD_NAME), player.displayName()));
    p.text(10, y, formatText(txt(TXT_CARD_NR), pl + 1));
    cvs.setBold(false);
    p.text(5, y, formatText(txt(TXT_CARD_FEDERATION), player.federation(-1)));
    p.text(7.5, y, formatText(txt(TXT_CARD_RATING), player.startRating()));
}

// --- the large card: a column per round, at least eleven

constexpr double largeColumn = 0.8; // cm per round
constexpr double largeLabels = 2.5; // cm of the row labels
// Divided into eleven rows of about 0.65 cm: the heading and the ten labelled rows.
constexpr double largeHeight = 7.2;
constexpr double largeRow = largeHeight / 11;

// The slot width and the drawn grid both use this count, so they must change together. With 9
// target rounds and 7 rounds held it gives 11, a card of 11 x 0.8 + 2.5 = 11.3 cm.
int largeRounds(const CompGroup& g)
{
    return std::max({ g.tgtrounds, g.nrrounds(), 11 });
}

void largeCardRound(formPrinter& p, const CompGroup& g, int pl, int u)
{
    // The middle of the round's column: 2.5 + 0.4 = 2.9 cm for the first round.
    const double x = largeLabels + (u + 0.5) * largeColumn;
    auto row = [&](int k, const std::string& s) {
        if (!s.empty())
            p.textc(x, 0.2 + k * largeRow, s);
    };
    row(1, std::to_string(u + 1));
    // Rounds after the one the cards are printed for keep only their number, leaving the column
    // free to be filled in by hand.
    if (u > g.ppcRounds)
        return;
    const RoundEntry e = cardRoundEntry(g, pl, u);
    if (e.opponent >= 0)
        row(2, std::to_string(e.opponent + 1));
    else if (e.absent)
        row(2, "-");
    if (e.table >= 0)
        row(3, std::to_string(e.table + 1));
    row(4, e.color);
    row(6, e.result);
    row(8, e.floatArrow);
    if (!e.numbers)
        return;
    const CompetitionView& c = g.comp();
    row(5, formatText("%d", cardBalance(g, pl, u)));
    row(7, cardScoreText(g, pl, u));
    row(9, theTools.flstr(cardHistory(g.plbhlz, pl, u), c.bhlzDigits, c.bhlzDecimals));
    row(10, theTools.flstr(cardHistory(g.plsb, pl, u), c.sbrgrDigits, c.sbrgrDecimals));
}

void printPairingCardPlayer(formPrinter& p, const CompGroup& g, int pl)
{
    const int R = largeRounds(g);
    const double width = R * largeColumn + largeLabels;
    p.adjustOrigin(p.lenx(width), p.leny(largeHeight));
    p.setSolidPen(true);
    for (int i = 0; i <= 11; ++i) {
        p.moveTo(0, i * largeRow);
        p.lineTo(width, i * largeRow);
    }
    for (double x : { 0.0, width }) {
        p.moveTo(x, 0);
        p.lineTo(x, largeHeight);
    }
    // The column lines start below the heading row so that they do not cut through its text; the
    // line for k = 0 separates the labels from the first round.
    for (int k = 0; k < R; ++k) {
        p.moveTo(largeLabels + k * largeColumn, largeRow);
        p.lineTo(largeLabels + k * largeColumn, largeHeight);
    }
    cardHeading(p, g, pl, 0.2);
    // The order must match the row numbers in largeCardRound: labels[k - 1] names row k, so the
    // balance, at index 4, belongs to row 5.
    const TextId labels[] = { TXT_CARD_ROUND, TXT_CARD_OPPONENT, TXT_CARD_TABLE, TXT_CARD_COLOR, TXT_CARD_BALANCE,
        TXT_CARD_RESULT, TXT_CARD_TOTAL_SCORE, TXT_CARD_FLOAT, TXT_CARD_BUCHHOLZ, TXT_CARD_SB };
    for (int k = 1; k <= 10; ++k)
        p.text(0.1, 0.2 + k * largeRow, txt(labels[k - 1]));
    for (int u = 0; u < R; ++u)
        largeCardRound(p, g, pl, u);
}

// --- the compact card: a row per round

constexpr double compactWidth = 11.7;

int compactRounds(const CompGroup& g)
{
    return std::max(g.tgtrounds, g.nrrounds());
}

// A free column (pcflex1, pcflex2) centred on x.
void compactFlex(formPrinter& p, const CompGroup& g, int flex, double x, double y, int pl, int u, const RoundEntry& e)
{
    // Numbers are right-aligned a little past the centre x, the arrow is centred, and an unknown
    // flex value leaves the cell blank.
    const CompetitionView& c = g.comp();
    switch (flex) {
    case 1:
        p.textr(x + 0.3, y, theTools.flstr(cardHistory(g.plbhlz, pl, u), c.bhlzDigits, c.bhlzDecimals));
        break;
    case 2:
        p.textr(x + 0.4, y, theTools.flstr(cardHistory(g.plsb, pl, u), c.sbrgrDigits, c.sbrgrDecimals));
        break;
    case 3:
        p.textr(x + 0.3, y, theTools.flstr(cardHistory(g.plbhlzscr, pl, u), c.bhlzDigits, c.bhlzDecimals));
        break;
    case 4:
        if (!e.floatArrow.empty())
            p.textc(x, y, e.floatArrow);
        break;
    default:
        break;
    }
}

void compactCardRound(formPrinter& p, const CompGroup& g, int pl, int u)
{
    // Two rows precede the rounds, and the text sits a quarter row below its row's top: with rows
    // of 0.8 cm the first round's row starts at 1.6 and its text at 1.8.
    const double y = (2.25 + u) * g.pcColHeight;
    p.textc(0.5, y, std::to_string(u + 1));
    if (u > g.ppcRounds)
        return;
    const RoundEntry e = cardRoundEntry(g, pl, u);
    if (e.opponent >= 0) {
        const Player* opp = g.player(e.opponent);
        p.text(1.3, y, formatText("%d %s", e.opponent + 1, opp ? opp->displayName() : std::string()));
    } else if (e.absent) {
        p.text(1.3, y, e.absence);
    }
    if (!e.color.empty())
        p.textc(6.2, y, e.color);
    if (!e.result.empty())
        p.textc(8.2, y, e.result);
    if (!e.numbers)
        return;
    p.textr(7.3, y, formatText("%d", cardBalance(g, pl, u)));
    p.textr(9.5, y, cardScoreText(g, pl, u));
    // 10.2 and 11.2 are the centres of the last two columns, 9.7 to 10.7 and 10.7 to 11.7.
    compactFlex(p, g, g.comp().pcflex1, 10.2, y, pl, u, e);
    compactFlex(p, g, g.comp().pcflex2, 11.2, y, pl, u, e);
}

// An index outside the title table gives an empty heading instead of reading past its end.
const std::string& flexTitle(int flex)
{
    static const std::string none;
    return flex >= 0 && size_t(flex) < ABBR_PCFLEX.size() ? ABBR_PCFLEX[size_t(flex)] : none;
}

void printPairingCardPlayerAS(formPrinter& p, const CompGroup& g, int pl)
{
    // The grid has R + 2 rows: the heading, the column titles and one per round.
    const int R = compactRounds(g);
    const double h = g.pcColHeight;
    const double height = (R + 2) * h;
    p.adjustOrigin(p.lenx(compactWidth), p.leny(height));
    p.setSolidPen(true);
    for (int e = 0; e <= R + 2; ++e) {
        p.moveTo(0, e * h);
        p.lineTo(compactWidth, e * h);
    }
    for (double x : { 0.0, 1.0, 5.7, 6.7, 7.7, 8.7, 9.7, 10.7, compactWidth }) {
        // Only the outer edges reach the top; the inner lines begin under the heading row.
        p.moveTo(x, x == 0.0 || x == compactWidth ? 0 : h);
        p.lineTo(x, height);
    }
    cardHeading(p, g, pl, 0.25 * h);
    const double y = 1.25 * h;
    p.textc(0.5, y, txt(TXT_CARD_RD));
    p.text(1.3, y, TXT_RCOL[size_t(rcol::Name)]);
    p.textc(6.2, y, txt(TXT_CARD_COL));
    p.textc(7.2, y, ABBR_RCOL[size_t(rcol::ColorBalance)]);
    p.textc(8.2, y, txt(TXT_CARD_RES));
    p.textc(9.2, y, ABBR_RCOL[size_t(rcol::Score)]);
    p.textc(10.2, y, flexTitle(g.comp().pcflex1));
    p.textc(11.2, y, flexTitle(g.comp().pcflex2));
    for (int u = 0; u < R; ++u)
        compactCardRound(p, g, pl, u);
}

// The compact card's printer: rows of 0.8 cm, shrunk by 0.1 cm down to
// 0.4 cm until a card fits on the page; null after the error when none does.
std::unique_ptr<formPrinter> compactCardPrinter(NameCardCanvas& cvs, CompGroup& g, formPrinter::FormFunc draw)
{
    const int R = compactRounds(g);
    g.pcColHeight = 0.8;
    // Built directly instead of through createFormPrinter, so that a height that does not fit can
    // be retried with setSlips before an error is shown.
    auto p = std::make_unique<formPrinter>(cvs, std::move(draw), cmToInch(11.9), cmToInch((R + 2) * g.pcColHeight));
    // The limit lies halfway between two steps, so rounding in the repeated subtraction cannot add
    // or drop one: 0.5 still shrinks to 0.4, and 0.4 stops.
    while (p->slipsPerPage == 0 && g.pcColHeight > 0.45) {
        g.pcColHeight -= 0.1;
        p->setSlips(cmToInch(11.9), cmToInch((R + 2) * g.pcColHeight));
    }
    if (p->slipsPerPage > 0)
        return p;
    DialogForm->runError(txt(TXT_FORM_NO_SPACE));
    return nullptr;
}

} // namespace

bool printPairingCards(NameCardCanvas& cvs, CompGroup& g, int rd, int repno)
{
    // Rejected before the group's ppcRounds and ranking are touched.
    if (repno != 1 && repno != 2)
        return false;
    g.ppcRounds = rd;
    g.calcFullRanking(rd, g.comp().mainorder, -1);
    // Looks the ranking up only when a card is drawn, so it sees the order calcFullRanking has
    // just set.
    const auto ranked = [&g](int item) { return g.ranking[size_t(item)]; };
    std::unique_ptr<formPrinter> p;
    if (repno == 1) {
        auto draw = [&g, ranked](formPrinter& fp, int item, int, int) { printPairingCardPlayer(fp, g, ranked(item)); };
        // The slot is 0.5 cm wider and 0.8 cm higher than the drawn card, which leaves room
        // between cards.
        p = formPrinter::createFormPrinter(cvs, draw, cmToInch(largeRounds(g) * largeColumn + 3), cmToInch(8));
    } else {
        auto draw
            = [&g, ranked](formPrinter& fp, int item, int, int) { printPairingCardPlayerAS(fp, g, ranked(item)); };
        p = compactCardPrinter(cvs, g, draw);
    }
    if (!p)
        return false;
    // Bounded by the ranking's size too, because ranked indexes it without a check.
    const int n = std::min(g.nrplayers(), int(g.ranking.size()));
    printFormsInOrder(*p, n, g.comp().stackResultForms);
    return n > 0;
}
