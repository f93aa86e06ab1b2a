#pragma once

// Amsterdam pools: one round of a group is a set of pools, each playing a
// complete round robin inside the round as a series of sub-rounds (several
// times over with the round's roundmeetings).
//
// The available players are divided by the round's preferredPoolSize P and
// amstgrouping (Plround::determineNrOfPools writes the layout into the
// group's pool fields): first the long pools (P players), then the medium
// pools, then the short pools, each pool a run of consecutive positions
// 0..A-1 of the layout. A layout that cannot seat exactly the A available
// players in pools of those sizes is refused: the session's state becomes
// PS_POOL_SIZE and the run reports "No pairing possible with pool size.
// Change the pool size.".
//
// The pools are filled from the score groups of the available players in
// pairing order: either one player at a time by the round's pick method
// (the classic filling, classicAmst), or by a seeding order that is
// permuted until no pool holds two players who met in the recent rounds
// (Pairings::amstCheckRound), or as few such pairs as possible (amstsearch.h).
//
// Everything is added through the session: the games with genGame(white,
// black, 0), a pairing-allocated bye (genByeAbs) for every sub-round in
// which a player has no game. Games get pool, subround, whiteidx and
// blackidx; byes pool, subround and absidx (the seat). Each placed player
// gets pool and poolIndex (his seat); a player without pool gets nrPools.
// What a failed or cancelled search had added is withdrawn again.

#include <string>
#include <vector>

class CompGroup;
class GroupBase;
class Pairings;
class Plround;

// The entry: lays out the pools for the session's available players and
// fills them (classic or seeded). False, with nothing added, when the pool
// size cannot be used (state PS_POOL_SIZE) or when the session failed
// (time limit, cancel).
bool genGamesAmst(CompGroup& grp, Pairings& pt);

// The seeded filling with the search of amstsearch.h (recurseAmst: with
// backtracking across score groups). False when the session failed.
bool generatePools(CompGroup& grp, Pairings& pt);
// The classic filling: pools are filled in order, one player at a time
// from the current score group (the first for pick method 0, the last for
// 1, a random one otherwise). Always true.
bool generatePoolsClassic(CompGroup& grp, Pairings& pt);

// Gives every available player of score group after score group his
// seeding position (Player::amstrank, from 0 on) by the session's pick
// method and sorts each group by it. groups: the score groups in order.
void seedAmstGroups(CompGroup& grp, const Pairings& pt, std::vector<std::vector<int>>& groups);

// Withdraws what the round being paired gained beyond nrGames games and
// nrAbsences absences, the last first.
void withdrawAmstSince(Pairings& pt, int nrGames, int nrAbsences);

// Why the round's own settings cannot pair it by pools, in the words the
// user reads (the value and where to change it): a pool size below 1 leaves
// nothing to divide the players by, meetings below 1 no games to play.
// Empty when they can.
std::string amstSettingsFault(const Plround& rnd);

// --- the layout (the group's pool fields)
// Whether the layout seats exactly `avail` players: long pools of the
// round's preferredPoolSize, no negative count, sizes that add up.
bool amstLayoutFits(const GroupBase& grp, const Plround& rnd, int avail);
// The pool of layout position idx (from 0) and the seat there.
int amstPoolNr(const GroupBase& grp, int idx);
int amstPoolIdx(const GroupBase& grp, int idx);
// The size of pool `pool`: long, medium, else short (also beyond the last).
int amstPoolSize(const GroupBase& grp, int pool);
// pool := nrPools for every player of the group and every absence already
// in the round being paired.
void setLowPoolsForAbsences(CompGroup& grp, Pairings& pt);
// The tie rule of the seat order in pool `pool` by AmstColPref: 0 lower
// player index first, 1 higher index first, 2 random order.
int amstOrderFac(const CompGroup& grp, int rd, int pool);

// --- playing a pool
// Sorts the members (ascending colour balance, ties by amstOrderFac), adds
// the pool's games and its filling byes up to the sub-rounds of a long pool
// and gives every member his pool and seat.
void playAmstPool(CompGroup& grp, Pairings& pt, int pool, std::vector<int>& members);
// Sub-rounds a pool of `size` players plays per meeting: size - 1 for an
// even size, size for an odd one.
int amstSubRounds(int size);
// Every sub-round of the pool (amstSubRounds(members) times the round's
// roundmeetings); members[s] sits at seat s.
void genPoolGames(CompGroup& grp, Pairings& pt, int pool, const std::vector<int>& members);
// Sub-round srd by the Berger rule on the seats; the seat left over in an
// odd pool gets the bye. Every second series plays the colours swapped.
void genPoolSubRoundBerger(CompGroup& grp, Pairings& pt, int pool, int srd, const std::vector<int>& members);
// A bye for every member in every sub-round that the pool does not play
// but a pool of `target` players does.
void genPoolAbsences(CompGroup& grp, Pairings& pt, int pool, int target, const std::vector<int>& members);
