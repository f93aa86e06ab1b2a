#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/bracketquality.h"
#include "pairing/dutch15.h"
#include "pairing/dutchmatching.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/game.h"
#include "records/plround.h"

#include <algorithm>
#include <numeric>

// What one level of the recursion (one bracket) keeps. t, b, h, p and
// allowBacktrack belong to the level above (its values for the level below):
// relaxing them here is how a level tells the one above what to try next.
struct Dutch15::Level
{
    Level(int idx, PlayerGroup& in, PlayerGroup& out, double& tq, double& bq, int& hl, int& pl, bool& allow)
        : i(idx)
        , w(in)
        , wout(out)
        , t(tq)
        , b(bq)
        , h(hl)
        , p(pl)
        , allowBacktrack(allow)
    {
    }
    int i;
    PlayerGroup& w; // incoming room
    PlayerGroup& wout; // outgoing room
    double& t; // quality target
    double& b; // best quality seen while missing t; -1 none
    int& h; // heterogeneous loss
    int& p; // pair loss
    bool& allowBacktrack;

    PlayerGroup n; // what is left below
    double nextT = 0.0, nextB = -1.0;
    int nextH = 0, nextP = 0;
    double t0 = 0.0, b0 = -1.0;
    int pairs = 0;
    bool done = false, result = false, completeSeen = false, backtrack = true;
    int down = 0, total = 0;
    bool ok = true, relaxNext = false;
};

namespace {

// Whether the games the session made this round keep the colour limit as
// engine 15 does: a pair that breaks it (allowed only because its players
// may break the colour rules) only where the B2 limit may be relaxed, and
// no more of them than the round's absolute colour preferences allow.
bool keepsColourLimits(Pairings& pt)
{
    const Plround* r = pt.round();
    if (!r)
        return true;
    scoreGroup players;
    int broken = 0;
    for (int k = pt.nrFixed; k < r->nrgames(); ++k) {
        const Game& x = *r->games[size_t(k)];
        players.addv(x.whitenr);
        players.addv(x.blacknr);
        broken += pt.p(x.whitenr, x.blacknr).badcol;
    }
    return broken == 0 || broken <= pt.MaxB2Violations(nullptr, players);
}

} // namespace

bool genGamesKRat150(CompGroup& grp, Pairings& pt)
{
    const int players = pt.nravail();
    // Larger rounds take proportionally more steps, up to five times as
    // many: beyond that the steps alone take seconds. A search that runs
    // too long gives way to the matchings' pairing where it keeps what
    // engine 15 never relaxes (who may meet, the bye, the colour limit
    // outside the last round); otherwise the round is not paired.
    bool ok = false;
    const auto search = [&] {
        Dutch15 engine(grp, pt);
        return engine.run();
    };
    if (!searchWithinStepBudget(pt, Dutch15::searchSteps, 5, search, ok))
        return ok;
    if (players > Dutch15::matchingPlayers) {
        swissLog(LOG_PAIRING, "Too many players for pairing by matching; the round is not paired");
        return false;
    }
    if (!pairDutchByMatching(grp, pt)) {
        swissLog(LOG_PAIRING, "No pairing by matching either; the round is not paired");
        return false;
    }
    if (keepsColourLimits(pt))
        return true;
    pt.resetPairings();
    swissLog(LOG_PAIRING, "The matching breaks the colour limit; the round is not paired");
    return false;
}

