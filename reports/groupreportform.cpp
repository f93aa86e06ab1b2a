/*
 * Holds the choices of the result-file dialog and turns them into the value list that the report
 * dispatcher receives. showForm fills the lists and defaults, and enableComponents then derives
 * the control states from the choices, so it has to run again after each change. startReport saves
 * two choices to the settings, checks the rounds and hands over values(). writeRatingReport is the
 * other end of that path: it unpacks the same positions, so both must agree on the RV_ indices.
 */
#include "reports/groupreportform.h"

#include "competition/competition.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "records/plround.h"
#include "reports/groupreport.h"
#include "reports/reporter.h"

#include <cmath>

namespace {

// The report types as the format list numbers them (RatingReportType).
enum : int
{
    fmtFide = 0,
    fmtFmjd = 2,
    fmtCzech = 5,
    fmtEngland = 6,
    fmtGermany = 7,
    fmtGermanyXml = 8,
    fmtItaly = 9,
    fmtNetherlands = 10,
};

// A position in this array is what dateSep and the settings hold, so reordering it would change
// the meaning of stored choices.
const char* const dateSeparators[] = { ".", "/", "-" };

// The round-range choices need a first round, and the last not before it.
bool roundRange(int range)
{
    // Dates and period count too, so a group without rounds blocks OK for these ranges as well.
    return range == TGroupReportForm::rangeRounds || range == TGroupReportForm::rangeDates
        || range == TGroupReportForm::rangePeriod;
}

} // namespace

TGroupReportForm::TGroupReportForm() = default;

std::vector<std::string> TGroupReportForm::dateSepNames()
{
    return { dateSeparators[0], dateSeparators[1], dateSeparators[2] };
}

void TGroupReportForm::showForm(const Competition& comp)
{
    if (firstShow)
        reportRange = rangeSelectedGroup;
    nameFormat = theSettings->reportNameFormat;
    dateSep = theSettings->fideDateSep;
    firstDate = comp.startDate;
    lastDate = comp.endDate;

    roundNames.clear();
    if (const CompGroup* g = comp.selectedGroup())
        for (int i = 0; i < g->nrrounds(); ++i)
            roundNames.push_back(g->round(i)->displayName());
    firstRound = roundNames.empty() ? -1 : 0;
    // Nine rounds give 0 and 8; an empty list gives -1 here as well, which enableComponents takes
    // as no round.
    lastRound = int(roundNames.size()) - 1;

    periodNames.clear();
    for (const auto& p : comp.periods)
        periodNames.push_back(p->name);
    period = int(periodNames.size()) - 1;

    firstShow = false;
    enableComponents(comp);
}

void TGroupReportForm::enableComponents(const Competition& comp)
{
    // The range may be changed here, so this has to come before the flags below that are worked
    // out from it.
    switch (reportFormat) {
    case fmtFmjd:
    case fmtCzech:
    case fmtGermany:
    case fmtGermanyXml:
    case fmtItaly:
        // These files describe one group: a whole competition cannot go in.
        if (reportRange == rangeCompetition)
            reportRange = rangeSelectedGroup;
        rangeEnabled = true;
        break;
    case fmtEngland:
        // The earlier range is not remembered: going on to a format of the default branch leaves
        // "Competition" selected.
        reportRange = rangeCompetition;
        rangeEnabled = false;
        break;
    default:
        rangeEnabled = true;
    }

    roundsVisible = reportRange == rangeRounds;
    datesVisible = reportRange == rangeDates;
    periodVisible = reportRange == rangePeriod;
    const CompGroup* g = comp.selectedGroup();
    roundsEnabled = roundsVisible && g && g->nrrounds() > 0;

    dateSepEnabled = reportFormat == fmtFide || reportFormat == fmtNetherlands;

    okEnabled = true;
    if (roundRange(reportRange) && (firstRound < 0 || lastRound < firstRound))
        okEnabled = false;
    // FIDE mode insists on "/" (position 1), name format 0 and a range below the whole
    // competition. England forces that very range above, so it can't be confirmed in this mode.
    if (comp.fideMode && (dateSep != 1 || reportRange == rangeCompetition || nameFormat != 0))
        okEnabled = false;
}

