/*
 * Computes round-robin pairings and writes them as pairing tables, each followed by a result
 * table. Pairings are made for places 1 to n, not for players; playerAt connects a place, counted
 * from 0, with a player of the group. reportBerger opens the document, chooses between pool
 * tables, a table of the whole group and blank forms, and closes it. The pool tables depend on
 * order: restorePlayerPools has to set the players' pools before sizes and places are looked up.
 */
#include "reports/bergerschemas.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "pairing/roundrobin.h"
#include "records/absence.h"
#include "records/document.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/documentfactory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace berger {

namespace {

    // Places stand in a circle, and those equally far on either side of place i + 1 meet. With an
    // even n the last place stays outside the circle and meets place i + 1; with an odd n place i
    // + 1 is free. For n = 4 the rounds m = 0, 1, 2 give 1-4 2-3, then 4-3 1-2, then 2-4 3-1.
    std::vector<Pair> bergerPairs(int n, int m, bool oddCycle)
    {
        std::vector<Pair> pairs;
        const int rounds = n % 2 == 0 ? n - 1 : n;
        // Even rounds start from the front half of the circle and odd ones from the back half: n =
        // 4 gives i = 0, 2, 1.
        const int i = m % 2 == 0 ? m / 2 : m / 2 + (n + 1) / 2;
        if (n % 2 == 0) {
            // The outside place changes colour from round to round; oddCycle reverses it, as it
            // does the other pairs.
            if ((m % 2 == 0) == oddCycle)
                pairs.push_back({ n, i + 1 });
            else
                pairs.push_back({ i + 1, n });
        }
        int a = i;
        int b = i;
        for (int k = 0; k < (n - 1) / 2; ++k) {
            a = a + 1 >= rounds ? 0 : a + 1;
            b = b - 1 < 0 ? rounds - 1 : b - 1;
            if (oddCycle)
                pairs.push_back({ b + 1, a + 1 });
            else
                pairs.push_back({ a + 1, b + 1 });
        }
        return pairs;
    }

    // Here place 1 is the fixed one when n is even, and the circle of the others turns backwards
    // by one place a round. For n = 4 the rounds give 1-4 3-2, then 3-1 2-4, then 1-2 4-3. With an
    // odd n all places turn and place i + 1 is free.
    std::vector<Pair> rutschPairs(int n, int m, bool oddCycle)
    {
        std::vector<Pair> pairs;
        const bool odd = n % 2 == 1;
        const int i = n - m - 1;
        if (!odd) {
            if ((m % 2 == 1) == oddCycle)
                pairs.push_back({ 1, i + 1 });
            else
                pairs.push_back({ i + 1, 1 });
        }
        int a = i;
        int b = i;
        // The lowest index in the circle: with an even n, index 0 is the fixed place and must be
        // left out when a and b wrap.
        const int low = odd ? 0 : 1;
        for (int t = 1; t <= (n - 1) / 2; ++t) {
            if (++a >= n)
                a = low;
            if (--b < low)
                b = n - 1;
            // Colours alternate with the distance t from the free or fixed opponent's place; an
            // odd n and an odd cycle each reverse them.
            if (((t % 2 == 1) != oddCycle) != odd)
                pairs.push_back({ b + 1, a + 1 });
            else
                pairs.push_back({ a + 1, b + 1 });
        }
        return pairs;
    }

} // namespace

std::vector<Pair> roundPairs(const CompGroup& grp, int n, int rrmethod, int r)
{
    // Also keeps n = 0 away, for which rounds would be -1.
    if (n < 2 || r < 0)
        return {};
    const int rounds = n % 2 == 0 ? n - 1 : n;
    const int m = getMrnd(grp, r, rounds);
    // Each full cycle reverses the colours: with n = 6 there are 5 rounds, so r = 7 lies in cycle
    // 1 and is reversed.
    const bool oddCycle = (r / rounds) % 2 == 1;
    switch (rrmethod) {
    case 0:
        return bergerPairs(n, m, oddCycle);
    case 1:
        return rutschPairs(n, m, oddCycle);
    default:
        return {};
    }
}

