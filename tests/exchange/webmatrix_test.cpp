// The matrix pages of a group: cross tables of a Swiss and of a double
// round robin, progress and game file against golden files (the
// generated-by line masked), the rank order under round layouts, who the
// progress table and colour chart leave out, the Amsterdam pools with the
// layout of their name index, the colour chart's read-only pairing session,
// the vertical headers as Chromium sizes them, and every page read by
// xmllint.

#include "competition/ranklayout.h"
#include "competition/rankorder.h"
#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/settings.h"
#include "pairing/pairings.h"
#include "tests/commandoutput.h"
#include "tests/foundation/testsupport.h"
#include "tests/golden.h"
#include "tests/reports/resultreportfixture.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace webmatrix_test {

namespace fs = std::filesystem;

struct WebMatrixTest : ResultReportTest
{
    TestFolder folder;
    WebValues values;
    WebTexts texts;
    WebViewerSet viewers;
    std::unique_ptr<WebSiteGenerator> gen;

    WebMatrixTest()
    {
        settings.encWebsite = 3;
        settings.iso639code = "en";
        settings.checkRanking = false;
        values.baseDirectory = folder.dir.string();
        gen = std::make_unique<WebSiteGenerator>(comp, values, texts, viewers, OVRANDO_INSTALL_DIR);
    }
    CompGroup& g()
    {
        return *comp.groups[0];
    }
    // The page as written, its generated-by line (the second) masked.
    std::string page(const std::string& name)
    {
        std::string text = readBytes(folder.path(name));
        const size_t from = text.find('\n') + 1;
        return text.replace(from, text.find('\n', from) - from, "<!-- generated -->\r");
    }
    ::testing::AssertionResult golden(const std::string& name, const std::string& expected)
    {
        return sameLines(page(name), readBytes(goldenFile("exchange/" + expected)));
    }
    // xmllint's complaints about the page; empty when it reads cleanly.
    std::string lint(const std::string& name)
    {
        return commandOutput("/usr/bin/xmllint --html --noout '" + folder.path(name) + "' 2>&1");
    }
    // A double round robin of four: every pair meets with each colour once.
    CompGroup& buildDoubleRoundRobin()
    {
        comp.pairingsyst = SYSTEM_ROBIN;
        CompGroup& grp = g();
        grp.groupName = "Masters";
        addPlayer(grp, "Anna", "", "Berg", 2400, "nl");
        addPlayer(grp, "Bram", "de", "Vries", 2300, "nl");
        addPlayer(grp, "Carla", "", "Jansen", 2200, "de");
        addPlayer(grp, "Dirk", "", "Meer", 2100, "be");
        grp.rebuildPairingNr();
        const int pairs[3][2][2] = { { { 0, 3 }, { 1, 2 } }, { { 3, 2 }, { 0, 1 } }, { { 1, 3 }, { 2, 0 } } };
        const int results[6][2]
            = { { RES_WHITE_WINS, RES_DRAW }, { RES_BLACK_WINS, RES_WHITE_WINS }, { RES_DRAW, RES_FORF_WHITE_WINS },
                  { RES_DRAW, RES_DRAW }, { RES_WHITE_WINS, RES_BLACK_WINS }, { RES_WHITE_WINS, RES_NONE } };
        for (int rd = 0; rd < 6; ++rd) {
            Plround& r = addRound(grp, encodeDate(2024, 5, 10 + rd));
            for (int k = 0; k < 2; ++k) {
                const int* p = pairs[rd % 3][k];
                // The second cycle swaps the colours.
                addGame(r, rd < 3 ? p[0] : p[1], rd < 3 ? p[1] : p[0], results[rd][k]);
            }
        }
        return grp;
    }
    // One Amsterdam round of n players in pools of eight, two to a game,
    // the odd one out on the pairing bye in its pool.
    void buildPools(int n)
    {
        comp.pairingsyst = SYSTEM_AMSTERDAM;
        static const char* const names[] = { "Zwart", "Appel", "Mol", "Bos", "Kok", "Smit", "Vos", "Dekker", "Bakker" };
        for (int i = 0; i < n; ++i)
            addPlayer(g(), "P" + std::to_string(i), "", names[i % 9], 1500, "nl");
        g().rebuildPairingNr();
        Plround& r = addRound(g(), encodeDate(2024, 5, 10));
        r.preferredPoolSize = 8;
        for (int i = 0; i + 1 < n; i += 2) {
            Game& gm = addGame(r, i, i + 1, RES_NONE);
            gm.pool = i / 8;
            gm.whiteidx = i % 8;
            gm.blackidx = (i + 1) % 8;
        }
        if (n % 2 != 0) {
            Absence& bye = addAbs(r, n - 1, ABS_PAIRING_BYE);
            bye.pool = (n - 1) / 8;
            bye.absidx = (n - 1) % 8;
        }
    }
};

