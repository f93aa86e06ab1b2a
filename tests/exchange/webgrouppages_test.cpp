// A group's pages: the order in which a run writes them, the temporary
// round of the colour chart, the name cell with its decorations and links,
// the player page's layout, and hostile names and addresses, with every
// written page read back by Python's HTML parser and xmllint.

#include "exchange/website.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/resultcodes.h"
#include "tests/commandoutput.h"
#include "tests/exchange/websitefixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Reads a page back byte for byte. Binary mode keeps the "\r\n" line ends that some expected
// strings spell out. A file that can't be opened gives an empty string, not an error.
std::string groupPageText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The search restarts one character after each hit, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t groupPageCount(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Every element's attributes of the pages named on the command line, one
// line each: "file<TAB>tag<TAB>name<TAB>value".
const char* const kGroupPageAttributes = R"PY(
import sys
from html.parser import HTMLParser
class Lister(HTMLParser):
    def __init__(self, name):
        super().__init__(); self.name = name
    def handle_starttag(self, tag, attrs):
        for k, v in attrs:
            print('\t'.join([self.name, tag, k, (v or '').replace('\n', ' ')]))
    handle_startendtag = handle_starttag
for f in sys.argv[1:]:
    Lister(f.rsplit('/', 1)[-1]).feed(open(f, encoding='latin-1').read())
)PY";

} // namespace

// A group of two rounds and three players, with the optional pages switched off so that a test
// turns on what it needs. Tests either call run and read the written site through page and pages,
// or have partOfPage write one piece of a page into a scratch file.
struct GroupPagesTest : WebSiteTest
{
    std::vector<std::string> written; // the group's files in writing order

    // Leaves one rank layout on the site, hence the single Layout1 page in the expected lists. The
    // target is the first round (index 0) of three planned rounds, so a next round exists for
    // which pairings can be made.
    GroupPagesTest()
    {
        comp.rankLayouts.front()->useOnWebsite = true;
        for (size_t l = 1; l < comp.rankLayouts.size(); ++l)
            comp.rankLayouts[l]->useOnWebsite = false;
        g.addround(false);
        g.tgtrounds = 3;
        values.RoundSelect = int(TargetRound::Selected);
        g.actRound = 0;
        values.Xtbl = values.Progress = values.GameFile = false;
        // Records each file name as the generator reports it, keeping those that begin with "Grp".
        // The vector only grows, so a test that runs twice has to clear it in between.
        progress.onFile = [this](const std::string& name) {
            if (name.rfind("Grp", 0) == 0)
                written.push_back(name);
        };
    }

    std::string page(const std::string& name) const
    {
        return groupPageText(site + "/" + name);
    }
    // Full paths of the site's HTML pages, ready for a command line. The length test comes first
    // because size() - 5 would wrap around for a shorter name.
    std::vector<std::string> pages() const
    {
        std::vector<std::string> names;
        for (const auto& name : filesIn(site))
            if (name.size() > 5 && name.substr(name.size() - 5) == ".html")
                names.push_back(site + "/" + name);
        return names;
    }
    // What write puts into a page of its own: the text after the head.
    std::string partOfPage(const std::function<void(html&, WebSiteGenerator&)>& write)
    {
        // Decorations are set here by hand because the piece is written without a run of the site.
        // The page gets its own scope and is freed before the file is read, so the text is
        // complete by then.
        auto gen = generator();
        gen->setDecorations();
        const std::string file = path("part.html");
        {
            html p(file, 0, "x.css", "part", kHtml5Doctype, *gen);
            write(p, *gen);
            p.free();
        }
        const std::string text = groupPageText(file);
        // Cutting at the end of the head keeps title, style and script references out of the
        // searches. The head must be there: substr throws when the tag isn't found.
        return text.substr(text.find("</head>"));
    }
    // The name cell on its own, as writePlayerData writes it. The decoration is the int value of a
    // Decoration, and decorate decides whether it is drawn at all.
    std::string nameCell(const Rated* participant, int decoration, bool decorate, bool withLink)
    {
        return partOfPage([&](html& p, WebSiteGenerator& gen) {
            gen.writePlayerData(p, participant, decoration, decorate, withLink);
        });
    }
};

