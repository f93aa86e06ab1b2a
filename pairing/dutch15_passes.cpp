#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/dutch15.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int FLOAT_D = 0x08;
constexpr int FLOAT_d = 0x04;
constexpr int FLOAT_U = 0x80;
constexpr int FLOAT_u = 0x40;
// Not yet computed, in the tail prune's table.
constexpr int unknown = -2;
// What SRKPairS1S2 returns for a successful pass the bracket would refuse.
constexpr int refusedPass = -1;

} // namespace

bool Dutch15::boundAllowed() const
{
    const bool fixedColour = comp.acolprefcol == 1 || comp.acolprefcol == 2;
    return !(fixedColour && (comp.acolselect < 1 || comp.acolselect > 5));
}

bool Dutch15::beyondBound(double partial) const
{
    // Scores are multiples of a quarter point at finest; the margin only
    // keeps rounding on the safe side.
    constexpr double margin = 1e-7;
    const scoreGroup& g = *qbound.g;
    return g.bestqualk >= 0 && partial >= g.bestqualk + margin && partial >= g.tgtqualk + 0.0001 + margin;
}

int Dutch15::nextPairedStamp()
{
    if (pairedMark.size() < size_t(pt.size + 1))
        pairedMark.assign(size_t(pt.size + 1), 0);
    if (++pairedStamp == 0) {
        std::fill(pairedMark.begin(), pairedMark.end(), 0);
        pairedStamp = 1;
    }
    return pairedStamp;
}

bool Dutch15::refusedByBracket()
{
    const int m = int(passPairs.size() / 2);
    if (m < handDown.g->mainTarget)
        return false;
    const int stamp = nextPairedStamp();
    for (int pl : passPairs)
        pairedMark[size_t(pl)] = stamp;
    return refusedWith(m);
}

bool Dutch15::refusedWith(int m)
{
    scoreGroup& g = *handDown.g;
    const PlayerGroup& iwrm = *handDown.iwrm;
    if (m < g.mainTarget)
        return false;
    // Unpaired once the pass's games are made.
    auto left = [&](int pl) { return pt.pi[size_t(pl)].avail == 0 && pairedMark[size_t(pl)] != pairedStamp; };
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };

    // The quality as qualityMeasure would count it with the games made, term
    // by term in the same order (a game's term is a square: the colours do
    // not matter).
    double q = 0;
    if (g.merged) {
        if (comp.SwissQualMerged) {
            q = qualityOfLastGames(handDown.hetGames);
            for (size_t k = 0; k < passPairs.size(); k += 2) {
                const double d = std::max(ps(passPairs[k]), 0.0) - std::max(ps(passPairs[k + 1]), 0.0);
                q += d * d;
            }
            for (const PlayerGroup* l : { &iwrm, static_cast<const PlayerGroup*>(&g) })
                for (int pl : l->elem)
                    if (left(pl)) {
                        const double d = ps(pl) - grp.byeOppScore;
                        q += d * d;
                    }
        }
    } else if (comp.SwissQualFloat) {
        for (int pl : iwrm.elem)
            if (left(pl))
                q += std::fabs(ps(pl) - g.score);
    }
    // The refloat count as refloatCount would: the next bracket's players
    // are outside this one, so the pass does not change whom they can meet.
    int f = 0;
    if (comp.CheckFloatPairability && g.index + 1 < nrsgp()) {
        const scoreGroup& next = sg(g.index + 1);
        for (const PlayerGroup* l : { &g.initwrm, &g.initgrp })
            for (int pl : l->elem)
                if (left(pl) && !pt.canPair(pl, next.span()))
                    ++f;
        const int d = g.initgrp.len() + g.initwrm.len() - 2 * g.allTarget;
        if (next.len() < d)
            f = std::max(0, f - (d - next.len()));
    }
    // A refusal that would lower the best quality seen is left to the
    // bracket.
    if (g.tgtprfl == f && theTools.cmp(q, g.tgtqualk, -4, false) > 0 && (g.bestqualk < 0 || q < g.bestqualk))
        return false;
    if (theTools.cmp(q, g.tgtqualk, -4, false) != 0 || g.tgtprfl != f)
        return true;
    // The room handed down; a failed room is the same set when it has as
    // many players, all of them marked.
    if (roomMark.size() < size_t(pt.size + 1))
        roomMark.assign(size_t(pt.size + 1), 0);
    if (++roomStamp == 0) {
        std::fill(roomMark.begin(), roomMark.end(), 0);
        roomStamp = 1;
    }
    int count = 0;
    for (const PlayerGroup* l : { &g.initwrm, &g.initgrp })
        for (int pl : l->elem)
            if (left(pl)) {
                roomMark[size_t(pl)] = roomStamp;
                ++count; // as often as the room would list it
            }
    for (const PlayerGroup& room : g.wrfailures.groups)
        if (room.len() == count && std::all_of(room.elem.begin(), room.elem.end(), [&](int pl) {
                return roomMark[size_t(pl)] == roomStamp;
            }))
            return true;
    return false;
}

