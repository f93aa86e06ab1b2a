#include "pairing/buchholz.h"

#include "competition/competition.h"
#include "competition/compgroup.h"

bool genGamesBhlz(CompGroup& grp, Pairings& pt)
{
    switch (grp.competition().swissBhlzAlg) {
    case 0:
        return genGamesBhlz70(grp, pt);
    case 1:
        return genGamesBhlz150(grp, pt);
    default:
        return false;
    }
}
