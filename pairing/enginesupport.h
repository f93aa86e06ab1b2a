#pragma once

// What the searching engines (Swiss, Ladder/Keizer, Amalfi) share around a
// search: resuming adjourned games of earlier rounds and the rule for a
// player left over at the end.

class CompGroup;
class Pairings;

// Nothing unless the competition's resumeAdjourned is set. Every adjourned
// game (15) of rounds 0 .. pairing round - 1 whose two players are both
// still to pair is made again in the pairing round with the same colours as
// a resumed game (not counted in pairs), lowering pt.adjtarget by one; with
// autoAdjustToFinished the earlier game's result becomes 17 "Resumed".
void resumeAdjournedGames(CompGroup& grp, Pairings& pt);

// Nothing unless resumeAdjourned is set: every game of rounds 0 .. rd - 1
// with result 17 gets result st (16 after a successful pairing, 15 after a
// failed one).
void convertResumed(CompGroup& grp, int rd, int st);

// Whether a search may stop with player pl unpaired: only with the bye
// choice "Remainder", when the run already has pt.adjtarget games and pl
// may get the bye (he is then left for the bye of the run's completion).
bool leftForBye(const CompGroup& grp, const Pairings& pt, int pl);
