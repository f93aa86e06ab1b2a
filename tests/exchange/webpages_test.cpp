// The site's page names, its first page in the four kinds (opened in
// headless Chromium and checked by php), the frame of the pages and the
// group-page skeletons.

#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "tests/commandoutput.h"
#include "tests/foundation/testsupport.h"
#include "tests/reports/resultreportfixture.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace webpages_test {

namespace fs = std::filesystem;

// Runs the site generator on a small competition and compares the names, markup and files it
// produces with the expected text. The tests change comp, settings and values after the fixture
// has made the generator, and it works with the changed state, so the order is always to set up
// first and call gen afterwards. Single pieces of markup are caught with page(), which gives them
// a minimal frame, while complete pages are read from the test folder with file(). The last test
// loads the first pages in a browser and passes the resulting DOM to a Python script, whose
// printed lines it searches.
struct WebPagesTest : ResultReportTest
{
    TestFolder folder;
    WebValues values;
    WebTexts texts;
    WebViewerSet viewers;
    std::unique_ptr<WebSiteGenerator> gen;

    WebPagesTest()
    {
        settings.encWebsite = 3;
        settings.iso639code = "en";
        // The site is written into the test folder itself, which is where file() looks. Tests that
        // move the site elsewhere change this value later and read the files by their full path.
        values.baseDirectory = folder.dir.string();
        comp.groups[0]->groupName = "Open";
        gen = std::make_unique<WebSiteGenerator>(comp, values, texts, viewers, OVRANDO_INSTALL_DIR);
    }
    // Takes a group number counted from 0 and adds groups until it exists, so group(1) on a
    // competition with one group adds one. The groups are held by pointer, so a reference from an
    // earlier call stays good when a later call adds more.
    CompGroup& group(int g)
    {
        while (comp.nrgroups() <= g)
            comp.addgroup();
        return *comp.groups[size_t(g)];
    }
    std::string file(const std::string& name)
    {
        return readBytes(folder.path(name));
    }
    // The page written through the frame's routine, its body only.
    template <class F> std::string page(F write)
    {
        {
            // The inner block ends the life of p before the file is read back, so the whole page
            // has to be on disk by then.
            html p(folder.path("frame.html"), 0, "ovrando.css", "T", kHtml5Doctype, *gen);
            write(p);
            p.free();
        }
        const std::string all = file("frame.html");
        // The 9 is the length of the searched text: seven characters for the tag and two for the
        // line end. What remains still ends with the closing html tag that the frame writes, which
        // is why the expected texts below include it.
        return all.substr(all.find("</head>\r\n") + 9);
    }
};

TEST_F(WebPagesTest, NamesFollowTheScheme)
{
    CompGroup& g1 = group(0);
    CompGroup& g2 = group(1);
    // Arguments count from 0 and names from 1: roundURL(g2, 2) gives group 2, round 3. Names that
    // carry only the group number are joined, so that one row checks several of them.
    const std::map<std::string, std::string> names = {
        { gen->roundURL(g2, 2), "Grp2-Rd3.html" },
        { gen->roundPGNURL(g2, 2), "Grp2-Rd3.pgn" },
        { gen->BoardURL(g1, 0, 0, 1), "Gm1-1-1-2.html" },
        { gen->GameURL(g2, 1, 4), "Gm2-2-5.html" },
        { gen->BoardPGNURL(g1, 0, 0, 1), "Gm1-1-1-2.pgn" },
        { gen->rankingURL(g1, 2), "Grp1-Layout3.html" },
        { gen->playerURL(g1, 9), "Grp1-Pl10.html" },
        { gen->periodURL(g2, 0), "Grp2-Per1.html" },
        { gen->PlayerListURL(g1), "Grp1-PLst.html" },
        { gen->pairingsURL(g1) + gen->categoriesURL(g1) + gen->TeamsURL(g1) + gen->CountriesURL(g1),
            "Grp1-Pairs.htmlGrp1-Cat.htmlGrp1-Teams.htmlGrp1-Ctry.html" },
        { gen->aggTeamsURL(g1) + gen->aggCountriesURL(g1) + gen->indRankingURL(g1),
            "Grp1-AggTeams.htmlGrp1-AggCtry.htmlGrp1-Ind.html" },
        { gen->XTableURL(g1) + gen->progressURL(g1) + gen->PoolURL(g1) + gen->gameFileURL(g1) + gen->ColorChartURL(g1),
            "Grp1-Xref.htmlGrp1-Progr.htmlGrp1-Pool.htmlGrp1-GFile.htmlGrp1-Colch.html" },
    };
    for (const auto& [got, expected] : names)
        EXPECT_EQ(got, expected);
}

