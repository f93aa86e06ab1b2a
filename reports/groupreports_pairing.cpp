// The group reports that look at a round through a read-only pairing
// session.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/groupstandings.h"
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/rankcolumns.h"
#include "foundation/tools.h"
#include "pairing/pairingoptions.h"
#include "pairing/pairings.h"
#include "pairing/playinfo.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "records/absence.h"
#include "records/document.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "reports/documentfactory.h"
#include "reports/groupreports.h"
#include "reports/reportcolumns.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFixedGame = 0; // Game::gametype

// Puts the group's standings back when it goes: the reports that rank the
// group for a pairing leave it as they found it.
class StandingsKeeper
{
public:
    explicit StandingsKeeper(CompGroup& grp)
        : grp(grp)
        , kept(grp)
    {
    }
    ~StandingsKeeper()
    {
        kept.restore(grp);
    }
    StandingsKeeper(const StandingsKeeper&) = delete;
    StandingsKeeper& operator=(const StandingsKeeper&) = delete;

private:
    CompGroup& grp;
    const GroupStandings kept;
};

// The standings a pairing of round rd works with: after the round the delay
// leaves, for the round's period when the pairing is on periods.
void rankForPairing(Competition& comp, CompGroup& grp, int rd)
{
    const int delay = std::max(comp.delayRounds, 0);
    int period = -1;
    if (comp.pairOnPeriod && rd >= 0 && rd < grp.nrrounds())
        period = grp.rounds[size_t(rd)]->period;
    grp.calcranking(rd - delay - 1, {}, comp.getPairingOrder(), period);
}

// Per player whether he is already placed in round rd: an absence other than
// a pairing bye, or a fixed game. Such a player is not paired with the round.
std::vector<bool> placedInRound(const CompGroup& grp, int rd)
{
    std::vector<bool> placed(size_t(grp.nrplayers()), false);
    auto place = [&placed](int pl) {
        if (pl >= 0 && size_t(pl) < placed.size())
            placed[size_t(pl)] = true;
    };
    if (const Plround* r = grp.round(rd)) {
        for (const auto& a : r->absences)
            if (a->reason != ABS_PAIRING_BYE)
                place(a->playernr);
        for (const auto& g : r->games)
            if (g->gametype == kFixedGame) {
                place(g->whitenr);
                place(g->blacknr);
            }
    }
    return placed;
}

// Per player his opponents in the games of round rd (none outside the rounds).
std::vector<std::vector<int>> opponentsInRound(const CompGroup& grp, int rd)
{
    std::vector<std::vector<int>> met(size_t(grp.nrplayers()));
    if (const Plround* r = grp.round(rd)) {
        for (const auto& g : r->games) {
            const int w = g->whitenr;
            const int b = g->blacknr;
            if (w >= 0 && b >= 0 && size_t(w) < met.size() && size_t(b) < met.size()) {
                met[size_t(w)].push_back(b);
                met[size_t(b)].push_back(w);
            }
        }
    }
    return met;
}

// The players pl cannot meet in the session, as player numbers each after a
// blank and right-aligned in numberWidth: those of his own score group,
// "  ..", those of the others.
std::string swissBarred(
    const Pairings& pt, int pl, const std::vector<std::vector<int>>& groups, size_t own, int numberWidth)
{
    auto barred = [&](const std::vector<int>& members) {
        std::string s;
        for (int other : members)
            if (other != pl && !pt.canPair(pl, other))
                s += theTools.leftpad(std::to_string(other + 1), numberWidth + 1, U' ');
        return s;
    };
    std::string s = barred(groups[own]) + "  ..";
    for (size_t k = 0; k < groups.size(); ++k)
        if (k != own)
            s += barred(groups[k]);
    return s;
}

} // namespace

