/*
 * Holds the steps of a dump that do not depend on the output format: choosing the writer, groups
 * and rounds, filtering games and absences, turning codes into numbers or texts, rounding scores
 * and building the cross table. Data flows from the competition through these helpers to the
 * format's own methods. For player histories the order matters: resetAbsenceCounts comes first,
 * then countAbsence for the absences in round order, as historyEntries delivers them.
 */
#include "exchange/xmldump.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/xtablecells.h"
#include "exchange/dumpchoices.h"
#include "foundation/enumtables.h"
#include "foundation/filecodes.h"
#include "foundation/settings.h"
#include "pairing/pairings.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/columntext.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>

using columntext::entry;

XmlDump::XmlDump(Competition& comp, const XmlDumpOptions& options)
    : opt(options)
    , ofs(options.internalIndices ? 0 : 1)
    , comp(comp)
    , hideZeroDivs(comp, false)
{
}

// The guard member restores hideZeroDivs; x and jw are plain pointers and are not deleted here.
XmlDump::~XmlDump() = default;

std::string XmlDump::fileName() const
{
    // The dot is added even when ext is empty. With an empty baseDir the bare name is relative to
    // the current folder.
    const std::string name = opt.baseName + "." + opt.ext;
    return opt.baseDir.empty() ? name : opt.baseDir + "/" + name;
}

std::string XmlDump::dumpfile()
{
    // Any DumpType other than 1 and 2 is written as XML.
    if (opt.DumpType == 1 || opt.DumpType == 2)
        return reportJsonDump();
    return reportXMLDump();
}

std::vector<CompGroup*> XmlDump::chosenGroups() const
{
    return dumpGroups(comp, opt.selectedGroups);
}

std::vector<int> XmlDump::chosenRankOrders() const
{
    return dumpRankOrders(comp, opt.selectedRankings);
}

std::vector<int> XmlDump::chosenRounds(const CompGroup& grp, int choice) const
{
    return dumpRounds(grp, choice);
}

std::string XmlDump::value(int mode, int intv, const std::string& desc) const
{
    return mode == 1 && opt.listValues ? std::to_string(intv) : desc;
}

void XmlDump::checkGroup(CompGroup& grp)
{
    if (!theSettings->checkRanking)
        return;
    // Checks 1 and 2 are always made, 3 only in FIDE mode, over rounds 0 to the selected one. No
    // result is used, so problems do not stop the dump.
    RoundCheck checks { 1, 2 };
    if (comp.fideMode)
        checks.add(3);
    grp.compok(0, grp.actRound, checks);
}

bool XmlDump::withBoards() const
{
    return comp.isIndividualsTournament() && opt.dumpIndividuals;
}

bool XmlDump::isAmsterdam() const
{
    return comp.pairingsyst == SYSTEM_AMSTERDAM;
}

// rd must be an existing round, as it is not checked. The pointers are borrowed from the round,
// which keeps ownership.
std::vector<Game*> XmlDump::countedGames(const CompGroup& grp, int rd) const
{
    std::vector<Game*> out;
    for (const auto& g : grp.rounds[size_t(rd)]->games)
        if (g->countResult(16))
            out.push_back(g.get());
    return out;
}

std::vector<Absence*> XmlDump::countedAbsences(const CompGroup& grp, int rd) const
{
    std::vector<Absence*> out;
    for (const auto& a : grp.rounds[size_t(rd)]->absences)
        if (a->countResult(16))
            out.push_back(a.get());
    return out;
}

XmlDump::PlayerEntries XmlDump::historyEntries(CompGroup& grp, int rd) const
{
    // One pass over the rounds instead of one per player: a group of
    // thousands of players would otherwise walk every round once per player.
    PlayerEntries out(size_t(grp.nrplayers()));
    auto add = [&out](int pl, const HistoryEntry& e) {
        // Drops numbers that belong to no player of the group: a game with whitenr 4 and blacknr
        // -1 adds one entry, for player 4.
        if (pl >= 0 && pl < int(out.size()))
            out[size_t(pl)].push_back(e);
    };
    // An rd past the last round is cut off at the last round.
    for (int r = 0; r <= rd && r < grp.nrrounds(); ++r) {
        for (Game* g : countedGames(grp, r)) {
            add(g->whitenr, { r, Colour::White, g, nullptr });
            add(g->blacknr, { r, Colour::Black, g, nullptr });
        }
        for (Absence* a : countedAbsences(grp, r))
            add(a->playernr, { r, Colour::None, nullptr, a });
    }
    return out;
}

void XmlDump::resetAbsenceCounts(Player& pl) const
{
    pl.nrabs = 0;
    // Gives nrabsp one zero per period; countAbsence skips the period count for an index outside
    // this size.
    pl.nrabsp.assign(size_t(comp.nrperiods()), 0);
}

void XmlDump::countAbsence(Player& pl, const Absence& ab) const
{
    // Absences with message and "No member" count towards the scoring
    // table's cap, in round order.
    if (ab.reason != ABS_WITH_MSG && ab.reason != ABS_NO_MEMBER)
        return;
    pl.nrabs += 1;
    const int per = ab.plrnd->period;
    // An absence in a period out of range still counts in the total nrabs.
    if (per >= 0 && per < int(pl.nrabsp.size()))
        pl.nrabsp[size_t(per)] += 1;
}

std::string XmlDump::gameResult(const Game& g) const
{
    // With listValues the number written is the file code from the mapping, not the internal
    // result value; boards and absences work alike.
    return value(1, mapToFileCode(MAP_RES, 17, g.reslt), entry(TXT_RES, g.reslt));
}

