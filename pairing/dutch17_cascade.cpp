/*
 * Pairs one score bracket by nested relaxation. Each layer sets one kind of limit to its strictest
 * value, calls the layer below, and loosens the limit while fewer than g.allTarget pairs come
 * back. From the outside in, the limits are the pairs with moved-down players, the B2 violations,
 * the colour targets, the float limits and the float qualities. They are kept in the scoreGroup,
 * so a redo call resumes from where the last candidate was found, and only the first inner call of
 * such a run is itself a redo. A failed session ends the loops at every layer.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/bracketquality.h"
#include "pairing/dutch17.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

#include <algorithm>
#include <cstdlib>

// Returns the number of pairs made. The waiting room owrm is filled on both paths, so a hopeless
// bracket still hands its players on while it returns 0.
int Dutch17::SRZPairScoreGroup(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    if (!redo)
        g.betterqualfound = false;
    if (SRKZScoreGroupIsHopeless(iwrm, g)) {
        collectWaitRoom(grp, owrm, iwrm, g, fromtop, pt);
        swissLog(LOG_PAIRING, "Scoregroup %d is hopeless", g.index + 1);
        return 0;
    }
    logScoreGroupStart(&iwrm, g);
    // pt.failures keeps running over the session, so the start value is subtracted to log this
    // bracket's share.
    const int64_t failures = pt.failures;
    const int n = SRZPairScoreGroup3(owrm, iwrm, g, fromtop, redo);
    collectWaitRoom(grp, owrm, iwrm, g, fromtop, pt);
    logScoreGroupEnd(&owrm, g, pt, n);
    swissLog(LOG_PAIRING, "failures:%lld", static_cast<long long>(pt.failures - failures));
    return n;
}

int Dutch17::SRZPairScoreGroup3(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    bool first = true;
    while (true) {
        // The other targets follow from allTarget and hetTarget and are worked out anew on each
        // pass. With 6 residents, 2 moved-down players, allTarget 3 and hetTarget 2, there is 1
        // pair among residents, and 2 downfloats and 2 upfloats.
        g.mainTarget = g.allTarget - g.hetTarget;
        g.downfloats = g.len() + iwrm.len() - 2 * g.allTarget;
        g.upfloats = g.hetTarget;
        int n = 0;
        // Counts that cannot work skip the search and leave n at 0. With 3 residents, hetTarget 1
        // and allTarget 3, the 2 residents left over make 1 pair where mainTarget asks for 2. A
        // merged bracket is exempt from that last test.
        if (g.hetTarget >= 0 && (g.len() + iwrm.len()) / 2 >= g.allTarget
            && ((g.len() - g.hetTarget) / 2 >= g.mainTarget || g.merged) && !pt.failed())
            n = SRZPairScoreGroupOnPairQuality(owrm, iwrm, g, fromtop, redo && first);
        first = false;
        // One moved-down pair fewer means one more pair among residents: with allTarget 3, going
        // from hetTarget 2 to 1 raises mainTarget from 1 to 2 and leaves downfloats as they were.
        if (n < g.allTarget && g.hetTarget > 0 && acceptRelax(grp, pt, g) && !comp.SwissQualHet && !pt.failed()) {
            --g.hetTarget;
            swissLog(LOG_PAIRING, "Dec hettgt in pairSG %d", g.hetTarget);
            continue;
        }
        return n;
    }
}

int Dutch17::SRZPairScoreGroupOnPairQuality(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    // A redo keeps the counts under which the last candidate was found; resetting them would
    // search the stricter steps again.
    if (!redo) {
        g.B2SViolations = 0;
        g.B2RViolations = 0;
    }
    // A pair at the colour difference limit may also give a player the
    // same colour a third time in a row, and then counts against both
    // limits: at most one such pair per player at both limits.
    int both = 0;
    for (const PlayerGroup* x : { static_cast<const PlayerGroup*>(&iwrm), static_cast<const PlayerGroup*>(&g) })
        for (int m : x->elem) {
            const Player& p = *grp.players[size_t(m)];
            // Both balances must lean to the same colour, since only then can one pairing break
            // both limits for this player.
            both += p.canColorBreak() && std::abs(p.colbalance) >= comp.maxcoldif
                && std::abs(p.recbalance) >= comp.maxsamecolor && (p.colbalance > 0) == (p.recbalance > 0);
        }
    int n = 0;
    bool first = true;
    // The sum may exceed the maximum by the pairs that count twice. With B2ViolationsMax 2 and
    // both 1, one B2S violation allows 2 + 1 in total, so B2R may reach 2.
    auto within = [&] {
        return g.B2SViolations <= g.B2ViolationsMax
            && g.B2SViolations + g.B2RViolations <= g.B2ViolationsMax + std::min(g.B2SViolations, both)
            && n < g.allTarget && !pt.failed();
    };
    while (within()) {
        while (within()) {
            n = SRZPairScoreGroupOnRelaxTarget(owrm, iwrm, g, fromtop, redo && first);
            first = false;
            if (n < g.allTarget) {
                ++g.B2RViolations;
                swissLog(LOG_RELAX, "Inc viol b2r %d", g.B2RViolations);
            }
        }
        // B2R starts over for each B2S step. With B2ViolationsMax 2 and both 1, the (B2S, B2R)
        // steps are (0,0), (0,1), (0,2), (1,0), (1,1), (1,2), (2,0), (2,1).
        if (n < g.allTarget) {
            ++g.B2SViolations;
            g.B2RViolations = 0;
            swissLog(LOG_RELAX, "Inc viol b2s %d", g.B2SViolations);
        }
    }
    // A failed search leaves the counts past their limits, so they are cleared; after a success
    // they stay for a redo.
    if (n < g.allTarget) {
        g.B2SViolations = 0;
        g.B2RViolations = 0;
    }
    return n;
}

int Dutch17::SRZPairScoreGroupOnRelaxTarget(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    auto run = [&](bool tryMode) { return SRZPairScoreGroupOnRelaxTarget2(owrm, iwrm, g, fromtop, redo, tryMode); };
    // A redo continues a full search from the targets in g, so it goes without a trial.
    if (redo)
        return run(false);
    return trialFirst(iwrm, g, g.trySave, "try", [&](bool tryMode) {
        if (tryMode)
            return run(true);
        // The trial found a candidate under these B2 limits; a merged
        // bracket's search under them ends with one, which the bracket
        // keeps, so nothing reads the best quality this search leaves.
        const bool outer = bestUnread;
        // The old value is put back after the run, so the flag covers this search alone.
        bestUnread = g.merged;
        const int n = run(false);
        bestUnread = outer;
        return n;
    });
}

int Dutch17::SRZPairScoreGroupOnRelaxTarget2(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode)
{
    if (!redo) {
        // With both targets at 0 the loops below make exactly one call, which asks nothing of the
        // colours.
        if (tryMode) {
            g.allColTarget = 0;
            g.allStrTarget = 0;
        } else {
            g.allColTarget = std::min(g.maxAllColTarget, g.allTarget);
            g.allStrTarget = std::min(g.maxAllStrTarget, g.allTarget);
        }
    }
    int n = 0;
    bool first = true;
    // The S target falls to the C target before C drops by one and S starts again. With maxima C 2
    // and S 3 and enough pairs, the steps are (2,3), (2,2), (1,3), (1,2), (1,1), then (0,3) down
    // to (0,0).
    while (g.allColTarget >= 0 && n < g.allTarget && !pt.failed()) {
        while (g.allStrTarget >= g.allColTarget && n < g.allTarget && !pt.failed()) {
            if (!tryMode)
                swissLog(LOG_TARGET, "Col targets C=%d S=%d", g.allColTarget, g.allStrTarget);
            n = SRZPairScoreGroupOnColTarget(owrm, iwrm, g, fromtop, redo && first, tryMode);
            first = false;
            if (n < g.allTarget)
                --g.allStrTarget;
        }
        if (n < g.allTarget) {
            --g.allColTarget;
            g.allStrTarget = std::min(g.maxAllStrTarget, g.allTarget);
        }
    }
    // C has run down to -1 by now; the starting value is restored, as was done for S in the loop.
    if (n < g.allTarget)
        g.allColTarget = std::min(g.allTarget, g.maxAllColTarget);
    return n;
}

int Dutch17::SRZPairScoreGroupOnColTarget(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode)
{
    auto run = [&](bool trial) { return SRZPairScoreGroupOnColTarget2(owrm, iwrm, g, fromtop, redo, trial); };
    if (tryMode)
        return run(true);
    return redo ? run(false) : trialFirst(iwrm, g, g.colTrySave, "color try", run);
}

int Dutch17::SRZPairScoreGroupOnColTarget2(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode)
{
    const int len = g.len(), wl = iwrm.len();
    int tD, td, tU, tu, su, sd, m5u, m6u, m5d, m6d, xu, xd;
    // Where floats don't count, each limit starts at the number of players, so none of them can
    // bind.
    if (comp.ignoreFloats || (g.merged && comp.IgnoreMergedGroupFloats) || tryMode) {
        tD = td = tU = tu = len + wl;
        su = sd = len + wl;
        m5u = m6u = m5d = m6d = 0;
        xu = su;
        xd = sd;
    } else {
        const auto [gD, gd, gU, gu] = floatHistories(g);
        const auto [wD, wd, wU, wu] = floatHistories(iwrm);
        tD = gD + wD;
        td = gd + wd;
        tU = gU + wU;
        tu = gu + wu;
        su = sd = 0;
        // The fewest upfloaters that must have the history: with 3 upfloats and 4 of 6 residents
        // having it, the 2 others leave at least 1.
        m5u = std::max(0, g.upfloats - (len - gU));
        m6u = std::max(0, g.upfloats - (len - gu));
        // Unpaired moved-down players and residents without the history can fill the downfloats
        // first; only the excess is forced. With wl 2, hetTarget 1, all 5 residents in gD and 2
        // downfloats, that is 2 - (1 + 0) = 1.
        m5d = std::max(0, g.downfloats - (wl - g.hetTarget + len - gD));
        m6d = std::max(0, g.downfloats - (wl - g.hetTarget + len - gd));
        xu = g.merged ? g.allTarget : g.upfloats;
        xd = g.merged ? g.downfloats + g.allTarget : g.downfloats;
        if (!g.merged && pt.fideDutchRules()) {
            // Counted as FIDE counts them, every moved-down player floats
            // down, paired in the bracket or not.
            m5d += wD;
            m6d += wd;
            xd += std::max(0, g.hetTarget);
        }
    }
    if (!redo) {
        g.b5uErrLim = g.b6uErrLim = su;
        g.b5dErrLim = g.b6dErrLim = sd;
    }
    bool first = true;
    // The float quality targets a search starts from are read besides the
    // limits; lists that differ only in trailing zeros compare alike.
    auto context = [&](std::vector<double>& out) {
        ScoreVector q[4];
        floatTargets(iwrm, g, tryMode, q[0], q[1], q[2], q[3]);
        for (ScoreVector& v : q) {
            while (!v.values.empty() && v.values.back() == 0.0)
                v.values.pop_back();
            // The length goes before the values to keep the four lists apart: {3},{} gives 1, 3,
            // 0, but {},{3} gives 0, 1, 3.
            out.push_back(double(v.values.size()));
            out.insert(out.end(), v.values.begin(), v.values.end());
        }
    };
    return floatLimitLoops(
        g, iwrm,
        { { { &g.b5dErrLim, xd, tD, sd }, { &g.b5uErrLim, xu, tU, su }, { &g.b6dErrLim, xd, td, sd },
            { &g.b6uErrLim, xu, tu, su } } },
        su, sd, redo,
        [&] {
            if (!tryMode)
                swissLog(LOG_TARGET, "Floats u=%d d=%d U=%d D=%d", g.b6uErrLim, g.b6dErrLim, g.b5uErrLim, g.b5dErrLim);
            int n = 0;
            // Limits under the forced minimum can't be met, so the search is skipped and the
            // shortfall goes to noteLimits.
            if (g.b5uErrLim >= m5u && g.b6uErrLim >= m6u && g.b5dErrLim >= m5d && g.b6dErrLim >= m6d)
                n = SRZPairScoreGroupOnFloatTarget(owrm, iwrm, g, fromtop, redo && first, tryMode);
            else
                noteLimits(m5d, m6d, m5u, m6u, g.b5dErrLim, g.b6dErrLim, g.b5uErrLim, g.b6uErrLim);
            first = false;
            return n;
        },
        context);
}

void Dutch17::floatTargets(const PlayerGroup& iwrm, const scoreGroup& g, bool tryMode, ScoreVector& bU, ScoreVector& bu,
    ScoreVector& bD, ScoreVector& bd) const
{
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    ScoreVector wU, wu, wD, wd;
    if (g.merged) {
        const int top = !iwrm.isEmpty() ? iwrm.elem[0] : (g.isEmpty() ? -1 : g.elem[0]);
        // The widest score gap in the bracket, taking the lists as ordered from high to low. With
        // scores from 5 to 3, the worst upfloat is 2 and the worst downfloat d + 1 = 3.
        const double d = top < 0 || g.isEmpty() ? 0.0 : ps(top) - ps(g.elem.back());
        for (int k = 0; k < g.b5uErrLim; ++k) {
            bU.insert(0);
            wU.insert(d);
        }
        for (int k = 0; k < g.b6uErrLim; ++k) {
            bu.insert(0);
            wu.insert(d);
        }
        for (int k = 0; k < g.b5dErrLim; ++k) {
            bD.insert(0);
            wD.insert(d + 1);
        }
        for (int k = 0; k < g.b6dErrLim; ++k) {
            bd.insert(0);
            wd.insert(d + 1);
        }
    } else {
        const int m = iwrm.len();
        const double s = g.score;
        auto member = [&](int k) { return ps(iwrm.elem[size_t(k)]) - s; };
        // Best picks the lowest moved-down players, worst the highest. With 1.5, 1 and 0.5 above
        // the bracket and a limit of 2, best gets 0.5 and 1, worst 1.5 and 1.
        auto up = [&](int lim, ScoreVector& best, ScoreVector& worst) {
            for (int k = 0; k < std::min(lim, m); ++k) {
                worst.insert(member(k));
                best.insert(member(m - 1 - k));
            }
        };
        // Counted as FIDE counts them, each moved-down player with the float
        // floats down by at least his score above the bracket's.
        const bool everyDownfloat = pt.fideDutchRules();
        auto down = [&](int lim, int flag, ScoreVector& best, ScoreVector& worst) {
            int k = 0;
            if (everyDownfloat)
                for (int pl : iwrm.elem)
                    if (k < lim && (floatFlags(pl) & flag) != 0) {
                        best.insert(ps(pl) - s);
                        ++k;
                    }
            // Residents float down at 0 and are used up before moved-down players. With 1
            // resident, moved-down players 1.5, 1 and 0.5 above and a limit of 3, best gets 0, 0.5
            // and 1.
            for (; k < std::min(lim, m); ++k)
                best.insert(everyDownfloat || k < g.len() ? 0.0 : member(m - 1 - (k - g.len())));
            for (k = 0; k < std::min(lim, m); ++k)
                worst.insert(member(k));
        };
        up(g.b5uErrLim, bU, wU);
        up(g.b6uErrLim, bu, wu);
        down(g.b5dErrLim, FLOAT_D, bD, wD);
        down(g.b6dErrLim, FLOAT_d, bd, wd);
    }
    // A trial starts from the loosest qualities instead of working down to them.
    if (tryMode) {
        bU.setv(wU);
        bu.setv(wu);
        bD.setv(wD);
        bd.setv(wd);
    }
}

int Dutch17::SRZPairScoreGroupOnFloatTarget(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode)
{
    ScoreVector bU, bu, bD, bd;
    floatTargets(iwrm, g, tryMode, bU, bu, bD, bd);
    if (!redo) {
        g.b5dtgtQual.setv(bD);
        g.b6dtgtQual.setv(bd);
        g.b5utgtQual.setv(bU);
        g.b6utgtQual.setv(bu);
    }
    g.fqCanImprove = true;
    g.trymode = tryMode;
    int n = 0;
    bool first = true;
    while (g.fqCanImprove && n < g.allTarget && !pt.failed()) {
        if (!tryMode)
            swissLog(LOG_TARGET, "Qual uq=%s dq=%s Uq=%s Dq=%s", g.b6utgtQual.print().c_str(),
                g.b6dtgtQual.print().c_str(), g.b5utgtQual.print().c_str(), g.b5dtgtQual.print().c_str());
        // Cleared before each search and read after it: unless the search raises it again, looser
        // targets are not tried and the loop ends.
        g.fqCanImprove = false;
        n = SRZPairScoreGroupOnTargets(owrm, iwrm, g, fromtop, redo && first);
        if (n < g.allTarget && redo && first && !pt.failed()) {
            // The search continued after a candidate whose floaters the
            // next bracket refused. The candidates before it were measured
            // against float targets that the refused one has since set:
            // one of them, with float qualities between those targets and
            // the strictest ones, is the best candidate left. Search
            // again from the strictest targets; the refused room is known
            // now and its candidates are passed over.
            g.b5dtgtQual.setv(bD);
            g.b6dtgtQual.setv(bd);
            g.b5utgtQual.setv(bU);
            g.b6utgtQual.setv(bu);
            g.fqCanImprove = true;
            first = false;
            continue;
        }
        first = false;
        // The next targets are the best qualities the search recorded in g, so the loop jumps
        // straight to values a candidate had.
        if (n < g.allTarget && g.fqCanImprove) {
            g.b6utgtQual.setv(g.b6uBestQual);
            g.b6dtgtQual.setv(g.b6dBestQual);
            g.b5utgtQual.setv(g.b5uBestQual);
            g.b5dtgtQual.setv(g.b5dBestQual);
        }
    }
    return n;
}
