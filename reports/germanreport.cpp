#include "reports/germanreport.h"

#include "foundation/defaulttexts.h"
#include "records/competitionview.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
const char* const germanLegendLine
    = " ttt. rrr nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv lll ffffffffff "
      "pppppppppp gggggggg eeee dddd  zzzzz mmmm";
// number, rank, name, club, federation, alt id, id, birthday, alt rating, rating, team code, (empty)
const char* const germanLineFormat = "%4d. %3d %-32s %-32s %3s %10s %-10s %8s %4d %4d  %5s %4s ";
const char* const germanBirthdayFormat = "ddMMyyyy";
const int germanNameWidth = 32;
const int germanIdWidth = 8;
const int teamCodeWidth = 5;

// A player's team code, or a member's team's identifier.
std::string teamCode(const Rated& pl)
{
    if (dynamic_cast<const Individual*>(&pl))
        return pl.pPlayer().playerId;
    if (const auto* p = dynamic_cast<const Player*>(&pl))
        return pl.comp().teamCode(p->team);
    return {};
}

} // namespace

GermanReport::GermanReport(Competition& comp, int tp)
    : ESReport(comp, tp)
{
}

std::string GermanReport::legend() const
{
    return germanLegendLine;
}

std::string GermanReport::StartPlayer(Rated& pl)
{
    return formatText(germanLineFormat, number(pl), rank + 1, cut(pl.reportName(reporttype), germanNameWidth),
        cut(club(pl), germanNameWidth), pl.federation(4), altId(pl), orZero(cut(playerId(pl), germanIdWidth)),
        pl.birthdayInFormat(germanBirthdayFormat, false), pl.altrating, pl.initrating,
        lastChars(teamCode(pl), teamCodeWidth), "");
}
