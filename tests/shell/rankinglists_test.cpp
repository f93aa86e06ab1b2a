// The Ranking and History lists and the rating details without the window:
// the ranking rows agree with the printed standings table of the same layout,
// the range and the category filter choose the rows and map them to their
// players, the per-round columns follow the period, and a player's history
// adds up his games, absences and corrections from the right start.

#include "competition/ranklayout.h"
#include "foundation/columntables.h"
#include "foundation/dialogform.h"
#include "foundation/infoform.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/plaintextdocument.h"
#include "reports/groupreports.h"
#include "shell/rankinglists.h"
#include "tests/competition/standingsfixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace rankinglists_test {

using Cells = std::vector<std::string>;

// Six players A..F (A rated highest) and three rounds; round 3 lies in the
// second period:
//   round 1: A-B 1-0, C-D draw, E-F 0-1
//   round 2: F-A draw, B-C 1-0, D-E 1-0
//   round 3: A-C 1-0, B-E draw, D and F absent
struct RankingListTest : StandingsTest
{
    // Refers to the layout object that list index 0 selects, so changing it here changes what the
    // next makeRankingList() call with index 0 shows.
    rankLayout& layout = *comp.rankLayouts[0];

    RankingListTest()
    {
        addPlayers(6);
        Plround& r1 = addRound();
        addGame(r1, 0, 1, RES_WHITE_WINS);
        addGame(r1, 2, 3, RES_DRAW);
        addGame(r1, 4, 5, RES_BLACK_WINS);
        Plround& r2 = addRound();
        addGame(r2, 5, 0, RES_DRAW);
        addGame(r2, 1, 2, RES_WHITE_WINS);
        addGame(r2, 3, 4, RES_WHITE_WINS);
        Plround& r3 = addRound();
        addGame(r3, 0, 2, RES_WHITE_WINS);
        addGame(r3, 1, 4, RES_DRAW);
        addAbs(r3, 3, 0);
        addAbs(r3, 5, 0);
        // Round 3 can only be put into period index 1 once a second period exists. Rounds 1 and 2
        // stay in period 0.
        while (comp.nrperiods() < 2)
            comp.addPeriod();
        r3.period = 1;
    }

    // Replaces the whole layout; the order of the fields is the order of the columns.
    void setFields(const std::vector<rcol::RankColumn>& fields)
    {
        layout.clearLayout();
        for (rcol::RankColumn f : fields)
            layout.addField(f);
    }
    static Cells captions(const ListSource& list)
    {
        Cells v;
        for (const auto& c : list.columns())
            v.push_back(c.caption);
        return v;
    }
    static Cells row(const ListSource& list, int r)
    {
        Cells v;
        for (int c = 0; c < int(list.columns().size()); ++c)
            v.push_back(list.cell(r, c));
        return v;
    }
    static std::vector<Cells> rows(const ListSource& list)
    {
        std::vector<Cells> v;
        for (int r = 0; r < list.rowCount(); ++r)
            v.push_back(row(list, r));
        return v;
    }
    std::string name(int i) const
    {
        return pl(i).displayName();
    }
    // Formats with the competition's own digits and decimals, so the expected texts follow those
    // settings instead of fixing them here.
    std::string number(double v) const
    {
        return theTools.flstr(v, comp.scoreDigits, comp.scoreDecimals);
    }
};

// ---------------------------------------------------------------- ranking

