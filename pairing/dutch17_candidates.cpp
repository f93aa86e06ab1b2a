#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/dutch17.h"
#include "pairing/matching.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

void Dutch17::lastGames(int n, std::vector<int>& out) const
{
    out.clear();
    const Plround* r = pt.round();
    const int ng = r ? r->nrgames() : 0;
    for (int k = std::max(0, ng - n); k < ng; ++k) {
        out.push_back(r->games[size_t(k)]->whitenr);
        out.push_back(r->games[size_t(k)]->blacknr);
    }
}

namespace {

template <class F> void forPairs(const std::vector<int>* a, const std::vector<int>* b, F f)
{
    for (const std::vector<int>* v : { a, b })
        if (v)
            for (size_t k = 0; k + 1 < v->size(); k += 2)
                f((*v)[k], (*v)[k + 1]);
}

} // namespace

void Dutch17::candidateQuality(const PlayerGroup& iwrm, const scoreGroup& g, const Candidate& c, ScoreVector& q)
{
    q.clear();
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    if (g.merged) {
        if (!comp.SwissQualMerged)
            return;
        forPairs(c.pairs, c.morePairs, [&](int a, int b) { q.insert(std::fabs(ps(a) - ps(b))); });
        for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
            for (int pl : l->elem)
                if (c.unpaired(pl))
                    q.insert(std::fabs(ps(pl) - grp.byeOppScore));
        return;
    }
    if (!comp.SwissQualFloat)
        return;
    for (int pl : iwrm.elem)
        if (c.unpaired(pl))
            q.insert(std::fabs(ps(pl) - g.score));
    if (g.index == nrsgp() - 1)
        for (int pl : g.elem)
            if (c.unpaired(pl))
                q.insert(std::fabs(ps(pl) - g.score));
}

void Dutch17::candidateFloats(const PlayerGroup& iwrm, const scoreGroup& g, const Candidate& c, FloatQuality& f)
{
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    f = FloatQuality();
    // By FIDE's rules every player who floats down counts: a moved-down
    // player paired in a bracket that is not merged as well as one it
    // leaves unpaired, whose score difference is taken against one point
    // below the bracket's score, as in a merged bracket. Otherwise the games
    // of a bracket that is not merged count upfloats only.
    const bool everyDownfloat = pt.fideDutchRules();
    forPairs(c.pairs, c.morePairs, [&](int a, int b) {
        const int d = theTools.cmp(ps(a), ps(b), -5, false);
        if (d == 0)
            return;
        const int hi = d > 0 ? a : b;
        const int lo = d > 0 ? b : a;
        const double diff = ps(hi) - ps(lo);
        const int fl = floatFlags(lo), fh = floatFlags(hi);
        if (fl & FLOAT_u) {
            ++f.B6u;
            f.b6u.insert(diff);
        }
        if (fl & FLOAT_U) {
            ++f.B5u;
            f.b5u.insert(diff);
        }
        if (g.merged || everyDownfloat) {
            if (fh & FLOAT_d) {
                ++f.B6d;
                f.b6d.insert(diff);
            }
            if (fh & FLOAT_D) {
                ++f.B5d;
                f.b5d.insert(diff);
            }
        }
    });
    const bool countAll = (comp.CountRepDF & 5) != 0;
    const bool last = g.index + 1 == nrsgp();
    const double base = g.merged || everyDownfloat ? g.score - 1 : g.score;
    for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
        for (int pl : l->elem) {
            if (!c.unpaired(pl))
                continue;
            const double delta = ps(pl) - base;
            const int fm = floatFlags(pl);
            const bool counts = everyDownfloat || countAll || pt.pi[size_t(pl)].plScGrp == g.index;
            if (fm & FLOAT_d) {
                f.b6d.insert(delta);
                f.B6d += counts;
            }
            if (fm & FLOAT_D) {
                f.b5d.insert(delta);
                f.B5d += counts;
            }
            if (last && !pt.canBye(pl))
                f.byeOk = false;
        }
}

