#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/dutch15.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FLOAT_D = 0x08;
constexpr int FLOAT_d = 0x04;
constexpr int FLOAT_U = 0x80;
constexpr int FLOAT_u = 0x40;
// What SRKPairS1S2 returns for a successful pass the bracket would refuse.
constexpr int refusedPass = -1;

} // namespace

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
    while (g.hetperm < total && n < g.hetTarget && !pt.failed()) {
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
    int n = 0;
    if (pmx >= g.hetTarget && std::min(pmx, a) >= g.hetColTarget && std::min(pmx, b) >= g.hetStrTarget)
        n = SRKPairXPoseS1S2(g, f, g, 2, g.hetTarget, g.hetColTarget, g.hetStrTarget, g.B2Violations, g.b5uErrLim,
            g.b6uErrLim, g.b5dErrLim, g.b6dErrLim, g.hetcw, g.hetcb, g.hetcws, g.hetcbs, g.topdown, g.hetIdx);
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
    r.mainb5uErrLim = r.b5uErrLim - r.B5uErr;
    r.mainb6uErrLim = r.b6uErrLim - r.B6uErr;
    r.mainb5dErrLim = r.b5dErrLim - r.B5dErr;
    r.mainb6dErrLim = r.b6dErrLim - r.B6dErr;
    int n = 0;
    if (pmx >= r.mainTarget && std::min(pmx, a) >= r.mainColTarget && std::min(pmx, b) >= r.mainStrTarget)
        n = SRKPairXChHomoGroup(r);
    wrm.clear();
    for (int pl : r.elem)
        if (pt.pi[size_t(pl)].avail == 0)
            wrm.addv(pl);
    const PermKeys& k = r.topdown ? keysTop : keysBottom;
    std::stable_sort(wrm.elem.begin(), wrm.elem.end(), [&](int x, int y) { return k(x, y) < 0; });
    return n;
}