TEST_F(RankingListTest, RowsAndColumnsAgreeWithThePrintedStandings)
{
    setOrder(0, { rankcrit::Score, rankcrit::Buchholz }); // score, then a Buchholz with a column of its own
    int youth = comp.addCategory();
    pl(1).catList.setCat(comp.categoryOwner(), youth, true);
    pl(4).catList.setCat(comp.categoryOwner(), youth, true);
    // A category or period of -1 means no restriction. A positive range keeps that many first
    // places, a negative one that many last places, and 0 keeps the whole table.
    struct Case
    {
        std::vector<rcol::RankColumn> fields; // empty: the default layout
        int range;
        int cat;
        int period;
    };
    const Case cases[] = {
        { {}, 0, -1, -1 },
        { {}, 3, -1, -1 },
        { {}, -2, -1, -1 },
        { {}, 0, youth, -1 },
        { { rcol::Position, rcol::AbsolutePosition, rcol::Name, rcol::Results, rcol::Score, rcol::Criteria,
              rcol::GameList },
            0, -1, -1 },
        { { rcol::Position, rcol::AbsolutePosition, rcol::Name, rcol::Results, rcol::Score, rcol::Criteria,
              rcol::GameList },
            0, youth, 0 },
        { { rcol::Position, rcol::Name, rcol::Results, rcol::Score }, 4, -1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
            << "range " << c.range << " cat " << c.cat << " period " << c.period << " fields " << c.fields.size());
        // The layout is shared by the cases, so each one sets the fields and the range completely.
        if (c.fields.empty())
            layout.setDefaultLayout();
        else
            setFields(c.fields);
        layout.range = c.range;

        PlainTextDocument doc;
        // The table and the list below get the same round, category and period. The list finds the
        // layout by index 0, which is the object passed here, so a difference can come only from
        // how the two build their rows.
        GroupReports(comp, g).reportRankingMain(doc, layout, 2, c.cat, c.period, 0);
        std::vector<Cells> printed;
        for (const auto& r : doc.rows()) {
            printed.emplace_back();
            for (const auto& cell : r)
                printed.back().push_back(cell.text);
        }

        auto list = makeRankingList(comp, &g, 2, 0, c.cat, c.period);
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(captions(*list), printed[0]);
        // The first printed row holds the captions, so the players' rows start at the second.
        EXPECT_EQ(rows(*list), std::vector<Cells>(printed.begin() + 1, printed.end()));
        // Each row maps to the player whose name it shows.
        const Cells caps = captions(*list);
        // Needs a name column in each case's layout. Without one, find() would return the end and
        // nameCol would lie past the last column.
        const size_t nameCol = size_t(std::find(caps.begin(), caps.end(), ABBR_RCOL[1]) - caps.begin());
        for (int r = 0; r < list->rowCount(); ++r) {
            ASSERT_NE(g.player(list->recordOf(r)), nullptr);
            EXPECT_EQ(list->cell(r, int(nameCol)), name(list->recordOf(r)));
        }
    }
}

