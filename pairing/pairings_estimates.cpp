// How many pairs a bracket, or a bracket and the players coming into it, can
// give at most: counting bounds first, then a deduction that drops players
// without partners, pairs those with a single partner and, while the bound
// stays undecided, tries pairs one by one.
//
// The plain search is exponential. Where the counting bounds are true upper
// bounds (every compatible pair has a player for each colour) and no score
// vector is asked for, its answer is known from the size M of a maximum
// matching, capped at the search's own cap a: it is min(M, a) when that
// reaches the pairs needed, and short of the need it lies between that value
// and the need less one. So whenever min(M, a) reaches the need less one, a
// polynomial matching gives the very same number; only otherwise does the
// search run. One list whose matching exceeds the cap is searched too, since
// forced pairs may carry the search past its cap there.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/logfile.h"
#include "pairing/criterion.h"
#include "pairing/matching.h"
#include "pairing/pairings.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"
#include "records/scorevector.h"

#include <algorithm>
#include <cstdio>

namespace {

void logDeduct(const std::string& text)
{
    theLogFile->log(LOG_DEDUCT, text);
}

// The player's two colour flags as the criterion's bound counts them.
void colourFlags(const Pairings& pt, const criterion& crit, int m, bool& w, bool& b)
{
    if (const auto* cc = dynamic_cast<const CriterionColor*>(&crit)) {
        w = pt.acceptsWhite(m, cc->wantlevel);
        b = pt.acceptsBlack(m, cc->wantlevel);
    } else {
        w = pt.pi[size_t(m)].canWhite;
        b = pt.pi[size_t(m)].canBlack;
    }
}

// Whether every compatible pair among the players has one who can take
// white and another who can take black, so that the criterion's counting
// bounds are true upper bounds of any matching. Only a pair of two who take
// white only, of two who take black only, or with one who takes neither can
// spoil it. Where it holds, bound is such an upper bound: no more pairs than
// players who can take white, than those who can take black, and than half
// the players.
bool boundsHold(const Pairings& pt, const criterion& crit, std::span<const int> all, int& bound)
{
    std::vector<int> whiteOnly, blackOnly, neither;
    int white = 0, black = 0;
    for (int m : all) {
        bool w = false, b = false;
        colourFlags(pt, crit, m, w, b);
        white += w ? 1 : 0;
        black += b ? 1 : 0;
        if (w && !b)
            whiteOnly.push_back(m);
        else if (b && !w)
            blackOnly.push_back(m);
        else if (!w && !b)
            neither.push_back(m);
    }
    // In the order of the table's rows and columns, so that each player's
    // row is read forwards (the answer does not depend on the order).
    std::sort(whiteOnly.begin(), whiteOnly.end());
    std::sort(blackOnly.begin(), blackOnly.end());
    for (const std::vector<int>* one : { &whiteOnly, &blackOnly })
        for (size_t i = 0; i < one->size(); ++i)
            for (size_t j = i + 1; j < one->size(); ++j)
                if (crit.compatible((*one)[i], (*one)[j]))
                    return false;
    for (int x : neither)
        for (int m : all)
            if (m != x && crit.compatible(x, m))
                return false;
    bound = std::min({ white, black, int(all.size()) / 2 });
    return true;
}

PlayerGroup without(const PlayerGroup& g, int pos)
{
    PlayerGroup r;
    r.elem.reserve(g.elem.size());
    for (int i = 0; i < g.len(); ++i)
        if (i != pos)
            r.elem.push_back(g.elem[size_t(i)]);
    return r;
}

PlayerGroup withoutPlayers(const PlayerGroup& g, int a, int b)
{
    PlayerGroup r;
    r.elem.reserve(g.elem.size());
    for (int v : g.elem)
        if (v != a && v != b)
            r.elem.push_back(v);
    return r;
}

} // namespace

