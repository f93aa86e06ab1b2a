// The ranking tables of the site: the split into side columns, the filtered
// tables (period, category, team, country) that never split, the layouts'
// ranges and multi-value columns, the aggregated rankings and the ranking of
// team members; two whole pages against their golden files, read back by
// xmllint and by Python's HTML parser.

#include "competition/ranklayout.h"
#include "competition/rankorder.h"
#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "tests/commandoutput.h"
#include "tests/foundation/testsupport.h"
#include "tests/golden.h"
#include "tests/reports/resultreportfixture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace webrankings_test {

namespace fs = std::filesystem;

// The generator is built from the fixture's own values, texts and viewers, and the tests change
// values after construction and expect the next table to follow. It is declared after those
// members, so it is destroyed before them; keep that order when adding fields. The write helpers
// nest: table calls body, and body calls writePage.
struct WebRankingsTest : ResultReportTest
{
    TestFolder folder;
    WebValues values;
    WebTexts texts;
    WebViewerSet viewers;
    std::unique_ptr<WebSiteGenerator> gen;

    WebRankingsTest()
    {
        settings.encWebsite = 3;
        settings.iso639code = "en";
        values.baseDirectory = folder.dir.string();
        gen = std::make_unique<WebSiteGenerator>(comp, values, texts, viewers, OVRANDO_INSTALL_DIR);
    }
    // The page written by `write` into a file of the site, whole.
    template <class F> std::string writePage(const std::string& name, F write)
    {
        {
            // The inner block ends the page object's life before the file is read back, so the
            // text returned below is that of a finished page. The caller's write runs between the
            // opening and closing of the body tag and must leave its own tags balanced.
            html p(folder.path(name), 0, "ovrando.css", "Ranking", kHtml5Doctype, *gen);
            p.writeOpenTag("body");
            write(p);
            p.writeCloseTag();
            p.free();
        }
        return readBytes(folder.path(name));
    }
    // The body of such a page without its line ends.
    template <class F> std::string body(F write)
    {
        const std::string all = writePage("table.html", write);
        std::string compact;
        // The 9 skips the seven characters of the closing head tag and the CR and LF after it, so
        // the result starts at the body. With the line ends gone, a test can look for a run of
        // adjacent cells as one string, wherever the generator breaks its lines.
        for (char c : all.substr(all.find("</head>\r\n") + 9))
            if (c != '\r' && c != '\n')
                compact += c;
        return compact;
    }
    // A filter or layout left at -1 is not applied. The round is an index counted from 0, so 2
    // means the standings after round 3. The order of the arguments differs from that of
    // generateRankingTable, which takes country before team and the layout near the end.
    std::string table(CompGroup& g, int rd, int layout = -1, int team = -1, int country = -1, int category = -1)
    {
        return body(
            [&](html& p) { gen->generateRankingTable(p, g, "Title", country, team, category, -1, layout, rd); });
    }
    // A group of ten: the Swiss nine and a tenth player without games.
    CompGroup& buildTen()
    {
        // The tenth player comes in after buildSwiss has set up the group, so the pairing numbers
        // are rebuilt before a ranking is made. Ten rows divide unevenly over three or four side
        // columns, which the split tests rely on.
        CompGroup& g = buildSwiss();
        addPlayer(g, "Zed", "", "Last", 1500, "be");
        g.rebuildPairingNr();
        return g;
    }
    // A layout of the given column types, ranking by the main order.
    int addLayout(const std::vector<rcol::RankColumn>& columns, int range = 0)
    {
        // Returns the index of the new layout, the form in which generateRankingTable takes it.
        // The layout is cleared first so that it holds the given columns and no others. A positive
        // range keeps that many rows from the top, a negative one that many from the end, and 0
        // keeps them all.
        const int l = comp.addRankLayout();
        rankLayout& lay = *comp.rankLayouts[size_t(l)];
        lay.clearLayout();
        for (rcol::RankColumn c : columns)
            lay.addField(c);
        lay.range = range;
        lay.rankorder = comp.mainorder;
        lay.name = "Layout";
        return l;
    }
};

