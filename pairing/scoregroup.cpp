/*
 * Prepares a bracket for a pairing step and deals its members into the halves S1 and S2. A reset
 * works out the upper bounds, copies them into the targets, sorts the members and then makes the
 * first split, because splits go by position in the sorted list. For the two exchange orders,
 * later splits come from calling the split method again: it continues from the subset ranks its
 * previous call left in the bracket. The save class copies that search state out and back.
 */
#include "pairing/scoregroup.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/pairings.h"

#include <algorithm>

namespace {

// n over k as the bracket walks count it: 1 when k > n (as the binomial
// helper of the tools), otherwise saturated instead of overflowing.
int64_t over64(int64_t n, int64_t k)
{
    if (n < 0 || k < 0)
        return 0;
    if (k > n)
        return 1;
    return satOver(int(n), int(k));
}

// Marks in `in` (indexed by position - first) the r-subset of rank `rank`
// of the positions in `order` (lexicographic in that order: rank 0 is the
// first r of them).
void unrank(const std::vector<int>& order, int r, int64_t rank, std::vector<uint8_t>& in, int first)
{
    const int n = int(order.size());
    for (int i = 0; i < n && r > 0; ++i) {
        const int k = n - i;
        // c counts the subsets that contain this position: a rank below c takes the position,
        // otherwise those subsets are skipped. With order 0,1,2,3, r 2 and rank 3, position 0 has
        // C(3,1) = 3 subsets, so the rank drops to 0 and positions 1 and 2 are marked. With r
        // above k, rank 0 marks every position left.
        const int64_t c = r <= k ? satOver(k - 1, r - 1) : int64_t(r / k);
        if (rank < c) {
            in[size_t(order[size_t(i)] - first)] = 1;
            --r;
        } else
            rank -= c;
    }
}

// Adds up the positions that unrank would mark. The positions in order must form a contiguous run,
// since marks are stored by distance from the smallest one; r 0 gives 0.
int64_t positionSum(const std::vector<int>& order, int r, int64_t rank)
{
    std::vector<uint8_t> in(order.size() + 1, 0);
    const int first = order.empty() ? 0 : *std::min_element(order.begin(), order.end());
    unrank(order, r, rank, in, first);
    int64_t s = 0;
    for (size_t i = 0; i < in.size(); ++i)
        if (in[i])
            s += int64_t(i) + first;
    return s;
}

} // namespace

void scoreGroup::resetsgp(Pairings& pt, const PlayerGroup* wrm, bool fromtop)
{
    resetsgp(pt, wrm, fromtop, len() / 2);
}

