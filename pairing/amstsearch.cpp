// The search of the seeded Amsterdam filling.

#include "pairing/amstsearch.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/amsterdam.h"
#include "pairing/pairings.h"
#include "records/plround.h"

#include <algorithm>

// Takes over the seeded groups and keeps its own table of the seeding positions, indexed by
// player, because all orders are compared by them. The two scratch lists get their full capacity
// here, so that lowerBound, which may run at every level of the search, need not allocate.
AmstSearch::AmstSearch(CompGroup& grp, Pairings& pt, std::vector<std::vector<int>> groups)
    : m_group(grp)
    , m_pt(pt)
    , m_groups(std::move(groups))
    , m_rank(size_t(std::max(pt.size, grp.nrplayers())), 0)
    , m_maxTries(grp.competition().maxAmstPermTries)
    , m_v1(grp.competition().Amst2SGAlg == 1)
{
    for (const auto& members : m_groups)
        for (int p : members)
            m_rank[size_t(p)] = grp.player(p)->amstrank;
    m_taken.assign(size_t(kBoundedRow), false);
    m_clique.reserve(size_t(kBoundedRow));
}

bool AmstSearch::metRecently(int a, int b) const
{
    const int last = m_pt.history(a, b).lastround;
    // The check round itself counts: with amstCheckRound 3 a lastround of 3 is recent and one of 2
    // is not. A negative lastround does not count, however low amstCheckRound is.
    return last >= 0 && last >= m_pt.amstCheckRound;
}

// ---------------------------------------------------------------- orders

int AmstSearch::startPermAmst(int start, std::vector<int>& s, const std::vector<int>& rank)
{
    if (start < 0 || start >= int(s.size()))
        return -1;
    // Ascending ranks are the first order in the sequence that nextPermAmst steps through, so a
    // search from here can reach every order of the positions from start on.
    std::sort(s.begin() + start, s.end(), [&](int a, int b) { return rank[size_t(a)] < rank[size_t(b)]; });
    return start;
}

// Steps to the next order that differs at idx or earlier, skipping all that share the positions up
// to idx. Going left from idx, it finds the first position with a higher rank somewhere behind it,
// puts the smallest such rank there and sorts the rest ascending. Ranks 0 1 2 3 become 0 2 1 3
// with idx 1, and 0 1 3 2 with idx 3. The result is the changed position, or -1 with s untouched
// when no such order is left.
int AmstSearch::nextPermAmst(std::vector<int>& s, int start, int idx, const std::vector<int>& rank)
{
    const int n = int(s.size());
    start = std::max(start, 0);
    idx = std::min(idx, n - 1);
    if (idx < start)
        return -1;
    auto r = [&](int pos) { return rank[size_t(s[size_t(pos)])]; };
    int maxAfter = -1;
    for (int t = idx + 1; t < n; ++t)
        maxAfter = std::max(maxAfter, r(t));
    for (int q = idx; q >= start; --q) {
        const int rq = r(q);
        if (maxAfter > rq) {
            int best = -1;
            for (int t = q + 1; t < n; ++t)
                if (r(t) > rq && (best < 0 || r(t) < r(best)))
                    best = t;
            std::swap(s[size_t(q)], s[size_t(best)]);
            std::sort(s.begin() + q + 1, s.end(), [&](int a, int b) { return rank[size_t(a)] < rank[size_t(b)]; });
            return q;
        }
        maxAfter = std::max(maxAfter, rq);
    }
    return -1;
}

// ---------------------------------------------------------------- counts

int AmstSearch::firstDisorder(int first, int last) const
{
    // Repeats depend on who shares a pool, not on the order inside it, so only the ascending order
    // of each pool is worth examining. The result is the position of the second player of the
    // first pair that does not ascend.
    for (int i = first; i < last; ++i)
        if (m_rank[size_t(player(i + 1))] <= m_rank[size_t(player(i))])
            return i + 1;
    return -1;
}

int AmstSearch::checkRangeAmst(int first, int last, int errlim, int& crash) const
{
    int atCrash = 0;
    return countRange(first, last, errlim, crash, atCrash);
}

int AmstSearch::countRange(int first, int last, int errlim, int& crash, int& atCrash) const
{
    if (const int d = firstDisorder(first, last); d >= 0) {
        crash = d;
        // More than the n * (n - 1) / 2 pairs that a pool can have, 16 against 6 for four players,
        // so that a disordered pool counts as worse than any real one.
        const int n = last - first + 1;
        atCrash = n * n;
        return n * n;
    }
    crash = last;
    bool crashed = false;
    int count = 0;
    for (int k = first; k <= last; ++k) {
        const int pk = player(k);
        for (int j = first; j < k; ++j)
            if (metRecently(player(j), pk))
                ++count;
        if (!crashed && count > errlim) {
            // The earliest position at which the limit is passed: orders that change only later
            // positions pass it too. The count goes on, because the caller gets that of the whole
            // range.
            crash = k;
            crashed = true;
            atCrash = count; // every order sharing first..k has at least this
        }
    }
    if (!crashed)
        atCrash = count;
    return count;
}