TEST_F(WebMatrixTest, SwissPagesMatchTheirGoldenFiles)
{
    buildSwiss();
    gen->generateXTablePage(g(), 2);
    gen->generateProgressPage(g(), 2);
    gen->generateGameFilePage(g(), 2);
    const struct
    {
        const char* file;
        const char* expected;
    } pages[] = {
        { "Grp1-Xref.html", "web_swiss_xref.expected" },
        { "Grp1-Progr.html", "web_swiss_progress.expected" },
        { "Grp1-GFile.html", "web_swiss_gamefile.expected" },
    };
    for (const auto& p : pages) {
        EXPECT_TRUE(golden(p.file, p.expected)) << p.file;
        EXPECT_EQ(lint(p.file), "") << p.file;
    }
    EXPECT_FALSE(gen->processAbort);
}

// Each cell of the double round robin holds both games of the pair, in round
// order; a game without a result shows as ".".
TEST_F(WebMatrixTest, DoubleRoundRobinCellsHoldBothGames)
{
    buildDoubleRoundRobin();
    gen->generateXTablePage(g(), 5);
    EXPECT_TRUE(golden("Grp1-Xref.html", "web_doubleroundrobin_xref.expected"));
    EXPECT_EQ(lint("Grp1-Xref.html"), "");
    EXPECT_TRUE(g().scores.empty());
}

// Under round layouts the matrix ranks by the round's layout's order (here
// the start rating) when the site asks for it, else by the main order.
TEST_F(WebMatrixTest, RoundLayoutDecidesTheOrderWhenTheSiteUsesIt)
{
    buildDoubleRoundRobin();
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    const int order = comp.addRankOrder();
    comp.rankOrders[size_t(order)]->clearOrder();
    comp.rankOrders[size_t(order)]->addCrit(rankcrit::StartRating);
    const int layout = comp.addRankLayout();
    comp.rankLayouts[size_t(layout)]->rankorder = order;
    g().round(5)->roundLayout = layout;
    const struct
    {
        bool useRoundLayouts;
        const char* initials;
    } cases[] = { { true, "AB BdV CJ DM " }, { false, "CJ AB DM BdV " } };
    for (const auto& c : cases) {
        values.useRoundLayouts = c.useRoundLayouts;
        gen->generateXTablePage(g(), 5);
        const std::string text = page("Grp1-Xref.html");
        std::string initials;
        const std::regex header("<td class=\"XRefHeader\" title=\"[^\"]*\">([^<]*)</td>");
        for (std::sregex_iterator it(text.begin(), text.end(), header), end; it != end; ++it)
            initials += (*it)[1].str() + " ";
        EXPECT_EQ(initials, c.initials) << c.useRoundLayouts;
    }
}

TEST_F(WebMatrixTest, GroupWithoutPlayersGetsTheLeadingHeaderCellsOnly)
{
    gen->generateXTablePage(g(), -1);
    const std::string text = page("Grp1-Xref.html");
    const size_t table = text.find("id=\"XRefTable\"");
    ASSERT_NE(table, std::string::npos);
    const std::string body = text.substr(table, text.find("</table>", table) - table);
    EXPECT_EQ(countOf(body, "<td"), 2u) << body;
    EXPECT_EQ(countOf(body, "<tr"), 1u) << body;
    // No header to size: no script.
    EXPECT_EQ(text.find("vertical.js"), std::string::npos);
}

