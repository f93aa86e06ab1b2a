#pragma once

// The knock-out system: the players still in the competition (available in
// the session; those knocked out earlier are not) are drawn against each
// other, the seeded ones against the open part, after the byes that make
// their number even or, with KOByeTowardsPOT, reduce the field to a power
// of two. The draws use theRandom().

class CompGroup;
class Pairings;

// checkKOConditions, then createKOByes, then createKOGames; the first that
// fails ends it with false.
bool genGamesKO(CompGroup& grp, Pairings& pt);

// The round may be paired by knock-out: only pairing-allocated and manual
// pairing byes as absences up to the pairing round, no drawn game ("½-½",
// "½-½F", "0-0F") in an earlier round, nobody twice in the pairing round.
// The first violation answers false with its text in pt.failureText.
bool checkKOConditions(CompGroup& grp, Pairings& pt);

// The byes: with KOByeTowardsPOT as many as leave a power of two in the next
// round (an impossible reduction answers false with its text in
// pt.failureText), else one when the number to pair is odd. Each goes to a player still to pair with the
// fewest byes: the best in pairing order with KOByeStrongest, else one drawn
// uniformly among them.
bool createKOByes(CompGroup& grp, Pairings& pt);

// Draws the games of the players still to pair: the first min(SeededCount,
// players) places of the pairing order that are still in the competition
// (at most half of those to pair) each meet a player drawn from the rest,
// who are then drawn against each other. Colours: with KOBalanceColors the
// lower colour balance has white (a tie drawn), else drawn. Every draw is
// uniform over the players still to pair of its part.
bool createKOGames(CompGroup& grp, Pairings& pt);
