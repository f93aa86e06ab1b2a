#pragma once

#include "reports/esreport.h"

// The result file of the Czech federation (report type 5), in the layout it
// shares with the German one (ESReport).
class CzechReport : public ESReport
{
public:
    CzechReport(Competition& comp, int tp);

protected:
    std::string StartPlayer(Rated& pl) override;
    std::string legend() const override;
};
