/*
 * Searches for the pairs of one score group by trying sets, splits and orders of players until the
 * wanted number of pairs fits the colour and float limits. Players moved down are tried one set at
 * a time against the group, and the remaining players are split into two halves that exchange
 * members. Both paths end in the same transposition loop, which pairs two lists board by board and
 * takes the games back when the result falls short. The games live in pt, while the search
 * positions live in the scoreGroup, so a repeated call goes on from the last success instead of
 * starting over. A return value of 0 means that nothing was paired, unless the target itself was
 * 0.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "pairing/dutch17.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Bits tested in the value of floatFlags. SRZPairS1S2 counts the capital-letter ones against the
// b5 limits and the small-letter ones against the b6 limits, separately for D/d and U/u.
constexpr int FLOAT_D = 0x08;
constexpr int FLOAT_d = 0x04;
constexpr int FLOAT_U = 0x80;
constexpr int FLOAT_u = 0x40;

} // namespace

// Walks through the sets of g.hetTarget players from iwrm, numbered by g.hetperm. The number moves
// on only after a failure, so a call after a success first tries the remaining transpositions of
// the same set.
int Dutch17::SRZPairFloaters(PlayerGroup& owrm, const PlayerGroup& iwrm, scoreGroup& g)
{
    const int64_t total = satOver(iwrm.len(), g.hetTarget);
    int n = 0;
    PlayerGroup f;
    bool first = true;
    while (g.hetperm < total && n < g.hetTarget && !pt.failed()) {
        if (!first)
            g.hetSave.scoreGroupToSave(nullptr, g, true);
        first = false;
        iwrm.getPerm(g.hetTarget, g.hetperm, f);
        n = SRZPairFloatSet(owrm, f, g);
        if (n < g.hetTarget)
            ++g.hetperm;
    }
    // All sets failed or the search was stopped: the next call begins again with the first set.
    if (n < g.hetTarget)
        g.hetperm = 0;
    return n;
}

int Dutch17::SRZPairFloatSet(PlayerGroup& owrm, PlayerGroup& f, scoreGroup& g)
{
    const int pmx = pt.estMaxTarget(f, g, g.hetTarget, g.hetTarget, g.score, nullptr);
    const int c = std::min(pmx, pt.estMaxColTarget(f, g, 0, g.hetColTarget, pmx, g.hetcw, g.hetcb));
    const int s = std::min(pmx, pt.estMaxColTarget(f, g, 1, g.hetStrTarget, pmx, g.hetcws, g.hetcbs));
    // allTarget - allColTarget is the number of pairs in the whole group that may miss their
    // colours. At worst they all fall among these pairs, and only the rest must be hits: with
    // targets 10 and 8 and hetTarget 3, at least 3 - 2 = 1. The strong colour target follows the
    // same rule.
    g.hetColTarget = std::max(0, g.hetTarget - (g.allTarget - g.allColTarget));
    g.hetStrTarget = std::max(0, g.hetTarget - (g.allTarget - g.allStrTarget));
    if (swissLogs(LOG_SGRP))
        swissLog(LOG_SGRP, "Pair floaters grp=[%s] wrm=[%s]", g.list().c_str(), f.list().c_str());
    int n = 0;
    // The estimates are upper bounds, so a set that cannot reach one of its targets is dropped
    // without trying any transposition.
    if (pmx >= g.hetTarget && c >= g.hetColTarget && s >= g.hetStrTarget) {
        do {
            n = SRZPairXPoseS1S2(g, f, g, 2, g.hetTarget, g.hetColTarget, g.hetStrTarget, g.B2SViolations,
                g.B2RViolations, g.b5uErrLim, g.b6uErrLim, g.b5dErrLim, g.b6dErrLim, g.hetcw, g.hetcb, g.hetcws,
                g.hetcbs, g.topdown, g.hetIdx);
            if (n > g.hetTarget)
                pt.unpair(n);
        } while (n > g.hetTarget && !pt.failed());
    }
    if (n < g.hetTarget)
        n = 0;
    // Runs after success and failure alike, so owrm is filled in both cases.
    collectWaitRoom(grp, owrm, f, g, g.topdown, pt);
    return n;
}

int Dutch17::SRZPairRemainders(PlayerGroup& wrm, scoreGroup& r)
{
    const int pmx = pt.estMaxTarget(r, r.mainTarget, r.mainTarget);
    const int c = std::min(pmx, pt.estMaxColTarget(r, 0, r.mainColTarget, pmx, r.maincw, r.maincb));
    const int s = std::min(pmx, pt.estMaxColTarget(r, 1, r.mainStrTarget, pmx, r.maincws, r.maincbs));
    // What r has already used up is deducted from the limits of the whole group: with
    // B2SViolations 3 and b2serr 1, two are left. A limit that falls below zero makes SRZPairS1S2
    // refuse every attempt, since its counters start at 0.
    r.mainColTarget = r.allColTarget - r.colhits;
    r.mainStrTarget = r.allStrTarget - r.strhits;
    r.mainB2SViolations = r.B2SViolations - r.b2serr;
    r.mainB2RViolations = r.B2RViolations - r.b2rerr;
    r.mainb5uErrLim = r.b5uErrLim - r.B5uErr;
    r.mainb6uErrLim = r.b6uErrLim - r.B6uErr;
    r.mainb5dErrLim = r.b5dErrLim - r.B5dErr;
    r.mainb6dErrLim = r.b6dErrLim - r.B6dErr;
    int n = 0;
    if (pmx >= r.mainTarget && c >= r.mainColTarget && s >= r.mainStrTarget) {
        if (swissLogs(LOG_SGRP))
            swissLog(LOG_SGRP, "Pair remainders [%s]", r.list().c_str());
        n = SRZPairXChHomoGroup(r);
    } else if (swissLogs(LOG_SGRP)) {
        swissLog(LOG_SGRP, "Refuse pair remainders [%s]", r.list().c_str());
    }
    collectWaitRoom(grp, wrm, r, PlayerGroup(), r.topdown, pt);
    return n;
}

// Tries the transpositions of one split into s1 and s2, then moves to the next split. The split
// and r.mainIdx stay as they are after a success, so the next call continues within that split.
int Dutch17::SRZPairXChHomoGroup(scoreGroup& r)
{
    const int m = r.mainTarget;
    // Bounds the exchanges along with m: 11 players and 5 pairs give q = 3, and the loop still
    // runs with nrxch equal to 3.
    const int q = (r.len() - m) / 2;
    int n = 0;
    while (n < r.mainTarget && r.nrxch <= q && r.nrxch <= m && !pt.failed()) {
        r.setSplitTargets(pt, r.mainTarget);
        // A split whose best possible counts miss a target is passed over without being
        // transposed.
        if (r.maxSplitTarget >= r.mainTarget && r.maxSplitColTarget >= r.mainColTarget
            && r.maxSplitStrTarget >= r.mainStrTarget) {
            if (swissLogs(LOG_EXCH))
                swissLog(LOG_EXCH, "Exchange xch=%lld p=%lld s1=[%s] s2=[%s]", static_cast<long long>(r.nrxch),
                    static_cast<long long>(r.xchcnt), r.s1.list().c_str(), r.s2.list().c_str());
            n = SRZPairXPoseS1S2(r, r.s1, r.s2, 0, r.mainTarget, r.mainColTarget, r.mainStrTarget, r.mainB2SViolations,
                r.mainB2RViolations, r.mainb5uErrLim, r.mainb6uErrLim, r.mainb5dErrLim, r.mainb6dErrLim, r.maincw,
                r.maincb, r.maincws, r.maincbs, r.topdown, r.mainIdx);
        } else if (swissLogs(LOG_EXCH)) {
            swissLog(LOG_EXCH, "Refuse exchange xch=%lld p=%lld s1=[%s] s2=[%s]", static_cast<long long>(r.nrxch),
                static_cast<long long>(r.xchcnt), r.s1.list().c_str(), r.s2.list().c_str());
        }
        // Needed after a refused split as well as after a searched one, since otherwise the loop
        // would meet the same split again.
        if (n < r.mainTarget)
            r.SRZSplitGroupRat(pt, r.mainTarget);
    }
    if (n < r.mainTarget)
        r.SRZResetSplitting(pt, r.mainTarget);
    return n;
}

// Keeps the shorter list in place and permutes the longer one, so each arrangement also decides
// who is left over. nidx belongs to the caller and carries the position between calls. If it is
// negative on entry, the arrangements are used up: no attempt is made, 0 is returned and the order
// is reset for a new start.
int Dutch17::SRZPairXPoseS1S2(scoreGroup& g, PlayerGroup& s1, PlayerGroup& s2, int grptype, int target, int coltarget,
    int strtarget, int b2Sviol, int b2Rviol, int b5uviol, int b6uviol, int b5dviol, int b6dviol, int cw, int cb,
    int cws, int cbs, bool topdown, int& nidx)
{
    const bool s1Fixed = s1.len() <= s2.len();
    PlayerGroup& fixed = s1Fixed ? s1 : s2;
    PlayerGroup& perm = s1Fixed ? s2 : s1;
    const int len = std::min(s1.len(), s2.len());
    const int pchklim = theSettings->pchklim;
    int64_t count = 0;
    int result = 0;
    while (nidx >= 0 && result < target && !pt.failed()) {
        count = count < INT64_MAX ? count + 1 : count;
        if (swissLogs(LOG_TRPOSE))
            swissLog(LOG_TRPOSE, "Transpose nidx=%d s1=[%s] s2=[%s]", nidx, fixed.list().c_str(), perm.list().c_str());
        // With pchklim at 100, attempts 100, 200 and so on get the costly look-ahead. The test for
        // a positive value comes first because it also guards the division.
        const bool dopchk = pchklim > 0 && count % pchklim == 0;
        int eidx = 0;
        result = SRZPairS1S2(g, fixed, perm, grptype, target, coltarget, strtarget, b2Sviol, b2Rviol, b5uviol, b6uviol,
            b5dviol, b6dviol, cw, cb, cws, cbs, dopchk, eidx);
        // After a failure eidx names the board where the attempt broke, so arrangements that keep
        // the same players up to there need not be tried. After a success the order moves on too,
        // so that a later call does not repeat the pairing just found.
        nidx = shared.nextPerm(perm, topdown, result < target ? eidx : len - 1);
    }
    if (result < target)
        nidx = shared.startPerm(perm, topdown);
    pt.updatePairingProgress();
    return result;
}

// Pairs s1 and s2 board by board and keeps either a result that meets every target and limit or no
// games at all. On return eidx tells the caller where to change the order.
int Dutch17::SRZPairS1S2(scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, int target,
    int coltarget, int strtarget, int b2Sviol, int b2Rviol, int b5uviol, int b6uviol, int b5dviol, int b6dviol, int cw,
    int cb, int cws, int cbs, bool dopchk, int& eidx)
{
    const int n = std::min(s1.len(), s2.len());
    PassCount c;
    bool byeProblem = false, ok = true;
    eidx = 0;
    if (dopchk)
        swissLog(LOG_PCHK, "Scheduling powercheck");
    auto fm = [&](int pl) { return floatFlags(pl); };
    // Stops as soon as the boards left cannot fill the gap: with n = 5, eidx = 3, one pair made
    // and a target of 4, at most 3 pairs are possible. A colour hit needs a player for white and
    // one for black, so the missing hits may exceed neither of the remaining counts.
    while (eidx < n && ok && n - eidx + c.pairs >= target && n - eidx + c.colh >= coltarget
        && n - eidx + c.strh >= strtarget && coltarget - c.colh <= cw && coltarget - c.colh <= cb
        && strtarget - c.strh <= cws && strtarget - c.strh <= cbs && c.ed <= b6dviol && c.eD <= b5dviol
        && c.eu <= b6uviol && c.eU <= b5uviol && c.b2s <= b2Sviol && c.b2r <= b2Rviol) {
        const int a = s1.elem[size_t(eidx)];
        const int b = s2.elem[size_t(eidx)];
        const pairing& cell = pt.p(a, b);
        // A board that may not be paired is simply skipped, and the loop condition decides whether
        // the target is still within reach.
        if (cell.critlevel >= 8 && pt.pi[size_t(a)].avail == 0 && pt.pi[size_t(b)].avail == 0) {
            ++c.pairs;
            c.colh += pt.colorCompatible(a, b, 0);
            c.strh += pt.colorCompatible(a, b, 1);
            for (int x : { a, b }) {
                cw -= pt.acceptsWhite(x, 0);
                cb -= pt.acceptsBlack(x, 0);
                cws -= pt.acceptsWhite(x, 1);
                cbs -= pt.acceptsBlack(x, 1);
            }
            if (cell.badcol) {
                const int ba = grp.players[size_t(a)]->colbalance, bb = grp.players[size_t(b)]->colbalance;
                const bool atLimit = std::abs(ba) >= comp.maxcoldif && std::abs(bb) >= comp.maxcoldif;
                // With maxcoldif 2, balances +2 and +3 count as b2s, while +2 and +1 count as b2r
                // because only one player is at the limit.
                if (atLimit && (ba > 0) == (bb > 0))
                    ++c.b2s;
                else
                    ++c.b2r;
            }
            if (grptype == 2) {
                c.eu += (fm(b) & FLOAT_u) != 0;
                c.eU += (fm(b) & FLOAT_U) != 0;
            } else if (g.merged) {
                // In a merged group a pair can span two scores. The higher player then counts as
                // floating down and the lower as floating up, while equal scores cost nothing.
                const int d = theTools.cmp(
                    grp.players[size_t(a)]->primaryScore, grp.players[size_t(b)]->primaryScore, -5, false);
                if (d != 0) {
                    const int hi = d > 0 ? a : b;
                    const int lo = d > 0 ? b : a;
                    c.ed += (fm(hi) & FLOAT_d) != 0;
                    c.eD += (fm(hi) & FLOAT_D) != 0;
                    c.eu += (fm(lo) & FLOAT_u) != 0;
                    c.eU += (fm(lo) & FLOAT_U) != 0;
                }
            }
            if (dopchk)
                ok = powerCheck(
                    g, s1, s2, grptype, eidx + 1, target, coltarget, strtarget, b5dviol, b6dviol, cw, cb, cws, cbs, c);
            // Made even when powerCheck has just refused: the pair is already in c.pairs, and
            // remLastGames takes back exactly that many games.
            pt.genGame(a, b, 2);
        }
        ++eidx;
    }
    // All of s1 has been gone through, so the rest of s2 leaves the group unpaired. Their repeated
    // downfloats count against the limits, and in the last group each of them must be able to take
    // the bye.
    if (grptype < 2 && eidx >= s1.len()) {
        const bool countAll = (comp.CountRepDF & 3) != 0;
        const bool last = g.index == nrsgp() - 1;
        for (int k = s1.len(); k < s2.len() && c.ed <= b6dviol && c.eD <= b5dviol; ++k) {
            const int x = s2.elem[size_t(k)];
            if (countAll || pt.pi[size_t(x)].plScGrp == g.index) {
                c.ed += (fm(x) & FLOAT_d) != 0;
                c.eD += (fm(x) & FLOAT_D) != 0;
            }
            if (last && !pt.canBye(x))
                byeProblem = true;
        }
    }
    const bool success = c.pairs >= target && c.colh >= coltarget && c.strh >= strtarget && c.b2s <= b2Sviol
        && c.b2r <= b2Rviol && c.eU <= b5uviol && c.eu <= b6uviol && c.eD <= b5dviol && c.ed <= b6dviol && !byeProblem
        && ok;
    if (!success) {
        pt.remLastGames(c.pairs);
        c.pairs = 0;
        // eidx stands one past the last board tried, so a break at index 2 leaves 3 and is
        // reported as 2.
        if (eidx > 0)
            --eidx;
    }
    // Written after a failure too, when they hold the counts reached before the attempt was given
    // up.
    g.colhits = c.colh;
    g.strhits = c.strh;
    g.b2serr = c.b2s;
    g.b2rerr = c.b2r;
    g.B5uErr = c.eU;
    g.B6uErr = c.eu;
    g.B5dErr = c.eD;
    g.B6dErr = c.ed;
    return c.pairs;
}

// Looks ahead from position p, the first board not yet decided, and returns false when the
// remaining players cannot complete the attempt. The counts in c and the colour counts passed in
// already include the pair just formed.
bool Dutch17::powerCheck(const scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, int p,
    int target, int coltarget, int strtarget, int b5dviol, int b6dviol, int cw, int cb, int cws, int cbs,
    const PassCount& c)
{
    const int n = std::min(s1.len(), s2.len());
    const std::span<const int> r1(s1.elem), r2(s2.elem);
    const int size2 = s2.len() - p, size1 = s1.len() - p;
    int failed = -1;
    // Every selected player from p on in one half must find a colour partner
    // from p on in the other; for all players, S2's surplus is forgiven.
    auto coverage = [&](int tol, int sel) {
        auto selected
            = [&](int pl) { return sel == 0 || (sel == 1 ? pt.acceptsWhite(pl, tol) : pt.acceptsBlack(pl, tol)); };
        for (int k = p; k < s1.len(); ++k) {
            const int pl = r1[size_t(k)];
            if (selected(pl) && !pt.canColPair(pl, r2, p, size2, tol)) {
                failed = pl;
                return false;
            }
        }
        int forgive = sel == 0 ? std::max(0, s2.len() - s1.len()) : 0;
        for (int k = p; k < s2.len(); ++k) {
            const int pl = r2[size_t(k)];
            if (selected(pl) && !pt.canColPair(pl, r1, p, size1, tol)) {
                if (forgive > 0) {
                    --forgive;
                    continue;
                }
                failed = pl;
                return false;
            }
        }
        return true;
    };
    auto floatCoverage = [&](bool white) {
        int nod = 0, noD = 0, noBoth = 0;
        for (int k = p; k < s2.len(); ++k) {
            const int pl = r2[size_t(k)];
            const int w = pt.pi[size_t(pl)].wantColor;
            // Leaves out the players who want the colour whose takers are all needed for the
            // missing hits, as they cannot be spared to float.
            if (white ? w < 0 : w > 0)
                continue;
            const int f = floatFlags(pl);
            nod += (f & FLOAT_d) == 0;
            noD += (f & FLOAT_D) == 0;
            noBoth += (f & (FLOAT_d | FLOAT_D)) == 0;
        }
        const int fl = s2.len() - s1.len();
        const int x = std::max(0, c.ed - b6dviol), y = std::max(0, c.eD - b5dviol);
        return fl - x <= nod && fl - y <= noD && fl - x - y <= noBoth;
    };
    const char* reason = nullptr;
    const int needCol = coltarget - c.colh, needStr = strtarget - c.strh;
    // Coverage is tested only where there is no slack. With n = 6, p = 4, coltarget 5 and 3 hits,
    // both remaining boards must be hits, so one player without a colour partner rules out the
    // attempt. Likewise, when the missing hits equal cw, every remaining player who accepts white
    // is needed.
    if (needCol == n - p && !coverage(0, 0))
        reason = "Col hits";
    else if (needStr == n - p && !coverage(1, 0))
        reason = "Strong hits";
    else if (needCol == cw && !coverage(0, 1))
        reason = "White col hits";
    else if (needCol == cb && !coverage(0, 2))
        reason = "Black col hits";
    else if (needStr == cws && !coverage(1, 1))
        reason = "White str hits";
    else if (needStr == cbs && !coverage(1, 2))
        reason = "Black str hits";
    else if (grptype < 2 && needCol == cw && !floatCoverage(false))
        reason = "Black floats";
    else if (grptype < 2 && needCol == cb && !floatCoverage(true))
        reason = "White floats";
    // The estimates come last, and only if nothing simpler has ruled the attempt out. They work on
    // copies of the undecided tails, and w and b are scratch values, so the caller's counts stay
    // untouched.
    if (!reason) {
        PlayerGroup g1, g2;
        g1.elem.assign(s1.elem.begin() + std::min(p, s1.len()), s1.elem.end());
        g2.elem.assign(s2.elem.begin() + std::min(p, s2.len()), s2.elem.end());
        int w = 0, b = 0;
        const int needPairs = target - c.pairs;
        if (needPairs > pt.estMaxTarget(g1, g2, needPairs, needPairs, g.score, nullptr))
            reason = "Max pairs";
        else if (needCol > pt.estMaxColTarget(g1, g2, 0, needCol, needPairs, w, b))
            reason = "Max col pairs";
        else if (needStr > pt.estMaxColTarget(g1, g2, 1, needStr, needPairs, w, b))
            reason = "Max str pairs";
    }
    if (!reason)
        return true;
    // The player is logged counting from 1, and 0 means that the reason concerns no single player.
    if (swissLogs(LOG_PCHK))
        swissLog(LOG_PCHK, "PowerCheck: Completion impossible: start=%d s1=%s s2=%s reason=%s pl=%d", p,
            s1.list().c_str(), s2.list().c_str(), reason, failed + 1);
    return false;
}
