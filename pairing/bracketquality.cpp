/*
 * Computes the bounds of a bracket's floater quality, moves its targets up or down between
 * searches, and judges whether the next bracket can take the players handed to it.
 * SRZGetQualLimits yields minqual, which becomes the first tgtqual; a search or acceptance test
 * that misses it leaves the nearest miss in bestqual with betterqualfound set, and the relax
 * functions turn that into the next tgtqual. The SRK functions and inctgtqual do the same with
 * single sums in tgtqualk and bestqualk, where a negative bestqualk means none was found. The
 * bounds depend on hetTarget and allTarget, so they are computed again whenever a relaxation
 * changes one of these. All state lives in the scoreGroup, except the HetTargetOrder that
 * remembers the heterogeneous targets already searched.
 */
#include "pairing/bracketquality.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/pairings.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double ps(const CompGroup& grp, int pl)
{
    return grp.players[size_t(pl)]->primaryScore;
}

int nrsgp(const Pairings& pt)
{
    return int(pt.sgp.size());
}

// Position k of the combined list: the room W first, then the members.
double combined(const CompGroup& grp, const PlayerGroup& w, const scoreGroup& g, int k)
{
    // Indexes from w.len() on are members, so k must stay below the two lengths together.
    return k < w.len() ? ps(grp, w.elem[size_t(k)]) : ps(grp, g.elem[size_t(k - w.len())]);
}

bool nextBracketCannotPair(const Pairings& pt, const scoreGroup& next, int pl)
{
    return !pt.canPair(pl, next.span());
}

} // namespace

void getRefloatLimits(CompGroup& grp, Pairings& pt, scoreGroup& g)
{
    g.maxprfl = 0;
    if (!grp.competition().CheckFloatPairability || g.index + 1 >= nrsgp(pt))
        return;
    const scoreGroup& next = *pt.sgp[size_t(g.index + 1)];
    int c = 0;
    for (int pl : g.initwrm.elem)
        c += nextBracketCannotPair(pt, next, pl);
    for (int pl : g.initgrp.elem)
        c += nextBracketCannotPair(pt, next, pl);
    // The players left when allTarget pairs are made: 3 incoming and 6 own players with a target
    // of 3 pairs hand down 9 - 6 = 3.
    const int down = g.initwrm.len() + g.initgrp.len() - 2 * g.allTarget;
    // The outer max keeps the limit at 0 when the target asks for more pairs than the players can
    // fill, which makes down negative.
    g.maxprfl = std::max(0, std::min({ c, down, next.len() }));
}

void SRKGetQualLimits(CompGroup& grp, Pairings&, scoreGroup& g, const PlayerGroup& iwrm)
{
    const Competition& comp = grp.competition();
    const int wl = iwrm.len();
    const int count = wl + g.len();
    g.minqualk = 0;
    g.maxqualk = 0;
    if (g.merged) {
        if (!comp.SwissQualMerged || count <= 0)
            return;
        auto s = [&](int k) { return combined(grp, iwrm, g, k); };
        const double bye = grp.byeOppScore;
        const double d = s(0) - s(count - 1);
        // Every pair is charged the gap between the first and the last player, a ceiling no real
        // layout exceeds as long as the combined list descends by score. Scores 3, 2.5, 2, 2 give
        // a gap of 1 and two pairs, so 2.
        g.maxqualk = d * d * (count / 2);
        double mn = 0;
        // The best layout pairs neighbours: the same scores 3, 2.5, 2, 2 give 0.25 + 0 = 0.25.
        for (int k = 0; k + 1 < count; k += 2)
            mn += (s(k) - s(k + 1)) * (s(k) - s(k + 1));
        // The odd player meets the bye's score: the first player at worst, the last one at best.
        if (count % 2 != 0) {
            g.maxqualk += (s(0) - bye) * (s(0) - bye);
            mn += (s(count - 1) - bye) * (s(count - 1) - bye);
        }
        g.minqualk = mn;
        return;
    }
    if (!comp.SwissQualFloat)
        return;
    auto r = [&](int a, int b) { return getReferenceScrDiff(grp, iwrm, a, b, g.score); };
    if (g.hetTarget >= 1) {
        // The floaters left over are the last ones at best and the first ones at worst. With 5
        // floaters and a target of 3, two stay: positions 3 to 4 for the minimum, 0 to 1 for the
        // maximum.
        g.minqualk = r(g.hetTarget, wl - 1);
        g.maxqualk = r(0, wl - g.hetTarget - 1);
    } else {
        // Without a heterogeneous target only allTarget bounds the floaters left. Each pair takes
        // at least one floater at best, so 4 floaters and 3 pairs leave at least 1; with 6
        // members, 10 - 6 = 4 players stay over and at worst all 4 are floaters. With b at 0 the
        // first range is empty.
        const int b = std::max({ 0, wl - g.allTarget, wl - 2 * g.allTarget });
        g.minqualk = r(wl - b, wl - 1);
        g.maxqualk = r(0, std::min(wl, count - 2 * g.allTarget) - 1);
    }
}

