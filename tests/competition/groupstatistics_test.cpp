// The statistics of a group: games by result, absences by reason, the play
// rate and the rating figures, as a report section and in the information
// window.

#include "foundation/infoform.h"
#include "records/plaintextdocument.h"
#include "tests/competition/standingsfixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace groupstatistics_test {

using Lines = std::vector<std::string>;

// Fixture whose constructor builds one small group that the tests below read through both outputs,
// the report section and the information window. The expected figures are worked out by hand from
// this data, so a changed game, absence or rating here means new numbers in both lists.
struct GroupStatistics : StandingsTest
{
    // Six players, D unrated; four rounds over which every result kind and
    // every absence reason the figures split by occurs.
    GroupStatistics()
    {
        comp.name = "Club Cup";
        comp.site = "Utrecht";
        g.groupName = "Open A";
        // D's 0 stands for unrated and stays out of the start figures: the other five add up to
        // 8000, a mean of 1600. Their squared deviations add up to 400000, divided by 5 is 80000,
        // and the root 282.8 is shown as 283.
        const int ratings[] = { 2000, 1800, 1600, 0, 1400, 1200 };
        for (int i = 0; i < 6; ++i)
            addPlayer(std::string(1, char('A' + i)), ratings[i]);
        const int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;
        Plround& r1 = addRound();
        addGame(r1, A, B, RES_WHITE_WINS);
        addGame(r1, C, D, RES_DRAW);
        addGame(r1, E, F, RES_BLACK_WINS);
        Plround& r2 = addRound();
        // Forfeits are counted with the result they stand for: this one makes the second white win
        // beside A-B, and the forfeited draw below makes the second draw beside C-D.
        addGame(r2, A, C, RES_FORF_WHITE_WINS);
        addGame(r2, B, E, RES_FORF_DRAW);
        addAbs(r2, D, ABS_NO_MSG);
        addAbs(r2, F, ABS_PAIRING_BYE);
        Plround& r3 = addRound();
        // A game without a result still counts as a game. Together with the double loss below it
        // forms the two "Other results".
        addGame(r3, A, E, RES_NONE);
        addGame(r3, C, B, RES_BOTH_LOSE);
        addAbs(r3, D, ABS_NO_MEMBER); // not counted at all
        addAbs(r3, F, ABS_FOR_CLUB);
        Plround& r4 = addRound();
        addAbs(r4, A, ABS_WITH_MSG);
        addAbs(r4, B, ABS_CLUB_OTHER_DAY);
        // The three kinds of bye in this data, pairing, win and manual, are split two to one
        // between "Pairing alloc byes" and "Other absences".
        addAbs(r4, C, ABS_WIN_BYE);
        addAbs(r4, D, ABS_NO_MEMBER);
        addAbs(r4, E, ABS_MANUAL_BYE);
        addAbs(r4, F, ABS_NO_MSG);
    }

    // Mean and standard deviation of the players' non-zero current ratings,
    // rounded as shown.
    std::pair<std::string, std::string> currentRatingFigures() const
    {
        // One pass collects the sum and the sum of squares, so the variance can follow as the mean
        // of the squares minus the square of the mean.
        double sum = 0, sumsq = 0;
        int n = 0;
        for (const auto& p : g.players)
            if (p->actrating != 0) {
                sum += p->actrating;
                sumsq += double(p->actrating) * p->actrating;
                ++n;
            }
        // Without a rated player the divisions below would be by zero.
        if (n == 0)
            return { "0", "0" };
        const double mean = sum / n;
        // When all ratings are equal the difference should be zero, but rounding can leave it
        // slightly negative. The clamp keeps the square root from giving NaN.
        const double sd = std::sqrt(std::max(0.0, sumsq / n - mean * mean));
        return { std::to_string(std::lrint(mean)), std::to_string(std::lrint(sd)) };
    }
};

