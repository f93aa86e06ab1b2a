/*
 * Writes a result file of comma-separated lines framed by section markers. The base class's report
 * drives the steps: StartComp once, then the participants of the groups, then in a second pass
 * their results. StartPlayer leaves its line open because the inherited EndPlayer adds the line
 * end, whereas ProcessRoundDuel returns whole lines. The results name the participants by the same
 * running number that StartPlayer writes.
 */
#include "reports/fmjdreport.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/duel.h"
#include "records/individual.h"
#include "records/plround.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
const char* const fmjdDateFormat = "dd/MM/yyyy";
const int fmjdNameWidth = 30; // event name and place
const int refereeWidth = 25;
const int personWidth = 17; // first and last name of a participant

// Plain lower-case ASCII, as the federation's import takes names.
std::string plain(const std::string& s)
{
    return lowerAscii(theTools.baseString(s));
}

std::string systemType(const Competition& c)
{
    // Tested before the pairing system, so such a tournament is TEAMS even when it is paired as a
    // Swiss.
    if (c.isIndividualsTournament())
        return "TEAMS";
    switch (c.pairingsyst) {
    case SYSTEM_SWISS:
        return "SWISS";
    case SYSTEM_ROBIN:
        return "ROUND";
    default:
        return "OTHER";
    }
}

} // namespace

FMJDReport::FMJDReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0, 1 });
    reportChecks = bits({ 0, 5, 10 });
    // Added before report runs, so warnings() is not empty and createRatingReport returns false
    // for this type even when the checks find nothing.
    msg.addMessage(txt(TXT_WARN_FIX_BRACES));
}

std::string FMJDReport::StartComp()
{
    std::string s = line("<section Info>");
    s += line("name = " + plain(cut(comp.name, fmjdNameWidth)));
    s += line("played from = " + date(comp.startDate, fmjdDateFormat));
    s += line("played to = " + date(comp.endDate, fmjdDateFormat));
    s += line("type = " + systemType(comp));
    s += line("national championship = {Add Y or N}");
    s += line("women championship = {Add Y or N}");
    s += line("name of referee = " + plain(cut(comp.chiefArbiter, refereeWidth)));
    s += line("place = " + plain(cut(comp.city, fmjdNameWidth)));
    s += line("country = " + comp.countrycode);
    s += line("remarks = <remark>");
    // The memo keeps its case and full length, unlike the names above; line keeps each entry on
    // one line.
    for (const auto& l : comp.Compmemo.Lines)
        s += line(theTools.baseString(l));
    s += line("</end  remark>");
    s += line("winner = " + lowerAscii("{Add winner here}"));
    s += line("</end info>");
    return s;
}

std::string FMJDReport::StartPlayers(CompGroup&)
{
    return line("<section  players>");
}

std::string FMJDReport::EndPlayers(CompGroup&)
{
    return line("</end players>");
}

std::string FMJDReport::StartPlayer(Rated& pl)
{
    const bool member = dynamic_cast<const Individual*>(&pl) != nullptr;
    const std::string gender = pl.gender == 1 ? "F" : pl.gender == 2 ? "M" : "";
    // The score is written in half points: 3 wins and 2 draws give 3 * 2 + 2 = 8. The rank counts
    // from 0 inside the program, hence the + 1, and a team member gets 0. Names are converted
    // before the cut, so the 17 characters are counted on the converted text; trimming removes the
    // blank that an empty prefix leaves.
    return orZero(playerId(pl)) + "," + std::to_string(number(pl)) + "," + altId(pl) + ","
        + std::to_string(member ? 0 : rank + 1) + "," + std::to_string(pl.wins * 2 + pl.draws) + ","
        + lowerAscii(cut(theTools.baseString(pl.firstName), personWidth)) + ","
        + lowerAscii(cut(theTools.baseString(trimmed(pl.prefix + " " + pl.famName)), personWidth)) + ","
        + pl.countrycode + "," + pl.birthdayInFormat(fmjdDateFormat, false) + "," + gender;
}

std::string FMJDReport::StartRounds(CompGroup&)
{
    return line("<section results>");
}

std::string FMJDReport::EndRounds(CompGroup&)
{
    return line("</end results>");
}

std::string FMJDReport::EndRound(Plround&, int)
{
    // The base class would add an empty line after each subround.
    return {};
}

std::string FMJDReport::ProcessRoundDuel(Duel& g)
{
    // This is the round's number in the competition, not its place in the report: a report of
    // rounds 4 to 6 writes 4, 5 and 6.
    return line(std::to_string(g.pRound().index + 1) + "," + std::to_string(whiteNumber(g)) + ","
        + std::to_string(blackNumber(g)) + "," + g.reportResult(rtFmjd));
}