void Dutch15::prepareTails(const scoreGroup& r)
{
    TailCache& c = tailCache;
    c.r = nullptr;
    const int len = r.len();
    if (handDown.r != &r || handDown.g->merged || len > 64)
        return;
    c.r = &r;
    c.players.assign(r.elem.begin(), r.elem.end());
    c.pairs = r.mainTarget;
    c.b5d = r.mainb5dErrLim;
    c.b6d = r.mainb6dErrLim;
    if (c.pos.size() < size_t(pt.size + 1))
        c.pos.assign(size_t(pt.size + 1), 0);
    for (int k = 0; k < len; ++k)
        c.pos[size_t(r.elem[size_t(k)])] = k;
    c.len = len;
    c.cell.resize(size_t(len) * size_t(len));
    for (int i = 0; i < len; ++i)
        for (int j = 0; j < len; ++j) {
            const pairing& x = pt.p(r.elem[size_t(i)], r.elem[size_t(j)]);
            c.cell[size_t(i * len + j)]
                = uint8_t((x.critlevel == 8 ? 1 : 0) | (x.colLevel <= 0 ? 2 : 0) | (x.colLevel <= 1 ? 4 : 0));
        }
    c.dead.clear();
    // Small remainders index the verdicts by the tail itself.
    constexpr int maxFlatLen = 16;
    c.deadFlat.assign(len <= maxFlatLen ? size_t(1) << len : 0, -1);
    prepareRooms(r);
}

void Dutch15::prepareRooms(const scoreGroup& r)
{
    // Whether the bracket refuses a pass depends only on the room it hands
    // down and on the bracket's own state, which stays the same over many
    // remainder searches (other colour targets, other heterogeneous pairs,
    // candidates refused without a change of the bracket's own): the
    // verdicts on rooms are kept while all that the refusal reads is
    // unchanged. A room is a mask over the bracket's incoming and own
    // players.
    TailCache& c = tailCache;
    const scoreGroup& g = *handDown.g;
    c.rooms = g.initwrm.len() + g.initgrp.len() <= 64 && c.pairs >= g.mainTarget;
    // The quality counts the incoming room's players left: each must have
    // its bit.
    for (int pl : handDown.iwrm->elem)
        c.rooms = c.rooms && (g.initwrm.holds(pl) || g.initgrp.holds(pl));
    if (!c.rooms)
        return;
    std::vector<double>& sig = c.scratch;
    sig.clear();
    auto add = [&sig](const std::vector<int>& v) {
        sig.push_back(double(v.size()));
        sig.insert(sig.end(), v.begin(), v.end());
    };
    sig.insert(sig.end(),
        { double(g.index), double(nrsgp()), double(g.allTarget), double(g.tgtprfl), g.tgtqualk, g.bestqualk, g.score });
    add(handDown.iwrm->elem);
    add(g.initwrm.elem);
    add(g.initgrp.elem);
    if (g.index + 1 < nrsgp())
        add(sg(g.index + 1).elem);
    for (const PlayerGroup& room : g.wrfailures.groups)
        add(room.elem);
    if (sig != c.signature) {
        c.signature.swap(sig);
        c.roomRefused.clear();
    }
    // Bits by position in the incoming list, then the bracket's.
    c.outside = 0;
    c.roomBit.assign(size_t(c.len), 0);
    int b = 0;
    for (const PlayerGroup* l : { &g.initwrm, &g.initgrp })
        for (int pl : l->elem) {
            const uint64_t bit = uint64_t(1) << b++;
            if (r.holds(pl))
                c.roomBit[size_t(c.pos[size_t(pl)])] |= bit;
            else if (pt.pi[size_t(pl)].avail == 0)
                c.outside |= bit;
        }
}

