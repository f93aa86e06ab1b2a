#pragma once

#include "pairing/permutizer.h"
#include "pairing/playergroup.h"
#include "records/scorevector.h"

#include <cstdint>

class scoreGroup;

// A snapshot of a bracket's search state, so that a search can be resumed:
// the targets, acceptor counts, limits, quality values, B2 limits,
// transposition and exchange positions and the Permutizer; with the halves
// also S1, S2, the members and a waiting room. Copies by value.
class ScoreGroupSaveData
{
public:
    // Copies grp's state into the record; with withs1s2 also grp's s1, s2,
    // members (into elem) and wrm (into wrmelem; empty when wrm is null).
    void scoreGroupToSave(const PlayerGroup* wrm, const scoreGroup& grp, bool withs1s2);
    // The reverse copy; with withs1s2 grp's s1, s2 and members are restored
    // and, when wrm is given, wrm := wrmelem.
    void saveToScoreGroup(PlayerGroup* wrm, scoreGroup& grp, bool withs1s2) const;

    int mainTarget = 0, mainColTarget = 0, mainStrTarget = 0;
    int maxMainTarget = 0, maxMainColTarget = 0, maxMainStrTarget = 0;
    int hetTarget = 0, hetColTarget = 0, hetStrTarget = 0;
    int maxHetTarget = 0, maxHetColTarget = 0, maxHetStrTarget = 0;
    int allTarget = 0, allColTarget = 0, allStrTarget = 0;
    int maxAllTarget = 0, maxAllColTarget = 0, maxAllStrTarget = 0;
    int maxSplitTarget = 0, maxSplitColTarget = 0, maxSplitStrTarget = 0;
    int hetcw = 0, hetcb = 0, hetcws = 0, hetcbs = 0;
    int maincw = 0, maincb = 0, maincws = 0, maincbs = 0;
    int allcw = 0, allcb = 0, allcws = 0, allcbs = 0;
    int hetloss = 0;
    int tgtprfl = 0;
    int tgtxwrm = 0;
    double tgtqualk = 0;
    double bestqualk = -1.0;
    int hetFloatCrit = 0, mainFloatCrit = 0;
    int downfloats = 0, upfloats = 0;
    int b6dErrLim = 0, b5dErrLim = 0, b6uErrLim = 0, b5uErrLim = 0;
    ScoreVector bestqual, tgtqual;
    bool betterqualfound = false;
    int B2RelaxCrit = 1;
    int B2Violations = 0, B2ViolationsMax = 0, B2SViolations = 0, B2RViolations = 0;
    int hetIdx = -1, mainIdx = -1;
    int64_t nrxch = 0, xchcnt = 0, perm = 0, s1perm = 0, s2perm = 0, hetperm = 0;
    int64_t mindif = 0, maxdif = 0, tgtdif = 0;
    int64_t nxtnrxch = 0, nxtxchcnt = 0;
    PlayerGroup s1, s2, elem, wrmelem;
    Permutizer pmz;
};