void SRZGetQualLimits(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& iwrm)
{
    const Competition& comp = grp.competition();
    const int wl = iwrm.len();
    const int count = wl + g.len();
    const double bye = grp.byeOppScore;
    g.minqual.clear();
    g.maxqual.clear();
    auto s = [&](int k) { return combined(grp, iwrm, g, k); };
    if (g.merged) {
        if (!comp.SwissQualMerged || count < 1)
            return;
        const double d = s(0) - s(count - 1);
        // Both vectors get one entry per pair and one for the bye when the count is odd. The equal
        // length matters because they are compared entry by entry.
        for (int k = 0; k < count / 2; ++k)
            g.maxqual.insert(d);
        if (count % 2 != 0)
            g.maxqual.insert(s(0) - bye);
        const int m = std::min(wl, g.len());
        for (int k = 0; k < m; ++k)
            g.minqual.insert(ps(grp, iwrm.elem[size_t(k)]) - ps(grp, g.elem[size_t(k)]));
        // The rest pairs among itself in order: the members after the first
        // m, or the floaters after the first m.
        const int from = wl < g.len() ? wl + m : m;
        // Positions are those of the combined list. With 2 floaters and 5 members, m is 2 and the
        // rest runs from 4 to 6: positions 4 and 5 pair, and 6 is left for the bye.
        const int to = wl < g.len() ? count : wl;
        int k = from;
        for (; k + 1 < to; k += 2)
            g.minqual.insert(s(k) - s(k + 1));
        if (k < to)
            g.minqual.insert(s(k) - bye);
        return;
    }
    if (!comp.SwissQualFloat)
        return;
    // In the last bracket with an odd count only the bye receiver counts. He costs nothing when a
    // member can take it; otherwise the last floater is the cheapest choice.
    if (g.index + 1 == nrsgp(pt) && count % 2 != 0) {
        double v = 0;
        if (!g.canbye(pt) && wl > 0)
            v = ps(grp, iwrm.elem[size_t(wl - 1)]) - g.score;
        g.minqual.insert(v);
        g.maxqual.insert(wl > 0 ? ps(grp, iwrm.elem[0]) - bye : 0.0);
        return;
    }
    // With an even count in the last bracket nobody is left over, so both vectors stay empty.
    if (g.index + 1 == nrsgp(pt))
        return;
    // Each floater beyond hetTarget adds one entry, taken from the low end for the minimum and
    // from the high end for the maximum. Differences 1.5, 1 and 0.5 with a target of 1 give 1, 0.5
    // and 1.5, 1.
    for (int k = 0; k < std::max(0, wl - g.hetTarget); ++k) {
        g.minqual.insert(ps(grp, iwrm.elem[size_t(wl - 1 - k)]) - g.score);
        g.maxqual.insert(ps(grp, iwrm.elem[size_t(k)]) - g.score);
    }
}

bool acceptRelax(CompGroup& grp, Pairings& pt, const scoreGroup& g)
{
    const Competition& comp = grp.competition();
    const int n = nrsgp(pt);
    if (!comp.acceptRelaxForLSG || g.index + 2 < n)
        return false;
    const DutchEngine alg = comp.swissRtgAlg;
    if (comp.swsvariant == SWISS_DUTCH && (alg == DUTCH_JAVAFO1 || alg == DUTCH_OVRANDO17 || alg == DUTCH_JAVAFO2))
        return n > 0 && pt.sgp[size_t(n - 1)]->merged;
    return true;
}