TEST_F(WebPagesTest, PictureNames)
{
    CompGroup& g = group(0);
    Player& p = addPlayer(g, "Jan", "van der", "Berg", 2000, "nl");
    // Without a picture of their own, players get a default one chosen by gender.
    EXPECT_EQ(gen->playerPictURL(p, g, 0), "DefaultBoy.jpg");
    p.gender = 1;
    EXPECT_EQ(gen->playerPictURL(p, g, 0), "DefaultGirl.jpg");
    // Setting the format is enough for the player to count as having a picture, and it also
    // decides the extension.
    p.pict.format = PictureWrapper::PNG;
    // Player index 2 becomes Pl3, and the optional last argument 1 becomes Ind2. Without that
    // argument the suffix is left out, as the next line shows.
    EXPECT_EQ(gen->playerPictURL(p, g, 2, 1), "Grp1-Pl3-Ind2.png");
    EXPECT_EQ(gen->playerPictURL(p, g, 2), "Grp1-Pl3.png");
    // From here on the name is built from the player's id and sort name instead of the group and
    // player numbers.
    settings.descriptiveNames = true;
    p.playerId = "";
    EXPECT_EQ(gen->playerPictURL(p, g, 2), theTools.friendlyName(p.sortName()) + ".png");
    // With an empty id the separating underscore must go as well, or the name would start with it.
    EXPECT_NE(gen->playerPictURL(p, g, 2)[0], '_');
    p.playerId = "1234";
    EXPECT_EQ(gen->playerPictURL(p, g, 2), theTools.friendlyName("1234_" + p.sortName()) + ".png");
    comp.pict.format = PictureWrapper::JPEG;
    EXPECT_EQ(gen->CompPictURL(), "Logo.jpg");
}

TEST_F(WebPagesTest, FirstPageTargetsTheFirstGroupWithRounds)
{
    // Neither group has a round yet, so the first page falls back to the player list of the first
    // group.
    group(1);
    EXPECT_EQ(gen->firstPageURL(), "Grp1-PLst.html");
    CompGroup& g2 = group(1);
    g2.addround(false);
    g2.addround(false);
    // The target round counts from 0, so 1 leads to Rd2. Group 1 still has no rounds and is passed
    // over.
    g2.webTgtRndOrMax = 1;
    EXPECT_EQ(gen->firstPageURL(), "Grp2-Rd2.html");
}

