// The games of the site: a round page's game and absence lists (golden
// files), the viewer pages in headless Chromium with our chess viewer, and
// the PGN files of games, boards and rounds read back by pgn-extract.
#include "foundation/columntables.h"
#include "foundation/encodings.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/options_event.h"
#include "records/resultcodes.h"
#include "tests/commandoutput.h"
#include "tests/exchange/websitefixture.h"
#include "tests/golden.h"
#include "texts/localtexts.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>

namespace webgames_test {

namespace fs = std::filesystem;

size_t countOf(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

const std::vector<std::string> kMoves = { "1. e4 e5 2. Nf3 Nc6", "3. Bb5 a6 4. Ba4 Nf6" };
// The board after kMoves, as a FEN's first field.
const char* const kFinal = "r1bqkb1r/1ppp1ppp/p1n2n2/4p3/B3P3/5N2/PPPP1PPP/RNBQK2R";

struct WebGamesTest : WebSiteTest
{
    Plround& round = *g.round(0);
    std::unique_ptr<WebSiteGenerator> gen;

    WebGamesTest()
    {
        values.PublishMoves = true;
        values.GameType = 0;
        values.generateAbsences = true;
        comp.repByeAsGame = true;
        gen = generator();
        gen->ViewerDir = viewers.viewer(0).getRemoteDir();
    }
    Player& addPlayer(const std::string& name)
    {
        Player& p = *g.players[size_t(g.addplayer(false))];
        p.famName = name;
        g.rebuildPairingNr();
        return p;
    }
    Game& addGame(int white, int black, int result, const std::vector<std::string>& moves = {})
    {
        Game& game = *round.games[size_t(round.addgame())];
        game.whitenr = white;
        game.blacknr = black;
        game.reslt = result;
        game.movelist.Lines = moves;
        return game;
    }
    Absence& addAbsence(int player, int reason)
    {
        Absence& a = *round.absences[size_t(round.addabsence())];
        a.playernr = player;
        a.reason = reason;
        return a;
    }
    // Three teams of two members; the first two meet (the first board with
    // its colours reversed, as boards alternate), their first board's moves
    // published; the third is absent.
    void teamRound()
    {
        comp.useminor = comp.useIndividuals = true;
        g.boards = 2;
        for (auto& p : g.players)
            for (int m = 0; m < 2; ++m) {
                Player& team = *p;
                auto& member = *team.individuals[size_t(team.addIndividual())];
                member.famName = team.famName + "-member" + std::to_string(m + 1);
            }
        Game& match = addGame(0, 1, RES_WHITE_WINS);
        match.whiteminor = 1.5;
        match.blackminor = 0.5;
        for (int b = 0; b < 2; ++b) {
            Board& board = *match.boards[size_t(match.addBoard())];
            board.whitenr = board.blacknr = b;
            board.reslt = b == 0 ? BRES_WHITE_WINS : BRES_DRAW;
        }
        match.boards[0]->movelist.Lines = kMoves;
        addAbsence(2, ABS_WITH_MSG);
    }
    // Six players: two games (the first with moves), a bye shown as a game
    // and an excused absence.
    void swissRound()
    {
        for (const char* name : { "Player-be", "Player-fr", "Player-lu" })
            addPlayer(name);
        addGame(0, 1, RES_WHITE_WINS, kMoves);
        addGame(2, 3, RES_DRAW);
        addAbsence(4, ABS_PAIRING_BYE);
        addAbsence(5, ABS_WITH_MSG);
    }
    // The text of page name once fill has written its content.
    std::string page(const std::string& name, const std::function<void(html&)>& fill)
    {
        {
            html p(site + "/" + name, 0, "ovrando.css", "Round", kHtml5Doctype, *gen);
            p.writeOpenTag("body");
            fill(p);
            p.writeCloseTag();
            p.free();
        }
        return readBytes(site + "/" + name);
    }
};

// The generated-by line names the program's version and date.
std::string masked(const std::string& text)
{
    return std::regex_replace(text, std::regex("<!--[^\n]*-->"), "<!-- generated -->");
}

// The round page's content (without the ranking table, which is the
// rankings' own) against tests/data/exchange/<name>.html, and read by
// xmllint's HTML parser.
void expectGolden(WebGamesTest& t, const std::string& name)
{
    const std::string text
        = masked(t.page("Grp1-Rd1.html", [&](html& p) { t.gen->generateRoundInfo(p, t.g, false, 0); }));
    const auto golden = goldenFile("exchange/" + name + ".html");
    if (std::getenv("OVRANDO_WRITE_GOLDEN"))
        writeBytes(golden, text);
    EXPECT_TRUE(sameLines(text, readBytes(golden))) << golden;
    if (fs::exists("/usr/bin/xmllint")) {
        EXPECT_EQ(commandOutput("/usr/bin/xmllint --html --noout '" + t.site + "/Grp1-Rd1.html' 2>&1"), "");
    }
}

TEST_F(WebGamesTest, SwissRoundContentMatchesGolden)
{
    swissRound();
    expectGolden(*this, "round_swiss");
}

TEST_F(WebGamesTest, TeamRoundContentMatchesGolden)
{
    teamRound();
    expectGolden(*this, "round_team_boards");
}

// The viewer page's script object, line by line, with the PGN file of the
// game linked.
TEST_F(WebGamesTest, ViewerPageMatchesGolden)
{
    values.PublishPGN = int(PublishPgn::PerGame);
    swissRound();
    gen->generateGamePage(*round.games[0]);
    const std::string text = masked(readBytes(site + "/Gm1-1-1.html"));
    const auto golden = goldenFile("exchange/viewer_page.html");
    if (std::getenv("OVRANDO_WRITE_GOLDEN"))
        writeBytes(golden, text);
    EXPECT_TRUE(sameLines(text, readBytes(golden))) << golden;
}

// A match without moves of its own: its published board still gets the
// viewer page and the game file that the round page links.
TEST_F(WebGamesTest, RoundPagesWriteTheBoardsTheyLink)
{
    values.PublishPGN = int(PublishPgn::PerGame);
    teamRound();
    gen->generateRoundPages(g, 0);
    EXPECT_TRUE(fs::exists(site + "/Grp1-Rd1.html"));
    EXPECT_TRUE(fs::exists(site + "/Gm1-1-1-1.html"));
    EXPECT_TRUE(fs::exists(site + "/Gm1-1-1-1.pgn"));
    for (const char* absent : { "Gm1-1-1.html", "Gm1-1-1.pgn", "Gm1-1-1-2.html", "Gm1-1-1-2.pgn" })
        EXPECT_FALSE(fs::exists(site + "/" + absent)) << absent;
}

TEST_F(WebGamesTest, ViewerLinksOnlyWhereMovesArePublished)
{
    teamRound();
    const std::string text = page("Grp1-Rd1.html", [&](html& p) { gen->generateRoundInfo(p, g, false, 0); });
    EXPECT_EQ(countOf(text, "openGame("), 1u) << text;
    EXPECT_NE(text.find("onclick=\"openGame(&#x27;gframe&#x27;, &#x27;Gm1-1-1-1.html&#x27;)\""), std::string::npos)
        << text;
}

// Amsterdam rounds: a table per pool, numbered by pool letter and
// sub-round; the byes shown as games open one more.
TEST_F(WebGamesTest, AmsterdamPoolsGetTablesOfTheirOwn)
{
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    for (const char* name : { "Player-be", "Player-fr", "Player-lu", "Player-at", "Player-ch" })
        addPlayer(name);
    const int pools[] = { 0, 0, 1, 2 };
    for (int i = 0; i < 4; ++i) {
        Game& game = addGame(2 * i, 2 * i + 1, RES_DRAW);
        game.pool = pools[i];
        game.subround = i == 1 ? 1 : 0;
    }
    addAbsence(7, ABS_PAIRING_BYE).pool = 2;
    const std::string text = page("Grp1-Rd1.html", [&](html& p) { gen->generateRoundInfo(p, g, false, 0); });
    EXPECT_EQ(countOf(text, "<table id=\"GamesTable\""), 4u) << text;
    EXPECT_EQ(countOf(text, "<tr class=\"GameListHeader\">"), 5u) << text; // and the absences'
    std::vector<std::string> numbers;
    const std::regex number("<td style=\"text-align:right;\">([^<]*)</td>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back((*it)[1]);
    EXPECT_EQ(numbers, (std::vector<std::string> { "A1", "A2", "B1", "C1", "C1" })) << text;
}

// The headings of the game and absence lists are the main window's, as a
// language file left them when the site is made.
TEST_F(WebGamesTest, ListHeadingsAreTheMainWindowsTexts)
{
    struct Restore
    {
        ~Restore()
        {
            initLocalTexts();
        }
    } restore;
    LocalTexts& t = localTexts();
    t.txtGameListIndex = "Nr.";
    t.txtGameListWhite = "Weiss";
    t.txtGameListBlack = "Schwarz";
    t.txtGameListResult = "Ergebnis";
    t.txtAbsenceListIndex = "Lfd.";
    t.txtAbsenceListPlayer = "Spieler";
    t.txtAbsenceListReason = "Grund";
    gen = generator();
    const std::string text = page("list.html", [&](html& p) {
        gen->writeGameListHeader(p, 1);
        gen->writeAbsenceListHeader(p, 1);
    });
    for (const char* cell : { "<td class=\"GM_Nr\" style=\"text-align:right;\">Nr.</td>",
             "<td class=\"GM_White\">Weiss</td>", "<td class=\"GM_Black\">Schwarz</td>",
             "<td class=\"GM_Result\">Ergebnis</td>", "<td class=\"AB_Nr\" style=\"text-align:right;\">Lfd.</td>",
             "<td class=\"AB_Player\">Spieler</td>", "<td class=\"AB_Reason\">Grund</td>" })
        EXPECT_EQ(countOf(text, cell), 1u) << cell << "\n" << text;
}

// A player whose results are disregarded: gone from the round page when the
// web's result type is masked, still on his own page.
TEST_F(WebGamesTest, DisregardedGamesLeaveTheRoundPageOnly)
{
    swissRound();
    g.players[0]->disregardResults = true;
    comp.disRegardResultsMask |= 256;
    const std::string roundPage = page("Grp1-Rd1.html", [&](html& p) { gen->generateRoundInfo(p, g, false, 0); });
    EXPECT_EQ(countOf(roundPage, "Grp1-Pl1.html"), 0u) << roundPage;
    const std::string playerPage = page("Grp1-Pl1.html", [&](html& p) {
        gen->writeGameListHeader(p, 1);
        gen->writeGame(p, g, 1, 1, *round.games[0], g.players[0].get());
    });
    EXPECT_NE(playerPage.find("<a href=\"Grp1-Rd1.html\">1</a>"), std::string::npos) << playerPage;
    // The page's own player is not linked, the opponent is.
    EXPECT_EQ(countOf(playerPage, "Grp1-Pl1.html"), 0u) << playerPage;
    EXPECT_EQ(countOf(playerPage, "Grp1-Pl2.html"), 1u) << playerPage;
}

// The W-We column of a player page: empty for a game not rated for both.
TEST_F(WebGamesTest, WinsMinusExpectedOnlyForGamesRatedForBoth)
{
    values.WWeInHist = true;
    swissRound();
    for (int p : { 0, 1 })
        g.players[size_t(p)]->initrating = 2000; // white's win scores 1 against an expected 0.5
    const std::string header = "<td class=\"GM_WWe_Hist\" style=\"text-align:right;\">";
    for (bool rated : { true, false }) {
        SCOPED_TRACE(rated);
        round.games[0]->ratedGame = rated;
        const std::string text = page("Grp1-Pl1.html", [&](html& p) {
            gen->writeGameListHeader(p, 1);
            gen->writeGame(p, g, 1, 1, *round.games[0], g.players[0].get());
        });
        EXPECT_EQ(countOf(text, header), 1u) << text;
        EXPECT_EQ(countOf(text, "<td style=\"text-align:right;\">0.50</td>"), rated ? 1u : 0u) << text;
        EXPECT_EQ(countOf(text, "<td style=\"text-align:right;\"></td>"), rated ? 0u : 1u) << text;
    }
}

// With player columns, a round page's sides get a cell per card column
// classed by its type; a player page keeps one cell a side.
TEST_F(WebGamesTest, PlayerColumnsOnRoundPagesOnly)
{
    values.PlayerColumns = true;
    comp.plLayout.clearLayout();
    comp.plLayout.addField(0);
    comp.plLayout.addField(1);
    swissRound();
    const auto list = [&](int mode) {
        return page("list.html", [&](html& p) {
            gen->writeGameListHeader(p, mode);
            gen->writeGame(p, g, mode, 1, *round.games[0], mode == 1 ? g.players[0].get() : nullptr);
        });
    };
    const std::string roundList = list(0), playerList = list(1);
    EXPECT_EQ(countOf(roundList, "<td class=\"" + CODE_PLT[0] + "\">"), 2u) << roundList;
    EXPECT_EQ(countOf(roundList, "<td class=\"" + CODE_PLT[1] + "\""), 2u) << roundList;
    EXPECT_EQ(countOf(roundList, "<td class=\"GM_White\">"), 0u) << roundList;
    EXPECT_EQ(countOf(roundList, "<td"), 2u * (1 + 2 + 2 + 1 + 1)) << roundList;
    EXPECT_EQ(countOf(playerList, "<td class=\"GM_White\">White</td>"), 1u) << playerList;
    EXPECT_EQ(countOf(playerList, "<td"), 2u * (1 + 1 + 1 + 1 + 1)) << playerList;
}

TEST_F(WebGamesTest, ViewerFrameOnlyWhenMovesArePublished)
{
    for (bool publish : { true, false }) {
        values.PublishMoves = publish;
        const std::string text = page("frame.html", [&](html& p) { gen->generateGameLinkHtml(p); });
        EXPECT_EQ(countOf(text, "<script type=\"text/javascript\" src=\"Script/chess/display.js\"></script>"),
            publish ? 1u : 0u)
            << text;
        EXPECT_EQ(countOf(text, "<iframe class=\"HideBoard GameFrame\" id=\"gframe\" name=\"gframe\"></iframe>"),
            publish ? 1u : 0u)
            << text;
    }
}

// --- the viewer page in the browser

TEST(WebScriptStringTest, NothingEndsTheStringOrTheScript)
{
    const std::pair<const char*, const char*> cases[] = {
        { "plain 1. e4", "plain 1. e4" },
        { "O'Neil \"Jr\" a\\b", "O\\'Neil \\\"Jr\\\" a\\\\b" },
        { "line\r\nnext", "line\\r\\nnext" },
        { "</script><script>x</script>", "<\\/script><script>x<\\/script>" },
        { "a/b </ \\</", "a/b <\\/ \\\\<\\/" },
        // Letters outside ASCII as escapes: they survive a page in any
        // encoding, those beyond the BMP as surrogate pairs.
        { "\u0141\u00f3d\u017a \u540d \U0001F600", "\\u0141\\u00f3d\\u017a \\u540d \\ud83d\\ude00" },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WebSiteGenerator::scriptString(text), expected) << text;
}

const char* const kChromium = "/usr/bin/chromium";

// The occupied squares of a FEN's first field as the viewer's collector
// lists them ("e4=<figurine>"), sorted.
std::vector<std::string> squaresOf(const std::string& placement)
{
    const std::map<char, std::string> figurines = { { 'K', "\u2654" }, { 'Q', "\u2655" }, { 'R', "\u2656" },
        { 'B', "\u2657" }, { 'N', "\u2658" }, { 'P', "\u2659" }, { 'k', "\u265a" }, { 'q', "\u265b" },
        { 'r', "\u265c" }, { 'b', "\u265d" }, { 'n', "\u265e" }, { 'p', "\u265f" } };
    std::vector<std::string> out;
    int rank = 8, file = 0;
    for (char c : placement) {
        if (c == '/') {
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8')
            file += c - '0';
        else
            out.push_back(std::string(1, char('a' + file++)) + std::to_string(rank) + "=" + figurines.at(c));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> sortedWords(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    std::sort(out.begin(), out.end());
    return out;
}

// The value of attribute name in the first tag holding marker, entities
// undone.
std::string attributeOf(const std::string& dom, const std::string& marker, const std::string& name)
{
    const size_t tag = dom.rfind('<', dom.find(marker));
    const std::string text = dom.substr(tag, dom.find('>', tag) - tag);
    size_t at = text.find(" " + name + "=\"");
    if (at == std::string::npos)
        return "<none>";
    at += name.size() + 3;
    std::string value = text.substr(at, text.find('"', at) - at);
    for (const auto& [entity, plain] : { std::pair<std::string, std::string> { "&quot;", "\"" }, { "&lt;", "<" },
             { "&gt;", ">" }, { "&#39;", "'" }, { "&amp;", "&" } })
        for (size_t p = value.find(entity); p != std::string::npos; p = value.find(entity, p + plain.size()))
            value.replace(p, entity.size(), plain);
    return value;
}

// The viewer page of game as headless Chromium shows it with our chess
// viewer, at its last move, with a listener first in its head that records
// every error (a failed script load included): the DOM of a frame page that
// holds it, with the collector's result and the page's title.
std::string viewerDom(WebGamesTest& t, const Game& game)
{
    t.gen->generateGamePage(game);
    const std::string& site = t.site;
    const fs::path package = fs::path(t.program) / "Viewers" / "Chess";
    const fs::path scripts = fs::path(site) / "Script" / t.gen->ViewerDir;
    fs::create_directories(scripts);
    for (const WebViewerFile& f : t.viewers.viewer(0).Files)
        fs::copy_file(package / f.filename, scripts / f.filename, fs::copy_options::overwrite_existing);
    std::string probe = readBytes(site + "/Gm1-1-1.html");
    const size_t head = probe.find("<head");
    if (head == std::string::npos)
        return "<no head>";
    probe.insert(probe.find('>', head) + 1,
        "<script>window.addEventListener('error', function (e) { var r = document.documentElement;"
        " r.setAttribute('data-errors', (r.getAttribute('data-errors') || '') + (e.message || 'cannot load ' + "
        "(e.target.src || e.target.href)) + '; ');"
        " }, true);</script>");
    writeBytes(site + "/probe.html", probe);
    writeBytes(site + "/" + t.values.stylesheetFile, "");
    fs::copy_file(fs::path(OVRANDO_TEST_DATA).parent_path() / "exchange" / "viewer" / "collect.js",
        fs::path(site) / "collect.js", fs::copy_options::overwrite_existing);
    writeBytes(site + "/index.html",
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
        "<iframe src=\"probe.html#last\" data-case=\"0\" data-clicks=\"\"></iframe>"
        "<script src=\"collect.js\"></script><script>window.addEventListener('load', function () {"
        " var d = document.getElementsByTagName('iframe')[0].contentDocument, out = document.createElement('div');"
        " out.id = 'page'; out.setAttribute('data-title', d.title);"
        " out.setAttribute('data-injected', String(Array.prototype.filter.call(d.scripts, function (s) {"
        " return s.textContent.indexOf('document.title') === 0; }).length));"
        " document.body.appendChild(out); });</script></body></html>");
    return commandOutput(std::string(kChromium)
        + " --headless --no-sandbox --disable-gpu --virtual-time-budget=5000 --allow-file-access-from-files"
          " --user-data-dir='"
        + site + "/profile' --dump-dom 'file://" + site + "/index.html' 2>/dev/null");
}

TEST_F(WebGamesTest, ViewerPageReachesTheLastMoveAndNamesStayText)
{
    if (!fs::exists(kChromium))
        GTEST_SKIP() << kChromium << " is missing";
    const std::string hostile = "</script><script>document.title='z'</script>";
    g.players[0]->famName = hostile;
    g.players[1]->famName = "Back\\slash \"quoted\" O'Neil";
    comp.name = "Open </script> 'A'";
    Game& game = addGame(0, 1, RES_WHITE_WINS, kMoves);
    const std::string dom = viewerDom(*this, game);

    ASSERT_NE(dom.find("class=\"result\""), std::string::npos) << dom;
    EXPECT_EQ(attributeOf(dom, "class=\"result\"", "data-errors"), "");
    EXPECT_EQ(sortedWords(attributeOf(dom, "class=\"result\"", "data-squares")), squaresOf(kFinal));
    EXPECT_EQ(attributeOf(dom, "class=\"result\"", "data-current"), "Ng8-f6"); // long notation
    EXPECT_EQ(attributeOf(dom, "id=\"page\"", "data-injected"), "0");
    EXPECT_EQ(attributeOf(dom, "id=\"page\"", "data-title"), game.whiteName("?") + "-" + game.blackName("?"));
    const std::string header = attributeOf(dom, "class=\"result\"", "data-header");
    EXPECT_NE(header.find(hostile), std::string::npos) << header;
    EXPECT_NE(header.find("O'Neil"), std::string::npos) << header;
}

// On a page in the 8-bit encoding the viewer shows the names, the event and
// its place whole: letters the page's encoding lacks (in and beyond the
// Basic Multilingual Plane) as well as those it has. The page itself is read
// by xmllint without a complaint about its declared encoding.
TEST_F(WebGamesTest, ViewerShowsEveryLetterOnAnEightBitPage)
{
    if (!fs::exists(kChromium))
        GTEST_SKIP() << kChromium << " is missing";
    settings.encWebsite = encAnsi;
    g.players[0]->famName = "\u0141\u00f3d\u017a \u540d\u524d";
    g.players[1]->famName = "M\u00fcller \U0001F600\u03a9";
    comp.name = "\u0106wiczenia Open";
    comp.site = "Krak\u00f3w";
    Game& game = addGame(0, 1, RES_WHITE_WINS, kMoves);
    const std::string dom = viewerDom(*this, game);

    ASSERT_NE(dom.find("class=\"result\""), std::string::npos) << dom;
    EXPECT_EQ(attributeOf(dom, "class=\"result\"", "data-errors"), "");
    EXPECT_EQ(attributeOf(dom, "id=\"page\"", "data-title"), game.whiteName("?") + "-" + game.blackName("?"));
    const std::string header = attributeOf(dom, "class=\"result\"", "data-header");
    for (const std::string& text : { game.whiteName("?"), game.blackName("?"), comp.name, comp.site })
        EXPECT_NE(header.find(text), std::string::npos) << text << " in " << header;
    if (fs::exists("/usr/bin/xmllint")) {
        EXPECT_EQ(commandOutput("/usr/bin/xmllint --html --noout '" + site + "/Gm1-1-1.html' 2>&1"), "");
    }
}

// --- game files

// pgn-extract's reading of a file: its complaints (empty when none) and the
// games it found, as their seven-tag rosters.
struct PgnReading
{
    std::string errors;
    std::string games;
};

PgnReading readPgn(const std::string& file, const std::string& out)
{
    PgnReading r;
    r.errors = commandOutput("/usr/games/pgn-extract -r -s '" + file + "' 2>&1");
    commandOutput("/usr/games/pgn-extract -s -7 -C -N -V -o '" + out + "' '" + file + "' 2>&1");
    r.games = readBytes(out);
    return r;
}

TEST_F(WebGamesTest, GameFilesAreReadByPgnExtract)
{
    if (!fs::exists("/usr/games/pgn-extract"))
        GTEST_SKIP() << "no pgn-extract";
    values.PublishPGN = int(PublishPgn::PerGame);
    teamRound();
    Game& match = *round.games[0];
    gen->generateGamePGN(match);
    gen->generateGamePGN(*match.boards[0]);
    gen->generateRoundPGN(g, 0);
    const struct
    {
        const char* file;
        std::vector<std::string> whites; // the games' white players in order
        bool moves; // the first game's moves are there
    } cases[] = {
        { "Gm1-1-1.pgn", { "Player-nl" }, false },
        { "Gm1-1-1-1.pgn", { "Player-de-member1" }, true },
        { "Grp1-Rd1.pgn", { "Player-de-member1", "Player-nl-member2" }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(fs::exists(site + "/" + c.file));
        const PgnReading r = readPgn(site + "/" + c.file, site + "/extracted.pgn");
        EXPECT_EQ(r.errors, "") << readBytes(site + "/" + c.file);
        EXPECT_EQ(countOf(r.games, "[Event "), c.whites.size()) << r.games;
        size_t at = 0;
        for (const std::string& white : c.whites) {
            at = r.games.find("[White \"", at);
            ASSERT_NE(at, std::string::npos) << r.games;
            EXPECT_NE(r.games.substr(at, r.games.find('\n', at) - at).find(white), std::string::npos) << r.games;
            ++at;
        }
        EXPECT_EQ(r.games.find("Ba4 Nf6") != std::string::npos, c.moves) << r.games;
    }
}

} // namespace webgames_test
