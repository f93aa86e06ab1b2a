/*
 * Cuts the pairing ranking into brackets of equal score and keeps the bracket list in step while
 * it changes. Creation walks the ranking once from top to bottom and then stamps each member with
 * its bracket number. Merges join neighbours and renumber the array, so bracket positions a caller
 * noted earlier may be out of date afterwards. The other functions work on these brackets for
 * float estimates, waiting rooms, unpairable players, colour sums and the pairing log.
 */
#include "pairing/scoregroups.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/rankorder.h"
#include "foundation/indexedlist.h"
#include "foundation/logfile.h"
#include "foundation/rankcriteria.h"
#include "pairing/pairings.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

void logPairing(const std::string& text)
{
    if (theLogFile && theLogFile->dolog(LOG_PAIRING))
        theLogFile->log(LOG_PAIRING, text);
}

bool logsPairing()
{
    return theLogFile && theLogFile->dolog(LOG_PAIRING);
}

// Keeps the group's count and every bracket's index in step with the array.
void renumber(CompGroup& grp, Pairings& pt)
{
    grp.nrsgp = int(pt.sgp.size());
    renumberFrom(pt.sgp);
}

} // namespace

int createScoreGroups(CompGroup& grp, Pairings& pt, int order)
{
    pt.sgp.clear();
    grp.nrsgp = 0;
    int first = 0;
    int last = std::min(grp.nrplayers(), int(grp.pairingrank.size())) - 1;
    while (first <= last) {
        auto sg = std::make_unique<scoreGroup>();
        const int n = createScoreGroup(grp, order, *sg, int(pt.sgp.size()), &pt, first, last);
        if (n > 0)
            pt.sgp.push_back(std::move(sg));
    }
    grp.nrsgp = int(pt.sgp.size());
    setPairingScoreGroups(grp, pt);
    logPairing("Number of score groups: " + std::to_string(grp.nrsgp));
    grp.byeOppScore = pt.sgp.empty() ? 0 : pt.sgp.back()->score - 1;
    return grp.nrsgp;
}

// The ranking must already be sorted by the criteria compared here, as only neighbours are
// gathered. With scores 3, 3, 2, 2, 2, first goes from 0 to 2 and then to 5. Without pt everyone
// counts as available.
int createScoreGroup(CompGroup& grp, int order, scoreGroup& sg, int idx, const Pairings* pt, int& first, int& last)
{
    sg.clear();
    sg.index = idx;
    auto isAvail
        = [&](int pos) { return !pt || pt->pi[size_t(grp.pairingrank[size_t(pos)])].avail == playinfo::available; };
    while (first <= last && !isAvail(first))
        ++first;
    if (first > last)
        return 0;
    const int lead = grp.pairingrank[size_t(first)];
    int i = first;
    for (; i <= last; ++i) {
        const int pl = grp.pairingrank[size_t(i)];
        if (grp.qcompare(lead, pl, SORT_SCORE_GROUP, order) != 0)
            break;
        if (isAvail(i))
            sg.addv(pl);
    }
    sg.score = grp.players[size_t(sg.elem.back())]->primaryScore;
    first = i;
    return sg.len();
}

void removeScoreGroups(CompGroup&, Pairings& pt)
{
    pt.sgp.clear();
}

bool mergeScoreGroupWithNext(CompGroup& grp, Pairings& pt, int csgp)
{
    if (csgp < 0 || csgp + 1 >= grp.nrsgp) {
        logPairing("Can't merge scoregroups " + std::to_string(csgp + 1) + " and " + std::to_string(csgp + 2));
        return false;
    }
    logPairing("Merging scoregroups " + std::to_string(csgp + 1) + " and " + std::to_string(csgp + 2));
    scoreGroup& sg = *pt.sgp[size_t(csgp)];
    // This refers to a bracket the array owns, so its members and score must be read before the
    // erase below destroys it.
    const scoreGroup& next = *pt.sgp[size_t(csgp + 1)];
    sg.mergeln = sg.len();
    sg.addgrp(&next);
    sg.score = next.score;
    sg.merged = true;
    pt.sgp.erase(pt.sgp.begin() + csgp + 1);
    renumber(grp, pt);
    return true;
}

// For csgp 0 this passes -1, which the range check refuses with a log line and false. On success
// the merged bracket sits at csgp - 1.
bool mergeScoreGroupWithPrevious(CompGroup& grp, Pairings& pt, int csgp)
{
    return mergeScoreGroupWithNext(grp, pt, csgp - 1);
}