int AmstSearch::lowerBound(int b, int pool) const
{
    const int n = m_end - b + 1;
    // 0 rules nothing out, so a row too long for the scratch lists merely goes without this
    // shortcut.
    if (n < 2 || n > kBoundedRow)
        return 0;
    int pools = 0;
    for (int covered = 0; covered < n; ++pools)
        covered += std::max(amstPoolSize(m_group, pool + pools), 1);
    // Players who all met each other (a clique of the recent meetings) can
    // share the pools at best evenly; disjoint cliques have disjoint pairs.
    auto& taken = m_taken;
    auto& clique = m_clique;
    std::fill(taken.begin(), taken.begin() + n, false);
    int bound = 0;
    // Each player not yet taken starts a clique that grows greedily by whoever met all its
    // members. Where this misses a larger clique the bound gets lower, but never too high.
    for (int i = 0; i < n; ++i) {
        if (taken[size_t(i)])
            continue;
        clique.clear();
        clique.push_back(player(b + i));
        for (int j = i + 1; j < n; ++j) {
            if (taken[size_t(j)])
                continue;
            const int pj = player(b + j);
            if (std::all_of(clique.begin(), clique.end(), [&](int q) { return metRecently(q, pj); })) {
                clique.push_back(pj);
                taken[size_t(j)] = true;
            }
        }
        const int c = int(clique.size());
        // Five such players in two pools split at best into 3 and 2: q = 2 and r = 1 give 3 + 1 =
        // 4 repeats. The real pool sizes are left out of account, which can only lower the bound.
        const int q = c / pools;
        const int r = c % pools;
        bound += r * (q + 1) * q / 2 + (pools - r) * q * (q - 1) / 2;
    }
    return bound;
}

int AmstSearch::checkPermAmst(int start, int errlim, int& crash, int* disorder) const
{
    int total = 0;
    int b = 0;
    crash = m_end;
    if (disorder)
        *disorder = -1;
    // Row position 0 is the first seat of the pool that contains start, because the carried
    // players sit just before the group. With pools of four and a first group of six, the second
    // group has start 6 and two carried players, and its row begins at layout position 4.
    for (int pool = amstPoolNr(m_group, start); b <= m_end; ++pool) {
        const int size = amstPoolSize(m_group, pool);
        if (size < 1)
            break;
        int rangeCrash = 0;
        const int last = std::min(b + size - 1, m_end);
        // Each pool may use only what the earlier ones left of the limit. That is never negative,
        // since the loop ends once the total passes errlim.
        const int count = checkRangeAmst(b, last, errlim - total, rangeCrash);
        total += count;
        if (total > errlim) {
            if (disorder)
                *disorder = firstDisorder(b, last);
            // In the pool that reaches the end the order of the remaining
            // players is fixed by the ascending rule: the earlier pools
            // must change.
            crash = b + size - 1 >= m_end ? b + size - amstPoolSize(m_group, pool + 1) - 1 : b + size - 1;
            return total;
        }
        crash = b + size - 1;
        b += size;
    }
    return total;
}

// ---------------------------------------------------------------- one group

bool AmstSearch::rejected(int64_t& tries)
{
    // True means that the search may go on. Each rejection counts twice, for the caller's own cap
    // and for the session's failures. A cap of 0 or less is none; with a cap of 3 the third
    // rejection ends the search.
    ++tries;
    ++m_pt.failures;
    if (m_pt.failed())
        return false;
    return m_maxTries <= 0 || tries < m_maxTries;
}

namespace {

void noteCount(int& errors, int count)
{
    // A negative value stands for no count noted yet, so the first one is taken as it is.
    if (errors < 0 || count < errors)
        errors = count;
}

} // namespace

bool AmstSearch::pairGroupLimited(
    const std::vector<int>& wrm, std::vector<int>& grp, int start, int allowErrors, int& errors, bool reset)
{
    errors = -1;
    bind(wrm, grp);
    if (m_nw > 0) {
        int crash = 0;
        // The carried players share the first pool whatever the order of the group, so their
        // repeats cannot be avoided. Counting them first spares a search that has to fail.
        const int carried = checkRangeAmst(0, m_nw - 1, 0, crash);
        if (carried > allowErrors) {
            errors = carried;
            return false;
        }
    }
    return m_v1 ? pairGroupLimitedV1(grp, start, allowErrors, errors, reset)
                : pairGroupLimitedV2(grp, start, allowErrors, errors, reset);
}