bool incprfl(CompGroup& grp, Pairings& pt, scoreGroup& g, bool redo)
{
    bool r;
    if (grp.competition().allowRelaxQual || !redo || acceptRelax(grp, pt, g)) {
        ++g.tgtprfl;
        // The remainder is 0 or 1, so this exception lets the next-to-last bracket go from 0 to 1
        // refloat when an odd number of players is available, and no further.
        r = true;
    } else if (g.index + 2 == nrsgp(pt) && g.tgtprfl < pt.nravail() % 2) {
        ++g.tgtprfl;
        r = true;
    } else {
        g.tgtprfl = g.maxprfl + 1;
        r = false;
    }
    swissLog(LOG_RELAX, "Inc tgtprfl %d", g.tgtprfl);
    return r;
}

bool inctgtqual(CompGroup& grp, Pairings& pt, scoreGroup& g, bool redo)
{
    // A first pass (redo false) is never refused; the options only restrict a repeated one.
    const bool refused = !grp.competition().allowRelaxQual && redo && !acceptRelax(grp, pt, g);
    if (refused || g.bestqualk < 0) {
        g.tgtqualk = g.maxqualk + 1.0;
        g.bestqualk = -1.0;
        return false;
    }
    g.tgtqualk = g.bestqualk;
    g.bestqualk = -1.0;
    return true;
}

bool SRZInctgtqual(CompGroup& grp, Pairings& pt, scoreGroup& g, bool redo)
{
    // On failure tgtqual and bestqual stay as they are, unlike in inctgtqual; the false result
    // alone tells the caller to change the targets instead. On success bestqual keeps its old
    // value, which is ignored while betterqualfound is false.
    const bool refused = !grp.competition().allowRelaxQual && redo && !acceptRelax(grp, pt, g);
    if (refused || !g.betterqualfound)
        return false;
    g.tgtqual.setv(g.bestqual);
    g.betterqualfound = false;
    return true;
}

void SRZReportQuality(const scoreGroup& g, const std::string& tag)
{
    // The test comes first so that the vector is not turned into text when the log is off.
    if (swissLogs(LOG_TARGET))
        swissLog(LOG_TARGET, "Group %d P=%d H=%d Q=%s [%s]", g.index + 1, g.allTarget, g.hetTarget,
            g.tgtqual.print().c_str(), tag.c_str());
}

bool SRZResetPairingRequirements(CompGroup&, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm)
{
    // Members pair among themselves as far as estimated, and each floater can add at most one
    // pair. A bracket of 6 estimated at 3 pairs with 2 floaters gets at most 5, then the cap of
    // maxAllTarget. The quality target is read from minqual as it stands, so SRZGetQualLimits has
    // to run before.
    g.allTarget = std::min(g.maxAllTarget, pt.estMaxTarget(g, 0, g.len() / 2) + wrm.len());
    g.hetTarget = std::min({ g.allTarget, g.maxHetTarget, wrm.len() });
    g.tgtqual.setv(g.minqual);
    g.bestqual.clear();
    g.betterqualfound = false;
    SRZReportQuality(g, "Reset");
    return true;
}

bool SRZRelaxPairingRequirements(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm)
{
    bool r = true;
    // Relaxes the cheapest thing first: the quality, then the heterogeneous target, then the
    // number of pairs. Since redo is false, this call succeeds exactly when a better quality was
    // found.
    if (!SRZInctgtqual(grp, pt, g, false)) {
        if (g.hetTarget > 0) {
            --g.hetTarget;
        } else {
            if (g.allTarget > 0 && g.index + 1 < nrsgp(pt)) {
                --g.allTarget;
            } else {
                // The last bracket has no one to hand players to, so it never lowers allTarget.
                // The failing path still restores the largest targets and their bounds, leaving
                // the bracket in a consistent state.
                g.allTarget = g.maxAllTarget;
                swissLog(LOG_RELAX, "Group %d further relax fails", g.index + 1);
                r = false;
            }
            // Fewer pairs open the heterogeneous target again: from 4 pairs with 0 heterogeneous,
            // the next step is 3 pairs with as many floaters as the limits admit.
            g.hetTarget = std::min({ g.allTarget, g.maxHetTarget, wrm.len() });
        }
        SRZGetQualLimits(grp, pt, g, wrm);
        g.tgtqual.setv(g.minqual);
        g.betterqualfound = false;
    }
    SRZReportQuality(g, "Relax");
    return r;
}