int Pairings::countOpps(int a, std::span<const int> values, int count) const
{
    int found = 0;
    for (int b : values) {
        if (found >= count)
            break;
        if (canPair(a, b))
            ++found;
    }
    return found;
}

int Pairings::estMaxTarget(const PlayerGroup& grp, int pmn, int pmx)
{
    wlim = 0;
    blim = 0;
    int both = 0, active = 0;
    for (int m : grp.elem) {
        const playinfo& info = pi[size_t(m)];
        if (info.avail != playinfo::available || countOpps(m, grp.elem, 1) < 1)
            continue;
        wlim += info.canWhite ? 1 : 0;
        blim += info.canBlack ? 1 : 0;
        both += info.canWhite && info.canBlack ? 1 : 0;
        ++active;
    }
    const int m = std::min(wlim, blim);
    const int d = std::abs(wlim - blim);
    const int bound = d < both ? m - both + d + (both - d) / 2 : m;
    const int target = std::min({ bound, active / 2, pmx });
    if (grp.len() >= m_comp->deductLim && target >= pmn)
        return deductMaxPairs(CriterionPairing(*this, "Target"), grp, pmn, target);
    return target;
}

int Pairings::estMaxTarget(
    const PlayerGroup& g1, const PlayerGroup& g2, int pmn, int pmx, double score, ScoreVector* qual)
{
    if (qual)
        qual->clear();
    int w1 = 0, b1 = 0, a1 = 0, w2 = 0, b2 = 0, a2 = 0;
    auto count = [this](const PlayerGroup& own, const PlayerGroup& other, int& w, int& b, int& a) {
        for (int m : own.elem) {
            const playinfo& info = pi[size_t(m)];
            if (info.avail != playinfo::available || countOpps(m, other.elem, 1) < 1)
                continue;
            w += info.canWhite ? 1 : 0;
            b += info.canBlack ? 1 : 0;
            ++a;
        }
    };
    count(g1, g2, w1, b1, a1);
    count(g2, g1, w2, b2, a2);
    wlim = w1 + w2;
    blim = b1 + b2;
    const int f = std::min({ wlim, blim, std::min(a1, a2) });
    const int g = std::min(w1, b2) + std::min(w2, b1);
    const int target = std::min({ f, g, pmx });
    if (g1.len() + g2.len() >= m_comp->deductLim && target >= pmn)
        return deductMaxPairs(CriterionPairing(*this, "Target"), g1, g2, pmn, target, score, qual);
    return target;
}

int Pairings::estMaxColTarget(const PlayerGroup& grp, int tol, int pmn, int pmx, int& cw, int& cb)
{
    cw = 0;
    cb = 0;
    for (int m : grp.elem) {
        cw += acceptsWhite(m, tol) ? 1 : 0;
        cb += acceptsBlack(m, tol) ? 1 : 0;
    }
    const int target = std::min({ cb, cw, grp.len() / 2, pmx });
    if (grp.len() >= m_comp->deductLim && target >= pmn)
        return deductMaxPairs(CriterionColor(*this, "Color", tol), grp, pmn, target);
    return target;
}

int Pairings::estMaxColTarget(const PlayerGroup& g1, const PlayerGroup& g2, int tol, int pmn, int pmx, int& cw, int& cb)
{
    cw = 0;
    cb = 0;
    for (const PlayerGroup* g : { &g1, &g2 })
        for (int m : g->elem) {
            cw += acceptsWhite(m, tol) ? 1 : 0;
            cb += acceptsBlack(m, tol) ? 1 : 0;
        }
    const int target = std::min({ cb, cw, std::min(g1.len(), g2.len()), pmx });
    if (g1.len() + g2.len() >= m_comp->deductLim)
        return deductMaxPairs(CriterionColor(*this, "Color", tol), g1, g2, pmn, target, 0, nullptr);
    return target;
}