TEST_F(GroupStatistics, ReportSectionSplitsGamesAndAbsences)
{
    for (const auto& p : g.players)
        p->actrating = 0; // the calculation must give them
    PlainTextDocument doc;
    g.reportStatistics(doc, 3, true);
    const auto [avgCurrent, sdCurrent] = currentRatingFigures();
    // The helper reads actrating, so it has to run after the report has filled it. Had the ratings
    // stayed at 0, helper and report would both say "0" and the last two rows would match by
    // accident.
    ASSERT_NE(avgCurrent, "0") << "the standings were computed first";

    ASSERT_GE(doc.lines().size(), 2u);
    EXPECT_EQ(doc.lines()[0].text, "Club Cup - Utrecht - Open A");
    EXPECT_EQ(doc.lines()[1].text, "");
    // Percentages are of their own total, so 2 of 7 games is 28.57 and 2 of 8 absences is 25.00.
    // The play rate fits 14 places played, two per game, out of those 14 plus 8 absences: 14 / 22
    // = 63.64. Its middle cell is empty so that the percentage stays in the third column.
    const std::vector<Lines> expected {
        { "Group", "Open A" },
        { "Total games played", "7" },
        { "White wins", "2", "  28.57" },
        { "Draws", "2", "  28.57" },
        { "Black wins", "1", "  14.29" },
        { "Other results", "2", "  28.57" },
        { "Total absences", "8" },
        { "Absent without msg", "2", "  25.00" },
        { "Absent with msg", "1", "  12.50" },
        { "Absent for club", "1", "  12.50" },
        { "Absent for club other day", "1", "  12.50" },
        { "Pairing alloc byes", "2", "  25.00" },
        { "Other absences", "1", "  12.50" },
        { "Play rate", "", "  63.64" },
        { "Average start rating", "1600" },
        { "Stddev start rating", "283" },
        { "Average current rating", avgCurrent },
        { "Stddev current rating", sdCurrent },
    };
    std::vector<Lines> texts;
    for (const auto& row : doc.rows()) {
        Lines cells;
        for (size_t i = 0; i < row.size(); ++i) {
            cells.push_back(row[i].text);
            // Labels and the group's name 30 left, figures 8 right.
            const bool wide = i == 0 || texts.empty();
            EXPECT_EQ(row[i].width, wide ? 30 : 8) << row[0].text;
            EXPECT_EQ(row[i].alignment, wide ? CellAlignment::Left : CellAlignment::Right) << row[0].text;
        }
        // Added only after the cells were checked, so texts.empty() is true during the first row
        // alone, the one whose second cell is a name and not a figure.
        texts.push_back(cells);
    }
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(doc.lines().size(), 2 + expected.size());
    EXPECT_EQ(doc.tablesStarted(), 1);
    EXPECT_EQ(doc.tablesEnded(), 1);

    // Only the rounds up to rd count.
    PlainTextDocument first;
    g.reportStatistics(first, 0, false);
    // Round index 0 holds three games and no absence; rows 1 and 6 are the two totals.
    EXPECT_EQ(first.rows().at(1).at(1).text, "3");
    EXPECT_EQ(first.rows().at(6).at(1).text, "0");
}

TEST_F(GroupStatistics, InformationWindowShowsTheSameFiguresIn22Lines)
{
    // The counter is compared with its earlier value, so the test doesn't depend on what was shown
    // before.
    const int shown = InfoForm->displays;
    g.showStatistics(3, *InfoForm);
    EXPECT_EQ(InfoForm->displays, shown + 1);
    EXPECT_EQ(InfoForm->caption, "Statistics");
    const auto [avgCurrent, sdCurrent] = currentRatingFigures();
    // The 18 figures of the report with one decimal, plus the heading and three blank lines.
    const Lines expected { "Club Cup - Utrecht - Open A", "Group: Open A", "", "Total games played: 7",
        "White wins: 2 (28.6%)", "Draws: 2 (28.6%)", "Black wins: 1 (14.3%)", "Other results: 2 (28.6%)", "",
        "Total absences: 8", "Absent without msg: 2 (25.0%)", "Absent with msg: 1 (12.5%)",
        "Absent for club: 1 (12.5%)", "Absent for club other day: 1 (12.5%)", "Pairing alloc byes: 2 (25.0%)",
        "Other absences: 1 (12.5%)", "", "Play rate: 63.6%", "Average start rating: 1600", "Stddev start rating: 283",
        "Average current rating: " + avgCurrent, "Stddev current rating: " + sdCurrent };
    EXPECT_EQ(InfoForm->lines, expected);
}

TEST_F(GroupStatistics, AGroupWithoutGamesShowsZeros)
{
    // With no rounds and no ratings every total is zero, so each percentage and mean has to come
    // out as 0 instead of a division by zero.
    g.rounds.clear();
    for (const auto& p : g.players)
        p->initrating = 0;
    g.showStatistics(-1, *InfoForm);
    const Lines& lines = InfoForm->lines;
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[3], "Total games played: 0");
    EXPECT_EQ(lines[4], "White wins: 0 (0.0%)");
    EXPECT_EQ(lines[15], "Other absences: 0 (0.0%)");
    EXPECT_EQ(lines[17], "Play rate: 0.0%");
    EXPECT_EQ(lines[18], "Average start rating: 0");
    EXPECT_EQ(lines[21], "Stddev current rating: 0");

    PlainTextDocument doc;
    g.reportStatistics(doc, -1, true);
    EXPECT_EQ(doc.rows().at(2).at(2).text, "   0.00");
    EXPECT_EQ(doc.rows().at(13).at(2).text, "   0.00");
}

} // namespace groupstatistics_test