Dutch15::Dutch15(CompGroup& g, Pairings& session)
    : grp(g)
    , pt(session)
    , comp(g.competition())
{
    // The exact searches' steps count against the session's step budget.
    exactPasses.sharedSteps = &session.stepsTaken;
    exactPasses.sharedLimit = session.stepBudget;
    // The bracket order is a total order fixed for the run (score group,
    // then pairing number, then index): rank it once so that the
    // transposition walk compares integers.
    const int n = grp.nrplayers() + 1;
    std::vector<int> order(size_t(grp.nrplayers()));
    std::iota(order.begin(), order.end(), 0);
    for (int dir = 0; dir < 2; ++dir) {
        PermKeys& k = dir == 0 ? keysTop : keysBottom;
        const GroupSort method = grp.scoreGroupSortMethod(dir == 0);
        std::vector<int> o = order;
        std::stable_sort(o.begin(), o.end(), [&](int a, int b) { return grp.qcompare(a, b, method, 0) < 0; });
        k.key.assign(size_t(std::max(n, pt.size + 1)), n);
        for (size_t r = 0; r < o.size(); ++r)
            k.key[size_t(o[r])] = int(r);
    }
}

int Dutch15::nrsgp() const
{
    return int(pt.sgp.size());
}

scoreGroup& Dutch15::sg(int i) const
{
    return *pt.sgp[size_t(i)];
}

bool Dutch15::acceptRelaxOf(const scoreGroup& g)
{
    return acceptRelax(grp, pt, g);
}

int Dutch15::startPerm(PlayerGroup& s, bool topdown)
{
    return permStart(s.elem, topdown ? keysTop : keysBottom);
}

int Dutch15::nextPerm(PlayerGroup& s, bool topdown, int idx, int* changed)
{
    return permNext(s.elem, idx, topdown ? keysTop : keysBottom, changed);
}

bool Dutch15::run()
{
    createScoreGroups(grp, pt, comp.getPairingOrder());
    determineFloatability(grp, pt);
    calcFloatNeed(grp, pt);
    L = nrsgp() - 1;
    double t = 0.0, b = -1.0;
    int h = 0, p = 0;
    bool allow = false;
    PlayerGroup wout, w;
    totalPairs = 0;
    if (L >= 0)
        level(0, w, wout, t, b, h, p, allow);
    removeScoreGroups(grp, pt);
    return totalPairs == pt.adjtarget;
}

void Dutch15::resetLevel(Level& lv)
{
    scoreGroup& g = sg(lv.i);
    totalPairs = 0;
    lv.nextP = 0;
    lv.nextH = 0;
    lv.nextB = -1.0;
    lv.nextT = 0.0;
    lv.t = lv.t0;
    lv.b = lv.b0;
    // The bye must go to a floater: one of them stays unpaired.
    if (lv.h == 0 && lv.i == L && (g.len() + lv.w.len()) % 2 != 0 && !g.canbye(pt) && !g.treatAsHomo(pt, lv.w.len()))
        lv.h = 1;
    lv.allowBacktrack = lv.allowBacktrack && !lv.w.isEmpty() && comp.allowBackTracking;
    lv.backtrack = true;
    lv.pairs = 0;
    lv.done = false;
    lv.result = false;
    lv.completeSeen = false;
    lv.total = g.len() + lv.w.len();
}

bool Dutch15::sglossOk(const Level& lv)
{
    const scoreGroup& g = sg(lv.i);
    if (!(lv.i < L || lv.p <= 0))
        return false;
    const int handed = g.initgrp.len() + g.initwrm.len() - 2 * g.allTarget;
    if (lv.i + 1 == L && handed < sg(L).lastGroupFloatNeed)
        return false;
    return g.initgrp.len() + 2 * g.initwrm.len() - 2 * g.allTarget >= g.floatNeed;
}

bool Dutch15::nextLevel(Level& lv)
{
    if (lv.i + 1 <= L)
        return level(lv.i + 1, lv.wout, lv.n, lv.nextT, lv.nextB, lv.nextH, lv.nextP, lv.backtrack);
    totalPairs = 0;
    lv.n = lv.wout;
    if (lv.n.len() > 1)
        return false;
    for (int pl : lv.n.elem)
        if (!pt.canBye(pl))
            return false;
    return true;
}

