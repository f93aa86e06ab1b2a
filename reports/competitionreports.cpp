/*
 * Walks comp.groups and builds a short-lived GroupReports for each group, which writes straight
 * into the caller's doc; no state passes from one group to the next here, and without groups
 * nothing is written.
 */
#include "reports/competitionreports.h"

#include "competition/competition.h"
#include "reports/groupreports.h"

CompetitionReports::CompetitionReports(Competition& c)
    : comp(c)
{
}

void CompetitionReports::reportHistory(Document& doc, bool inclBoards)
{
    for (const auto& g : comp.groups)
        GroupReports(comp, *g).reportHistory(doc, inclBoards);
}

void CompetitionReports::reportAllRounds(Document& doc, bool inclBoards)
{
    for (const auto& g : comp.groups)
        GroupReports(comp, *g).reportAllRounds(doc, inclBoards);
}

void CompetitionReports::reportPGN(Document& doc, bool withMoves)
{
    for (const auto& g : comp.groups)
        GroupReports(comp, *g).reportPGN(doc, withMoves);
}