void Dutch15::setTailPrune(const scoreGroup& g, const PlayerGroup& fixed, const PlayerGroup& perm, int grptype,
    int target, int coltarget, int strtarget, int b5dviol, int b6dviol)
{
    TailPrune& tp = tailPrune;
    const TailCache& c = tailCache;
    tp.on = false;
    tp.open.clear();
    const int len = perm.len();
    const int n = fixed.len();
    if (grptype != 0 || c.r != &g || handDown.r != &g || target != n || target != c.pairs || b5dviol != c.b5d
        || b6dviol != c.b6d || len > 63)
        return;
    // Listing the tails costs a test each; past this many the list would
    // cost more than the walk it may save.
    constexpr int64_t maxTails = 512;
    const int t = len - n;
    if (satOver(len, t) > maxTails)
        return;
    if (tp.bit.size() < size_t(pt.size + 1))
        tp.bit.assign(size_t(pt.size + 1), 0);
    for (int k = 0; k < len; ++k)
        tp.bit[size_t(perm.elem[size_t(k)])] = k;
    setTailColours(fixed, perm, coltarget, strtarget);
    tp.colNeed = coltarget;
    tp.strNeed = strtarget;
    const uint64_t all = (uint64_t(1) << len) - 1;
    auto dead = [&](uint64_t d) {
        uint64_t key = 0;
        for (int k = 0; k < len; ++k)
            if ((d >> k) & 1)
                key |= uint64_t(1) << c.pos[size_t(perm.elem[size_t(k)])];
        return tailDead(key);
    };
    // Every t-subset of the permuted half in turn (the next larger mask with
    // as many bits).
    for (uint64_t d = (uint64_t(1) << t) - 1; d <= all;) {
        if (!dead(d) && tailReachable(all, d, 0, 0))
            tp.open.push_back(d);
        if (d == 0)
            break;
        const uint64_t low = d & (~d + 1);
        const uint64_t up = d + low;
        d = (((up ^ d) >> 2) / low) | up;
    }
    // Worth testing at every position only while few tails stay open.
    constexpr size_t maxOpen = 64;
    tp.on = tp.open.size() <= maxOpen;
}

bool Dutch15::tailDead(uint64_t key)
{
    // Asked once per remainder search: the same players are left whatever
    // the split.
    TailCache& c = tailCache;
    if (!c.deadFlat.empty() && c.deadFlat[size_t(key)] >= 0)
        return c.deadFlat[size_t(key)] != 0;
    if (c.deadFlat.empty()) {
        const auto known = c.dead.find(key);
        if (known != c.dead.end())
            return known->second;
    }
    const scoreGroup& g = *c.r;
    // The tail's own downfloats and byes, as the pass counts them after its
    // last position: the pass's count only grows from there.
    const bool countAll = (comp.CountRepDF & 3) != 0;
    const bool last = g.index == nrsgp() - 1;
    int ed = 0, eD = 0;
    bool byeProblem = false;
    for (int k = 0; k < c.len; ++k) {
        if (!((key >> k) & 1))
            continue;
        const int x = c.players[size_t(k)];
        if (countAll || pt.pi[size_t(x)].plScGrp == g.index) {
            ed += (floatFlags(x) & FLOAT_d) != 0;
            eD += (floatFlags(x) & FLOAT_D) != 0;
        }
        byeProblem = byeProblem || (last && !pt.canBye(x));
    }
    bool d = byeProblem || ed > c.b6d || eD > c.b5d;
    if (!d && c.rooms) {
        // The room handed down: the players outside the remainder still
        // unpaired, and the tail.
        uint64_t room = c.outside;
        for (int k = 0; k < c.len; ++k)
            if ((key >> k) & 1)
                room |= c.roomBit[size_t(k)];
        const auto known = c.roomRefused.find(room);
        if (known != c.roomRefused.end()) {
            d = known->second;
        } else {
            d = refusedTail(key);
            c.roomRefused.emplace(room, d);
        }
    } else if (!d) {
        d = refusedTail(key);
    }
    if (!c.deadFlat.empty())
        c.deadFlat[size_t(key)] = int8_t(d);
    else
        c.dead.emplace(key, d);
    return d;
}

bool Dutch15::refusedTail(uint64_t key)
{
    const TailCache& c = tailCache;
    const int stamp = nextPairedStamp();
    for (int k = 0; k < c.len; ++k)
        if (!((key >> k) & 1))
            pairedMark[size_t(c.players[size_t(k)])] = stamp;
    return refusedWith(c.pairs);
}

bool Dutch15::allTailsDead()
{
    const TailCache& c = tailCache;
    const int t = c.len - 2 * c.pairs;
    // Past this many tails the test would cost more than it saves.
    constexpr int64_t maxTails = 4096;
    if (!c.r || t < 0 || c.len > 63 || satOver(c.len, t) > maxTails)
        return false;
    const uint64_t all = (uint64_t(1) << c.len) - 1;
    for (uint64_t d = (uint64_t(1) << t) - 1; d <= all;) {
        if (!tailDead(d))
            return false;
        if (d == 0)
            break;
        const uint64_t low = d & (~d + 1);
        const uint64_t up = d + low;
        d = (((up ^ d) >> 2) / low) | up;
    }
    return true;
}

