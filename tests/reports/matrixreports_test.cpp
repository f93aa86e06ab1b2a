// The cross table: its cells by result, by match score and by minor score,
// its rows in the list orders, its header rows, and the cross-table data
// that other reports build on; the game file and the progress table.
// Whole reports are compared with golden files.

#include "competition/xtablecells.h"
#include "records/game.h"
#include "reports/groupreports.h"
#include "reports/reporter.h"
#include "tests/golden.h"
#include "tests/reports/reportfixture.h"

#include <gtest/gtest.h>

namespace {

struct MatrixReportTest : ReportTest
{
    MatrixReportTest()
    {
        theSettings->encReport = 3; // UTF-8 without byte-order mark
        theSettings->checkRanking = false;
    }
    std::string write(int content, const std::vector<int>& values, int rd, const std::string& name)
    {
        std::string fn = path(name + ".txt");
        Reporter r(comp, ui);
        EXPECT_TRUE(r.createReportFileMain(RD_FILE, content, 0, rd, " ", 1, fn, values));
        return fn;
    }
    // A second cycle: A-B drawn, and a game of Bakker and Cohen without a
    // result yet.
    void secondCycle()
    {
        Plround& r3 = addRound();
        r3.date = encodeDate(2024, 5, 15);
        addGame(r3, 0, 1, RES_DRAW);
        addGame(r3, 2, 1, RES_NONE);
        addGame(r3, 3, 4, RES_FORF_WHITE_WINS);
    }
    RecordingFrontEnd ui;
};

TEST_F(MatrixReportTest, CrossTableInEveryListOrder)
{
    g.sortnames();
    const std::pair<int, const char*> orders[] = { { 1, "number" }, { 2, "name" }, { 3, "position" } };
    for (const auto& [order, name] : orders) {
        std::string fn = write(RC_CROSSTABLE, { order }, 1, std::string("crosstable_") + name);
        EXPECT_TRUE(matchesGolden(fn, goldenFile(std::string("reports/crosstable_") + name + ".expected"))) << name;
    }
}

TEST_F(MatrixReportTest, DoubleRoundRobinCellsHoldBothGames)
{
    secondCycle();
    std::string fn = write(RC_CROSSTABLE, { 1 }, 2, "crosstable_double");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/crosstable_double.expected")));
}

TEST_F(MatrixReportTest, InitialsUnderTheRunningNumbers)
{
    comp.matrixheader = 2;
    std::string fn = write(RC_CROSSTABLE, { 1 }, 1, "crosstable_initials");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/crosstable_initials.expected")));
}

TEST_F(MatrixReportTest, GameFileInStandingsOrder)
{
    std::string fn = write(RC_GAME_FILE, { 0 }, 1, "gamefile");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/gamefile.expected")));
}

TEST_F(MatrixReportTest, ProgressByScoreAndByPosition)
{
    std::string scores = write(RC_PROGRESS, { 1, 1 }, 1, "progress_score");
    EXPECT_TRUE(matchesGolden(scores, goldenFile("reports/progress_score.expected")));
    std::string positions = write(RC_PROGRESS, { 3, 0 }, 1, "progress_position");
    EXPECT_TRUE(matchesGolden(positions, goldenFile("reports/progress_position.expected")));
}

TEST_F(MatrixReportTest, DataOfAnIncompleteRangeIsFilledAndReportedIncomplete)
{
    secondCycle();
    XTableCells xt;
    int maxmtg = 0;
    EXPECT_TRUE(g.makeXTableData(0, 1, xt, maxmtg));
    EXPECT_EQ(maxmtg, 3);
    EXPECT_FALSE(g.makeXTableData(0, 2, xt, maxmtg));
    ASSERT_EQ(xt.size(), 5u);
    EXPECT_EQ(xt[0][0], "×");
    EXPECT_EQ(xt[0][1], "1½");
    EXPECT_EQ(xt[1][0], "0½");
    EXPECT_EQ(xt[1][2], "1.");
    EXPECT_EQ(xt[2][1], "0.");
    EXPECT_EQ(xt[3][4], "+");
    EXPECT_EQ(xt[4][3], "-");
    EXPECT_EQ(xt[0][2], "");
    // Aaltje: a win, a win with black and a draw; the data keeps the scores.
    EXPECT_DOUBLE_EQ(g.players[0]->score, 2.5);
    CompGroup::clearXTableData(xt);
    EXPECT_TRUE(xt.empty());
}

TEST_F(MatrixReportTest, MinorScoreCells)
{
    Game& gm = *g.rounds[0]->games[0]; // Aaltje - Bakker
    gm.whiteminor = 3;
    gm.blackminor = 1;
    Game& other = *g.rounds[1]->games[0]; // formula - Aaltje
    other.whiteminor = 1.5;
    other.blackminor = 2.5;
    XTableCells xt;
    int maxmtg = 0;

    comp.xtblcont = 1; // the match score in the home row only
    g.makeXTableData(0, 1, xt, maxmtg);
    EXPECT_EQ(xt[0][1], "3.0-1.0");
    EXPECT_EQ(xt[1][0], "");
    EXPECT_EQ(xt[4][0], "1.5-2.5");
    EXPECT_EQ(xt[0][4], "");
    EXPECT_EQ(maxmtg, 7);
    EXPECT_DOUBLE_EQ(g.players[0]->score, 5.5);

    comp.xtblcont = 2; // each side its own minor score
    g.makeXTableData(0, 1, xt, maxmtg);
    EXPECT_EQ(xt[0][1], "3.0");
    EXPECT_EQ(xt[1][0], "1.0");
    EXPECT_EQ(xt[0][4], "2.5");
    EXPECT_EQ(maxmtg, 3);
}

TEST_F(MatrixReportTest, TheReportReleasesTheData)
{
    std::string fn = write(RC_CROSSTABLE, { 3 }, 1, "crosstable_released");
    EXPECT_TRUE(exists(fn));
    EXPECT_TRUE(g.scores.empty());
}

} // namespace
