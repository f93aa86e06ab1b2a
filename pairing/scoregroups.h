#pragma once

// The score groups (brackets) of a Swiss pairing run: cutting the players,
// in pairing order, into brackets, merging brackets, estimating the players
// each bracket must pass down, marking who may float up or down, gathering
// the waiting room for the next bracket, and the log lines that frame the
// pairing of one bracket.
//
// The brackets of a run live in its session (Pairings::sgp), from
// createScoreGroups to removeScoreGroups, normally within one engine call;
// grp.nrsgp always equals pt.sgp.size() after each operation here, and every
// bracket's index is its position in pt.sgp (a merge renumbers the brackets
// that move, so no later step mistakes a moved bracket for the last one).
// The float criterion these operations set is the run's own
// (Pairings::maxFloatCrit); the competition's options are never changed.

#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"

class CompGroup;
class Pairings;

// Builds pt.sgp from the group's pairingrank, skipping players who are not
// available; a new bracket starts wherever qcompare(..., SORT_SCORE_GROUP, order) (the
// score-group criteria of rank order `order`) tells two players apart. Sets
// each member's plScGrp, logs the count and sets grp.byeOppScore (the last
// bracket's score - 1, or 0 without brackets). Returns the number of
// brackets.
int createScoreGroups(CompGroup& grp, Pairings& pt, int order);
// Fills sg from pairing-order position first (advanced to the start of the
// next bracket); pt null takes every player. Returns the bracket's size.
int createScoreGroup(CompGroup& grp, int order, scoreGroup& sg, int idx, const Pairings* pt, int& first, int& last);
// Frees every bracket (grp.nrsgp is left for the next createScoreGroups).
void removeScoreGroups(CompGroup& grp, Pairings& pt);
// Appends bracket csgp + 1 to bracket csgp (which takes its score and
// becomes merged; mergeln is its size before). Out of range: log line,
// false, nothing changed.
bool mergeScoreGroupWithNext(CompGroup& grp, Pairings& pt, int csgp);
bool mergeScoreGroupWithPrevious(CompGroup& grp, Pairings& pt, int csgp);
// Merges every bracket after csgp + 1 into bracket csgp + 1.
bool mergeRemainingScoreGroups(CompGroup& grp, Pairings& pt, int csgp);
// The first bracket whose leader has at most half the points possible after
// rd rounds (only with a pairing order of one score-group criterion, Score
// or Points); otherwise nrsgp div 2.
int findMedianScoreGroup(CompGroup& grp, Pairings& pt, int rd);
// floatNeed of every bracket, lastGroupFloatNeed of the last.
void calcFloatNeed(CompGroup& grp, Pairings& pt);
// The run's float criterion (0 with ignoreFloats, else 4) into
// pt.maxFloatCrit, and every member's upfloatAble / downfloatAble.
void determineFloatability(CompGroup& grp, Pairings& pt);
// plScGrp of every member of bracket i := i.
void setPairingScoreGroups(CompGroup& grp, Pairings& pt);
// Sums over positions first..last of g: |plScGrp - refr|, resp.
// |primaryScore - refr|; 0 when last < first.
int getReferenceGrpDiff(const Pairings& pt, const PlayerGroup& g, int first, int last, int refr);
double getReferenceScrDiff(const CompGroup& grp, const PlayerGroup& g, int first, int last, double refr);
// With resetWrm empties wrm; appends the available members of g (may be
// null) in their order.
void addToWaitRoom(PlayerGroup& wrm, const PlayerGroup* g, const Pairings& pt, bool resetWrm);
// wrm := the available members of s1, then of s2, sorted by the bracket
// order (scoreGroupSortMethod(topdown)).
void collectWaitRoom(
    CompGroup& grp, PlayerGroup& wrm, const PlayerGroup& s1, const PlayerGroup& s2, bool topdown, const Pairings& pt);
// Removes from p1 (last to first) every player who can be paired with nobody
// in p1 or p2, logging each; nextcount counts those of them who, when p1 is
// a bracket with a next bracket, cannot be paired there either. Returns how
// many were removed.
int removeUnpairables(CompGroup& grp, Pairings& pt, PlayerGroup& p1, const PlayerGroup& p2, int& nextcount);
// What dueColor adds up over a group's members' due colours.
enum class DueColourSum
{
    Signed = 0, // the due colours with their signs
    DueBlack = 1, // the number of members due black
    DueWhite = 2, // the number of members due white
};
// Over g's members' dueColor (-1 black, 0 none, +1 white), as `what` says.
int dueColor(const PlayerGroup& g, DueColourSum what, const Pairings& pt);
// The PAIRING log lines that frame a bracket; wrm may be null.
void logScoreGroupStart(const PlayerGroup* wrm, const scoreGroup& sgrp);
void logScoreGroupEnd(const PlayerGroup* wrm, const scoreGroup& sgrp, const Pairings& pt, int npairs);
// Whether a bracket's B2 colour limit may be relaxed in round rd (from 0):
// only from the last planned round on, and never with forceApplyColBal. The
// bracket is not used.
bool allowB2Relax(const CompGroup& grp, const scoreGroup* p, int rd);
