#include "pairing/dutch.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/settings.h"
#include "pairing/dutch15.h"
#include "pairing/dutch17.h"
#include "pairing/extengine.h"
#include "pairing/pairings.h"
#include "pairing/permorder.h"
#include "pairing/playergroup.h"

bool genGamesRat(CompGroup& grp, Pairings& pt)
{
    switch (grp.competition().swissRtgAlg) {
    case 0:
        return genGamesKRat150(grp, pt);
    case 1:
    case 3:
    case 4:
        return genGamesExtRat(grp, pt);
    case 2:
        return genGamesZRat170(grp, pt);
    default:
        return false;
    }
}

bool genGamesUSCF(CompGroup&, Pairings& pt)
{
    pt.failureText = txt(TXT_SWISS_VARIANT_NOT_IMPLEMENTED);
    return false;
}

bool genGamesExtRat(CompGroup& grp, Pairings& pt)
{
    return grp.competition().swissRtgAlg == 4 ? genGamesBBPRat(grp, pt) : genGamesJVFRat(grp, pt);
}

int startPerm(CompGroup& grp, PlayerGroup& s, bool topdown)
{
    const int method = grp.scoreGroupSortMethod(topdown);
    return permStart(s.elem, [&](int a, int b) { return grp.qcompare(a, b, method, 0); });
}

int nextPerm(CompGroup& grp, PlayerGroup& s, bool topdown, int idx)
{
    const int method = grp.scoreGroupSortMethod(topdown);
    return permNext(s.elem, idx, [&](int a, int b) { return grp.qcompare(a, b, method, 0); });
}
