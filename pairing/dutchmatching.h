#pragma once

// The Dutch pairing of a whole round as a sequence of maximum-weight
// matchings, one bracket after the other from the top; engine 17 answers a
// round with it where its own search runs past its step budget.
//
// Each bracket is paired by matchings over its players and those of the
// next score group (over every player still unpaired once the round can
// only be completed by collapsing the brackets below). An edge's weight
// holds one field of bits per criterion, the most important highest, so
// that the heaviest matching is the best one: completion of the round and
// the bye (in the last brackets), the number of pairs in the bracket, the
// score differences of its pairs and of those it moves down, what the next
// bracket can pair, then the colour criteria (the top scorers' absolute
// colours, their colour runs, colour preferences, strong preferences), the
// repeated floats and their score differences; the lowest bits are left
// for the order of candidates. A first matching fixes how good the bracket
// can be; then, one decision at a time and always keeping that quality,
// the weights are tilted towards the order in which candidates are tried:
// which moved-down players are paired and with whom, the fewest and the
// lowest-numbered exchanges between the halves, and each player of the
// first half with the highest-placed opponent it can have. Where the
// players moved down would leave the rest of the round unpairable, the
// bracket is paired again with completion first and every lower player
// joining it.
//
// The weighting follows the published matching approach to the FIDE
// Dutch rules of the bbpPairings program (Apache License 2.0).
//
// Inputs are those of the session: the available players in pairing
// order, their pairing scores, colour balances and runs, float histories,
// who may meet (Pairings::canPair) and who may take the bye
// (Pairings::canBye). The games are made at the end with the session's
// colour rules; a player left over is left for the bye.

#include <cstdint>
#include <functional>

class CompGroup;
class Pairings;

// Pairs round pt.pairinground() of grp by matchings; true when pt.adjtarget
// pairs were made (else no game of the call is left in the round).
bool pairDutchByMatching(CompGroup& grp, Pairings& pt);

// Runs a Dutch engine's search (`search`, answering the engine's result
// into ok) within a step budget of `steps` per 100 available players
// (scaled at least once and, with maxScale above 0, at most maxScale
// times; steps below 0: no budget). True when the budget was spent: the
// search's games are then gone again and the caller pairs otherwise. The
// session's own budget is put back either way.
bool searchWithinStepBudget(
    Pairings& pt, int64_t steps, int64_t maxScale, const std::function<bool()>& search, bool& ok);
