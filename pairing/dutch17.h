#pragma once

// The native Dutch Swiss engine, version 17. Like engine 15 it pairs a
// round bracket by bracket from the top, each bracket together with the
// players floating into it, under a cascade of targets relaxed step by step.
// It differs in what it judges: the score differences a bracket leaves are a
// descending list compared element by element (not a sum), B2 colour
// violations are counted apart for players at the colour limit (B2S) and
// the rest (B2R), repeated floats carry their own quality lists, and a
// bracket's result stands only when the next bracket accepts what it hands
// down (relaxing, then merging the remaining brackets, when it does not).
//
// What is the same as engine 15 is taken from it: the bracket order walk,
// the remainder collection and the hopeless test (pairing/dutch15.h).
//
// Every method that pairs returns its pairs: the bracket's target with the
// games in the round, or fewer and none of its games left in the round.
// Every loop ends as soon as the session reports a failure.

#include "pairing/dutch15.h"
#include "pairing/playergroup.h"

class CompGroup;
class Competition;
class Pairings;
class scoreGroup;
class ScoreVector;

// Pairs round pt.pairinground() of grp with engine 17; true when the engine
// made pt.adjtarget pairs and the session did not fail.
bool genGamesZRat170(CompGroup& grp, Pairings& pt);

class Dutch17
{
public:
    Dutch17(CompGroup& grp, Pairings& pt);

    // Builds the brackets, pairs them from the top and frees them.
    bool run();

    // --- target cascade; owrm receives the bracket's unpaired players
    int SRZPairScoreGroup(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRZPairScoreGroup3(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRZPairScoreGroupOnPairQuality(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRZPairScoreGroupOnRelaxTarget(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);
    int SRZPairScoreGroupOnRelaxTarget2(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode);
    int SRZPairScoreGroupOnColTarget(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode);
    int SRZPairScoreGroupOnColTarget2(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode);
    int SRZPairScoreGroupOnFloatTarget(
        PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo, bool tryMode);

    // --- candidates under fixed targets: the pairs of the accepted
    // candidate, or fewer; redo continues after the one accepted last time.
    int SRZPairScoreGroupOnTargets(PlayerGroup& owrm, PlayerGroup& iwrm, scoreGroup& g, bool fromtop, bool redo);

    // --- candidate generators
    int SRZPairFloaters(PlayerGroup& owrm, const PlayerGroup& iwrm, scoreGroup& g);
    int SRZPairFloatSet(PlayerGroup& owrm, PlayerGroup& f, scoreGroup& g);
    int SRZPairRemainders(PlayerGroup& wrm, scoreGroup& r);
    int SRZPairXChHomoGroup(scoreGroup& r);
    // The longer of s1 and s2 is permuted from nidx on; nidx is -1 when its
    // orders are exhausted (the list is then back in its first order).
    int SRZPairXPoseS1S2(scoreGroup& g, PlayerGroup& s1, PlayerGroup& s2, int grptype, int target, int coltarget,
        int strtarget, int b2Sviol, int b2Rviol, int b5uviol, int b6uviol, int b5dviol, int b6dviol, int cw, int cb,
        int cws, int cbs, bool topdown, int& nidx);
    // One pass S1[k] against S2[k]; with dopchk a power check after each
    // pair proves whether the rest can still succeed. eidx is the last
    // position examined when it fails.
    int SRZPairS1S2(scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, int target, int coltarget,
        int strtarget, int b2Sviol, int b2Rviol, int b5uviol, int b6uviol, int b5dviol, int b6dviol, int cw, int cb,
        int cws, int cbs, bool dopchk, int& eidx);

    int totalPairs = 0;

private:
    struct PassCount
    {
        int pairs = 0, colh = 0, strh = 0, eU = 0, eu = 0, eD = 0, ed = 0, b2s = 0, b2r = 0;
    };
    bool bracketStep(int i, int kind, PlayerGroup& w, PlayerGroup& wout, int& a, int& h, ScoreVector& q);
    bool reasonable(const scoreGroup& g, int i, bool success);
    bool remainingPairable(const PlayerGroup& wout, int i);
    bool powerCheck(const scoreGroup& g, const PlayerGroup& s1, const PlayerGroup& s2, int grptype, int p, int target,
        int coltarget, int strtarget, int b5dviol, int b6dviol, int cw, int cb, int cws, int cbs, const PassCount& c);
    void candidateQuality(const PlayerGroup& iwrm, const scoreGroup& g, int ngames, ScoreVector& q);
    bool candidateFloats(const PlayerGroup& iwrm, scoreGroup& g, int ngames);
    int nrsgp() const;
    scoreGroup& sg(int i) const;
    int floatFlags(int pl) const;

    CompGroup& grp;
    Pairings& pt;
    Competition& comp;
    Dutch15 shared; // the bracket order walk and the helpers both engines use
};