bool Pairings::isMaxPairable(const PlayerGroup& grp, bool bye)
{
    const int n = grp.len() / 2;
    if (grp.len() % 2 == 0)
        return estMaxTarget(grp, n, n) == n;
    for (int i = grp.len() - 1; i >= 0; --i) {
        if (bye && !canBye(grp.elem[size_t(i)]))
            continue;
        if (estMaxTarget(without(grp, i), n, n) == n)
            return true;
    }
    return false;
}

bool Pairings::isMaxPairable(std::span<const PlayerGroup* const> groups, bool bye)
{
    PlayerGroup all;
    for (const PlayerGroup* g : groups)
        all.addgrp(g);
    return isMaxPairable(all, bye);
}

int Pairings::estFloatNeed(const scoreGroup& grp)
{
    return grp.len() - 2 * estMaxTarget(grp, 0, grp.len() / 2);
}

int Pairings::estLastGroupFloatNeed(const scoreGroup& grp)
{
    if (grp.index + 1 < cgrp->nrsgp || nravail() % 2 == 0)
        return estFloatNeed(grp);
    const int size = grp.len();
    int best = 0;
    bool found = false;
    const int lim = (size - 1) / 2;
    for (int i = 0; i < size && (best < lim || !found); ++i) {
        if (!canBye(grp.elem[size_t(i)]))
            continue;
        best = std::max(best, estMaxTarget(without(grp, i), 0, (size - 1) / 2));
        found = true;
    }
    const int all = estMaxTarget(grp, 0, size / 2);
    int result = size - 2 * all + 1;
    if (found)
        result = std::min(result, size - 1 - 2 * best);
    return result;
}

int Pairings::MaxB2Violations(const PlayerGroup* wrm, const scoreGroup& grp)
{
    if (!allowB2Relax(*cgrp, &grp, pairinground()))
        return 0;
    int sw = 0, swb = 0, sb = 0, sbb = 0;
    auto tally = [&](const PlayerGroup& g) {
        for (int m : g.elem) {
            const int want = pi[size_t(m)].wantColor;
            const bool breaker = cgrp->players[size_t(m)]->canColorBreak();
            if (want > 2) {
                ++sw;
                swb += breaker ? 1 : 0;
            } else if (want < -2) {
                ++sb;
                sbb += breaker ? 1 : 0;
            }
        }
    };
    if (wrm)
        tally(*wrm);
    tally(grp);
    return std::min(sw / 2, swb) + std::min(sb / 2, sbb);
}

bool Pairings::easyDeduct() const
{
    const DutchEngine alg = m_comp->swissRtgAlg;
    if (m_comp->swsvariant == SWISS_DUTCH && (alg == DUTCH_JAVAFO1 || alg == DUTCH_OVRANDO17 || alg == DUTCH_JAVAFO2))
        return false;
    return m_comp->easyDeduct;
}

int Pairings::deductMaxPairs(const criterion& crit, const PlayerGroup& grp, int mn, int mx)
{
    ++dedlevel;
    PlayerGroup g = grp;
    if (swissLogs(LOG_DEDUCT))
        logDeduct("Deduct max pairs " + crit.name + " [" + grp.list() + "] mn=" + std::to_string(mn)
            + " mx=" + std::to_string(mx));
    int forced = 0;
    int pos = 0;
    while (pos < g.len()) {
        const int v = g.elem[size_t(pos)];
        const int k = crit.countmatches(v, g.elem, 2);
        if (pi[size_t(v)].avail != playinfo::available || k < 1) {
            g.remv(pos);
            continue;
        }
        if (k == 1) {
            for (int j = 0; j < g.len(); ++j) {
                const int w = g.elem[size_t(j)];
                if (w != v && crit.compatible(w, v)) {
                    g = withoutPlayers(g, v, w);
                    break;
                }
            }
            ++forced;
            pos = 0;
            continue;
        }
        ++pos;
    }
    int result = forced + crit.mxprs(g, mn - forced);
    if (g.len() > 1 && result >= mn) {
        if (easyDeduct() || failed())
            result = forced + g.len() / 2;
        else
            result = forced + furtherDeduct(crit, g, mn - forced, mx - forced);
    }
    if (swissLogs(LOG_DEDUCT))
        logDeduct("Deduct max pairs " + crit.name + " [" + grp.list() + "] p=" + std::to_string(result)
            + " max=" + std::to_string(grp.len() / 2));
    updatePairingProgress();
    --dedlevel;
    return result;
}

