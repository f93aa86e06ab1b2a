#pragma once

#include <string>

// One group of a competition: its players, rounds and standings.
//
// A stand-in until the group model comes: it holds only what the competition
// needs of a group so far, its place in the competition's list and its name.
// The competition's operations that reach into the groups (the references
// that follow a removed or moved list entry, the rank layouts in use) find
// nothing to do in it.
class CompGroup
{
public:
    // A new, empty group: name "Group %d" with idx + 1.
    explicit CompGroup(int idx);

    // Does a round of this group show its standings with rank layout idx?
    // (No rounds yet: never.)
    bool rankLayoutInUse(int idx) const;
    // Rank layout idx was removed: rounds that name a later layout follow it
    // down by one. (No rounds yet: nothing to do.)
    void remRankLayout(int idx);

    int index; // position in the competition's list
    std::string groupName;
};