void GroupReports::reportColorChart(const std::string& fn, int rd, const std::string& sep, int order, int docType)
{
    checkRounds(rd - 1);
    StandingsKeeper keeper(grp);
    rankForPairing(comp, grp, rd);
    Pairings pt(grp, PairingOptions(), nullptr, comp.pairOnPeriod && comp.pairOnPeriodMutual, rd);
    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    std::string name;
    std::string date;
    if (rd >= 0 && rd < grp.nrrounds()) {
        name = grp.rounds[size_t(rd)]->roundName();
        date = grp.rounds[size_t(rd)]->dateString();
    }
    writeHeading(*doc, formatText(txt(TXT_REP_COLOR_CHART), name, date));
    std::vector<ExtraColumn> extras { { reportColumnHeader(rcol::PairingAllocBye),
        reportColumnWidth(rcol::PairingAllocBye), reportColumnAlignment(rcol::PairingAllocBye),
        [&pt](int pl) { return theTools.bool2str(pt.canBye(pl)); } } };
    if (comp.pairingsyst == SYSTEM_SWISS)
        extras.push_back({ TXT_FLOATS[0], REPWIDTH_FLOATS, CellAlignment::Right,
            [this](int pl) { return std::to_string(grp.players[size_t(pl)]->floats()); } });
    const int opt = rd >= 0 && !comp.repAbsInColCh ? 1 : 0;
    const std::vector<std::vector<int>> met = opponentsInRound(grp, rd);
    auto cell = [&pt, &met](int row, int column) {
        const bool meet = size_t(row) < met.size()
            && std::find(met[size_t(row)].begin(), met[size_t(row)].end(), column) != met[size_t(row)].end();
        return pt.prefstrx(row, column, meet);
    };
    reportPlayerPlayerMatrix(*doc, rd, order, false, opt, cell, 3, CellAlignment::Centre, extras);
    doc->close();
    pt.close();
}

void GroupReports::reportAvailablePlayers(const std::string& fn, const std::string& sep, int docType, int rd)
{
    // The players available in the round, with their byes.
    std::vector<std::pair<int, int>> available;
    if (rd >= 0) {
        Pairings pt(grp, PairingOptions(), nullptr, false, rd);
        for (int pl = 0; pl < grp.nrplayers(); ++pl)
            if (pt.avail(pl) == playinfo::available)
                available.emplace_back(pl, pt.pi[size_t(pl)].byecount);
        pt.close();
    }
    const int byeWidth = reportColumnWidth(rcol::PairingAllocBye);
    const CellAlignment byeAlignment = reportColumnAlignment(rcol::PairingAllocBye);
    // The headers of the player list's columns "Nr.", "Name", "ID", "Rating".
    const std::string numberHeader = columnEntry(ABBR_PLC, plc::Number, std::string());
    const std::string ratingHeader = columnEntry(ABBR_PLC, plc::StartRating, std::string());
    const std::string byeHeader = reportColumnHeader(rcol::PairingAllocBye);
    // The columns of numbers are sized first, so that the rows need not be
    // kept until the table ends.
    ColumnWidths widths;
    widths.cell(0, numberHeader, CellAlignment::Right);
    widths.cell(0, std::to_string(available.size()), CellAlignment::Right);
    widths.cell(3, ratingHeader, CellAlignment::Right);
    widths.cell(4, byeHeader, byeAlignment);
    for (const auto& [pl, byes] : available) {
        widths.cell(3, std::to_string(grp.players[size_t(pl)]->startRating()), CellAlignment::Right);
        widths.cell(4, std::to_string(byes), byeAlignment);
    }

    auto doc = createReportDocument(fn, docType, sep, &comp);
    reportTitle(*doc);
    doc->startSizedTable(true, widths);
    doc->startTableRow();
    doc->writeCell(numberHeader, 3, CellAlignment::Right);
    doc->writeCell(columnEntry(ABBR_PLC, plc::Name, std::string()), 20, CellAlignment::Left);
    doc->writeCell(columnEntry(ABBR_PLC, plc::Id, std::string()), 8, CellAlignment::Left);
    doc->writeCell(ratingHeader, 6, CellAlignment::Right);
    doc->writeCell(byeHeader, byeWidth, byeAlignment);
    doc->endTableRow();
    int written = 0;
    for (const auto& [pl, byes] : available) {
        const Player& p = *grp.players[size_t(pl)];
        doc->startTableRow();
        doc->writeIntCell(++written, 3, CellAlignment::Right);
        doc->writeCell(p.displayName(), 20, CellAlignment::Left);
        doc->writeCell(p.playerId, 8, CellAlignment::Left);
        doc->writeIntCell(p.startRating(), 6, CellAlignment::Right);
        doc->writeIntCell(byes, byeWidth, byeAlignment);
        doc->endTableRow();
    }
    doc->endTable();
    doc->close();
}