void Dutch15::setTailColours(const PlayerGroup& fixed, const PlayerGroup& perm, int coltarget, int strtarget)
{
    // best[c][m]: over the ways to pair the last |m| fixed players with the
    // permuted players of mask m, each pair one a pass may make (and, where
    // a colour target asks for every pair, that colour-compatible), the
    // most pairs compatible at colour tolerance c; -1 when there is none.
    // Built by subsets, so only for a small permuted half.
    TailPrune& tp = tailPrune;
    const TailCache& c = tailCache;
    const int len = perm.len();
    const int n = fixed.len();
    constexpr int maxColourLen = 12;
    tp.colours = len <= maxColourLen;
    if (!tp.colours)
        return;
    // The pairs a pass may make, with their colour compatibility, as masks
    // of permuted players per fixed one.
    tp.may.assign(size_t(n), 0);
    tp.col.assign(size_t(n), 0);
    tp.str.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const size_t row = size_t(c.pos[size_t(fixed.elem[size_t(i)])]) * size_t(c.len);
        for (int j = 0; j < len; ++j) {
            const uint8_t f = c.cell[row + size_t(c.pos[size_t(perm.elem[size_t(j)])])];
            if (!(f & 1) || (coltarget >= n && !(f & 2)) || (strtarget >= n && !(f & 4)))
                continue;
            const uint64_t bit = uint64_t(1) << j;
            tp.may[size_t(i)] |= bit;
            tp.col[size_t(i)] |= (f & 2) ? bit : 0;
            tp.str[size_t(i)] |= (f & 4) ? bit : 0;
        }
    }
    // Filled on demand: most splits leave few tails to ask about.
    const size_t size = size_t(1) << len;
    tp.best[0].assign(size, unknown);
    tp.best[1].assign(size, unknown);
    tp.best[0][0] = tp.best[1][0] = 0;
    tp.len = len;
    tp.n = n;
}

void Dutch15::tailBest(size_t m)
{
    TailPrune& tp = tailPrune;
    if (tp.best[0][m] != unknown)
        return;
    const int r = std::popcount(m);
    int b0 = -1, b1 = -1;
    if (r <= tp.n) {
        const size_t i = size_t(tp.n - r);
        for (uint64_t bits = m & tp.may[i]; bits != 0; bits &= bits - 1) {
            const int j = std::countr_zero(bits);
            const size_t rest = m & ~(size_t(1) << j);
            tailBest(rest);
            if (tp.best[0][rest] < 0)
                continue;
            b0 = std::max(b0, tp.best[0][rest] + int((tp.col[i] >> j) & 1));
            b1 = std::max(b1, tp.best[1][rest] + int((tp.str[i] >> j) & 1));
        }
    }
    tp.best[0][m] = int8_t(b0);
    tp.best[1][m] = int8_t(b1);
}

bool Dutch15::tailReachable(uint64_t free, uint64_t tail, int colh, int strh)
{
    const TailPrune& tp = tailPrune;
    if (!tp.colours)
        return true;
    const size_t rest = size_t(free & ~tail);
    tailBest(rest);
    return tp.best[0][rest] >= 0 && tp.best[0][rest] + colh >= tp.colNeed && tp.best[1][rest] + strh >= tp.strNeed;
}

bool Dutch15::tailOpen(uint64_t free, int colh, int strh)
{
    return std::any_of(tailPrune.open.begin(), tailPrune.open.end(),
        [&](uint64_t d) { return (d & ~free) == 0 && tailReachable(free, d, colh, strh); });
}

int Dutch15::SRKPairFloaters(PlayerGroup& owrm, const PlayerGroup& iwrm, scoreGroup& g)
{
    const int64_t total = satOver(iwrm.len(), g.hetTarget);
    int n = 0;
    PlayerGroup f;
    while (g.hetperm < total && n < g.hetTarget && !pt.failed()) {
        iwrm.getPerm(g.hetTarget, g.hetperm, f);
        n = SRKPairFloatSet(owrm, f, g);
        if (n < g.hetTarget)
            ++g.hetperm;
    }
    if (n < g.hetTarget)
        g.hetperm = 0;
    return n;
}