int bergerNeed(int bergertype, int size)
{
    // A size of 5 gives 11 + 5 + 1 + 1 + 2 = 20, and 21 for types 0 and 1, which have a title line
    // more. The term size + size % 2 equals the rounds plus the heading of the pairing table.
    const int lines = int(std::ceil(1.5 * (size + 2))) + size + size % 2 + 1 + 2;
    return lines + (bergertype == 0 || bergertype == 1 ? 1 : 0);
}

void restorePlayerPools(CompGroup& grp, int rd)
{
    if (rd < 0 || rd >= grp.nrrounds())
        return;
    // Cleared first, because take fills only players without an index; a player left over from
    // another round would keep the old place.
    for (auto& p : grp.players) {
        p->pool = -1;
        p->poolIndex = -1;
    }
    auto take = [&grp](int nr, int pool, int index) {
        if (nr < 0 || nr >= grp.nrplayers())
            return;
        Player& p = *grp.players[size_t(nr)];
        // The first entry with a valid index wins, so games go before byes.
        if (p.poolIndex < 0) {
            p.pool = pool;
            p.poolIndex = index;
        }
    };
    const Plround& round = *grp.rounds[size_t(rd)];
    for (const auto& g : round.games) {
        take(g->whitenr, g->pool, g->whiteidx);
        take(g->blacknr, g->pool, g->blackidx);
    }
    // A player with a bye still holds a place in the pool; other absences give none.
    for (const auto& a : round.absences)
        if (a->reason == ABS_PAIRING_BYE || a->reason == ABS_MANUAL_BYE)
            take(a->playernr, a->pool, a->absidx);
}

// Outside the Amsterdam system the whole group is one pool, and pool and rd do not matter.
// Otherwise the players' pool members must already belong to round rd.
int getPoolSize(const CompGroup& grp, int pool, int rd)
{
    if (grp.competition().pairingsyst != SYSTEM_AMSTERDAM)
        return grp.nrplayers();
    if (rd < 0 || rd >= grp.nrrounds())
        return 0;
    const Plround& round = *grp.rounds[size_t(rd)];
    int size = 0;
    for (int k = 0; k < grp.nrplayers(); ++k) {
        int cnt = 0;
        round.getPlayerGame(k, cnt);
        if (grp.players[size_t(k)]->pool == pool && cnt > 0)
            ++size;
    }
    return size;
}

} // namespace berger

namespace {

// The text as a whole number (an optional sign and digits within int), else
// dflt.
int wholeNumber(const std::string& text, int dflt)
{
    const std::string t = trimmed(text);
    // from_chars reads a minus but no plus, so a leading plus is skipped by hand.
    const char* first = t.data() + (t.size() > 1 && t[0] == '+' ? 1 : 0);
    int v = 0;
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    // The whole text must be used up: "12a" stops at the letter and gives dflt, as does a number
    // too large for int.
    return ec == std::errc() && end == t.data() + t.size() ? v : dflt;
}

} // namespace

BergerSchemas::BergerSchemas(Competition& comp, CompGroup& grp)
    : comp(comp)
    , grp(grp)
{
}

void BergerSchemas::reportBerger(
    const std::string& fn, int rd, const std::string& sep, int docType, int bergertype, const AskSize& askSize)
{
    auto doc = createReportDocument(fn, docType, sep, &comp);
    // A type without a case, or type 0 without a round, still leaves a document that is created
    // and closed.
    switch (bergertype) {
    case 0:
        if (rd >= 0)
            reportAmstSchemas(*doc, rd, comp.rrmethod);
        break;
    case 1:
        reportRRschema(*doc, rd, comp.rrmethod);
        break;
    case 2:
        reportEmptyBergerSchemas(*doc, rd, askSize);
        break;
    default:
        break;
    }
    doc->close();
}