bool Dutch15::level(
    int i, PlayerGroup& w, PlayerGroup& wout, double& t, double& b, int& h, int& p, bool& allowBacktrack)
{
    Level lv(i, w, wout, t, b, h, p, allowBacktrack);
    lv.t0 = t;
    lv.b0 = b;
    resetLevel(lv);
    sg(i).wrfailures.clear();
    while (!lv.done && !pt.failed()) {
        scoreGroup& g = sg(i); // a merge below never moves this bracket
        if (i >= L && lv.p > 0) {
            lv.done = true;
            lv.result = false;
            break;
        }
        bool redo = false;
        int c = 0, cn = 0;
        g.initgrp.setgrp(&g);
        g.initwrm.setgrp(&w);
        if (!comp.allowUnpairableBacktrack && i < L) {
            int a1 = 0, a2 = 0;
            c = removeUnpairables(grp, pt, g, w, a1) + removeUnpairables(grp, pt, w, g, a2);
            cn = a1 + a2;
        }
        g.resetsgp(pt, &w, true);
        const int a = g.allTarget;
        g.allTarget = a - lv.p;
        g.hetTarget = std::min(g.allTarget, g.hetTarget) - lv.h;
        lv.down = g.initgrp.len() + g.initwrm.len() - 2 * g.allTarget;
        lv.backtrack = lv.backtrack && lv.p < a;
        lv.ok = true;
        lv.relaxNext = false;
        bool stop = false;
        while (!stop && !pt.failed()) {
            g.unpairables = c;
            g.nextunpairables = cn;
            lv.ok = sglossOk(lv);
            if (lv.ok) {
                if (g.len() == 0) {
                    swissLog(LOG_PAIRING, "Score group %d is empty", i + 1);
                    lv.pairs = 0;
                } else {
                    if (!comp.relaxBeforeBacktrack)
                        g.tgtqualk = lv.t;
                    lv.pairs = SRKPairScoreGroup(wout, w, g, true, redo);
                    if (g.bestqualk >= 0 && (lv.b < 0 || g.bestqualk < lv.b))
                        lv.b = g.bestqualk;
                }
            } else {
                swissLog(LOG_PAIRING, "Score group %d has unreasonable sgloss of %d", i + 1, lv.p);
                lv.pairs = 0;
            }
            collectWaitRoom(grp, wout, g.initwrm, g.initgrp, true, pt);
            if (2 * lv.pairs + wout.len() != lv.total && !pt.failed())
                pt.crash("Internal error - wrm.len error");
            if (lv.pairs < g.allTarget) {
                stop = true;
                continue;
            }
            lv.completeSeen = true;
            const bool nextFixed = i >= L || sg(i + 1).merged;
            if (wout.isEmpty())
                lv.backtrack = false;
            if (!g.wrfailures.holds(wout) && nextLevel(lv)) {
                wout = lv.n;
                lv.done = true;
                stop = true;
                totalPairs += lv.pairs;
                lv.result = true;
            } else {
                pt.unpair(lv.pairs);
                lv.pairs = 0;
                redo = true;
                // The level below merged its brackets: pair this one anew
                // against the new layout.
                lv.relaxNext = !nextFixed && (i >= L || sg(i + 1).merged);
                stop = !lv.backtrack || lv.relaxNext;
                g.wrfailures.checkAdd(wout);
            }
        }
        g.elem = g.initgrp.elem;
        w.elem = g.initwrm.elem;
        if (!lv.done) {
            g.wrfailures.clear();
            if (lv.relaxNext)
                resetLevel(lv);
            else
                lv.done = relaxationChoice(lv);
        }
    }
    sg(i).allpairs = lv.pairs;
    return lv.result;
}

bool Dutch15::relaxationChoice(Level& lv)
{
    if (lv.completeSeen && lv.i < L) {
        relaxAfterSuccess(lv);
        return false;
    }
    if (!lv.allowBacktrack || !lv.ok)
        return relaxNoSuccess(lv);
    lv.result = false;
    return true;
}

