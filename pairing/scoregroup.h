#pragma once

#include "pairing/permutizer.h"
#include "pairing/playergroup.h"
#include "pairing/playergroupset.h"
#include "records/scorevector.h"

#include <cstdint>

class Pairings;
class scoreGroup;

// The search state of a bracket that a save takes and gives back whole by
// assignment (ScoreGroupSaveData): targets and their upper bounds, colour
// acceptors, float and B2 limits, quality targets, transposition and
// exchange positions and the Permutizer. What a save must not touch (the
// counts of the last pass, the bracket's make-up, the float qualities of
// engine 17) stays in scoreGroup.
struct ScoreGroupSearch
{
    int mainTarget = 0, mainColTarget = 0, mainStrTarget = 0;
    int maxMainTarget = 0, maxMainColTarget = 0, maxMainStrTarget = 0;
    int hetTarget = 0, hetColTarget = 0, hetStrTarget = 0;
    int maxHetTarget = 0, maxHetColTarget = 0, maxHetStrTarget = 0;
    int allTarget = 0, allColTarget = 0, allStrTarget = 0;
    int maxAllTarget = 0, maxAllColTarget = 0, maxAllStrTarget = 0;
    int maxSplitTarget = 0, maxSplitColTarget = 0, maxSplitStrTarget = 0; // for the current split

    // Players accepting white (cw) / black (cb) with tolerance 0, and with
    // tolerance 1 (cws, cbs): heterogeneous part, homogeneous part, all.
    int hetcw = 0, hetcb = 0, hetcws = 0, hetcbs = 0;
    int maincw = 0, maincb = 0, maincws = 0, maincbs = 0;
    int allcw = 0, allcb = 0, allcws = 0, allcbs = 0;

    int hetloss = 0;
    int tgtxwrm = 0; // Buchholz engines
    int tgtprfl = 0; // refloat target (engine 15)

    double tgtqualk = 0;
    double bestqualk = -1.0; // -1: none found
    ScoreVector tgtqual, bestqual; // engine 17
    bool betterqualfound = false;

    int hetFloatCrit = 0, mainFloatCrit = 0; // the run's float criterion, taken at reset
    int downfloats = 0; // players leaving the bracket downwards
    int upfloats = 0; // members playing an incoming floater (engine 15)

    int b6dErrLim = 0, b5dErrLim = 0, b6uErrLim = 0, b5uErrLim = 0;

    int B2RelaxCrit = 1;
    int B2Violations = 0, B2ViolationsMax = 0; // engine 15
    int B2SViolations = 0, B2RViolations = 0; // engine 17

    int hetIdx = -1, mainIdx = -1; // transposition positions; -1 exhausted

    int64_t nrxch = 0; // players exchanged between S1 and S2
    int64_t xchcnt = 0; // exchange counter within nrxch
    int64_t s1perm = 0, s2perm = 0; // ranks of the S1 and S2 subsets of the current exchange
    int64_t hetperm = 0; // rank of the current subset of incoming floaters
    int64_t perm = 0; // split rank of other engines
    int64_t mindif = 0, maxdif = 0, tgtdif = 0; // position-sum differences (engine 17)
    int64_t nxtnrxch = 0, nxtxchcnt = 0; // the next exchange (engine 17)

    Permutizer pmz;

    bool operator==(const ScoreGroupSearch&) const = default;
};

// A snapshot of a bracket's search state, so that a search can be resumed;
// with the halves also S1, S2, the members and a waiting room. Copies by
// value.
class ScoreGroupSaveData
{
public:
    // Takes grp's state; with withs1s2 also grp's s1, s2, members (into
    // elem) and wrm (into wrmelem; empty when wrm is null).
    void scoreGroupToSave(const PlayerGroup* wrm, const scoreGroup& grp, bool withs1s2);
    // The reverse; with withs1s2 grp's s1, s2 and members come back and,
    // when wrm is given, wrm := wrmelem.
    void saveToScoreGroup(PlayerGroup* wrm, scoreGroup& grp, bool withs1s2) const;

    ScoreGroupSearch state;
    PlayerGroup s1, s2, elem, wrmelem;
};

// One score bracket of a Swiss pairing run: its members (the inherited
// list) and the whole search state the engines keep in it (the part a save
// takes inherited from ScoreGroupSearch): targets and their
// upper bounds, float and colour limits, counters, quality bounds, the S1/S2
// halves with the exchange and transposition position, and saved copies of
// that state. Brackets are made, merged and freed by the run's bracket
// construction (pairing/scoregroups.h); the engines call the operations
// below. The bracket owns everything it holds; copies are by value.
//
// Targets come in three parts: "main" (pairs among the bracket's own
// players: homogeneous), "het" (pairs of an incoming floater with a member)
// and "all" (the whole bracket), each as pairs, colour hits (every colour
// preference met, tolerance 0) and strong hits (the strong preferences met,
// tolerance 1).
class scoreGroup : public PlayerGroup, public ScoreGroupSearch
{
public:
    int index = -1; // position in the run's brackets (0 = top); -1 until assigned

