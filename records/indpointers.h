#pragma once

#include <vector>

class GroupBase;
class Individual;

// A flat index over all members of a group, for reports and for the
// comparison of members across teams: entry i is member indidx[i] of player
// plidx[i]. While it lives it is the group's ipref; it unregisters itself
// when it goes. It is made, filled and dropped within one report or
// comparison run: adding or removing members makes it stale, so users fill
// it before use.
class IndPointers
{
public:
    // Registers itself as grp's ipref; empty.
    explicit IndPointers(GroupBase& grp);
    // Clears grp's ipref when it is this table.
    ~IndPointers();
    IndPointers(const IndPointers&) = delete;
    IndPointers& operator=(const IndPointers&) = delete;

    void clear();
    // Every member of every player in player order, then member order; each
    // member's reportIndex becomes its flat index.
    void fill();
    // The member at flat index idx; null outside 0..size()-1 or when the
    // table has gone stale.
    Individual* getIndividual(int idx) const;
    int size() const
    {
        return int(plidx.size());
    }

    GroupBase& grp; // not owned
    std::vector<int> plidx;
    std::vector<int> indidx;
};
