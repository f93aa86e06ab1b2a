// The statistics of a group: its games by result, its absences by reason, the
// play rate and the rating figures, as a section of a report document and in
// the information window.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/infoform.h"
#include "foundation/tools.h"
#include "records/document.h"
#include "records/resultcodes.h"

#include <string>
#include <vector>

namespace {

// Cell widths of the statistics table.
constexpr int STAT_LABEL_WIDTH = 30;
constexpr int STAT_NUMBER_WIDTH = 8;

// A figure that is a share of a total: its label and count.
struct StatShare
{
    TextId label;
    int count;
};

// A rating figure: its label and value (rounded when shown).
struct StatRating
{
    TextId label;
    double value;
};

// The figures of rounds 0..rd of a group.
struct StatFigures
{
    int games = 0;
    std::vector<StatShare> results; // white wins, draws, black wins, other results
    int absences = 0;
    std::vector<StatShare> absenceReasons; // six reasons, the last the others
    std::vector<StatRating> ratings; // start mean and deviation, current mean and deviation

    double playRate() const
    {
        return theTools.perc(2 * games, 2 * games + absences);
    }
};

StatFigures statFigures(const CompGroup& g, int rd)
{
    StatFigures f;
    f.games = g.nrgames(rd);
    const int whiteWins = g.calcGameAmount({ RES_WHITE_WINS, RES_FORF_WHITE_WINS }, rd);
    const int blackWins = g.calcGameAmount({ RES_BLACK_WINS, RES_FORF_BLACK_WINS }, rd);
    const int draws = g.calcGameAmount(
        { RES_DRAW, RES_DRAW_PLUS_MINUS, RES_DRAW_MINUS_PLUS, RES_WHITE_DRAWS_BLACK_LOSES, RES_WHITE_LOSES_BLACK_DRAWS,
            RES_FORF_DRAW, RES_FORF_WHITE_DRAWS_BLACK_LOSES, RES_FORF_WHITE_LOSES_BLACK_DRAWS },
        rd);
    f.results = { { TXT_STAT_WHITE_WINS, whiteWins }, { TXT_STAT_DRAWS, draws }, { TXT_STAT_BLACK_WINS, blackWins },
        { TXT_STAT_OTHER_RESULTS, f.games - whiteWins - blackWins - draws } };

    // A player who is no member (yet, or any more) was never expected to play.
    f.absences = g.nrAbsences(rd) - g.calcAbsAmount({ ABS_NO_MEMBER }, rd);
    f.absenceReasons = { { TXT_STAT_ABSENT_WITHOUT_MSG, g.calcAbsAmount({ ABS_NO_MSG }, rd) },
        { TXT_STAT_ABSENT_WITH_MSG, g.calcAbsAmount({ ABS_WITH_MSG }, rd) },
        { TXT_STAT_ABSENT_FOR_CLUB, g.calcAbsAmount({ ABS_FOR_CLUB }, rd) },
        { TXT_STAT_ABSENT_CLUB_OTHER_DAY, g.calcAbsAmount({ ABS_CLUB_OTHER_DAY }, rd) },
        { TXT_STAT_PABS, g.calcAbsAmount({ ABS_PAIRING_BYE, ABS_MANUAL_BYE }, rd) } };
    int other = f.absences;
    for (const StatShare& s : f.absenceReasons)
        other -= s.count;
    f.absenceReasons.push_back({ TXT_STAT_OTHER_ABSENCES, other });

    double avgStart = 0, sdStart = 0, avgCurrent = 0, sdCurrent = 0;
    g.avgStartRating(avgStart, sdStart, false, false);
    g.avgCurrentRating(avgCurrent, sdCurrent, false, false);
    f.ratings = { { TXT_STAT_AVG_START_RATING, avgStart }, { TXT_STAT_STDDEV_START_RATING, sdStart },
        { TXT_STAT_AVG_CURRENT_RATING, avgCurrent }, { TXT_STAT_STDDEV_CURRENT_RATING, sdCurrent } };
    return f;
}

// A rating figure as shown: a whole number, halves to even.
int wholeRating(double v)
{
    return int(theTools.roundval(v, true, 0));
}

std::string statTitleLine(const CompGroup& g)
{
    const Competition& c = g.competition();
    return c.name + " - " + c.site + " - " + g.groupName;
}

// One row of the table: the label, and a count and a percentage when given
// (an empty cell of their width otherwise).
void statRow(Document& doc, TextId label, const std::string& count, const std::string& percentage)
{
    doc.startTableRow();
    doc.writeCell(txt(label), STAT_LABEL_WIDTH, CellAlignment::Left);
    doc.writeCell(count, STAT_NUMBER_WIDTH, CellAlignment::Right);
    if (!percentage.empty())
        doc.writeCell(percentage, STAT_NUMBER_WIDTH, CellAlignment::Right);
    doc.endTableRow();
}

std::string statPercentage(int count, int total)
{
    return formatText("%7.2f", theTools.perc(count, total));
}

// "label: count (p%)" with the percentage of total to one decimal.
std::string statShareLine(const StatShare& s, int total)
{
    return txt(s.label) + ": " + std::to_string(s.count) + " (" + formatText("%.1f", theTools.perc(s.count, total))
        + "%)";
}

std::string statLine(TextId label, const std::string& value)
{
    return txt(label) + ": " + value;
}

} // namespace

