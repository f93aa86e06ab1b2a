#pragma once

#include "reports/groupreport.h"

#include <string>

// The result file of the Spanish federation (report type 12): a header line
// and one ";"-separated line per participant with its totals over the
// reported rounds, no round entries.
class SpanishReport : public GroupReport
{
public:
    // Section participants; checks 5, 7, 10; no parameters.
    SpanishReport(Competition& comp, int tp);

protected:
    std::string StartComp() override;
    std::string StartPlayer(Rated& pl) override;
};