int Dutch15::SRKPairFloatSet(PlayerGroup& owrm, PlayerGroup& f, scoreGroup& g)
{
    const int pmx = pt.estMaxTarget(f, g, g.hetTarget, g.hetTarget, g.score, nullptr);
    const int a = pt.estMaxColTarget(f, g, 0, g.hetColTarget, pmx, g.hetcw, g.hetcb);
    const int b = pt.estMaxColTarget(f, g, 1, g.hetStrTarget, pmx, g.hetcws, g.hetcbs);
    g.hetColTarget = std::max(0, g.hetTarget + g.allColTarget - g.allTarget);
    g.hetStrTarget = std::max(0, g.hetTarget + g.allStrTarget - g.allTarget);
    int n = 0;
    if (pmx >= g.hetTarget && std::min(pmx, a) >= g.hetColTarget && std::min(pmx, b) >= g.hetStrTarget)
        n = SRKPairXPoseS1S2(g, f, g, 2, g.hetTarget, g.hetColTarget, g.hetStrTarget, g.B2Violations, g.b5uErrLim,
            g.b6uErrLim, g.b5dErrLim, g.b6dErrLim, g.hetcw, g.hetcb, g.hetcws, g.hetcbs, g.topdown, g.hetIdx);
    collectWaitRoom(grp, owrm, f, g, g.topdown, pt);
    return n >= g.hetTarget ? n : 0;
}

int Dutch15::SRKPairRemainders(PlayerGroup& wrm, scoreGroup& r)
{
    RemainderEstimates& e = remEst;
    if (e.members != r.elem || e.mainTarget != r.mainTarget || e.mainColTarget != r.mainColTarget
        || e.mainStrTarget != r.mainStrTarget) {
        e.members = r.elem;
        e.mainTarget = r.mainTarget;
        e.mainColTarget = r.mainColTarget;
        e.mainStrTarget = r.mainStrTarget;
        e.pmx = pt.estMaxTarget(r, r.mainTarget, r.mainTarget);
        e.a = pt.estMaxColTarget(r, 0, r.mainColTarget, e.pmx, e.cw, e.cb);
        e.b = pt.estMaxColTarget(r, 1, r.mainStrTarget, e.pmx, e.cws, e.cbs);
    }
    const int pmx = e.pmx, a = e.a, b = e.b;
    r.maincw = e.cw;
    r.maincb = e.cb;
    r.maincws = e.cws;
    r.maincbs = e.cbs;
    r.mainColTarget = r.allColTarget - r.colhits;
    r.mainStrTarget = r.allStrTarget - r.strhits;
    r.mainB2Violations = r.B2Violations - r.b2err;
    r.mainb5uErrLim = r.b5uErrLim - r.B5uErr;
    r.mainb6uErrLim = r.b6uErrLim - r.B6uErr;
    r.mainb5dErrLim = r.b5dErrLim - r.B5dErr;
    r.mainb6dErrLim = r.b6dErrLim - r.B6dErr;
    int n = 0;
    if (pmx >= r.mainTarget && std::min(pmx, a) >= r.mainColTarget && std::min(pmx, b) >= r.mainStrTarget)
        n = SRKPairXChHomoGroup(r);
    wrm.clear();
    for (int pl : r.elem)
        if (pt.pi[size_t(pl)].avail == 0)
            wrm.addv(pl);
    const PermKeys& k = r.topdown ? keysTop : keysBottom;
    std::stable_sort(wrm.elem.begin(), wrm.elem.end(), [&](int x, int y) { return k(x, y) < 0; });
    return n;
}

int Dutch15::colourMatching(const std::vector<int>& left, const std::vector<int>& right, int tol, int target)
{
    // Greedy first, then augmenting paths, stopping as soon as the target
    // is reached: on the dense graphs of real brackets the greedy pass
    // mostly reaches it at once.
    auto ok = [&](int a, int b) { return pt.canPair(a, b) && pt.colorCompatible(a, b, tol); };
    const int nl = int(left.size()), nr = int(right.size());
    matchL.assign(size_t(nl), -1);
    matchR.assign(size_t(nr), -1);
    int m = 0;
    for (int i = 0; i < nl && m < target; ++i)
        for (int j = 0; j < nr; ++j)
            if (matchR[size_t(j)] < 0 && ok(left[size_t(i)], right[size_t(j)])) {
                matchL[size_t(i)] = j;
                matchR[size_t(j)] = i;
                ++m;
                break;
            }
    std::vector<int> seen(size_t(nr), -1);
    // Depth-first search for an augmenting path from left vertex i.
    auto augment = [&](auto& self, int i, int stamp) -> bool {
        for (int j = 0; j < nr; ++j) {
            if (seen[size_t(j)] == stamp || !ok(left[size_t(i)], right[size_t(j)]))
                continue;
            seen[size_t(j)] = stamp;
            if (matchR[size_t(j)] < 0 || self(self, matchR[size_t(j)], stamp)) {
                matchL[size_t(i)] = j;
                matchR[size_t(j)] = i;
                return true;
            }
        }
        return false;
    };
    for (int i = 0; i < nl && m < target; ++i)
        if (matchL[size_t(i)] < 0 && augment(augment, i, i))
            ++m;
    return std::min(m, target);
}

