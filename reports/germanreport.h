#pragma once

#include "reports/esreport.h"

// The result file of the German federation (report type 7), in the layout it
// shares with the Czech one (ESReport).
class GermanReport : public ESReport
{
public:
    GermanReport(Competition& comp, int tp);

protected:
    std::string StartPlayer(Rated& pl) override;
    std::string legend() const override;
};
