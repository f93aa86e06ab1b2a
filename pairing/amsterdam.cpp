// Amsterdam pools: the layout, the seeding order, the classic filling and
// the games of a pool.

#include "pairing/amsterdam.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/rankcriteria.h"
#include "pairing/amstsearch.h"
#include "pairing/pairings.h"
#include "pairing/roundrobin.h"
#include "pairing/scoregroups.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"

#include <algorithm>
#include <cstdint>

namespace {

// The pick methods of a round.
constexpr int PICK_TOP_DOWN = 0;
constexpr int PICK_BOTTOM_UP = 1;
constexpr int PICK_GROUPS = 3;
constexpr int PICK_GROUPS_ALTERNATING = 4;
constexpr int PICK_POTS = 5;

void sortBy(CompGroup& grp, std::vector<int>& list, GroupSort method, int p)
{
    if (list.size() > 1)
        grp.qsort(list, 0, int(list.size()) - 1, method, p);
}

// The pool tiers of pick methods 3, 4 and 5: the group's players, taken in
// order, are cut into one tier per seat, as many players as the positions
// a..a+n-1 hold of that seat; each tier is ordered by the method; then every
// position takes the first player left in the tier of its seat.
void seedBySeats(CompGroup& grp, int method, int a, std::vector<int>& members)
{
    const int n = int(members.size());
    std::vector<int> seatOf(members.size());
    int seats = 0;
    for (int i = 0; i < n; ++i) {
        seatOf[size_t(i)] = amstPoolIdx(grp, a + i);
        seats = std::max(seats, seatOf[size_t(i)] + 1);
    }
    std::vector<std::vector<int>> tiers(static_cast<size_t>(seats));
    std::vector<int> counts(size_t(seats), 0);
    for (int s : seatOf)
        ++counts[size_t(s)];
    // The counts add up to n, so the slices take each member once. With pools of four, a group of
    // three at a = 2 holds the seats 2, 3 and 0: tier 0 is its first member, who gets position 4,
    // and tier 1 stays empty.
    int next = 0;
    for (int t = 0; t < seats; ++t) {
        auto& tier = tiers[size_t(t)];
        tier.assign(members.begin() + next, members.begin() + next + counts[size_t(t)]);
        next += counts[size_t(t)];
        sortBy(grp, tier, SORT_BY_CRIT, int(method == PICK_POTS ? rankcrit::Random : rankcrit::Rank));
        // Reversing the odd tiers balances the pools. Eight players ranked 0 to 7 in two pools of
        // four come out as 0, 3, 4, 7 and 1, 2, 5, 6.
        if (method == PICK_GROUPS_ALTERNATING && t % 2 == 1)
            std::reverse(tier.begin(), tier.end());
    }
    std::vector<size_t> taken(size_t(seats), 0);
    for (int i = 0; i < n; ++i) {
        const size_t s = size_t(seatOf[size_t(i)]);
        grp.player(tiers[s][taken[s]++])->amstrank = a + i;
    }
}

// The score groups of the available players in pairing order, as lists.
std::vector<std::vector<int>> scoreGroupLists(CompGroup& grp, Pairings& pt)
{
    createScoreGroups(grp, pt, grp.competition().getPairingOrder());
    std::vector<std::vector<int>> groups;
    groups.reserve(pt.sgp.size());
    for (const auto& sg : pt.sgp)
        groups.push_back(sg->elem);
    removeScoreGroups(grp, pt);
    return groups;
}

} // namespace

// ---------------------------------------------------------------- layout

std::string amstSettingsFault(const Plround& rnd)
{
    const int round = rnd.index + 1;
    if (rnd.preferredPoolSize < 1)
        return formatText(txt(TXT_AMST_POOL_SIZE_UNUSABLE), round, rnd.preferredPoolSize, round);
    if (rnd.roundmeetings < 1)
        return formatText(txt(TXT_AMST_MEETINGS_UNUSABLE), round, rnd.roundmeetings, round);
    return std::string();
}