int Pairings::furtherDeduct(const criterion& crit, PlayerGroup& grp, int mn, int mx)
{
    const int a = std::min(grp.len() / 2, mx);
    int result = a < mn ? a : 0;
    int bound = 0;
    if (result < a && deductByMatching && boundsHold(*this, crit, grp.elem, bound)) {
        // Beyond the cap the search may overshoot it by forced pairs, and
        // what it returns depends on its order: searched below. So the
        // matching may stop once past the cap, or at the counting bound,
        // which it cannot pass.
        const int m = maxMatching(crit, grp.elem, std::min(bound, a + 1));
        if (m <= a && m >= mn - 1)
            return m;
    }
    const int passes = crit.numberOfPasses();
    for (int i = 0; i < passes && result < a; ++i) {
        int pos = 0;
        while (pos < grp.len() && result < a) {
            const int v = grp.elem[size_t(pos)];
            if (crit.pass(v) != i) {
                ++pos;
                continue;
            }
            for (int j = 0; j < passes && result < a; ++j)
                for (int k = 0; k < grp.len() && result < a; ++k) {
                    const int w = grp.elem[size_t(k)];
                    if (w == v || crit.pass(w) != j || !crit.compatible(v, w))
                        continue;
                    const PlayerGroup sub = withoutPlayers(grp, v, w);
                    result = std::max(result, 1 + deductMaxPairs(crit, sub, mn - 1, a - 1));
                }
            grp.remv(pos);
        }
    }
    return result;
}

int Pairings::deductMaxPairs(const criterion& crit, const PlayerGroup& g1, const PlayerGroup& g2, int mn, int mx,
    double score, ScoreVector* qual)
{
    ++dedlevel;
    if (swissLogs(LOG_DEDUCT))
        logDeduct("Deduct max pairs " + crit.name + " [" + g1.list() + "]-[" + g2.list() + "] pmn=" + std::to_string(mn)
            + " pmx=" + std::to_string(mx));
    const bool exact = g2.len() >= g1.len() && g1.len() == mx;
    int forced = 0;
    int result = deductPairs(crit, g1, g2, mn, mx, score, qual, exact, forced);
    // A player with a single partner is paired with him: that keeps the
    // number of pairs, but when some of g1 stay unpaired it may leave over
    // a higher scorer than the best case does (the forced player was the
    // one to leave over). Their differences are then searched without it.
    if (forced > 0 && qual && result < g1.len() && !failed())
        result = deductPairs(crit, g1, g2, mn, mx, score, qual, false, forced);
    if (swissLogs(LOG_DEDUCT))
        logDeduct("Deduct max pairs " + crit.name + " [" + g1.list() + "]-[" + g2.list()
            + "] p=" + std::to_string(result) + " max=" + std::to_string(std::min(g1.len(), g2.len())));
    updatePairingProgress();
    --dedlevel;
    return result;
}

