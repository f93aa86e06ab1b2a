#pragma once

#include "reports/groupreport.h"

#include <string>

// The result file of the Belgian federation (report type 4): a short event
// header and then one line per played game, numbered through the whole file.
class BelgianReport : public GroupReport
{
public:
    // Section rounds; checks 0, 1, 10; no parameters.
    BelgianReport(Competition& comp, int tp);

    int duelCount = 0; // games written so far; StartComp sets it to 0

protected:
    std::string StartComp() override;
    std::string EndRound(Plround& rd, int srd) override;
    std::string ProcessRoundDuel(Duel& g) override;
};
