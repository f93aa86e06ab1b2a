#pragma once

// The Buchholz Swiss variant: each score group is paired by folding (its
// highest unpaired player meets the lowest player he may meet) after the
// players who float down have been chosen. Two native engines: engine 70
// pairs each score group once, lowering its target or pairing the previous
// score group again when it fails, and completes the round by taking back
// single games; engine 150 searches over the score groups recursively with
// backtracking, colour and strong-colour targets, and merges the last score
// groups when nothing else helps.

class CompGroup;
class Pairings;

// Runs the engine of the competition's swissBhlzAlg (BuchholzEngine):
// engine 70 or engine 150. Any other value pairs nothing and returns false.
bool genGamesBhlz(CompGroup& grp, Pairings& pt);
// Each pairs the available players of the session's round; true when the
// run made pt.adjtarget games. A failed run may leave games; the caller
// withdraws them.
bool genGamesBhlz70(CompGroup& grp, Pairings& pt);
bool genGamesBhlz150(CompGroup& grp, Pairings& pt);