bool Dutch17::floatBestChanges(const scoreGroup& g, const FloatQuality& f) const
{
    if (!g.fqCanImprove)
        return true;
    const int d5 = f.b5d.cmp(g.b5dBestQual, "b5d");
    if (d5 != 0)
        return d5 < 0;
    const int u5 = f.b5u.cmp(g.b5uBestQual, "b5u");
    if (u5 != 0)
        return u5 < 0;
    const int d6 = f.b6d.cmp(g.b6dBestQual, "b6d");
    if (d6 != 0)
        return d6 < 0;
    return f.b6u.cmp(g.b6uBestQual, "b6u") < 0;
}

bool Dutch17::floatsWithinTargets(const scoreGroup& g, const FloatQuality& f)
{
    noteLimits(f.B5d, f.B6d, f.B5u, f.B6u, g.b5dErrLim, g.b6dErrLim, g.b5uErrLim, g.b6uErrLim);
    return f.byeOk && f.B5d <= g.b5dErrLim && f.B6d <= g.b6dErrLim && f.B5u <= g.b5uErrLim && f.B6u <= g.b6uErrLim;
}

bool Dutch17::refusedWith(int m, bool withPairs)
{
    scoreGroup& g = *handDown.g;
    const PlayerGroup& iwrm = *handDown.iwrm;
    if (m < g.mainTarget)
        return false;
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    if (!withPairs) {
        // Only the players left are known: the pairs must carry no score
        // difference, which the quality and the float errors would count.
        if (g.merged)
            return false;
        const std::vector<int>& r = tailCache.players;
        for (int pl : r)
            if (theTools.cmp(ps(pl), ps(r.front()), -5, false) != 0)
                return false;
    }
    Candidate c;
    lastGames(handDown.hetGames, gamesScratch);
    c.pairs = &gamesScratch;
    c.morePairs = withPairs ? &passPairs : nullptr;
    c.unpaired = [&](int pl) { return pt.pi[size_t(pl)].avail == 0 && pairedMark[size_t(pl)] != pairedStamp; };
    // Decided in the order the bracket decides: the room first, then the
    // quality and the floats. A refusal that would change what the bracket
    // keeps as best is left to the bracket.
    PlayerGroup room;
    for (const PlayerGroup* l : { &g.initwrm, &g.initgrp })
        for (int pl : l->elem)
            if (c.unpaired(pl) && !room.holds(pl))
                room.addv(pl);
    if (g.wrfailures.holds(room))
        return true;
    ScoreVector& q = qScratch;
    candidateQuality(iwrm, g, c, q);
    if (q.cmp(g.tgtqual, "UpdBestTgt") > 0 && (!g.betterqualfound || q.cmp(g.bestqual, "UpdBest") < 0))
        return false;
    FloatQuality f;
    candidateFloats(iwrm, g, c, f);
    const bool floatsOk = floatsWithinTargets(g, f) && q.cmp(g.tgtqual, "floatOK") == 0;
    if (!g.trymode && floatsOk && floatBestChanges(g, f))
        return false;
    const bool accepted = floatsOk
        && (g.trymode
            || (f.b5d.cmp(g.b5dtgtQual, "b5dOK") <= 0 && f.b6d.cmp(g.b6dtgtQual, "b6dOK") <= 0
                && f.b5u.cmp(g.b5utgtQual, "b5uOK") <= 0 && f.b6u.cmp(g.b6utgtQual, "b6uOK") <= 0));
    return !accepted;
}