TEST_F(WebPagesTest, PhpFirstPageIsOnlyThePhpFile)
{
    // The configured name ends in .htm. For the php kind only the part before the extension is
    // used, and no file with the configured name may appear.
    values.indexFile = "start.htm";
    gen->generateIndexPage(int(WebMode::PhpRedirect));
    EXPECT_FALSE(fs::exists(folder.path("start.htm")));
    EXPECT_EQ(file("start.php"), "<?php\r\nheader('Location: Grp1-PLst.html');\r\n?>\r\n");
    // The -l switch makes php check the syntax without running the file. Its output is thrown
    // away, because the exit status alone tells the result.
    const std::string cmd = "/usr/bin/php -l '" + folder.path("start.php") + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST_F(WebPagesTest, CompetitionWithoutGroupsGetsTheHeaderOnly)
{
    comp.groups.clear();
    // Without groups there is no page to lead to, so each kind has to give the same plain header
    // page, with neither frames nor a script.
    for (int kind = 0; kind < 4; ++kind) {
        gen->generateIndexPage(kind);
        const std::string page = file("index.html");
        EXPECT_NE(page.find("id=\"HeaderTable\""), std::string::npos) << kind;
        EXPECT_EQ(countOf(page, "MainTitleRow"), 1u) << kind;
        EXPECT_EQ(page.find("<frame"), std::string::npos) << kind;
        EXPECT_EQ(page.find("<script"), std::string::npos) << kind;
    }
}

TEST_F(WebPagesTest, InformationBoxRows)
{
    // The items are matched without regard to case, so "ARBITERS" works like "arbiters". Two items
    // share a table row, so the third starts a new row whose other two cells stay empty.
    settings.WebHeaders.items = { "event", "ARBITERS", "deputies" };
    comp.chiefArbiter = " ";
    // The string holds a single backslash. Both it and the semicolon separate names, and each
    // turns into a line break in the cell.
    comp.deputyArbiter = "Ann;Bob\\Cy";
    const std::string body = page([&](html& p) { gen->generateGroupInfo(p, nullptr); });
    // The blank chief arbiter is written as it stands, a single space, but without a line break
    // after it. Hence " Ann" rather than an empty first line.
    EXPECT_NE(
        body.find("<td>Tournament</td>\r\n<td>Spring Open</td>\r\n<td>Arbiters</td>\r\n<td> Ann<br/>Bob<br/>Cy</td>"),
        std::string::npos)
        << body;
    EXPECT_NE(body.find("<td>Deputy arbiters</td>\r\n<td>Ann<br/>Bob<br/>Cy</td>\r\n<td></td>\r\n<td></td>\r\n</tr>"),
        std::string::npos)
        << body;
    // With a real name the chief arbiter gets a line of his own before the deputies.
    comp.chiefArbiter = "Alma";
    settings.WebHeaders.items = { "arbiters" };
    EXPECT_NE(page([&](html& p) { gen->generateGroupInfo(p, nullptr); }).find("<td>Alma<br/>Ann<br/>Bob<br/>Cy</td>"),
        std::string::npos);
    // An empty item list still gives the table and its column definitions, only without rows.
    settings.WebHeaders.items.clear();
    EXPECT_EQ(page([&](html& p) { gen->generateGroupInfo(p, nullptr); }),
        "<table id=\"GroupInfoTable\" class=\"CompInfoTable\">\r\n<col class=\"CompInfoCaption\"/>\r\n"
        "<col class=\"CompInfoValue\"/>\r\n<col class=\"CompInfoCaption\"/>\r\n<col class=\"CompInfoValue\"/>\r\n"
        "</table>\r\n</html>\r\n\r\n");
}

TEST_F(WebPagesTest, MemoOfBlankLinesWritesNothing)
{
    Memo memo;
    memo.addLine("  ");
    memo.addLine("");
    // Lines that are empty or hold only spaces do not count as content, so nothing but the frame's
    // closing tag is left.
    EXPECT_EQ(page([&](html& p) { gen->generateMemo(p, memo, 3); }), "</html>\r\n\r\n");
    // Once one line has text, the blank lines before it count too and appear as line breaks. The
    // spaces around the text are dropped, and the double square brackets become HTML tags.
    memo.addLine(" [[b]]bold[[/b]] ");
    const std::string body = page([&](html& p) { gen->generateMemo(p, memo, 4); });
    EXPECT_NE(body.find("<br/>\r\n<b>bold</b></td></tr>\r\n</table>\r\n<br/>\r\n"), std::string::npos) << body;
}

TEST_F(WebPagesTest, MenuLinksAndHistoryOnlyInThePageGroup)
{
    CompGroup& g1 = group(0);
    CompGroup& g2 = group(1);
    g2.groupName = "Reserve";
    g1.addround(false);
    g1.addround(false);
    // Target round 1 counts from 0 and makes Ranking link to Rd2. The -1 for the other group means
    // that it has no target round.
    g1.webTgtRndOrMax = 1;
    g2.webTgtRndOrMax = -1;
    values.generateEmptyRounds = true;
    // Set by hand, since the menu is generated here on its own and not as part of the group's
    // pages.
    gen->groupRounds = 2;
    const std::string body = page([&](html& p) { gen->generateMenu(p, g1); });
    const size_t reserve = body.find("Reserve");
    ASSERT_NE(reserve, std::string::npos);
    // The group without rounds: its player list alone.
    EXPECT_EQ(body.substr(reserve, body.find("</ul>", reserve) - reserve),
        "Reserve\r\n<ul>\r\n<li><a href=\"Grp2-PLst.html\">Player&nbsp;list</a></li>\r\n");
    EXPECT_EQ(countOf(body, "History"), 1u);
    // The history belongs to the group whose page is being written, so it has to come before the
    // entry of the second group.
    EXPECT_LT(body.find("History"), reserve);
    // Reversed history: the last round first; the ranking links the target round.
    const size_t history = body.find("History");
    // The search starts at the history heading because the Ranking link also names Grp1-Rd2.html
    // and must not be mistaken for a history entry.
    EXPECT_LT(body.find("href=\"Grp1-Rd2.html\"", history), body.find("href=\"Grp1-Rd1.html\"", history));
    EXPECT_NE(body.find("<a href=\"Grp1-Rd2.html\">Ranking</a>"), std::string::npos);
    EXPECT_NE(body.find("<a href=\"Grp1-Xref.html\">Crosstable</a>"), std::string::npos);
}

TEST_F(WebPagesTest, DownloadLinkCarriesOneEscapedName)
{
    // Only the last part of the path goes into the link. The space becomes %20 and the number sign
    // %23; left as it is, the number sign would start a fragment and cut the address short.
    comp.filename = folder.path("My Open #1.ovd");
    gen->doSaveCompFile = true;
    const std::string body = page([&](html& p) { gen->generateMenu(p, group(0)); });
    EXPECT_NE(body.find("download=\"My%20Open%20%231.ovd\" href=\"My%20Open%20%231.ovd\""), std::string::npos) << body;
}

TEST_F(WebPagesTest, CompetitionCopyNeverCarriesTheFtpLogin)
{
    comp.FTPUser = "webmaster";
    comp.FTPPassword = "s3cret-pw";
    // The test never creates the src folder, so the copy has to be written from the competition in
    // memory. It keeps only the file name and goes into the site folder.
    comp.filename = folder.path("src/spring.ovd");
    values.baseDirectory = folder.path("site");
    fs::create_directories(values.baseDirectory);
    for (const bool privateData : { false, true }) {
        values.InclPrivateData = privateData;
        ASSERT_TRUE(gen->generateOvdFile());
        const std::string copy = readBytes(folder.path("site/spring.ovd"));
        // Shows that the copy has real contents. On an empty file the two checks below would
        // succeed without proving anything.
        EXPECT_NE(copy.find("Spring Open"), std::string::npos);
        EXPECT_EQ(copy.find("webmaster"), std::string::npos) << privateData;
        EXPECT_EQ(copy.find("s3cret"), std::string::npos) << privateData;
    }
}

TEST_F(WebPagesTest, GroupPagesAreWrittenForEveryWantedRoundAndThePlayerList)
{
    CompGroup& g = group(0);
    g.addround(false);
    g.addround(false);
    g.webTgtRndOrMax = 1;
    // The rounds have no results, and with this option they get their pages all the same.
    values.generateEmptyRounds = true;
    gen->generateGroupPages(g);
    for (const char* name : { "Grp1-Rd1.html", "Grp1-Rd2.html", "Grp1-PLst.html" }) {
        const std::string page = file(name);
        EXPECT_NE(page.find("id=\"MenuTable\""), std::string::npos) << name;
        EXPECT_NE(page.find("class=\"SingleLineTitle\""), std::string::npos) << name;
        // The page must end with exactly these closing tags, so nothing may be written after the
        // frame is closed.
        EXPECT_TRUE(page.ends_with("</body>\r\n</html>\r\n\r\n")) << name;
    }
    EXPECT_NE(file("Grp1-PLst.html").find("<td>Open - Player list</td>"), std::string::npos);
}

// --- in the browser

// A stand-in for the target page that tells the harness it was reached.
const char* const kProbe = "<!DOCTYPE html><html><body><script>var f = location.pathname.split('/');"
                           "top.document.documentElement.setAttribute('data-arrived-' + f[f.length - 2], "
                           "f[f.length - 1]);</script></body></html>";

// What the harness learnt, read from its DOM by Python's HTML parser:
// arrived-<folder>, and of the header page its logo's alt, title and cells.
const char* const kReader = R"PY(
import sys
from html.parser import HTMLParser
class Top(HTMLParser):
    def __init__(self):
        super().__init__(); self.inpre = False; self.pre = ''
    def handle_starttag(self, tag, attrs):
        for k, v in attrs:
            if k.startswith('data-arrived-'): print(k[5:] + '\t' + v)
        if tag == 'pre': self.inpre = True
    def handle_endtag(self, tag):
        if tag == 'pre': self.inpre = False
    def handle_data(self, d):
        if self.inpre: self.pre += d
class Page(HTMLParser):
    # The texts of title and of every td without a td inside.
    def __init__(self):
        super().__init__(); self.stack = []
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == 'img': print('alt\t' + a.get('alt', ''))
        if tag in ('title', 'td'):
            if self.stack: self.stack[-1][2] = True
            self.stack.append([tag, '', False])
    def handle_endtag(self, tag):
        if self.stack and self.stack[-1][0] == tag:
            t, text, nested = self.stack.pop()
            if not nested: print(t + '\t' + text)
    def handle_data(self, d):
        if self.stack: self.stack[-1][1] += d
t = Top(); t.feed(sys.stdin.read()); Page().feed(t.pre)
)PY";

