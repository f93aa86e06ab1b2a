#pragma once

#include "reports/groupreport.h"

#include <string>

// The layout the Czech and the German federation share (report types 5 and
// 7): per group the event name, the "ES" line with the counts, a legend, one
// line per participant with an entry per reported round (result, colour,
// opponent's number), and a closing block with the event data. The two
// differ only in the legend and the participant line.
class ESReport : public GroupReport
{
public:
    // Section participants; checks 0, 5, 7, 10; no parameters.
    ESReport(Competition& comp, int tp);

protected:
    std::string StartPlayers(CompGroup& grp) override;
    std::string EndPlayers(CompGroup& grp) override;
    std::string ProcessPlayerDuel(Duel* g, Rated& pl) override;

    // The legend line under the "ES" line.
    virtual std::string legend() const = 0;
};