TEST_F(RankingListTest, RangeListsTheFirstOrTheLastPlaces)
{
    setFields({ rcol::Position, rcol::Name });
    struct Case
    {
        int range;
        Cells positions;
        // For range -2 the six players leave places 5 and 6, so the first row is g.ranking[4]. A
        // range beyond the six, such as 10 or -10, simply shows everybody from place 0.
        int firstPlace; // the standings place of the first row
    };
    const Case cases[] = {
        { 0, { "1", "2", "3", "4", "5", "6" }, 0 },
        { 4, { "1", "2", "3", "4" }, 0 },
        { 10, { "1", "2", "3", "4", "5", "6" }, 0 },
        { -2, { "5", "6" }, 4 },
        { -10, { "1", "2", "3", "4", "5", "6" }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        layout.range = c.range;
        auto list = makeRankingList(comp, &g, 2, 0, -1, -1);
        Cells positions;
        for (int r = 0; r < list->rowCount(); ++r)
            positions.push_back(list->cell(r, 0));
        EXPECT_EQ(positions, c.positions);
        for (int r = 0; r < list->rowCount(); ++r)
            EXPECT_EQ(list->recordOf(r), g.ranking[size_t(c.firstPlace + r)]);
        // One row past the end is a valid question: it gives no record and an empty text.
        EXPECT_EQ(list->recordOf(list->rowCount()), -1);
        EXPECT_EQ(list->cell(list->rowCount(), 0), "");
    }
}

TEST_F(RankingListTest, ResultsColumnsAreTheCountedRoundsOfThePeriod)
{
    setFields({ rcol::Position, rcol::Results, rcol::Score });
    struct Case
    {
        int period;
        Cells captions;
    };
    // The columns keep the round's own number. Period 1 holds round 3 alone, so its single results
    // column is captioned "3" and not "1".
    const Case cases[] = {
        { -1, { "Pos", "1", "2", "3", "Score" } },
        { 0, { "Pos", "1", "2", "Score" } },
        { 1, { "Pos", "3", "Score" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        auto list = makeRankingList(comp, &g, 2, 0, -1, c.period);
        EXPECT_EQ(captions(*list), c.captions);
        EXPECT_EQ(list->columns()[1].width, WIDTH_RCOL[62]);
        ASSERT_EQ(list->rowCount(), 6);
        // The round cells joined again give the player's results text.
        const int rounds = int(c.captions.size()) - 2;
        for (int r = 0; r < list->rowCount(); ++r) {
            std::string joined;
            // The separator goes before each cell but the first, so three cells join as a~b~c, the
            // form in which rankingColumn() gives the results.
            for (int k = 0; k < rounds; ++k)
                joined += (k ? "~" : "") + list->cell(r, 1 + k);
            EXPECT_EQ(joined, pl(list->recordOf(r)).rankingColumn(rcol::Results, 1));
            EXPECT_FALSE(list->cell(r, 1).empty());
        }
    }
    // Rows first read after the group was ranked on another round, period or
    // rank order still show the list's own ranking.
    const auto fresh = rows(*makeRankingList(comp, &g, 2, 0, -1, -1));
    setOrder(1, { rankcrit::Score, rankcrit::Buchholz });
    for (int order : { 0, 1 }) {
        for (int period : { -1, 0 }) {
            // The order of these steps is the test: the list is made, the group is then ranked on
            // round index 1 with another order or period, and the rows are read last. Ranking
            // results are kept in the group and its players, so a list that just read what it
            // found there would show the wrong standings.
            auto list = makeRankingList(comp, &g, 2, 0, -1, -1);
            g.calcranking(1, {}, order, period);
            EXPECT_EQ(rows(*list), fresh) << order << " " << period;
        }
    }
}

TEST_F(RankingListTest, WithoutARoundOnlyTheColumns)
{
    setFields({ rcol::Position, rcol::Name, rcol::Results });
    g.calcranking(1, {}, 0, -1); // the last ranking counted rounds 1 and 2
    // Without a round there are no rows, but the results columns still follow the group's last
    // ranking, here rounds 1 and 2. Without a group there is no ranking to follow, so the results
    // columns vanish too.
    auto list = makeRankingList(comp, &g, -1, 0, -1, -1);
    EXPECT_EQ(captions(*list), (Cells { "Pos", "Name", "1", "2" }));
    EXPECT_EQ(list->rowCount(), 0);
    auto noGroup = makeRankingList(comp, nullptr, 2, 0, -1, -1);
    EXPECT_EQ(captions(*noGroup), (Cells { "Pos", "Name" }));
    EXPECT_EQ(noGroup->rowCount(), 0);
    // A layout index beyond the list shows the last layout.
    comp.addRankLayout();
    auto clamped = makeRankingList(comp, &g, 2, 7, -1, -1);
    // Index 7 falls back to layout 1, the last of two. The sizes agree only because the new layout
    // has no results field, which would spread over the three rounds.
    EXPECT_EQ(clamped->columns().size(), size_t(comp.rankLayouts[1]->nrfields));
}

TEST_F(RankingListTest, CategoryFilterRowsOpenTheirOwnPlayersRatingDetails)
{
    setFields({ rcol::Position, rcol::AbsolutePosition, rcol::Name });
    int youth = comp.addCategory();
    pl(2).catList.setCat(comp.categoryOwner(), youth, true);
    pl(5).catList.setCat(comp.categoryOwner(), youth, true);
    auto list = makeRankingList(comp, &g, 2, 0, youth, -1);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(captions(*list), (Cells { "Pos", "APos", "Name" }));
    for (int r = 0; r < 2; ++r) {
        const int p = list->recordOf(r);
        // Either player may come first, as the standings and not the numbers decide the row.
        EXPECT_TRUE(p == 2 || p == 5);
        // "Pos" counts within the filtered rows, so it is 1 and 2 here, while "APos" is the place
        // in the whole group, taken from a rank that counts from 0.
        EXPECT_EQ(list->cell(r, 0), std::to_string(r + 1));
        EXPECT_EQ(list->cell(r, 1), std::to_string(pl(p).rank + 1));
        EXPECT_EQ(ratingDetails(pl(p)).lines[0], "Player: " + list->cell(r, 2));
    }
    EXPECT_LT(pl(list->recordOf(0)).rank, pl(list->recordOf(1)).rank);
}

TEST_F(RankingListTest, LayoutSelectorListsTheLayouts)
{
    comp.addRankLayout();
    comp.rankLayouts[1]->name = "Juniors";
    SelectorItems s = rankLayoutSelect(comp, 1);
    EXPECT_EQ(s.items, (Cells { comp.rankLayouts[0]->name, "Juniors" }));
    EXPECT_EQ(s.selected, 1);
    // Two layouts have the indexes 0 and 1, so 2 selects nothing. The selector does not fall back
    // to the last layout as makeRankingList() does.
    EXPECT_EQ(rankLayoutSelect(comp, 2).selected, -1);
    EXPECT_EQ(rankLayoutSelect(comp, -1).selected, -1);
}

TEST_F(RankingListTest, CheckBeforeTheRankingOnlyWhenAskedAndShown)
{
    Plround& r4 = addRound(); // A and B play, the others are missing
    addGame(r4, 0, 1, RES_DRAW);
    struct Case
    {
        bool setting;
        bool visible;
        int rd;
        bool shown;
    };
    // The first case meets every condition, and each of the others breaks one: a round without
    // gaps, a hidden list, the setting turned off, no round. Index 3 is the incomplete fourth
    // round.
    const Case cases[] = {
        { true, true, 3, true },
        { true, true, 2, false }, // rounds 1 to 3 are in order
        { true, false, 3, false },
        { false, true, 3, false },
        { true, true, -1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.setting << c.visible << c.rd);
        theSettings->checkRanking = c.setting;
        // The counter belongs to a shared form and keeps growing, so only the difference over one
        // call is compared.
        const int before = InfoForm->displays;
        const bool ok = checkBeforeRanking(&g, c.rd, c.visible);
        EXPECT_EQ(InfoForm->displays - before, c.shown ? 1 : 0);
        EXPECT_EQ(ok, !c.shown);
    }
    // The last case left the setting on, so it is the missing group that lets this call pass.
    EXPECT_TRUE(checkBeforeRanking(nullptr, 3, true));
}

// ---------------------------------------------------------------- history

TEST_F(RankingListTest, HistoryAddsGamesAndAbsencesRoundByRound)
{
    // A round of -1 means up to the last one, and a period of -1 means no restriction.
    auto list = makeHistoryList(comp, &g, 3, -1, 0, -1); // D
    EXPECT_EQ(captions(*list), (Cells { "Round", "Game", "Result", "Points", "Score", "Pos" }));
    // Building the list has a side effect: the player shown becomes the group's active player.
    EXPECT_EQ(g.actplayer, 3);
    const Game& g1 = *g.rounds[0]->games[1];
    const Game& g2 = *g.rounds[1]->games[2];
    const Absence& a3 = *g.rounds[2]->absences[0];
    const std::string d = name(3);
    // The first and last rows are the start value and the total and carry no round. Between them
    // the score runs on: 0.5 from the draw, then 0.5 + 1.0 = 1.5 from the win, then whatever the
    // absence is worth. plpos counts places from 0, hence the + 1.
    const std::vector<Cells> expected = {
        { "", d, "value", "0.0", "", "" },
        { "1", name(2) + " - " + d, g1.resultText(), "0.5", "0.5", std::to_string(g.plpos[0][0] + 1) },
        { "2", d + " - " + name(4), g2.resultText(), "1.0", "1.5", std::to_string(g.plpos[0][1] + 1) },
        { "3", d, a3.absenceReasonText(true), number(a3.scr), number(a3.tot), std::to_string(g.plpos[0][2] + 1) },
        { "", d, "Total", number(pl(3).score), "", "" },
    };
    EXPECT_EQ(rows(*list), expected);
    EXPECT_EQ(number(a3.tot), number(pl(3).score));
    // A game row leads to the opponent, here C (2) and E (4). The start, absence and total rows
    // have no opponent and give -1.
    const std::vector<int> records = { -1, 2, 4, -1, -1 };
    for (int r = 0; r < list->rowCount(); ++r)
        EXPECT_EQ(list->recordOf(r), records[size_t(r)]) << r;
}

TEST_F(RankingListTest, HistoryStopsAtTheRoundAndCountsOnlyThePeriod)
{
    auto upTo2 = makeHistoryList(comp, &g, 0, 1, 0, -1); // A after round 2
    // Start value, two games and total. The win and the draw make the 1.5 in the last row.
    ASSERT_EQ(upTo2->rowCount(), 4);
    EXPECT_EQ(upTo2->cell(3, 3), "1.5");
    auto second = makeHistoryList(comp, &g, 0, -1, 0, 1); // A in the second period: round 3 only
    // Start value, round 3 and total. The 1.5 points from the first period are not carried over,
    // so the total is the 1.0 from beating C.
    ASSERT_EQ(second->rowCount(), 3);
    EXPECT_EQ(second->cell(1, 0), "3");
    EXPECT_EQ(second->recordOf(1), 2);
    EXPECT_EQ(second->cell(2, 3), "1.0");
}

TEST_F(RankingListTest, HistoryOfNoPlayerHasOnlyTheColumnsAndOfNoRoundsTheTotal)
{
    // The six players are numbered 0 to 5, so 6 is the first number past the end.
    for (int plnr : { -1, 6 }) {
        auto list = makeHistoryList(comp, &g, plnr, -1, 0, -1);
        EXPECT_EQ(list->columns().size(), 6u);
        EXPECT_EQ(list->rowCount(), 0);
    }
    EXPECT_EQ(makeHistoryList(comp, nullptr, 0, -1, 0, -1)->rowCount(), 0);
    // A group without rounds: the start value and the total.
    g.rounds.clear();
    auto empty = makeHistoryList(comp, &g, 0, -1, 0, -1);
    ASSERT_EQ(empty->rowCount(), 2);
    EXPECT_EQ(empty->cell(1, 2), "Total");
    EXPECT_EQ(empty->cell(1, 3), "0.0");
}

TEST_F(RankingListTest, ResetRoundStartsTheRunningScoreAgain)
{
    // Index 1 is round 2. The score before it is dropped when that round begins, so win, draw, win
    // runs 1.0, 0.5, 1.5, and the total is 1.5 instead of 2.5.
    g.rounds[1]->resetScores = true;
    auto list = makeHistoryList(comp, &g, 0, -1, 0, -1); // A: win, draw, win
    ASSERT_EQ(list->rowCount(), 5);
    EXPECT_EQ(list->cell(1, 4), "1.0");
    EXPECT_EQ(list->cell(2, 4), "0.5");
    EXPECT_EQ(list->cell(3, 4), "1.5");
    EXPECT_EQ(list->cell(4, 3), "1.5");
}

TEST_F(RankingListTest, InitialValueShownWhileTheTotalStartsAtZeroWithoutValues)
{
    comp.correctionCalc = 1; // the correction goes into the start value
    pl(0).corr = 2;
    // The expected total leaves the start value out, which depends on the competition not using
    // values, so that is made sure of first.
    ASSERT_FALSE(comp.useValues());
    auto list = makeHistoryList(comp, &g, 0, -1, 0, -1);
    ASSERT_EQ(list->rowCount(), 5);
    EXPECT_EQ(row(*list, 0), (Cells { "", name(0), "value", "2.0", "", "" }));
    EXPECT_EQ(list->cell(4, 3), "2.5"); // 1 + 0.5 + 1 from the games only
}

TEST_F(RankingListTest, CorrectionRowsByTheCorrectionRule)
{
    pl(0).corr = 0.9;
    struct Case
    {
        int correctionCalc;
        Cells corrections; // the round cells of the correction rows
        std::string each; // the points of each
        std::string total;
    };
    // Three ways to spread 0.9. Rule 0 gives 0.9 / 3 = 0.3 in every round, rule 2 gives it whole
    // in the last round, and both end at 2.5 + 0.9 = 3.4. Rule 1 puts it into the start value, so
    // there is no correction row and the total stays at the 2.5 from the games.
    const Case cases[] = {
        { 0, { "1", "2", "3" }, "0.3", "3.4" },
        { 2, { "3" }, "0.9", "3.4" },
        { 1, {}, "", "2.5" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.correctionCalc);
        comp.correctionCalc = c.correctionCalc;
        auto list = makeHistoryList(comp, &g, 0, -1, 0, -1);
        Cells rounds;
        for (int r = 0; r < list->rowCount(); ++r) {
            if (list->cell(r, 2) != "Correction")
                continue;
            // Reading row r + 1 below stays inside the list, because the total row always follows.
            rounds.push_back(list->cell(r, 0));
            EXPECT_EQ(row(*list, r), (Cells { rounds.back(), name(0), "Correction", c.each, "", "" }));
            EXPECT_EQ(list->recordOf(r), -1);
            // A round's correction comes before its game.
            EXPECT_EQ(list->cell(r + 1, 0), rounds.back());
            EXPECT_NE(list->cell(r + 1, 2), "Correction");
        }
        EXPECT_EQ(rounds, c.corrections);
        EXPECT_EQ(list->cell(list->rowCount() - 1, 3), c.total);
    }
}

TEST_F(RankingListTest, AmsterdamRoundCellNamesPoolAndSubround)
{
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    Game& game = *g.rounds[2]->games[0]; // A-C
    // Pool and subround are stored from 0 but shown as a letter and a number from 1: pool 1 with
    // subround 1 reads "B2", pool 0 with subround 2 reads "A3".
    game.pool = 1;
    game.subround = 1;
    Absence& abs = *g.rounds[2]->absences[0]; // D
    abs.pool = 0;
    abs.subround = 2;
    auto a = makeHistoryList(comp, &g, 0, -1, 0, -1);
    // Row 0 is the start value, so row 3 is round 3. The cell takes pool and subround from the
    // game for A and from the absence for D.
    EXPECT_EQ(a->cell(3, 0), "3 B2");
    auto d = makeHistoryList(comp, &g, 3, -1, 0, -1);
    EXPECT_EQ(d->cell(3, 0), "3 A3");
}

// ---------------------------------------------------------------- rating details

TEST_F(RankingListTest, RatingDetailsWithoutRatedGamesHaveFourLines)
{
    // Joins after the rounds were set up and so has no game. The lines on average opponent,
    // expected score, realized score and performance are then left out, which leaves four of the
    // eight.
    Player& h = addPlayer("Hendriks", 1750);
    // The rating figures are worked out by the ranking, so it has to run again once the player is
    // there.
    g.calcranking(2, {}, 0, -1);
    ASSERT_EQ(h.ratinggames, 0);
    RatingDetails d = ratingDetails(h);
    EXPECT_EQ(d.title, "Rating data for " + h.displayName());
    EXPECT_EQ(
        d.lines, (Cells { "Player: " + h.displayName(), "Initial rating: 1750", "Rated games: 0", h.ratstring() }));
}

TEST_F(RankingListTest, RatingDetailsOfRatedGames)
{
    g.calcranking(2, {}, 0, -1);
    const Player& a = pl(0);
    ASSERT_GT(a.ratinggames, 0);
    RatingDetails d = ratingDetails(a);
    ASSERT_EQ(d.lines.size(), 8u);
    EXPECT_EQ(d.lines[2], "Rated games: " + std::to_string(a.ratinggames));
    // rfind() with position 0 tests whether the line begins with the text. The numbers after it
    // depend on the ratings and are not fixed here.
    EXPECT_EQ(d.lines[3].rfind("Average opponent rating: ", 0), 0u);
    EXPECT_EQ(d.lines[4].rfind("Expected score: ", 0), 0u);
    // A won, drew and won: 2.5 points out of 3 games is 83.3%.
    EXPECT_EQ(d.lines[5], "Realized score: 2.50 (=83.3%)");
    EXPECT_EQ(d.lines[6], a.tprstring());
    EXPECT_EQ(d.lines[7], a.ratstring());

    // Without a start rating there is no expected score.
    pl(0).initrating = 0;
    // The changed start rating takes effect in the figures only through a new ranking. The
    // expected score line then drops out, and the lines after it move up by one, the realized
    // score from 5 to 4.
    g.calcranking(2, {}, 0, -1);
    d = ratingDetails(pl(0));
    ASSERT_EQ(d.lines.size(), 7u);
    EXPECT_EQ(d.lines[4].rfind("Realized score: ", 0), 0u);
    EXPECT_EQ(d.lines[6], pl(0).ratstring());
}

TEST_F(RankingListTest, RatingDetailsShownWithoutContinue)
{
    // Notes each modal call in place of showing a window and answers at once, so the test does not
    // wait for a user.
    struct Recording : TInfoForm
    {
        std::vector<bool> continues;
        std::optional<Answer> showModal(bool allowCont) override
        {
            continues.push_back(allowCont);
            return Answer::Ok;
        }
    } form;
    DialogForm->showDialogForm = true;
    showRatingDetails(pl(1), form);
    EXPECT_EQ(form.caption, "Rating data for " + name(1));
    EXPECT_EQ(form.lines, ratingDetails(pl(1)).lines);
    // Comparing the whole vector also proves that the form was shown exactly once.
    EXPECT_EQ(form.continues, std::vector<bool> { false });
}

} // namespace rankinglists_test