void Dutch17::setListBound(const PlayerGroup& iwrm, const scoreGroup& g, const scoreGroup& r, int hetGames)
{
    // What candidateQuality counts of a merged bracket apart from the
    // remainder's pass: the heterogeneous games and the players outside the
    // remainder left unpaired.
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    ScoreVector& q = qScratch;
    q.clear();
    lastGames(hetGames, gamesScratch);
    forPairs(&gamesScratch, nullptr, [&](int a, int b) { q.insert(std::fabs(ps(a) - ps(b))); });
    for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
        for (int pl : l->elem)
            if (pt.pi[size_t(pl)].avail == 0 && !r.holds(pl))
                q.insert(std::fabs(ps(pl) - grp.byeOppScore));
    // A pass that succeeds pairs every position of S1 and leaves the rest
    // of S2 unpaired: as many players of the remainder, each of whom can
    // take the bye in the last bracket. Their terms are at least the
    // smallest such terms, which then stand for them from the start.
    const int left = r.len() - 2 * g.mainTarget;
    if (left > 0) {
        const bool last = r.index == nrsgp() - 1;
        std::vector<double> t;
        for (int pl : r.elem)
            if (!last || pt.canBye(pl))
                t.push_back(std::fabs(ps(pl) - grp.byeOppScore));
        std::sort(t.begin(), t.end());
        if (int(t.size()) >= left)
            for (int k = 0; k < left; ++k)
                q.insert(t[size_t(k)]);
    }
    lbound.g = &g;
    lbound.base = q.values;
    lbound.ref = grp.byeOppScore;
    lbound.keptLen.clear();
}

