#pragma once

// The Dutch (rating) Swiss variant: the choice of its engine, the USCF
// variant that has no engine, and what the native Dutch engines share: the
// walk through the orders of a half bracket.

class CompGroup;
class Pairings;
class PlayerGroup;

// Runs the Dutch engine of the competition's swissRtgAlg (DutchEngine):
// the native engine 15; JaVaFo 1 and 2 and bbpPairings (outside engines,
// see genGamesExtRat); the native engine 17, not offered yet (its search is
// still too slow; pairing/dutch17.h): false, the run reports its failure.
// Any other value: false without a message.
bool genGamesRat(CompGroup& grp, Pairings& pt);

// The USCF variant has no engine: returns false with "Not implemented Swiss
// variant." in pt.failureText.
bool genGamesUSCF(CompGroup& grp, Pairings& pt);

// The outside Dutch engines (JaVaFo 1 and 2, bbpPairings): genGamesJVFRat
// or genGamesBBPRat (pairing/extengine.h).
bool genGamesExtRat(CompGroup& grp, Pairings& pt);

// The order in which a half bracket's players are walked: the group's player
// comparison with the bracket sort method (CompGroup::scoreGroupSortMethod).

// Sorts s into its first order; 0, or -1 when s is empty.
int startPerm(CompGroup& grp, PlayerGroup& s, bool topdown);

// Rearranges s into the next order (by the sort key, lexicographic) that
// changes s at position idx or before it, so every order sharing the prefix
// s[0..idx] is skipped. Returns the position the element at idx was swapped
// with (>= 0), or -1, s unchanged, when no such order exists. Orders that
// only swap players of equal rank are never produced. idx beyond the list is
// taken as its last position.
int nextPerm(CompGroup& grp, PlayerGroup& s, bool topdown, int idx);