int Pairings::deductPairs(const criterion& crit, const PlayerGroup& g1, const PlayerGroup& g2, int mn, int mx,
    double score, ScoreVector* qual, bool force, int& forced)
{
    PlayerGroup h1 = g1;
    PlayerGroup h2 = g2;
    if (qual)
        qual->clear();
    forced = 0;
    // One walk over h1 and then h2; every removal restarts it at the top.
    int pos = 0;
    while (pos < h1.len() + h2.len()) {
        const bool inFirst = pos < h1.len();
        PlayerGroup& own = inFirst ? h1 : h2;
        PlayerGroup& other = inFirst ? h2 : h1;
        const int at = inFirst ? pos : pos - h1.len();
        const int v = own.elem[size_t(at)];
        const int k = crit.countmatches(v, other.elem, 2);
        if (pi[size_t(v)].avail != playinfo::available || k < 1) {
            own.remv(at);
            if (inFirst && qual)
                qual->insert(cgrp->players[size_t(v)]->primaryScore - score);
            pos = 0;
            continue;
        }
        if (k == 1 && force) {
            for (int j = 0; j < other.len(); ++j)
                if (crit.compatible(other.elem[size_t(j)], v)) {
                    other.remv(j);
                    break;
                }
            own.remv(at);
            ++forced;
            pos = 0;
            continue;
        }
        ++pos;
    }
    const int est = crit.mxprs(h1, h2, mn - forced);
    int result;
    if (h1.isEmpty() || h2.isEmpty() || est + forced < mn)
        result = est + forced;
    else if (easyDeduct() || failed())
        result = std::min(h1.len(), h2.len()) + forced;
    else {
        ScoreVector q2;
        result = forced + furtherDeduct(crit, h1, h2, mn - forced, mx - forced, score, qual ? &q2 : nullptr);
        if (qual)
            qual->insert(q2);
    }
    return result;
}

int Pairings::furtherDeduct(
    const criterion& crit, PlayerGroup& g1, PlayerGroup& g2, int mn, int mx, double score, ScoreVector* qual)
{
    const int a = std::min({ g1.len(), g2.len(), mx });
    int result = a < mn ? a : 0;
    if (result < a && !qual && deductByMatching) {
        PlayerGroup all = g1;
        all.addgrp(&g2);
        std::vector<int> sorted = all.elem;
        std::sort(sorted.begin(), sorted.end());
        int bound = 0;
        if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()
            && boundsHold(*this, crit, all.elem, bound)) {
            // Forced pairs come only where a whole list must pair, so the
            // search never passes its cap: it returns the matching capped.
            const int m = std::min(maxBipartiteMatching(crit, g1.elem, g2.elem), a);
            if (m >= mn - 1)
                return m;
        }
    }
    ScoreVector ideal;
    ScoreVector q2;
    if (qual) {
        for (int i = 0; i < g1.len(); ++i) {
            const double d = cgrp->players[size_t(g1.elem[size_t(i)])]->primaryScore - score;
            qual->insert(d);
            if (i >= a)
                ideal.insert(d);
        }
    }
    if (result >= a)
        return result;
    bool stop = false;
    const int passes = crit.numberOfPasses();
    for (int i = 0; i < passes && !stop; ++i) {
        int pos = 0;
        while (pos < g1.len() && !stop) {
            const int v = g1.elem[size_t(pos)];
            if (crit.pass(v) != i) {
                ++pos;
                continue;
            }
            for (int j = 0; j < passes && !stop; ++j)
                for (int k = 0; k < g2.len() && !stop; ++k) {
                    const int w = g2.elem[size_t(k)];
                    if (crit.pass(w) != j || !crit.compatible(v, w))
                        continue;
                    const PlayerGroup s1 = without(g1, pos);
                    const PlayerGroup s2 = without(g2, k);
                    const int f = 1 + deductMaxPairs(crit, s1, s2, mn - 1, a - 1, score, qual ? &q2 : nullptr);
                    if (f > result) {
                        if (qual) {
                            qual->setv(q2);
                            stop = f >= a && ideal.cmp(*qual, "EstMaxTgtR1") >= 0;
                        } else
                            stop = f >= a;
                        result = f;
                    } else if (f == result && qual && qual->cmp(q2, "EstMaxTgtImp") > 0) {
                        qual->setv(q2);
                        stop = result >= a && ideal.cmp(*qual, "EstMaxTgtR2") >= 0;
                    }
                }
            if (qual)
                ++pos;
            else
                g1.remv(pos);
        }
    }
    return result;
}
