/*
 * Writes the group heading, the duel entries and the closing block of a fixed-column file.
 * StartPlayers takes its fourth line from the subclass's legend, and the participant lines are
 * left to the subclass as well.
 */
#include "reports/esreport.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "records/duel.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
const char* const countsFormat = "%2s%4d%3d%2d"; // "ES", participants, sub-rounds, 1
const char* const esGameFormat = " %1s%1s%3d"; // result, colour, opponent's number
// As wide as an entry of esGameFormat, so the round columns stay aligned: result "1", colour "W"
// and opponent 12 give " 1W 12", also six characters.
const char* const esNoGame = "  :  0";
const char* const esColours = ":WB";
const char* const esDateFormat = "yyyy/MM/dd";
const std::string esPlayerResults = playerTable("1R0RR+R-...  ");
const std::string esMemberResults = ".1R0+R-.";

} // namespace

ESReport::ESReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0 });
    reportChecks = bits({ 0, 5, 7, 10 });
}

std::string ESReport::StartPlayers(CompGroup& grp)
{
    return line(comp.name) + line("") + line(formatText(countsFormat, "ES", grp.nrRated, subRoundCount, 1))
        + line(legend());
}

std::string ESReport::EndPlayers(CompGroup&)
{
    return line("###") + line("Name: " + comp.name) + line("Ort: " + comp.city)
        + line("Datum(s): " + date(firstDate, esDateFormat) + std::string(8, ' ') + date(lastDate, esDateFormat))
        + line("Züge(1):      Züge(2):     Züge(3):") + line("Turnierleitung:" + comp.organisation)
        + line("Schiedsrichter:" + comp.chiefArbiter);
}

std::string ESReport::ProcessPlayerDuel(Duel* g, Rated& pl)
{
    // The null test must come first, as the second test calls through g; a duel without an
    // opponent also counts as no game.
    if (!g || !g->Opponent(&pl))
        return esNoGame;
    return formatText(esGameFormat, std::string(1, ResultChar(*g, pl, esPlayerResults, esMemberResults)),
        std::string(1, colourChar(*g, pl, esColours)), opponentNumber(*g, pl));
}
