#pragma once

// The Dubov Swiss engine: each score group is paired by colour, the players
// due white against those due black, every player's opponent chosen by
// colour fit, the highest Dubov rating and the lowest average rating of the
// opponents. Score groups are paired one by one without going back over
// them; unpaired players wait in a room for the next score group, players
// who cannot meet anyone in their own score group take an opponent from the
// neighbouring ones, and the round is completed by pairing the leftovers
// again, taking back single games from the end while that fails.

class CompGroup;
class Pairings;

// Pairs the available players of the session's round; true when the run
// made pt.adjtarget games. The competition's allowBottomUp pairs the lower
// half bottom-up towards the median score group, useDubovFloaters chooses
// the floaters of a score group by trying its subsets (off: only the number
// of pairs is lowered). A failed run may leave games; the caller withdraws
// them.
bool genGamesDubov(CompGroup& grp, Pairings& pt);
