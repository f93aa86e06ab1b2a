/*
 * Writes a competition as XML, each method returning one piece of text that is joined in the order
 * of the calls. Start methods leave their element open and the matching End methods close it, so
 * the calls must nest: players with their games inside GROUP, rounds with theirs inside ROUNDS,
 * and both inside COMP. The first number given to element and indented grows by two with each
 * level. Players are referred to by number(), so the INDEX of a player, the OPPONENT of a game and
 * the WHITE and BLACK of a round's game agree.
 */
#include "reports/xmlreport.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "records/duel.h"
#include "records/plround.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

#include <cmath>

using namespace fedtext;

namespace {

// The formats of the file in one place.
const std::string xmlPlayerResults = playerTable("1=0==+=-.....");
const std::string xmlMemberResults = ".1=0+=-.";
const char* const xmlColours = "-wb";
const char* const xmlBirthdayFormat = "yyyy/MM/dd";
// Pads to four places: 5.5 is written with a blank before it, 10.5 without.
const char* const scoreFormat = "%4.1f";

std::string enumText(const std::vector<std::string>& table, int i)
{
    // An index outside the table gives an empty text, so the element is still written, without a
    // value.
    return i >= 0 && i < int(table.size()) ? table[size_t(i)] : std::string();
}

} // namespace

XMLReport::XMLReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0, 1 });
    reportChecks = bits({ 0, 5, 6, 7, 10 });
}

std::string XMLReport::StartComp()
{
    // Without a declared encoding an XML reader takes UTF-8 (or the mark);
    // a Windows-1252 file must name its own, or its accented names break it.
    std::string s = encoding() == encAnsi ? line("<?xml version=\"1.0\" encoding=\"windows-1252\" ?>")
                                          : line("<?xml version=\"1.0\" ?>");
    // COMP stays open until EndComp; everything written between the two lies inside it.
    s += line("<COMP>");
    s += element(2, "TOURNAMENT", comp.name);
    s += element(2, "STARTDATE", date(firstDate, comp.CompDateFormat()));
    s += element(2, "ENDDATE", date(lastDate, comp.CompDateFormat()));
    s += element(2, "PAIRINGSYSTEM", enumText(TXT_PAIRSYS, int(comp.pairingsyst)));
    s += element(2, "SITE", comp.site);
    s += element(2, "CITY", comp.city);
    s += element(2, "COUNTRY", comp.getFedName(-1));
    s += element(2, "SPEEDOFPLAY", comp.speedofplay);
    s += element(2, "ARBITER", comp.chiefArbiter);
    s += element(2, "DEPUTYARBITER", comp.deputyArbiter);
    s += element(2, "DATES", "");
    return s;
}

std::string XMLReport::EndComp()
{
    return line("</COMP>");
}

// Opens GROUP and leaves it open for the group's players, until EndPlayers closes it. The number
// of rounds comes from the report's roundCount and not from the group.
std::string XMLReport::StartPlayers(CompGroup& grp)
{
    std::string s = indented(2, "<GROUP>");
    s += element(4, "NAME", grp.groupName);
    s += element(4, "NRPLAYERS", std::to_string(grp.nrRated));
    s += element(4, "NRROUNDS", std::to_string(roundCount));
    return s;
}

std::string XMLReport::EndPlayers(CompGroup&)
{
    return indented(2, "</GROUP>");
}

// Leaves PLAYER open so that the games from ProcessPlayerDuel nest inside it. The games, score and
// average opponent rating are read from the report's members, not from pl, so they must hold this
// player's values before the call.
std::string XMLReport::StartPlayer(Rated& pl)
{
    std::string s = indented(4, "<PLAYER>");
    s += element(6, "INDEX", std::to_string(number(pl)));
    s += element(6, "PLAYERID", playerId(pl));
    s += element(6, "FIRSTNAME", pl.firstName);
    s += element(6, "PREFIX", pl.prefix);
    s += element(6, "LASTNAME", pl.famName);
    s += element(6, "GENDER", enumText(TXT_GENDER, pl.gender));
    s += element(6, "TITLE", comp.titleName(pl.title));
    s += element(6, "COUNTRY", pl.federation(-1));
    s += element(6, "BIRTHDAY", pl.birthdayInFormat(xmlBirthdayFormat, false));
    s += element(6, "RATING", rating(pl));
    s += element(6, "GAMES", std::to_string(games));
    s += element(6, "SCORE", formatText(scoreFormat, scr));
    s += element(6, "RANK", "");
    // Rounded to a whole number, halves away from zero: 1843.5 becomes 1844.
    s += element(6, "AVGOPPRTG", std::to_string(std::lround(avgopp)));
    return s;
}

std::string XMLReport::EndPlayer(Rated&)
{
    return indented(4, "</PLAYER>");
}

std::string XMLReport::ProcessPlayerDuel(Duel* g, Rated& pl)
{
    // A missing game and a game without an opponent are treated alike: both give the placeholder
    // below, so each call writes exactly one GAME element.
    const Rated* o = g ? g->Opponent(&pl) : nullptr;
    std::string s = indented(6, "<GAME>");
    if (o) {
        s += element(8, "OPPONENT", std::to_string(number(*o)));
        s += element(8, "COLOR", std::string(1, colourChar(*g, pl, xmlColours)));
        // Colour and result are asked for pl, so the same game reads differently under each of its
        // two players.
        s += element(8, "RESULT", std::string(1, ResultChar(*g, pl, xmlPlayerResults, xmlMemberResults)));
    } else {
        s += element(8, "OPPONENT", "0");
        s += element(8, "COLOR", "-");
        s += element(8, "RESULT", "-");
    }
    return s + indented(6, "</GAME>");
}

std::string XMLReport::StartRounds(CompGroup& grp)
{
    // The group's name is written again, because ROUNDS is an element of its own beside GROUP and
    // not inside it.
    return indented(2, "<ROUNDS>") + element(4, "NAME", grp.groupName);
}

std::string XMLReport::EndRounds(CompGroup&)
{
    return indented(2, "</ROUNDS>");
}

std::string XMLReport::StartRound(Plround& rd, int)
{
    // Leaves ROUND open for the games of ProcessRoundDuel; the round is identified by its name and
    // date, and the number passed in is not used.
    return indented(4, "<ROUND>") + element(6, "NAME", rd.roundName()) + element(6, "DATE", rd.dateString());
}

std::string XMLReport::EndRound(Plround&, int)
{
    return indented(4, "</ROUND>");
}

std::string XMLReport::ProcessRoundDuel(Duel& g)
{
    Rated* w = g.boardNumberCorrectedWhiteRated();
    Rated* b = g.boardNumberCorrectedBlackRated();
    // A game lacking either player adds nothing to the round, unlike in a player's list, where it
    // leaves a placeholder.
    if (!w || !b)
        return {};
    std::string s = indented(6, "<GAME>");
    s += element(8, "WHITE", std::to_string(number(*w)));
    s += element(8, "BLACK", std::to_string(number(*b)));
    // One result for the whole game, seen from White's side.
    s += element(8, "RESULT", std::string(1, ResultChar(g, *w, xmlPlayerResults, xmlMemberResults)));
    return s + indented(6, "</GAME>");
}