// Bracket csgp stays as it is; those after it collapse into csgp + 1. With five brackets, csgp 1
// leaves three, the last made of 2, 3 and 4. When csgp + 1 is already the last, nothing is added
// but it is still marked merged.
bool mergeRemainingScoreGroups(CompGroup& grp, Pairings& pt, int csgp)
{
    if (csgp < 0 || csgp + 1 >= grp.nrsgp) {
        logPairing("Can't merge remaining scoregroups from " + std::to_string(csgp + 1));
        return false;
    }
    logPairing("Merging remaining score groups: " + std::to_string(csgp + 2) + "-" + std::to_string(grp.nrsgp));
    scoreGroup& sg = *pt.sgp[size_t(csgp + 1)];
    sg.mergeln = sg.len();
    sg.merged = true;
    for (size_t k = size_t(csgp + 2); k < pt.sgp.size(); ++k) {
        sg.addgrp(pt.sgp[k].get());
        sg.score = pt.sgp[k]->score;
    }
    pt.sgp.resize(size_t(csgp + 2));
    renumber(grp, pt);
    return true;
}

int findMedianScoreGroup(CompGroup& grp, Pairings& pt, int rd)
{
    const Competition& c = pt.competition();
    const int po = c.getPairingOrder();
    if (po < 0 || po >= int(c.rankOrders.size()))
        return grp.nrsgp / 2;
    const rankOrder& ro = *c.rankOrders[size_t(po)];
    const int sgcrits = std::min(ro.sgcrits, ro.nrcrits);
    // Unless the brackets rest on Score or Points alone, they cannot be set against half the
    // maximum score, so the middle index is used.
    if (sgcrits != 1 || (ro.crits[0] != rankcrit::Score && ro.crits[0] != rankcrit::Points))
        return grp.nrsgp / 2;
    const double half = rd * c.rankingScores.winscore / 2;
    int i = 0;
    // With rd 6 and a win worth 1, half is 3: brackets on 5, 4, 3 and 2 give index 2, as one
    // exactly on half ends the walk. If all are above half, the last bracket is returned.
    while (i + 1 < grp.nrsgp && !pt.sgp[size_t(i)]->isEmpty()
        && grp.players[size_t(pt.sgp[size_t(i)]->elem[0])]->barescore > half)
        ++i;
    return i;
}

void calcFloatNeed(CompGroup& grp, Pairings& pt)
{
    for (auto& sg : pt.sgp)
        sg->floatNeed = pt.estFloatNeed(*sg);
    if (!pt.sgp.empty() && grp.nrsgp > 0)
        pt.sgp.back()->lastGroupFloatNeed = pt.estLastGroupFloatNeed(*pt.sgp.back());
}

// Looks only at the adjacent brackets, so the flags go stale after a merge. The top bracket's
// members cannot float up, nor the last one's down, even when floats are ignored.
void determineFloatability(CompGroup& grp, Pairings& pt)
{
    const bool ignore = pt.competition().ignoreFloats;
    // The run's own value: the competition's option stays as the user left it.
    pt.maxFloatCrit = ignore ? 0 : 4;
    const int n = int(pt.sgp.size());
    for (int i = 0; i < n; ++i)
        for (int m : pt.sgp[size_t(i)]->elem) {
            Player& p = *grp.players[size_t(m)];
            p.upfloatAble = i >= 1 && (ignore || pt.canPossiblyPlay(m, pt.sgp[size_t(i - 1)]->elem));
            p.downfloatAble = i < n - 1 && (ignore || pt.canPossiblyPlay(m, pt.sgp[size_t(i + 1)]->elem));
        }
}

// plScGrp is a copy of the bracket number that the merges do not refresh; run this again when the
// new numbers are wanted.
void setPairingScoreGroups(CompGroup&, Pairings& pt)
{
    for (size_t i = 0; i < pt.sgp.size(); ++i)
        for (int m : pt.sgp[i]->elem)
            pt.pi[size_t(m)].plScGrp = int(i);
}

// Sums the distances over positions first to last, both included and clipped to the group. Bracket
// numbers 1, 1 and 3 against refr 2 give 3; an empty range gives 0.
int getReferenceGrpDiff(const Pairings& pt, const PlayerGroup& g, int first, int last, int refr)
{
    int s = 0;
    for (int i = std::max(first, 0); i <= last && i < g.len(); ++i)
        s += std::abs(pt.pi[size_t(g.elem[size_t(i)])].plScGrp - refr);
    return s;
}

double getReferenceScrDiff(const CompGroup& grp, const PlayerGroup& g, int first, int last, double refr)
{
    double s = 0;
    for (int i = std::max(first, 0); i <= last && i < g.len(); ++i)
        s += std::fabs(grp.players[size_t(g.elem[size_t(i)])]->primaryScore - refr);
    return s;
}

