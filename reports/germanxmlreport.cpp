/*
 * Builds the XML import file from fixed tags and escaped values, in the order in which the base
 * class calls the steps. StartComp opens the root element and EndComp closes it; in between come
 * the tournament data and participants, then the games. Several elements are opened in one step
 * and closed in another, so the steps depend on each other. Games refer to participants by the
 * number from StartPlayer and to rounds by their place among the reported ones.
 */
#include "reports/germanxmlreport.h"

#include "competition/competition.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/textbasics.h"
#include "records/board.h"
#include "records/duel.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
const char* const germanXmlDateFormat = "yyyy-MM-dd";
const char* const matchTime = "<matchtime>00:00:00.0</matchtime>";

std::string tableText(const std::vector<std::string>& table, int i)
{
    // A result code outside the table gives an empty text instead of reading past its end.
    return i >= 0 && i < int(table.size()) ? table[size_t(i)] : std::string();
}

// The game's result as the import reads it: a game by its result code, a
// board by its board result code.
std::string resultText(const Duel& g)
{
    // The result is taken after the board's colour reversal, as whiteNumber and blackNumber are;
    // mixing the two views would credit the wrong side.
    const int r = g.boardNumberCorrectedResult();
    if (dynamic_cast<const Board*>(&g))
        return tableText(TXT_RESCHOICE_SHORT, r);
    return tableText(TXT_RES_SHORT, r);
}

} // namespace

GermanXMLReport::GermanXMLReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0, 1 });
    reportChecks = bits({ 0, 5, 6, 7, 10 });
}

int GermanXMLReport::encoding() const
{
    // Fixed here rather than taken from the settings, because the XML declaration in StartComp
    // names UTF-8.
    return encUtf8;
}

std::string GermanXMLReport::StartComp()
{
    return line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        + line("<dewis xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"")
        + line(std::string("xmlns:dwz=\"") + schemaLocation + "\">");
}

std::string GermanXMLReport::EndComp()
{
    return line("</dewis>");
}

std::string GermanXMLReport::StartGroup(CompGroup& grp)
{
    // The base class calls StartGroup in both sections; without this test the tournament data
    // would be written a second time before the games.
    if (CurrentSection != 0)
        return {};
    const bool roundRobin = comp.pairingsyst == SYSTEM_ROBIN;
    // The first letter tells an individuals' tournament (T) from others (S), the second a round
    // robin (R) from every other system (W).
    const char* type = comp.isIndividualsTournament() ? (roundRobin ? "TR" : "TW") : (roundRobin ? "SR" : "SW");
    std::string s = indented(2, "<tournamentSection>");
    s += indented(4, "<tournament>");
    s += element(6, "label", comp.name);
    s += element(6, "type", type);
    s += element(6, "rounds", std::to_string(roundCount));
    // report has set roundCount and resolved lastDate for this group before it calls StartGroup.
    s += element(6, "endDate", date(lastDate, germanXmlDateFormat));
    s += indented(6, "<notes>");
    s += element(8, "timecontrol", comp.speedofplay);
    s += element(8, "arbitrator", comp.chiefArbiter);
    if (!trimmed(comp.deputyArbiter).empty())
        s += element(8, "arbitrator", comp.deputyArbiter);
    s += indented(6, "</notes>");
    s += indented(4, "</tournament>");
    s += indented(4, "<appointments>");
    int n = 0;
    for (int i = firstRound; i <= lastRound; ++i) {
        const Plround* rd = grp.round(i);
        if (!rd || !includeRound(*rd))
            continue;
        s += indented(6, "<appointment>");
        // n counts only the included rounds, so a report of rounds 4 to 6 numbers them 1 to 3.
        // ProcessRoundDuel numbers its games the same way, and the two must stay in step.
        s += element(8, "round", std::to_string(++n));
        s += element(8, "matchday", date(rd->date, germanXmlDateFormat));
        s += indented(8, matchTime);
        s += indented(6, "</appointment>");
    }
    s += indented(4, "</appointments>");
    return s + indented(2, "</tournamentSection>");
}

std::string GermanXMLReport::StartPlayers(CompGroup&)
{
    // EndPlayers closes only the inner element; playerSection stays open until EndRounds has
    // written the games, so this type needs both sections.
    return indented(2, "<playerSection>") + indented(4, "<players>");
}

std::string GermanXMLReport::EndPlayers(CompGroup&)
{
    return indented(4, "</players>");
}

std::string GermanXMLReport::StartPlayer(Rated& pl)
{
    std::string s = indented(6, "<player>");
    s += element(8, "noPlayer", std::to_string(number(pl)));
    s += element(8, "id", playerId(pl));
    s += element(8, "surname", trimmed(pl.prefix + " " + pl.famName));
    s += element(8, "forename", pl.firstName);
    s += element(8, "dob", date(pl.dateOfBirth, germanXmlDateFormat));
    s += element(8, "vkz", "");
    s += element(8, "club", club(pl));
    s += element(8, "noMember", "");
    s += element(8, "idFide", altId(pl));
    s += element(8, "rating", rating(pl));
    // The player element is still open; EndPlayer closes it after the base class has written the
    // round texts, which are empty for this type.
    return s;
}

std::string GermanXMLReport::EndPlayer(Rated&)
{
    return indented(6, "</player>");
}

std::string GermanXMLReport::StartRounds(CompGroup&)
{
    return indented(4, "<games>");
}

std::string GermanXMLReport::EndRounds(CompGroup&)
{
    return indented(4, "</games>") + indented(2, "</playerSection>");
}

std::string GermanXMLReport::EndRound(Plround&, int)
{
    // Suppresses the base class's empty line between the rounds.
    return {};
}

std::string GermanXMLReport::ProcessRoundDuel(Duel& g)
{
    // A game with a missing side is left out, since its number would be 0, which no participant
    // has.
    if (!g.boardNumberCorrectedWhiteRated() || !g.boardNumberCorrectedBlackRated())
        return {};
    std::string s = indented(6, "<game>");
    s += element(8, "round", std::to_string(RoundSeqNumber + 1));
    s += element(8, "noWhite", std::to_string(whiteNumber(g)));
    s += element(8, "noBlack", std::to_string(blackNumber(g)));
    s += element(8, "result", resultText(g));
    return s + indented(6, "</game>");
}