void Dutch15::splitEstimates(scoreGroup& r)
{
    // The exchange loop only asks whether each estimate reaches its target.
    // For the colour estimates between S1 and S2 the deduction answers that
    // exactly as a maximum bipartite matching on the colour-compatible pairs
    // does (its counting bounds are true bounds of such a matching, and its
    // search is exact up to the target), but its search is exponential when
    // the target is out of reach; the matching is not. Where the deduction
    // would not run, or cuts its search short, it is asked itself.
    // A target of 0 or less is always reached.
    const int n = r.s1.len() + r.s2.len();
    if (n < comp.deductLim || pt.easyDeduct()) {
        r.setSplitTargets(pt, r.mainTarget);
        return;
    }
    r.maxSplitTarget = pt.estMaxTarget(r.s1, r.s2, r.mainTarget, r.mainTarget, r.score, nullptr);
    auto reach = [&](int tol, int target) {
        if (target <= 0)
            return target;
        return colourMatching(r.s1.elem, r.s2.elem, tol, target);
    };
    r.maxSplitColTarget = reach(0, r.mainColTarget);
    r.maxSplitStrTarget = reach(1, r.mainStrTarget);
}

void Dutch15::setSplitTargets(scoreGroup& r)
{
    SplitEstimates& e = splitEst;
    if (e.s1 != r.s1.elem || e.s2 != r.s2.elem || e.mainTarget != r.mainTarget || e.mainColTarget != r.mainColTarget
        || e.mainStrTarget != r.mainStrTarget || e.score != r.score) {
        splitEstimates(r);
        e.s1 = r.s1.elem;
        e.s2 = r.s2.elem;
        e.mainTarget = r.mainTarget;
        e.mainColTarget = r.mainColTarget;
        e.mainStrTarget = r.mainStrTarget;
        e.score = r.score;
        e.target = r.maxSplitTarget;
        e.col = r.maxSplitColTarget;
        e.str = r.maxSplitStrTarget;
    }
    r.maxSplitTarget = e.target;
    r.maxSplitColTarget = e.col;
    r.maxSplitStrTarget = e.str;
}

int Dutch15::SRKPairXChHomoGroup(scoreGroup& r)
{
    const int m = r.mainTarget;
    const int q = (r.len() - m) / 2;
    auto totalOf = [&] { return satMul(satOver(m, int(r.nrxch)), satOver(r.len() - m, int(r.nrxch))); };
    int64_t total = totalOf();
    int n = 0;
    prepareTails(r);
    // Every tail the remainder could hand down is refused or fails: no
    // split can give a pass the bracket keeps. The walk of the first split
    // that passes the estimates would end on its first order, and nothing
    // after it would change what the search leaves.
    const bool dead = allTailsDead();
    while (n < r.mainTarget && r.nrxch <= q && r.nrxch <= m && !pt.failed()) {
        setSplitTargets(r);
        if (dead && r.maxSplitTarget >= r.mainTarget && r.maxSplitColTarget >= r.mainColTarget
            && r.maxSplitStrTarget >= r.mainStrTarget) {
            r.mainIdx = startPerm(r.s1.len() <= r.s2.len() ? r.s2 : r.s1, r.topdown);
            pt.updatePairingProgress();
            break;
        }
        if (r.maxSplitTarget >= r.mainTarget && r.maxSplitColTarget >= r.mainColTarget
            && r.maxSplitStrTarget >= r.mainStrTarget) {
            if (swissLogs(LOG_EXCH))
                swissLog(LOG_EXCH, "Exchange xch=%lld p=%lld s1=[%s] s2=[%s]", static_cast<long long>(r.nrxch),
                    static_cast<long long>(r.xchcnt), r.s1.list().c_str(), r.s2.list().c_str());
            n = SRKPairXPoseS1S2(r, r.s1, r.s2, 0, r.mainTarget, r.mainColTarget, r.mainStrTarget, r.mainB2Violations,
                r.mainb5uErrLim, r.mainb6uErrLim, r.mainb5dErrLim, r.mainb6dErrLim, r.maincw, r.maincb, r.maincws,
                r.maincbs, r.topdown, r.mainIdx);
        } else if (swissLogs(LOG_EXCH)) {
            swissLog(LOG_EXCH, "Refuse exchange xch=%lld p=%lld s1=[%s] s2=[%s]", static_cast<long long>(r.nrxch),
                static_cast<long long>(r.xchcnt), r.s1.list().c_str(), r.s2.list().c_str());
        }
        if (n < r.mainTarget) {
            ++r.xchcnt;
            if (r.xchcnt >= total) {
                ++r.nrxch;
                r.xchcnt = 0;
                total = totalOf();
            }
            r.splitGroupRat(pt, r.mainTarget);
        }
    }
    tailCache.r = nullptr;
    if (n < r.mainTarget)
        r.resetSplitting(pt, r.mainTarget);
    return n;
}

