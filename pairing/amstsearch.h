#pragma once

// The search of the seeded Amsterdam filling: score group after score group
// is laid over the pool layout in an order of its players, the first order
// (by seeding position, Player::amstrank) whose pools hold at most an
// allowed number of pairs that met recently being taken. The allowed number
// starts at 0 and grows only when no order meets it, so a repeat meeting in
// a pool is accepted only when the search finds no order without one.
//
// Positions. The players carried over from earlier score groups into a pool
// that is not yet full (wrm, at most one pool's worth, by seeding position)
// and the score group being placed form one row: wrm first, then the group
// in its current order. Position 0 of the row is the first seat of the pool
// that holds layout position `start`, the number of players of all earlier
// score groups.
//
// Orders. Inside a pool only the order by ascending seeding position counts
// (so each set of pool members is tried once); an order that breaks it is
// rejected with the square of the range's size. The orders of a group are
// enumerated in lexicographic order of the seeding positions; a failing
// prefix ends every order that shares it.
//
// Every rejected order counts in the session's failure counter and every
// tested one reports progress; Pairings::failed (time limit, cancel) ends
// the search, which then returns false after withdrawing what its levels
// added. No allocation happens while orders are tested.

#include <cstddef>
#include <cstdint>
#include <vector>

class CompGroup;
class Pairings;

class AmstSearch
{
public:
    // groups: the score groups in order, each sorted by seeding position.
    AmstSearch(CompGroup& grp, Pairings& pt, std::vector<std::vector<int>> groups);

    // Score group after score group, each with the smallest allowed number
    // of repeat pairs its own search can meet, without going back to an
    // earlier group. False when the session failed.
    bool pairGroupByGroup();
    // With backtracking: a group whose order leaves carried-over players
    // that the next groups cannot place under their limit tries its next
    // order. False when the session failed.
    bool pairWithBacktracking();

    // --- steps (public for the tests)
    // The one group's search from the given position; the limit grows until
    // an order is accepted; then its pools are played. The final limit, -1
    // when the session failed.
    int PairGroupMeth1(std::vector<int>& wrm, int start, int sg);
    // Group sg and, recursively, the groups after it under allowErrors.
    // outErr: the smallest count met when it fails.
    bool PairGroupMeth2(std::vector<int>& wrm, int& outErr, int allowErrors, int start, int sg);
    // The search inside one group under allowErrors, from the first order
    // (reset) or after the current one. errors: the smallest count met, -1
    // when no order was tested.
    bool pairGroupLimited(
        const std::vector<int>& wrm, std::vector<int>& grp, int start, int allowErrors, int& errors, bool reset);
    // The two searches on the row bound by pairGroupLimited.
    // The whole order at once.
    bool pairGroupLimitedV1(std::vector<int>& grp, int start, int allowErrors, int& errors, bool reset);
    // Pool by pool, depth first.
    bool pairGroupLimitedV2(std::vector<int>& grp, int start, int allowErrors, int& errors, bool reset);
    // The count of the order: pool by pool from the pool of start, each
    // under what is left of errlim, stopping once the total exceeds it.
    // crash: the row position up to which the next order must change.
    // disorder (may be null): in the pool that went over errlim, the first
    // position that breaks the ascending order; -1 none.
    int checkPermAmst(int start, int errlim, int& crash, int* disorder = nullptr) const;
    // The count of row positions first..last; crash: the first position
    // that breaks the ascending order, else the first at which the running
    // count exceeds errlim, else last.
    int checkRangeAmst(int first, int last, int errlim, int& crash) const;
    // Plays the pools the group's order fills (wrm takes the players left
    // over, sorted by seeding position).
    void BuildGroupGames(std::vector<int>& wrm, int start, const std::vector<int>& grp);

    // The enumeration of orders by rank (a player's seeding position).
    // startPermAmst: sorts s from position start on; start, or -1 when
    // start is not below the size. nextPermAmst: the next order that
    // changes something at or before position idx (clamped to the last
    // position), at position start or later; the position swapped in, -1
    // when there is none.
    static int startPermAmst(int start, std::vector<int>& s, const std::vector<int>& rank);
    static int nextPermAmst(std::vector<int>& s, int start, int idx, const std::vector<int>& rank);

    // Whether players a and b met in a round at or after the session's
    // amstCheckRound.
    bool metRecently(int a, int b) const;

    const std::vector<std::vector<int>>& groups() const
    {
        return m_groups;
    }

private:
    int player(int pos) const
    {
        return pos < m_nw ? (*m_wrm)[size_t(pos)] : (*m_order)[size_t(pos - m_nw)];
    }
    // Binds the row (wrm, then the group's order) that the checks read.
    void bind(const std::vector<int>& wrm, std::vector<int>& order)
    {
        m_wrm = &wrm;
        m_order = &order;
        m_nw = int(wrm.size());
        m_end = m_nw + int(order.size()) - 1;
    }
    // Pool `pool` from row position b on and the pools after it; limit:
    // what is left of allowErrors.
    // checkRangeAmst, and atCrash: the count of first..crash (the whole
    // count when nothing crashed, the square for a break of the order).
    int countRange(int first, int last, int errlim, int& crash, int& atCrash) const;
    // A lower bound of the pairs that met recently inside the pools from
    // `pool` on, which hold the row from position b: 0 for long rows.
    int lowerBound(int b, int pool) const;
    static constexpr int kBoundedRow = 48;
    // The first position of first..last whose player does not rank above
    // the one before; -1 when the range ascends.
    int firstDisorder(int first, int last) const;
    bool v2Level(int pool, int b, int limit, int allowErrors, int& errors);
    // Counts a rejected order; false when the search must stop (session
    // failed, or maxAmstPermTries orders of this search rejected).
    bool rejected(int64_t& tries);
    // Undoes a level: the round back to nrGames games and nrAbsences
    // absences, wrm back to saved.
    void undo(int nrGames, int nrAbsences, std::vector<int>& wrm, const std::vector<int>& saved);

    CompGroup& m_group;
    Pairings& m_pt;
    std::vector<std::vector<int>> m_groups;
    std::vector<int> m_rank; // seeding position by player index
    int m_maxTries = 0; // 0: no limit
    bool m_v1 = false; // the whole order at once, else pool by pool
    const std::vector<int>* m_wrm = nullptr;
    std::vector<int>* m_order = nullptr;
    int m_nw = 0;
    int m_end = -1; // the row's last position
    // Scratch of lowerBound, sized once.
    mutable std::vector<bool> m_taken;
    mutable std::vector<int> m_clique;
};