// The number of rows in each side column, in order.
std::vector<int> sideColumnRows(const std::string& page)
{
    // Cuts the page at each side column's opening tag and counts the row classes that end in
    // "Line" in each piece; the header row's class ends differently and is not counted. A side
    // column without rows gives 0, a page without side columns an empty list. The columns of
    // several tables on one page come out as one flat list.
    std::vector<int> rows;
    const std::string open = "<td class=\"RankColumn\">";
    for (size_t pos = page.find(open); pos != std::string::npos;) {
        // Searching from pos + 1 steps past the tag just found; from pos it would find the same
        // one again and never end. After the last tag, next is npos, which makes the piece run to
        // the end of the page and then stops the loop.
        const size_t next = page.find(open, pos + 1);
        const std::string part = page.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        rows.push_back(int(countOf(part, "Line\">")));
        pos = next;
    }
    return rows;
}

// The texts of the rows' first cells, in order.
std::vector<std::string> firstCells(const std::string& page)
{
    // Matches only a first cell without attributes or markup inside, as the position column has. A
    // row that starts with another kind of cell is left out of the result instead of giving an
    // empty entry.
    static const std::regex row("Line\"><td>([^<]*)</td>");
    std::vector<std::string> cells;
    for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
        cells.push_back((*it)[1]);
    return cells;
}