// Begins with all floaters as paired and takes out those q names as left over. The length is
// floaters + members - allTarget whatever het is, so results for different het compare. Floaters 2
// and 1 above the bracket, 4 members and 2 pairs: het 2 gives 2, 1, 1, 1; het 1 leaving the lower
// floater gives 2, 2, 1, 0, which is worse.
void pairingDifferences(
    CompGroup& grp, const scoreGroup& g, const PlayerGroup& wrm, int het, const ScoreVector& q, ScoreVector& out)
{
    out.clear();
    std::vector<double> paired;
    paired.reserve(size_t(wrm.len()));
    for (int m : wrm.elem)
        paired.push_back(ps(grp, m) - g.score);
    for (double v : q.values) {
        out.insert(v + 1.0);
        // Scores are doubles, hence the tolerance. One match is erased per value, so floaters with
        // equal differences are taken out one at a time.
        const auto same = std::find_if(paired.begin(), paired.end(), [&](double d) { return std::abs(d - v) < 1e-4; });
        if (same != paired.end())
            paired.erase(same);
    }
    for (double d : paired)
        out.insert(d);
    // Members in pairs number het plus twice allTarget - het, and this is the remainder.
    for (int k = g.len() - 2 * g.allTarget + het; k > 0; --k)
        out.insert(1.0);
    // The zeros are added after everything else to keep the vector descending.
    for (int k = g.allTarget - het; k > 0; --k)
        out.add(0.0);
}

bool SRZRelaxOwnRequirements(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm, HetTargetOrder& order)
{
    // A merged last bracket pairs all its players but the bye: the choice of
    // targets is only which player takes it, a moved-down one or its own.
    const bool last = g.index + 1 >= nrsgp(pt);
    const bool byeToChoose = g.merged && last && (g.len() + wrm.len()) % 2 == 1;
    const bool byFloaters
        = (g.merged ? byeToChoose && grp.competition().SwissQualMerged : (!last && grp.competition().SwissQualFloat))
        && !wrm.isEmpty();
    const int het = g.hetTarget;
    if (!byFloaters || het < 0)
        return SRZRelaxPairingRequirements(grp, pt, g, wrm);
    // The record is rebuilt when it belongs to another allTarget or when the current target is not
    // one it holds as open. Targets above het are then left out, and those below count as not yet
    // searched.
    if (order.allTarget != g.allTarget || het <= order.unsearched || het >= int(order.open.size())
        || !order.open[size_t(het)]) {
        order.allTarget = g.allTarget;
        order.unsearched = het - 1;
        order.open.assign(size_t(het) + 1, 0);
        order.next.assign(size_t(het) + 1, ScoreVector());
    }
    // The search of the current target has run out at its quality target.
    order.open[size_t(het)] = g.betterqualfound;
    if (g.betterqualfound)
        order.next[size_t(het)].setv(g.bestqual);
    int best = -1;
    ScoreVector least, d;
    // A merged bracket's quality already holds every pair and every player
    // left, as long for each heterogeneous target: one leaving a moved-down
    // player for the bye may be the better.
    const auto differences = [&](int h, const ScoreVector& q) {
        if (g.merged)
            d.setv(q);
        else
            pairingDifferences(grp, g, wrm, h, q, d);
    };
    // Runs from high to low with a strict comparison, so on a tie the target with more floaters
    // paired wins.
    for (int h = int(order.open.size()) - 1; h > order.unsearched; --h) {
        if (!order.open[size_t(h)])
            continue;
        differences(h, order.next[size_t(h)]);
        if (best < 0 || d.cmp(least, "HetOrder") < 0) {
            best = h;
            least.setv(d);
        }
    }
    if (order.unsearched >= 0) {
        const int h = order.unsearched;
        // hetTarget must be set before the bounds are computed, since minqual depends on it. Only
        // the highest unsearched target is tried, and it has to beat the searched ones strictly.
        g.hetTarget = h;
        SRZGetQualLimits(grp, pt, g, wrm);
        differences(h, g.minqual);
        if (best < 0 || d.cmp(least, "HetOrder") < 0) {
            best = h;
            order.open[size_t(h)] = 1;
            order.next[size_t(h)].setv(g.minqual);
            --order.unsearched;
        }
    }
    if (best < 0) {
        // Every heterogeneous target has run out: fewer pairs.
        g.hetTarget = 0;
        g.betterqualfound = false;
        order.allTarget = -1;
        return SRZRelaxPairingRequirements(grp, pt, g, wrm);
    }
    // The trial of the unsearched target may have left its own hetTarget and bounds in g; if
    // another target won, both are set back to match it.
    if (g.hetTarget != best) {
        g.hetTarget = best;
        SRZGetQualLimits(grp, pt, g, wrm);
    }
    g.tgtqual.setv(order.next[size_t(best)]);
    g.betterqualfound = false;
    SRZReportQuality(g, "Relax");
    return true;
}

