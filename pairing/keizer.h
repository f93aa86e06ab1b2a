#pragma once

// Ladder/Keizer pairing: players are paired along the group's Keizer order
// (CompGroup::variantrank, best first; Player::variantrank is a player's
// position in it) with a near neighbour they may still meet, backtracking
// when the players left over cannot all be paired.
//
// Every search adds its games through the session and returns true when
// every player still to pair was paired, or at the end left for the bye
// (leftForBye). A failed search, and one that Pairings::failed ends (time
// limit, cancel), leaves none of its own games in the round.

#include <vector>

class CompGroup;
class Pairings;

// Resumes adjourned games, runs the search of the competition's
// kzrAlgorithm (0 V1, 1 V2, 2..4 V3) and converts the resumed games to
// "Finished" on success, back to "Adjourned" on failure. Another algorithm
// pairs nothing and returns false.
bool genGamesKzr(CompGroup& grp, Pairings& pt, bool searchDown);

// Pick the next player in the search direction, try his opponents outward
// from him, recurse.
bool genGamesKzrV1(CompGroup& grp, Pairings& pt, bool searchDown);
// As V1 in passes: pass 1 offers at most kzrLimit opponents without colour
// conflict, pass 2 ignores the colours, pass 3 is pass 1 again and pass 4
// takes anyone; ppass bounds the passes a level may add (4 at the top).
bool genGamesKzrV2(CompGroup& grp, Pairings& pt, bool searchDown, int ppass);
// The players still to pair, in Keizer order, paired by KzrV3PairPlayerGroup.
bool genGamesKzrV3(CompGroup& grp, Pairings& pt);
// Pairs the players of list (indexes in Keizer order): each player tries
// the candidates after him in the search direction by ascending weighted
// distance (Player::pref: Keizer distance, with kzrAlgorithm 3 plus kzrLimit
// times the pair's colour weight, with 4 plus kzrLimit times their earlier
// games), then recurses on the rest at level + 1.
bool KzrV3PairPlayerGroup(CompGroup& grp, Pairings& pt, const std::vector<int>& list, bool searchdown, int level);