bool TGroupReportForm::startReport(Competition& comp, const Dispatcher& dispatch)
{
    // Stored before the check, so both choices are kept even when the report is refused.
    theSettings->fideDateSep = dateSep;
    theSettings->reportNameFormat = nameFormat;
    if (!allowReportCreation(comp))
        return false;
    if (dispatch)
        dispatch(destination(), RC_RATING_REPORT, values());
    return true;
}

bool TGroupReportForm::allowReportCreation(Competition& comp) const
{
    RoundCheck checks { 1, 2, 4, 5 };
    // Exactly one of the two is added: 3 in FIDE mode, 21 otherwise.
    checks.add(comp.fideMode ? 3 : 21);
    if (reportRange == rangeCompetition) {
        // Stops at the first group that fails; the groups after it are not checked.
        for (const auto& g : comp.groups)
            if (!g->compok(0, g->nrrounds() - 1, checks))
                return false;
        return true;
    }
    CompGroup* g = comp.selectedGroup();
    if (!g)
        return true; // nothing to check; the dispatcher refuses a report without a group
    if (reportRange == rangeRounds)
        return g->compok(firstRound, lastRound, checks);
    // Dates and period are not translated into rounds here: for them, as for the selected group,
    // all its rounds are checked.
    return g->compok(0, g->nrrounds() - 1, checks);
}

std::vector<int> TGroupReportForm::values() const
{
    std::vector<int> v(size_t(reportContentValueCount(RC_RATING_REPORT)));
    v[RV_RATING_FORMAT] = reportFormat;
    v[RV_RATING_RANGE] = reportRange;
    v[RV_RATING_FIRST_ROUND] = firstRound;
    v[RV_RATING_LAST_ROUND] = lastRound;
    v[RV_RATING_FIRST_DATE] = int(std::lround(firstDate));
    v[RV_RATING_LAST_DATE] = int(std::lround(lastDate));
    v[RV_RATING_PERIOD] = period;
    // Going through unsigned char keeps the code from turning negative where char is signed; "/"
    // gives 47.
    v[RV_RATING_DATE_SEPARATOR] = int(static_cast<unsigned char>(dateSepChar()));
    v[RV_RATING_NAME_FORMAT] = nameFormat;
    v[RV_RATING_IDENTIFIER] = reportId;
    return v;
}

int TGroupReportForm::destination() const
{
    // List positions start at 0 and destinations at 1, so 0, 1, 2 become 1, 2, 3; an unknown
    // position counts as a file.
    switch (reportType) {
    case toMail:
        return 2;
    case toScreen:
        return 3;
    default:
        return 1;
    }
}

char TGroupReportForm::dateSepChar() const
{
    if (dateSep < 0 || dateSep > 2)
        return '/';
    return dateSeparators[dateSep][0];
}

bool writeRatingReport(const std::string& fn, const std::vector<int>& v, CompGroup& grp)
{
    // A list that is too short is no error: each value it lacks reads as 0.
    const auto at = [&v](ReportValue i) { return size_t(i) < v.size() ? v[size_t(i)] : 0; };
    return GroupReport::createRatingReport(grp.competition(), &grp, fn, at(RV_RATING_FORMAT), at(RV_RATING_RANGE),
        at(RV_RATING_FIRST_ROUND), at(RV_RATING_LAST_ROUND), DateTime(at(RV_RATING_FIRST_DATE)),
        DateTime(at(RV_RATING_LAST_DATE)), at(RV_RATING_PERIOD), char(at(RV_RATING_DATE_SEPARATOR)),
        at(RV_RATING_NAME_FORMAT), at(RV_RATING_IDENTIFIER));
}