int Dutch15::colourMatching(const std::vector<int>& left, const std::vector<int>& right, int tol, int target)
{
    // Greedy first, then augmenting paths, stopping as soon as the target
    // is reached: on the dense graphs of real brackets the greedy pass
    // mostly reaches it at once.
    auto ok = [&](int a, int b) { return pt.canPair(a, b) && pt.colorCompatible(a, b, tol); };
    const int nl = int(left.size()), nr = int(right.size());
    matchL.assign(size_t(nl), -1);
    matchR.assign(size_t(nr), -1);
    int m = 0;
    for (int i = 0; i < nl && m < target; ++i)
        for (int j = 0; j < nr; ++j)
            if (matchR[size_t(j)] < 0 && ok(left[size_t(i)], right[size_t(j)])) {
                matchL[size_t(i)] = j;
                matchR[size_t(j)] = i;
                ++m;
                break;
            }
    std::vector<int> seen(size_t(nr), -1);
    // Depth-first search for an augmenting path from left vertex i.
    auto augment = [&](auto& self, int i, int stamp) -> bool {
        for (int j = 0; j < nr; ++j) {
            if (seen[size_t(j)] == stamp || !ok(left[size_t(i)], right[size_t(j)]))
                continue;
            seen[size_t(j)] = stamp;
            if (matchR[size_t(j)] < 0 || self(self, matchR[size_t(j)], stamp)) {
                matchL[size_t(i)] = j;
                matchR[size_t(j)] = i;
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < nl && m < target; ++i)
        if (matchL[size_t(i)] < 0 && augment(augment, i, i))
            ++m;
    return std::min(m, target);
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
    while (n < r.mainTarget && r.nrxch <= q && r.nrxch <= m && !pt.failed()) {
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
            n = SRKPairXPoseS1S2(r, r.s1, r.s2, 0, r.mainTarget, r.mainColTarget, r.mainStrTarget, r.mainB2Violations,
                r.mainb5uErrLim, r.mainb6uErrLim, r.mainb5dErrLim, r.mainb6dErrLim, r.maincw, r.maincb, r.maincws,
                r.maincbs, r.topdown, r.mainIdx);
        } else if (swissLogs(LOG_EXCH)) {
            swissLog(LOG_EXCH, "Refuse exchange xch=%lld p=%lld s1=[%s] s2=[%s]", static_cast<long long>(r.nrxch),
                static_cast<long long>(r.xchcnt), r.s1.list().c_str(), r.s2.list().c_str());
        }
        if (n < r.mainTarget) {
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
    if (n < r.mainTarget)
        r.resetSplitting(pt, r.mainTarget);
    return n;
}

int Dutch15::SRKPairXPoseS1S2(scoreGroup& g, PlayerGroup& s1, PlayerGroup& s2, int grptype, int target, int coltarget,
    int strtarget, int b2viol, int b5uviol, int b6uviol, int b5dviol, int b6dviol, int cw, int cb, int cws, int cbs,
    bool topdown, int& nidx)
{
    const bool s1Fixed = s1.len() <= s2.len();
    PlayerGroup& fixed = s1Fixed ? s1 : s2;
    PlayerGroup& perm = s1Fixed ? s2 : s1;
    const int len = std::min(s1.len(), s2.len());
    int result = 0;
    passReached = -1;
    if (nidx >= 0)
        setTailPrune(g, fixed, perm, grptype, target, coltarget, strtarget, b5dviol, b6dviol);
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
        int eidx = 0;
        result = SRKPairS1S2(g, fixed, perm, grptype, target, coltarget, strtarget, b2viol, b5uviol, b6uviol, b5dviol,
            b6dviol, cw, cb, cws, cbs, eidx);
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

int Dutch15::SRKPairS1S2(scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, int target,
    int coltarget, int strtarget, int b2viol, int b5uviol, int b6uviol, int b5dviol, int b6dviol, int cw, int cb,
    int cws, int cbs, int& eidx)
{
    const int n = std::min(s1.len(), s2.len());
    int pairs = 0, colh = 0, strh = 0, b2 = 0, eU = 0, eu = 0, eD = 0, ed = 0;
    bool byeProblem = false;
    const bool countFloats
        = grptype < 2 && ((g.homofied && comp.CountHomoFloats) || (g.merged && comp.CountMergeFloats));
    if (passResume <= 0)
        passPairs.clear();
    eidx = 0;
    // The part of the quality this pass fixes, when the bound is on.
    const QualityBound& qb = qbound;
    const bool bounded = qb.g != nullptr && grptype < 2;
    double partial = qb.base;
    bool pruned = false;
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    auto unpairedTerm = [&](int pl) {
        if (qb.merged) {
            const double d = ps(pl) - grp.byeOppScore;
            return d * d;
        }
        return qb.floaters && qb.floaters->holds(pl) ? std::fabs(ps(pl) - qb.g->score) : 0.0;
    };
    auto fm = [&](int pl) { return floatFlags(pl); };
    if (passStates.size() < size_t(n + 1))
        passStates.resize(size_t(n + 1));
    const TailPrune& tp = tailPrune;
    const bool tails = tp.on && grptype == 0;
    uint64_t free = tails ? (uint64_t(1) << s2.len()) - 1 : 0;
    auto keep = [&] {
        passStates[size_t(eidx)]
            = { pairs, colh, strh, b2, eU, eu, eD, ed, cw, cb, cws, cbs, partial, passPairs.size(), free };
        passReached = eidx;
    };
    if (passResume > 0) {
        const PassState& k = passStates[size_t(passResume)];
        pairs = k.pairs;
        colh = k.colh;
        strh = k.strh;
        b2 = k.b2;
        eU = k.eU;
        eu = k.eu;
        eD = k.eD;
        ed = k.ed;
        cw = k.cw;
        cb = k.cb;
        cws = k.cws;
        cbs = k.cbs;
        partial = k.partial;
        free = k.free;
        passPairs.resize(k.made);
        eidx = passResume;
    }
    passResume = -1;
    keep();
    while (eidx < n && n - eidx + pairs >= target && n - eidx + colh >= coltarget && n - eidx + strh >= strtarget
        && coltarget - colh <= cw && coltarget - colh <= cb && strtarget - strh <= cws && strtarget - strh <= cbs
        && ed <= b6dviol && eD <= b5dviol && eu <= b6uviol && eU <= b5uviol && b2 <= b2viol) {
        const int a = s1.elem[size_t(eidx)];
        const int b = s2.elem[size_t(eidx)];
        const pairing& cell = pt.p(a, b);
        if (cell.critlevel == 8 && pt.pi[size_t(a)].avail == 0 && pt.pi[size_t(b)].avail == 0) {
            ++pairs;
            colh += pt.colorCompatible(a, b, 0);
            strh += pt.colorCompatible(a, b, 1);
            for (int x : { a, b }) {
                cw -= pt.acceptsWhite(x, 0);
                cb -= pt.acceptsBlack(x, 0);
                cws -= pt.acceptsWhite(x, 1);
                cbs -= pt.acceptsBlack(x, 1);
            }
            b2 += cell.badcol;
            if (grptype == 2) {
                eu += (fm(b) & FLOAT_u) != 0;
                eU += (fm(b) & FLOAT_U) != 0;
            } else if (countFloats) {
                const int c = theTools.cmp(
                    grp.players[size_t(a)]->primaryScore, grp.players[size_t(b)]->primaryScore, -5, false);
                if (c != 0) {
                    const int hi = c > 0 ? a : b;
                    const int lo = c > 0 ? b : a;
                    ed += (fm(hi) & FLOAT_d) != 0;
                    eD += (fm(hi) & FLOAT_D) != 0;
                    eu += (fm(lo) & FLOAT_u) != 0;
                    eU += (fm(lo) & FLOAT_U) != 0;
                }
            }
            passPairs.push_back(a);
            passPairs.push_back(b);
            if (bounded && qb.merged) {
                const double d = std::max(ps(a), 0.0) - std::max(ps(b), 0.0);
                partial += d * d;
            }
        } else if (grptype < 2) {
            for (int x : { a, b }) {
                ed += (fm(x) & FLOAT_d) != 0;
                eD += (fm(x) & FLOAT_D) != 0;
            }
            // Neither is paired later in this pass.
            if (bounded)
                partial += unpairedTerm(a) + unpairedTerm(b);
        }
        ++eidx;
        if (bounded && beyondBound(partial)) {
            pruned = true;
            break;
        }
        if (tails) {
            free &= ~(uint64_t(1) << tp.bit[size_t(b)]);
            if (!tailOpen(free, colh, strh)) {
                pruned = true;
                break;
            }
        }
        keep();
    }
    if (grptype < 2 && eidx >= s1.len() && !pruned) {
        const bool countAll = (comp.CountRepDF & 3) != 0;
        const bool last = g.index == nrsgp() - 1;
        for (int k = s1.len(); k < s2.len() && ed <= b6dviol && eD <= b5dviol; ++k) {
            const int x = s2.elem[size_t(k)];
            if (countAll || pt.pi[size_t(x)].plScGrp == g.index) {
                ed += (fm(x) & FLOAT_d) != 0;
                eD += (fm(x) & FLOAT_D) != 0;
            }
            if (last && !pt.canBye(x))
                byeProblem = true;
        }
    }
    const bool success = !pruned && pairs >= target && colh >= coltarget && strh >= strtarget && b2 <= b2viol
        && eU <= b5uviol && eu <= b6uviol && eD <= b5dviol && ed <= b6dviol && !byeProblem;
    if (success && grptype == 0 && handDown.r == &g && refusedByBracket()) {
        g.colhits = colh;
        g.strhits = strh;
        g.b2err = b2;
        g.B5uErr = eU;
        g.B6uErr = eu;
        g.B5dErr = eD;
        g.B6dErr = ed;
        eidx = n;
        return refusedPass;
    }
    if (success) {
        // The games are made only for a pass that succeeds: a failing pass
        // never touches the round.
        for (size_t k = 0; k < passPairs.size(); k += 2)
            pt.genGame(passPairs[k], passPairs[k + 1], 2);
    } else {
        pairs = 0;
        if (eidx > 0)
            --eidx;
    }
    g.colhits = colh;
    g.strhits = strh;
    g.b2err = b2;
    g.B5uErr = eU;
    g.B6uErr = eu;
    g.B5dErr = eD;
    g.B6dErr = ed;
    return pairs;
}
