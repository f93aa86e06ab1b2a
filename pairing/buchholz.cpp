/*
 * Passes the call on to the shared Swiss runner with SWISS_BUCHHOLZ.
 */
#include "pairing/buchholz.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/swissengine.h"

bool genGamesBhlz(CompGroup& grp, Pairings& pt)
{
    return runSwissEngine(grp, pt, SWISS_BUCHHOLZ);
}
