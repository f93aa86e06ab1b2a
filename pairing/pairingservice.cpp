#include "pairing/pairingservice.h"

#include "competition/compgroup.h"
#include "pairing/pairings.h"

std::unique_ptr<PairingView> PairingService::openSession(GroupBase& grp, int rd, bool pairOnPeriod)
{
    auto* group = dynamic_cast<CompGroup*>(&grp);
    if (!group)
        return nullptr;
    return std::make_unique<Pairings>(*group, PairingOptions {}, nullptr, pairOnPeriod, rd);
}

bool PairingService::scheveningenSchedule(int, SchevSchedule&)
{
    return false;
}

void PairingService::reportScheveningen(const SchevSchedule&, const std::string&)
{
}
