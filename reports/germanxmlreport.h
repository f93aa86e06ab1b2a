#pragma once

#include "reports/groupreport.h"

#include <string>

// The tournament import file of the German federation's rating system (report
// type 8, root element "dewis"), always UTF-8 with byte-order mark: per group
// the tournament section (event data and the dates of the reported rounds),
// the participants and then the played games. Two blanks of indentation per
// level, CR LF after each line; every name and text is written as XML text,
// so the file is well-formed whatever the names hold.
class GermanXMLReport : public GroupReport
{
public:
    // The schema the federation's import checks the file against.
    static constexpr const char* schemaLocation = "https://dewis.schachbund.de/services/files/xml/tournamentImport.xsd";

    // Sections participants and rounds; checks 0, 5, 6, 7, 10; no parameters.
    GermanXMLReport(Competition& comp, int tp);

    int encoding() const override; // UTF-8 with mark

protected:
    std::string StartComp() override;
    std::string EndComp() override;
    std::string StartGroup(CompGroup& grp) override;
    std::string StartPlayers(CompGroup& grp) override;
    std::string EndPlayers(CompGroup& grp) override;
    std::string StartPlayer(Rated& pl) override;
    std::string EndPlayer(Rated& pl) override;
    std::string StartRounds(CompGroup& grp) override;
    std::string EndRounds(CompGroup& grp) override;
    std::string EndRound(Plround& rd, int srd) override;
    std::string ProcessRoundDuel(Duel& g) override;
};