    int floatNeed = 0; // members that must float down (estimate)
    int lastGroupFloatNeed = 0; // the same for the last bracket, with the bye

    int allpairs = 0; // pairs kept by the last bracket step

    int colhits = 0, strhits = 0; // of the last S1/S2 pass
    int b2err = 0, b2serr = 0, b2rerr = 0; // B2 colour errors of the last pass
    // Float errors of the last pass: up/down float repeated from the
    // previous round (B5) or from two rounds before (B6).
    int B5uErr = 0, B6uErr = 0, B5dErr = 0, B6dErr = 0;
    int wrmElem = 0; // Buchholz engines
    int maxprfl = 0; // refloat limit (engine 15)

    double score = 0; // primary score of the lowest member; a merge takes the lower bracket's
    double minqualk = 0, maxqualk = 0;
    ScoreVector minqual, maxqual; // engine 17

    int unpairables = 0, nextunpairables = 0;

    int mainb6dErrLim = 0, mainb5dErrLim = 0, mainb6uErrLim = 0, mainb5uErrLim = 0;
    // Float qualities of engine 17: best found, target, measured.
    ScoreVector b6dBestQual, b5dBestQual, b6uBestQual, b5uBestQual;
    ScoreVector b6dtgtQual, b5dtgtQual, b6utgtQual, b5utgtQual;
    ScoreVector b6dQual, b5dQual, b6uQual, b5uQual;
    bool fqCanImprove = false;

    int mainB2Violations = 0; // engine 15
    int mainB2SViolations = 0, mainB2RViolations = 0; // engine 17

    bool trymode = false; // in a trial run (engine 17)
    bool merged = false; // made by merging brackets
    bool topdown = false; // members ordered from the top
    bool homofied = false; // treated as homogeneous although floaters come in
    int obtains = 0; // extra players the last bracket receives (engine 15)
    int mergeln = 0; // members that came from the upper bracket (the first mergeln)

    PlayerGroup initwrm; // the incoming room as the bracket step started
    PlayerGroup initgrp; // the members as the bracket step started
    PlayerGroup s1, s2;
    ScoreGroupSaveData homoSave, hetSave, trySave, colTrySave;
    PlayerGroupSet wrfailures; // outgoing rooms known to fail further down

    // --- operations

    // Resets targets and limits for a bracket step: maxima from the
    // session's estimates (members, and the incoming room wrm when given),
    // every target at its maximum, the float criterion of the run, limits at
    // 0, the members sorted by the bracket order (fromtop: top-down), and the
    // splitting restarted with s1sz players in S1 (len div 2 when omitted or
    // negative). wrm may be null.
    void resetsgp(Pairings& pt, const PlayerGroup* wrm, bool fromtop);
    void resetsgp(Pairings& pt, const PlayerGroup* wrm, bool fromtop, int s1sz);
    // nrxch and xchcnt to 0, then splitGroupRat.
    void resetSplitting(Pairings& pt, int s1sz);
    // Also nxtnrxch, nxtxchcnt to 0, then SRZSplitGroupRat.
    void SRZResetSplitting(Pairings& pt, int s1sz);
    // S1/S2 by the current exchange, engine 15 order: a non-zero xchcnt
    // first steps (s1perm, s2perm) one place along the anti-diagonals. The
    // caller counts xchcnt up and moves to the next nrxch once it reaches
    // C(s1sz, nrxch) x C(len - s1sz, nrxch). s1sz < 0: len div 2.
    void splitGroupRat(Pairings& pt, int s1sz);
    // S1/S2 by the next exchange, engine 17 order (increasing difference of
    // the exchanged position sums); advances nxtnrxch/nxtxchcnt.
    void SRZSplitGroupRat(Pairings& pt, int s1sz);
    // maxSplitTarget, maxSplitColTarget, maxSplitStrTarget for the current
    // split.
    void setSplitTargets(Pairings& pt, int s1sz);
    // Splits of the other engines: by a subset rank of p members counted
    // from the bottom (both halves come out bottom first), or by the tuple
    // of pmz (position i goes to s2 when pmz.holds(i) == rev).
    void splitPerm(int p, int64_t prm);
    void splitPerm(const Permutizer& pm, bool rev);
    // Whether the incoming floaters (isize of them) are paired as if the
    // bracket were homogeneous.
    bool treatAsHomo(const Pairings& pt, int isize) const;
    // 0 when treatAsHomo, else min(isize, len).
    int maxHetPairs(const Pairings& pt, int isize) const;
    // Whether a trial run is allowed for this bracket (the competition's
    // sgTrying).
    bool allowTry(const Pairings& pt) const;
};