void scoreGroup::resetsgp(Pairings& pt, const PlayerGroup* wrm, bool fromtop, int s1sz)
{
    const Competition& c = pt.competition();
    topdown = fromtop;
    maxMainTarget = len() / 2;
    maxMainColTarget = pt.estMaxColTarget(*this, 0, 0, maxMainTarget, maincw, maincb);
    maxMainStrTarget = pt.estMaxColTarget(*this, 1, 0, maxMainTarget, maincws, maincbs);
    // Every engine but the native Dutch ones keeps the incoming room as it
    // was when the bracket step started.
    const bool keepInitial = c.pairingsyst != SYSTEM_SWISS || c.swsvariant != SWISS_DUTCH || c.swissRtgAlg >= DUTCH_BBP;
    if (wrm) {
        maxHetTarget = maxHetPairs(pt, wrm->len());
        homofied = treatAsHomo(pt, wrm->len());
        maxHetColTarget = pt.estMaxColTarget(*wrm, *this, 0, 0, maxHetTarget, hetcw, hetcb);
        maxHetStrTarget = pt.estMaxColTarget(*wrm, *this, 1, 0, maxHetTarget, hetcws, hetcbs);
        // Works on a copy, so the floaters count toward the whole bracket's bounds without joining
        // its members. Three floaters and six members give 9 / 2 = 4 pairs.
        PlayerGroup all = *this;
        all.addgrp(wrm);
        maxAllTarget = all.len() / 2;
        maxAllColTarget = pt.estMaxColTarget(all, 0, 0, maxAllTarget, allcw, allcb);
        maxAllStrTarget = pt.estMaxColTarget(all, 1, 0, maxAllTarget, allcws, allcbs);
        if (keepInitial)
            initwrm.setgrp(wrm);
    } else {
        maxHetTarget = 0;
        maxHetColTarget = 0;
        maxHetStrTarget = 0;
        maxAllTarget = maxMainTarget;
        maxAllColTarget = maxMainColTarget;
        maxAllStrTarget = maxMainStrTarget;
        if (keepInitial)
            initwrm.clear();
    }
    // Must precede the copies below, or the colour targets would start above their zeroed bounds.
    if (c.ignoreColorPrefs) {
        maxMainColTarget = maxHetColTarget = maxAllColTarget = 0;
        maxMainStrTarget = maxHetStrTarget = maxAllStrTarget = 0;
    }
    mainTarget = maxMainTarget;
    mainColTarget = maxMainColTarget;
    mainStrTarget = maxMainStrTarget;
    hetTarget = maxHetTarget;
    hetColTarget = maxHetColTarget;
    hetStrTarget = maxHetStrTarget;
    allTarget = maxAllTarget;
    allColTarget = maxAllColTarget;
    allStrTarget = maxAllStrTarget;
    hetFloatCrit = mainFloatCrit = pt.runMaxFloatCrit();
    b6dErrLim = b5dErrLim = b6uErrLim = b5uErrLim = 0;
    B2RelaxCrit = 1;
    B2Violations = B2SViolations = B2RViolations = 0;
    B2ViolationsMax = pt.MaxB2Violations(wrm, *this);
    hetloss = 0;
    mainIdx = len() > 0 ? 0 : -1;
    hetIdx = wrm && wrm->len() > 0 ? 0 : -1;
    tgtxwrm = 0;
    tgtprfl = 0;
    perm = 0;
    CompGroup& grp = pt.group();
    const GroupSort method = grp.scoreGroupSortMethod(fromtop);
    sort(grp, method);
    if (keepInitial)
        initwrm.sort(grp, method);
    resetSplitting(pt, s1sz);
}

void scoreGroup::resetSplitting(Pairings& pt, int s1sz)
{
    nrxch = 0;
    xchcnt = 0;
    splitGroupRat(pt, s1sz);
}

void scoreGroup::SRZResetSplitting(Pairings& pt, int s1sz)
{
    nrxch = 0;
    xchcnt = 0;
    nxtnrxch = 0;
    nxtxchcnt = 0;
    SRZSplitGroupRat(pt, s1sz);
}

// Calling this twice with the same non-zero xchcnt gives two different exchanges, because the step
// starts from the stored ranks. With four members, s1sz 2 and nrxch 1, (s1perm, s2perm) runs
// (0,0), (0,1), (1,0), (1,1), which exchanges positions 1-2, 1-3, 0-2 and 0-3.
void scoreGroup::splitGroupRat(Pairings&, int s1sz)
{
    if (s1sz < 0)
        s1sz = len() / 2;
    s1sz = std::min(s1sz, len());
    s1.clear();
    s2.clear();
    const int64_t a = over64(s1sz, nrxch);
    const int64_t b = over64(len() - s1sz, nrxch);
    if (xchcnt == 0) {
        s1perm = 0;
        s2perm = 0;
    } else if (s1perm + 1 < a) {
        if (s2perm > 0) {
            ++s1perm;
            --s2perm;
        } else {
            s2perm = s1perm + 1;
            s1perm = 0;
        }
    } else if (s2perm + a >= b) {
        // s1perm is at its last value, and the next diagonal, with sum s2perm + a, would start
        // beyond b - 1. It enters at s2perm b - 1 instead, with the rest of the sum in s1perm: for
        // a = b = 2, (1,0) is followed by (1,1).
        s1perm = s1perm - (b - s2perm) + 2;
        s2perm = b - 1;
    } else {
        s2perm = s2perm + a;
        s1perm = 0;
    }
    std::vector<int> top(static_cast<size_t>(s1sz));
    std::vector<int> bottom(static_cast<size_t>(len() - s1sz));
    for (int i = 0; i < s1sz; ++i)
        top[size_t(i)] = i;
    for (int i = s1sz; i < len(); ++i)
        bottom[size_t(i - s1sz)] = i;
    std::vector<uint8_t> moved(size_t(len()), 0);
    const int r = int(std::min<int64_t>(nrxch, len()));
    // The top half's ranks run backwards, so s1perm 0 exchanges its lowest members first, while
    // s2perm 0 takes the highest of the bottom half.
    unrank(top, r, a - 1 - s1perm, moved, 0);
    unrank(bottom, r, s2perm, moved, 0);
    for (int i = 0; i < len(); ++i) {
        const bool inTop = i < s1sz;
        (inTop != bool(moved[size_t(i)]) ? s1 : s2).addv(elem[size_t(i)]);
    }
}