void BergerSchemas::reportSingleBergerPairings(Document& doc, int nrPlayers, int rrmethod)
{
    doc.writeline(txt(TXT_REP_PAIRING_TABLE));
    doc.startTable(true);
    // With an odd number one player is free in each round, so it takes as many rounds as players.
    const int rounds = nrPlayers % 2 == 0 ? nrPlayers - 1 : nrPlayers;
    for (int r = 0; r < rounds; ++r) {
        doc.startTableRow();
        doc.writeCell(formatText(txt(TXT_REP_BERGER_ROUND), r + 1), 10, CellAlignment::Left);
        for (const berger::Pair& p : berger::roundPairs(grp, nrPlayers, rrmethod, r))
            doc.writeCell(std::to_string(p.white) + "-" + std::to_string(p.black), 5, CellAlignment::Centre);
        doc.endTableRow();
    }
    doc.endTable();
}

// The player index at position p of the table, -1 none.
int BergerSchemas::playerAt(int rd, int pool, int p, bool shownames) const
{
    // On a blank form the place stands for itself, which keeps the places distinct and the crosses
    // on the diagonal.
    if (!shownames)
        return p;
    if (comp.pairingsyst != SYSTEM_AMSTERDAM)
        return p < grp.nrplayers() ? p : -1;
    if (rd < 0 || rd >= grp.nrrounds())
        return -1;
    int found = -1;
    for (int k = 0; k < grp.nrplayers(); ++k) {
        const Player& pl = *grp.players[size_t(k)];
        if (pl.pool == pool && pl.poolIndex == p)
            found = k;
    }
    return found;
}

void BergerSchemas::printSingleBergerForm(
    Document& doc, int rd, int pool, int nrpl, bool shownames, bool showResults, bool showTotals)
{
    static const std::string dots = ". . . . . . . . . . ";
    static const std::string shortDots = ". . .";
    doc.writeEscapeCmd("sH1.5");
    doc.writeline(txt(TXT_REP_RESULT_TABLE));
    doc.startTable(true);
    if (nrpl < 0)
        nrpl = berger::getPoolSize(grp, pool, rd);
    doc.startTableRow();
    doc.writeCell(txt(TXT_REP_BERGER_NR), 3, CellAlignment::Left);
    doc.writeCell(txt(TXT_REP_BERGER_PLAYER), 20, CellAlignment::Left);
    for (int q = 1; q <= nrpl; ++q)
        doc.writeIntCell(q, 3, CellAlignment::Centre);
    doc.writeCell(txt(TXT_REP_BERGER_TOTAL), 5, CellAlignment::Right);
    doc.writeCell(txt(TXT_REP_BERGER_POS), 5, CellAlignment::Right);
    doc.endTableRow();
    // The size may be negative, and its cast to size_t would then be huge.
    std::vector<int> at(size_t(std::max(nrpl, 0)));
    for (int p = 0; p < nrpl; ++p)
        at[size_t(p)] = playerAt(rd, pool, p, shownames);
    // A place may have no player, or lie beyond the group on a blank form; neither may index
    // players or scores.
    auto valid = [this](int pl) { return pl >= 0 && pl < grp.nrplayers(); };
    for (int p = 0; p < nrpl; ++p) {
        const int row = at[size_t(p)];
        doc.startTableRow();
        doc.writeIntCell(p + 1, 3, CellAlignment::Centre);
        doc.writeCell(
            shownames && valid(row) ? grp.players[size_t(row)]->displayName() : dots, 20, CellAlignment::Left);
        for (int q = 0; q < nrpl; ++q) {
            const int col = at[size_t(q)];
            std::string cell;
            if (row == col)
                cell = "×";
            else if (showResults && valid(row) && valid(col))
                cell = grp.scores.cell(size_t(row), size_t(col));
            doc.writeCell(cell.empty() ? "." : cell, 3, CellAlignment::Centre);
        }
        // Only the total is ever filled in; the position stays dotted for writing by hand.
        if (showResults && showTotals && valid(row)) {
            doc.writeCell(
                trimmed(theTools.flstr(grp.players[size_t(row)]->score, comp.scoreDigits, comp.scoreDecimals)), 5,
                CellAlignment::Right);
            doc.writeCell(shortDots, 5, CellAlignment::Centre);
        } else {
            doc.writeCell(shortDots, 5, CellAlignment::Centre);
            doc.writeCell(shortDots, 5, CellAlignment::Centre);
        }
        doc.endTableRow();
    }
    doc.endTable();
    doc.writeEscapeCmd("sH");
}

