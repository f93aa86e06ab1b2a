#pragma once

#include "reports/groupreport.h"

#include <string>

// The result file of the world draughts federation (report type 2): an info
// section, then per group the participants and the results. Values the
// program does not know are written as placeholders in braces, and the
// writer warns from the start that the file needs completing by hand.
class FMJDReport : public GroupReport
{
public:
    // Sections participants and rounds; checks 0, 5, 10; no parameters; the
    // warning about the placeholders.
    FMJDReport(Competition& comp, int tp);

protected:
    std::string StartComp() override;
    std::string StartPlayers(CompGroup& grp) override;
    std::string EndPlayers(CompGroup& grp) override;
    std::string StartPlayer(Rated& pl) override;
    std::string StartRounds(CompGroup& grp) override;
    std::string EndRounds(CompGroup& grp) override;
    std::string EndRound(Plround& rd, int srd) override;
    std::string ProcessRoundDuel(Duel& g) override;
};