// Each call delivers one split and leaves the stored position on the next candidate, so s1perm,
// s2perm and tgtdif must survive between calls. With four members and s1sz 2, the plain halves are
// followed by exchanges 1-2 (difference 1), 1-3 and 0-2 (2), then 0-3 (3).
void scoreGroup::SRZSplitGroupRat(Pairings& pt, int s1sz)
{
    if (s1sz < 0)
        s1sz = len() / 2;
    s1sz = std::min(s1sz, len());
    const int s2sz = len() - s1sz;
    s1.clear();
    s2.clear();
    // S1 positions from the bottom, S2 positions from the top.
    std::vector<int> top, bottom;
    for (int i = s1sz - 1; i >= 0; --i)
        top.push_back(i);
    for (int i = s1sz; i < len(); ++i)
        bottom.push_back(i);
    std::vector<uint8_t> moved(size_t(len()), 0);
    if (nxtnrxch > std::min(s1sz, s2sz)) {
        // Every exchange has been offered: the plain halves.
        for (int i = 0; i < len(); ++i)
            (i < s1sz ? s1 : s2).addv(elem[size_t(i)]);
        return;
    }
    auto bounds = [&](int64_t& a, int64_t& b) {
        const int r = int(nxtnrxch);
        a = over64(s1sz, r);
        b = over64(s2sz, r);
        // Rank 0 takes the positions nearest the dividing line and the last rank those farthest
        // from it, which gives the smallest and the largest difference.
        mindif = positionSum(bottom, r, 0) - positionSum(top, r, 0);
        maxdif = positionSum(bottom, r, b - 1) - positionSum(top, r, a - 1);
    };
    int64_t a = 0, b = 0;
    bounds(a, b);
    if (nxtxchcnt == 0) {
        s1perm = 0;
        s2perm = 0;
        tgtdif = mindif;
    }
    bool found = false;
    while (!found) {
        const int r = int(nxtnrxch);
        if (r > std::min(s1sz, s2sz))
            break;
        ++pt.stepsTaken; // a step of the session's budget
        // Combinations with another difference are passed over, yet each one tested costs a step;
        // the a x b grid is scanned once for each value of tgtdif.
        if (positionSum(bottom, r, s2perm) - positionSum(top, r, s1perm) == tgtdif) {
            std::fill(moved.begin(), moved.end(), 0);
            unrank(top, r, s1perm, moved, 0);
            unrank(bottom, r, s2perm, moved, 0);
            xchcnt = nxtxchcnt;
            nrxch = nxtnrxch;
            ++nxtxchcnt;
            found = true;
        }
        if (++s2perm >= b) {
            s2perm = 0;
            if (++s1perm >= a) {
                s1perm = 0;
                if (++tgtdif > maxdif) {
                    // This exchange size is used up. Setting nxtxchcnt to 0 makes the next call
                    // start the larger size at its first ranks.
                    ++nxtnrxch;
                    nxtxchcnt = 0;
                    if (nxtnrxch <= std::min(s1sz, s2sz))
                        bounds(a, b);
                    tgtdif = mindif;
                }
            }
        }
    }
    for (int i = 0; i < len(); ++i) {
        const bool inTop = i < s1sz;
        (inTop != bool(moved[size_t(i)]) ? s1 : s2).addv(elem[size_t(i)]);
    }
}