TEST_F(WebPagesTest, FirstPagesArriveAndNamesStayWholeInChromium)
{
    if (!fs::exists("/usr/bin/chromium"))
        GTEST_SKIP() << "no chromium";
    CompGroup& g = group(0);
    g.addround(false);
    g.addround(false);
    g.webTgtRndOrMax = 1;
    // The kind that writes a php file is left out, because a browser opening files from disk does
    // not run php.
    for (int kind = 0; kind < 3; ++kind) {
        values.baseDirectory = folder.path("kind" + std::to_string(kind));
        fs::create_directories(values.baseDirectory);
        gen->generateIndexPage(kind);
        // The probe takes the place of the page the first page should lead to: target round 1
        // means Grp1-Rd2.html. It reports the name of its folder, so each kind needs a folder of
        // its own.
        writeBytes(folder.path("kind" + std::to_string(kind) + "/Grp1-Rd2.html"), kProbe);
    }
    // Contains the characters that have a meaning in HTML text and attributes. The name comes back
    // whole only if each was escaped exactly once.
    const std::string name = "A \"B\" & C's <D>";
    Competition bare;
    // Without groups the page is the header alone and leads nowhere, so it is still in its frame
    // when the harness copies it.
    bare.groups.clear();
    bare.name = name;
    bare.pict.format = PictureWrapper::PNG;
    WebValues bareValues;
    bareValues.baseDirectory = folder.path("header");
    bareValues.ShowLogo = true;
    fs::create_directories(bareValues.baseDirectory);
    settings.WebHeaders.items = { "event" };
    WebSiteGenerator(bare, bareValues, texts, viewers, OVRANDO_INSTALL_DIR).generateIndexPage(0);
    // The first three frames end at the probe, which marks the top document. After loading, the
    // script copies the markup of the fourth frame into the pre element as text, so that one dump
    // of the harness carries both results.
    writeBytes(folder.path("harness.html"),
        "<!DOCTYPE html><html><body><iframe src=\"kind0/index.html\"></iframe>"
        "<iframe src=\"kind1/index.html\"></iframe><iframe src=\"kind2/index.html\"></iframe>"
        "<iframe id=\"hdr\" src=\"header/index.html\"></iframe><pre id=\"dom\"></pre><script>"
        "window.addEventListener('load', function() { setTimeout(function() {"
        "document.getElementById('dom').textContent = "
        "document.getElementById('hdr').contentDocument.documentElement.outerHTML; }, 100); });"
        "</script></body></html>");
    writeBytes(folder.path("reader.py"), kReader);
    // Pages opened from disk may not normally reach into each other, so file access has to be
    // allowed for the probe and the harness script to work. The time budget of 2000 ms leaves room
    // for the 100 ms timer before the DOM is dumped.
    const std::string out = commandOutput("/usr/bin/chromium --headless --no-sandbox --allow-file-access-from-files "
                                          "--virtual-time-budget=2000 --dump-dom 'file://"
        + folder.path("harness.html") + "' 2>/dev/null | /usr/bin/python3 '" + folder.path("reader.py") + "'");
    // The reader drops the leading "data-" of the attribute, so kind 0 shows up as arrived-kind0,
    // a tab and the name of the page reached.
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_NE(out.find("arrived-kind" + std::to_string(kind) + "\tGrp1-Rd2.html\n"), std::string::npos) << out;
    EXPECT_NE(out.find("alt\t" + name + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("title\t" + name + "\n"), std::string::npos) << out;
    // The main title and the information box's value.
    EXPECT_EQ(countOf(out, "td\t" + name + "\n"), 2u) << out;
    EXPECT_NE(out.find("td\tTournament\n"), std::string::npos) << out;
}

} // namespace webpages_test
