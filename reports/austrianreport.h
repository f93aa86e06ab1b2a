#pragma once

#include "reports/groupreport.h"

#include <string>

// The result file of the Austrian federation (report type 3): one line per
// participant with its event, number, rating and identifier, followed by an
// entry per reported round (opponent's number and result).
class AustrianReport : public GroupReport
{
public:
    // Section participants; checks 1, 5, 10; no parameters.
    AustrianReport(Competition& comp, int tp);

protected:
    std::string StartPlayer(Rated& pl) override;
    std::string ProcessPlayerDuel(Duel* g, Rated& pl) override;
};
