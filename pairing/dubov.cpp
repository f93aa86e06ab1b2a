#include "pairing/dubov.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/logfile.h"
#include "foundation/tools.h"
#include "pairing/matching.h"
#include "pairing/pairings.h"
#include "pairing/pairsearchbound.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroupengine.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"

#include <algorithm>

namespace {

class Dubov : ScoreGroupEngine
{
public:
    Dubov(CompGroup& g, Pairings& p)
        : ScoreGroupEngine(g, p)
    {
    }

    bool run();

private:
    int nrsgp() const
    {
        return int(pt.sgp.size());
    }
    bool unpaired(int pl) const
    {
        return pt.pi[size_t(pl)].avail == playinfo::available;
    }
    void sort(PlayerGroup& g, GroupSort method, bool fromtop)
    {
        grp.qsort(g.elem, 0, g.len() - 1, method, fromtop ? 0 : 1);
    }

    int pairScoreGroup(PlayerGroup& wrm, scoreGroup& g, bool fromtop);
    int pairFloaters(PlayerGroup& wrm, const scoreGroup& g, bool fromtop);
    int pairMainGroup(PlayerGroup& wrm, scoreGroup& g, bool fromtop);
    int pairPlayerGroup(PlayerGroup& wrm, scoreGroup& g, bool fromtop);
    int pairSorted(const PlayerGroup& g, int target);
    int pairSorted(const PlayerGroup& g, int target, WarmMatching& bound);
    int nextCandidate(const PlayerGroup& g, int a, int c) const;
    template <class Search> int searchNeighbours(const scoreGroup& g, bool fromtop, Search search);
    int searchOpponent(int pl, const PlayerGroup& g) const;
    int searchAdditional(const PlayerGroup& g, const PlayerGroup& pool) const;
    bool better(int x, bool xFits, int choice, bool choiceFits) const;
    void createDueGroups(PlayerGroup& g, bool fromtop);
    void splitGroup(const PlayerGroup& g, PlayerGroup& wh, PlayerGroup& bl, bool equalize, bool fromtop);
};

bool Dubov::run()
{
    createScoreGroups(grp, pt, comp.getPairingOrder());
    int last = nrsgp() - 1;
    const int m = findMedianScoreGroup(grp, pt, pt.pairinground());
    PlayerGroup top, bottom;
    int total = 0;
    if (comp.allowBottomUp) {
        int i = 0;
        for (; i < m && !pt.failed(); ++i)
            total += pairScoreGroup(top, sg(i), true);
        for (; last > m && !pt.failed(); --last)
            total += pairScoreGroup(bottom, sg(last), false);
        const bool fromtop = !bottom.isEmpty();
        top.addgrp(&bottom);
        if (i < nrsgp() && !pt.failed())
            total += pairScoreGroup(top, sg(i), fromtop);
    } else {
        for (int i = 0; i <= last && !pt.failed(); ++i)
            total += pairScoreGroup(top, sg(i), true);
    }
    // The leftovers are paired as one group without neighbours; while that
    // fails the last game made goes back into the room.
    bool stopped = false;
    while (!stopped && total < pt.adjtarget && !pt.failed()) {
        PlayerGroup rest;
        scoreGroup g;
        g.setgrp(&top);
        const int n = pairScoreGroup(rest, g, true);
        if (total + n == pt.adjtarget) {
            total = pt.adjtarget;
            continue;
        }
        pt.unpair(n);
        if (total <= 0) {
            stopped = true;
            continue;
        }
        const Game& back = *pt.round()->games.back();
        top.addv(back.whitenr);
        top.addv(back.blacknr);
        pt.unpair(1);
        --total;
    }
    removeScoreGroups(grp, pt);
    return total == pt.adjtarget;
}

int Dubov::pairScoreGroup(PlayerGroup& wrm, scoreGroup& g, bool fromtop)
{
    logScoreGroupStart(&wrm, g);
    const int a = pairFloaters(wrm, g, fromtop);
    g.cleanunav(pt);
    wrm.cleandbl(g);
    const int b = pairMainGroup(wrm, g, fromtop);
    logScoreGroupEnd(&wrm, g, pt, a + b);
    return a + b;
}

// The waiting players, due white and due black in turn, each take the best
// opponent of the score group.
int Dubov::pairFloaters(PlayerGroup& wrm, const scoreGroup& g, bool fromtop)
{
    if (pt.failed())
        return 0;
    PlayerGroup wh, bl;
    splitGroup(wrm, wh, bl, false, fromtop);
    int count = 0;
    const int n = std::max(wh.len(), bl.len());
    for (int k = 0; k < n; ++k) {
        for (const PlayerGroup* side : { &wh, &bl }) {
            if (k >= side->len())
                continue;
            const int pl = side->getv(k);
            const int opp = searchOpponent(pl, g);
            if (opp >= 0) {
                pt.genGame(pl, opp, 2);
                ++count;
            }
        }
    }
    wrm.cleanunav(pt);
    return count;
}

bool Dubov::better(int x, bool xFits, int choice, bool choiceFits) const
{
    if (xFits != choiceFits)
        return xFits;
    const Player& px = *grp.players[size_t(x)];
    const Player& pc = *grp.players[size_t(choice)];
    const int rx = px.dubovrating();
    const int rc = pc.dubovrating();
    if (rx != rc)
        return rx > rc;
    return theTools.cmp(px.avgopprtg(), pc.avgopprtg(), -3, false) < 0;
}

int Dubov::searchOpponent(int pl, const PlayerGroup& g) const
{
    int choice = -1;
    bool choiceFits = false;
    for (int x : g.elem) {
        if (!pt.canPair(pl, x))
            continue;
        const bool fits = pt.colorCompatible(x, pl);
        if (choice < 0 || better(x, fits, choice, choiceFits)) {
            choice = x;
            choiceFits = fits;
        }
    }
    return choice;
}

// A player of pool who evens out g: one who does not add to the colour g
// has too many of. A player g already holds is not added twice.
int Dubov::searchAdditional(const PlayerGroup& g, const PlayerGroup& pool) const
{
    int balance = 0;
    for (int m : g.elem)
        balance += pt.prefersWhite(m, 1) ? 1 : pt.prefersBlack(m, 1) ? -1 : 0;
    int choice = -1;
    bool choiceFits = false;
    for (int x : pool.elem) {
        if (g.holds(x) || !pt.canPair(x, g.span()))
            continue;
        const bool fits = pt.pi[size_t(x)].wantColor * balance <= 0;
        if (choice < 0 || better(x, fits, choice, choiceFits)) {
            choice = x;
            choiceFits = fits;
        }
    }
    return choice;
}

// The first player found by search in the neighbouring score groups, nearest
// first, in the pairing direction; -1 when none (a group without an index
// has no neighbours).
template <class Search> int Dubov::searchNeighbours(const scoreGroup& g, bool fromtop, Search search)
{
    if (g.index < 0)
        return -1;
    const int step = fromtop ? 1 : -1;
    for (int j = g.index + step; j >= 0 && j < nrsgp(); j += step) {
        const int x = search(sg(j));
        if (x >= 0)
            return x;
    }
    return -1;
}

int Dubov::pairMainGroup(PlayerGroup& wrm, scoreGroup& g, bool fromtop)
{
    const int start = g.len();
    for (int i = 0; i < start; ++i) {
        const int pl = g.getv(i);
        if (pt.canPair(pl, g.span()))
            continue;
        const int x = searchNeighbours(g, fromtop, [&](const scoreGroup& n) { return searchOpponent(pl, n); });
        if (x >= 0)
            g.addv(x);
    }
    if (g.len() % 2 != 0) {
        const int x = searchNeighbours(g, fromtop, [&](const scoreGroup& n) { return searchAdditional(g, n); });
        if (x >= 0)
            g.addv(x);
    }
    if (g.len() % 2 != 0) {
        swissLog(LOG_PAIRING, "Odd sized group %d", g.index + 1);
        wrm.addgrp(&g);
        return 0;
    }
    PlayerGroup rest;
    const int c = pairPlayerGroup(rest, g, fromtop);
    wrm.addgrp(&rest);
    return c;
}

// Lowers the number of pairs until the group pairs; with useDubovFloaters
// every choice of 2 x target players is tried first, in the order of subset
// ranks (the last players of the floater order float first). The first
// choice that pairs completely is found directly rather than by trying the
// ranks one by one; the pair search then finds the same games on it.
int Dubov::pairPlayerGroup(PlayerGroup& wrm, scoreGroup& g, bool fromtop)
{
    sort(g, SORT_DUBOV_FLOATERS, fromtop);
    // No number of pairs above the most the group can give can succeed.
    int target = std::min(g.len() / 2, bound.most(g.span()));
    int result = 0;
    PlayerGroup s;
    while (target > 0 && result < target && !pt.failed()) {
        if (!comp.useDubovFloaters) {
            createDueGroups(g, fromtop);
            result = pairSorted(g, target);
        } else {
            bound.firstPairableSubset(g, 2 * target, s);
            if (!s.isEmpty()) {
                createDueGroups(s, fromtop);
                result = pairSorted(s, target);
            }
        }
        if (result < target)
            --target;
    }
    wrm.clear();
    addToWaitRoom(wrm, &g, pt, true);
    return result;
}

// The next position after c to try as the partner of position a: a black-half
// player takes the players below him; a white-half player the black half,
// then the white half upwards from its end.
int Dubov::nextCandidate(const PlayerGroup& g, int a, int c) const
{
    const int size = g.len();
    const int h = size / 2;
    const int pa = g.getv(a);
    for (;;) {
        if (a >= h)
            c = c < 0 ? a + 1 : c + 1;
        else if (c < 0)
            c = h;
        else if (c >= h)
            c = c + 1 < size ? c + 1 : h - 1;
        else
            c = c - 1;
        if (c == a)
            c = c - 1;
        if (c >= size || (c <= a && (a >= h || c < h)))
            return -1;
        if (pt.canPair(pa, g.getv(c)))
            return c;
    }
}

// target pairs among the unpaired players of g (the white group followed by
// the black group), the first found in the candidate order; all or nothing.
int Dubov::pairSorted(const PlayerGroup& g, int target)
{
    WarmMatching matching(pt, g.span(), false);
    return pairSorted(g, target, matching);
}

// matching follows the search: a branch whose players cannot give the pairs
// it needs is left at once, which never changes the pairing found.
int Dubov::pairSorted(const PlayerGroup& g, int target, WarmMatching& matching)
{
    if (matching.reach(target) < target)
        return 0;
    const int size = g.len();
    int pairs = 0;
    int a = -1;
    while (pairs < target && a < size && !pt.failed()) {
        do
            ++a;
        while (a < size && !unpaired(g.getv(a)));
        if (a >= size)
            break;
        int c = -1;
        do {
            c = nextCandidate(g, a, c);
            if (c < 0)
                break;
            const int game = pt.genGame(g.getv(a), g.getv(c), 2);
            ++pairs;
            if (pairs < target) {
                const int r = pairSorted(g, target - 1, matching);
                if (pairs + r >= target)
                    pairs += r;
                else {
                    pt.remGame(game);
                    --pairs;
                }
            }
        } while (pairs < target && !pt.failed());
    }
    return pairs;
}

void Dubov::createDueGroups(PlayerGroup& g, bool fromtop)
{
    PlayerGroup wh, bl;
    splitGroup(g, wh, bl, true, fromtop);
    g.setgrp(&wh);
    g.addgrp(&bl);
}

void Dubov::splitGroup(const PlayerGroup& g, PlayerGroup& wh, PlayerGroup& bl, bool equalize, bool fromtop)
{
    wh.clear();
    bl.clear();
    PlayerGroup neutral;
    for (int x : g.elem) {
        if (pt.prefersWhite(x, 1))
            wh.addv(x);
        else if (pt.prefersBlack(x, 1))
            bl.addv(x);
        else
            neutral.addv(x);
    }
    for (int x : neutral.elem)
        (bl.len() < wh.len() ? bl : wh).addv(x);
    if (equalize) {
        if (wh.len() > bl.len()) {
            sort(wh, SORT_DUBOV_WHITE_TO_BLACK, fromtop);
            while (wh.len() > bl.len()) {
                bl.addv(wh.getv(0));
                wh.remv(0);
            }
        }
        if (bl.len() > wh.len()) {
            sort(bl, SORT_DUBOV_BLACK_TO_WHITE, fromtop);
            while (bl.len() > wh.len()) {
                wh.addv(bl.getv(0));
                bl.remv(0);
            }
        }
    }
    sort(wh, SORT_DUBOV_WHITE_GROUP, fromtop);
    sort(bl, SORT_DUBOV_BLACK_GROUP, fromtop);
}

} // namespace

bool genGamesDubov(CompGroup& grp, Pairings& pt)
{
    Dubov engine(grp, pt);
    return engine.run();
}
