/*
 * Pairs a round from the top score bracket down, with a search that gives way to matchings when it
 * runs out of steps. The engine's run carries the waiting room and the next bracket's targets from
 * one bracketStep to the next. Each step searches its bracket for a candidate whose floaters the
 * brackets below accept, and relaxes requirements when there is none. If an ordinary bracket still
 * fails, the brackets below it are merged and it is tried again.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/settings.h"
#include "pairing/bracketquality.h"
#include "pairing/dutch17.h"
#include "pairing/dutchmatching.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"

#include <algorithm>
#include <array>
#include <cstdint>

bool genGamesZRat170(CompGroup& grp, Pairings& pt)
{
    if (Dutch17::matchingOnly)
        return pairDutchByMatching(grp, pt);
    // A search that runs too long gives way to the matchings. The budget
    // grows with the round only up to three times its base: past that, a
    // large round's search seldom finishes, and the matchings pair the
    // round sooner than the steps a larger budget would add.
    bool ok = false;
    // Each call builds its own engine, so no engine state passes from one attempt to another.
    const auto search = [&] {
        Dutch17 engine(grp, pt);
        return engine.run();
    };
    // A false result means the search came to its own end and ok holds its outcome; otherwise the
    // matchings take over.
    if (!searchWithinStepBudget(pt, Dutch17::stepsFor(pt.nravail()), 3, search, ok))
        return ok;
    return pairDutchByMatching(grp, pt);
}

Dutch17::Dutch17(CompGroup& g, Pairings& session)
    : Dutch15(g, session)
{
    rules.splitB2 = true;
    // Read through theSettings, which must exist before an engine is built.
    rules.powerCheckEvery = theSettings->pchklim;
    rules.mergedFloats = true;
    rules.exchangeByDifference = true;
    rules.saveBeforeSubset = true;
    // A refusal reads the bracket's quality vectors and best values, which
    // change with every candidate the bracket keeps as its best.
    rules.roomVerdicts = false;
    // Its step budget was sized on the loop tests alone.
    rules.weighSearches = false;
}

int64_t Dutch17::stepsFor(int players)
{
    // A negative searchSteps is passed on as it is and never scaled.
    if (searchSteps < 0)
        return searchSteps;
    if (players < smallRound)
        return std::min(searchSteps, smallRoundSteps);
    if (players <= searchShrinksFrom)
        return searchSteps;
    // The budget shrinks with the cube of the size: twice searchShrinksFrom players get an eighth
    // of searchSteps, as long as that is within searchGrowsFrom.
    const double f = double(searchShrinksFrom) / double(std::min(players, searchGrowsFrom));
    const double shrunk = double(searchSteps) * f * f * f;
    if (players <= searchGrowsFrom)
        return int64_t(shrunk);
    // The caller scales the base by at most three (300 players): capped at
    // players / 300 bases, the budget is at most searchSteps per 100 players.
    const double g = double(players) / double(searchGrowsFrom);
    // For 600 players the cap is two bases, which the caller's factor of three turns into six: one
    // per 100 players.
    return int64_t(std::min(shrunk * g * g * g, double(searchSteps) * double(players) / 300.0));
}

// The groups must be created before floatability and float need are worked out on them. Success
// means that the pairs of all steps add up to pt.adjtarget.
bool Dutch17::run()
{
    createScoreGroups(grp, pt, comp.getPairingOrder());
    determineFloatability(grp, pt);
    calcFloatNeed(grp, pt);
    PlayerGroup w, wout;
    // Nobody has moved down into the first bracket, so it aims at half its players and no
    // moved-down pairs.
    int a = nrsgp() > 0 ? sg(0).len() / 2 : 0;
    int h = 0;
    ScoreVector q;
    totalPairs = 0;
    int i = 0;
    while (i < nrsgp() && !pt.failed()) {
        const int last = nrsgp() - 1;
        // 3 is a merged bracket, 2 the one just above a merged bracket, 1 any other.
        const int kind = sg(i).merged ? 3 : (i < last && sg(i + 1).merged ? 2 : 1);
        // A failed step leaves its most relaxed targets behind; the bracket
        // tried again over the merged brackets below starts from the ones
        // it was handed, or it would pair nothing and hand everybody down.
        const int a0 = a, h0 = h;
        const ScoreVector q0 = q;
        if (bracketStep(i, kind, w, wout, a, h, q)) {
            totalPairs += sg(i).allpairs;
            w = wout;
            ++i;
        } else if (kind == 1 && i < last) {
            // The bracket is tried again with i unchanged. Once the next bracket is marked merged,
            // the retry has kind 2, and another failure ends the loop.
            if (mergeRemainingScoreGroups(grp, pt, i)) {
                scoreGroup& next = sg(i + 1);
                next.floatNeed = pt.estFloatNeed(next);
                next.lastGroupFloatNeed = pt.estLastGroupFloatNeed(next);
            }
            determineFloatability(grp, pt);
            a = a0;
            h = h0;
            q.setv(q0);
        } else {
            break;
        }
    }
    removeScoreGroups(grp, pt);
    return totalPairs == pt.adjtarget && !pt.failed();
}

bool Dutch17::remainingPairable(const PlayerGroup& wout, int i)
{
    // Works on a copy, so the caller's waiting room keeps its players.
    PlayerGroup all = wout;
    for (int k = i + 1; k < nrsgp(); ++k)
        all.addgrp(&sg(k));
    return pt.isMaxPairable(all, true);
}

// A test by counting alone, which saves bracketStep a search that could not succeed.
bool Dutch17::reasonable(const scoreGroup& g, int i, bool success)
{
    const int L = nrsgp() - 1;
    if (i >= L && g.allTarget < g.maxAllTarget)
        return false;
    // Moved-down players count twice here: 6 residents, 1 moved-down player and 3 pairs give 6 + 2
    // - 6 = 2, which fails a floatNeed of 3.
    if (g.initgrp.len() + 2 * g.initwrm.len() - 2 * g.allTarget < g.floatNeed)
        return false;
    // bracketStep prepares the last bracket at its first success, so its needs are compared only
    // from then on.
    if (success && i + 1 == L) {
        const scoreGroup& last = sg(L);
        const int d = g.initgrp.len() + g.initwrm.len() - 2 * g.allTarget;
        if (d < last.lastGroupFloatNeed)
            return false;
        // If all d floaters are paired in the last bracket, none is left for the bye that its own
        // players can't take.
        if (pt.nravail() % 2 != 0 && !last.canbye(pt) && d == last.hetTarget)
            return false;
    }
    return true;
}

// The outer loop relaxes requirements; the inner one walks through the candidates under fixed
// ones. On entry a, h and q are this bracket's targets, and on acceptance they become those of the
// next. Returns false with its pairs taken back.
bool Dutch17::bracketStep(int i, int kind, PlayerGroup& w, PlayerGroup& wout, int& a, int& h, ScoreVector& q)
{
    scoreGroup& g = sg(i);
    const int L = nrsgp() - 1;
    swissLog(LOG_PAIRING, "Reset group %d [Init]", i + 1);
    bool success = false, done = false, relaxOk = true;
    int pairs = 0;
    SRZGetQualLimits(grp, pt, g, w);
    g.betterqualfound = false;
    g.allTarget = a;
    g.hetTarget = h;
    if (g.merged && g.minqual.cmp(q, "Reset") > 0)
        q.setv(g.minqual);
    g.tgtqual.setv(q);
    const int startSize = g.len() + w.len();
    g.wrfailures.clear();
    bool resetNext = true, firstPass = true;
    PlayerGroup scratch;
    HetTargetOrder order;
    while (!done && !pt.failed()) {
        bool redo = false;
        g.initgrp.elem = g.elem;
        g.initwrm.elem = w.elem;
        // Relaxing wrote new targets into g. They are carried over resetsgp in a, h and q and put
        // back after it.
        if (!firstPass) {
            a = g.allTarget;
            h = g.hetTarget;
            q.setv(g.tgtqual);
        }
        g.resetsgp(pt, &w, true);
        g.allTarget = a;
        g.hetTarget = h;
        g.tgtqual.setv(q);
        SRZReportQuality(g, "Group");
        while (!pt.failed()) {
            g.unpairables = g.nextunpairables = 0;
            if (reasonable(g, i, success)) {
                if (g.isEmpty()) {
                    swissLog(LOG_PAIRING, "Score group %d is empty", i + 1);
                    pairs = 0;
                } else {
                    pairs = SRZPairScoreGroup(wout, w, g, true, redo);
                    // The search may have lowered hetTarget itself; h follows, so a later pass
                    // doesn't raise it again.
                    if (g.hetTarget != h)
                        h = g.hetTarget;
                }
            } else {
                swissLog(LOG_PAIRING, "Score group %d has unreasonable target of %d", i + 1, g.allTarget);
                pairs = 0;
            }
            collectWaitRoom(grp, wout, g.initwrm, g.initgrp, true, pt);
            // Each player is either paired or in wout: 9 players with 4 pairs must leave 1.
            if (2 * pairs + wout.len() != startSize && !pt.failed()) {
                pt.crash("Internal error - wrm.len error");
                break;
            }
            if (pairs < g.allTarget)
                break;
            success = true;
            // The next bracket is set up from the first room found; scratch keeps that room for
            // relaxing its requirements later.
            if (resetNext && i < L) {
                scratch = wout;
                sg(i + 1).resetsgp(pt, &scratch, true);
                SRZResetPairingRequirements(grp, pt, sg(i + 1), wout);
                resetNext = false;
            }
            // The last bracket has nobody below to ask, and with no pairs made there is no other
            // candidate to try.
            bool accept = i == L || pairs == 0;
            if (!accept) {
                if (kind == 1)
                    accept = i + 1 == L ? SRZAcceptLastGroupQual(grp, pt, sg(i + 1), wout)
                                        : SRZAcceptQual(grp, pt, sg(i + 1), wout);
                else if (kind == 2)
                    accept = remainingPairable(wout, i);
                else
                    accept = true;
            }
            if (accept) {
                done = true;
                if (i == L || kind == 3) {
                    a = 0;
                    h = 0;
                    q.clear();
                } else if (kind == 2) {
                    // The merged bracket's best quality for the room it
                    // gets: its bounds last came from a room refused before.
                    SRZGetQualLimits(grp, pt, sg(i + 1), wout);
                    a = sg(i + 1).maxAllTarget;
                    h = sg(i + 1).maxHetTarget;
                    q.setv(sg(i + 1).minqual);
                } else {
                    // The next bracket starts from the targets under which it accepted this room,
                    // including what was relaxed to get there.
                    a = sg(i + 1).allTarget;
                    h = sg(i + 1).hetTarget;
                    q.setv(sg(i + 1).tgtqual);
                }
                break;
            }
            // With the same number of pairs an empty room stays empty, so further candidates would
            // be refused alike.
            const bool end = pairs == 0 || wout.isEmpty();
            pt.unpair(pairs);
            pairs = 0;
            // The refused room is remembered, so the redo search can pass over candidates that
            // leave the same floaters.
            g.wrfailures.checkAdd(wout);
            if (end)
                break;
            redo = true;
        }
        // Puts back the players saved at the start of the pass, so the next pass, or a retry from
        // run, begins with the same lists.
        g.elem = g.initgrp.elem;
        w.elem = g.initwrm.elem;
        firstPass = false;
        if (!done && !pt.failed()) {
            // Rooms refused under the old requirements may pass under the relaxed ones, so they
            // are forgotten.
            g.wrfailures.clear();
            bool r;
            // Once this bracket has been paired, the next one's demands give way first. Its own
            // follow if it was never paired, or if it lies above a merged bracket whose demands
            // are exhausted; the next bracket is then set up afresh.
            if (success && i < L) {
                r = SRZRelaxPairingRequirements(grp, pt, sg(i + 1), scratch);
                if (!r && kind == 2) {
                    r = SRZRelaxOwnRequirements(grp, pt, g, w, order);
                    resetNext = true;
                }
            } else {
                r = SRZRelaxOwnRequirements(grp, pt, g, w, order);
                resetNext = true;
            }
            relaxOk = r;
            done = !relaxOk;
        }
    }
    // Even an accepted candidate is dropped if its floaters and the brackets below can't be fully
    // paired.
    const bool ok = (i >= L || remainingPairable(wout, i)) && relaxOk && !pt.failed();
    if (!ok) {
        pt.unpair(pairs);
        pairs = 0;
    }
    g.allpairs = pairs;
    return ok;
}