int Dutch15::SRKPairXPoseS1S2(scoreGroup& g, PlayerGroup& s1, PlayerGroup& s2, int grptype, int target, int coltarget,
    int strtarget, int b2viol, int b5uviol, int b6uviol, int b5dviol, int b6dviol, int cw, int cb, int cws, int cbs,
    bool topdown, int& nidx)
{
    const bool s1Fixed = s1.len() <= s2.len();
    PlayerGroup& fixed = s1Fixed ? s1 : s2;
    PlayerGroup& perm = s1Fixed ? s2 : s1;
    const int len = std::min(s1.len(), s2.len());
    int result = 0;
    passReached = -1;
    if (nidx >= 0)
        setTailPrune(g, fixed, perm, grptype, target, coltarget, strtarget, b5dviol, b6dviol);
    // No tail left that the bracket would take: every remaining order would
    // only be refused.
    if (tailPrune.on && tailPrune.open.empty())
        nidx = -1;
    while (nidx >= 0 && result < target && !pt.failed()) {
        if (swissLogs(LOG_TRPOSE))
            swissLog(LOG_TRPOSE, "Transpose nidx=%d s1=[%s] s2=[%s]", nidx, fixed.list().c_str(), perm.list().c_str());
        passResume = -1;
        if (passReached >= 0) {
            const size_t same
                = size_t(std::mismatch(passOrder.begin(), passOrder.end(), perm.elem.begin(), perm.elem.end()).first
                    - passOrder.begin());
            passResume = std::min(int(same), passReached);
        }
        passOrder.assign(perm.elem.begin(), perm.elem.end());
        int eidx = 0;
        result = SRKPairS1S2(g, fixed, perm, grptype, target, coltarget, strtarget, b2viol, b5uviol, b6uviol, b5dviol,
            b6dviol, cw, cb, cws, cbs, eidx);
        nidx = nextPerm(perm, topdown, result < target && result != refusedPass ? eidx : len - 1);
        if (result == refusedPass) {
            // As if the pass had been made and refused: progress as for a
            // candidate handed back, the walk resumed after it.
            result = 0;
            pt.updatePairingProgress();
        }
    }
    passReached = -1;
    passResume = -1;
    tailPrune.on = false;
    if (result < target)
        nidx = startPerm(perm, topdown);
    pt.updatePairingProgress();
    return result;
}