int Dutch17::SRZPairScoreGroupOnTargets(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo)
{
    int het = 0;
    bool done = g.allTarget <= 0;
    if (!redo)
        g.hetperm = 0;
    bool first = true;
    scoreGroup r;
    PlayerGroup w2;
    ScoreVector q;
    // The whole candidate (its last ngames games) is complete: judge it.
    Candidate cand;
    cand.pairs = &gamesScratch;
    cand.unpaired = [&](int pl) { return pt.pi[size_t(pl)].avail == 0; };
    FloatQuality f;
    // A trial only asks whether some candidate meets the quality target and
    // leaves the best quality it saw: once that is the least quality any
    // candidate can have and above the target, the rest of the walk would
    // change neither.
    const bool known = !redo && !walkEverySearch && leastTrialQuality(iwrm, g);
    // Checked: the trial is walked all the same and the walk must end as
    // the least quality says (success, or the best quality it leaves where
    // a later step reads it).
    const bool checked = known && checkSettledTrials;
    const bool bounded = known && !checked;
    ScoreVector expectedBest;
    if (checked) {
        ++settledTrialsChecked;
        expectedBest.setv(
            g.betterqualfound && trialLeast.q.cmp(g.bestqual, "LeastBest") >= 0 ? g.bestqual : trialLeast.q);
    }
    if (bounded && !trialLeast.none && trialLeast.q.cmp(g.tgtqual, "LeastTgt") > 0
        && (!g.betterqualfound || trialLeast.q.cmp(g.bestqual, "LeastBest") < 0)) {
        // What the walk would end with: no candidate meets the target, and
        // the best quality it saw is the least one.
        g.bestqual.setv(trialLeast.q);
        g.betterqualfound = true;
        swissLog(LOG_PAIRING, "New best quality:%s", g.bestqual.print().c_str());
    }
    bool hopeless = false;
    auto settle = [&] {
        searchSettled = hopeless
            || (bounded
                && (trialLeast.none
                    || (g.betterqualfound && g.bestqual.cmp(trialLeast.q, "Least") == 0
                        && trialLeast.q.cmp(g.tgtqual, "LeastTgt") > 0)));
    };
    // A search that can accept nothing and whose best quality nobody
    // reads changes nothing by its walk. What it leaves must not let a
    // search under higher float limits pass as failing the same way.
    hopeless = !redo && !walkEverySearch && bestUnread && g.merged && comp.SwissQualMerged && boundAllowed()
        && !acceptableMayExist(iwrm, g);
    if (hopeless)
        limitHits |= LIMIT_D | LIMIT_d | LIMIT_U | LIMIT_u;
    settle();
    if (bounded && !trialLeast.none && trialLeast.q.cmp(g.tgtqual, "LeastTgt") == 0) {
        // The least quality meets the target: the trial succeeds, and what
        // it pairs is taken back at once.
        trialMadeNoGames = true;
        searchSettled = false;
        return g.allTarget;
    }
    auto judge = [&](int ngames) {
        lastGames(ngames, gamesScratch);
        candidateQuality(iwrm, g, cand, q);
        collectWaitRoom(grp, w2, g.initwrm, g.initgrp, fromtop, pt);
        if (g.wrfailures.holds(w2))
            return false;
        if (q.cmp(g.tgtqual, "UpdBestTgt") > 0 && (!g.betterqualfound || q.cmp(g.bestqual, "UpdBest") < 0)) {
            g.bestqual.setv(q);
            g.betterqualfound = true;
            swissLog(LOG_PAIRING, "New best quality:%s", q.print().c_str());
        }
        candidateFloats(iwrm, g, cand, f);
        g.b5dQual.setv(f.b5d);
        g.b5uQual.setv(f.b5u);
        g.b6dQual.setv(f.b6d);
        g.b6uQual.setv(f.b6u);
        const bool floatsOk = floatsWithinTargets(g, f) && q.cmp(g.tgtqual, "floatOK") == 0;
        settle();
        if (!g.trymode && floatsOk && floatBestChanges(g, f)) {
            // The first float quality that is better replaces its best and
            // those ranked after it.
            const bool all = !g.fqCanImprove || f.b5d.cmp(g.b5dBestQual, "b5d") < 0;
            const bool fromU = all || f.b5u.cmp(g.b5uBestQual, "b5u") < 0;
            const bool fromd = fromU || f.b6d.cmp(g.b6dBestQual, "b6d") < 0;
            if (all)
                g.b5dBestQual.setv(f.b5d);
            if (fromU)
                g.b5uBestQual.setv(f.b5u);
            if (fromd)
                g.b6dBestQual.setv(f.b6d);
            g.b6uBestQual.setv(f.b6u);
            swissLog(LOG_PAIRING, "New best float quality:uq=%s dq=%s Uq=%s Dq=%s", g.b6uBestQual.print().c_str(),
                g.b6dBestQual.print().c_str(), g.b5uBestQual.print().c_str(), g.b5dBestQual.print().c_str());
            g.fqCanImprove = true;
        }
        return floatsOk
            && (g.trymode
                || (f.b5d.cmp(g.b5dtgtQual, "b5dOK") <= 0 && f.b6d.cmp(g.b6dtgtQual, "b6dOK") <= 0
                    && f.b5u.cmp(g.b5utgtQual, "b5uOK") <= 0 && f.b6u.cmp(g.b6utgtQual, "b6uOK") <= 0));
    };
    while (!done && !pt.failed()) {
        if (redo && first)
            g.hetSave.saveToScoreGroup(&iwrm, g, true);
        else
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
        g.colhits = g.strhits = g.b2err = g.b2serr = g.b2rerr = g.B5uErr = g.B6uErr = g.B5dErr = g.B6dErr = 0;
        if (g.hetTarget > 0)
            het = SRKPairFloaters(owrm, iwrm, g);
        const PassCounters kept = PassCounters::of(g);
        if (g.hetTarget > het) {
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
            break;
        }
        if (g.mainTarget > 0) {
            SRKCollectRemainders(r, g.merged ? &iwrm : nullptr, g, fromtop);
            r.SRZResetSplitting(pt, r.mainTarget);
            r.merged = g.merged;
            r.homofied = false;
            if (redo && first && g.homoSave.elem.isEqualTo(r))
                g.homoSave.saveToScoreGroup(nullptr, r, true);
        } else {
            g.hetSave.scoreGroupToSave(&iwrm, g, true);
        }
        // The walk skips the passes the bracket would refuse without a trace.
        handDown = {};
        lbound.g = nullptr;
        if (g.mainTarget > 0 && boundAllowed()) {
            handDown = { &r, &g, &iwrm, het };
            if (g.merged && comp.SwissQualMerged)
                setListBound(iwrm, g, r, het);
        }
        while (!pt.failed()) {
            int homo = 0, undo = het;
            if (g.mainTarget > 0) {
                kept.to(r);
                homo = SRKPairRemainders(w2, r);
                g.homoSave.scoreGroupToSave(nullptr, r, true);
                undo = homo;
            }
            if (homo >= g.mainTarget) {
                if (judge(het + homo)) {
                    het += homo;
                    done = true;
                    break;
                }
                pt.unpair(undo);
                if (g.mainTarget <= 0) {
                    het = 0;
                    break;
                }
            } else {
                pt.unpair(het);
                het = 0;
                done = g.hetTarget <= 0;
                break;
            }
        }
        handDown = {};
        lbound.g = nullptr;
        first = false;
    }
    searchSettled = false;
    if (checked && !pt.failed()) {
        const bool meets = !trialLeast.none && trialLeast.q.cmp(g.tgtqual, "LeastTgt") == 0;
        const bool found = het >= g.allTarget;
        if (found != meets
            || (!found && !trialLeast.none && !bestUnread
                && (!g.betterqualfound || g.bestqual.cmp(expectedBest, "Least") != 0)))
            ++settledTrialsWrong;
    }
    return het;
}

