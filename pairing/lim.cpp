#include "pairing/lim.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/rankcriteria.h"
#include "pairing/pairings.h"
#include "pairing/pairsearchbound.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroupengine.h"
#include "pairing/scoregroups.h"
#include "records/game.h"
#include "records/plround.h"

#include <algorithm>
#include <vector>

namespace {

// Float types of the players of a score group being paired.
constexpr int FLOAT_OWN = 0;
constexpr int FLOAT_FROM_BOTTOM = 1;
constexpr int FLOAT_FROM_TOP = 2;

using List = std::vector<int>;

class Lim : ScoreGroupEngine
{
public:
    Lim(CompGroup& g, Pairings& p)
        : ScoreGroupEngine(g, p)
        , fromTop(size_t(p.size), 0)
    {
        const Plround* r = pt.round();
        firstGame = r ? r->nrgames() : 0;
    }

    bool run();

private:
    // Per player: whether his game of this run was made top-down; read when
    // the completion takes a game back.
    std::vector<char> fromTop;
    int firstGame = 0; // the first game of the round this run made

    int pairScoreGroup(
        PlayerGroup& twrm, PlayerGroup& bwrm, const PlayerGroup& members, bool fromtop, bool allowMisses);
    int removeLimGame(PlayerGroup& twrm, PlayerGroup& bwrm);
    int pairSelected(PlayerGroup g, bool fromtop);
    int pairWithViolations(const List& g, bool fromtop, int violations);
    int gameStep(const List& g, int p, int c, bool fromtop, int budget);
    void candidates(const List& g, bool fromtop, List& out) const;
};

bool Lim::run()
{
    createScoreGroups(grp, pt, comp.getPairingOrder());
    const int last = int(pt.sgp.size()) - 1;
    const int m = findMedianScoreGroup(grp, pt, pt.pairinground());
    PlayerGroup twrm, bwrm, empty;
    int j = 0;
    int total = 0;
    if (comp.allowBottomUp) {
        for (; j < m && !pt.failed(); ++j)
            total += pairScoreGroup(twrm, empty, sg(j), true, true);
        for (int i = last; i > m && !pt.failed(); --i)
            total += pairScoreGroup(empty, bwrm, sg(i), false, true);
    } else {
        for (; j < last && !pt.failed(); ++j)
            total += pairScoreGroup(twrm, bwrm, sg(j), true, true);
    }
    // Score group j and every player still waiting: all paired, or a game
    // taken back and tried again.
    bool stopped = false;
    while (!stopped && total < pt.adjtarget && !pt.failed() && j <= last) {
        PlayerGroup t = twrm;
        PlayerGroup b = bwrm;
        const int n = pairScoreGroup(t, b, sg(j), true, false);
        if (total + n == pt.adjtarget) {
            total = pt.adjtarget;
            continue;
        }
        pt.unpair(n);
        if (total <= 0) {
            stopped = true;
            continue;
        }
        removeLimGame(twrm, bwrm);
        --total;
    }
    removeScoreGroups(grp, pt);
    return total == pt.adjtarget;
}

// Takes back the last game made in the direction whose room is smaller (the
// bottom-up one only with allowBottomUp), else the last game of the run.
// Games the round held before this run are never taken.
int Lim::removeLimGame(PlayerGroup& twrm, PlayerGroup& bwrm)
{
    const Plround* r = pt.round();
    if (!r || r->nrgames() <= firstGame)
        return -1;
    const bool wantTop = !(bwrm.len() < twrm.len() && comp.allowBottomUp);
    int g = -1;
    for (int k = r->nrgames() - 1; k >= firstGame && g < 0; --k) {
        const Game& x = *r->games[size_t(k)];
        if (bool(fromTop[size_t(x.whitenr)]) == wantTop && bool(fromTop[size_t(x.blacknr)]) == wantTop)
            g = k;
    }
    PlayerGroup* room = wantTop ? &twrm : &bwrm;
    if (g < 0) {
        g = r->nrgames() - 1;
        room = wantTop ? &bwrm : &twrm;
    }
    const Game& x = *r->games[size_t(g)];
    room->addv(x.whitenr);
    room->addv(x.blacknr);
    pt.remGame(g);
    return g;
}

int Lim::pairScoreGroup(
    PlayerGroup& twrm, PlayerGroup& bwrm, const PlayerGroup& members, bool fromtop, bool allowMisses)
{
    scoreGroup g;
    g.setgrp(&twrm);
    g.addgrp(&bwrm);
    g.addgrp(&members);
    pt.setFloatType(twrm.span(), FLOAT_FROM_TOP);
    pt.setFloatType(bwrm.span(), FLOAT_FROM_BOTTOM);
    pt.setFloatType(members.span(), FLOAT_OWN);
    PlayerGroup leftovers;
    if (allowMisses)
        for (int i = g.len() - 1; i >= 0; --i)
            if (!pt.canPair(g.getv(i), g.span())) {
                leftovers.addv(g.getv(i));
                g.remv(i);
            }
    // Floaters first from the end of the sort: the list is reversed so that
    // subset number 0 floats the last players of the sort.
    // The float sort's extra criterion follows the group's surplus colour.
    const int d = dueColor(g, DueColourSum::Signed, pt);
    const rankcrit::RankingCriterion crit = d > 0 ? rankcrit::DueColorLowFirst
        : d < 0                                   ? rankcrit::DueColorHighFirst
                                                  : rankcrit::AlwaysEqual;
    grp.qsort(g.elem, 0, g.len() - 1, fromtop ? SORT_LIM_FLOATS_TOP_DOWN : SORT_LIM_FLOATS_BOTTOM_UP, int(crit));
    g.reverse();
    const int size = g.len();
    int half = size / 2;
    int k = size - 2 * half;
    int64_t total = satOver(size, k);
    g.perm = 0;
    int count = 0;
    while (count < half && half > 0 && !pt.failed()) {
        // No choice of floaters gives half pairs when the whole list cannot.
        if (g.perm == 0 && !bound.reaches(g.span(), half))
            g.perm = total;
        else {
            g.splitPerm(k, g.perm);
            if (bound.reaches(g.s2.span(), half))
                count = pairSelected(g.s2, fromtop);
            ++g.perm;
            pt.updatePairingProgress();
        }
        if (g.perm >= total) {
            g.perm = 0;
            half = allowMisses ? half - 1 : 0;
            k = size - 2 * half;
            total = satOver(size, k);
        }
    }
    PlayerGroup& room = fromtop ? twrm : bwrm;
    addToWaitRoom(room, &g, pt, true);
    addToWaitRoom(room, &leftovers, pt, false);
    (fromtop ? bwrm : twrm).clear();
    return count;
}

// A complete pairing of g: the first the search finds without looking at
// colours tells that one exists; then the search is repeated with a growing
// budget of colour violations, from the fewest the due colours allow up to
// one per pair, where every complete pairing qualifies.
int Lim::pairSelected(PlayerGroup g, bool fromtop)
{
    grp.qsort(g.elem, 0, g.len() - 1, fromtop ? SORT_LIM_PAIRING_TOP_DOWN : SORT_LIM_PAIRING_BOTTOM_UP, 0);
    const int n = pairWithViolations(g.elem, fromtop, -1);
    if (n <= 0)
        return n;
    pt.unpair(n);
    const int most = g.len() / 2;
    int v = std::max(
        std::max(dueColor(g, DueColourSum::DueBlack, pt), dueColor(g, DueColourSum::DueWhite, pt)) - most, 0);
    int r = pairWithViolations(g.elem, fromtop, v);
    while (r <= 0 && !pt.failed() && v < most)
        r = pairWithViolations(g.elem, fromtop, ++v);
    return r;
}

// The partners p = g[0] may take, in the order they are tried (only players
// p can be paired with). Own members take the lower half first, then the
// upper half upwards; a floater searches from his side of the list, first
// the own members and the floaters of his own room, then those of the other
// room.
void Lim::candidates(const List& g, bool fromtop, List& out) const
{
    out.clear();
    const int size = int(g.size());
    const int p = g[0];
    const int ft = pt.pi[size_t(p)].floatType;
    auto take = [&](int i) {
        if (pt.canPair(p, g[size_t(i)]))
            out.push_back(g[size_t(i)]);
    };
    if (ft == FLOAT_OWN) {
        const int h = size / 2;
        for (int i = h; i < size; ++i)
            take(i);
        for (int i = h - 1; i >= 1; --i)
            take(i);
        return;
    }
    const bool forward = fromtop != (ft == FLOAT_FROM_BOTTOM);
    for (int phase = 0; phase < 2; ++phase)
        for (int k = 0; k < size; ++k) {
            const int i = forward ? k : size - 1 - k;
            if (i == 0)
                continue;
            const int t = pt.pi[size_t(g[size_t(i)])].floatType;
            if ((t == FLOAT_OWN || t == ft) == (phase == 0))
                take(i);
        }
}

int Lim::pairWithViolations(const List& g, bool fromtop, int violations)
{
    const int need = int(g.size()) / 2;
    if (!bound.reaches(g, need) || (violations >= 0 && bound.minColourViolations(g) > violations))
        return 0;
    List cands;
    candidates(g, fromtop, cands);
    const int p = g[0];
    for (int c : cands) {
        if (pt.failed())
            return 0;
        if (violations < 0 || pt.colorCompatible(p, c)) {
            const int r = gameStep(g, p, c, fromtop, violations);
            if (r > 0)
                return r;
        }
    }
    if (violations > 0)
        for (int c : cands) {
            if (pt.failed())
                return 0;
            if (!pt.colorCompatible(p, c)) {
                const int r = gameStep(g, p, c, fromtop, violations - 1);
                if (r > 0)
                    return r;
            }
        }
    return 0;
}

int Lim::gameStep(const List& g, int p, int c, bool fromtop, int budget)
{
    const int game = pt.genGame(p, c, 2);
    fromTop[size_t(p)] = fromTop[size_t(c)] = fromtop;
    if (g.size() < 4)
        return 1;
    List rest;
    rest.reserve(g.size() - 2);
    for (int x : g)
        if (x != p && x != c)
            rest.push_back(x);
    const int q = pairWithViolations(rest, fromtop, budget);
    if (q < int(rest.size()) / 2) {
        pt.remGame(game);
        return 0;
    }
    return q + 1;
}

} // namespace

bool genGamesLim(CompGroup& grp, Pairings& pt)
{
    Lim engine(grp, pt);
    return engine.run();
}