// Pools A, B, C in one table, D and E in a second without a third column;
// the name index runs down its columns.
TEST_F(WebMatrixTest, PoolPageWithItsNameIndex)
{
    buildPools(37);
    values.MainMemo = int(MemoPosition::AboveMainSection);
    comp.Compmemo.Lines = { "Not on the pool page" };
    gen->generatePoolPage(g(), 0);
    EXPECT_TRUE(golden("Grp1-Pool.html", "web_pools.expected"));
    EXPECT_EQ(lint("Grp1-Pool.html"), "");
}

// The index of n entries: d columns of e rows, d = ceil(sqrt(n / 8)) within
// 1..5; the last column holds what is left.
TEST_F(WebMatrixTest, NameIndexLayout)
{
    const struct
    {
        int players, columns, rows;
    } cases[] = { { 1, 1, 1 }, { 8, 1, 8 }, { 9, 2, 5 }, { 33, 3, 11 }, { 129, 5, 26 }, { 300, 5, 60 } };
    for (const auto& c : cases) {
        comp.groups[0]->players.clear();
        comp.groups[0]->rounds.clear();
        buildPools(c.players);
        gen->generatePoolPage(g(), 0);
        const std::string text = page("Grp1-Pool.html");
        const size_t at = text.find("id=\"NameTable\"");
        ASSERT_NE(at, std::string::npos) << c.players;
        const std::string index = text.substr(at, text.find("</table>", at) - at);
        EXPECT_NE(index.find("colspan=\"" + std::to_string(c.columns) + "\""), std::string::npos) << c.players;
        EXPECT_EQ(countOf(index, "<tr class=\"XRefOddLine\">"), size_t(c.rows)) << c.players;
        EXPECT_EQ(countOf(index, "<td>"), size_t(c.rows * c.columns)) << c.players;
        EXPECT_EQ(countOf(index, "&nbsp;&minus;&nbsp;"), size_t(c.players)) << c.players;
    }
}

TEST_F(WebMatrixTest, ColourChartLeavesStandingsAndSessionAsTheyWere)
{
    buildSwiss();
    settings.logConfig = LOG_PAIRING;
    fs::create_directories(settings.datadir);
    app->log()->open(settings.logfile, false);
    g().calcranking(1, {}, comp.mainorder, -1);
    const auto snapshot = [this] {
        std::string s;
        for (int pl : g().ranking)
            s += std::to_string(pl) + ":" + std::to_string(g().players[size_t(pl)]->rank) + ":"
                + std::to_string(g().players[size_t(pl)]->score) + " ";
        return s + std::to_string(g().nrplayers());
    };
    const std::string before = snapshot();
    gen->generateColorChartPage(g(), 3);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(g().ptref, nullptr);
    EXPECT_EQ(logText().find("Pairing process complete"), std::string::npos) << logText();
    EXPECT_EQ(logText().find("Result of the pairing"), std::string::npos) << logText();
    const std::string text = page("Grp1-Colch.html");
    EXPECT_NE(text.find("<body id=\"body\">"), std::string::npos);
    EXPECT_NE(text.find("id=\"ColorChartTable\""), std::string::npos);
    // Every counted player has his row, with the axis cell.
    const int counted = g().rankingSize(nullptr, 3, -1, -1, -1, 1);
    EXPECT_EQ(countOf(text, "class=\"XRefAxis XRefCell\""), size_t(counted));
    EXPECT_EQ(lint("Grp1-Colch.html"), "");
    // A session that ends a pairing run does log: the check above can fail.
    Pairings(g(), PairingOptions(), nullptr, false, 3).close();
    EXPECT_NE(logText().find("Pairing process complete"), std::string::npos);
}

