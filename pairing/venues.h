#pragma once

// Spreading the games a pairing run made over the competition's venues.

class CompGroup;

// Round index rd of grp; only for the pairing systems Swiss, Ladder/Keizer,
// Manual and Amalfi (the others keep the venues their games have). The
// venues' usedCapacity is recounted from the fixed games (gametype 0); then
// each game made by the run (gametype 1), in round order, goes to the first
// venue below its capacity, starting at the venue of the previous such
// game; the last venue takes whatever fits nowhere. Never fails.
void assignVenues(CompGroup& grp, int rd);