void BergerSchemas::reportAmstSchemas(Document& doc, int rd, int rrmethod)
{
    int maxmtg = 3;
    // Both round arguments are rd, while reportRRschema passes 0 and rd.
    const bool showTotals = grp.makeXTableData(rd, rd, grp.scores, maxmtg);
    berger::restorePlayerPools(grp, rd);
    doc.writeEscapeCmd("st0.3");
    doc.writeEscapeCmd("se0.3");
    const std::string roundName = rd >= 0 && rd < grp.nrrounds() ? grp.rounds[size_t(rd)]->roundName() : std::string();
    for (int pool = 0;; ++pool) {
        const int size = berger::getPoolSize(grp, pool, rd);
        // The first empty pool ends the loop, so pools have to be numbered from 0 without gaps.
        if (size <= 0)
            break;
        doc.writeEscapeCmd("n" + std::to_string(berger::bergerNeed(0, size)));
        doc.writeline(
            grp.groupName + " - " + roundName + " - " + formatText(txt(TXT_REP_POOL_TITLE), theTools.inttopool(pool)));
        reportSingleBergerPairings(doc, size, rrmethod);
        doc.writeParEnd();
        printSingleBergerForm(doc, rd, pool, size, true, comp.addResultsToBergerTables, showTotals);
        doc.writeBreak();
        doc.writeParEnd();
        doc.writeEscapeCmd("sJ");
        doc.writeEscapeCmd("dH-1");
    }
    // The scores belong to the group, not to this report, so they are cleared after use.
    CompGroup::clearXTableData(grp.scores);
}

void BergerSchemas::reportRRschema(Document& doc, int rd, int rrmethod)
{
    int maxmtg = 3;
    const bool showTotals = grp.makeXTableData(0, rd, grp.scores, maxmtg);
    doc.writeline(grp.groupName);
    reportSingleBergerPairings(doc, grp.nrplayers(), rrmethod);
    doc.writeParEnd();
    // With the size given, the -1 for round and pool is not used to look one up.
    printSingleBergerForm(doc, -1, -1, grp.nrplayers(), true, comp.addResultsToBergerTables, showTotals);
    doc.writeBreak();
    doc.writeParEnd();
    CompGroup::clearXTableData(grp.scores);
}

bool BergerSchemas::reportEmptyBergerSchemas(Document& doc, int rd, const AskSize& askSize)
{
    int players = grp.nrplayers();
    int copies = 1;
    if (comp.pairingsyst == SYSTEM_AMSTERDAM) {
        players = 1;
        if (rd >= 0 && rd < grp.nrrounds())
            players = std::max(1, grp.rounds[size_t(rd)]->preferredPoolSize);
        // Rounded up so that everybody has a place: 22 players in pools of 4 need (22 + 3) / 4 = 6
        // forms.
        copies = std::max(1, (grp.nrplayers() + players - 1) / players);
    }
    std::string playersText = std::to_string(players);
    std::string copiesText = std::to_string(copies);
    // Without an askSize the suggestions are used as they are; a refusal returns before anything
    // is written.
    if (askSize && !askSize(playersText, copiesText))
        return false;
    // Parsed only after askSize has had the texts; one that is no whole number falls back to 8
    // places or 1 copy.
    const int size = wholeNumber(playersText, 8);
    const int count = wholeNumber(copiesText, 1);
    doc.writeEscapeCmd("st0.3");
    doc.writeEscapeCmd("se0.3");
    // A count of 0 or less writes no form and still returns true.
    for (int k = 0; k < count; ++k) {
        doc.writeEscapeCmd("n" + std::to_string(berger::bergerNeed(2, size)));
        reportSingleBergerPairings(doc, size, comp.rrmethod);
        doc.writeParEnd();
        printSingleBergerForm(doc, -1, -1, size, false, false, false);
        doc.writeBreak();
        doc.writeParEnd();
        doc.writeEscapeCmd("sJ");
        doc.writeEscapeCmd("dH-1");
    }
    return true;
}