void Dutch15::relaxAfterSuccess(Level& lv)
{
    scoreGroup& g = sg(lv.i);
    const bool rbb = comp.relaxBeforeBacktrack;
    swissLog(LOG_RELAX, "Relax requirements success group %d", lv.i + 1);
    if (!rbb && lv.nextB >= 0 && theTools.cmp(lv.nextB, lv.nextT, -4, false) > 0) {
        lv.nextT = lv.nextB;
        swissLog(LOG_RELAX, "Inc nexttgtqual %.2f", lv.nextT);
        return;
    }
    lv.nextT = 0.0;
    const bool own = !rbb && (comp.allowRelaxQual || acceptRelaxOf(g));
    if (own && lv.b >= 0 && theTools.cmp(lv.b, lv.t, -4, false) > 0) {
        lv.t = lv.b;
        swissLog(LOG_RELAX, "Inc tgtqual %.2f", lv.t);
        lv.nextB = -1.0;
        return;
    }
    if (own)
        lv.t = 0.0;
    if (sg(lv.i + 1).maxHetPairs(pt, lv.down) > lv.nextH) {
        ++lv.nextH;
        swissLog(LOG_RELAX, "Inc nextHetloss %d", lv.nextH);
        lv.nextB = -1.0;
        return;
    }
    lv.nextH = 0;
    const bool refloat = comp.allowReFloating || acceptRelaxOf(g);
    if (refloat && g.maxHetPairs(pt, lv.w.len()) > lv.h) {
        ++lv.h;
        swissLog(LOG_RELAX, "Inc hetloss (for next) %d", lv.h);
    } else {
        if (refloat)
            lv.h = 0;
        if (lv.i + 1 == L) {
            secondToLast(lv);
        } else {
            ++lv.nextP;
            swissLog(LOG_PAIRING, "Decrease P for (next) score group %d (loss=%d)", lv.i + 2, lv.nextP);
        }
    }
    lv.nextH = 0;
    lv.nextB = -1.0;
}

void Dutch15::secondToLast(Level& lv)
{
    scoreGroup& g = sg(lv.i);
    if (comp.decreasePBeforeMerge && g.allTarget > 1) {
        swissLog(
            LOG_PAIRING, "Allow less pairs for 2nd last score group (%d), p=%d, %s", lv.i + 1, g.allTarget - 1, "SUC");
        resetLevel(lv);
        ++lv.p;
        ++sg(lv.i + 1).obtains;
        return;
    }
    mergeScoreGroupWithNext(grp, pt, lv.i);
    scoreGroup& m = sg(lv.i);
    m.floatNeed = pt.estFloatNeed(m);
    m.lastGroupFloatNeed = pt.estLastGroupFloatNeed(m);
    determineFloatability(grp, pt);
    --L;
    resetLevel(lv);
    m.obtains = 0;
    lv.p = 0;
}

bool Dutch15::relaxNoSuccess(Level& lv)
{
    scoreGroup& g = sg(lv.i);
    swissLog(LOG_RELAX, "Relax requirements no success group %d", lv.i + 1);
    bool res = false;
    if (!comp.relaxBeforeBacktrack && lv.b >= 0 && theTools.cmp(lv.b, lv.t, -4, false) > 0) {
        lv.t = lv.b;
        swissLog(LOG_RELAX, "Inc tgtqual %.2f", lv.t);
    } else {
        lv.t = 0.0;
        int m = g.maxHetPairs(pt, lv.w.len());
        if (lv.i == L)
            m = std::min(m, pt.nravail() % 2);
        if (lv.h < m) {
            ++lv.h;
            swissLog(LOG_RELAX, "Inc hetloss %d", lv.h);
        } else if (lv.i != L) {
            ++lv.p;
            swissLog(LOG_PAIRING, "Decrease P for (this) score group %d (loss=%d)", lv.i + 1, lv.p);
            lv.h = 0;
        } else {
            lv.result = false;
            res = true;
        }
    }
    lv.b = -1.0;
    return res;
}
