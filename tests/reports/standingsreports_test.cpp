// The standings tables of the ranking reports: which players a table lists
// and where, the tables of a grouping, and the cells of the columns that
// hold a value per round or per criterion.

#include "foundation/category.h"
#include "foundation/columntables.h"
#include "records/plaintextdocument.h"
#include "reports/groupreports.h"
#include "tests/reports/reportfixture.h"

#include <gtest/gtest.h>

namespace {

// Each table is written into a document in memory, and rows and headings reduce that document to
// plain texts to compare. The fixture's group starts with five players, on which the row counts in
// the tests rest.
struct StandingsReportTest : ReportTest
{
    // A reference, so a test that changes it changes the competition's own layout, the one the
    // report is given.
    rankLayout& layout = *comp.rankLayouts[0];

    // Only the position and name columns.
    void positionAndName()
    {
        layout.clearLayout();
        layout.addField(rcol::Position);
        layout.addField(rcol::Name);
    }
    // The table rows (header row first) as texts of their cells.
    static std::vector<std::vector<std::string>> rows(const PlainTextDocument& doc)
    {
        std::vector<std::vector<std::string>> v;
        for (const auto& row : doc.rows()) {
            v.emplace_back();
            for (const auto& c : row)
                v.back().push_back(c.text);
        }
        return v;
    }
    // Table rows and blank lines are dropped; what is left is the text around the tables, in the
    // order written.
    static std::vector<std::string> headings(const PlainTextDocument& doc)
    {
        std::vector<std::string> v;
        for (const auto& l : doc.lines())
            if (!l.isRow && !l.text.empty())
                v.push_back(l.text);
        return v;
    }
    // The default of rgrp gives one table for the whole group; the tests pass 1 for a table per
    // category and 2 for a table per team. The round is an index from zero, so the 1 in the call
    // stands for round 2.
    PlainTextDocument table(int cat = -1, int rgrp = 0)
    {
        PlainTextDocument doc;
        GroupReports(comp, g).reportRankingMain(doc, layout, 1, cat, -1, rgrp);
        return doc;
    }
};

TEST_F(StandingsReportTest, RangeListsTheFirstOrTheLastPlaces)
{
    // With the fixture's five players this makes 30, so the last place is 30.
    for (int i = 0; i < 25; ++i)
        addPlayer("P" + std::to_string(i), 1500 - i);
    positionAndName();
    layout.range = 10;
    auto first = rows(table());
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first[1][0], "1");
    EXPECT_EQ(first[10][0], "10");
    // A negative range counts from the bottom but keeps the places of the full standings: -5 of 30
    // players lists 26 to 30, not 1 to 5.
    layout.range = -5;
    auto last = rows(table());
    ASSERT_EQ(last.size(), 6u);
    EXPECT_EQ(last[1][0], "26");
    EXPECT_EQ(last[5][0], "30");
    EXPECT_EQ(last[5][1], pl(g.ranking[29]).displayName());
}

TEST_F(StandingsReportTest, CategoryTablesNumberFromOne)
{
    positionAndName();
    int youth = comp.addCategory();
    comp.categories[size_t(youth)]->name = "Youth";
    comp.categories[size_t(youth)]->rankingCat = true;
    // With this category switched off, Youth is the one category left to get a table.
    comp.categories[0]->rankingCat = false;
    pl(3).catList.setCat(comp.categoryOwner(), youth, true); // Smith, low in the standings
    auto doc = table(-1, 1);
    auto r = rows(doc);
    // The header and one player, numbered 1 within the category whatever his place in the group.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1], (std::vector<std::string> { "1", smith }));
    EXPECT_EQ(headings(doc), (std::vector<std::string> { "Category Youth after Round 2 - 2024-05-08 - Lay-out 1." }));
}

TEST_F(StandingsReportTest, TeamTablesSkipTeamsWithoutPlayers)
{
    positionAndName();
    while (comp.nrteams() < 3)
        comp.addTeam();
    comp.teams[0]->name = "Rooks";
    comp.teams[1]->name = "Empty";
    comp.teams[2]->name = "Knights";
    // Players 0 and 1 go to team 0 and the other three to team 2; team 1 keeps nobody and so must
    // not even get a heading.
    for (int i = 0; i < g.nrplayers(); ++i)
        pl(i).team = i < 2 ? 0 : 2;
    auto doc = table(-1, 2);
    auto h = headings(doc);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_NE(h[0].find("[Rooks]"), std::string::npos);
    EXPECT_NE(h[1].find("[Knights]"), std::string::npos);
    auto r = rows(doc);
    // A header and two players, then a header and three players: seven rows, with the second
    // table's first player at index 4.
    ASSERT_EQ(r.size(), 2u + 1u + 3u + 1u);
    EXPECT_EQ(r[1][0], "1");
    EXPECT_EQ(r[4][0], "1"); // the second table numbers from 1 again
}

TEST_F(StandingsReportTest, ResultsColumnHasACellPerCountedRoundInHeaderAndRows)
{
    layout.clearLayout();
    layout.addField(rcol::Position);
    layout.addField(rcol::Results);
    layout.addField(rcol::Score);
    auto doc = table();
    const auto& docRows = doc.rows();
    ASSERT_EQ(docRows.size(), 6u);
    // One layout field becomes a cell per round: position, two rounds and score make four.
    ASSERT_EQ(docRows[0].size(), 4u);
    EXPECT_EQ(docRows[0][1].text, "1");
    EXPECT_EQ(docRows[0][2].text, "2");
    // Widths in the column table can be negative; the size of the cell is the absolute value.
    EXPECT_EQ(docRows[0][1].width, std::abs(REPWIDTH_RCOL[62]));
    for (const auto& row : docRows)
        EXPECT_EQ(row.size(), docRows[0].size());
    // Aaltje won both rounds: with white, then with black.
    EXPECT_EQ(docRows[1][1].text.find('1') != std::string::npos, true);
}

TEST_F(StandingsReportTest, CriteriaColumnHasACellPerCriterionColumn)
{
    setOrder(0, { rankcrit::Score, rankcrit::Buchholz }); // score, then a Buchholz with a column of its own
    layout.clearLayout();
    layout.addField(rcol::Position);
    layout.addField(rcol::Criteria);
    auto doc = table();
    const auto& docRows = doc.rows();
    std::vector<rcol::RankColumn> columns;
    // A criterion without a column of its own comes as an empty optional and gets no cell, so it
    // is left out of the expected columns too.
    for (std::optional<rcol::RankColumn> col : comp.rankOrderColumns(0))
        if (col)
            columns.push_back(*col);
    // The extra one is the position column, which is also why the criteria start at index 1 below.
    ASSERT_EQ(docRows[0].size(), 1 + columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(docRows[0][1 + i].text, ABBR_RCOL[size_t(columns[i])]);
        EXPECT_EQ(docRows[0][1 + i].width, std::abs(REPWIDTH_RCOL[size_t(columns[i])]));
    }
    // A row with fewer or more cells than the header would put its values under the wrong
    // headings.
    for (const auto& row : docRows)
        EXPECT_EQ(row.size(), docRows[0].size());
}

} // namespace
