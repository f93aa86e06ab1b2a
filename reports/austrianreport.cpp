/*
 * Builds a participant's line in fixed-width columns: StartPlayer writes the opening ones and
 * ProcessPlayerDuel a six-character entry for a game.
 */
#include "reports/austrianreport.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "records/duel.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
const char* const austrianLineFormat = "%03s %4s %3d %4s %5s"; // "011", event id, number, rating, id
const char* const austrianGameFormat = " %3d %1s"; // opponent's number, result
// Six blanks, as wide as an entry of austrianGameFormat (1 + 3 + 1 + 1), so that later rounds stay
// in their columns.
const char* const austrianNoGame = "      ";
const int austrianIdWidth = 5;
const std::string austrianPlayerResults = playerTable("21011210...  ");
const std::string austrianMemberResults = ".210210.";

} // namespace

AustrianReport::AustrianReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0 });
    reportChecks = bits({ 1, 5, 10 });
}

std::string AustrianReport::StartPlayer(Rated& pl)
{
    // The identifier is cut to its column's 5 characters because %5s pads a short text but does
    // not shorten a long one.
    return formatText(
        austrianLineFormat, "011", comp.id, number(pl), rating(pl), orZero(cut(playerId(pl), austrianIdWidth)));
}

std::string AustrianReport::ProcessPlayerDuel(Duel* g, Rated& pl)
{
    // A missing duel and one without an opponent for pl both leave the entry blank.
    if (!g || !g->Opponent(&pl))
        return austrianNoGame;
    return formatText(austrianGameFormat, opponentNumber(*g, pl),
        std::string(1, ResultChar(*g, pl, austrianPlayerResults, austrianMemberResults)));
}
