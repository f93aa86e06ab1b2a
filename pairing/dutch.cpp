/*
 * Routes Dutch pairing requests to an engine and steps a half bracket through its orders. The walk
 * keeps no state of its own: the order lies in the player list, so startPerm must sort it before
 * nextPerm advances it, both with the same topdown.
 */
#include "pairing/dutch.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/settings.h"
#include "pairing/extengine.h"
#include "pairing/pairings.h"
#include "pairing/permorder.h"
#include "pairing/playergroup.h"
#include "pairing/swissengine.h"

bool genGamesRat(CompGroup& grp, Pairings& pt)
{
    return runSwissEngine(grp, pt, SWISS_DUTCH);
}

bool genGamesUSCF(CompGroup&, Pairings& pt)
{
    pt.failureText = txt(TXT_SWISS_VARIANT_NOT_IMPLEMENTED);
    return false;
}

bool genGamesExtRat(CompGroup& grp, Pairings& pt)
{
    // Every value other than DUTCH_BBP ends in genGamesJVFRat.
    return grp.competition().swissRtgAlg == DUTCH_BBP ? genGamesBBPRat(grp, pt) : genGamesJVFRat(grp, pt);
}

int startPerm(CompGroup& grp, PlayerGroup& s, bool topdown)
{
    const GroupSort method = grp.scoreGroupSortMethod(topdown);
    return permStart(s.elem, [&](int a, int b) { return grp.qcompare(a, b, method, 0); });
}

int nextPerm(CompGroup& grp, PlayerGroup& s, bool topdown, int idx)
{
    const GroupSort method = grp.scoreGroupSortMethod(topdown);
    return permNext(s.elem, idx, [&](int a, int b) { return grp.qcompare(a, b, method, 0); });
}
