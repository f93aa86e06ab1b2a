#pragma once

#include "pairing/playergroup.h"

#include <vector>

// A set of player lists, kept as copies; used to remember waiting rooms that
// already failed further down. Membership ignores the order of a list.
class PlayerGroupSet
{
public:
    int size() const
    {
        return int(groups.size());
    }
    void clear()
    {
        groups.clear();
    }
    // Some stored list has the same members as pg (PlayerGroup::isEqualTo).
    bool holds(const PlayerGroup& pg) const;
    // Stores a copy of pg.
    void add(const PlayerGroup& pg);
    // Stores a copy of pg unless it is held.
    void checkAdd(const PlayerGroup& pg);

    std::vector<PlayerGroup> groups;
};
