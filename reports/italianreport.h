#pragma once

#include "reports/groupreport.h"

#include <string>

// The result file of the Italian federation (report type 9): per group a
// header of event lines, then one comma-separated line per participant with
// its rating data and an entry per reported round.
class ItalianReport : public GroupReport
{
public:
    // Section participants; checks 0, 2, 5, 7, 10; no parameters.
    ItalianReport(Competition& comp, int tp);

protected:
    std::string StartPlayers(CompGroup& grp) override;
    std::string EndPlayers(CompGroup& grp) override;
    std::string StartPlayer(Rated& pl) override;
    std::string ProcessPlayerDuel(Duel* g, Rated& pl) override;
};