bool amstLayoutFits(const GroupBase& grp, const Plround& rnd, int avail)
{
    if (grp.nrLongPools < 0 || grp.nrMediumPools < 0 || grp.nrShortPools < 0)
        return false;
    // Where the smaller pools cannot take up the seats left over (few
    // players for the size), the layout spreads the players over pools of
    // another size: the size asked for cannot be used.
    if (grp.nrLongPools > 0 && grp.longPoolSize != rnd.preferredPoolSize)
        return false;
    if ((grp.nrMediumPools > 0 && grp.mediumPoolSize < 1) || (grp.nrShortPools > 0 && grp.shortPoolSize < 1))
        return false;
    // With the grouping "Minimum byes" and an odd size the counts can miss
    // the number of players; such a layout would leave players out or open
    // seats that nobody fills.
    const int64_t seated = int64_t(grp.nrLongPools) * grp.longPoolSize + int64_t(grp.nrMediumPools) * grp.mediumPoolSize
        + int64_t(grp.nrShortPools) * grp.shortPoolSize;
    // nrPools is compared as well, because it also marks the players without a pool and so has to
    // lie one past the last real pool number.
    return seated == avail && grp.nrPools == grp.nrLongPools + grp.nrMediumPools + grp.nrShortPools;
}

namespace {

// Pool and seat of layout position idx.
void locate(const GroupBase& grp, int idx, int& pool, int& seat)
{
    // With one long pool of 5, one medium of 4 and one short of 3, position 7 lies 2 into the
    // medium seats: pool 1, seat 2. Position 10 lies 1 past the long and medium seats: pool 2,
    // seat 1.
    const int longSeats = grp.nrLongPools * grp.longPoolSize;
    if (idx < longSeats && grp.longPoolSize > 0) {
        pool = idx / grp.longPoolSize;
        seat = idx % grp.longPoolSize;
        return;
    }
    int x = idx - std::max(longSeats, 0);
    const int mediumSeats = grp.nrMediumPools * grp.mediumPoolSize;
    if (x < mediumSeats && grp.mediumPoolSize > 0) {
        pool = grp.nrLongPools + x / grp.mediumPoolSize;
        seat = x % grp.mediumPoolSize;
        return;
    }
    x -= std::max(mediumSeats, 0);
    // Positions past the last pool count on as if more short pools followed. The minimum of 1
    // keeps the division defined where the short size is 0.
    const int size = std::max(grp.shortPoolSize, 1);
    pool = grp.nrLongPools + grp.nrMediumPools + x / size;
    seat = x % size;
}

} // namespace

int amstPoolNr(const GroupBase& grp, int idx)
{
    int pool = 0;
    int seat = 0;
    locate(grp, idx, pool, seat);
    return pool;
}

int amstPoolIdx(const GroupBase& grp, int idx)
{
    int pool = 0;
    int seat = 0;
    locate(grp, idx, pool, seat);
    return seat;
}

int amstPoolSize(const GroupBase& grp, int pool)
{
    if (pool < grp.nrLongPools)
        return grp.longPoolSize;
    if (pool < grp.nrLongPools + grp.nrMediumPools)
        return grp.mediumPoolSize;
    return grp.shortPoolSize;
}

void setLowPoolsForAbsences(CompGroup& grp, Pairings& pt)
{
    // Pools are numbered from 0, so nrPools is the first number that no pool has. playAmstPool
    // overwrites it for the players it seats.
    for (auto& p : grp.players)
        p->pool = grp.nrPools;
    if (Plround* rnd = pt.round())
        for (auto& ab : rnd->absences)
            ab->pool = grp.nrPools;
}

int amstOrderFac(const CompGroup& grp, int /*rd*/, int pool)
{
    switch (grp.competition().AmstColPref) {
    case 1:
        return 2;
    case 2:
        // Alternates from pool to pool: with altseed 0 the even pools get 1 and the odd ones 0,
        // with another altseed the reverse.
        return (pool % 2 == 0) == (grp.altseed == 0) ? 1 : 0;
    case 3:
        return 0;
    case 4:
        return 1;
    default:
        return 2;
    }
}

// ---------------------------------------------------------------- entry

void withdrawAmstSince(Pairings& pt, int nrGames, int nrAbsences)
{
    Plround* rnd = pt.round();
    if (!rnd)
        return;
    // Removing from the end leaves the indices of the earlier games as they are; the absences
    // below are taken back in the same way.
    while (rnd->nrgames() > nrGames)
        pt.remGame(rnd->nrgames() - 1);
    while (rnd->nrabsences() > nrAbsences)
        rnd->remabsence(rnd->nrabsences() - 1);
}

