#pragma once

// The Lim Swiss engine: the score groups are paired from the top down to the
// median score group and, with allowBottomUp, from the bottom up to it; the
// median score group (without allowBottomUp the last one) is paired last
// with every player still waiting. Inside a score group the floaters are
// chosen by trying subsets, and the rest is paired recursively with the
// fewest colour violations (pairs that are not colour-compatible) the search
// finds possible.

class CompGroup;
class Pairings;

// Pairs the available players of the session's round; true when the run
// made pt.adjtarget games. Only games this run made are ever taken back. A
// failed run may leave games; the caller withdraws them.
bool genGamesLim(CompGroup& grp, Pairings& pt);