bool Dutch17::trialReaches(const std::vector<int>& v, const PlayerGroup& iwrm, const scoreGroup& g,
    const std::vector<double>& least, const std::function<bool(int, int)>& mayMeet)
{
    // The least list counts every set of pairs; a trial's candidates also
    // keep the B2 errors within their limits and pair at least hetTarget
    // incoming players with members (the heterogeneous part). Some set of
    // pairs within those whose terms are, size by size, no more than the
    // least list's has that list: then it is the least of the trial too.
    constexpr double tolerance = 0.0001;
    std::vector<double> sizes; // the least list's sizes above 0, descending
    for (double x : least)
        if (x >= tolerance && (sizes.empty() || x < sizes.back() - tolerance))
            sizes.push_back(x);
    // B2 S, B2 R, pairs outside the heterogeneous part, then the colour
    // and strong misses where the trial has colour targets.
    const bool colour = g.allColTarget > 0 || g.allStrTarget > 0;
    const int fixedKinds = colour ? 5 : 3;
    const int n = int(v.size());
    constexpr int maxPlayers = 48;
    if (int(sizes.size()) + fixedKinds > BoundedMatchingSearch::kinds || n > maxPlayers)
        return false;
    const double top = sizes.empty() ? 0.0 : sizes.front();
    std::array<int, BoundedMatchingSearch::kinds> lim;
    lim.fill(n);
    lim[0] = g.B2SViolations;
    lim[1] = g.B2RViolations;
    lim[2] = g.allTarget - std::max(0, g.hetTarget);
    if (colour) {
        lim[3] = g.allColTarget > 0 ? g.allTarget - g.allColTarget : n;
        lim[4] = g.allStrTarget > 0 ? g.allTarget - g.allStrTarget : n;
    }
    for (size_t k = 0; k < sizes.size(); ++k)
        lim[fixedKinds + k]
            = int(std::count_if(least.begin(), least.end(), [&](double x) { return x > sizes[k] - tolerance; }));
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    std::vector<char> incoming(size_t(n), 0);
    for (int k = 0; k < n; ++k)
        incoming[size_t(k)] = iwrm.holds(v[size_t(k)]);
    // A term counts as of the k-th size from the greatest down when it is
    // greater than the next smaller size: a term between two sizes counts
    // as the greater one, so a set within the counts has, place by place,
    // no greater term than the least list.
    auto termKinds = [&](double term, BoundedMatchingSearch::Costs& c) {
        if (term >= top + tolerance)
            return false;
        for (size_t k = 0; k < sizes.size(); ++k)
            c[size_t(fixedKinds) + k] = term > (k + 1 < sizes.size() ? sizes[k + 1] : 0.0) + tolerance;
        return true;
    };
    auto pairCost = [&](int a, int b, BoundedMatchingSearch::Costs& c) {
        const int x = v[size_t(a)], y = v[size_t(b)];
        if (!mayMeet(x, y))
            return false;
        if (pt.p(x, y).badcol) {
            const int k = b2Kinds(x, y);
            c[0] = (k & 1) != 0;
            c[1] = (k & 2) != 0;
        }
        c[2] = incoming[size_t(a)] == incoming[size_t(b)];
        if (colour) {
            c[3] = !pt.colorCompatible(x, y, 0);
            c[4] = !pt.colorCompatible(x, y, 1);
        }
        return termKinds(std::fabs(ps(x) - ps(y)), c);
    };
    const bool last = g.index == nrsgp() - 1;
    auto singleCost = [&](int a, BoundedMatchingSearch::Costs& c) {
        const int x = v[size_t(a)];
        if (last && !pt.canBye(x))
            return false;
        return termKinds(std::fabs(ps(x) - grp.byeOppScore), c);
    };
    int exceeded = 0;
    return exactPasses.run(n, g.allTarget, lim, pairCost, singleCost, 200000, exceeded) == 1;
}

