#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "pairing/dutch15.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

bool Dutch15::boundAllowed() const
{
    const bool fixedColour = comp.acolprefcol == 1 || comp.acolprefcol == 2;
    return !(fixedColour && (comp.acolselect < 1 || comp.acolselect > 5));
}

bool Dutch15::beyondBound(double partial) const
{
    // Scores are multiples of a quarter point at finest; the margin only
    // keeps rounding on the safe side.
    constexpr double margin = 1e-7;
    const scoreGroup& g = *qbound.g;
    return g.bestqualk >= 0 && partial >= g.bestqualk + margin && partial >= g.tgtqualk + 0.0001 + margin;
}

int Dutch15::SRKPairFloaters(PlayerGroup& owrm, const PlayerGroup& iwrm, scoreGroup& g)
{
    const int64_t total = satOver(iwrm.len(), g.hetTarget);
    int n = 0;
    PlayerGroup f;
    bool first = true;
    while (g.hetperm < total && n < g.hetTarget && !pt.failed()) {
        // The save carries the incoming room too: a resumed search restores
        // the room from it, and an empty one would leave no floaters.
        if (rules.saveBeforeSubset && !first)
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
        first = false;
        iwrm.getPerm(g.hetTarget, g.hetperm, f);
        n = SRKPairFloatSet(owrm, f, g);
        if (n < g.hetTarget)
            ++g.hetperm;
    }
    if (n < g.hetTarget)
        g.hetperm = 0;
    return n;
}

int Dutch15::SRKPairFloatSet(PlayerGroup& owrm, PlayerGroup& f, scoreGroup& g)
{
    const int pmx = pt.estMaxTarget(f, g, g.hetTarget, g.hetTarget, g.score, nullptr);
    const int a = pt.estMaxColTarget(f, g, 0, g.hetColTarget, pmx, g.hetcw, g.hetcb);
    const int b = pt.estMaxColTarget(f, g, 1, g.hetStrTarget, pmx, g.hetcws, g.hetcbs);
    g.hetColTarget = std::max(0, g.hetTarget + g.allColTarget - g.allTarget);
    g.hetStrTarget = std::max(0, g.hetTarget + g.allStrTarget - g.allTarget);
    if (swissLogs(LOG_SGRP))
        swissLog(LOG_SGRP, "Pair floaters grp=[%s] wrm=[%s]", g.list().c_str(), f.list().c_str());
    int n = 0;
    const B2Limits b2 = rules.splitB2 ? B2Limits { INT_MAX, g.B2SViolations, g.B2RViolations }
                                      : B2Limits { g.B2Violations, INT_MAX, INT_MAX };
    if (pmx >= g.hetTarget && std::min(pmx, a) >= g.hetColTarget && std::min(pmx, b) >= g.hetStrTarget)
        n = SRKPairXPoseS1S2(g, f, g, 2,
            { g.hetTarget, g.hetColTarget, g.hetStrTarget, b2, g.b5uErrLim, g.b6uErrLim, g.b5dErrLim, g.b6dErrLim,
                g.hetcw, g.hetcb, g.hetcws, g.hetcbs },
            g.topdown, g.hetIdx);
    collectWaitRoom(grp, owrm, f, g, g.topdown, pt);
    return n >= g.hetTarget ? n : 0;
}

int Dutch15::SRKPairRemainders(PlayerGroup& wrm, scoreGroup& r)
{
    RemainderEstimates& e = remEst;
    if (e.members != r.elem || e.mainTarget != r.mainTarget || e.mainColTarget != r.mainColTarget
        || e.mainStrTarget != r.mainStrTarget) {
        e.members = r.elem;
        e.mainTarget = r.mainTarget;
        e.mainColTarget = r.mainColTarget;
        e.mainStrTarget = r.mainStrTarget;
        e.pmx = pt.estMaxTarget(r, r.mainTarget, r.mainTarget);
        e.a = pt.estMaxColTarget(r, 0, r.mainColTarget, e.pmx, e.cw, e.cb);
        e.b = pt.estMaxColTarget(r, 1, r.mainStrTarget, e.pmx, e.cws, e.cbs);
    }
    const int pmx = e.pmx, a = e.a, b = e.b;
    r.maincw = e.cw;
    r.maincb = e.cb;
    r.maincws = e.cws;
    r.maincbs = e.cbs;
    r.mainColTarget = r.allColTarget - r.colhits;
    r.mainStrTarget = r.allStrTarget - r.strhits;
    r.mainB2Violations = r.B2Violations - r.b2err;
    r.mainB2SViolations = r.B2SViolations - r.b2serr;
    r.mainB2RViolations = r.B2RViolations - r.b2rerr;
    r.mainb5uErrLim = r.b5uErrLim - r.B5uErr;
    r.mainb6uErrLim = r.b6uErrLim - r.B6uErr;
    r.mainb5dErrLim = r.b5dErrLim - r.B5dErr;
    r.mainb6dErrLim = r.b6dErrLim - r.B6dErr;
    int n = 0;
    if (pmx >= r.mainTarget && std::min(pmx, a) >= r.mainColTarget && std::min(pmx, b) >= r.mainStrTarget) {
        if (swissLogs(LOG_SGRP))
            swissLog(LOG_SGRP, "Pair remainders [%s]", r.list().c_str());
        n = SRKPairXChHomoGroup(r);
    } else if (swissLogs(LOG_SGRP)) {
        swissLog(LOG_SGRP, "Refuse pair remainders [%s]", r.list().c_str());
    }
    wrm.clear();
    for (int pl : r.elem)
        if (pt.pi[size_t(pl)].avail == 0)
            wrm.addv(pl);
    const PermKeys& k = r.topdown ? keysTop : keysBottom;
    std::stable_sort(wrm.elem.begin(), wrm.elem.end(), [&](int x, int y) { return k(x, y) < 0; });
    return n;
}

