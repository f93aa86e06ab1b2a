#include "reports/spanishreport.h"

#include "foundation/defaulttexts.h"
#include "records/rated.h"
#include "reports/fedreporttext.h"

using namespace fedtext;

namespace {

// The formats of the file in one place.
const char* const header = "local_id;initial_ranking;Name;Sex;country;birthdate;W;N;Rc";
// id, number, name, sex, federation, birthday, score, games, rating
const char* const spanishLineFormat = "%-10s;%4d;%-34s;%1s;%3s;%8s;%4.1f;%2d;%4s";
const char* const sexes = " F PTC "; // by gender: female, male (blank), program, team, centaur
const char* const spanishBirthdayFormat = "yy-MM-dd";
const int spanishIdWidth = 10;
const int spanishNameWidth = 34;

} // namespace

SpanishReport::SpanishReport(Competition& comp, int tp)
    : GroupReport(comp, tp)
{
    reportSections = bits({ 0 });
    reportChecks = bits({ 5, 7, 10 });
}

std::string SpanishReport::StartComp()
{
    return line(header);
}

std::string SpanishReport::StartPlayer(Rated& pl)
{
    const char sex = pl.gender >= 0 && pl.gender <= 6 ? sexes[pl.gender] : ' ';
    return formatText(spanishLineFormat, cut(playerId(pl), spanishIdWidth), number(pl),
        cut(pl.reportName(reporttype), spanishNameWidth), std::string(1, sex), pl.federation(4),
        pl.birthdayInFormat(spanishBirthdayFormat, false), scr, games, rating(pl));
}
