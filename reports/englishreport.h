#pragma once

#include "reports/groupreport.h"

#include <string>

class Game;

// The result file of the English federation (report type 6): "#Key=value"
// lines with the event details, the player list of each group and the
// results of each round (or, in a team competition with members, of each
// match board by board). The officers and the time control are placeholders
// in braces, and the writer warns from the start that the file needs
// completing by hand.
class EnglishReport : public GroupReport
{
public:
    // Sections participants and rounds; checks 0, 1, 5, 7, 10; no
    // parameters; the warning about the placeholders.
    EnglishReport(Competition& comp, int tp);

protected:
    std::string StartComp() override;
    std::string EndComp() override;
    std::string StartPlayers(CompGroup& grp) override;
    std::string StartPlayer(Rated& pl) override;
    std::string StartRounds(CompGroup& grp) override;
    std::string ProcessRoundDuel(Duel& g) override;

private:
    const Game* lastMatch = nullptr; // the match whose boards are being written
};
