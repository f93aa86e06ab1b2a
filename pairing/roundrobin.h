#pragma once

// Round-robin rounds: every player meets every other once per cycle, the
// round's pairs depending only on the pairing numbers, the round's index and
// the competition's round-robin options (rrmethod, rrReverseColors,
// rrReverseRounds, rrRoundOffset, revEvenSeriesOrder).
//
// A cycle of N players has M = N - 1 rounds for even N and N for odd N; the
// second, fourth, ... cycle plays the same pairs with the colours swapped.
// The generators add the games of round pt.pairinground() through the
// session (the first player of genGame(x, y, 0) has white) and the bye of
// an odd group with genByeAbs. Availability, absences and earlier games are
// not consulted: every player gets a game or the bye. The games of players
// who sit the round out are then made forfeits (forfeitAbsentPlayersGames).

#include <string>

class CompGroup;
class Pairings;
class Plround;

// The round of the cycle (0..modno-1) that round index rdno plays, for a
// cycle of modno rounds (0 when modno < 1): shifted by rrRoundOffset (only
// when the pairing system is round robin; a negative offset counts back),
// mirrored when exactly one of rrReverseRounds and "an odd cycle with
// revEvenSeriesOrder" holds. The cycle's parity is that of the unshifted
// index.
int getMrnd(const CompGroup& grp, int rdno, int modno);

// Adds the round by the competition's rrmethod: 0 Berger, 1 Rutsch. Any
// other method adds nothing and returns false.
bool genGamesRob(CompGroup& grp, Pairings& pt);
// The Berger table (FIDE's); for even N pairing number N is the fixed
// player. Always true.
bool genGamesBerger(CompGroup& grp, Pairings& pt);
// The Rutsch schedule; for even N pairing number 1 is the fixed player.
// Always true.
bool genGamesRutsch(CompGroup& grp, Pairings& pt);

// The schedule stands when a player sits the round out (an absence entered
// for the round: a withdrawal, an announced bye, ...), but his game is not
// played: each game of rnd from firstGame on with an absent side becomes a
// forfeit, won by the side that is present (both absent: 0-0F), its boards
// forfeited with it. The absences of those players are kept for the game
// (Plround::yieldAbsences), so that the round scores each player once and
// they come back as entered when the game goes. Answers what changed, a
// heading and a line per game for the user; empty when no game did.
std::string forfeitAbsentPlayersGames(CompGroup& grp, Plround& rnd, int firstGame);
