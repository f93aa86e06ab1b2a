#pragma once

// What the native Dutch engines judge a bracket's pairing by besides pairs,
// colours and floats: the score differences its floaters carry (engine 15: a
// sum per bracket, tgtqualk and companions, smaller is better; engine 17: a
// descending list of differences compared lexicographically) and the
// refloats (floaters the next bracket cannot pair at all). The bounds of
// these measures, their targets and how a target is raised after a failure,
// engine 17's acceptance of the floaters handed to the next bracket, and the
// copy of a bracket's search state into another bracket.
//
// All take the bracket g of the session pt's run (pt.sgp) and, where named,
// its incoming waiting room; the group is the one being paired.

#include "records/scorevector.h"

#include <string>
#include <vector>

class CompGroup;
class Pairings;
class PlayerGroup;
class scoreGroup;

// maxprfl: with CheckFloatPairability and a next bracket, the players of
// g.initwrm and g.initgrp who cannot be paired with anybody of the next
// bracket, at most the players handed down and the next bracket's size;
// else 0.
void getRefloatLimits(CompGroup& grp, Pairings& pt, scoreGroup& g);

// minqualk and maxqualk of engine 15 for incoming room iwrm: for a merged
// bracket (SwissQualMerged) the squared score gaps of the best and the worst
// layout, else (SwissQualFloat) the sums of |score - bracket score| of the
// floaters that stay unpaired at best and at worst. 0 when the option is
// off.
void SRKGetQualLimits(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& iwrm);

// minqual and maxqual of engine 17 (descending vectors).
void SRZGetQualLimits(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& iwrm);

// A relaxation the options would refuse may still be taken: acceptRelaxForLSG
// and one of the last two brackets (for the native Dutch engines the last
// bracket must also be merged).
bool acceptRelax(CompGroup& grp, Pairings& pt, const scoreGroup& g);

// tgtprfl + 1 when allowed (true); otherwise tgtprfl := maxprfl + 1, which
// ends the caller's loop (false). Logs "Inc tgtprfl ".
bool incprfl(CompGroup& grp, Pairings& pt, scoreGroup& g, bool redo);

// tgtqualk := bestqualk when allowed and one was found (true); otherwise
// tgtqualk := maxqualk + 1 (false). bestqualk := -1 in both cases.
bool inctgtqual(CompGroup& grp, Pairings& pt, scoreGroup& g, bool redo);

// tgtqual := bestqual when allowed and a better one was found.
bool SRZInctgtqual(CompGroup& grp, Pairings& pt, scoreGroup& g, bool redo);

// TARGET log line of engine 17's quality target.
void SRZReportQuality(const scoreGroup& g, const std::string& tag);

// Engine 17: targets back to their best values; always true.
bool SRZResetPairingRequirements(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm);
// Engine 17: one relaxation step; false when nothing is left to relax.
bool SRZRelaxPairingRequirements(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm);
// Engine 17, a bracket's own relaxation where its quality is that of the
// floaters it leaves (not merged, not the last, SwissQualFloat, floaters
// coming in) or that of all its pairs and players left (merged, the last,
// an odd number of players with the floaters, so one takes the bye;
// SwissQualMerged, floaters coming in): the heterogeneous target and the
// quality target taken next are those with the least pairing score
// differences (pairingDifferences; a merged bracket's quality itself) among
// the heterogeneous targets of the current all-pairs target whose search has
// not run out: the target just searched with the best quality it missed,
// the others searched before with the best quality theirs missed, and the
// highest not yet searched with the best it may reach (minqual; a lower one
// leaves more over and never does better). When every one has run out the
// all-pairs target is relaxed as SRZRelaxPairingRequirements does; a bracket
// of another kind relaxes only so. Relaxing the heterogeneous target only
// once its qualities have run out would pair more incoming floaters where
// that leaves a higher one over. `order` belongs to the bracket step
// (empty at its start).
struct HetTargetOrder
{
    int allTarget = -1; // the all-pairs target the entries are for; -1 none
    int unsearched = -1; // the heterogeneous targets 0..unsearched were not searched
    std::vector<char> open; // [hetTarget] above unsearched: its search has not run out
    std::vector<ScoreVector> next; // [hetTarget] above unsearched: the quality to search it with
};
bool SRZRelaxOwnRequirements(
    CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm, HetTargetOrder& order);
// The pairing score differences of a candidate of the bracket g (not
// merged) with incoming room wrm that pairs g.allTarget pairs, het of them
// with incoming floaters, and leaves the floaters whose differences to the
// bracket's score are q: each incoming floater paired counts its
// difference, each one left over its difference plus a point, each member
// left over a point (a floater counts his score above one point under the
// bracket's), each pair of members 0. Descending; as long for every het.
void pairingDifferences(
    CompGroup& grp, const scoreGroup& g, const PlayerGroup& wrm, int het, const ScoreVector& q, ScoreVector& out);
// Engine 17: whether the bracket accepts the room wrm from the bracket above
// (for the last bracket, with the bye).
bool SRZAcceptQual(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm);
bool SRZAcceptLastGroupQual(CompGroup& grp, Pairings& pt, scoreGroup& g, const PlayerGroup& wrm);

// g takes ogrp's search state (targets, limits, counters, quality values,
// exchange and transposition positions); with full also the maxima, the
// acceptor counts, hetloss, topdown and index. Members, quality bounds,
// maxprfl and the owned lists, saves and sets are never copied.
void setStatus(scoreGroup& g, const scoreGroup& ogrp, bool full);