bool AmstSearch::pairGroupLimitedV1(std::vector<int>& grp, int start, int allowErrors, int& errors, bool reset)
{
    // Without reset the search goes on behind the order that grp still holds, the one accepted
    // last, so that repeated calls deliver different orders.
    if (reset ? startPermAmst(0, grp, m_rank) < 0 : nextPermAmst(grp, 0, int(grp.size()) - 1, m_rank) < 0)
        return false;
    int64_t tries = 0;
    for (;;) {
        int crash = 0;
        int disorder = -1;
        const int total = checkPermAmst(start, allowErrors, crash, &disorder);
        noteCount(errors, total);
        m_pt.updatePairingProgress();
        if (total <= allowErrors)
            return true;
        // Every order that shares the positions up to a break of the
        // ascending order in the pool that went over the limit goes over it
        // by the same count: stepping through them one by one (as the pool
        // end would) changes nothing but the number of rejected orders,
        // which matters only under a cap.
        if (m_maxTries <= 0 && disorder >= 0)
            crash = std::min(crash, disorder);
        // crash is a position in the row, and taking off m_nw makes it an index in grp. Where it
        // falls among the carried players the index is negative, and nextPermAmst ends the search.
        if (!rejected(tries) || nextPermAmst(grp, 0, crash - m_nw, m_rank) < 0)
            return false;
    }
}

bool AmstSearch::pairGroupLimitedV2(std::vector<int>& grp, int start, int allowErrors, int& errors, bool reset)
{
    if (reset ? startPermAmst(0, grp, m_rank) < 0 : nextPermAmst(grp, 0, int(grp.size()) - 1, m_rank) < 0)
        return false;
    // Here the order is settled pool by pool, one recursion level each, instead of being checked
    // as a whole as in pairGroupLimitedV1. A pool over its limit is changed before any later pool
    // is looked at.
    return v2Level(amstPoolNr(m_group, start), 0, allowErrors, allowErrors, errors);
}

bool AmstSearch::v2Level(int pool, int b, int limit, int allowErrors, int& errors)
{
    // The players from b on stay the same while this level tries its orders:
    // when even their best division exceeds the limit, every order of this
    // level fails, whatever it is. Without a cap on the rejected orders
    // this changes nothing but how many are tried; the count noted is at
    // most that of any order skipped.
    if (m_maxTries <= 0) {
        const int bound = lowerBound(b, pool);
        if (bound > limit) {
            // allowErrors - limit is what the earlier pools have used. With 3 allowed and 1 left
            // they used 2, so a bound of 2 here is noted as 4 for the whole row.
            noteCount(errors, allowErrors - limit + bound);
            return false;
        }
    }
    const int size = std::max(amstPoolSize(m_group, pool), 1);
    const int last = std::min(b + size - 1, m_end);
    int64_t tries = 0;
    for (;;) {
        int crash = 0;
        int atCrash = 0;
        const int count = countRange(b, last, limit, crash, atCrash);
        m_pt.updatePairingProgress();
        if (count <= limit) {
            if (last >= m_end) {
                noteCount(errors, allowErrors - limit + count);
                return true;
            }
            // The next level gets what this pool leaves of the limit and reorders only the players
            // behind it.
            if (v2Level(pool + 1, b + size, limit - count, allowErrors, errors))
                return true;
            if (m_pt.failed())
                return false;
        } else {
            // What every order sharing the positions up to the crash has
            // at least, so that the smallest count noted never passes the
            // fewest repeats possible.
            noteCount(errors, allowErrors - limit + atCrash);
            // The last pool holds whatever the earlier pools left.
            if (last >= m_end)
                crash = b - 1;
        }
        // After a failure further down crash is still the end of this pool, so the step changes
        // this pool and not just the later ones. The lower end keeps the earlier pools as they
        // are. In the last pool crash lies before that end, so the level gives up and the one
        // above moves on.
        if (!rejected(tries) || nextPermAmst(*m_order, std::max(0, b - m_nw), crash - m_nw, m_rank) < 0)
            return false;
    }
}

// ---------------------------------------------------------------- pools

void AmstSearch::BuildGroupGames(std::vector<int>& wrm, int start, const std::vector<int>& grp)
{
    // wrm comes in with the carried players, who open the first pool, and goes out with those who
    // did not fill one.
    int pool = amstPoolNr(m_group, start);
    for (int p : grp) {
        wrm.push_back(p);
        if (int(wrm.size()) >= amstPoolSize(m_group, pool)) {
            playAmstPool(m_group, m_pt, pool, wrm);
            wrm.clear();
            ++pool;
        }
    }
    // The range checks of the next group need the carried players in ascending order; any other
    // would be counted as a disordered pool.
    std::sort(wrm.begin(), wrm.end(), [&](int a, int b) { return m_rank[size_t(a)] < m_rank[size_t(b)]; });
}