void Dutch15::splitEstimates(scoreGroup& r)
{
    // The exchange loop only asks whether each estimate reaches its target.
    // For the colour estimates between S1 and S2 the deduction answers that
    // exactly as a maximum bipartite matching on the colour-compatible pairs
    // does (its counting bounds are true bounds of such a matching, and its
    // search is exact up to the target), but its search is exponential when
    // the target is out of reach; the matching is not. Where the deduction
    // would not run, or cuts its search short, it is asked itself.
    // A target of 0 or less is always reached.
    const int n = r.s1.len() + r.s2.len();
    if (n < comp.deductLim || pt.easyDeduct()) {
        r.setSplitTargets(pt, r.mainTarget);
        return;
    }
    r.maxSplitTarget = pt.estMaxTarget(r.s1, r.s2, r.mainTarget, r.mainTarget, r.score, nullptr);
    auto reach = [&](int tol, int target) {
        if (target <= 0)
            return target;
        return colourMatching(r.s1.elem, r.s2.elem, tol, target);
    };
    r.maxSplitColTarget = reach(0, r.mainColTarget);
    r.maxSplitStrTarget = reach(1, r.mainStrTarget);
}

void Dutch15::setSplitTargets(scoreGroup& r)
{
    SplitEstimates& e = splitEst;
    if (e.s1 != r.s1.elem || e.s2 != r.s2.elem || e.mainTarget != r.mainTarget || e.mainColTarget != r.mainColTarget
        || e.mainStrTarget != r.mainStrTarget || e.score != r.score) {
        splitEstimates(r);
        e.s1 = r.s1.elem;
        e.s2 = r.s2.elem;
        e.mainTarget = r.mainTarget;
        e.mainColTarget = r.mainColTarget;
        e.mainStrTarget = r.mainStrTarget;
        e.score = r.score;
        e.target = r.maxSplitTarget;
        e.col = r.maxSplitColTarget;
        e.str = r.maxSplitStrTarget;
    }
    r.maxSplitTarget = e.target;
    r.maxSplitColTarget = e.col;
    r.maxSplitStrTarget = e.str;
}

