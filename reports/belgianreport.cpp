/*
 * Writes a header for the competition and then one line of semicolon-separated fields for each
 * game that has both players. StartComp sets the running number back and ProcessRoundDuel raises
 * it, so the numbering continues across rounds.
 */
#include "reports/belgianreport.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "records/duel.h"
#include "records/plround.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
// sequence number, date, white's and black's id, white's result, names, team codes, ratings
const char* const belgianGameFormat = "%d;%s;%s;%s;%s;%s;%s;%s;%s;%s;%s";
const char* const belgianDateFormat = "dd/MM/yyyy";
const std::string belgianPlayerResults = playerTable("15055150...  ");
const std::string belgianMemberResults = ".150150.";

} // namespace

BelgianReport::BelgianReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 1 });
    reportChecks = bits({ 0, 1, 10 });
}

std::string BelgianReport::StartComp()
{
    // Set back here so that a second run of the same object numbers from 1 again.
    duelCount = 0;
    return line(";" + comp.name + ";" + comp.site) + line(";" + comp.id) + line(";" + comp.organisation)
        + line(comp.chiefArbiter) + line("") + line("***");
}

std::string BelgianReport::EndRound(Plround&, int)
{
    // Rounds get no closing line; each game line carries its round's date instead.
    return {};
}

std::string BelgianReport::ProcessRoundDuel(Duel& g)
{
    Rated* w = g.boardNumberCorrectedWhiteRated();
    Rated* b = g.boardNumberCorrectedBlackRated();
    if (!w || !b)
        return {};
    // Counted only after both players are found, so a skipped game leaves no gap in the numbers.
    ++duelCount;
    return line(
        formatText(belgianGameFormat, duelCount, date(g.pRound().date, belgianDateFormat), playerId(*w), playerId(*b),
            std::string(1, ResultChar(g, *w, belgianPlayerResults, belgianMemberResults)), w->reportName(reporttype),
            b->reportName(reporttype), comp.teamCode(w->pTeam()), comp.teamCode(b->pTeam()), rating(*w), rating(*b)));
}