// Measures s1 and s2 as they stand, so a split must come first. The acceptor counts go to locals,
// which leaves those of the reset untouched.
void scoreGroup::setSplitTargets(Pairings& pt, int s1sz)
{
    int cw = 0, cb = 0;
    maxSplitTarget = pt.estMaxTarget(s1, s2, s1sz, s1sz, score, nullptr);
    maxSplitColTarget = pt.estMaxColTarget(s1, s2, 0, mainColTarget, mainColTarget, cw, cb);
    maxSplitStrTarget = pt.estMaxColTarget(s1, s2, 1, mainStrTarget, mainStrTarget, cw, cb);
}

void scoreGroup::splitPerm(int p, int64_t prm)
{
    s1.clear();
    s2.clear();
    for (int i = len() - 1; i >= 0; --i) {
        const int k = i; // members left below this one
        const int64_t c = over64(k, p);
        if (prm < c)
            s2.addv(elem[size_t(i)]);
        else {
            s1.addv(elem[size_t(i)]);
            prm -= c;
            --p;
        }
    }
}

void scoreGroup::splitPerm(const Permutizer& pm, bool rev)
{
    s1.clear();
    s2.clear();
    for (int i = 0; i < len(); ++i)
        (pm.holds(i) == rev ? s2 : s1).addv(elem[size_t(i)]);
}

bool scoreGroup::treatAsHomo(const Pairings& pt, int isize) const
{
    const Competition& c = pt.competition();
    if (c.pairingsyst != SYSTEM_SWISS)
        return false;
    // Five floaters meeting four members count as homogeneous unless alwaysHetero is set; three
    // meeting four do not.
    const bool r = !(isize < len() || c.alwaysHetero);
    if (c.swsvariant != SWISS_DUTCH || c.swissRtgAlg != DUTCH_OVRANDO17)
        return r;
    return false;
}

int scoreGroup::maxHetPairs(const Pairings& pt, int isize) const
{
    return treatAsHomo(pt, isize) ? 0 : std::min(isize, len());
}

// index and nrsgp have to be current, since cases 2 and 3 count from the bottom: with five
// brackets, case 3 admits indexes 3 and 4.
bool scoreGroup::allowTry(const Pairings& pt) const
{
    const int nrsgp = pt.group().nrsgp;
    switch (pt.competition().sgTrying) {
    case 1:
        return true;
    case 2:
        return index + 1 >= nrsgp;
    case 3:
        return index + 2 >= nrsgp;
    case 4:
        return merged;
    default:
        return false;
    }
}

void ScoreGroupSaveData::scoreGroupToSave(const PlayerGroup* wrm, const scoreGroup& grp, bool withs1s2)
{
    // Assigning the bracket copies only its ScoreGroupSearch part, so the saves it holds do not
    // end up inside the save.
    state = grp;
    // Without the halves, s1, s2, elem and wrmelem keep what an earlier save put there, so restore
    // with the same flag.
    if (!withs1s2)
        return;
    s1 = grp.s1;
    s2 = grp.s2;
    elem.elem = grp.elem;
    wrmelem.setgrp(wrm);
}

void ScoreGroupSaveData::saveToScoreGroup(PlayerGroup* wrm, scoreGroup& grp, bool withs1s2) const
{
    static_cast<ScoreGroupSearch&>(grp) = state;
    if (!withs1s2)
        return;
    grp.s1 = s1;
    grp.s2 = s2;
    grp.elem = elem.elem;
    if (wrm)
        wrm->elem = wrmelem.elem;
}
