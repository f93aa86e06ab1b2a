#pragma once

#include "reports/groupreport.h"

#include <string>

// The generic XML result file (report type 1): an upper-case element format of
// the program's own, the participants of each group (GROUP) and then the
// rounds of each group (ROUNDS) inside one COMP element, two blanks of
// indentation per level and CR LF after each line.
//
// Every name and text from the competition is written as XML text (&, <, >
// and " as entities), so the file is well-formed whatever the names hold. A
// file in the Windows-1252 encoding says so in its declaration; in the other
// encodings the declaration names none (UTF-8 or a byte-order mark).
class XMLReport : public GroupReport
{
public:
    // Sections participants and rounds; checks 0, 5, 6, 7, 10; no parameters.
    XMLReport(Competition& comp, int tp);

protected:
    std::string StartComp() override;
    std::string EndComp() override;
    std::string StartPlayers(CompGroup& grp) override;
    std::string EndPlayers(CompGroup& grp) override;
    std::string StartPlayer(Rated& pl) override;
    std::string EndPlayer(Rated& pl) override;
    std::string ProcessPlayerDuel(Duel* g, Rated& pl) override;
    std::string StartRounds(CompGroup& grp) override;
    std::string EndRounds(CompGroup& grp) override;
    std::string StartRound(Plround& rd, int srd) override;
    std::string EndRound(Plround& rd, int srd) override;
    std::string ProcessRoundDuel(Duel& g) override;
};
