#pragma once

#include "foundation/arrays.h"

#include <cstdint>
#include <vector>

class CompGroup;

// The standings fields of a group and its players as they stand now: a
// pairing run or a report that ranks the group for a pairing keeps them and
// puts them back, so the group is left as it was found.
class GroupStandings
{
public:
    explicit GroupStandings(const CompGroup& grp);
    // Puts the kept fields back into `grp` (the players of the group kept, in
    // their order; players beyond them are left alone).
    void restore(CompGroup& grp) const;

private:
    struct Row
    {
        double score, accel, primaryScore;
        int rank, pairingrank, posdifrank, recbalance, nrabs;
        std::vector<int16_t> nrabsp;
        double sgscore, sgfor, sgagainst, sgbal;
        int sggames;
    };
    IntArray ranking;
    IntArray pairingrank;
    IntArray posdifrank;
    std::vector<Row> rows;
};