LeastTerms Dutch17::leastWithinTrial(const std::vector<int>& v, const PlayerGroup& iwrm, const scoreGroup& g,
    const std::function<bool(int, int)>& mayMeet, std::vector<double>& out)
{
    constexpr int maxPlayers = 48;
    constexpr int fixedKinds = 5; // B2 S, B2 R, pairs outside the heterogeneous part, colour and strong misses
    const int n = int(v.size());
    if (n > maxPlayers)
        return LeastTerms::tooMany;
    std::array<int, BoundedMatchingSearch::kinds> lim;
    lim.fill(n);
    lim[0] = g.B2SViolations;
    lim[1] = g.B2RViolations;
    lim[2] = g.allTarget - std::max(0, g.hetTarget);
    lim[3] = g.allColTarget > 0 ? g.allTarget - g.allColTarget : n;
    lim[4] = g.allStrTarget > 0 ? g.allTarget - g.allStrTarget : n;
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    std::vector<char> incoming(size_t(n), 0);
    for (int k = 0; k < n; ++k)
        incoming[size_t(k)] = iwrm.holds(v[size_t(k)]);
    const bool last = g.index == nrsgp() - 1;
    return leastBoundedTermList(
        exactPasses, n, g.allTarget, fixedKinds, lim,
        [&](int a, int b, BoundedMatchingSearch::Costs& c) {
            const int x = v[size_t(a)], y = v[size_t(b)];
            if (!mayMeet(x, y))
                return false;
            c[0] = c[1] = 0;
            if (pt.p(x, y).badcol) {
                const int k = b2Kinds(x, y);
                c[0] = (k & 1) != 0;
                c[1] = (k & 2) != 0;
            }
            c[2] = incoming[size_t(a)] == incoming[size_t(b)];
            c[3] = !pt.colorCompatible(x, y, 0);
            c[4] = !pt.colorCompatible(x, y, 1);
            return true;
        },
        [&](int a, int b) { return std::fabs(ps(v[size_t(a)]) - ps(v[size_t(b)])); },
        [&](int a, BoundedMatchingSearch::Costs&) { return !last || pt.canBye(v[size_t(a)]); },
        [&](int a) { return std::fabs(ps(v[size_t(a)]) - grp.byeOppScore); }, 2000000, out);
}

