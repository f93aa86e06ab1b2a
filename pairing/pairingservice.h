#pragma once

#include "records/pairingservices.h"

// What the pairing subsystem offers the records (PairingServices): the
// read-only session of the colour optimisation of a round is a pairing
// session (Pairings) with no options and no display, so it leaves the
// standings as it found them; the Scheveningen schedules are those of
// pairing/scheveningen.h. Install one in the competition
// (CompetitionView::pairingServices) for as long as the competition lives.
class PairingService : public PairingServices
{
public:
    // Null when grp is not a group of a competition.
    std::unique_ptr<PairingView> openSession(GroupBase& grp, int rd, bool pairOnPeriod) override;
    bool scheveningenSchedule(int size, SchevSchedule& out) override;
    void reportScheveningen(const SchevSchedule& schedule, const std::string& filename) override;
};
