#pragma once

// The Amalfi system: every player meets the player who stands as many
// places below him in the pairing order (CompGroup::pairingrank) as there
// are rounds left (Pairings::remainingRounds), or the nearest one he may
// still meet: first higher up towards him, then further down.

class CompGroup;
class Pairings;

// Resumes adjourned games, runs genGamesAmalMain and converts the resumed
// games to "Finished" on success, back to "Adjourned" on failure.
bool genGamesAmal(CompGroup& grp, Pairings& pt);
// Depth-first search, one game per level (colours by preference); a player
// without opponent ends it successfully only when he is left for the bye
// (leftForBye). A failed search, and one that Pairings::failed ends, leaves
// none of its games in the round.
bool genGamesAmalMain(CompGroup& grp, Pairings& pt);
