// The progress chart's form without a screen: its lists, the players chosen
// and their colours, the ranges and points of each graph type computed from
// the group's standings over a table of cases, rounds without a game drawn
// dotted, the minus key, and what Print, Copy and OK hand on.

#include "dialogs/diagramform.h"
#include "foundation/settings.h"
#include "tests/competition/standingsfixture.h"
#include "tests/dialogs/chartcanvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace diagramform_test {

using F = DiagramForm;
using charttest::ChartCanvas;
using charttest::Line;
using Strings = std::vector<std::string>;
using Rgb = NameCardCanvas::Rgb;

constexpr int kZeta = 0, kAlpha = 1, kMike = 2, kBravo = 3;

struct DiagramFormTest : StandingsTest
{
    F f;

    // Four players whose name order (Alpha, Bravo, Mike, Zeta) is not their
    // order in the group, and five rounds; ties are broken by the player
    // number. Scores after each round:
    //   Alpha 1   2   3   4   4.5
    //   Zeta  0   .5  .5  .5  .5
    //   Mike  .5  .5  1.5 1.5 2
    //   Bravo .5  1   1   2   3
    DiagramFormTest()
    {
        for (const char* name : { "Zeta", "Alpha", "Mike", "Bravo" })
            addPlayer(name);
        g.sortnames();
        setOrder(0, { rankcrit::Score, rankcrit::PlayerNumber });
        const struct
        {
            int white, black, result;
        } rounds[5][2] = {
            { { kAlpha, kZeta, RES_WHITE_WINS }, { kMike, kBravo, RES_DRAW } },
            { { kAlpha, kMike, RES_WHITE_WINS }, { kBravo, kZeta, RES_DRAW } },
            { { kAlpha, kBravo, RES_WHITE_WINS }, { kZeta, kMike, RES_BLACK_WINS } },
            { { kAlpha, kZeta, RES_WHITE_WINS }, { kMike, kBravo, RES_BLACK_WINS } },
            { { kAlpha, kMike, RES_DRAW }, { kBravo, kZeta, RES_WHITE_WINS } },
        };
        for (const auto& games : rounds) {
            Plround& r = addRound();
            for (const auto& gm : games)
                addGame(r, gm.white, gm.black, gm.result);
        }
    }

    void open(int round, int order = 0)
    {
        f.init(g, round, order);
        f.onShow();
    }
    // Player p chosen in list `list` (by his place in the name order).
    void choose(ControlName list, int p)
    {
        f.controls[list].index = pl(p).nrank + 1;
        f.changed(list);
    }
    void chooseRound(int rd)
    {
        f.controls[F::RoundList].index = rd;
        f.changed(F::RoundList);
    }
    void chooseGraph(int type)
    {
        f.controls[F::GraphList].index = type;
        f.changed(F::GraphList);
    }
};

TEST_F(DiagramFormTest, ListsOfferThePlayersInNameOrderAndEachShowingStartsAfresh)
{
    settings.diagramGridLines = true;
    open(2);
    for (ControlName list : F::playerLists) {
        EXPECT_EQ(f.controls.at(list).items, (Strings { "-", "Alpha", "Bravo", "Mike", "Zeta" })) << list;
        EXPECT_EQ(f.controls.index(list), 0);
    }
    EXPECT_EQ(f.controls.at(F::GraphList).items, (Strings { "Score", "Ranking", "Percentage" }));
    EXPECT_EQ(f.controls.index(F::GraphList), F::SCORE);
    EXPECT_EQ(f.controls.at(F::RoundList).items.size(), 5u);
    EXPECT_EQ(f.controls.index(F::RoundList), 2);
    EXPECT_EQ(f.controls.at(F::RankingList).items, (Strings { g.competition().rankOrders[0]->name }));
    EXPECT_EQ(f.controls.index(F::RankingList), 0);
    EXPECT_TRUE(f.controls.checked(F::showGrid));
    EXPECT_TRUE(f.players.empty());
    EXPECT_TRUE(f.chart().lines.empty());

    // Hiding keeps the grid's choice in the settings.
    f.controls[F::showGrid].checked = false;
    f.onHide();
    EXPECT_FALSE(settings.diagramGridLines);

    // The next showing: lists back on "-", a graph type other than the
    // first kept, the round and rank order the main window has chosen (an
    // order that names none: the main order).
    choose(F::Player4, kMike);
    chooseGraph(F::PERCENTAGE);
    open(4, 7);
    EXPECT_EQ(f.controls.index(F::Player4), 0);
    EXPECT_EQ(f.controls.index(F::GraphList), F::PERCENTAGE);
    EXPECT_EQ(f.controls.index(F::RoundList), 4);
    EXPECT_EQ(f.controls.index(F::RankingList), 0);
    EXPECT_FALSE(f.controls.checked(F::showGrid));
}

