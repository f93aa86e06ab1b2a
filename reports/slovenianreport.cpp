#include "reports/slovenianreport.h"

#include "competition/competition.h"
#include "foundation/defaulttexts.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

#include <cmath>

using namespace fedtext;

namespace {

// The formats of the file in one place.
// first name, family name, federation, id, score, games, average opponent, birthday, club, rating change / K,
// event, rating
const char* const slovenianLineFormat = "%-20s %-20s %-3s %8s %4.1f %2d %4d %8s %-25s %6.2f %-8s %4s";
const char* const slovenianBirthdayFormat = "ddMMyyyy";
const int slovenianNameWidth = 20;
const int slovenianIdWidth = 8;
const int clubWidth = 25;
const int eventWidth = 8;

} // namespace

SlovenianReport::SlovenianReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0 });
    reportChecks = bits({ 5, 7, 10 });
}

std::string SlovenianReport::StartPlayer(Rated& pl)
{
    // A participant without a K factor has no rating change per K: 0, not a
    // division by zero.
    const double k = pl.kfactor();
    const double perK = std::fabs(k) < 0.001 ? 0.0 : pl.rtgdif() / k;
    return formatText(slovenianLineFormat, cut(pl.firstName, slovenianNameWidth),
        cut(pl.fullFamName(false), slovenianNameWidth), pl.federation(4), lastChars(playerId(pl), slovenianIdWidth),
        scr, games, int(std::lround(avgopp)), pl.birthdayInFormat(slovenianBirthdayFormat, false),
        cut(club(pl), clubWidth), perK, cut(comp.name, eventWidth), rating(pl));
}