bool Dutch17::acceptableMayExist(const PlayerGroup& iwrm, const scoreGroup& g)
{
    constexpr double tolerance = 0.0001;
    constexpr int maxPlayers = 48;
    constexpr int64_t budget = 200000;
    std::vector<int> v = iwrm.elem;
    v.insert(v.end(), g.elem.begin(), g.elem.end());
    std::sort(v.begin(), v.end());
    const int n = int(v.size()), pairs = g.allTarget;
    if (n > maxPlayers || pairs <= 0)
        return true;
    acceptable.use(v, g.tgtqual.values);
    // The counts a set of pairs must keep within limits: B2 S, B2 R, colour
    // and strong misses, the float errors u, U, d, D, the pairs outside the
    // heterogeneous part, and for each size of the target's terms from the
    // greatest down, the terms of at least that size (none greater than the
    // greatest may occur).
    const std::vector<double>& t = g.tgtqual.values;
    std::vector<double> sizes; // descending
    for (double x : t)
        if (x >= tolerance && (sizes.empty() || x < sizes.back() - tolerance))
            sizes.push_back(x);
    const double top = sizes.empty() ? 0.0 : sizes.front();
    constexpr size_t fixedCounts = 9;
    CountedLimits cl;
    cl.limit = { g.B2SViolations, g.B2RViolations, g.allColTarget > 0 ? pairs - g.allColTarget : n,
        g.allStrTarget > 0 ? pairs - g.allStrTarget : n, g.b6uErrLim, g.b5uErrLim, g.b6dErrLim, g.b5dErrLim,
        pairs - std::max(0, g.hetTarget) };
    for (double sz : sizes)
        cl.limit.push_back(int(std::count_if(t.begin(), t.end(), [&](double x) { return x > sz - tolerance; })));
    const int terms = n - pairs;
    // d and D also count players left.
    cl.build(n, [&](size_t k) { return k < fixedCounts && k != 6 && k != 7 ? pairs : terms; });
    std::vector<int> key(cl.limit);
    key.push_back(int(std::lround(top * 4)));
    if (const VerdictCache::Verdict* known = acceptable.find(key))
        return known->exists;
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    const bool last = g.index == nrsgp() - 1;
    const bool countAll = (comp.CountRepDF & 5) != 0;
    auto add = [&](size_t k, bool on, BoundedMatchingSearch::Costs& cost) { return cl.add(k, on, cost); };
    auto term = [&](double x, BoundedMatchingSearch::Costs& cost) {
        if (x >= top + tolerance)
            return false;
        // A term between two sizes counts as the greater (the target has
        // none of it, so it must not slip through the smaller's count).
        for (size_t k = 0; k < sizes.size(); ++k)
            if (!add(fixedCounts + k, x > (k + 1 < sizes.size() ? sizes[k + 1] : 0.0) + tolerance, cost))
                return false;
        return true;
    };
    auto pairCost = [&](int a, int b, BoundedMatchingSearch::Costs& cost) {
        const int x = v[size_t(a)], y = v[size_t(b)];
        const pairing& cell = pt.p(x, y);
        if (cell.critlevel <= 7)
            return false;
        const int kinds = cell.badcol ? b2Kinds(x, y) : 0;
        int lo = 0, hi = 0;
        const int d = theTools.cmp(ps(x), ps(y), -5, false);
        if (d != 0) {
            lo = floatFlags(d > 0 ? y : x);
            hi = floatFlags(d > 0 ? x : y);
        }
        return add(0, (kinds & 1) != 0, cost) && add(1, (kinds & 2) != 0, cost)
            && add(2, !pt.colorCompatible(x, y, 0), cost) && add(3, !pt.colorCompatible(x, y, 1), cost)
            && add(4, (lo & FLOAT_u) != 0, cost) && add(5, (lo & FLOAT_U) != 0, cost)
            && add(6, (hi & FLOAT_d) != 0, cost) && add(7, (hi & FLOAT_D) != 0, cost)
            && add(8, iwrm.holds(x) == iwrm.holds(y), cost) && term(std::fabs(ps(x) - ps(y)), cost);
    };
    auto singleCost = [&](int a, BoundedMatchingSearch::Costs& cost) {
        const int x = v[size_t(a)];
        if (last && !pt.canBye(x))
            return false;
        const bool counts = countAll || pt.pi[size_t(x)].plScGrp == g.index;
        return add(6, counts && (floatFlags(x) & FLOAT_d) != 0, cost)
            && add(7, counts && (floatFlags(x) & FLOAT_D) != 0, cost) && term(std::fabs(ps(x) - grp.byeOppScore), cost);
    };
    int exceeded = 0;
    const bool verdict = exactPasses.run(n, pairs, cl.lim, pairCost, singleCost, budget, exceeded) != 0;
    acceptable.verdicts.push_back({ key, verdict, 0 });
    return verdict;
}