void AmstSearch::undo(int nrGames, int nrAbsences, std::vector<int>& wrm, const std::vector<int>& saved)
{
    // Playing the pools changed the round and wrm alike, so both go back together; otherwise the
    // next order would start with the wrong carried players.
    withdrawAmstSince(m_pt, nrGames, nrAbsences);
    wrm = saved;
}

// ---------------------------------------------------------------- across groups

int AmstSearch::PairGroupMeth1(std::vector<int>& wrm, int start, int sg)
{
    auto& grp = m_groups[size_t(sg)];
    int limit = 0;
    for (;;) {
        int errors = -1;
        if (pairGroupLimited(wrm, grp, start, limit, errors, true))
            break;
        if (m_pt.failed())
            return -1;
        // Without a cap on the tries, each limit below the smallest count noted would fail again,
        // so a best count of 3 takes the limit from 0 straight to 3. The step of at least 1 makes
        // sure that the limit rises in any case.
        limit = std::max(limit + 1, errors);
    }
    BuildGroupGames(wrm, start, grp);
    return limit;
}

bool AmstSearch::pairGroupByGroup()
{
    std::vector<int> wrm;
    int start = 0;
    for (size_t sg = 0; sg < m_groups.size(); ++sg) {
        // A group is settled for good before the next one is looked at; the later group can only
        // raise its own limit.
        if (PairGroupMeth1(wrm, start, int(sg)) < 0)
            return false;
        start += int(m_groups[sg].size());
    }
    return !m_pt.failed();
}

// Pairs group sg and all later ones. allowErrors limits the repeats of this group, deepLimit those
// of the next. When the next group cannot keep its limit, this one is undone and offers its next
// order; when its orders run out, deepLimit rises and it starts again from the first. False
// therefore means that no order of this group keeps allowErrors, with the count in outErr, or that
// the session failed. In both cases the round and wrm are as they were on entry.
bool AmstSearch::PairGroupMeth2(std::vector<int>& wrm, int& outErr, int allowErrors, int start, int sg)
{
    auto& grp = m_groups[size_t(sg)];
    const Plround& rnd = *m_pt.round();
    const int nrGames = rnd.nrgames();
    const int nrAbsences = rnd.nrabsences();
    const std::vector<int> saved = wrm;
    const int next = start + int(grp.size());
    const bool lastGroup = sg + 1 >= int(m_groups.size());
    outErr = -1;
    bool reset = true;
    bool succeeded = false; // since the last restart
    int deepLimit = 0;
    int minDeep = -1; // the smallest count the deeper level reported
    int64_t deepFailures = 0;
    auto restart = [&] {
        deepLimit = std::max(deepLimit + 1, minDeep);
        minDeep = -1;
        deepFailures = 0;
        succeeded = false;
        reset = true;
    };
    for (;;) {
        int errors = -1;
        if (!pairGroupLimited(wrm, grp, start, allowErrors, errors, reset)) {
            if (m_pt.failed())
                return false;
            // This group did find orders within its limit, so the next group's limit was too
            // tight, not its own.
            if (succeeded) {
                restart();
                continue;
            }
            outErr = errors;
            return false;
        }
        reset = false;
        BuildGroupGames(wrm, start, grp);
        if (lastGroup)
            return true;
        if (wrm.empty()) {
            // Nothing carried over: the later groups do not depend on this
            // group's order.
            for (int limit = 0;;) {
                int e = -1;
                // A failed call leaves wrm empty again, so every limit starts from the same state,
                // while the pools of this group stay played.
                if (PairGroupMeth2(wrm, e, limit, next, sg + 1))
                    return true;
                if (m_pt.failed()) {
                    undo(nrGames, nrAbsences, wrm, saved);
                    return false;
                }
                limit = std::max(limit + 1, e);
            }
        }
        int e = -1;
        if (PairGroupMeth2(wrm, e, deepLimit, next, sg + 1))
            return true;
        undo(nrGames, nrAbsences, wrm, saved);
        if (m_pt.failed())
            return false;
        if (e >= 0)
            noteCount(minDeep, e);
        succeeded = true;
        // The cap also limits how many orders of this group are tried against one deepLimit.
        if (m_maxTries > 0 && ++deepFailures >= m_maxTries)
            restart();
    }
}

bool AmstSearch::pairWithBacktracking()
{
    if (m_groups.empty())
        return !m_pt.failed();
    std::vector<int> wrm;
    for (int limit = 0;;) {
        int e = -1;
        // A failed attempt has withdrawn its own games and byes, so the next limit starts from the
        // same round.
        if (PairGroupMeth2(wrm, e, limit, 0, 0))
            return true;
        if (m_pt.failed())
            return false;
        limit = std::max(limit + 1, e);
    }
}