bool genGamesAmst(CompGroup& grp, Pairings& pt)
{
    Plround* rnd = pt.round();
    if (!rnd)
        return false;
    // This has to come first: it writes the pool counts and sizes that the next two calls read.
    rnd->determineNrOfPools(pt);
    setLowPoolsForAbsences(grp, pt);
    if (!amstLayoutFits(grp, *rnd, pt.nravail())) {
        pt.state = PS_POOL_SIZE;
        return false;
    }
    // Counted before the filling, so that a failure takes back only what the filling added and
    // keeps the games and absences that were in the round already.
    const int nrGames = rnd->nrgames();
    const int nrAbsences = rnd->nrabsences();
    const bool ok = grp.competition().classicAmst ? generatePoolsClassic(grp, pt) : generatePools(grp, pt);
    if (!ok)
        withdrawAmstSince(pt, nrGames, nrAbsences);
    return ok;
}

// ---------------------------------------------------------------- seeding

void seedAmstGroups(CompGroup& grp, const Pairings& pt, std::vector<std::vector<int>>& groups)
{
    // Runs on over all groups, so that no position is given twice and each group holds an unbroken
    // run of positions, beginning where the group before it ended.
    int a = 0;
    for (auto& members : groups) {
        const int n = int(members.size());
        switch (pt.pickMethod) {
        case PICK_TOP_DOWN:
            for (int i = 0; i < n; ++i)
                grp.player(members[size_t(i)])->amstrank = a + i;
            break;
        case PICK_BOTTOM_UP:
            // A group of three at a = 4 gets 6, 5, 4: its last player is seeded first.
            for (int i = 0; i < n; ++i)
                grp.player(members[size_t(i)])->amstrank = a + n - 1 - i;
            break;
        case PICK_GROUPS:
        case PICK_GROUPS_ALTERNATING:
        case PICK_POTS:
            seedBySeats(grp, pt.pickMethod, a, members);
            break;
        default:
            sortBy(grp, members, SORT_BY_CRIT, int(rankcrit::Random));
            for (int i = 0; i < n; ++i)
                grp.player(members[size_t(i)])->amstrank = a + i;
            break;
        }
        // Some methods hand out the positions out of list order. After this sort members[0] holds
        // position a, members[1] a + 1 and so on.
        std::sort(members.begin(), members.end(),
            [&](int x, int y) { return grp.player(x)->amstrank < grp.player(y)->amstrank; });
        a += n;
    }
}

bool generatePools(CompGroup& grp, Pairings& pt)
{
    std::vector<std::vector<int>> groups = scoreGroupLists(grp, pt);
    seedAmstGroups(grp, pt, groups);
    // The seeding must be finished here, because the constructor copies every amstrank and does
    // not look at the players' values again. The lists themselves are moved into the search.
    AmstSearch search(grp, pt, std::move(groups));
    return grp.competition().recurseAmst ? search.pairWithBacktracking() : search.pairGroupByGroup();
}

bool generatePoolsClassic(CompGroup& grp, Pairings& pt)
{
    const int order = grp.competition().getPairingOrder();
    int first = 0;
    int last = grp.nrplayers() - 1;
    int index = 0;
    scoreGroup current;
    std::vector<int> members;
    int pool = 0;
    int size = amstPoolSize(grp, pool);
    for (;;) {
        // A pool may draw on several score groups: members keeps its players while current, once
        // empty, is filled with the next group. The loop ends when no further group can be formed.
        if (current.isEmpty() && (first > last || createScoreGroup(grp, order, current, index++, &pt, first, last) < 1))
            break;
        const int at = current.pickFromGroup(pt.pickMethod);
        members.push_back(current.getv(at));
        current.remv(at);
        // Only a full pool is played. That nobody is left in members at the end rests on the check
        // in genGamesAmst that the seats equal the available players.
        if (int(members.size()) >= size) {
            playAmstPool(grp, pt, pool, members);
            members.clear();
            size = amstPoolSize(grp, ++pool);
        }
    }
    return true;
}

// ---------------------------------------------------------------- pool games

int amstSubRounds(int size)
{
    // The integer division covers both cases: 4 gives 2 * 1 + 1 = 3 and 5 gives 2 * 2 + 1 = 5. A
    // single player gives 1, the sub-round of his bye.
    return 2 * ((size - 1) / 2) + 1;
}

