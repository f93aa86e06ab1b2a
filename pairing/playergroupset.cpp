/*
 * Keeps player lists in insertion order and finds them by linear search; only checkAdd guards
 * against storing an equal list twice.
 */
#include "pairing/playergroupset.h"

#include <algorithm>

bool PlayerGroupSet::holds(const PlayerGroup& pg) const
{
    return std::any_of(groups.begin(), groups.end(), [&pg](const PlayerGroup& g) { return g.isEqualTo(pg); });
}

void PlayerGroupSet::add(const PlayerGroup& pg)
{
    groups.push_back(pg);
}

void PlayerGroupSet::checkAdd(const PlayerGroup& pg)
{
    if (!holds(pg))
        add(pg);
}