// The progress table leaves out who is no member any more, the colour chart
// who is absent in its round other than by the pairing bye; both number the
// rest without gaps, while the cross table lists everyone.
TEST_F(WebMatrixTest, ProgressAndColourChartListOnlyWhoCounts)
{
    buildSwiss();
    comp.reportNomemAbs = false;
    comp.repAbsInColCh = false;
    addAbs(*g().round(3), 5, ABS_NO_MEMBER);
    gen->generateProgressPage(g(), 3);
    gen->generateColorChartPage(g(), 2);
    gen->generateXTablePage(g(), 3);
    const struct
    {
        const char* file;
        const char* table;
        std::vector<int> left;
    } cases[] = {
        { "Grp1-Progr.html", "ProgressTable", { 5 } },
        { "Grp1-Colch.html", "ColorChartTable", { 6, 7, 8 } },
        { "Grp1-Xref.html", "XRefTable", {} },
    };
    for (const auto& c : cases) {
        const std::string text = page(c.file);
        const size_t at = text.find(std::string("id=\"") + c.table + "\"");
        ASSERT_NE(at, std::string::npos) << c.file;
        const std::string table = text.substr(at, text.find("</table>", at) - at);
        const int rows = g().nrplayers() - int(c.left.size());
        EXPECT_EQ(countOf(table, "<tr"), size_t(rows + 1)) << c.file;
        for (int n = 1; n <= rows; ++n)
            EXPECT_NE(table.find(">" + std::to_string(n) + "</td>"), std::string::npos) << c.file << n;
        for (int pl : c.left)
            EXPECT_EQ(
                table.find(html::escapedContent(g().players[size_t(pl)]->privacyName(1), false)), std::string::npos)
                << c.file << pl;
        EXPECT_EQ(lint(c.file), "") << c.file;
    }
}

// With vertical text, Chromium runs vertical.js after load: in both styles
// every header cell is as tall as the tallest name, which stands upright.
// One browser run reads both pages through a harness: per header cell its
// style, number, rendered height and the name's writing mode.
TEST_F(WebMatrixTest, VerticalHeadersAreSizedInChromium)
{
    if (!fs::exists("/usr/bin/chromium"))
        GTEST_SKIP() << "no chromium";
    buildSwiss();
    fs::create_directories(folder.path("Script"));
    fs::copy_file(fs::path(OVRANDO_INSTALL_DIR) / "Script/vertical.js", folder.path("Script/vertical.js"));
    for (const int style : { 1, 2 }) {
        values.VerticalText = style;
        gen->generateXTablePage(g(), 2);
        EXPECT_EQ(lint("Grp1-Xref.html"), "");
        fs::rename(folder.path("Grp1-Xref.html"), folder.path("v" + std::to_string(style) + ".html"));
    }
    writeBytes(folder.path("harness.html"),
        "<!DOCTYPE html><html><body><iframe id=\"v1\" src=\"v1.html\"></iframe>"
        "<iframe id=\"v2\" src=\"v2.html\"></iframe><pre id=\"out\"></pre><script>"
        "window.addEventListener('load', function() { setTimeout(function() { var s = '';"
        "['v1', 'v2'].forEach(function(f) { var d = document.getElementById(f).contentDocument;"
        "for (var i = 0; d.getElementById('TDA' + i); i++) {"
        "var h = d.getElementById('TDA' + i).getBoundingClientRect().height;"
        "s += f + ' ' + i + ' ' + Math.round(h) + ' ' "
        "+ getComputedStyle(d.getElementById('HDA' + i)).writingMode + '\\n'; } });"
        "document.getElementById('out').textContent = s; }, 100); });"
        "</script></body></html>");
    const std::string dom = commandOutput("/usr/bin/chromium --headless --no-sandbox --allow-file-access-from-files "
                                          "--virtual-time-budget=2000 --dump-dom 'file://"
        + folder.path("harness.html") + "' 2>/dev/null");
    for (const char* style : { "v1", "v2" }) {
        const std::regex line(std::string(style) + " (\\d+) (\\d+) (\\S+)\n");
        std::set<int> heights;
        int cells = 0;
        for (std::sregex_iterator it(dom.begin(), dom.end(), line), end; it != end; ++it, ++cells) {
            heights.insert(std::stoi((*it)[2]));
            EXPECT_EQ((*it)[3], "vertical-rl") << style;
        }
        EXPECT_EQ(cells, g().nrplayers()) << style << dom;
        ASSERT_EQ(heights.size(), 1u) << style << dom;
        // The longest name upright is far taller than a line of text.
        EXPECT_GT(*heights.begin(), 100) << style << dom;
    }
}

} // namespace webmatrix_test
