#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "pairing/criterion.h"
#include "pairing/dutch15.h"
#include "pairing/matching.h"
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
    const bool fixedColour = comp.acolprefcol == TIE_COLOUR_WHITE || comp.acolprefcol == TIE_COLOUR_BLACK;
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

namespace {

// ScoreVector::cmp of two descending lists.
int cmpList(const double* a, size_t na, const std::vector<double>& b)
{
    const size_t n = std::max(na, b.size());
    for (size_t i = 0; i < n; ++i) {
        const double x = i < na ? a[i] : 0.0, y = i < b.size() ? b[i] : 0.0;
        if (std::fabs(x - y) >= 0.0001)
            return x > y ? 1 : -1;
    }
    return 0;
}

} // namespace

bool Dutch15::beyondListBound() const
{
    const ListBound& lb = lbound;
    const scoreGroup& g = *lb.g;
    return g.betterqualfound && cmpList(lb.cur.data(), lb.cur.size(), g.tgtqual.values) > 0
        && cmpList(lb.cur.data(), lb.cur.size(), g.bestqual.values) >= 0;
}

int Dutch15::SRKPairFloaters(PlayerGroup& owrm, const PlayerGroup& iwrm, scoreGroup& g)
{
    const int64_t total = satOver(iwrm.len(), g.hetTarget);
    int n = 0;
    PlayerGroup f;
    bool first = true;
    while (g.hetperm < total && n < g.hetTarget && !pt.failed() && !searchSettled) {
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
    if (rules.weighSearches)
        pt.stepsTaken += f.len() + g.len();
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
    if (rules.weighSearches)
        pt.stepsTaken += r.len();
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

namespace {

// The pairs of a remainder (by position; byes after the players) that may
// meet and are none of the kinds in mask (bits of
// Dutch15::RemainderMatching::cls).
class CleanPairs : public criterion
{
public:
    CleanPairs(const std::vector<uint16_t>& c, int size, int m)
        : criterion("Clean")
        , cls(c)
        , n(size)
        , mask(m)
    {
    }
    bool compatible(int a, int b) const override
    {
        const int x = cls[size_t(a * n + b)];
        return (x & allowedPair) != 0 && (x & mask) == 0;
    }
    int countmatches(int a, std::span<const int> values, int count) const override
    {
        int c = 0;
        for (int b : values)
            if (c < count && compatible(a, b))
                ++c;
        return c;
    }
    int numberOfPasses() const override
    {
        return 1;
    }
    int pass(int) const override
    {
        return 0;
    }
    int mxprs(const PlayerGroup& z, int) const override
    {
        return z.len() / 2;
    }
    int mxprs(const PlayerGroup& z1, const PlayerGroup& z2, int) const override
    {
        return std::min(z1.len(), z2.len());
    }

    static constexpr int noColour = 0x40, noStrong = 0x80, allowedPair = 0x100;

private:
    const std::vector<uint16_t>& cls;
    int n, mask;
};

} // namespace

bool Dutch15::remainderMayPair(const scoreGroup& r)
{
    // Limits by bit: B2 (S with split limits), B2 R, u, U, d, D.
    const std::array<int, 6> limits
        = { rules.splitB2 ? r.mainB2SViolations : r.mainB2Violations, rules.splitB2 ? r.mainB2RViolations : INT_MAX,
              r.mainb6uErrLim, r.mainb5uErrLim, r.mainb6dErrLim, r.mainb5dErrLim };
    const int target = r.mainTarget;
    const std::array<int, 3> targets = { target, r.mainColTarget, r.mainStrTarget };
    const bool floats
        = rules.mergedFloats ? r.merged : (r.homofied && comp.CountHomoFloats) || (r.merged && comp.CountMergeFloats);
    // A pass that pairs every position of S1 (its main target of players)
    // leaves exactly the players behind them in S2, and in the last bracket
    // each of them must be able to take the bye: a bye vertex per player
    // left, joined to those who can, must be matched as well.
    const int len = r.len();
    const int byes = r.index == nrsgp() - 1 && target == std::min(target, len - target) ? len - 2 * target : 0;
    RemainderMatching& m = remMatch;
    const bool same = m.members == r.elem && m.floats == floats && m.splitB2 == rules.splitB2 && m.byes == byes;
    qualityCeiling(r, qualityScratch);
    if (same && m.limits == limits && m.targets == targets && m.quality == qualityScratch) {
        limitHits |= m.hits;
        return m.verdict;
    }
    const int n = len + byes;
    if (!same) {
        m.members = r.elem;
        m.floats = floats;
        m.splitB2 = rules.splitB2;
        m.byes = byes;
        m.cls.assign(size_t(n) * size_t(n), 0);
        auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
        auto set = [&](int i, int j, int x) { m.cls[size_t(i * n + j)] = m.cls[size_t(j * n + i)] = uint16_t(x); };
        for (int i = 0; i < len; ++i) {
            const int a = r.elem[size_t(i)];
            for (int j = i + 1; j < len; ++j) {
                const int b = r.elem[size_t(j)];
                const pairing& cell = pt.p(a, b);
                if (cell.critlevel != 8)
                    continue;
                int x = CleanPairs::allowedPair;
                // As a pass counts the pair.
                x |= pt.colorCompatible(a, b, 0) ? 0 : CleanPairs::noColour;
                x |= pt.colorCompatible(a, b, 1) ? 0 : CleanPairs::noStrong;
                if (cell.badcol)
                    x |= rules.splitB2 ? b2Kinds(a, b) : 1;
                const int c = floats ? theTools.cmp(ps(a), ps(b), -5, false) : 0;
                if (c != 0) {
                    const int hi = floatFlags(c > 0 ? a : b), lo = floatFlags(c > 0 ? b : a);
                    x |= ((lo & FLOAT_u) ? 4 : 0) | ((lo & FLOAT_U) ? 8 : 0) | ((hi & FLOAT_d) ? 16 : 0)
                        | ((hi & FLOAT_D) ? 32 : 0);
                }
                set(i, j, x);
            }
            if (byes > 0 && pt.canBye(a))
                for (int k = len; k < n; ++k)
                    set(i, k, CleanPairs::allowedPair);
        }
        m.all.resize(size_t(n));
        for (int k = 0; k < n; ++k)
            m.all[size_t(k)] = k;
    }
    m.limits = limits;
    m.targets = targets;
    m.quality = qualityScratch;
    m.verdict = true;
    m.hits = 0;
    int marked = 0;
    for (uint16_t x : m.cls)
        marked |= x;
    // The pairs, the colour hits and the strong hits a pass must make; with
    // no limit (alone, as the estimates do, they only add the byes), each
    // limit alone, the two B2 limits, the four float limits, all six.
    constexpr std::array<int, 3> kinds = { 0, CleanPairs::noColour, CleanPairs::noStrong };
    for (size_t t = 0; t < kinds.size() && m.verdict; ++t)
        for (int mask : { 0, 1, 2, 4, 8, 16, 32, 3, 60, 63 }) {
            if ((mask != 0 && (mask & marked) == 0) || (mask == 0 && byes == 0 && t == 0))
                continue;
            int64_t total = 0;
            for (int k = 0; k < 6; ++k)
                if (mask & (1 << k))
                    total += limits[size_t(k)];
            const int64_t need = int64_t(targets[t]) - total;
            if (need <= 0)
                continue;
            const CleanPairs clean(m.cls, n, mask | kinds[t]);
            if (maxMatching(clean, m.all, int(need + byes)) < need + byes) {
                m.verdict = false;
                // Higher float limits of the set would lower the need.
                m.hits = ((mask & 4) ? LIMIT_u : 0) | ((mask & 8) ? LIMIT_U : 0) | ((mask & 16) ? LIMIT_d : 0)
                    | ((mask & 32) ? LIMIT_D : 0);
                limitHits |= m.hits;
                break;
            }
        }
    if (m.verdict)
        m.verdict = remainderPassExists(r, limits, targets, floats);
    return m.verdict;
}

void Dutch15::qualityCeiling(const scoreGroup& r, std::vector<double>& out) const
{
    // A pass of a merged bracket is kept only while its quality list (the
    // list bound's: the terms fixed before the pass and one per pair) is
    // not beyond the bound, so not above the greater of the target and the
    // best quality seen: no pair term above that list's first term, and no
    // more terms equal to it (a first term of 0 admits any number). out:
    // that term and how many pairs may still equal it (below 0: none can
    // pass); empty without a bound.
    out.clear();
    if (!lbound.g || handDown.r != &r || !lbound.g->betterqualfound)
        return;
    const std::vector<double>& t = lbound.g->tgtqual.values;
    const std::vector<double>& b = lbound.g->bestqual.values;
    const std::vector<double>& u = cmpList(t.data(), t.size(), b) >= 0 ? t : b;
    const double top = u.empty() ? 0.0 : std::max(u.front(), 0.0);
    int room = int(r.len());
    if (top >= 0.0001) {
        room = int(std::count_if(u.begin(), u.end(), [top](double x) { return std::fabs(x - top) < 0.0001; }));
        room -= int(std::count_if(
            lbound.base.begin(), lbound.base.end(), [top](double x) { return std::fabs(x - top) < 0.0001; }));
    }
    if (std::any_of(lbound.base.begin(), lbound.base.end(), [top](double x) { return x >= top + 0.0001; }))
        room = -1;
    out = { top, double(room) };
}

bool Dutch15::remainderPassExists(
    const scoreGroup& r, const std::array<int, 6>& limits, const std::array<int, 3>& targets, bool floats)
{
    // A pass that succeeds pairs every position of S1 (the main target) and
    // leaves the rest of S2; every such set of pairs and players left is
    // the pass of some split and order. So when no matching of the
    // remainder with that many pairs keeps the colour hits, the B2 errors and
    // the float errors (the pairs', and the downfloats of the players left,
    // who must be able to take the bye in the last bracket) within the
    // pass's limits, no split or order succeeds and the search would end
    // with nothing, as it does when the estimates fail. Asked only after the
    // cheaper matching bounds, and given up (true) past a budget of steps.
    constexpr int maxLen = 48;
    constexpr int64_t budget = 200000;
    const int len = r.len(), pairs = targets[0];
    RemainderMatching& m = remMatch;
    // A remainder whose search ran out of steps once is not searched again.
    if (len > maxLen || pairs <= 0 || m.beyondBudget == r.elem)
        return true;
    const int n = int(m.all.size());
    const bool countAll = (comp.CountRepDF & 3) != 0;
    const bool last = r.index == nrsgp() - 1;
    // Kinds: colour misses, strong misses, the two B2 limits, u, U, d, D,
    // and with a quality ceiling (see qualityCeiling) the terms at its top.
    const std::vector<double>& ceiling = m.quality;
    const bool capped = !ceiling.empty();
    if (capped && ceiling[1] < 0)
        return false;
    const double top = capped ? ceiling[0] : 0.0;
    const std::array<int, BoundedMatchingSearch::kinds> lim
        = { targets[1] > 0 ? pairs - targets[1] : len, targets[2] > 0 ? pairs - targets[2] : len, limits[0], limits[1],
              limits[2], limits[3], limits[4], limits[5], capped ? int(ceiling[1]) : len, len };
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    auto pairCost = [&](int a, int b, BoundedMatchingSearch::Costs& c) {
        const int x = m.cls[size_t(a * n + b)];
        if ((x & CleanPairs::allowedPair) == 0)
            return false;
        uint8_t atTop = 0;
        if (capped) {
            const double term = std::fabs(ps(r.elem[size_t(a)]) - ps(r.elem[size_t(b)]));
            if (term >= top + 0.0001)
                return false;
            atTop = top >= 0.0001 && term > top - 0.0001;
        }
        c = { uint8_t((x & CleanPairs::noColour) != 0), uint8_t((x & CleanPairs::noStrong) != 0), uint8_t(x & 1),
            uint8_t((x & 2) != 0), uint8_t((x & 4) != 0), uint8_t((x & 8) != 0), uint8_t((x & 16) != 0),
            uint8_t((x & 32) != 0), atTop, 0 };
        return true;
    };
    auto singleCost = [&](int v, BoundedMatchingSearch::Costs& c) {
        const int pl = r.elem[size_t(v)];
        if (last && !pt.canBye(pl))
            return false;
        if (countAll || pt.pi[size_t(pl)].plScGrp == r.index) {
            c[6] = (floatFlags(pl) & FLOAT_d) != 0;
            c[7] = (floatFlags(pl) & FLOAT_D) != 0;
        }
        return true;
    };
    (void)floats; // the pairs' float kinds are in cls only when floats count
    int exceeded = 0;
    const int found = exactPasses.run(len, pairs, lim, pairCost, singleCost, budget, exceeded);
    if (found < 0)
        m.beyondBudget = r.elem;
    if (found != 0)
        return true;
    remMatch.hits = ((exceeded & 16) ? LIMIT_u : 0) | ((exceeded & 32) ? LIMIT_U : 0) | ((exceeded & 64) ? LIMIT_d : 0)
        | ((exceeded & 128) ? LIMIT_D : 0);
    limitHits |= remMatch.hits;
    return false;
}

int Dutch15::SRKPairXChHomoGroup(scoreGroup& r)
{
    const int m = r.mainTarget;
    const int q = (r.len() - m) / 2;
    auto totalOf = [&] { return satMul(satOver(m, int(r.nrxch)), satOver(r.len() - m, int(r.nrxch))); };
    int64_t total = totalOf();
    int n = 0;
    // No split can give a pass that succeeds and is kept: end as the
    // search of every split would.
    if (lbound.g && handDown.r == &r)
        lbound.cur = lbound.base;
    if (searchSettled || !remainderMayPair(r) || (lbound.g && handDown.r == &r && beyondListBound())) {
        r.mainIdx = startPerm(r.s1.len() <= r.s2.len() ? r.s2 : r.s1, r.topdown);
        if (rules.exchangeByDifference)
            r.SRZResetSplitting(pt, r.mainTarget);
        else
            r.resetSplitting(pt, r.mainTarget);
        pt.updatePairingProgress();
        return 0;
    }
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
    while (n < r.mainTarget && r.nrxch <= q && r.nrxch <= m && !offered && !pt.failed() && !searchSettled) {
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
    // Where the last step of the walk changed the order (the orders share
    // everything before it); -1 before the first step.
    int changed = -1;
    while (nidx >= 0 && result < target && !pt.failed() && !searchSettled) {
        if (swissLogs(LOG_TRPOSE))
            swissLog(LOG_TRPOSE, "Transpose nidx=%d s1=[%s] s2=[%s]", nidx, fixed.list().c_str(), perm.list().c_str());
        passResume = -1;
        // The walk takes millions of steps in a large bracket: the order of
        // the last pass is brought up to date from where the step changed it
        // rather than compared and copied whole.
        if (changed < 0) {
            passOrder.assign(perm.elem.begin(), perm.elem.end());
        } else {
            if (passReached >= 0)
                passResume = std::min(changed, passReached);
            std::copy(perm.elem.begin() + changed, perm.elem.end(), passOrder.begin() + changed);
        }
        count = count < INT64_MAX ? count + 1 : count;
        const bool dopchk = rules.powerCheckEvery > 0 && count % rules.powerCheckEvery == 0;
        int eidx = 0;
        result = SRKPairS1S2(g, fixed, perm, grptype, t, dopchk, eidx);
        nidx = nextPerm(perm, topdown, result < target && result != refusedPass ? eidx : len - 1, &changed);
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