namespace {

// The list page, then one page per player. Every option set in the order test ends with these
// four.
const std::vector<std::string> kGroupPlayerPages
    = { "Grp1-PLst.html", "Grp1-Pl1.html", "Grp1-Pl2.html", "Grp1-Pl3.html" };

// The first list is taken by value, so it can be extended and returned without touching the
// caller's.
std::vector<std::string> groupPagesJoined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(GroupPagesTest, PagesComeInTheirOrderForEachOptionSet)
{
    // Three periods, so that PeriodRankingKind::All has the pages Per1 to Per3 to write.
    while (comp.nrperiods() < 3)
        comp.addPeriod();
    struct Case
    {
        const char* name;
        std::function<void(WebValues&, CompGroup&)> set;
        std::vector<std::string> expected;
        // Stays true for the cases that leave it out; the last one passes false and so expects no
        // Layout1 page.
        bool layoutOnSite = true;
    };
    const std::vector<Case> cases = {
        { "nothing extra", [](WebValues&, CompGroup&) {},
            groupPagesJoined({ "Grp1-Layout1.html", "Grp1-Rd1.html", "Grp1-Rd2.html" }, kGroupPlayerPages) },
        { "every group page",
            [](WebValues& v, CompGroup&) {
                v.Xtbl = v.Progress = v.GameFile = v.GeneratePairings = v.ColorChart = true;
                v.CategoryRanking = v.TeamRankingCB = v.CountryRankingCB = true;
                v.AggTeamRanking = v.AggCountryRanking = true;
                v.PeriodRanking = int(PeriodRankingKind::All);
            },
            groupPagesJoined({ "Grp1-Layout1.html", "Grp1-Rd1.html", "Grp1-Rd2.html", "Grp1-Xref.html",
                                 "Grp1-GFile.html", "Grp1-Progr.html", "Grp1-Pairs.html", "Grp1-Colch.html",
                                 "Grp1-Cat.html", "Grp1-Teams.html", "Grp1-Ctry.html", "Grp1-AggTeams.html",
                                 "Grp1-AggCtry.html", "Grp1-Per1.html", "Grp1-Per2.html", "Grp1-Per3.html" },
                kGroupPlayerPages) },
        { "target on the last planned round: no pairings",
            [](WebValues& v, CompGroup& grp) {
                // The selected round has index 0, so with one planned round there is no next round
                // to pair and Grp1-Pairs.html is not expected. Both existing rounds still get
                // their pages, and PeriodOfRound gives the one period that holds the target.
                v.GeneratePairings = true;
                v.PeriodRanking = int(PeriodRankingKind::PeriodOfRound);
                grp.tgtrounds = 1;
            },
            groupPagesJoined(
                { "Grp1-Layout1.html", "Grp1-Rd1.html", "Grp1-Rd2.html", "Grp1-Per1.html" }, kGroupPlayerPages) },
        { "pools only with the Amsterdam system, no layout on the site",
            [](WebValues& v, CompGroup&) { v.Pools = v.Progress = true; },
            groupPagesJoined({ "Grp1-Rd1.html", "Grp1-Rd2.html", "Grp1-Progr.html" }, kGroupPlayerPages), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy puts back what a case sets in values. The planned rounds and the layout flag
        // live in the competition, not in values, so they are set afresh for each case below.
        WebValues saved = values;
        g.tgtrounds = 3;
        comp.rankLayouts.front()->useOnWebsite = c.layoutOnSite;
        c.set(values, g);
        // The callback appends, so names from the previous case would otherwise lead the list.
        written.clear();
        ASSERT_TRUE(run());
        EXPECT_EQ(written, c.expected);
        values = saved;
    }
}

TEST_F(GroupPagesTest, ColourChartOfTheRoundAfterTheLastLeavesTheRoundsAsTheyWere)
{
    values.ColorChart = true;
    // With the last round (index 1) as target, the chart is for index 2, a round the group doesn't
    // have yet. The generator has to add it for the chart and take it away again.
    values.RoundSelect = int(TargetRound::Last);
    // An acceleration set ahead for the round to come stays.
    g.players[0]->saveAccelHist(2, 0.5);
    ASSERT_TRUE(run());
    // Still two rounds: the temporary one is gone after the run.
    EXPECT_EQ(g.nrrounds(), 2);
    EXPECT_EQ(g.players[0]->getAccelHist(2), 0.5);
    // Shows that the chart was really written, without which the unchanged rounds would prove
    // nothing.
    EXPECT_EQ(count(written, "Grp1-Colch.html"), 1u);
    // The player pages after it list the group's two rounds, not three.
    EXPECT_EQ(page("Grp1-Pl1.html").find("Grp1-Rd3.html"), std::string::npos);
}

// A cancelled upload of the first round page stops the run; the pairings
// of the next round are still written.
TEST_F(GroupPagesTest, PairingsPageIsWrittenAfterAnAbort)
{
    values.FTPPublish = true;
    values.GeneratePairings = values.Progress = true;
    // A directory under the page's remote name keeps the upload from putting a file there, which
    // leads to the question answered with Cancel below.
    fs::create_directories(remote("Grp1-Rd1.html"));
    questions.answers = { PublishChoice::Cancel };
    EXPECT_FALSE(run());
    // Progress was asked for as well but would come after the stop, so it is missing, while the
    // pairings page follows the cancelled round page directly.
    EXPECT_EQ(written, (std::vector<std::string> { "Grp1-Layout1.html", "Grp1-Rd1.html", "Grp1-Pairs.html" }));
    EXPECT_TRUE(fs::exists(site + "/Grp1-Pairs.html"));
    EXPECT_FALSE(fs::exists(site + "/Grp1-PLst.html"));
}

TEST_F(GroupPagesTest, TeamMemberCellHasNoLinkAndAPlayersHas)
{
    // Both switches turn the group's players into teams that can have individual members.
    comp.useminor = comp.useIndividuals = true;
    Player& team = *g.players[0];
    // addIndividual returns an index, which individual turns into the member itself.
    Individual& member = *team.individual(team.addIndividual());
    member.famName = "Member";
    // A link is asked for here too; the cell leaves it out because the participant is a member and
    // not a player of the group.
    const std::string memberCell = nameCell(&member, 0, false, true);
    EXPECT_EQ(memberCell.find("<a "), std::string::npos) << memberCell;
    EXPECT_NE(memberCell.find("Member"), std::string::npos);
    EXPECT_NE(nameCell(&team, 0, false, true).find("<a href=\"Grp1-Pl1.html\">"), std::string::npos);
    // No participant at all is allowed and shows as a minus sign.
    EXPECT_NE(nameCell(nullptr, 0, false, true).find("&minus;"), std::string::npos);
}

TEST_F(GroupPagesTest, DecorationTagsOfTheNameCell)
{
    // Different width and height, so that a mix-up of the two would show in the tags below.
    values.MaxWidthSmall = 40;
    values.MaxHeightSmall = 50;
    const Player& girl = *g.players[1];
    const std::string small = nameCell(&girl, int(Decoration::SmallPicture), true, false);
    // The span has the full 40 by 50 box whatever the picture's own proportions, while the image
    // is merely limited to it. Names stay aligned that way.
    EXPECT_NE(small.find("<span style=\"display:inline-block;width:40px;height:50px;\"><img "
                         "src=\"Pictures/DefaultGirl.jpg\" style=\"border-width:0;max-width:40px;max-height:50px;\""),
        std::string::npos)
        << small;
    EXPECT_NE(small.find("class=\"SmallPict\""), std::string::npos);
    // Pictures above the name are followed by a line break.
    const std::string large = nameCell(&girl, int(Decoration::LargePicture), true, false);
    EXPECT_NE(
        large.find("max-width:256px;max-height:256px;\" alt=\"Player 2 Player-de\" class=\"LargePict\"/>\r\n<br/>"),
        std::string::npos)
        << large;
    const std::string flag = nameCell(&girl, int(Decoration::Flag), true, false);
    EXPECT_NE(flag.find("<span style=\"display:inline-block;width:34px;height:21px;\"><img src=\"Flags/de.gif\""),
        std::string::npos)
        << flag;
    EXPECT_NE(flag.find("class=\"CountryFlag\""), std::string::npos);
    // The flag is asked for, but decorate is false, and that wins.
    EXPECT_EQ(nameCell(&girl, int(Decoration::Flag), false, false).find("<img"), std::string::npos);
}

// The player's memo stands under his data; the competition memo of the
// content cell, which the other pages carry, stays off player pages.
TEST_F(GroupPagesTest, PlayerInfoAboveTheResultsOrBesideThem)
{
    // Both memos are filled with distinct words, so each can be searched for by itself.
    comp.Compmemo.Lines = { "CompetitionMemo" };
    values.MainMemo = int(MemoPosition::AboveMainSection);
    g.players[0]->playerMemo.Lines = { "OwnMemo" };
    values.IncludePlayerMemo = true;
    for (const bool above : { true, false }) {
        SCOPED_TRACE(above);
        values.writePlayerInfoAboveResults = above;
        ASSERT_TRUE(run());
        const std::string text = page("Grp1-Pl1.html");
        const size_t table = text.find("<table id=\"PlayerPage\">");
        ASSERT_NE(table, std::string::npos);
        // Counting starts at the page's own table, so cells of the surrounding layout before it
        // don't matter.
        const std::string main = text.substr(table);
        // Beside the results, the player's data takes a table cell of its own, which makes three
        // cells instead of two.
        EXPECT_EQ(groupPageCount(main, "<td class=\"MainTable\">"), above ? 2u : 3u);
        const size_t data = main.find("id=\"PlayerDataTable\""), games = main.find("id=\"PlayerInfoTable\"");
        ASSERT_LT(data, games);
        // The stretch from the data table to the results table. No new main cell in it means both
        // share one cell, one above the other; a single new cell means they stand side by side.
        // The player's memo has to fall within it in both cases.
        const std::string between = main.substr(data, games - data);
        EXPECT_EQ(groupPageCount(between, "<td class=\"MainTable\">"), above ? 0u : 1u);
        EXPECT_NE(between.find("OwnMemo"), std::string::npos);
        EXPECT_EQ(text.find("CompetitionMemo"), std::string::npos);
        // The competition memo does appear on the player list page, so its absence from the player
        // page isn't due to the setting being off.
        EXPECT_NE(page("Grp1-PLst.html").find("CompetitionMemo"), std::string::npos);
    }
}

TEST_F(GroupPagesTest, HostileNamesAndAddressesInjectNothing)
{
    // Each field tries another way out of its place: a quote to end an attribute, a tag in the
    // text, a script address, the same with a blank, mixed case and a tab, and an acceptable web
    // address with a quote inside.
    Player& p = *g.players[0];
    p.famName = "X\" onclick=\"z";
    p.firstName = "<b>'";
    p.link1 = "javascript:z";
    p.link2 = " JaVa\tScRiPt:alert(1)";
    p.link3 = "http://example.org/a\"onmouseover=\"y";
    values.AddImage = true;
    values.IncludeCity = values.IncludeCountry = true;
    p.city = "\"><script>z</script>";
    ASSERT_TRUE(run());
    const std::vector<std::string> files = pages();
    ASSERT_FALSE(files.empty());
    std::string args;
    // Single quotes keep the shell from splitting or expanding a path.
    for (const auto& f : files)
        args += " '" + f + "'";
    // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
    // and closed before Python opens it.
    std::ofstream(path("lister.py")) << kGroupPageAttributes;
    const std::string attributes = commandOutput("/usr/bin/python3 '" + path("lister.py") + "'" + args);
    // The parser has undone the escapes, so a quote within the value means that it did not end the
    // attribute. The match also proves that the lister ran and saw the player page.
    ASSERT_NE(attributes.find("Grp1-Pl1.html\ta\thref\thttp://example.org/a\"onmouseover=\"y"), std::string::npos)
        << attributes;
    // No attribute that runs script, no hostile address as a link.
    std::istringstream lines(attributes);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        // getline yields no field after a trailing tab, so an attribute with an empty value gives
        // three fields, not four. That is why the value is looked at only after a size check.
        for (std::string x; std::getline(fields, x, '\t');)
            f.push_back(x);
        ASSERT_GE(f.size(), 3u) << line;
        // Event handler attributes begin with "on"; rfind from position 0 tests just the start of
        // the name.
        EXPECT_NE(f[2].rfind("on", 0), 0u) << line;
        if (f[2] == "href" && f.size() > 3) {
            EXPECT_EQ(f[3].find("cript:"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(page("Grp1-Pl1.html").find("<script>z"), std::string::npos);
    // The refused addresses stay readable as text.
    EXPECT_NE(page("Grp1-Pl1.html").find("javascript:z"), std::string::npos);
    // The complaints go to stderr and are merged into the output, while --noout drops the document
    // itself. Empty output therefore means no complaint.
    const std::string lint = commandOutput("/usr/bin/xmllint --html --noout" + args + " 2>&1");
    EXPECT_EQ(lint, "");
}

TEST_F(GroupPagesTest, DataBoxHoldsTheChosenRowsAndTheSetAddresses)
{
    // With these rows off, what remains depends on the name and the addresses set below.
    values.IncludeID = values.IncludeRating = values.IncludeCategory = false;
    Player& p = *g.players[0];
    p.link1 = "   ";
    p.link2 = "  http://example.org/p";
    const std::string bare = partOfPage([&](html& page, WebSiteGenerator& gen) { gen.generatePlayerData(page, p); });
    // The name's heading and the row of link2. An address of nothing but blanks gets no row.
    EXPECT_EQ(groupPageCount(bare, "<tr"), 2u) << bare;
    EXPECT_NE(bare.find("<td colspan=\"2\" class=\"PlayerDataHeader\">Player&nbsp;1&nbsp;Player&minus;nl</td>"),
        std::string::npos)
        << bare;
    // The address as stored, its blanks included; the label is the
    // competition's.
    EXPECT_NE(
        bare.find("<a href=\"  http://example.org/p\" target=\"_blank\">" + html::escapedContent(comp.link2, false)),
        std::string::npos)
        << bare;
    values.IncludeCategory = true;
    const std::string cats = partOfPage([&](html& page, WebSiteGenerator& gen) { gen.generatePlayerData(page, p); });
    // The player has no category, yet the chosen row is written with an empty cell.
    EXPECT_NE(cats.find("<td>Categories:</td>\r\n<td></td>"), std::string::npos) << cats;
}

TEST_F(GroupPagesTest, PlayerListNumbersTheListedPlayersWithoutGaps)
{
    comp.useminor = comp.useIndividuals = true;
    // With this off, a player whose default status is no member is dropped from the list.
    comp.reportNomemAbs = false;
    g.players[1]->defaultstatus = PDS_NO_MEMBER;
    Player& team = *g.players[2];
    team.individual(team.addIndividual())->famName = "Member";
    // The list is built in two ways, with fixed columns or with the fields of the list layout.
    // Numbering and member rows must come out the same in both.
    for (const bool layout : { false, true }) {
        SCOPED_TRACE(layout);
        values.PlayerList = layout;
        if (layout) {
            comp.plListLayout.fields = { 0, 1 };
            comp.plListLayout.nrfields = 2;
        }
        const std::string list
            = partOfPage([&](html& page, WebSiteGenerator& gen) { gen.generatePlayerList(page, g); });
        EXPECT_EQ(list.find("Player&minus;de"), std::string::npos) << list;
        // Of three players the middle one is left out, so the third gets number 2 and no 3
        // appears.
        EXPECT_NE(list.find(">2</td>"), std::string::npos) << list;
        EXPECT_EQ(list.find(">3</td>"), std::string::npos) << list;
        // The member's row follows its team's with the team's class, and
        // holds no link.
        const size_t teamRow = list.find("<tr class=\"PlayerListEvenLine\">");
        // The team is second in the list and so has the even class. The next row of that class
        // must be its member's, since no third player follows.
        const size_t memberRow = list.find("<tr class=\"PlayerListEvenLine\">", teamRow + 1);
        ASSERT_NE(memberRow, std::string::npos) << list;
        const std::string member = list.substr(memberRow, list.find("</tr>", memberRow) - memberRow);
        EXPECT_NE(member.find("Member"), std::string::npos);
        EXPECT_EQ(member.find("<a "), std::string::npos);
        // Members carry no number of their own, so the count goes on with the next team.
        EXPECT_EQ(member.find(">2</td>"), std::string::npos) << member;
    }
}

TEST_F(GroupPagesTest, MemberTableTitleSpansTheGroupsRoundsWhateverIsShown)
{
    comp.useminor = comp.useIndividuals = true;
    Player& team = *g.players[0];
    team.addIndividual();
    team.addIndividual();
    const std::string table = partOfPage([&](html& page, WebSiteGenerator& gen) {
        // Set by hand because the table is written here without a run of the site.
        gen.groupRounds = g.nrrounds();
        gen.generateIndividualsDetails(page, g, 0, team);
    });
    // The group has two rounds but the table is written for round index 0. The title's width
    // follows the group's rounds, while the columns below stop at number 1.
    EXPECT_NE(table.find("colspan=\"9\""), std::string::npos) << table;
    EXPECT_NE(table.find("class=GameListTable"), std::string::npos);
    // Two members give two rows, one odd and one even.
    EXPECT_EQ(groupPageCount(table, "GameListOddLine"), 1u);
    EXPECT_EQ(groupPageCount(table, "GameListEvenLine"), 1u);
    EXPECT_NE(table.find("<td>1</td>"), std::string::npos);
    EXPECT_EQ(table.find("<td>2</td>"), std::string::npos) << table;
    // Without board results on the site the member table is dropped entirely, not written empty.
    values.GenerateBoards = false;
    EXPECT_EQ(partOfPage([&](html& page, WebSiteGenerator& gen) {
        gen.generateIndividualsDetails(page, g, 0, team);
    }).find("<table"),
        std::string::npos);
}

// A team competition whose members play boards, its site written whole:
// each team's page lists its match and its members' table, the player list
// carries the members, and every page passes xmllint's HTML parser.
TEST_F(GroupPagesTest, TeamCompetitionSiteWithMembersReadsBack)
{
    comp.useminor = comp.useIndividuals = true;
    g.boards = 2;
    // Two members per team, named after it: team "Player-nl" gets "Player-nl-m1" and
    // "Player-nl-m2".
    for (auto& team : g.players)
        for (int m = 0; m < 2; ++m)
            team->individual(team->addIndividual())->famName = team->famName + "-m" + std::to_string(m + 1);
    Plround& first = *g.round(0);
    Game& match = *first.games[size_t(first.addgame())];
    match.whitenr = 0;
    match.blacknr = 1;
    match.reslt = RES_WHITE_WINS;
    // On board b the b-th members of both teams meet: the first board is a white win, the second a
    // draw.
    for (int b = 0; b < 2; ++b) {
        Board& board = *match.boards[size_t(match.addBoard())];
        board.whitenr = board.blacknr = b;
        board.reslt = b == 0 ? BRES_WHITE_WINS : BRES_DRAW;
    }
    // The third team has no match in this round; its absence accounts for it.
    Absence& absent = *first.absences[size_t(first.addabsence())];
    absent.playernr = 2;
    absent.reason = ABS_WITH_MSG;
    values.AddFlag = values.PlayerList = true;
    values.RoundSelect = int(TargetRound::Last);
    ASSERT_TRUE(run());
    const std::string team = page("Grp1-Pl1.html");
    const size_t games = team.find("id=\"PlayerInfoTable\""), members = team.find("id=\"IndividualDetailsTable\"");
    ASSERT_NE(games, std::string::npos);
    ASSERT_NE(members, std::string::npos);
    // The match list alone, up to the members' table, so that the opponent's name can't be found
    // further down by chance.
    const std::string gameList = team.substr(games, members - games);
    EXPECT_NE(gameList.find("Player&minus;de"), std::string::npos) << gameList;
    EXPECT_NE(team.find("Player&minus;nl&minus;m2", members), std::string::npos);
    // A team that was absent and played nothing still gets its results table.
    EXPECT_NE(page("Grp1-Pl3.html").find("id=\"PlayerInfoTable\""), std::string::npos);
    const std::string list = page("Grp1-PLst.html");
    // One first member for each of the three teams, so no member is listed twice or lost.
    EXPECT_EQ(groupPageCount(list, "&minus;m1"), 3u) << list;
    EXPECT_NE(list.find("src=\"Flags/de.gif\""), std::string::npos);
    std::string args;
    for (const auto& f : pages())
        args += " '" + f + "'";
    EXPECT_EQ(commandOutput("/usr/bin/xmllint --html --noout" + args + " 2>&1"), "");
}

TEST(WebLinkAddress, OnlyWebMailAndRelativeAddressesAreLinked)
{
    // A colon makes a scheme only before any "/", "?" or "#", so "page.html?a=b:c" is relative and
    // linked. Case and leading blanks don't matter. Browsers drop tabs and line breaks inside an
    // address, so "java\tscript:" would run as a script address and must be refused like the plain
    // form.
    const struct
    {
        const char* address;
        bool linked;
    } cases[] = {
        { "http://example.org", true },
        { "HTTPS://example.org/x?y=1", true },
        { "mailto:a@b.org", true },
        { "ftp://files.example.org", true },
        { "players/p1.html", true },
        { "  profile.html", true },
        { "//example.org/x", true },
        { "page.html?a=b:c", true },
        { "javascript:alert(1)", false },
        { " JavaScript:alert(1)", false },
        { "java\tscript:alert(1)", false },
        { "java\nscript:alert(1)", false },
        { "data:text/html,<b>", false },
        { "vbscript:x", false },
        { "file:///etc/passwd", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebSiteGenerator::linkableAddress(c.address), c.linked) << c.address;
}
