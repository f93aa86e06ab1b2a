// Whether a search of a whole bracket can complete any candidate: the
// counted limits of the search asked of a bounded matching search.
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/dutch15.h"
#include "pairing/matching.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "records/player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

void Dutch15::CountedLimits::build(int n, FunctionRef<int(size_t)> most)
{
    kindOf.assign(limit.size(), -1);
    lim.fill(n);
    leftOut = 0;
    int kinds = 0;
    for (size_t k = 0; k < limit.size() && kinds < BoundedMatchingSearch::kinds; ++k)
        if (limit[k] > 0 && limit[k] < most(k)) {
            kindOf[k] = kinds;
            lim[size_t(kinds++)] = limit[k];
        }
}

bool Dutch15::CountedLimits::add(size_t k, bool on, BoundedMatchingSearch::Costs& cost)
{
    if (!on)
        return true;
    if (limit[k] <= 0) {
        leftOut |= 1 << k;
        return false;
    }
    if (kindOf[k] >= 0)
        cost[size_t(kindOf[k])] = 1;
    return true;
}

int Dutch15::CountedLimits::decided(int exceeded) const
{
    int bits = leftOut;
    for (size_t k = 0; k < kindOf.size(); ++k)
        if (kindOf[k] >= 0 && (exceeded & (1 << kindOf[k])) != 0)
            bits |= 1 << k;
    return bits;
}

void Dutch15::VerdictCache::use(const std::vector<int>& p, const std::vector<double>& t)
{
    if (players == p && target == t)
        return;
    players = p;
    target = t;
    verdicts.clear();
}

const Dutch15::VerdictCache::Verdict* Dutch15::VerdictCache::find(const std::vector<int>& key) const
{
    for (const Verdict& v : verdicts)
        if (v.key == key)
            return &v;
    return nullptr;
}

