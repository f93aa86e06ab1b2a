#pragma once

#include "records/groupsort.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CompGroup;
class Pairings;

// An ordered list of players of the group being paired (indices into the
// group's players). The Swiss engines keep brackets, their halves S1 and S2
// and the waiting rooms between brackets in them; order matters.
class PlayerGroup
{
public:
    PlayerGroup() = default;
    virtual ~PlayerGroup() = default;
    PlayerGroup(const PlayerGroup&) = default;
    PlayerGroup& operator=(const PlayerGroup&) = default;

    int len() const
    {
        return int(elem.size());
    }
    void clear()
    {
        elem.clear();
    }
    void addv(int x)
    {
        elem.push_back(x);
    }
    // Removes the element at position x; a position outside the list
    // changes nothing.
    void remv(int x);
    // Removes every element equal to val; how many.
    int remelem(int val);
    // The element at position idx, which must be valid (checked only by an
    // assertion).
    int getv(int idx) const;
    bool holds(int val) const;
    bool isEmpty() const
    {
        return elem.empty();
    }
    // Same length and every element of this list is in pg (order ignored).
    bool isEqualTo(const PlayerGroup& pg) const;
    // A copy of cp from position start on; empty when cp is null or start is
    // past its end.
    void setgrp(const PlayerGroup* cp, int start = 0);
    // Appends cp from position start on; nothing when cp is null.
    void addgrp(const PlayerGroup* cp, int start = 0);
    // Removes, from the end backwards, every player the session marks
    // unavailable (avail not 0).
    void cleanunav(const Pairings& pt);
    // Removes every element that ogrp holds.
    void cleandbl(const PlayerGroup& ogrp);
    // Some member may get a bye (Pairings::canBye).
    bool canbye(const Pairings& pt) const;
    // A position: 0 for method 0, len - 1 for 1, else a random one below len
    // (theRandom()). -1 for an empty list.
    int pickFromGroup(int pickMethod) const;
    // The elements plus 1 separated by ", " (for log lines).
    std::string list() const;
    int sum() const;
    // Sorts by the group's sort method (CompGroup::qsort, parameter 0).
    void sort(CompGroup& grp, GroupSort method);
    void reverse();
    // sel := the req-element subset of rank perm, ranked in lexicographic
    // order of positions (rank 0: the first req elements). A rank past the
    // last subset leaves elements unchosen and shows the fatal message
    // "Permutation error"; counts are saturated so a large list never gives
    // that message by overflow.
    void getPerm(int req, int64_t perm, PlayerGroup& sel) const;

    std::span<const int> span() const
    {
        return elem;
    }

    std::vector<int> elem; // player indices
};

// n over k saturated at INT64_MAX instead of overflowing; 0 when k < 0, k > n
// or n < 0.
int64_t satOver(int n, int k);
// a * b and a + b for non-negative counts, saturated at INT64_MAX.
int64_t satMul(int64_t a, int64_t b);
int64_t satAdd(int64_t a, int64_t b);