std::string XmlDump::boardResult(const Board& b) const
{
    return value(1, mapToFileCode(MAP_BRES, 13, b.reslt), entry(TXT_RESCHOICE, b.reslt));
}

std::string XmlDump::absenceReason(const Absence& ab) const
{
    return value(1, mapToFileCode(MAP_ABS, 29, ab.reason), entry(TXT_ABS, ab.reason));
}

std::string XmlDump::playerName(const CompGroup& grp, int pl) const
{
    // The cache is rebuilt only for another group or another number of players, so a name changed
    // within the same group goes unnoticed.
    if (namesOf != &grp || int(names.size()) != grp.nrplayers()) {
        names.clear();
        for (const auto& p : grp.players)
            names.push_back(p->displayName());
        namesOf = &grp;
    }
    return pl >= 0 && pl < int(names.size()) ? names[size_t(pl)] : std::string();
}

namespace {

// To the nearest multiple of 1 / scale (10 for one decimal), ties to the
// even last digit.
double roundTo(double v, double scale)
{
    // nearbyint follows the current rounding mode, which by default sends ties to even: at scale
    // 10, 0.25 becomes 2.5, then 2, giving 0.2, while 0.75 gives 0.8.
    return std::nearbyint(v * scale) / scale;
}

} // namespace

double XmlDump::roundScore(double v)
{
    return roundTo(v, 10);
}

double XmlDump::roundExpectancy(double v)
{
    return roundTo(v, 1000);
}

std::string XmlDump::memberName(int nr, const Rated* member)
{
    if (nr < 0)
        return "-";
    // A valid number without a member object gives an empty name, not "-".
    return member ? member->displayName() : std::string();
}

std::string XmlDump::extOpponentName(const Absence& ab) const
{
    if (ab.extopponent < 0)
        return "???";
    // A number past the end of the list gives an empty name instead of reading outside it.
    return ab.extopponent < comp.nrextopponents() ? comp.extOpponents[size_t(ab.extopponent)]->name : std::string();
}

bool XmlDump::hasAbsColor(const Absence& ab)
{
    // The range test relies on the order of the absence codes: a reason placed between ABS_WIN and
    // ABS_RESUMED counts as having a colour.
    return ab.reason == ABS_EXTERN || (ab.reason >= ABS_WIN && ab.reason <= ABS_RESUMED);
}

double XmlDump::plainGameScore(const Game& g, Colour color) const
{
    // Any colour other than White takes Black's score.
    const double s = color == Colour::White ? g.bareWhiteScore(comp.rankingScores, comp.addPresenceToBS)
                                            : g.bareBlackScore(comp.rankingScores, comp.addPresenceToBS);
    return roundTo(s, 1000);
}

double XmlDump::plainAbsenceScore(const Absence& ab) const
{
    const Rated* pl = ab.playerRated();
    // An absence without a rated player is scored with 0 earlier absences.
    const int nrabs = pl ? pl->effectiveNrAbs(*ab.plrnd) : 0;
    return roundTo(ab.barescore(comp.rankingScores, comp.addPresenceToBS, nrabs), 1000);
}

int XmlDump::position(const CompGroup& grp, int pl, int rd) const
{
    return grp.historyPosition(pl, rd) + ofs;
}

int XmlDump::orgPosition(const CompGroup& grp, int pl, int rd) const
{
    // The player index is tested before the round because the inner size is read through it. A
    // missing position becomes -1 + ofs: 0 when numbering from 1, -1 with internalIndices.
    if (pl < 0 || pl >= int(grp.plorgpos.size()) || rd < 0 || rd >= int(grp.plorgpos[size_t(pl)].size()))
        return -1 + ofs;
    return grp.plorgpos[size_t(pl)][size_t(rd)] + ofs;
}

void XmlDump::crossTable(CompGroup& grp, int rd,
    const std::function<void(int pl, const std::string& floatInfo, const std::vector<CrossCell>&)>& write)
{
    XTableCells xt;
    int maxmtg = 0;
    grp.makeXTableData(0, rd, xt, maxmtg);
    // A negative delay counts as none. For rd 5 the ranking goes up to round 4 without delay and
    // up to round 2 with a delay of 2.
    const int delay = std::max(comp.delayRounds, 0);
    const int per = comp.pairOnPeriod ? grp.rounds[size_t(rd)]->period : -1;
    // This replaces the group's current ranking, so a caller that needs another round's ranking
    // afterwards must calculate it again.
    grp.calcranking(rd - delay - 1, {}, comp.mainorder, per);
    Pairings pt(grp, PairingOptions {}, nullptr, comp.pairOnPeriod && comp.pairOnPeriodMutual, rd);
    const int n = grp.nrplayers();
    // One buffer serves all rows, so write must copy any cells it wants to keep after returning.
    std::vector<CrossCell> cells;
    for (int i = 0; i < n; ++i) {
        cells.clear();
        for (int j = 0; j < n; ++j) {
            // The diagonal is left out, so each row has n - 1 cells and the column must be taken
            // from opponent, not from the cell's place. That index starts at 0, without ofs.
            if (j == i)
                continue;
            const std::string& res = xt.cell(size_t(i), size_t(j));
            cells.push_back({ j, res, opt.listValues ? pt.prefpl(i, j) : pt.prefstr(i, j) });
        }
        write(i, grp.players[size_t(i)]->floatInfo(rd), cells);
    }
    pt.close();
    CompGroup::clearXTableData(xt);
}