void CompGroup::reportStatistics(Document& doc, int rd, bool calc)
{
    if (calc)
        calcranking(rd, {}, competition().mainorder, -1);
    const StatFigures f = statFigures(*this, rd);
    doc.writeline(statTitleLine(*this));
    doc.writeline("");
    doc.startTable(false);
    doc.startTableRow();
    doc.writeCell(txt(TXT_STAT_GROUP), STAT_LABEL_WIDTH, CellAlignment::Left);
    doc.writeCell(groupName, STAT_LABEL_WIDTH, CellAlignment::Left);
    doc.endTableRow();
    statRow(doc, TXT_STAT_GAMES_PLAYED, std::to_string(f.games), "");
    for (const StatShare& s : f.results)
        statRow(doc, s.label, std::to_string(s.count), statPercentage(s.count, f.games));
    statRow(doc, TXT_STAT_TOTAL_ABSENCES, std::to_string(f.absences), "");
    for (const StatShare& s : f.absenceReasons)
        statRow(doc, s.label, std::to_string(s.count), statPercentage(s.count, f.absences));
    statRow(doc, TXT_STAT_PLAY_RATE, "", formatText("%7.2f", f.playRate()));
    for (const StatRating& r : f.ratings)
        statRow(doc, r.label, std::to_string(wholeRating(r.value)), "");
    doc.endTable();
}

void CompGroup::showStatistics(int rd, TInfoForm& info)
{
    calcranking(rd, {}, competition().mainorder, -1);
    const StatFigures f = statFigures(*this, rd);
    std::vector<std::string> lines { statTitleLine(*this), statLine(TXT_STAT_GROUP, groupName), "",
        statLine(TXT_STAT_GAMES_PLAYED, std::to_string(f.games)) };
    for (const StatShare& s : f.results)
        lines.push_back(statShareLine(s, f.games));
    lines.push_back("");
    lines.push_back(statLine(TXT_STAT_TOTAL_ABSENCES, std::to_string(f.absences)));
    for (const StatShare& s : f.absenceReasons)
        lines.push_back(statShareLine(s, f.absences));
    lines.push_back("");
    lines.push_back(statLine(TXT_STAT_PLAY_RATE, formatText("%.1f", f.playRate()) + "%"));
    for (const StatRating& r : f.ratings)
        lines.push_back(statLine(r.label, std::to_string(wholeRating(r.value))));
    info.setContents(txt(TXT_STAT_TITLE), lines);
    info.display(false);
}