TEST_F(DiagramFormTest, APlayerChosenTwiceIsDrawnOnceInTheColourOfHisFirstList)
{
    open(1);
    choose(F::Player3, kAlpha);
    choose(F::Player1, kMike);
    choose(F::Player5, kAlpha);
    choose(F::Player8, kZeta);
    EXPECT_EQ(f.players, (std::vector<int> { kMike, kAlpha, kZeta }));
    EXPECT_EQ(f.colors, (std::vector<Rgb> { { 192, 0, 0 }, { 0, 0, 176 }, { 152, 80, 0 } }));
    Strings names;
    for (const auto& line : f.chart().lines)
        names.push_back(line.name);
    EXPECT_EQ(names, (Strings { "Mike", "Alpha", "Zeta" }));
}

TEST_F(DiagramFormTest, RangesAndPointsFollowTheGraphTypeAndTheRound)
{
    const struct
    {
        const char* name;
        int type;
        int rd;
        std::vector<int> chosen;
        double ymin, ymax;
        // Per chosen player: the start, then the point after each round.
        std::vector<std::vector<double>> points;
    } cases[] = {
        { "score of nothing", F::SCORE, 0, { kZeta }, 0, 1, { { 0, 0 } } },
        { "a best score of 4.5 runs to 5", F::SCORE, 4, { kAlpha, kBravo }, 0, 5,
            { { 0, .2, .4, .6, .8, .9 }, { 0, .1, .2, .2, .4, .6 } } },
        { "a best score of exactly 4 runs to 4", F::SCORE, 3, { kAlpha }, 0, 4, { { 0, .25, .5, .75, 1 } } },
        // Downwards from 5 to 1: a player starts at his place in the group.
        { "ranking", F::RANKING, 2, { kAlpha, kZeta }, 5, 1, { { .75, 1, 1, 1 }, { 1, .25, .5, .25 } } },
        { "percentage", F::PERCENTAGE, 1, { kMike, kAlpha }, 0, 100, { { .5, .5, .25 }, { .5, 1, 1 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(4);
        for (size_t i = 0; i < c.chosen.size(); ++i)
            choose(F::playerLists[i], c.chosen[i]);
        chooseGraph(c.type);
        chooseRound(c.rd);
        const progresschart::Chart chart = f.chart();
        EXPECT_EQ(chart.xmin, 0);
        EXPECT_EQ(chart.xmax, c.rd + 1);
        EXPECT_EQ(chart.ymin, c.ymin);
        EXPECT_EQ(chart.ymax, c.ymax);
        ASSERT_EQ(chart.lines.size(), c.points.size());
        for (size_t k = 0; k < c.points.size(); ++k) {
            std::vector<double> got { chart.lines[k].initscore };
            got.insert(got.end(), chart.lines[k].scores.begin(), chart.lines[k].scores.end());
            ASSERT_EQ(got.size(), c.points[k].size()) << k;
            for (size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], c.points[k][i], 1e-9) << "player " << k << " point " << i;
            EXPECT_EQ(chart.lines[k].hasPlayed, std::vector<bool>(size_t(c.rd) + 1, true));
        }
        EXPECT_EQ(chart.yTitle, (Strings { "Score", "Position", "Perc" })[size_t(c.type)]);
    }
}

TEST_F(DiagramFormTest, ARoundWithoutAGameIsDottedOnlyWithDashedAbsences)
{
    // Round 6: Alpha has a bye, Zeta is absent.
    Plround& r = addRound();
    addGame(r, kMike, kBravo, RES_DRAW);
    addAbs(r, kAlpha, ABS_PAIRING_BYE);
    addAbs(r, kZeta, ABS_NO_MSG);
    open(5);
    choose(F::Player1, kAlpha);
    choose(F::Player2, kMike);
    EXPECT_EQ(f.chart().lines[0].hasPlayed, (std::vector<bool> { true, true, true, true, true, false }));
    EXPECT_EQ(f.chart().lines[1].hasPlayed, std::vector<bool>(6, true));

    const auto segments = [&](Rgb color) {
        ChartCanvas cv(400, 200);
        f.paint(cv, progresschart::SCREEN, true);
        std::vector<bool> dotted;
        for (const Line& l : cv.linesIn(color))
            dotted.push_back(l.dotted);
        return dotted;
    };
    settings.dashedAbsences = true;
    EXPECT_EQ(segments(F::listColors[0]), (std::vector<bool> { false, false, false, false, false, true }));
    EXPECT_EQ(segments(F::listColors[1]), std::vector<bool>(6, false));
    settings.dashedAbsences = false;
    EXPECT_EQ(segments(F::listColors[0]), std::vector<bool>(6, false));
}

TEST_F(DiagramFormTest, TheFirstRoundIsOneSegmentAcrossThePlot)
{
    open(0);
    choose(F::Player1, kAlpha);
    choose(F::Player2, kZeta);
    settings.graphWidth = 3;
    ChartCanvas cv(400, 200);
    f.paint(cv, progresschart::SCREEN, true);
    // Alpha from the start at 0 to the top, Zeta along the bottom (the x
    // axis at 172, two lines of text above the foot).
    EXPECT_EQ(cv.linesIn(F::listColors[0]), (std::vector<Line> { { 30, 172, 388, 12, 3, false, F::listColors[0] } }));
    EXPECT_EQ(cv.linesIn(F::listColors[1]), (std::vector<Line> { { 30, 172, 388, 172, 3, false, F::listColors[1] } }));
}

TEST_F(DiagramFormTest, TheMinusKeySetsTheFirstListBackToNone)
{
    open(2);
    choose(F::Player1, kAlpha);
    choose(F::Player2, kMike);
    const DialogKey minus { DialogKey::Character, U'-' };
    EXPECT_EQ(f.formKey(minus, FocusKind::DropDown, F::Player2), KeyAction::Pass);
    EXPECT_EQ(f.formKey({ DialogKey::Character, U'a' }, FocusKind::DropDown, F::Player1), KeyAction::Pass);
    EXPECT_EQ(f.players, (std::vector<int> { kAlpha, kMike }));
    EXPECT_EQ(f.formKey(minus, FocusKind::DropDown, F::Player1), KeyAction::Used);
    EXPECT_EQ(f.controls.index(F::Player1), 0);
    EXPECT_EQ(f.players, (std::vector<int> { kMike }));
    // The window's keys: a space opens the list, Escape closes.
    EXPECT_EQ(f.formKey({ DialogKey::Space }, FocusKind::DropDown, F::Player3), KeyAction::ToggleDropDown);
    EXPECT_EQ(f.formKey({ DialogKey::Escape }, FocusKind::DropDown, F::Player3), KeyAction::Cancel);
}

TEST_F(DiagramFormTest, CopyComputesTheStandingsAgainPrintAndOkHandOn)
{
    open(0);
    choose(F::Player1, kZeta);
    g.competition().markSaved();
    std::vector<std::vector<double>> copied;
    int printed = 0;
    f.copyChart = [&] { copied.push_back(f.chart().lines.at(0).scores); };
    f.printChart = [&] { ++printed; };
    // A result changed behind the chart's back: Copy draws the new one.
    g.rounds[0]->games[0]->reslt = RES_BLACK_WINS;
    f.clicked(F::CopyBtn);
    EXPECT_EQ(copied, (std::vector<std::vector<double>> { { 1 } }));
    EXPECT_EQ(printed, 0);
    f.clicked(F::PrintBtn);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(copied.size(), 1u);
    EXPECT_EQ(f.modalResult, ModalResult::None);
    f.clicked(F::OKBtn);
    EXPECT_EQ(f.modalResult, ModalResult::Ok);
    EXPECT_FALSE(g.competition().changed());
}

} // namespace diagramform_test
