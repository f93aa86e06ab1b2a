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
    int variant;
    int alg;
    SwissPairingFunction pair;
};

constexpr Binding kBindings[] = {
    { SWISS_DUTCH, DUTCH_OVRANDO15, genGamesKRat150 },
    { SWISS_DUTCH, DUTCH_JAVAFO1, genGamesJVFRat },
    { SWISS_DUTCH, DUTCH_OVRANDO17, genGamesZRat170 },
    { SWISS_DUTCH, DUTCH_JAVAFO2, genGamesJVFRat },
    { SWISS_DUTCH, DUTCH_BBP, genGamesBBPRat },
    { SWISS_BUCHHOLZ, BUCHHOLZ_OVRANDO7, genGamesBhlz70 },
    { SWISS_BUCHHOLZ, BUCHHOLZ_OVRANDO15, genGamesBhlz150 },
    { SWISS_BURSTEIN, BURSTEIN_OVRANDO15, genGamesBurstOvd150 },
    { SWISS_BURSTEIN, BURSTEIN_BBP, genGamesBBPBurst },
    { SWISS_BURSTEIN, BURSTEIN_OVRANDO17, genGamesBurstOvd170 },
};

} // namespace

SwissPairingFunction pairingFunction(const SwissEngine& e)
{
    for (const auto& b : kBindings)
        if (b.variant == e.variant && b.alg == e.alg)
            return b.pair;
    return nullptr;
}

bool runSwissEngine(CompGroup& grp, Pairings& pt, int variant)
{
    Competition& c = grp.competition();
    const int* alg = engineOption(c, variant);
    const SwissEngine* e = alg ? findSwissEngine(variant, *alg) : nullptr;
    const SwissPairingFunction pair = e ? pairingFunction(*e) : nullptr;
    return pair && pair(grp, pt);
}