bool Dutch17::leastTrialQuality(const PlayerGroup& iwrm, const scoreGroup& g)
{
    // Every candidate of the trial is a set of allTarget pairs of the
    // bracket's players (the incoming ones with the members) that may meet;
    // its quality lists the score difference of each pair and of each
    // player left to the bye opponent's score. The least such list over
    // every such set bounds the trial's candidates from below, whatever
    // colours, limits and orders leave out.
    if (!g.trymode || !g.merged || !comp.SwissQualMerged || !boundAllowed() || g.allTarget <= 0)
        return false;
    // As many players as the check that the least list is reached takes.
    constexpr int maxPlayers = 48;
    if (iwrm.len() + g.len() > maxPlayers)
        return false;
    // Where the heterogeneous part makes every pair, no remainder pass
    // leaves the players over, and the best quality a walk sees counts
    // candidates whose players left cannot take the bye: not what the
    // least list below counts.
    if (g.index == nrsgp() - 1 && g.hetTarget >= g.allTarget)
        return false;
    TrialLeast& t = trialLeast;
    t.players = iwrm.elem;
    t.players.insert(t.players.end(), g.elem.begin(), g.elem.end());
    std::sort(t.players.begin(), t.players.end());
    const std::array<int, 5> limits = { g.B2SViolations, g.B2RViolations, g.hetTarget, g.allColTarget, g.allStrTarget };
    if (t.known && t.players == t.lastPlayers && t.pairs == g.allTarget && t.limits == limits)
        return t.exact;
    t.known = true;
    t.lastPlayers = t.players;
    t.pairs = g.allTarget;
    t.limits = limits;
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    const std::vector<int>& v = t.players;
    // A pair that breaks a B2 limit of 0 is in no candidate; the players
    // left in the last bracket can each take the bye.
    auto mayMeet = [&](int a, int b) {
        const pairing& cell = pt.p(a, b);
        if (cell.critlevel <= 7)
            return false;
        if (!cell.badcol)
            return true;
        const int k = b2Kinds(a, b);
        return ((k & 1) == 0 || g.B2SViolations > 0) && ((k & 2) == 0 || g.B2RViolations > 0);
    };
    const bool last = g.index == nrsgp() - 1;
    std::vector<double> least;
    const LeastTerms r = leastTermList(
        int(v.size()), g.allTarget,
        [&](int a, int b) {
            const int x = v[size_t(a)], y = v[size_t(b)];
            return mayMeet(x, y) ? std::fabs(ps(x) - ps(y)) : -1.0;
        },
        [&](int a) {
            const int x = v[size_t(a)];
            return !last || pt.canBye(x) ? std::fabs(ps(x) - grp.byeOppScore) : -1.0;
        },
        least);
    t.exact = r != LeastTerms::tooMany;
    t.none = r == LeastTerms::none;
    t.q.values = least;
    // The least list is the trial's own when a candidate reaches it.
    if (t.exact && !t.none && !trialReaches(v, iwrm, g, least, mayMeet)) {
        // The least list of every set of pairs is not one a trial can make
        // (its B2, colour or heterogeneous limits leave it out): the least
        // of those it can make, asked size by size.
        const LeastTerms b = leastWithinTrial(v, iwrm, g, mayMeet, least);
        t.exact = b != LeastTerms::tooMany;
        t.none = b == LeastTerms::none;
        t.q.values = least;
    }
    return t.exact;
}
