#pragma once

#include <vector>

class Competition;
class CompGroup;

// The groups, rank orders and rounds a dump covers, as the dump options
// choose them; shared by the XML/JSON/PHP dumps and the plain dump.

// selectedGroups: 0 the selected group (none when no group is selected),
// 1 every group, anything else none.
std::vector<CompGroup*> dumpGroups(const Competition& comp, int selectedGroups);

// selectedRankings: 0 the main order, 1 the pairing order, 2 the order of the
// ranking on screen (none when its layout number names no layout), 3 every
// rank order, anything else none.
std::vector<int> dumpRankOrders(const Competition& comp, int selectedRankings);

// choice: 1 the group's current round, 2 its last round, 3 the last complete
// one, 4 every round, 5 the last complete one allowing one open game, 6 the
// last with results; each only when the group has it; anything else none.
std::vector<int> dumpRounds(const CompGroup& grp, int choice);
