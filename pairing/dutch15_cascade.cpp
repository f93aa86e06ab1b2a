/*
 * Searches for the strictest conditions under which a bracket can be paired, as a chain of nested
 * loops that each relax one kind of condition. From the outside in these are quality and refloat
 * count, B2 violations, colour targets and float limits, with SRKPairScoreGroupOnTargets making
 * the games at the core. A level succeeds when it gets allTarget games back; otherwise it loosens
 * its own condition, and once that is exhausted it resets it for the level above. All levels share
 * their state through the scoreGroup and stop as soon as pt has failed. With redo the stored
 * conditions are kept, and only the first step of each loop passes redo down, so the search
 * continues where it last succeeded.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/bracketquality.h"
#include "pairing/dutch15.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

#include <algorithm>
#include <array>

int Dutch15::floatFlags(int pl) const
{
    return grp.players[size_t(pl)]->floatmask;
}

// Gives a verdict only for the last bracket, or for the one before it when the last is merged,
// because elsewhere leftover players can still move down. The players involved must all be
// pairable together.
bool Dutch15::SRKZScoreGroupIsHopeless(const PlayerGroup& iwrm, scoreGroup& g)
{
    const int last = nrsgp() - 1;
    if (g.index + 1 == last && sg(last).merged) {
        const std::array<const PlayerGroup*, 3> all { &iwrm, &g, &sg(last) };
        return !pt.isMaxPairable(all, true);
    }
    if (g.index != last)
        return false;
    // An odd total leaves one player over, so a bracket whose canbye fails is given up before the
    // costlier pairability test.
    if ((iwrm.len() + g.len()) % 2 != 0 && g.hetTarget == g.maxHetTarget && !g.canbye(pt) && iwrm.len() <= g.len())
        return true;
    const std::array<const PlayerGroup*, 2> all { &iwrm, &g };
    return !pt.isMaxPairable(all, true);
}

// Returns the number of games made. A hopeless bracket still fills owrm through collectWaitRoom,
// so the caller gets its players back as leftovers.
int Dutch15::SRKPairScoreGroup(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    if (!redo)
        g.bestqualk = -1.0;
    if (SRKZScoreGroupIsHopeless(iwrm, g)) {
        collectWaitRoom(grp, owrm, iwrm, g, fromtop, pt);
        swissLog(LOG_PAIRING, "Scoregroup %d is hopeless", g.index + 1);
        return 0;
    }
    if (g.merged && !comp.pairLeftOversHomo && (!comp.KeepNotEmptyWrmForMergedGroups || iwrm.isEmpty())
        && (!comp.KeepWrmWithObtains || g.obtains <= 0)) {
        // The players of the upper bracket are paired as floaters.
        const std::vector<int> keepW = iwrm.elem;
        const std::vector<int> keepG = g.elem;
        // The first mergeln players are moved to the incoming side: with mergeln 4 and 10 players
        // in g, 4 join iwrm and 6 stay. The minimum keeps the erase within a shorter list.
        const int ml = std::min(g.mergeln, g.len());
        iwrm.elem.insert(iwrm.elem.end(), g.elem.begin(), g.elem.begin() + ml);
        g.elem.erase(g.elem.begin(), g.elem.begin() + ml);
        g.resetsgp(pt, &iwrm, fromtop);
        int n = 0;
        // Fewer floater pairs are tried until the bracket succeeds or hetTarget drops below 0.
        // Each try is a fresh search, hence redo is false.
        while (n < g.allTarget && g.hetTarget >= 0 && !pt.failed()) {
            n = SRKPairScoreGroup2(owrm, iwrm, g, fromtop, false);
            if (n < g.allTarget) {
                --g.hetTarget;
                swissLog(LOG_RELAX, "Dec hettgt (merged) %d", g.hetTarget);
            }
        }
        // The caller's lists must come back unchanged whether or not the games were found.
        g.elem = keepG;
        iwrm.elem = keepW;
        return n;
    }
    return SRKPairScoreGroup2(owrm, iwrm, g, fromtop, redo);
}

int Dutch15::SRKPairScoreGroup2(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    logScoreGroupStart(&iwrm, g);
    const int64_t f = pt.failures;
    int n;
    // The last bracket is exempt, as it has no next bracket to pass such players to.
    if (comp.removeUnpairables && g.index + 1 < nrsgp()) {
        const std::vector<int> keepW = iwrm.elem;
        const std::vector<int> keepG = g.elem;
        int a = 0, b = 0;
        g.unpairables += removeUnpairables(grp, pt, iwrm, g, a) + removeUnpairables(grp, pt, g, iwrm, b);
        g.nextunpairables += a + b;
        n = SRKPairScoreGroupOnPossiblePlayers(owrm, iwrm, g, fromtop, redo);
        // The full lists are put back before collectWaitRoom runs, so that the players removed for
        // the search are among those it is given.
        iwrm.elem = keepW;
        g.elem = keepG;
    } else {
        n = SRKPairScoreGroupOnPossiblePlayers(owrm, iwrm, g, fromtop, redo);
    }
    collectWaitRoom(grp, owrm, iwrm, g, fromtop, pt);
    logScoreGroupEnd(&owrm, g, pt, n);
    swissLog(LOG_PAIRING, "failures:%lld", static_cast<long long>(pt.failures - f));
    return n;
}

// Splits the target and turns away impossible numbers before any search. With 3 incoming and 8 own
// players, allTarget 5 and hetTarget 3, mainTarget is 2 and 11 - 10 = 1 player floats down; the 5
// own players left by the floaters can just form those 2 pairs. Merged and homofied brackets skip
// that last check.
int Dutch15::SRKPairScoreGroupOnPossiblePlayers(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    g.mainTarget = g.allTarget - g.hetTarget;
    g.downfloats = g.len() + iwrm.len() - 2 * g.allTarget;
    g.upfloats = g.hetTarget;
    if (g.hetTarget >= 0 && (g.len() + iwrm.len()) / 2 >= g.allTarget
        && ((g.len() - g.hetTarget) / 2 >= g.mainTarget || g.merged || g.homofied))
        return SRKPairScoreGroupOnHeteroTarget(owrm, iwrm, g, fromtop, redo);
    return 0;
}

// With relaxBeforeBacktrack all refloat counts up to maxprfl are tried at one quality before the
// quality target moves, and the count then restarts at 0. Otherwise the quality target the caller
// left in g is used, raised to at least minqualk, and only the refloat count is relaxed.
int Dutch15::SRKPairScoreGroupOnHeteroTarget(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    getRefloatLimits(grp, pt, g);
    SRKGetQualLimits(grp, pt, g, iwrm);
    bool first = true;
    int n = 0;
    if (comp.relaxBeforeBacktrack) {
        if (!redo) {
            // The negative bestqualk means no candidate above the target has been seen yet.
            g.tgtqualk = g.minqualk;
            g.bestqualk = -1.0;
            g.tgtprfl = 0;
        }
        while (theTools.cmp(g.tgtqualk, g.maxqualk, -4, false) <= 0 && n < g.allTarget && !pt.failed()) {
            n = SRKPairScoreGroupOnPairQuality(owrm, iwrm, g, fromtop, redo && first);
            if (n < g.allTarget) {
                incprfl(grp, pt, g, redo);
                if (g.tgtprfl > g.maxprfl) {
                    g.tgtprfl = 0;
                    inctgtqual(grp, pt, g, redo);
                }
            }
            first = false;
        }
        if (n < g.allTarget)
            g.tgtqualk = 0;
        return n;
    }
    g.tgtqualk = std::max(g.tgtqualk, g.minqualk);
    g.bestqualk = -1.0;
    if (!redo)
        g.tgtprfl = 0;
    while (g.tgtprfl <= g.maxprfl && n < g.allTarget && !pt.failed()) {
        n = SRKPairScoreGroupOnPairQuality(owrm, iwrm, g, fromtop, redo && first);
        if (n < g.allTarget)
            incprfl(grp, pt, g, redo);
        first = false;
    }
    if (n < g.allTarget)
        g.tgtprfl = 0;
    return n;
}

// Allows one more B2 violation after each failure, from 0 up to B2ViolationsMax, so the pairing
// found needs as few as possible under the outer targets.
int Dutch15::SRKPairScoreGroupOnPairQuality(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    if (!redo)
        g.B2Violations = 0;
    bool first = true;
    int n = 0;
    while (g.B2Violations <= g.B2ViolationsMax && n < g.allTarget && !pt.failed()) {
        n = SRKPairScoreGroupOnRelaxTarget(owrm, iwrm, g, fromtop, redo && first);
        if (n < g.allTarget) {
            ++g.B2Violations;
            swissLog(LOG_RELAX, "Inc viol b2 %d", g.B2Violations);
        }
        first = false;
    }
    if (n < g.allTarget)
        g.B2Violations = 0;
    return n;
}

int Dutch15::SRKPairScoreGroupOnRelaxTarget(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    auto run = [&](bool trymode) { return SRKPairScoreGroupOnRelaxTarget2(owrm, iwrm, g, fromtop, redo, trymode); };
    if (g.allowTry(pt) && !redo)
        return trialFirst(iwrm, g, g.trySave, "try", run);
    return run(false);
}

// Runs the search in its loosest form first. If even that fails, the stricter combinations cannot
// succeed and the whole relaxation is skipped. After a success the trial's games are removed and
// the saved state is restored, because the real search must start from the strictest conditions as
// if no trial had been made.
int Dutch15::trialFirst(
    PlayerGroup& iwrm, scoreGroup& g, ScoreGroupSaveData& save, const char* label, const std::function<int(bool)>& run)
{
    swissLog(LOG_PAIRING, "Score group %d %s start", g.index + 1, label);
    save.scoreGroupToSave(&iwrm, g, true);
    trialMadeNoGames = false;
    const int n = run(true);
    const bool made = !trialMadeNoGames;
    trialMadeNoGames = false;
    if (n <= 0) {
        swissLog(LOG_PAIRING, "Score group %d %s end:failure", g.index + 1, label);
        return n;
    }
    // A trial can report success without having made games; removing n games then would take away
    // those of other brackets.
    if (made)
        pt.remLastGames(n);
    save.saveToScoreGroup(&iwrm, g, true);
    swissLog(LOG_PAIRING, "Score group %d %s end:success", g.index + 1, label);
    return run(false);
}

// The trial asks for no colour hits at all, while the real run starts from the highest targets.
// The parity of pairinground() decides which colour target is held longest: allStrTarget when it
// is even, allColTarget when it is odd.
int Dutch15::SRKPairScoreGroupOnRelaxTarget2(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool trymode)
{
    if (!redo) {
        if (trymode) {
            g.allColTarget = 0;
            g.allStrTarget = 0;
        } else {
            g.allColTarget = std::min(g.maxAllColTarget, g.allTarget);
            g.allStrTarget = std::min(g.maxAllStrTarget, g.allTarget);
        }
    }
    if (pt.pairinground() % 2 == 0)
        return SRKPairScoreGroupOnRelaxTargetOdd(owrm, iwrm, g, fromtop, redo, trymode);
    return SRKPairScoreGroupOnRelaxTargetEven(owrm, iwrm, g, fromtop, redo, trymode);
}

// Gives up colour hits before strong hits and never asks for more of the former than of the
// latter. With both maxima at 2 the order of C and S is 2/2, 1/2, 0/2, 1/1, 0/1, 0/0.
int Dutch15::SRKPairScoreGroupOnRelaxTargetOdd(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool trymode)
{
    bool first = true;
    int n = 0;
    while (g.allStrTarget >= 0 && n < g.allTarget && !pt.failed()) {
        g.allColTarget = std::min(g.allColTarget, g.allStrTarget);
        while (g.allColTarget >= 0 && n < g.allTarget && !pt.failed()) {
            if (!trymode)
                swissLog(LOG_TARGET, "Col targets C=%d S=%d", g.allColTarget, g.allStrTarget);
            n = SRKPairScoreGroupOnColTarget(owrm, iwrm, g, fromtop, redo && first, trymode);
            if (n < g.allTarget)
                --g.allColTarget;
            first = false;
        }
        if (n < g.allTarget) {
            g.allColTarget = std::min(g.maxAllColTarget, g.allTarget);
            --g.allStrTarget;
        }
    }
    if (n < g.allTarget)
        g.allStrTarget = std::min(g.allTarget, g.maxAllStrTarget);
    return n;
}

// Gives up strong hits first, but only down to the current colour target. With maxima C=1 and S=2
// the order is 1/2, 1/1, 0/2, 0/1, 0/0. If S starts below C the inner loop is skipped until C has
// come down to it.
int Dutch15::SRKPairScoreGroupOnRelaxTargetEven(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool trymode)
{
    bool first = true;
    int n = 0;
    while (g.allColTarget >= 0 && n < g.allTarget && !pt.failed()) {
        while (g.allStrTarget >= g.allColTarget && n < g.allTarget && !pt.failed()) {
            if (!trymode)
                swissLog(LOG_TARGET, "Col targets C=%d S=%d", g.allColTarget, g.allStrTarget);
            n = SRKPairScoreGroupOnColTarget(owrm, iwrm, g, fromtop, redo && first, trymode);
            if (n < g.allTarget)
                --g.allStrTarget;
            first = false;
        }
        if (n < g.allTarget) {
            --g.allColTarget;
            g.allStrTarget = std::min(g.allTarget, g.maxAllStrTarget);
        }
    }
    if (n < g.allTarget)
        g.allColTarget = std::min(g.allTarget, g.maxAllColTarget);
    return n;
}

int Dutch15::SRKPairScoreGroupOnColTarget(
    PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool trymode)
{
    const int all = g.len() + iwrm.len();
    int su, sd, m5u, m6u, m5d, m6d, xd, xu, tD, td, tU, tu;
    if (comp.ignoreFloats || (g.merged && comp.IgnoreMergedGroupFloats) || trymode) {
        // Where floats do not count, limits, caps and totals all equal the number of players, so
        // floatLimitLoops makes exactly one search.
        tD = td = tU = tu = all;
        su = sd = all;
        m5u = m6u = m5d = m6d = 0;
        xd = xu = all;
    } else {
        const auto [gD, gd, gU, gu] = floatHistories(g);
        const auto [wD, wd, wU, wu] = floatHistories(iwrm);
        su = sd = 0;
        const int len = g.len(), wl = iwrm.len();
        // The minimums follow from counting. If 3 of 5 own players must float up and 4 of them
        // carry the flag, at least 3 + 4 - 5 = 2 repeats cannot be avoided.
        m5u = std::max(0, g.upfloats + gU - len);
        m6u = std::max(0, g.upfloats + gu - len);
        // At most wl - hetTarget incoming players stay unpaired, so the other downfloaters come
        // from g. With 2 incoming players both paired, 6 own players, 2 downfloats and 5 flags, 2
        // + 2 + 5 - 2 - 6 = 1 repeat is certain.
        m5d = std::max(0, g.downfloats + g.hetTarget + gD - wl - len);
        m6d = std::max(0, g.downfloats + g.hetTarget + gd - wl - len);
        const bool homoCount = g.homofied && comp.CountHomoFloats;
        if (homoCount || (g.merged && comp.CountMergeFloats)) {
            // Here games inside the bracket can count as floats too, so the caps grow by one float
            // for each homogeneous pair.
            xd = g.downfloats + g.mainTarget;
            xu = g.upfloats + g.mainTarget;
            if (homoCount && !g.merged) {
                m6d = std::max(0, g.downfloats + gd + wd - len - wl);
                m5d = std::max(0, g.downfloats + gD + wD - len - wl);
            }
        } else {
            xd = g.downfloats;
            xu = g.upfloats;
        }
        tD = gD + wD;
        td = gd + wd;
        tU = gU + wU;
        tu = gu + wu;
    }
    if (!redo) {
        g.b5uErrLim = g.b6uErrLim = su;
        g.b5dErrLim = g.b6dErrLim = sd;
    }
    bool first = true;
    return floatLimitLoops(g, iwrm,
        { { { &g.b5dErrLim, xd, tD, sd }, { &g.b6dErrLim, xd, td, sd }, { &g.b5uErrLim, xu, tU, su },
            { &g.b6uErrLim, xu, tu, su } } },
        su, sd, redo, [&] {
            if (!trymode)
                swissLog(LOG_TARGET, "Floats u=%d U=%d d=%d D=%d", g.b6uErrLim, g.b5uErrLim, g.b6dErrLim, g.b5dErrLim);
            int n = 0;
            if (g.b5uErrLim >= m5u && g.b6uErrLim >= m6u && g.b5dErrLim >= m5d && g.b6dErrLim >= m6d)
                n = SRKPairScoreGroupOnTargets(owrm, iwrm, g, fromtop, redo && first);
            else
                noteLimits(m5d, m6d, m5u, m6u, g.b5dErrLim, g.b6dErrLim, g.b5uErrLim, g.b6uErrLim);
            first = false;
            return n;
        });
}

Dutch15::FloatHistories Dutch15::floatHistories(const PlayerGroup& l) const
{
    FloatHistories c;
    for (int pl : l.elem) {
        const int fm = floatFlags(pl);
        c.D += (fm & FLOAT_D) != 0;
        c.d += (fm & FLOAT_d) != 0;
        c.U += (fm & FLOAT_U) != 0;
        c.u += (fm & FLOAT_u) != 0;
    }
    return c;
}

// Fills a snapshot that floatLimitLoops takes before and after a search; equal snapshots show that
// the failure left the bracket as it was. The qualities array may have no more entries than the
// eight pointers listed here.
void Dutch15::takeState(SearchState& s, const scoreGroup& g, const PlayerGroup& iwrm)
{
    s.search = g;
    // The float quality targets, fqCanImprove and trymode are set anew
    // from the limits and the context by every search that does not resume.
    const ScoreVector* q[] = { &g.b6dBestQual, &g.b5dBestQual, &g.b6uBestQual, &g.b5uBestQual, &g.b6dQual, &g.b5dQual,
        &g.b6uQual, &g.b5uQual };
    for (size_t k = 0; k < s.qualities.size(); ++k)
        s.qualities[k] = q[k]->values;
    s.elem = g.elem;
    s.iwrm = iwrm.elem;
    s.s1 = g.s1.elem;
    s.s2 = g.s2.elem;
}

// Counts the four limits up like an odometer, from the strictest combination to the loosest, and
// calls pair for each. Failed searches are remembered so that a combination bound to fail the same
// way is skipped. The optional context adds further values that must also match before a failure
// is reused.
int Dutch15::floatLimitLoops(scoreGroup& g, const PlayerGroup& iwrm, const std::array<FloatLimit, 4>& order, int su,
    int sd, bool redo, const std::function<int()>& pair, const std::function<void(std::vector<double>&)>& context)
{
    // The failed searches whose state is still the bracket's.
    struct Failed
    {
        std::array<int, 4> lim;
        int hits;
        std::vector<double> context;
    };
    std::vector<Failed> failed;
    std::array<int, 4> bits {};
    // Callers choose the order of the limits, so each position is matched to its bit in limitHits
    // by address.
    for (size_t i = 0; i < order.size(); ++i) {
        const int* l = order[i].lim;
        bits[i] = l == &g.b5dErrLim ? LIMIT_D : l == &g.b6dErrLim ? LIMIT_d : l == &g.b5uErrLim ? LIMIT_U : LIMIT_u;
    }
    const bool memo = boundAllowed();
    bool resumes = redo;
    SearchState before, after;
    std::vector<double> ctx;
    auto search = [&]() -> int {
        std::array<int, 4> cur {};
        for (size_t i = 0; i < order.size(); ++i)
            cur[i] = *order[i].lim;
        ctx.clear();
        if (context)
            context(ctx);
        // A resumed search starts in the middle, so its failure says nothing about a full search
        // under the same limits.
        const bool record = memo && !resumes;
        resumes = false;
        if (record)
            for (const Failed& f : failed) {
                bool same = f.context == ctx;
                for (size_t i = 0; i < cur.size() && same; ++i)
                    same = cur[i] == f.lim[i] || (cur[i] > f.lim[i] && (f.hits & bits[i]) == 0);
                // A higher limit changes nothing if the failed search never ran into the lower
                // one. After a failure at u=0, U=0 that hit only u, the step u=0, U=1 is skipped,
                // while u=1, U=0 is searched.
                if (same) {
                    swissLog(LOG_TARGET, "Floats: fails as under u=%d U=%d d=%d D=%d", g.b6uErrLim, g.b5uErrLim,
                        g.b6dErrLim, g.b5dErrLim);
                    return 0;
                }
            }
        if (record)
            takeState(before, g, iwrm);
        // The hits are cleared to isolate those of this search, then joined with the earlier ones
        // so that an enclosing search does not lose them.
        const int outer = limitHits;
        limitHits = 0;
        const int n = pair();
        const int hits = limitHits;
        limitHits |= outer;
        if (n >= g.allTarget || pt.failed())
            return n;
        if (record)
            takeState(after, g, iwrm);
        if (record && after == before)
            failed.push_back({ cur, hits, ctx });
        else
            failed.clear();
        return n;
    };
    int n = 0;
    auto level = [&](auto& self, size_t i) -> void {
        const FloatLimit& l = order[i];
        // A limit above the number of flagged players allows nothing new: with max 3 and total 1
        // only 0 and 1 are tried.
        while (*l.lim <= l.max && *l.lim <= l.total && n < g.allTarget && !pt.failed()) {
            if (i + 1 == order.size()) {
                n = search();
            } else {
                self(self, i + 1);
                // The inner limit starts again from its strictest value before this one is raised.
                if (n < g.allTarget)
                    *order[i + 1].lim = order[i + 1].reset;
            }
            if (n < g.allTarget)
                ++*l.lim;
        }
    };
    level(level, 0);
    if (n < g.allTarget) {
        g.b5uErrLim = g.b6uErrLim = su;
        g.b5dErrLim = g.b6dErrLim = sd;
    }
    return n;
}
