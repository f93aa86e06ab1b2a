/*
 * Builds candidate pairings of one bracket and keeps the first that meets the current targets. A
 * candidate is made of incoming players paired with the bracket's own and, if more pairs are
 * wanted, of the remaining players paired among themselves; its quality, its refloat count and the
 * set of players it leaves over decide whether it stands. Refused games are taken back from the
 * shared pairing object pt and the search moves on, its position kept in the bracket's saves so
 * that a call with redo can resume. The quality helpers read pt, so they need the candidate's
 * games to be in place.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/bracketquality.h"
#include "pairing/dutch15.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>

Dutch15::PassCounters Dutch15::PassCounters::of(const scoreGroup& g)
{
    return { g.colhits, g.strhits, g.b2err, g.b2serr, g.b2rerr, g.B5uErr, g.B6uErr, g.B5dErr, g.B6dErr };
}

void Dutch15::PassCounters::to(scoreGroup& g) const
{
    g.colhits = colhits;
    g.strhits = strhits;
    g.b2err = b2err;
    g.b2serr = b2serr;
    g.b2rerr = b2rerr;
    g.B5uErr = B5uErr;
    g.B6uErr = B6uErr;
    g.B5dErr = B5dErr;
    g.B6dErr = B6dErr;
}

// Negative scores count as 0 before the differences are squared: a game of 3 against 1.5 adds
// 2.25, one of 1 against -1 adds 1. Without a round the result is 0, and an ngames above the
// number of games counts them all.
double Dutch15::qualityOfLastGames(int ngames) const
{
    const Plround* r = pt.round();
    const int ng = r ? r->nrgames() : 0;
    double q = 0;
    for (int k = std::max(0, ng - ngames); k < ng; ++k) {
        const Game& x = *r->games[size_t(k)];
        const double d = std::max(grp.players[size_t(x.whitenr)]->primaryScore, 0.0)
            - std::max(grp.players[size_t(x.blacknr)]->primaryScore, 0.0);
        q += d * d;
    }
    return q;
}

double Dutch15::qualityMeasure(const PlayerGroup& iwrm, const scoreGroup& g, int ngames)
{
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    auto unpaired = [&](int pl) { return pt.pi[size_t(pl)].avail == 0; };
    double q = 0;
    if (g.merged) {
        if (!comp.SwissQualMerged)
            return 0;
        q = qualityOfLastGames(ngames);
        for (const PlayerGroup* l : { static_cast<const PlayerGroup*>(&iwrm), static_cast<const PlayerGroup*>(&g) })
            for (int pl : l->elem)
                if (unpaired(pl)) {
                    const double d = ps(pl) - grp.byeOppScore;
                    q += d * d;
                }
        return q;
    }
    if (!comp.SwissQualFloat)
        return 0;
    for (int pl : iwrm.elem)
        if (unpaired(pl))
            q += std::fabs(ps(pl) - g.score);
    return q;
}

// Counts leftover players without a possible opponent in the next bracket. When that bracket is
// smaller than the number d handed down, the excess cannot find opponents there whoever is chosen,
// so it is not held against the candidate: 4 players handed to a bracket of 3, 2 of them
// unpairable, give 2 - 1 = 1.
int Dutch15::refloatCount(const scoreGroup& g)
{
    if (!comp.CheckFloatPairability || g.index + 1 >= nrsgp())
        return 0;
    const scoreGroup& next = sg(g.index + 1);
    int c = 0;
    for (const PlayerGroup* l : { &g.initwrm, &g.initgrp })
        for (int pl : l->elem)
            if (pt.pi[size_t(pl)].avail == 0 && !pt.canPair(pl, next.span()))
                ++c;
    const int d = g.initgrp.len() + g.initwrm.len() - 2 * g.allTarget;
    if (next.len() < d)
        c = std::max(0, c - (d - next.len()));
    return c;
}

// Leftover players are recognised by avail being 0, so this must run after the games are made.
// Unless CountRepDF has bit 1 or 4 set, players from another bracket do not count towards the two
// limits. In the last bracket a single leftover who cannot take the bye refuses the candidate,
// whatever the limits allow.
bool Dutch15::SRKDownFloatsOK(const PlayerGroup& iwrm, const scoreGroup& g)
{
    const bool countAll = (comp.CountRepDF & 5) != 0;
    const bool last = g.index == nrsgp() - 1;
    int cd = 0, cD = 0;
    for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
        for (int pl : l->elem) {
            if (pt.pi[size_t(pl)].avail != 0)
                continue;
            if (countAll || pt.pi[size_t(pl)].plScGrp == g.index) {
                const int fm = floatFlags(pl);
                cd += (fm & FLOAT_d) != 0;
                cD += (fm & FLOAT_D) != 0;
            }
            if (last && !pt.canBye(pl))
                return false;
        }
    noteLimits(cD, cd, 0, 0, g.b5dErrLim, g.b6dErrLim, 0, 0);
    return g.b6dErrLim >= cd && g.b5dErrLim >= cD;
}

void Dutch15::SRKCollectRemainders(scoreGroup& r, const PlayerGroup* wrm, scoreGroup& g, bool fromtop)
{
    r.clear();
    auto add = [&](const PlayerGroup& l) {
        // The holds test keeps a player who is in both groups from entering the remainder twice.
        for (int pl : l.elem)
            if (pt.pi[size_t(pl)].avail == 0 && !r.holds(pl))
                r.addv(pl);
    };
    if (wrm)
        add(*wrm);
    add(g);
    const PermKeys& k = fromtop ? keysTop : keysBottom;
    std::stable_sort(r.elem.begin(), r.elem.end(), [&](int a, int b) { return k(a, b) < 0; });
    setStatus(r, g, true);
}

// Works out the share of qualityMeasure that the homogeneous games can no longer change, as a
// starting sum for the bound. It has to follow the same formulas and options as qualityMeasure: a
// base that is too high would cut off acceptable candidates. Players in r are left out because
// they may still be paired.
void Dutch15::setHomoBound(const PlayerGroup& iwrm, const scoreGroup& g, const scoreGroup& r, int hetGames)
{
    qbound = {};
    if (!boundAllowed())
        return;
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    auto unpairedOutside = [&](int pl) { return pt.pi[size_t(pl)].avail == 0 && !r.holds(pl); };
    if (g.merged) {
        if (!comp.SwissQualMerged)
            return;
        // The heterogeneous games and the players the remainder leaves out.
        double base = qualityOfLastGames(hetGames);
        for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
            for (int pl : l->elem)
                if (unpairedOutside(pl)) {
                    const double d = ps(pl) - grp.byeOppScore;
                    base += d * d;
                }
        qbound = { &g, true, base, nullptr };
        return;
    }
    if (!comp.SwissQualFloat)
        return;
    double base = 0;
    for (int pl : iwrm.elem)
        if (unpairedOutside(pl))
            base += std::fabs(ps(pl) - g.score);
    qbound = { &g, false, base, &iwrm };
}

// An accepted candidate's games stay in pt and their number is returned; an exhausted search
// returns 0.
int Dutch15::SRKPairScoreGroupOnTargets(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    int n = 0;
    bool stop = g.allTarget <= 0;
    scoreGroup r;
    PlayerGroup w2;
    if (!redo)
        g.hetperm = 0;
    bool first = true;
    // A search none of whose candidates can come within its counted limits
    // with a quality that meets the target or is below the best one seen
    // changes neither the best quality nor the round: its loops end at once
    // as when they are exhausted. Checked: it is walked all the same, and a
    // walk that tests such a candidate counts.
    const bool hopeless = !redo && !walkEverySearch && boundAllowed() && !candidateMayExist(iwrm, g);
    const bool checked = hopeless && checkSettledSearches;
    searchSettled = hopeless && !checked;
    settledSearchesChecked += checked;
    const double bestBefore = g.bestqualk;
    bool tested = false;
    // Best-quality update and acceptance of a candidate with quality q and
    // refloat count f.
    auto accepted = [&](double q, int f) {
        const int c = theTools.cmp(q, g.tgtqualk, -4, false);
        tested = tested || c == 0 || (c > 0 && (bestBefore < 0 || q < bestBefore));
        // Remembers the smallest quality above the target, negative meaning none yet. With a
        // target of 2, candidates of 3.5, 3 and 4 leave 3.
        if (g.tgtprfl == f && theTools.cmp(q, g.tgtqualk, -4, false) > 0 && (g.bestqualk < 0 || q < g.bestqualk))
            g.bestqualk = q;
        if (theTools.cmp(q, g.tgtqualk, -4, false) != 0 || g.tgtprfl != f)
            return false;
        // Only the set of players handed down counts: no need to sort it.
        w2.clear();
        for (const PlayerGroup* l : { &g.initwrm, &g.initgrp })
            for (int pl : l->elem)
                if (pt.pi[size_t(pl)].avail == 0)
                    w2.addv(pl);
        // A candidate that meets both targets is still refused if wrfailures already holds the
        // same set of leftover players.
        return !g.wrfailures.holds(w2);
    };
    while (!stop && !pt.failed()) {
        if (redo && first)
            g.hetSave.saveToScoreGroup(&iwrm, g, true);
        else
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
        g.colhits = g.strhits = g.b2err = g.b2serr = g.b2rerr = g.B5dErr = g.B6dErr = g.B5uErr = g.B6uErr = 0;
        bool qualityMiss = false;
        if (g.hetTarget > 0) {
            n = SRKPairFloaters(owrm, iwrm, g);
            // Here the remainder will hold no incoming players, so the floaters' pass already
            // settles the unmerged quality and a miss can be seen before any homogeneous search.
            qualityMiss = !g.merged && !comp.fullHetTest && qualityMeasure(iwrm, g, n) != g.tgtqualk;
        }
        const PassCounters kept = PassCounters::of(g);
        if (n < g.hetTarget || qualityMiss) {
            pt.unpair(n);
            n = 0;
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
            break;
        }
        // The save above was taken before the floaters' pass, which may have moved on to a later
        // subset. With the new hetperm a redo makes the same floater pairing again, and homoSave
        // then continues inside its remainder.
        g.hetSave.state.hetperm = g.hetperm;
        if (g.mainTarget <= 0) {
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
            const double q = qualityMeasure(iwrm, g, n);
            const int f = refloatCount(g);
            if (!SRKDownFloatsOK(iwrm, g)) {
                pt.unpair(n);
                n = 0;
            } else if (accepted(q, f)) {
                stop = true;
            } else {
                pt.unpair(n);
                n = 0;
            }
        } else {
            SRKCollectRemainders(r, g.hetTarget == 0 || comp.fullHetTest ? &iwrm : nullptr, g, fromtop);
            r.resetSplitting(pt, r.mainTarget);
            r.merged = g.merged;
            r.homofied = g.homofied;
            // Resume the homogeneous search only over the same remainder: a
            // new heterogeneous pairing leaves other players, and the saved
            // halves would then hold players who are already paired.
            if (redo && first && g.homoSave.elem.isEqualTo(r))
                g.homoSave.saveToScoreGroup(nullptr, r, true);
            setHomoBound(iwrm, g, r, n);
            handDown = {};
            if (boundAllowed())
                handDown = { &r, &g, &iwrm, n };
            while (!pt.failed()) {
                // Each attempt starts from the counts of the floaters' pass alone. If allColTarget
                // is 5 and the floaters gave 2 colour hits, the remainder needs 3; counts left by
                // a refused attempt would distort that.
                kept.to(r);
                const int m = SRKPairRemainders(w2, r);
                g.homoSave.scoreGroupToSave(nullptr, r, true);
                // This remainder is exhausted, so the floater games go too. Without floaters there
                // is no other remainder to try and the search stops.
                if (m < g.mainTarget) {
                    pt.unpair(n);
                    n = 0;
                    stop = g.hetTarget <= 0;
                    break;
                }
                const double q = qualityMeasure(iwrm, g, n + m);
                const int f = refloatCount(g);
                if (accepted(q, f)) {
                    n += m;
                    stop = true;
                    break;
                }
                // Only the homogeneous games are taken back; the floater games stay for the next
                // pairing of the same remainder.
                pt.unpair(m);
            }
            // handDown points to the local r, so it must not outlive this search.
            qbound = {};
            handDown = {};
        }
        first = false;
    }
    searchSettled = false;
    settledSearchesWrong += checked && tested;
    return n;
}
