#include "reports/czechreport.h"

#include "foundation/defaulttexts.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
const char* const czechLegendLine
    = " ttt. rrr nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv lll ffffffff "
      "pppppppp gggggg eeee dddd";
// number, rank, name, club, federation, alt id, id, birthday, alt rating, rating, the rating that counts
const char* const czechLineFormat = "%4d. %3d %-32s %-32s %3s %8s %-8s %6s %4d %4d %4d  ";
const char* const czechBirthdayFormat = "ddMMyy";
const int czechNameWidth = 32;
const int czechIdWidth = 8;

} // namespace

CzechReport::CzechReport(Competition& comp, int tp)
    : ESReport(comp, tp)
{
}

std::string CzechReport::legend() const
{
    return czechLegendLine;
}

std::string CzechReport::StartPlayer(Rated& pl)
{
    return formatText(czechLineFormat, number(pl), rank + 1, cut(pl.reportName(reporttype), czechNameWidth),
        cut(club(pl), czechNameWidth), pl.federation(4), altId(pl), orZero(cut(playerId(pl), czechIdWidth)),
        pl.birthdayInFormat(czechBirthdayFormat, false), pl.altrating, pl.initrating,
        pl.altrating != 0 ? pl.altrating : pl.initrating);
}
