// The refusal test of the hand-down check and the tail prune of the
// homogeneous transposition walk (see TailPrune and TailCache in dutch15.h).
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "pairing/dutch15.h"
#include "pairing/pairings.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "records/player.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Not yet computed, in the tail prune's table.
constexpr int unknown = -2;

} // namespace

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
    return refusedWith(m, true);
}

bool Dutch15::refusedWith(int m, bool)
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
    c.rooms = rules.roomVerdicts && g.initwrm.len() + g.initgrp.len() <= 64 && c.pairs >= g.mainTarget;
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
    auto known = [&](int8_t v) {
        limitHits |= v >> 1;
        return (v & 1) != 0;
    };
    if (!c.deadFlat.empty() && c.deadFlat[size_t(key)] >= 0)
        return known(c.deadFlat[size_t(key)]);
    if (c.deadFlat.empty()) {
        const auto at = c.dead.find(key);
        if (at != c.dead.end())
            return known(at->second);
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
    // The verdict is kept with the float limits it came up against.
    const int outer = limitHits;
    limitHits = byeProblem ? 0 : (ed > c.b6d ? LIMIT_d : 0) | (eD > c.b5d ? LIMIT_D : 0);
    bool d = byeProblem || limitHits != 0;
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
    const int8_t v = int8_t((d ? 1 : 0) | limitHits << 1);
    limitHits |= outer;
    if (!c.deadFlat.empty())
        c.deadFlat[size_t(key)] = v;
    else
        c.dead.emplace(key, v);
    return d;
}

bool Dutch15::refusedTail(uint64_t key)
{
    const TailCache& c = tailCache;
    const int stamp = nextPairedStamp();
    for (int k = 0; k < c.len; ++k)
        if (!((key >> k) & 1))
            pairedMark[size_t(c.players[size_t(k)])] = stamp;
    return refusedWith(c.pairs, false);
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
    ++pt.stepsTaken; // a step of the session's budget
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
