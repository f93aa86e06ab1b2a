/*
 * Compares what players scored in rated games with what their ratings led one to expect, either
 * per round or per opponent. Both reports compute the standings first, because the tables list
 * players by position, and both get their cell texts from reportExpectancyText. The table by round
 * works out each cell when the matrix writer asks for it, reading the kind of figure from
 * grp.rptyp. The table by player sums all rounds beforehand and parks the finished texts in
 * grp.scores until the matrix is written.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "records/absence.h"
#include "records/document.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/documentfactory.h"
#include "reports/groupreports.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// What a result gives white (first) and black: 1 a win, 0.5 half a point,
// 0 nothing.
std::pair<double, double> expectancyPoints(int reslt)
{
    // The two values need not add up to 1: a result where white draws and black loses gives 0.5
    // and 0. Codes not listed give nothing to either side, though addGame still counts the game.
    switch (reslt) {
    case RES_WHITE_WINS:
    case RES_FORF_WHITE_WINS:
        return { 1, 0 };
    case RES_BLACK_WINS:
    case RES_FORF_BLACK_WINS:
        return { 0, 1 };
    case RES_DRAW:
    case RES_DRAW_PLUS_MINUS:
    case RES_DRAW_MINUS_PLUS:
    case RES_FORF_DRAW:
        return { 0.5, 0.5 };
    case RES_WHITE_DRAWS_BLACK_LOSES:
    case RES_FORF_WHITE_DRAWS_BLACK_LOSES:
        return { 0.5, 0 };
    case RES_WHITE_LOSES_BLACK_DRAWS:
    case RES_FORF_WHITE_LOSES_BLACK_DRAWS:
        return { 0, 0.5 };
    default:
        return { 0, 0 };
    }
}

// What an external result gives the member: 1 "Member wins", 2 "Member
// draws", 4 and 5 the draws with a plus or minus.
double externalPoints(int extresult)
{
    switch (extresult) {
    case 1:
        return 1;
    case 2:
    case 4:
    case 5:
        return 0.5;
    default:
        return 0;
    }
}

std::pair<std::string, std::string> expectancyRoundNameDate(const CompGroup& grp, int rd)
{
    // Outside the rounds both texts are empty, and the heading is written without them.
    if (rd < 0 || rd >= grp.nrrounds())
        return {};
    const Plround& r = *grp.rounds[size_t(rd)];
    return { r.roundName(), r.dateString() };
}

// A player's rated games of a round summed up: n of them, w points
// against the expected we.
struct ExpectancySum
{
    // Starting from zero matters: a sum that nothing was added to keeps n at 0, which is shown as
    // ".".
    int n = 0;
    double w = 0;
    double we = 0;
};

// What side `white` of g adds to its player's sum (a game that counts for
// his rating).
void addGame(ExpectancySum& sum, const Game& g, bool white)
{
    const auto [whitePoints, blackPoints] = expectancyPoints(g.reslt);
    ++sum.n;
    sum.w += white ? whitePoints : blackPoints;
    sum.we += white ? g.whiteExpectancy(3) : g.blackExpectancy(3);
}

// What a rated game against an external opponent adds.
void addAbsence(ExpectancySum& sum, const Absence& a)
{
    ++sum.n;
    sum.w += externalPoints(a.extresult);
    sum.we += a.playerExpectancy(3);
}

} // namespace

std::string GroupReports::reportExpectancyText(int etype, int n, double w, double we, double k)
{
    // Tells a player without rated games from one who scored exactly as expected, whose figure is
    // 0.0 or 0.00. With k 20, w 1.5 and we 1.1, type 1 gives 8.0 and type 2 gives 0.40.
    if (n == 0)
        return ".";
    if (etype == 1)
        return formatText("%5.1f", k * (w - we));
    if (etype == 2)
        return formatText("%5.2f", w - we);
    return "*";
}

std::string GroupReports::reportExpectancyByRoundCell(int pl, int rd) const
{
    if (pl < 0 || pl >= grp.nrplayers() || rd < 0 || rd >= grp.nrrounds())
        return ".";
    const Player& p = *grp.players[size_t(pl)];
    const Plround& round = *grp.rounds[size_t(rd)];
    ExpectancySum sum;
    // Without a positive start rating nothing is summed, so the cell becomes "." even if games
    // were played.
    if (p.startRating() > 0) {
        for (const auto& g : round.games) {
            // Each colour has its own test, since a game may count for one of its players and not
            // for the other.
            if (g->whitenr == pl && g->isWhiteRatingGame())
                addGame(sum, *g, true);
            if (g->blacknr == pl && g->isBlackRatingGame())
                addGame(sum, *g, false);
        }
        for (const auto& a : round.absences)
            if (a->playernr == pl && a->isRatingAbsence())
                addAbsence(sum, *a);
    }
    return reportExpectancyText(grp.rptyp, sum.n, sum.w, sum.we, p.kfactor());
}

std::vector<int> GroupReports::expectancyByRoundLengths(int rd) const
{
    // The sums of every player from one pass over the round, in the order
    // the cell adds them up, so that each text comes out as its cell's.
    const size_t n = grp.players.size();
    // One sum per player lets a single pass serve all of them. With 100 players and 50 games that
    // is 50 games visited, where asking for each cell would visit 5000. The round must exist, as
    // rd is used as an index directly.
    std::vector<ExpectancySum> sums(n);
    const Plround& round = *grp.rounds[size_t(rd)];
    // Checks the index before the rating and stands first in the conditions below, so a number
    // outside the player list never reaches sums.
    const auto rated = [&](int pl) { return pl >= 0 && size_t(pl) < n && grp.players[size_t(pl)]->startRating() > 0; };
    for (const auto& g : round.games) {
        if (rated(g->whitenr) && g->isWhiteRatingGame())
            addGame(sums[size_t(g->whitenr)], *g, true);
        if (rated(g->blacknr) && g->isBlackRatingGame())
            addGame(sums[size_t(g->blacknr)], *g, false);
    }
    for (const auto& a : round.absences)
        if (rated(a->playernr) && a->isRatingAbsence())
            addAbsence(sums[size_t(a->playernr)], *a);
    std::vector<int> lengths(n);
    for (size_t pl = 0; pl < n; ++pl) {
        const ExpectancySum& sum = sums[pl];
        // Must format with the same type and K-factor as reportExpectancyByRoundCell, or the
        // column would be sized for other texts than those written.
        lengths[pl] = static_cast<int>(
            utf8Length(reportExpectancyText(grp.rptyp, sum.n, sum.w, sum.we, grp.players[pl]->kfactor())));
    }
    return lengths;
}

void GroupReports::reportExpectancyByRound(
    const std::string& fn, int rd, const std::string& sep, int docType, int etype)
{
    // Set before the matrix is written, because both callbacks below read the type from the group;
    // it stays set afterwards.
    grp.rptyp = etype;
    grp.calcranking(rd, {}, comp.mainorder, -1);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    auto [name, date] = expectancyRoundNameDate(grp, rd);
    writeHeading(*doc, formatText(txt(TXT_REP_EXPECTANCY_ROUND), name, date));
    reportPlayerRoundMatrix(
        *doc, rd, 3, false, [this](int pl, int r) { return reportExpectancyByRoundCell(pl, r); }, 5,
        CellAlignment::Right, {}, [this](int r) { return expectancyByRoundLengths(r); });
    doc->close();
}

void GroupReports::reportExpectancy(const std::string& fn, int rd, const std::string& sep, int docType, int etype)
{
    grp.calcranking(rd, {}, comp.mainorder, -1);
    const size_t n = grp.players.size();
    // Rows are the player whose figure it is, columns his opponent. Repeated meetings add up in
    // the same cell.
    std::vector<std::vector<int>> count(n, std::vector<int>(n));
    std::vector<std::vector<double>> w(n, std::vector<double>(n));
    std::vector<std::vector<double>> we(n, std::vector<double>(n));
    // The second bound lets rd lie past the last round; the rounds that exist are then summed.
    for (int r = 0; r <= rd && r < grp.nrrounds(); ++r)
        for (const auto& g : grp.rounds[size_t(r)]->games) {
            const int wn = g->whitenr;
            const int bn = g->blacknr;
            // Both numbers serve as indices below, so a game lacking a listed player on either
            // side is left out.
            if (wn < 0 || bn < 0 || size_t(wn) >= n || size_t(bn) >= n)
                continue;
            const auto [white, black] = expectancyPoints(g->reslt);
            // The two sides are booked apart, so count[i][j] and count[j][i] can differ, for
            // instance when only one of the players has a start rating.
            if (g->isWhiteRatingGame() && grp.players[size_t(wn)]->startRating() > 0) {
                ++count[size_t(wn)][size_t(bn)];
                w[size_t(wn)][size_t(bn)] += white;
                we[size_t(wn)][size_t(bn)] += g->whiteExpectancy(3);
            }
            if (g->isBlackRatingGame() && grp.players[size_t(bn)]->startRating() > 0) {
                ++count[size_t(bn)][size_t(wn)];
                w[size_t(bn)][size_t(wn)] += black;
                we[size_t(bn)][size_t(wn)] += g->blackExpectancy(3);
            }
        }
    grp.scores.assign(n);
    // Each row uses its own player's K-factor, so mirrored cells need not cancel out. If i has 40
    // and j has 20, and i wins with 0.5 expected on both sides, type 1 shows 20.0 for i and -10.0
    // for j.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            grp.scores.at(i, j) = i == j
                ? txt(TXT_COLPREF_DIAGONAL)
                : reportExpectancyText(etype, count[i][j], w[i][j], we[i][j], grp.players[i]->kfactor());
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    auto [name, date] = expectancyRoundNameDate(grp, rd);
    writeHeading(*doc, formatText(txt(TXT_REP_EXPECTANCY_PLAYER), name, date));
    reportPlayerPlayerMatrix(*doc, rd, 3, true, 0,
        [this](int row, int column) { return reportXTableCell(row, column); }, 5, CellAlignment::Right, {});
    // Only now may the texts go: the callback above reads them while the matrix is being written.
    CompGroup::clearXTableData(grp.scores);
    doc->close();
}
