#pragma once

// What the two Buchholz engines share: the working score group of one
// pairing attempt and the limits that cut hopeless branches of their
// recursive pair searches.

#include "pairing/pairsearchbound.h"
#include "pairing/scoregroup.h"

#include <span>
#include <vector>

class CompGroup;
class Pairings;
class PlayerGroup;

// A fresh score group of the incoming room wrm followed by grp's members,
// holding grp's whole search state (setStatus, full) and wrmElem = the size
// of wrm.
void buildWorkingGroup(scoreGroup& g, const PlayerGroup& wrm, const scoreGroup& grp);

// The score-group distance of the players of g from position first on to
// the score group with index refr (0 when first is past the end).
int distanceFrom(const Pairings& pt, const PlayerGroup& g, int first, int refr);

// The first player of g still available, -1 none.
int firstUnpaired(const Pairings& pt, const PlayerGroup& g);

// "Failed to pair " and the player's display name, in the pairing log.
void logFailedToPair(const CompGroup& grp, int pl);

// Whether the available players of g can still give target pairs of which
// at least colTarget are colour-compatible (tolerance 0), from maximum
// matchings. False means no search below can succeed, so cutting there
// never changes which pairing a search finds. The players of g other than
// those available must not be counted as pairs: g holds 2 x target players
// when the search starts.
bool mayReach(PairSearchBound& bound, const Pairings& pt, const PlayerGroup& g, int target, int colTarget);