// Whether no id stands twice on the page.
bool idsUnique(const std::string& page)
{
    // The space before id keeps attributes whose names merely end in "id" out of the match.
    // Sorting brings equal ids together, so comparing neighbours finds a duplicate. A page without
    // ids counts as unique.
    static const std::regex id(" id=\"([^\"]*)\"");
    std::vector<std::string> ids;
    for (std::sregex_iterator it(page.begin(), page.end(), id), end; it != end; ++it)
        ids.push_back((*it)[1]);
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

// Both ends are included: numbers(6, 10) gives "6" to "10" as text, ready to compare with
// firstCells. A from above to gives an empty list.
std::vector<std::string> numbers(int from, int to)
{
    std::vector<std::string> n;
    for (int i = from; i <= to; ++i)
        n.push_back(std::to_string(i));
    return n;
}

TEST_F(WebRankingsTest, SideColumnsShareTheRowsAndRepeatTitleAndHeader)
{
    CompGroup& g = buildTen();
    const struct
    {
        // Ten rows over n side columns give each column 10 / n rows, and the first 10 % n columns
        // one more: for 4 columns that is 2 each and one extra for the first two, so 3, 3, 2, 2.
        // Asking for 9 gives the same split as 5.
        int columns;
        std::vector<int> rows;
    } cases[] = {
        { 1, { 10 } }, { 2, { 5, 5 } }, { 3, { 4, 3, 3 } }, { 4, { 3, 3, 2, 2 } }, { 5, { 2, 2, 2, 2, 2 } },
        { 9, { 2, 2, 2, 2, 2 } }, // the option's most
    };
    for (const auto& c : cases) {
        values.RankColumns = c.columns;
        const std::string page = table(g, 2);
        EXPECT_EQ(sideColumnRows(page), c.rows) << c.columns;
        // The positions are read in page order, so 1 to 10 without a gap shows that the ranking
        // runs down one side column and goes on at the top of the next.
        EXPECT_EQ(firstCells(page), numbers(1, 10)) << c.columns;
        EXPECT_EQ(countOf(page, "<td class=\"RankingTitle\" colspan=\"9\">Title</td>"), c.rows.size()) << c.columns;
        EXPECT_EQ(countOf(page, "class=\"RankingHeader\""), c.rows.size()) << c.columns;
        EXPECT_EQ(countOf(page, "<table class=\"RankColumns\"><tr>"), 1u);
        EXPECT_TRUE(idsUnique(page)) << c.columns;
        EXPECT_EQ(countOf(page, "<table id=\"RankingTable\" class=\"RankingTable\">"), 1u);
        // Row classes alternate over the whole table, the first row odd.
        EXPECT_EQ(countOf(page, "RankingOddLine"), 5u);
    }
}

TEST_F(WebRankingsTest, FilteredTablesNeverSplit)
{
    CompGroup& g = buildTen();
    const int juniors = comp.addCategory();
    comp.categories[size_t(juniors)]->name = "Juniors";
    for (int pl : { 2, 4, 7 })
        g.players[size_t(pl)]->ConvertCategory(juniors);
    // With three side columns asked for, the full table of ten would split into 4, 3 and 3 rows.
    // The single count per table below therefore shows that the filter, not the option, decides.
    values.RankColumns = 3;
    values.UseStdOther = true;
    const struct
    {
        const char* name;
        std::function<void(html&)> write;
        std::vector<std::vector<int>> rows; // per table, per side column
    } cases[] = {
        { "teams", [&](html& p) { gen->generateTeamsInfo(p, g, 2); }, { { 3 }, { 3 }, { 4 } } },
        { "countries", [&](html& p) { gen->generateCountriesInfo(p, g, 2); }, { { 4 }, { 4 }, { 2 } } },
        { "categories", [&](html& p) { gen->generateCategoriesInfo(p, g, 2); }, { { 0 }, { 3 } } },
    };
    for (const auto& c : cases) {
        const std::string page = body(c.write);
        std::vector<int> all;
        // sideColumnRows does not tell where one table ends and the next begins, so the expected
        // counts are flattened to match. One table split into 3, 3 and 4 rows would give the same
        // list as three whole tables; the count of outer tables below separates the two.
        for (const auto& t : c.rows)
            all.insert(all.end(), t.begin(), t.end());
        EXPECT_EQ(sideColumnRows(page), all) << c.name;
        EXPECT_EQ(countOf(page, "<table class=\"RankColumns\">"), c.rows.size()) << c.name;
        EXPECT_EQ(countOf(page, "</table></td></tr></table><br"), c.rows.size()) << c.name;
        EXPECT_TRUE(idsUnique(page)) << c.name;
    }
    const std::string teams = body([&](html& p) { gen->generateTeamsInfo(p, g, 2); });
    EXPECT_LT(teams.find(">Rooks<"), teams.find(">Knights<"));
    EXPECT_LT(teams.find(">Knights<"), teams.find(">Pawns of the Royal Utrecht Chess Society<"));
    const std::string countries = body([&](html& p) { gen->generateCountriesInfo(p, g, 2); });
    EXPECT_LT(countries.find(">Netherlands<"), countries.find(">Germany<"));
    EXPECT_LT(countries.find(">Germany<"), countries.find(">Belgium<"));
}

TEST_F(WebRankingsTest, LayoutRangeShowsTheTopOrTheEnd)
{
    CompGroup& g = buildTen();
    values.RankColumns = 2;
    const struct
    {
        // The size of a side column comes from the whole group, not from the rows shown: ten
        // players over two columns make 5 each, so the top five fill the first column and no
        // second one is written. The range -5 keeps the real positions 6 to 10 rather than
        // numbering from 1, and a range above the group's size shows everyone.
        int range;
        std::vector<int> rows;
        std::vector<std::string> positions;
    } cases[] = {
        { 5, { 5 }, numbers(1, 5) }, // the split counts all ten admitted players
        { -5, { 5 }, numbers(6, 10) },
        { 20, { 5, 5 }, numbers(1, 10) },
        { 0, { 5, 5 }, numbers(1, 10) },
    };
    for (const auto& c : cases) {
        const std::string page = table(g, 2, addLayout({ rcol::Position, rcol::Name, rcol::Score }, c.range));
        EXPECT_EQ(sideColumnRows(page), c.rows) << c.range;
        EXPECT_EQ(firstCells(page), c.positions) << c.range;
    }
}

TEST_F(WebRankingsTest, EmptyGroupGivesTitleAndHeaderOnly)
{
    CompGroup& g = *comp.groups[0];
    // Runs once with the standard columns and once with a layout that has a results column, which
    // has no rounds to show here. Round -1 lies before the first round. Although three side
    // columns are asked for, one is written, with its title and header but no rows.
    for (int layout : { -1, addLayout({ rcol::Position, rcol::Name, rcol::Score, rcol::Results }) }) {
        values.RankColumns = 3;
        const std::string page = table(g, -1, layout);
        EXPECT_EQ(sideColumnRows(page), std::vector<int> { 0 });
        EXPECT_EQ(countOf(page, "RankingTitle"), 1u);
        EXPECT_EQ(countOf(page, "RankingHeader"), 1u);
    }
}

TEST_F(WebRankingsTest, StandardColumnsWithMinorScoresAndRoundResults)
{
    buildTeams();
    CompGroup& g = *comp.groups[0];
    // This adds one result column for each round up to the given one. Round index 1 covers two
    // rounds, so the 10 standard columns become 12, and the headers 1 and 2 close the header row.
    values.RoundResInRank = true;
    const std::string page = table(g, 1);
    // 10 columns with the minor score, and a result column per round.
    EXPECT_NE(page.find("colspan=\"12\""), std::string::npos) << page;
    EXPECT_NE(page.find("<td align=\"center\">Minorsc</td>"), std::string::npos) << page;
    EXPECT_NE(page.find("<td align=\"center\">1</td><td align=\"center\">2</td></tr>"), std::string::npos) << page;
    EXPECT_EQ(firstCells(page), numbers(1, 3));
}

TEST_F(WebRankingsTest, MultiValueColumnsTakeACellPerRoundOrCriterion)
{
    CompGroup& g = buildSwiss();
    const int l = addLayout({ rcol::Position, rcol::Name, rcol::Results, rcol::Criteria });
    const std::string page = table(g, 2, l);
    const rankOrder& order = g.rankOrderOf(g.appliedRankingOrder);
    // Three counted rounds and the criteria with a column.
    EXPECT_NE(page.find("colspan=\"" + std::to_string(2 + g.rankingRoundCount + order.showAbleCrits()) + "\""),
        std::string::npos);
    EXPECT_EQ(g.rankingRoundCount, 3);
    EXPECT_NE(page.find("<td class=\"RC_Res\">1</td><td class=\"RC_Res\">2</td>"
                        "<td class=\"RC_Res\">3</td>"),
        std::string::npos)
        << page;
    // Every row has as many cells as the header.
    const std::regex row("<tr align=\"right\" class=\"Ranking(Header|OddLine|EvenLine)\">(.*?)</tr>");
    std::vector<size_t> widths;
    for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
        widths.push_back(countOf((*it)[2], "<td"));
    // The header and the nine players make ten rows. The check stops the test here if the pattern
    // misses some, since the width loop below would pass without comparing anything on an empty
    // list.
    ASSERT_EQ(widths.size(), 10u);
    for (size_t w : widths)
        EXPECT_EQ(w, 2 + 3 + size_t(order.showAbleCrits()));
}

TEST_F(WebRankingsTest, PeriodRankingCountsItsRoundsOnly)
{
    CompGroup& g = buildSwiss();
    comp.periods[0]->name = "Saturday";
    const int sunday = comp.addPeriod();
    comp.periods[size_t(sunday)]->name = "Sunday";
    // Indexes 2 and 3 are rounds 3 and 4. The table is asked for as it stands after index 2, so
    // round 3 is the one Sunday round that counts.
    g.rounds[2]->period = sunday;
    g.rounds[3]->period = sunday;
    values.UseStdPer = true;
    values.RoundResInRank = true;
    const std::string page = body([&](html& p) { gen->generatePeriodInfo(p, g, sunday, 2); });
    EXPECT_NE(page.find(">Sunday</td>"), std::string::npos);
    // From the last closing table tag on, only the line break and the end of the page may follow,
    // so nothing is written after the period's table.
    EXPECT_EQ(page.substr(page.rfind("</table>")), "</table><br/></body></html>");
    // Anna won round 3 by forfeit: one point in the period, not her three.
    EXPECT_NE(page.find("Berg</a></td><td>1.0</td>"), std::string::npos) << page;
}

TEST_F(WebRankingsTest, AggregatedRankingsOfTeamsAndCountries)
{
    CompGroup& g = buildSwiss();
    // Two players count for each team or country. For Pawns the game points give 0.5 + 1.0 = 1.5
    // and third place; the standings' 2.0 + 2.0 = 4.0 would have put them above the 2.5 of
    // Knights, so a mix-up of the two scores changes the order as well as the number.
    comp.aggRankingLimit = 2;
    const struct
    {
        int kind;
        std::vector<std::string> names;
    } cases[] = {
        // Game points of the two best-placed players: Pawns' Gert and Dirk
        // have 2.0 each in the standings but 0.5 and 1.0 in games.
        { 0, { "1 Rooks 5.0", "2 Knights 2.5", "3 Pawns of the Royal Utrecht Chess Society 1.5" } },
        { 1, { "1 Netherlands 5.0", "2 Germany 2.5", "3 Belgium 0.5" } },
    };
    for (const auto& c : cases) {
        const std::string page
            = body([&](html& p) { gen->generateAggregatedInfo(p, g, "Agg <" + std::to_string(c.kind), c.kind, 2); });
        // The heading passed in holds a bare "<", so this also checks that the title is escaped on
        // its way into the page.
        EXPECT_NE(
            page.find("<td colspan=\"3\" class=\"RankingTitle\">Agg &lt;" + std::to_string(c.kind)), std::string::npos);
        static const std::regex row("Line\"><td>([0-9]+)</td><td align=\"left\">([^<]*)</td><td>([0-9.]+)</td>");
        std::vector<std::string> names;
        for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
            names.push_back((*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str());
        EXPECT_EQ(names, c.names) << page;
    }
}

TEST_F(WebRankingsTest, TeamMembersWithGamesAreRanked)
{
    buildTeams();
    CompGroup& g = *comp.groups[0];
    // generateIndividualRanking takes no round argument; the last round to count comes from this
    // field of the group, again as an index from 0. The value 1 covers two rounds, and the 0 set
    // further down covers the first alone.
    g.webTgtRndOrMax = 1;
    Player& delft = *g.players[2];
    // The entries of the group's player list are teams here, and their members are individuals
    // within them. This added member has no games and must therefore be missing from the ranking.
    delft.individual(delft.addIndividual())->famName = "Benchwarmer";
    const std::string page = body([&](html& p) { gen->generateIndividualRanking(p, g); });
    EXPECT_EQ(page.find("Benchwarmer"), std::string::npos);
    EXPECT_NE(page.find("<table id=\"IndividualRankingTable\" class=\"RankingTable\">"), std::string::npos);
    EXPECT_NE(page.find("<td align=\"left\">Team</td><td>Nr</td></tr>"), std::string::npos) << page;
    // By score, then fewer games, then performance rating, then the index:
    // name, score, games, team, number in the team.
    static const std::regex row(
        "Line\"><td>[0-9]+</td><td align=\"left\">([^<]*)</td><td align=\"right\">([0-9.]+)</td>"
        "<td>([0-9]+)</td>.*?<a href=\"[^\"]*\">([^<]*)</a></td><td>([0-9]+)</td></tr>");
    std::vector<std::string> rows;
    for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
        rows.push_back(
            (*it)[1].str() + " " + (*it)[2].str() + " " + (*it)[3].str() + " " + (*it)[4].str() + " " + (*it)[5].str());
    // Dea and Bob both have 0.5, and Dea comes first because she needed one game and Bob two. Cas
    // and Eli are level on score and games alike, so the later rules decide between them.
    const std::vector<std::string> expected
        = { "Ada&nbsp;Appel 2.0 2 Utrecht&nbsp;1 1", "Fay&nbsp;Frank 1.0 1 Delft 2", "Dea&nbsp;Dijk 0.5 1 Leiden 2",
              "Bob&nbsp;Bakker 0.5 2 Utrecht&nbsp;1 2", "Cas&nbsp;Claes 0.0 1 Leiden 1", "Eli&nbsp;Eck 0.0 1 Delft 1" };
    EXPECT_EQ(rows, expected) << page;
    EXPECT_EQ(firstCells(page), numbers(1, 6));
    // The team cell links to the team's page; the member's own cell not.
    EXPECT_EQ(countOf(page, "<a href="), countOf(page, "Line\">"));

    // After the first round only: Eli and Fay have not played yet.
    g.webTgtRndOrMax = 0;
    // Only the group's target round changed, so the same call now gives four rows instead of six,
    // and Ada's 2.0 from two games becomes 1.0 from one.
    const std::string first = body([&](html& p) { gen->generateIndividualRanking(p, g); });
    EXPECT_EQ(countOf(first, "Line\">"), 4u);
    EXPECT_EQ(first.find("Eli&nbsp;Eck"), std::string::npos);
    EXPECT_NE(first.find("Ada&nbsp;Appel</td><td align=\"right\">1.0</td><td>1</td>"), std::string::npos) << first;

    // A new competition already has a group, but one without teams. Its table keeps the header as
    // its single row.
    Competition none;
    const std::string empty = body([&](html& p) { gen->generateIndividualRanking(p, *none.groups[0]); });
    EXPECT_EQ(countOf(empty, "<tr"), 1u);
}

TEST_F(WebRankingsTest, PagesMatchTheirGoldenFilesAndParse)
{
    CompGroup& g = buildTen();
    values.RankColumns = 2;
    values.RoundResInRank = true;
    const std::string swiss = writePage(
        "swiss.html", [&](html& p) { gen->generateRankingTable(p, g, "Open - after round 3", -1, -1, -1, -1, -1, 2); });
    // The range of -6 together with results and criteria puts the end of the ranking and the
    // multi-value columns into one golden page, beside the standard table of the first.
    const int l
        = addLayout({ rcol::Position, rcol::Name, rcol::Score, rcol::Results, rcol::Criteria, rcol::StartRating }, -6);
    const std::string layout
        = writePage("layout.html", [&](html& p) { gen->generateRankingTable(p, g, "Last six", -1, -1, -1, -1, l, 2); });
    const std::regex generated("<!--[^\r\n]*-->");
    for (const char* name : { "swiss", "layout" }) {
        // The text of one-line HTML comments is replaced by a fixed one, so what they hold takes
        // no part in the comparison. The masked copy goes into a file of its own because
        // matchesGolden compares files, while xmllint below reads the page as it was written.
        const std::string masked
            = std::regex_replace(readBytes(folder.path(std::string(name) + ".html")), generated, "<!-- -->");
        writeBytes(folder.path(std::string(name) + ".masked"), masked);
        EXPECT_TRUE(matchesGolden(
            folder.path(std::string(name) + ".masked"), goldenFile("exchange/ranking_" + std::string(name) + ".html")));
        // The parser reports on standard error, which is joined to standard output so that
        // commandOutput sees it. Empty output then means that it had nothing to report.
        const std::string lint
            = commandOutput("/usr/bin/xmllint --html --noout '" + folder.path(std::string(name) + ".html") + "' 2>&1");
        EXPECT_EQ(lint, "") << name;
    }
}

TEST_F(WebRankingsTest, HostileNamesStayText)
{
    CompGroup& g = buildSwiss();
    // The name holds both kinds of quote and angle brackets, so it could end an attribute in
    // either quoting style or open a tag if it were written unescaped.
    const std::string evil = "E\" onmouseover=\"x()' onclick='y()<b>";
    comp.teams[0]->name = evil;
    app->countries().items[0]->name = evil;
    const int cat = comp.addCategory();
    comp.categories[size_t(cat)]->name = evil;
    g.players[0]->ConvertCategory(cat);
    comp.periods[0]->name = evil;
    values.UseStdPer = values.UseStdOther = true;
    writePage("evil.html", [&](html& p) {
        gen->generateTeamsInfo(p, g, 2);
        gen->generateCountriesInfo(p, g, 2);
        gen->generateCategoriesInfo(p, g, 2);
        gen->generatePeriodInfo(p, g, 0, 2);
        gen->generateAggregatedInfo(p, g, evil, 0, 2);
        gen->generateAggregatedInfo(p, g, evil, 1, 2);
    });
    // Every attribute name Python's parser sees, and the texts that hold
    // the hostile name whole.
    const std::string out = commandOutput("/usr/bin/python3 -c '"
                                          "import sys, html.parser, collections\n"
                                          "seen = []\n"
                                          "class P(html.parser.HTMLParser):\n"
                                          "  def handle_starttag(self, t, a):\n"
                                          "    [seen.append(\"attr \" + n) for n, v in a]\n"
                                          "    self.t = t\n"
                                          "  def handle_data(self, d):\n"
                                          "    seen.append(\"text \" + d)\n"
                                          "P().feed(open(sys.argv[1], encoding=\"utf-8\").read())\n"
                                          "[print(n, k) for k, n in sorted(collections.Counter(seen).items())]' '"
        + folder.path("evil.html") + "'");
    // These names can appear only if part of the hostile name was read as attributes of a tag
    // instead of as text or as an attribute's value.
    for (const char* bad : { "attr onmouseover", "attr onclick", "attr y()<b>" })
        EXPECT_EQ(out.find(bad), std::string::npos) << out;
    // Team, country, category and period titles, two aggregated titles and
    // two aggregated elements.
    EXPECT_NE(out.find("\n8 text " + evil + "\n"), std::string::npos) << out;
}

} // namespace webrankings_test
