// Picking players: the pairing-allocated bye before the engine runs, and the
// players and opponents of the Ladder/Keizer and Amalfi systems.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/logfile.h"
#include "foundation/random.h"
#include "pairing/pairings.h"
#include "records/options_event.h"
#include "records/plround.h"

namespace {

} // namespace

// A bye the round already holds wins and is not added again. Otherwise the draw is among the
// ranking places from noBye down: with 20 places and noBye 4, places 4 to 19. When noBye is
// negative or covers every place, or ignoreNoBye is set, the whole ranking takes part.
int Pairings::pickRandomBye()
{
    const int existing = pickExistingBye();
    if (existing >= 0)
        return existing;
    const int noBye = competition().noBye;
    const int places = std::min(size, int(cgrp->ranking.size()));
    int start = noBye;
    int range = places - noBye;
    if (noBye >= places || ignoreNoBye || noBye < 0) {
        start = 0;
        range = places;
    }
    // The draw ends only when someone in the range may take the bye; with
    // nobody available (minbye -1) nobody may.
    bool any = false;
    for (int k = start; k < start + range && !any; ++k)
        any = canBye(cgrp->ranking[size_t(k)]);
    if (!any)
        return -1;
    // Drawing again after a miss gives each eligible player in the range the same chance.
    for (;;) {
        const int q = cgrp->ranking[size_t(start + theRandom().uniformInt(0, range - 1))];
        if (canBye(q)) {
            // The player is returned even when the round does not exist; the bye is then recorded
            // nowhere.
            if (Plround* r = round())
                r->addBye(q);
            return q;
        }
    }
}

int Pairings::pickExistingBye() const
{
    const Plround* r = round();
    if (!r)
        return -1;
    const int noBye = competition().noBye;
    const bool protect = noBye < size && !ignoreNoBye;
    // The first bye that qualifies wins, in the order the round holds them; one whose player fails
    // canBye or ranks inside the protected top is passed over.
    for (int q : r->byes) {
        if (!inRange(q) || !canBye(q))
            continue;
        if (protect && pl(q).rank < noBye)
            continue;
        return q;
    }
    return -1;
}

int Pairings::pickWeakestBye() const
{
    const Competition& c = competition();
    const IntArray& order
        = c.pairingsyst == SYSTEM_AMALFI && !c.amalfiUsePairingOrder ? cgrp->pairingrank : cgrp->ranking;
    for (int k = std::min(size, int(order.size())) - 1; k >= 0; --k)
        if (canBye(order[size_t(k)]))
            return order[size_t(k)];
    return -1;
}

// The lowest score group is tried first; a higher one is reached only when no member of those
// below may take the bye.
int Pairings::pickWeakColBye(std::span<const std::vector<int>> groups)
{
    for (size_t k = groups.size(); k-- > 0;) {
        const int q = pickByeFromPlayerGroup(groups[k]);
        if (q >= 0)
            return q;
    }
    return -1;
}

int Pairings::pickByeFromPlayerGroup(std::span<const int> sgp)
{
    // The colour surplus of the group: players who accept white less those
    // who accept black (all members, at tolerance 0).
    int d = 0;
    for (int m : sgp)
        d += (acceptsWhite(m, 0) ? 1 : 0) - (acceptsBlack(m, 0) ? 1 : 0);
    // wantColor is positive for white, so the product is negative only for a player who wants the
    // scarcer colour. With three accepting white and one black, d is 2: wantColor 1 passes, -1 is
    // skipped. The list is read from its end.
    for (size_t k = sgp.size(); k-- > 0;)
        if (canBye(sgp[k]) && pi[size_t(sgp[k])].wantColor * d >= 0)
            return sgp[k];
    // No eligible member fits the surplus, so colour no longer counts.
    for (size_t k = sgp.size(); k-- > 0;)
        if (canBye(sgp[k]))
            return sgp[k];
    return -1;
}

// ---------------------------------------------------------------- Ladder/Keizer

int Pairings::pickPlayerKzr(bool searchDown) const
{
    const IntArray& order = cgrp->variantrank;
    const int n = std::min(size, int(order.size()));
    for (int k = 0; k < n; ++k) {
        const int q = order[size_t(searchDown ? k : n - 1 - k)];
        if (inRange(q) && pi[size_t(q)].avail == playinfo::available)
            return q;
    }
    return -1;
}

// first is a position in variantrank, not a player index, and is itself tried; a position outside
// the order gives -1.
int Pairings::pickOppKzr(int ppl, int first, bool searchDown) const
{
    const IntArray& order = cgrp->variantrank;
    const int n = std::min(size, int(order.size()));
    for (int k = first; k >= 0 && k < n; k += searchDown ? 1 : -1) {
        const int q = order[size_t(k)];
        if (inRange(q) && canPair(ppl, q))
            return q;
    }
    if (theLogFile && theLogFile->dolog(LOG_GAMES))
        theLogFile->log(LOG_GAMES, "Failed to pair " + pl(ppl).displayName());
    return -1;
}

// ---------------------------------------------------------------- Amalfi

int Pairings::pickPlayerAmal() const
{
    const IntArray& order = cgrp->pairingrank;
    const int n = std::min(size, int(order.size()));
    for (int k = 0; k < n; ++k) {
        const int q = order[size_t(k)];
        if (inRange(q) && pi[size_t(q)].avail == playinfo::available)
            return q;
    }
    return -1;
}

// The preferred opponent stands as many places below ppl as rounds remain, counting only players
// whose avail is below byeGiven. From position 0 with 3 rounds left and everyone counted, that is
// position 3. With fewer players below, the last one counted is taken; with none, -1.
int Pairings::preferredOppAmalRank(int ppl) const
{
    const IntArray& order = cgrp->pairingrank;
    const int n = std::min(size, int(order.size()));
    int counted = 0;
    int last = -1;
    for (int k = pl(ppl).pairingrank + 1; k < n && counted < remainingRounds; ++k) {
        const int q = order[size_t(k)];
        if (inRange(q) && pi[size_t(q)].avail < playinfo::byeGiven) {
            ++counted;
            last = k;
        }
    }
    return last;
}

// lastrnk is the position tried last, so a caller can resume the search; a negative one starts at
// prefrnk.
int Pairings::pickOppAmal(int ppl, int lastrnk, int prefrnk) const
{
    const IntArray& order = cgrp->pairingrank;
    const int n = std::min(size, int(order.size()));
    const int own = pl(ppl).pairingrank;
    int r = lastrnk;
    for (;;) {
        if (r < 0) {
            r = prefrnk;
        } else if (r > prefrnk) {
            ++r;
        } else {
            --r;
            // The places between ppl and prefrnk are used up, so the search goes on below prefrnk.
            // With own 0 and prefrnk 3 the order is 3, 2, 1, 4, 5 and so on.
            if (r <= own)
                r = prefrnk + 1;
        }
        // Also ends the search at once when prefrnk is -1, as preferredOppAmalRank gives when
        // nobody is left below.
        if (r < 0 || r >= n)
            break;
        const int q = order[size_t(r)];
        if (inRange(q) && canPair(ppl, q))
            return q;
    }
    if (theLogFile && theLogFile->dolog(LOG_GAMES))
        theLogFile->log(LOG_GAMES, "Failed to pair " + pl(ppl).displayName());
    return -1;
}