void playAmstPool(CompGroup& grp, Pairings& pt, int pool, std::vector<int>& members)
{
    // This order is the seating. The games, the byes and poolIndex all take the index in members
    // as the seat, so the sort comes first and nothing may reorder the list afterwards.
    sortBy(grp, members, SORT_COLOR_BALANCE, amstOrderFac(grp, pt.pairinground(), pool));
    genPoolGames(grp, pt, pool, members);
    genPoolAbsences(grp, pt, pool, grp.longPoolSize, members);
    for (size_t s = 0; s < members.size(); ++s) {
        Player* p = grp.player(members[s]);
        p->pool = pool;
        p->poolIndex = int(s);
    }
}

void genPoolGames(CompGroup& grp, Pairings& pt, int pool, const std::vector<int>& members)
{
    const Plround* rnd = pt.round();
    const int meetings = rnd ? rnd->roundmeetings : 1;
    const int subRounds = amstSubRounds(int(members.size())) * meetings;
    for (int srd = 0; srd < subRounds; ++srd)
        genPoolSubRoundBerger(grp, pt, pool, srd, members);
}

namespace {

void poolGame(Pairings& pt, int pool, int srd, const std::vector<int>& members, int white, int black)
{
    // white and black are seats; they are turned into players only for this call, while the game
    // record keeps the seats themselves.
    const int g = pt.genGame(members[size_t(white)], members[size_t(black)], 0);
    Game& game = *pt.round()->games[size_t(g)];
    game.pool = pool;
    game.subround = srd;
    game.whiteidx = white;
    game.blackidx = black;
}

void poolBye(Pairings& pt, int pool, int srd, int player, int seat)
{
    const int x = pt.genByeAbs(player);
    // A negative index means that there is no new absence to mark.
    if (x < 0)
        return;
    Absence& ab = *pt.round()->absences[size_t(x)];
    ab.pool = pool;
    ab.subround = srd;
    ab.absidx = seat;
}

} // namespace

void genPoolSubRoundBerger(CompGroup& grp, Pairings& pt, int pool, int srd, const std::vector<int>& members)
{
    const int L = int(members.size());
    if (L < 1 || !pt.round())
        return;
    const int M = amstSubRounds(L);
    const int r = getMrnd(grp, srd, M);
    // While r runs from 0 to M - 1, s takes each seat below M once: 0, 3, 1, 4, 2 for five players
    // and 0, 2, 1 for four. In an even pool the last seat is never s; it is the fixed opponent of
    // s.
    const int s = r % 2 == 0 ? r / 2 : (r - 1) / 2 + (L + 1) / 2;
    const bool flip = (srd / M) % 2 == 1;
    // In an odd pool nobody is left for seat s. In an even one the last seat is black for even r
    // and white for odd r, so that its colours alternate; a flipped series turns this round.
    if (L % 2 == 1)
        poolBye(pt, pool, srd, members[size_t(s)], s);
    else if ((r % 2 == 0) != flip)
        poolGame(pt, pool, srd, members, s, L - 1);
    else
        poolGame(pt, pool, srd, members, L - 1, s);
    // The other seats pair up at equal distance on both sides of s. With four players and r = 0, s
    // is 0 and m = 1 gives seat 1 against seat 2.
    for (int m = 1; m <= (L - 1) / 2; ++m) {
        const int i = (s + m) % M;
        // The remainder of a negative number is negative or zero, so M is added before the second
        // one: s = 0, m = 1 and M = 3 give -1, then 2.
        const int j = ((s - m) % M + M) % M;
        if (flip)
            poolGame(pt, pool, srd, members, j, i);
        else
            poolGame(pt, pool, srd, members, i, j);
    }
}

void genPoolAbsences(CompGroup& /*grp*/, Pairings& pt, int pool, int target, const std::vector<int>& members)
{
    const Plround* rnd = pt.round();
    if (!rnd)
        return;
    const int meetings = rnd->roundmeetings;
    const int from = amstSubRounds(int(members.size())) * meetings;
    const int to = amstSubRounds(target) * meetings;
    // Four players beside long pools of six, with one meeting, play sub-rounds 0 to 2 and get byes
    // in 3 and 4. Five players get none here, since five and six both take 5 sub-rounds, and the
    // loop does not run.
    for (int srd = from; srd < to; ++srd)
        for (size_t s = 0; s < members.size(); ++s)
            // The seat goes with the bye, as with the bye of an odd pool, so
            // that the pool's seat is found from any of its byes.
            poolBye(pt, pool, srd, members[s], int(s));
}