bool SRZAcceptQual(CompGroup&, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm)
{
    if (wrm.isEmpty())
        return true;
    PlayerGroup all = wrm;
    all.addgrp(&g);
    // A failure on the number of pairs returns before bestqual is touched, since no quality target
    // could cure it.
    if (pt.estMaxTarget(all, 0, all.len() / 2) < g.allTarget)
        return false;
    ScoreVector q;
    if (pt.estMaxTarget(wrm, g, 0, std::min(wrm.len(), g.len()), g.score, &q) < g.hetTarget)
        return false;
    const bool r = q.cmp(g.tgtqual, "AcceptQual") <= 0;
    // A miss is kept only if it is the smallest so far, so the next relaxation raises the target
    // by the least step that admits a room already seen.
    if (!r && (!g.betterqualfound || q.cmp(g.bestqual, "BetterQual") < 0)) {
        g.bestqual.setv(q);
        if (swissLogs(LOG_TARGET))
            swissLog(LOG_TARGET, "New bestqual found: %s", g.bestqual.print().c_str());
        g.betterqualfound = true;
    }
    return r;
}

bool SRZAcceptLastGroupQual(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm)
{
    PlayerGroup all = wrm;
    all.addgrp(&g);
    const int pmx = all.len() / 2;
    if (pt.estMaxTarget(all, 0, pmx) < g.allTarget)
        return false;
    // Nobody takes the bye with an even count, and without floaters it costs nothing, so the room
    // is accepted at the best quality.
    if (wrm.isEmpty() || all.len() % 2 == 0) {
        g.bestqual.setv(g.minqual);
        return true;
    }
    int bye = -1;
    // Searches from the end of the combined list, so members come before floaters and the last
    // floaters before the first. The first player who may have the bye and leaves the others fully
    // pairable is taken, which keeps the difference small when the room descends by score.
    for (int i = all.len() - 1; i >= 0 && bye < 0; --i) {
        if (!pt.canBye(all.elem[size_t(i)]))
            continue;
        PlayerGroup rest = all;
        rest.remv(i);
        if (pt.estMaxTarget(rest, 0, pmx) == pmx)
            bye = i;
    }
    if (bye < 0)
        return false;
    ScoreVector v;
    // A member with the bye counts 0, a floater his distance to the bracket: score 3 in a bracket
    // of 2 counts 1.
    v.add(bye >= wrm.len() ? 0.0 : ps(grp, all.elem[size_t(bye)]) - g.score);
    const bool r = v.cmp(g.tgtqual, "AcceptLGQual") <= 0;
    if (!r && (!g.betterqualfound || v.cmp(g.bestqual, "BetterLGQual") < 0)) {
        g.bestqual.setv(v);
        if (swissLogs(LOG_TARGET))
            swissLog(LOG_TARGET, "New bestqual found LG: %s", g.bestqual.print().c_str());
        g.betterqualfound = true;
    }
    return r;
}

