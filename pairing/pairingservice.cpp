/*
 * Hands requests on: a session becomes a Pairings on the group, and Scheveningen calls go to free
 * functions.
 */
#include "pairing/pairingservice.h"

#include "competition/compgroup.h"
#include "pairing/pairings.h"
#include "pairing/scheveningen.h"

std::unique_ptr<PairingView> PairingService::openSession(GroupBase& grp, int rd, bool pairOnPeriod)
{
    auto* group = dynamic_cast<CompGroup*>(&grp);
    if (!group)
        return nullptr;
    return std::make_unique<Pairings>(*group, PairingOptions {}, nullptr, pairOnPeriod, rd);
}

bool PairingService::scheveningenSchedule(int size, SchevSchedule& out)
{
    // The leading :: selects the free function; without it the method would call itself.
    return ::scheveningenSchedule(size, out);
}

void PairingService::reportScheveningen(const SchevSchedule& schedule, const std::string& filename)
{
    ::reportScheveningen(schedule, filename);
}