int Dutch15::SRKPairS1S2(scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, int target,
    int coltarget, int strtarget, int b2viol, int b5uviol, int b6uviol, int b5dviol, int b6dviol, int cw, int cb,
    int cws, int cbs, int& eidx)
{
    const int n = std::min(s1.len(), s2.len());
    int pairs = 0, colh = 0, strh = 0, b2 = 0, eU = 0, eu = 0, eD = 0, ed = 0;
    bool byeProblem = false;
    const bool countFloats
        = grptype < 2 && ((g.homofied && comp.CountHomoFloats) || (g.merged && comp.CountMergeFloats));
    if (passResume <= 0)
        passPairs.clear();
    eidx = 0;
    // The part of the quality this pass fixes, when the bound is on.
    const QualityBound& qb = qbound;
    const bool bounded = qb.g != nullptr && grptype < 2;
    double partial = qb.base;
    bool pruned = false;
    auto ps = [&](int pl) { return grp.players[size_t(pl)]->primaryScore; };
    auto unpairedTerm = [&](int pl) {
        if (qb.merged) {
            const double d = ps(pl) - grp.byeOppScore;
            return d * d;
        }
        return qb.floaters && qb.floaters->holds(pl) ? std::fabs(ps(pl) - qb.g->score) : 0.0;
    };
    auto fm = [&](int pl) { return floatFlags(pl); };
    if (passStates.size() < size_t(n + 1))
        passStates.resize(size_t(n + 1));
    const TailPrune& tp = tailPrune;
    const bool tails = tp.on && grptype == 0;
    uint64_t free = tails ? (uint64_t(1) << s2.len()) - 1 : 0;
    auto keep = [&] {
        passStates[size_t(eidx)]
            = { pairs, colh, strh, b2, eU, eu, eD, ed, cw, cb, cws, cbs, partial, passPairs.size(), free };
        passReached = eidx;
    };
    if (passResume > 0) {
        const PassState& k = passStates[size_t(passResume)];
        pairs = k.pairs;
        colh = k.colh;
        strh = k.strh;
        b2 = k.b2;
        eU = k.eU;
        eu = k.eu;
        eD = k.eD;
        ed = k.ed;
        cw = k.cw;
        cb = k.cb;
        cws = k.cws;
        cbs = k.cbs;
        partial = k.partial;
        free = k.free;
        passPairs.resize(k.made);
        eidx = passResume;
    }
    passResume = -1;
    keep();
    while (eidx < n && n - eidx + pairs >= target && n - eidx + colh >= coltarget && n - eidx + strh >= strtarget
        && coltarget - colh <= cw && coltarget - colh <= cb && strtarget - strh <= cws && strtarget - strh <= cbs
        && ed <= b6dviol && eD <= b5dviol && eu <= b6uviol && eU <= b5uviol && b2 <= b2viol) {
        const int a = s1.elem[size_t(eidx)];
        const int b = s2.elem[size_t(eidx)];
        const pairing& cell = pt.p(a, b);
        if (cell.critlevel == 8 && pt.pi[size_t(a)].avail == 0 && pt.pi[size_t(b)].avail == 0) {
            ++pairs;
            colh += pt.colorCompatible(a, b, 0);
            strh += pt.colorCompatible(a, b, 1);
            for (int x : { a, b }) {
                cw -= pt.acceptsWhite(x, 0);
                cb -= pt.acceptsBlack(x, 0);
                cws -= pt.acceptsWhite(x, 1);
                cbs -= pt.acceptsBlack(x, 1);
            }
            b2 += cell.badcol;
            if (grptype == 2) {
                eu += (fm(b) & FLOAT_u) != 0;
                eU += (fm(b) & FLOAT_U) != 0;
            } else if (countFloats) {
                const int c = theTools.cmp(
                    grp.players[size_t(a)]->primaryScore, grp.players[size_t(b)]->primaryScore, -5, false);
                if (c != 0) {
                    const int hi = c > 0 ? a : b;
                    const int lo = c > 0 ? b : a;
                    ed += (fm(hi) & FLOAT_d) != 0;
                    eD += (fm(hi) & FLOAT_D) != 0;
                    eu += (fm(lo) & FLOAT_u) != 0;
                    eU += (fm(lo) & FLOAT_U) != 0;
                }
            }
            passPairs.push_back(a);
            passPairs.push_back(b);
            if (bounded && qb.merged) {
                const double d = std::max(ps(a), 0.0) - std::max(ps(b), 0.0);
                partial += d * d;
            }
        } else if (grptype < 2) {
            for (int x : { a, b }) {
                ed += (fm(x) & FLOAT_d) != 0;
                eD += (fm(x) & FLOAT_D) != 0;
            }
            // Neither is paired later in this pass.
            if (bounded)
                partial += unpairedTerm(a) + unpairedTerm(b);
        }
        ++eidx;
        if (bounded && beyondBound(partial)) {
            pruned = true;
            break;
        }
        if (tails) {
            free &= ~(uint64_t(1) << tp.bit[size_t(b)]);
            if (!tailOpen(free, colh, strh)) {
                pruned = true;
                break;
            }
        }
        keep();
    }
    if (grptype < 2 && eidx >= s1.len() && !pruned) {
        const bool countAll = (comp.CountRepDF & 3) != 0;
        const bool last = g.index == nrsgp() - 1;
        for (int k = s1.len(); k < s2.len() && ed <= b6dviol && eD <= b5dviol; ++k) {
            const int x = s2.elem[size_t(k)];
            if (countAll || pt.pi[size_t(x)].plScGrp == g.index) {
                ed += (fm(x) & FLOAT_d) != 0;
                eD += (fm(x) & FLOAT_D) != 0;
            }
            if (last && !pt.canBye(x))
                byeProblem = true;
        }
    }
    const bool success = !pruned && pairs >= target && colh >= coltarget && strh >= strtarget && b2 <= b2viol
        && eU <= b5uviol && eu <= b6uviol && eD <= b5dviol && ed <= b6dviol && !byeProblem;
    if (success && grptype == 0 && handDown.r == &g && refusedByBracket()) {
        g.colhits = colh;
        g.strhits = strh;
        g.b2err = b2;
        g.B5uErr = eU;
        g.B6uErr = eu;
        g.B5dErr = eD;
        g.B6dErr = ed;
        eidx = n;
        return refusedPass;
    }
    if (success) {
        // The games are made only for a pass that succeeds: a failing pass
        // never touches the round.
        for (size_t k = 0; k < passPairs.size(); k += 2)
            pt.genGame(passPairs[k], passPairs[k + 1], 2);
    } else {
        pairs = 0;
        if (eidx > 0)
            --eidx;
    }
    g.colhits = colh;
    g.strhits = strh;
    g.b2err = b2;
    g.B5uErr = eU;
    g.B6uErr = eu;
    g.B5dErr = eD;
    g.B6dErr = ed;
    return pairs;
}