void GroupReports::reportSwiss(const std::string& fn, int rd, const std::string& sep, int docType, bool all)
{
    StandingsKeeper keeper(grp);
    rankForPairing(comp, grp, rd);
    Pairings pt(grp, PairingOptions(), nullptr, comp.pairOnPeriod && comp.pairOnPeriodMutual, rd);
    // The table shows the score groups of the whole field; who is placed
    // already is left out below, not by the session.
    for (int pl = 0; pl < grp.nrplayers(); ++pl)
        pt.setAvail(pl, playinfo::available);
    createScoreGroups(grp, pt, comp.getPairingOrder());
    const std::vector<bool> placed = placedInRound(grp, rd);
    std::vector<std::vector<int>> groups;
    for (const auto& sg : pt.sgp) {
        std::vector<int> members;
        for (int pl : sg->elem)
            if (all || !placed[size_t(pl)])
                members.push_back(pl);
        if (members.empty())
            continue;
        std::stable_sort(members.begin(), members.end(),
            [this](int a, int b) { return grp.players[size_t(a)]->pairingnr < grp.players[size_t(b)]->pairingnr; });
        groups.push_back(std::move(members));
    }
    removeScoreGroups(grp, pt);

    auto doc = createReportDocument(fn, docType, sep, &comp);
    writeHeading(*doc, txt(TXT_REP_SWISS));
    const Plround* r = grp.round(rd);
    doc->writeline(comp.name + " - " + grp.groupName + " - " + (r ? r->roundName() : std::string()));
    doc->writeline("");
    size_t rows = 0;
    for (const std::vector<int>& members : groups)
        rows += members.size();
    startSteps(int(rows));
    // The lists of barred players make the rows long, so the tables are not
    // kept to be sized: the ranks and numbers, which count the players, are
    // as wide as the highest of them, and the rows are written as they come.
    // The barred players' numbers take the same width and a blank before
    // each, so four digits never run into the number before them.
    const int numberWidth = std::max(3, int(std::to_string(grp.nrplayers()).size()));
    int written = 0;
    for (size_t k = 0; k < groups.size(); ++k) {
        doc->writeline(formatText(txt(TXT_REP_SCOREGROUP), int(k + 1), grp.players[size_t(groups[k][0])]->score));
        doc->startSizedTable(false, {});
        for (int pl : groups[k]) {
            const Player& p = *grp.players[size_t(pl)];
            doc->startTableRow();
            doc->writeIntCell(p.rank + 1, numberWidth, CellAlignment::Right);
            doc->writeCell(p.displayName(), 20, CellAlignment::Left);
            if (rd > 0)
                doc->writeCell(pt.pi[size_t(pl)].colorHist(), rd, CellAlignment::Left);
            doc->writeIntCell(p.pairingnr + 1, numberWidth, CellAlignment::Right);
            doc->writeIntCell(pl + 1, numberWidth, CellAlignment::Right);
            doc->writeCell(p.pairstat(&pt), 7, CellAlignment::Left);
            doc->writeCell(formatText("%6.2f", p.score), 9, CellAlignment::Left);
            doc->writeCell(swissBarred(pt, pl, groups, k, numberWidth), 20, CellAlignment::Left);
            doc->endTableRow();
            step(++written);
        }
        doc->endTable();
        doc->writeline("");
    }
    doc->close();
    pt.close();
}
