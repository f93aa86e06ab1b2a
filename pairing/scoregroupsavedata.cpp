/*
 * Copies a bracket's search state into a record and back, so that a search can go on from where it
 * was saved. Both methods use the same field list, copyState, with the record and the bracket in
 * opposite roles. Only with withs1s2 do they go on to copy the halves, the members and the waiting
 * room.
 */
#include "pairing/scoregroupsavedata.h"

#include "pairing/scoregroup.h"

namespace {

// The saved state under the same names in both directions.
template <class D, class S> void copyState(D& d, const S& s)
{
    // A search field added to both types must be added to this list too, or a restore leaves the
    // bracket's later value in place.
    d.mainTarget = s.mainTarget;
    d.mainColTarget = s.mainColTarget;
    d.mainStrTarget = s.mainStrTarget;
    d.maxMainTarget = s.maxMainTarget;
    d.maxMainColTarget = s.maxMainColTarget;
    d.maxMainStrTarget = s.maxMainStrTarget;
    d.hetTarget = s.hetTarget;
    d.hetColTarget = s.hetColTarget;
    d.hetStrTarget = s.hetStrTarget;
    d.maxHetTarget = s.maxHetTarget;
    d.maxHetColTarget = s.maxHetColTarget;
    d.maxHetStrTarget = s.maxHetStrTarget;
    d.allTarget = s.allTarget;
    d.allColTarget = s.allColTarget;
    d.allStrTarget = s.allStrTarget;
    d.maxAllTarget = s.maxAllTarget;
    d.maxAllColTarget = s.maxAllColTarget;
    d.maxAllStrTarget = s.maxAllStrTarget;
    d.maxSplitTarget = s.maxSplitTarget;
    d.maxSplitColTarget = s.maxSplitColTarget;
    d.maxSplitStrTarget = s.maxSplitStrTarget;
    d.hetcw = s.hetcw;
    d.hetcb = s.hetcb;
    d.hetcws = s.hetcws;
    d.hetcbs = s.hetcbs;
    d.maincw = s.maincw;
    d.maincb = s.maincb;
    d.maincws = s.maincws;
    d.maincbs = s.maincbs;
    d.allcw = s.allcw;
    d.allcb = s.allcb;
    d.allcws = s.allcws;
    d.allcbs = s.allcbs;
    d.hetloss = s.hetloss;
    d.tgtprfl = s.tgtprfl;
    d.tgtxwrm = s.tgtxwrm;
    d.tgtqualk = s.tgtqualk;
    d.bestqualk = s.bestqualk;
    d.hetFloatCrit = s.hetFloatCrit;
    d.mainFloatCrit = s.mainFloatCrit;
    d.downfloats = s.downfloats;
    d.upfloats = s.upfloats;
    d.b6dErrLim = s.b6dErrLim;
    d.b5dErrLim = s.b5dErrLim;
    d.b6uErrLim = s.b6uErrLim;
    d.b5uErrLim = s.b5uErrLim;
    d.bestqual = s.bestqual;
    d.tgtqual = s.tgtqual;
    d.betterqualfound = s.betterqualfound;
    d.B2RelaxCrit = s.B2RelaxCrit;
    d.B2Violations = s.B2Violations;
    d.B2ViolationsMax = s.B2ViolationsMax;
    d.B2SViolations = s.B2SViolations;
    d.B2RViolations = s.B2RViolations;
    d.hetIdx = s.hetIdx;
    d.mainIdx = s.mainIdx;
    d.nrxch = s.nrxch;
    d.xchcnt = s.xchcnt;
    d.perm = s.perm;
    d.s1perm = s.s1perm;
    d.s2perm = s.s2perm;
    d.hetperm = s.hetperm;
    d.mindif = s.mindif;
    d.maxdif = s.maxdif;
    d.tgtdif = s.tgtdif;
    d.nxtnrxch = s.nxtnrxch;
    d.nxtxchcnt = s.nxtxchcnt;
    d.pmz = s.pmz;
}

} // namespace

void ScoreGroupSaveData::scoreGroupToSave(const PlayerGroup* wrm, const scoreGroup& grp, bool withs1s2)
{
    copyState(*this, grp);
    // Without the halves, s1, s2, elem and wrmelem keep what an earlier save put there. Restore
    // with withs1s2 only from a record last saved with it, or the new targets meet the old
    // players.
    if (!withs1s2)
        return;
    s1 = grp.s1;
    s2 = grp.s2;
    elem.elem = grp.elem;
    wrmelem.setgrp(wrm);
}

void ScoreGroupSaveData::saveToScoreGroup(PlayerGroup* wrm, scoreGroup& grp, bool withs1s2) const
{
    copyState(grp, *this);
    if (!withs1s2)
        return;
    grp.s1 = s1;
    grp.s2 = s2;
    grp.elem = elem.elem;
    // A record saved with a null wrm holds an empty wrmelem, so restoring it into a given waiting
    // room empties that room.
    if (wrm)
        wrm->elem = wrmelem.elem;
}