// g has to be a different group from wrm, since the loop walks g while adding to wrm. A null g
// still empties the room when resetWrm is set.
void addToWaitRoom(PlayerGroup& wrm, const PlayerGroup* g, const Pairings& pt, bool resetWrm)
{
    if (resetWrm)
        wrm.clear();
    if (!g)
        return;
    for (int m : g->elem)
        if (pt.pi[size_t(m)].avail == playinfo::available)
            wrm.addv(m);
}

void collectWaitRoom(
    CompGroup& grp, PlayerGroup& wrm, const PlayerGroup& s1, const PlayerGroup& s2, bool topdown, const Pairings& pt)
{
    // s1 or s2 may be wrm itself.
    PlayerGroup room;
    addToWaitRoom(room, &s1, pt, false);
    addToWaitRoom(room, &s2, pt, false);
    room.sort(grp, grp.scoreGroupSortMethod(topdown));
    wrm = std::move(room);
}

int removeUnpairables(CompGroup& grp, Pairings& pt, PlayerGroup& p1, const PlayerGroup& p2, int& nextcount)
{
    nextcount = 0;
    const auto* bracket = dynamic_cast<const scoreGroup*>(&p1);
    const scoreGroup* next = nullptr;
    // Only a bracket with an assigned index and another one below it has a next; for a plain group
    // nextcount stays 0.
    if (bracket && bracket->index >= 0 && bracket->index + 1 < grp.nrsgp && bracket->index + 1 < int(pt.sgp.size()))
        next = pt.sgp[size_t(bracket->index + 1)].get();
    int count = 0;
    // Runs from the end, so that removing player i shifts only players already checked.
    for (int i = p1.len() - 1; i >= 0; --i) {
        const int m = p1.elem[size_t(i)];
        if (pt.canPair(m, p1.elem) || pt.canPair(m, p2.elem))
            continue;
        p1.remv(i);
        logPairing("Player " + std::to_string(m + 1) + " is unpairable in group");
        ++count;
        if (next && !pt.canPair(m, next->elem))
            ++nextcount;
    }
    return count;
}

// Values 2, -1 and 1 give 2 for Signed, 3 for DueWhite and 1 for DueBlack; the one-sided sums come
// back as magnitudes.
int dueColor(const PlayerGroup& g, DueColourSum what, const Pairings& pt)
{
    int s = 0;
    for (int m : g.elem) {
        const int d = pt.pi[size_t(m)].dueColor;
        if (what == DueColourSum::Signed || (what == DueColourSum::DueBlack && d <= 0)
            || (what == DueColourSum::DueWhite && d >= 0))
            s += d;
    }
    return what == DueColourSum::Signed ? s : std::abs(s);
}

namespace {

std::string frameLine(const PlayerGroup* wrm, const scoreGroup& sgrp, const char* what)
{
    return "Score group " + std::to_string(sgrp.index + 1) + what + "- grp (" + sgrp.list() + ") - wrm ("
        + (wrm ? wrm->list() : std::string()) + ")";
}

} // namespace

void logScoreGroupStart(const PlayerGroup* wrm, const scoreGroup& sgrp)
{
    if (logsPairing())
        logPairing(frameLine(wrm, sgrp, " start "));
}

void logScoreGroupEnd(const PlayerGroup* wrm, const scoreGroup& sgrp, const Pairings& pt, int npairs)
{
    if (!logsPairing())
        return;
    logPairing(frameLine(wrm, sgrp, " end   ") + " ");
    std::string line = npairs == 1 ? "1 pair" : std::to_string(npairs) + " pairs";
    const Plround* rd = pt.round();
    if (npairs > 0 && rd) {
        line += ":[";
        const int ng = rd->nrgames();
        // The pairs are read from the end of the round, so log them before further games are
        // added. With 10 games and npairs 3, this lists games 7 to 9, counted from 0.
        for (int k = std::max(ng - npairs, 0); k < ng; ++k) {
            const Game& g = *rd->games[size_t(k)];
            if (k > std::max(ng - npairs, 0))
                line += ",";
            line += std::to_string(g.whitenr + 1) + "-" + std::to_string(g.blacknr + 1);
        }
        line += "]";
    }
    logPairing(line);
}

// With tgtrounds 9 this holds from rd 8 on, unless forceApplyColBal is set. The bracket passed in
// has no influence.
bool allowB2Relax(const CompGroup& grp, const scoreGroup*, int rd)
{
    return !grp.competition().forceApplyColBal && rd + 1 >= grp.tgtrounds;
}