int Dutch15::SRKPairXChHomoGroup(scoreGroup& r)
{
    const int m = r.mainTarget;
    const int q = (r.len() - m) / 2;
    auto totalOf = [&] { return satMul(satOver(m, int(r.nrxch)), satOver(r.len() - m, int(r.nrxch))); };
    int64_t total = totalOf();
    int n = 0;
    prepareTails(r);
    // Every tail the remainder could hand down is refused or fails: no
    // split can give a pass the bracket keeps. The walk of the first split
    // that passes the estimates would end on its first order, and nothing
    // after it would change what the search leaves.
    const bool dead = allTailsDead();
    // Ordered by position difference, the exchanges end when every one has
    // been offered (the next split would fall back to the plain halves,
    // tried first), even while nrxch stays within its bounds.
    bool offered = false;
    while (n < r.mainTarget && r.nrxch <= q && r.nrxch <= m && !offered && !pt.failed()) {
        setSplitTargets(r);
        if (dead && r.maxSplitTarget >= r.mainTarget && r.maxSplitColTarget >= r.mainColTarget
            && r.maxSplitStrTarget >= r.mainStrTarget) {
            r.mainIdx = startPerm(r.s1.len() <= r.s2.len() ? r.s2 : r.s1, r.topdown);
            pt.updatePairingProgress();
            break;
        }
        if (r.maxSplitTarget >= r.mainTarget && r.maxSplitColTarget >= r.mainColTarget
            && r.maxSplitStrTarget >= r.mainStrTarget) {
            if (swissLogs(LOG_EXCH))
                swissLog(LOG_EXCH, "Exchange xch=%lld p=%lld s1=[%s] s2=[%s]", static_cast<long long>(r.nrxch),
                    static_cast<long long>(r.xchcnt), r.s1.list().c_str(), r.s2.list().c_str());
            const B2Limits b2 = rules.splitB2 ? B2Limits { INT_MAX, r.mainB2SViolations, r.mainB2RViolations }
                                              : B2Limits { r.mainB2Violations, INT_MAX, INT_MAX };
            n = SRKPairXPoseS1S2(r, r.s1, r.s2, 0,
                { r.mainTarget, r.mainColTarget, r.mainStrTarget, b2, r.mainb5uErrLim, r.mainb6uErrLim, r.mainb5dErrLim,
                    r.mainb6dErrLim, r.maincw, r.maincb, r.maincws, r.maincbs },
                r.topdown, r.mainIdx);
        } else if (swissLogs(LOG_EXCH)) {
            swissLog(LOG_EXCH, "Refuse exchange xch=%lld p=%lld s1=[%s] s2=[%s]", static_cast<long long>(r.nrxch),
                static_cast<long long>(r.xchcnt), r.s1.list().c_str(), r.s2.list().c_str());
        }
        if (n < r.mainTarget && rules.exchangeByDifference) {
            offered = r.nxtnrxch > std::min(r.mainTarget, r.len() - r.mainTarget);
            if (!offered)
                r.SRZSplitGroupRat(pt, r.mainTarget);
        } else if (n < r.mainTarget) {
            ++r.xchcnt;
            if (r.xchcnt >= total) {
                ++r.nrxch;
                r.xchcnt = 0;
                total = totalOf();
            }
            r.splitGroupRat(pt, r.mainTarget);
        }
    }
    tailCache.r = nullptr;
    if (n < r.mainTarget && rules.exchangeByDifference)
        r.SRZResetSplitting(pt, r.mainTarget);
    else if (n < r.mainTarget)
        r.resetSplitting(pt, r.mainTarget);
    return n;
}

int Dutch15::SRKPairXPoseS1S2(
    scoreGroup& g, PlayerGroup& s1, PlayerGroup& s2, int grptype, const PassTargets& t, bool topdown, int& nidx)
{
    const int target = t.pairs;
    int64_t count = 0; // the transpositions tried, for the power check
    const bool s1Fixed = s1.len() <= s2.len();
    PlayerGroup& fixed = s1Fixed ? s1 : s2;
    PlayerGroup& perm = s1Fixed ? s2 : s1;
    const int len = std::min(s1.len(), s2.len());
    int result = 0;
    passReached = -1;
    lastCheck = {};
    if (nidx >= 0)
        setTailPrune(g, fixed, perm, grptype, target, t.col, t.str, t.b5d, t.b6d);
    // No tail left that the bracket would take: every remaining order would
    // only be refused.
    if (tailPrune.on && tailPrune.open.empty())
        nidx = -1;
    while (nidx >= 0 && result < target && !pt.failed()) {
        if (swissLogs(LOG_TRPOSE))
            swissLog(LOG_TRPOSE, "Transpose nidx=%d s1=[%s] s2=[%s]", nidx, fixed.list().c_str(), perm.list().c_str());
        passResume = -1;
        if (passReached >= 0) {
            const size_t same
                = size_t(std::mismatch(passOrder.begin(), passOrder.end(), perm.elem.begin(), perm.elem.end()).first
                    - passOrder.begin());
            passResume = std::min(int(same), passReached);
        }
        passOrder.assign(perm.elem.begin(), perm.elem.end());
        count = count < INT64_MAX ? count + 1 : count;
        const bool dopchk = rules.powerCheckEvery > 0 && count % rules.powerCheckEvery == 0;
        int eidx = 0;
        result = SRKPairS1S2(g, fixed, perm, grptype, t, dopchk, eidx);
        nidx = nextPerm(perm, topdown, result < target && result != refusedPass ? eidx : len - 1);
        if (result == refusedPass) {
            // As if the pass had been made and refused: progress as for a
            // candidate handed back, the walk resumed after it.
            result = 0;
            pt.updatePairingProgress();
        }
    }
    passReached = -1;
    passResume = -1;
    tailPrune.on = false;
    if (result < target)
        nidx = startPerm(perm, topdown);
    pt.updatePairingProgress();
    return result;
}