bool Dutch15::candidateMayExist(const PlayerGroup& iwrm, const scoreGroup& g)
{
    constexpr int maxPlayers = 48;
    constexpr int64_t budget = 200000;
    std::vector<int> v;
    for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
        for (int pl : l->elem)
            if (pt.pi[size_t(pl)].avail == 0)
                v.push_back(pl);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    const int n = int(v.size()), pairs = g.allTarget;
    if (n > maxPlayers || pairs <= 0)
        return true;
    // A candidate pairs hetTarget incoming players with members (the
    // heterogeneous part), then mainTarget pairs of the players still
    // unpaired (the remainder: the members left, and the incoming players
    // left unless the heterogeneous test leaves them out); without a
    // remainder the players left are judged on their own.
    const int het = std::max(0, g.hetTarget);
    const bool homo = g.mainTarget > 0;
    const bool apart = het > 0 && homo && !comp.fullHetTest;
    const bool floats = (g.homofied && comp.CountHomoFloats) || (g.merged && comp.CountMergeFloats);
    // Conditions: B2, colour and strong misses, the float errors u, U, d,
    // D, the pairs outside the heterogeneous part.
    enum : size_t
    {
        B2,
        colourMiss,
        strongMiss,
        u,
        U,
        d,
        D,
        outside
    };
    CountedLimits cl;
    cl.limit = { g.B2Violations, g.allColTarget > 0 ? pairs - g.allColTarget : n,
        g.allStrTarget > 0 ? pairs - g.allStrTarget : n, g.b6uErrLim, g.b5uErrLim, g.b6dErrLim, g.b5dErrLim,
        pairs - het };
    // d and D also count players left.
    cl.build(n, [&](size_t k) { return k == d || k == D ? n - pairs : pairs; });
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    // A candidate changes what the search leaves only when its quality
    // meets the target or is below the best quality seen, which is above the
    // target. A quality is a sum of terms: squared score differences of the
    // pairs and of the players left to the bye opponent (merged), or the
    // score differences of the incoming players left; with scores in
    // quarters, multiples of 1/16 and exact. Once a best quality is known,
    // only sets of pairs at least 1/16 below it matter.
    const bool mergedQuality = g.merged && comp.SwissQualMerged;
    const bool floatQuality = !g.merged && comp.SwissQualFloat;
    auto units = [](double x, int64_t& out) {
        out = std::llround(x * 16);
        return std::fabs(x * 16 - double(out)) < 1e-6;
    };
    int64_t best = 0, target = 0;
    bool capped = (mergedQuality || floatQuality) && g.bestqualk >= 0 && units(g.bestqualk, best)
        && units(g.tgtqualk, target) && target < best;
    std::vector<int64_t> pairWeight(size_t(n) * size_t(n), 0), singleWeight(size_t(n), 0);
    for (int a = 0; a < n && capped; ++a) {
        const int x = v[size_t(a)];
        const double sd = mergedQuality ? (ps(x) - grp.byeOppScore) * (ps(x) - grp.byeOppScore)
            : iwrm.holds(x)             ? std::fabs(ps(x) - g.score)
                                        : 0.0;
        capped = units(sd, singleWeight[size_t(a)]);
        for (int b = a + 1; b < n && capped && mergedQuality; ++b) {
            const double gap = std::max(ps(x), 0.0) - std::max(ps(v[size_t(b)]), 0.0);
            capped = units(gap * gap, pairWeight[size_t(a * n + b)]);
        }
    }
    acceptable.use(v, {});
    std::vector<int> key(cl.limit);
    const bool last = g.index == nrsgp() - 1;
    const bool countAll = (comp.CountRepDF & (homo ? 3 : 5)) != 0;
    key.insert(key.end(),
        { pairs, het, homo, apart, floats, last, g.merged, capped ? int(best) : -1, int(std::llround(g.score * 16)) });
    // Which players come in, and whose own downfloats count when left.
    for (int x : v)
        key.push_back((iwrm.holds(x) ? 2 : 0) | (countAll || pt.pi[size_t(x)].plScGrp == g.index ? 1 : 0));
    if (const VerdictCache::Verdict* known = acceptable.find(key)) {
        if (!known->exists)
            limitHits |= known->hits;
        return known->exists;
    }
    auto pairCost = [&](int a, int b, BoundedMatchingSearch::Costs& cost) {
        const int x = v[size_t(a)], y = v[size_t(b)];
        const pairing& cell = pt.p(x, y);
        if (cell.critlevel != 8)
            return false;
        const bool inX = iwrm.holds(x), inY = iwrm.holds(y);
        const bool cross = inX != inY;
        // As a heterogeneous pair the member's upfloat counts; as a pair of
        // the remainder, with floats counted, the higher's downfloat and the
        // lower's upfloat. A pair that may be either counts what both count.
        const bool asHet = cross && het > 0;
        const bool asHomo = homo && !(apart && (inX || inY));
        if (!asHet && !asHomo)
            return false;
        int hetFlags = 0, homoFlags = 0;
        if (asHet)
            hetFlags = floatFlags(inX ? y : x) & (FLOAT_u | FLOAT_U);
        if (asHomo && floats)
            if (const int c = theTools.cmp(ps(x), ps(y), -5, false); c != 0)
                homoFlags = (floatFlags(c > 0 ? y : x) & (FLOAT_u | FLOAT_U))
                    | (floatFlags(c > 0 ? x : y) & (FLOAT_d | FLOAT_D));
        const int f = asHet && asHomo ? hetFlags & homoFlags : asHet ? hetFlags : homoFlags;
        return cl.add(B2, cell.badcol, cost) && cl.add(colourMiss, !pt.colorCompatible(x, y, 0), cost)
            && cl.add(strongMiss, !pt.colorCompatible(x, y, 1), cost) && cl.add(u, (f & FLOAT_u) != 0, cost)
            && cl.add(U, (f & FLOAT_U) != 0, cost) && cl.add(d, (f & FLOAT_d) != 0, cost)
            && cl.add(D, (f & FLOAT_D) != 0, cost) && cl.add(outside, !cross, cost);
    };
    auto singleCost = [&](int a, BoundedMatchingSearch::Costs& cost) {
        const int x = v[size_t(a)];
        // An incoming player outside the remainder is judged by nothing.
        if (apart && iwrm.holds(x))
            return true;
        if (last && !pt.canBye(x))
            return false;
        const bool counts = countAll || pt.pi[size_t(x)].plScGrp == g.index;
        return cl.add(d, counts && (floatFlags(x) & FLOAT_d) != 0, cost)
            && cl.add(D, counts && (floatFlags(x) & FLOAT_D) != 0, cost);
    };
    int exceeded = 0;
    int found = 0;
    if (capped)
        found = exactPasses.run(
            n, pairs, cl.lim, pairCost, singleCost, [&](int a, int b) { return pairWeight[size_t(a * n + b)]; },
            [&](int a) { return singleWeight[size_t(a)]; }, best - 1, budget, exceeded);
    else
        found = exactPasses.run(n, pairs, cl.lim, pairCost, singleCost, budget, exceeded);
    const bool exists = found != 0;
    int hits = 0;
    if (!exists) {
        const int k = cl.decided(exceeded);
        hits = ((k & (1 << u)) ? LIMIT_u : 0) | ((k & (1 << U)) ? LIMIT_U : 0) | ((k & (1 << d)) ? LIMIT_d : 0)
            | ((k & (1 << D)) ? LIMIT_D : 0);
        limitHits |= hits;
    }
    acceptable.verdicts.push_back({ key, exists, hits });
    return exists;
}