// Copies field by field, so a search field added to scoreGroup is carried over only if it is
// listed here too.
void setStatus(scoreGroup& g, const scoreGroup& o, bool full)
{
    g.perm = o.perm;
    o.pmz.copyto(g.pmz);
    g.tgtxwrm = o.tgtxwrm;
    g.tgtqualk = o.tgtqualk;
    g.bestqualk = o.bestqualk;
    g.tgtqual = o.tgtqual;
    g.betterqualfound = o.betterqualfound;
    g.bestqual = o.bestqual;
    g.tgtprfl = o.tgtprfl;
    g.mainTarget = o.mainTarget;
    g.mainColTarget = o.mainColTarget;
    g.mainStrTarget = o.mainStrTarget;
    g.mainFloatCrit = o.mainFloatCrit;
    g.score = o.score;
    g.B2RelaxCrit = o.B2RelaxCrit;
    g.B2Violations = o.B2Violations;
    g.B2ViolationsMax = o.B2ViolationsMax;
    g.mainB2Violations = o.mainB2Violations;
    g.B2SViolations = o.B2SViolations;
    g.B2RViolations = o.B2RViolations;
    g.mainB2SViolations = o.mainB2SViolations;
    g.mainB2RViolations = o.mainB2RViolations;
    g.mainb5uErrLim = o.mainb5uErrLim;
    g.mainb5dErrLim = o.mainb5dErrLim;
    g.mainb6uErrLim = o.mainb6uErrLim;
    g.mainb6dErrLim = o.mainb6dErrLim;
    g.b6dBestQual = o.b6dBestQual;
    g.b5dBestQual = o.b5dBestQual;
    g.b6uBestQual = o.b6uBestQual;
    g.b5uBestQual = o.b5uBestQual;
    g.b6dtgtQual = o.b6dtgtQual;
    g.b5dtgtQual = o.b5dtgtQual;
    g.b6utgtQual = o.b6utgtQual;
    g.b5utgtQual = o.b5utgtQual;
    g.b6dQual = o.b6dQual;
    g.b5dQual = o.b5dQual;
    g.b6uQual = o.b6uQual;
    g.b5uQual = o.b5uQual;
    g.fqCanImprove = o.fqCanImprove;
    g.mainIdx = o.mainIdx;
    g.hetTarget = o.hetTarget;
    g.hetColTarget = o.hetColTarget;
    g.hetStrTarget = o.hetStrTarget;
    g.maxSplitTarget = o.maxSplitTarget;
    g.maxSplitColTarget = o.maxSplitColTarget;
    g.maxSplitStrTarget = o.maxSplitStrTarget;
    g.floatNeed = o.floatNeed;
    g.lastGroupFloatNeed = o.lastGroupFloatNeed;
    g.hetFloatCrit = o.hetFloatCrit;
    g.hetIdx = o.hetIdx;
    g.allTarget = o.allTarget;
    g.allColTarget = o.allColTarget;
    g.allStrTarget = o.allStrTarget;
    g.downfloats = o.downfloats;
    g.upfloats = o.upfloats;
    g.b6dErrLim = o.b6dErrLim;
    g.b5dErrLim = o.b5dErrLim;
    g.b6uErrLim = o.b6uErrLim;
    g.b5uErrLim = o.b5uErrLim;
    g.nrxch = o.nrxch;
    g.xchcnt = o.xchcnt;
    g.nxtnrxch = o.nxtnrxch;
    g.nxtxchcnt = o.nxtxchcnt;
    g.mindif = o.mindif;
    g.maxdif = o.maxdif;
    g.tgtdif = o.tgtdif;
    g.s1perm = o.s1perm;
    g.s2perm = o.s2perm;
    g.hetperm = o.hetperm;
    g.colhits = o.colhits;
    g.strhits = o.strhits;
    g.b2err = o.b2err;
    g.b2serr = o.b2serr;
    g.b2rerr = o.b2rerr;
    g.B5uErr = o.B5uErr;
    g.B6uErr = o.B6uErr;
    g.B5dErr = o.B5dErr;
    g.B6dErr = o.B6dErr;
    g.trymode = o.trymode;
    g.merged = o.merged;
    // Without full, g keeps its own maxima, counts and index, so the copied targets may lie above
    // what g itself allows.
    if (!full)
        return;
    g.maxMainTarget = o.maxMainTarget;
    g.maxMainColTarget = o.maxMainColTarget;
    g.maxMainStrTarget = o.maxMainStrTarget;
    g.maxAllTarget = o.maxAllTarget;
    g.maxAllColTarget = o.maxAllColTarget;
    g.maxAllStrTarget = o.maxAllStrTarget;
    g.maxHetTarget = o.maxHetTarget;
    g.maxHetColTarget = o.maxHetColTarget;
    g.maxHetStrTarget = o.maxHetStrTarget;
    g.hetcw = o.hetcw;
    g.hetcb = o.hetcb;
    g.hetcws = o.hetcws;
    g.hetcbs = o.hetcbs;
    g.maincw = o.maincw;
    g.maincb = o.maincb;
    g.maincws = o.maincws;
    g.maincbs = o.maincbs;
    g.allcw = o.allcw;
    g.allcb = o.allcb;
    g.allcws = o.allcws;
    g.allcbs = o.allcbs;
    g.hetloss = o.hetloss;
    g.topdown = o.topdown;
    // From here on, lookups by index in pt.sgp made through g find the neighbours of o.
    g.index = o.index;
}
