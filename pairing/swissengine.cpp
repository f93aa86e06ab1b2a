/*
 * Chooses and calls the pairing code for a Swiss run. runSwissEngine gets the table row for the
 * variant from engineOf, pairingFunction looks the row up in kBindings, and the function found
 * pairs the group.
 */
#include "pairing/swissengine.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/buchholz.h"
#include "pairing/burstein.h"
#include "pairing/dutch15.h"
#include "pairing/dutch17.h"
#include "pairing/extengine.h"
#include "records/swissengines.h"

namespace {

struct Binding
{
    EngineKey engine;
    SwissPairingFunction pair;
};

// Keys may share a function, as DUTCH_JAVAFO1 and DUTCH_JAVAFO2 do; a key listed twice would get
// its first row.
constexpr Binding kBindings[] = {
    { DUTCH_OVRANDO15, genGamesKRat150 },
    { DUTCH_JAVAFO1, genGamesJVFRat },
    { DUTCH_OVRANDO17, genGamesZRat170 },
    { DUTCH_JAVAFO2, genGamesJVFRat },
    { DUTCH_BBP, genGamesBBPRat },
    { BUCHHOLZ_OVRANDO7, genGamesBhlz70 },
    { BUCHHOLZ_OVRANDO15, genGamesBhlz150 },
    { BURSTEIN_OVRANDO15, genGamesBurstOvd150 },
    { BURSTEIN_BBP, genGamesBBPBurst },
    { BURSTEIN_OVRANDO17, genGamesBurstOvd170 },
};

} // namespace

SwissPairingFunction pairingFunction(const SwissEngine& e)
{
    for (const auto& b : kBindings)
        if (e.is(b.engine))
            return b.pair;
    return nullptr;
}

bool runSwissEngine(CompGroup& grp, Pairings& pt, SwissVariant variant)
{
    const SwissEngine* e = engineOf(grp.competition(), variant);
    const SwissPairingFunction pair = e ? pairingFunction(*e) : nullptr;
    // False covers both no function found and a function that returned false.
    return pair && pair(grp, pt);
}
