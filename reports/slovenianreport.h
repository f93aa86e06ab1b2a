#pragma once

#include "reports/groupreport.h"

#include <string>

// The result file of the Slovenian federation (report type 11): one line per
// participant with its totals over the reported rounds, no round entries.
class SlovenianReport : public GroupReport
{
public:
    // Section participants; checks 5, 7, 10; no parameters.
    SlovenianReport(Competition& comp, int tp);

protected:
    std::string StartPlayer(Rated& pl) override;
};
