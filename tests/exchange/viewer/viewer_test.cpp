// The chess game viewer package (install/Viewers/Chess) in a real browser:
// the game pages of the site, written as the generator writes them from the
// package's viewer.ini, are loaded by headless Chromium, stepped to their
// last move through the "#last" address and read back from the dumped DOM.
// One Chromium run reads every case (an index page with a frame per game,
// collect.js), a second one the round page with display.js (round.html) as
// a browser reads a site from disk; both run at once, since each costs
// seconds to start.
#include "tests/foundation/testsupport.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fixed path; when nothing is there, the suite writes no site and its tests are skipped.
const char* const kChromium = "/usr/bin/chromium";
// This is the package as installed, so the test reads the same viewer.ini and scripts that a site
// is made from.
const fs::path kPackage = fs::path(OVRANDO_INSTALL_DIR) / "Viewers" / "Chess";
const fs::path kFixtures = OVRANDO_VIEWER_FIXTURES;

// One game, the way its page shows it, what is done to it after the jump to the last move, and
// what the dumped page must then say.
struct ViewerCase
{
    const char* name;
    const char* moveText;
    const char* setup; // FEN or ""
    const char* format; // the page's format, moveformat and piece codes
    const char* moveFormat;
    // Six codes in the order pawn, knight, bishop, rook, queen, king. The move text is read by
    // these, as with S for the knight in German, and shown by dispCodes, so the two may differ.
    const char* inpCodes;
    const char* dispCodes;
    // Carried out from left to right. In the case "first and next" the game goes back to the start
    // and two moves on, to e5, and then the board is turned and the viewer closed.
    const char* clicks; // after "#last": "|"-separated selectors to click or "key:<name>" to press
    const char* placement; // the board expected, as a FEN's first field
    // Written in the page's own notation, which need not be that of the input: R1e1 comes out as
    // Rae1, and gxf1N as gxf1=N.
    const char* current; // the highlighted move's text expected
    // Empty when the whole text could be read. In "unreadable move" Nc7 is impossible, so the game
    // stops at Nf3 and the text from Nc7 on is left over.
    const char* rest; // the unread rest of the main line expected
    // Normally a8; h1 once the board has been turned.
    const char* corner; // the board's top left square
};

const char* const kEnglish = "P,N,B,R,Q,K";
// The doubled backslashes put the escapes into the page as text, and the page's script turns them
// into the white chess symbols.
const char* const kFigurines = "\\u2659,\\u2658,\\u2657,\\u2656,\\u2655,\\u2654";

// clang-format off
const ViewerCase kCases[] = {
    {"castling", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. 0-0 d6 5. d3 Be6 6. Nc3 Qd7 7. Be3 O-O-O 1/2-1/2", "",
     "table", "short", kEnglish, kEnglish, "",
     "2kr2nr/pppq1ppp/2npb3/2b1p3/2B1P3/2NPBN2/PPP2PPP/R2Q1RK1", "O-O-O", "", "a8"},
    {"enpassant", "1. e4 Nf6 2. e5 d5 3. exd6 e.p. *", "",
     "text", "short", kEnglish, kEnglish, "",
     "rnbqkb1r/ppp1pppp/3P1n2/8/8/8/PPPP1PPP/RNBQKBNR", "exd6", "", "a8"},
    {"promotion", "1. h4 g5 2. hxg5 h5 3. g6 h4 4. g7 h3 5. gxh8=Q hxg2 6. Qxg8 gxh1=Q+", "",
     "cont", "short", kEnglish, kEnglish, "",
     "rnbqkbQ1/pppppp2/8/8/8/8/PPPPPP2/RNBQKBNq", "gxh1=Q", "", "a8"},
    {"promotion without =", "1. h4 g5 2. hxg5 h5 3. g6 h4 4. g7 h3 5. gxh8Q hxg2 6. Qxg8 gxf1N", "",
     "table", "short", kEnglish, kEnglish, "",
     "rnbqkbQ1/pppppp2/8/8/8/8/PPPPPP2/RNBQKnNR", "gxf1=N", "", "a8"},
    {"file disambiguation", "1. d4 d5 2. Nf3 Nf6 3. e3 e6 4. Bd3 Bd6 5. O-O O-O 6. Nbd2 Nbd7", "",
     "table", "short", kEnglish, kEnglish, "",
     "r1bq1rk1/pppn1ppp/3bpn2/3p4/3P4/3BPN2/PPPN1PPP/R1BQ1RK1", "Nbd7", "", "a8"},
    {"rank disambiguation", "1. R1e1 Kg8", "7k/8/8/4R3/8/8/8/R5K1 w - - 0 1",
     "table", "short", kEnglish, kEnglish, ".gv-previous",
     "7k/8/8/4R3/8/8/8/4R1K1", "Rae1", "", "a8"},
    {"long notation input", "1. e2-e4 e7-e5 2. Ng1-f3 Nb8-c6 3. Bf1-b5 a7-a6 4. Bb5xc6 d7xc6 5. O-O", "",
     "table", "long", kEnglish, kEnglish, "",
     "r1bqkbnr/1pp2ppp/p1p5/4p3/4P3/5N2/PPPP1PPP/RNBQ1RK1", "O-O", "", "a8"},
    {"long notation display", "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6", "",
     "text", "long", kEnglish, kEnglish, "",
     "r1bqkbnr/1ppp1ppp/p1B5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R", "Bb5xc6", "", "a8"},
    {"figurine display", "1. e4 e5 2. Nf3", "",
     "cont", "short", kEnglish, kFigurines, "",
     "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R", "\u2658f3", "", "a8"},
    {"German input letters", "1. e4 e5 2. Sf3 Sc6 3. Lb5 Sf6 4. O-O", "",
     "table", "short", "B,S,L,T,D,K", kEnglish, "",
     "r1bqkb1r/pppp1ppp/2n2n2/1B2p3/4P3/5N2/PPPP1PPP/RNBQ1RK1", "O-O", "", "a8"},
    {"setup with black to move", "20... O-O-O 21. O-O", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 20",
     "text", "short", kEnglish, kEnglish, "",
     "2kr3r/8/8/8/8/8/8/R4RK1", "O-O", "", "a8"},
    {"variation and comment", "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 {comment} (3... Nf6 4. O-O) 4. Ba4 1-0", "",
     "table", "short", kEnglish, kEnglish, "",
     "r1bqkbnr/1ppp1ppp/p1n5/4p3/B3P3/5N2/PPPP1PPP/RNBQK2R", "Ba4", "", "a8"},
    {"variation move clicked", "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 {comment} (3... Nf6 4. O-O) 4. Ba4 1-0", "",
     "cont", "short", kEnglish, kEnglish, ".gv-variation [data-node=\"7\"]",
     "r1bqkb1r/pppp1ppp/2n2n2/1B2p3/4P3/5N2/PPPP1PPP/RNBQ1RK1", "O-O", "", "a8"},
    {"first and next", "1. e4 e5 2. Nf3 Nc6", "",
     "table", "short", kEnglish, kEnglish, ".gv-first|.gv-next|.gv-next|.gv-flip|.gv-close",
     "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR", "e5", "", "h1"},
    {"keyboard", "1. e4 e5 2. Nf3 Nc6", "",
     "text", "short", kEnglish, kEnglish, "key:Home|key:ArrowRight|key:ArrowRight|key:ArrowRight|key:ArrowLeft",
     "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR", "e5", "", "a8"},
    {"unreadable move", "1. e4 e5 2. Nf3 Nc7 3. Bb5 a6 1-0", "",
     "text", "short", kEnglish, kEnglish, "",
     "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R", "Nf3", "Nc7 3. Bb5 a6 1-0", "a8"},
    {"unreadable move in a variation", "1. e4 (1. d4 Zz9 2. c4) 1... c5 2. Nf3", "",
     "table", "short", kEnglish, kEnglish, "",
     "rnbqkbnr/pp1ppppp/8/2p5/4P3/5N2/PPPP1PPP/RNBQKB1R", "Nf3", "Zz9 2. c4", "a8"},
};
// clang-format on

std::string replaced(std::string text, const std::string& key, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contains the key is not
    // replaced again and the loop ends. The key must not be empty.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

std::string trimmed(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    // Blank text has no first character to keep, and substr would throw on npos.
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// The [Files] lines of viewer.ini: file and flags.
std::vector<std::pair<std::string, std::string>> packageFiles()
{
    std::vector<std::pair<std::string, std::string>> files;
    // Read from the package itself, so the pages and the copied files follow viewer.ini without a
    // second list here.
    std::istringstream in(readBytes(kPackage / "viewer.ini"));
    std::string line;
    bool inFiles = false;
    while (std::getline(in, line)) {
        // Cuts a comment off; without a # find gives npos and the line stays whole. Trimming also
        // removes the CR of a CR LF line end.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // Any other section header switches the collecting off again.
            inFiles = line == "[Files]";
            continue;
        }
        if (inFiles) {
            // A line such as a.css;css gives the file a.css and the flags css; without a semicolon
            // the whole line is the file and the flags are empty.
            size_t semi = line.find(';');
            files.emplace_back(line.substr(0, semi), semi == std::string::npos ? "" : line.substr(semi + 1));
        }
    }
    return files;
}

// The game page of a case as the generator writes it: the package's style
// sheets and scripts in viewer.ini's order, then the viewer's call with the
// move text as string lines.
std::string gamePage(const ViewerCase& c)
{
    std::string files;
    for (const auto& [file, flags] : packageFiles()) {
        // A file with neither flag is still copied to the site by writeSite, but the page does not
        // load it.
        if (flags.find("css") != std::string::npos)
            files += "<link href=\"Script/chess/" + file + "\" rel=\"stylesheet\" type=\"text/css\"/>\n";
        else if (flags.find("script") != std::string::npos)
            files += "<script type=\"text/javascript\" src=\"Script/chess/" + file + "\"></script>\n";
    }
    std::string moves, text = c.moveText;
    for (size_t at = 0; at < text.size();) {
        // Splits at the first blank 40 or more characters on, so a move is never torn apart. The
        // last stretch is taken whole.
        size_t end = at + 40 < text.size() ? text.find(' ', at + 40) : std::string::npos;
        std::string part = end == std::string::npos ? text.substr(at) : text.substr(at, end + 1 - at);
        // The blank stays at the end of its part, so the joined strings give back the original
        // move text. The parts are joined by a plus sign, as the page's script needs it.
        moves += std::string(moves.empty() ? "" : " +\n") + "\t\t\"" + part + "\"";
        at = end == std::string::npos ? text.size() : end + 1;
    }
    std::string page = readBytes(kFixtures / "game.html.in");
    // Names, result and PGN address are the same on each page, whatever the game; the test of the
    // header reads them back from case 0. The other fields come from the case.
    const std::map<std::string, std::string> fields = { { "@FILES@", files }, { "@WHITE@", "White, W." },
        { "@BLACK@", "Black, B." }, { "@RESULT@", "1-0" }, { "@FORMAT@", c.format }, { "@MOVEFORMAT@", c.moveFormat },
        { "@MVLSTPOS@", "right" }, { "@PGNURL@", "Gm1-3-2.pgn" }, { "@INPCODES@", c.inpCodes },
        { "@DISPCODES@", c.dispCodes }, { "@SETUP@", c.setup }, { "@MOVETEXT@", moves } };
    for (const auto& [key, value] : fields)
        page = replaced(page, key, value);
    return page;
}

// Used for the page on disk and for the frame's address, which have to agree.
std::string caseFile(int i)
{
    return "game" + std::to_string(i) + ".html";
}

// The site: the package in Script/chess, a game page per case and the
// index that frames them, the round page with its game.
void writeSite(const fs::path& site)
{
    fs::create_directories(site / "Script" / "chess");
    for (const auto& [file, flags] : packageFiles()) {
        // The assertion leaves this function alone, which must return void for it; the fixture's
        // setup goes on afterwards.
        ASSERT_TRUE(fs::exists(kPackage / file)) << "viewer.ini lists a missing file: " << file;
        // copy_file throws when the target exists, so the site folder has to be new.
        fs::copy_file(kPackage / file, site / "Script" / "chess" / file);
    }
    std::string index = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n";
    for (int i = 0; i < int(std::size(kCases)); i++) {
        writeBytes(site / caseFile(i), gamePage(kCases[i]));
        // A frame carries its case number and clicks as attributes, for collect.js to work on.
        // Quotes in a selector such as data-node="7" are escaped, or they would end the attribute
        // early.
        index += "<iframe src=\"" + caseFile(i) + "#last\" data-case=\"" + std::to_string(i) + "\" data-clicks=\""
            + replaced(kCases[i].clicks, "\"", "&quot;") + "\"></iframe>\n";
    }
    index += "<script src=\"collect.js\"></script>\n</body></html>\n";
    writeBytes(site / "index.html", index);
    fs::copy_file(kFixtures / "collect.js", site / "collect.js");
    fs::copy_file(kFixtures / "round.html", site / "round.html");
    // A copy of the castling game that presses its own close button. The script goes before the
    // last closing body tag, so it runs after the viewer has been set up and the button exists.
    std::string closing = gamePage(kCases[0]);
    closing.insert(closing.rfind("</body>"),
        "<script type=\"text/javascript\">document.querySelector(\".gv-close\").click();</script>\n");
    writeBytes(site / "closing.html", closing);
}

// Starts Chromium dumping the page's DOM once it has loaded and its timers
// had their (virtual) time; read the output with dumpedDom. crossFrames:
// pages may reach into their frames' documents (the test's readers do).
FILE* startChromium(const fs::path& page, const fs::path& profile, bool crossFrames = true)
{
    // The virtual time lets timers run out without real waiting. Each run gets its own profile
    // folder, since two Chromium processes on one profile would get in each other's way.
    std::string command = std::string(kChromium) + " --headless --no-sandbox --disable-gpu --virtual-time-budget=5000"
        + (crossFrames ? " --allow-file-access-from-files" : "") + " --user-data-dir='" + profile.string()
        + "' --dump-dom 'file://" + page.string() + "' 2>/dev/null";
    // popen returns at once and Chromium goes on by itself, which is what lets two runs overlap.
    // The caller hands the stream to dumpedDom, which closes it.
    return popen(command.c_str(), "r");
}

// A null stream from a failed start gives an empty text, and the tests then fail on the missing
// result.
std::string dumpedDom(FILE* chromium)
{
    std::string out;
    std::array<char, 4096> buffer {};
    for (size_t n; chromium != nullptr && (n = fread(buffer.data(), 1, buffer.size(), chromium)) > 0;)
        out.append(buffer.data(), n);
    // Closed only after reading to the end, because pclose waits for Chromium, which could not
    // finish while the pipe is full.
    if (chromium != nullptr)
        pclose(chromium);
    return out;
}

// The value of an attribute of the tag that starts at `from`, with the
// serializer's entities undone; "" when the tag lacks it.
std::string attribute(const std::string& dom, size_t from, const std::string& name)
{
    std::string tag = dom.substr(from, dom.find('>', from) - from);
    // The blank in front keeps src from matching inside data-src.
    size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos)
        return "";
    // Skips the blank, the equals sign and the opening quote as well as the name.
    at += name.size() + 3;
    std::string value = tag.substr(at, tag.find('"', at) - at);
    for (const auto& [entity, text] : std::map<std::string, std::string> {
             { "&quot;", "\"" }, { "&lt;", "<" }, { "&gt;", ">" }, { "&nbsp;", "\u00a0" }, { "&amp;", "&" } })
        value = replaced(value, entity, text);
    return value;
}

// The board as a FEN's first field from "e4=<figurine> ..." squares.
std::string placement(const std::string& squares)
{
    const std::map<std::string, char> pieces = { { "\u2654", 'K' }, { "\u2655", 'Q' }, { "\u2656", 'R' },
        { "\u2657", 'B' }, { "\u2658", 'N' }, { "\u2659", 'P' }, { "\u265a", 'k' }, { "\u265b", 'q' },
        { "\u265c", 'r' }, { "\u265d", 'b' }, { "\u265e", 'n' }, { "\u265f", 'p' } };
    // Squares count from a1 as 0 to h8 as 63, with 0 for an empty one; e4 is 3 * 8 + 4 = 28.
    std::array<char, 64> board {};
    std::istringstream in(squares);
    for (std::string item; in >> item;) {
        // What follows "e4=" is the whole symbol, which takes several bytes in UTF-8, so it is
        // compared as a string.
        auto piece = pieces.find(item.substr(3));
        int sq = (item[1] - '1') * 8 + (item[0] - 'a');
        // The complaint is returned as the placement, so it appears in the failed comparison
        // together with the square.
        if (item.size() < 4 || item[2] != '=' || piece == pieces.end() || sq < 0 || sq >= 64)
            return "unreadable square " + item;
        board[size_t(sq)] = piece->second;
    }
    std::string fen;
    // A FEN starts with rank 8, so the ranks run downwards while the files go from a to h. A rank
    // with just a pawn on e4 gives four empty squares, P and three more: 4P3.
    for (int rank = 7; rank >= 0; rank--) {
        int empty = 0;
        for (int file = 0; file < 8; file++) {
            char c = board[size_t(rank * 8 + file)];
            if (c == 0) {
                empty++;
                continue;
            }
            fen += empty > 0 ? std::to_string(empty) : "";
            fen += c;
            empty = 0;
        }
        // Writes the empty squares at the end of the rank; an empty rank comes out as 8.
        fen += empty > 0 ? std::to_string(empty) : "";
        fen += rank > 0 ? "/" : "";
    }
    return fen;
}

// The site is written and both pages are dumped once for the suite, since starting Chromium is
// slow; the tests then only read the two texts.
class ViewerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!fs::exists(kChromium))
            return;
        // The process number keeps test runs at the same time out of each other's folders.
        site = fs::path(::testing::TempDir()) / ("viewer_test_" + std::to_string(getpid()));
        // Clears what a broken-off run with the same number may have left, on which the copying
        // would fail.
        fs::remove_all(site);
        writeSite(site);
        FILE* index = startChromium(site / "index.html", site / "profile-index");
        // Started before the first run is read, so both work at the same time. This one goes
        // without access between files, the way a visitor's browser opens the page.
        FILE* round = startChromium(site / "round.html", site / "profile-round", false);
        indexDom = dumpedDom(index);
        roundDom = dumpedDom(round);
    }
    static void TearDownTestSuite()
    {
        // With the error code a folder that cannot be removed is ignored instead of throwing. The
        // site path is empty when Chromium was missing and nothing was written.
        std::error_code ec;
        if (!site.empty())
            fs::remove_all(site, ec);
    }
    // Skipping is done here for each test, as SetUpTestSuite merely returns when there is no
    // browser.
    void SetUp() override
    {
        if (!fs::exists(kChromium))
            GTEST_SKIP() << kChromium << " is missing";
    }

    static fs::path site;
    static std::string indexDom;
    static std::string roundDom;
};

// Static members declared without inline need their one definition outside the class.
fs::path ViewerTest::site;
std::string ViewerTest::indexDom;
std::string ViewerTest::roundDom;

TEST_F(ViewerTest, EveryGameEndsInItsFinalPosition)
{
    for (int i = 0; i < int(std::size(kCases)); i++) {
        const ViewerCase& c = kCases[i];
        SCOPED_TRACE(c.name);
        // The closing quote is part of the search text, or case 1 would also find case 10.
        size_t at = indexDom.find("<div class=\"result\" data-case=\"" + std::to_string(i) + "\"");
        ASSERT_NE(at, std::string::npos) << "no result in the dumped index:\n" << indexDom;
        // Looked at first: an error in the page explains the mismatches that may follow.
        EXPECT_EQ(attribute(indexDom, at, "data-errors"), "");
        EXPECT_EQ(placement(attribute(indexDom, at, "data-squares")), c.placement);
        EXPECT_EQ(attribute(indexDom, at, "data-current"), c.current);
        // Trimmed, since the blanks around the leftover text do not matter.
        EXPECT_EQ(trimmed(attribute(indexDom, at, "data-rest")), c.rest);
        EXPECT_EQ(attribute(indexDom, at, "data-corner"), c.corner);
        // Checked both ways: the viewer must close when the clicks say so and must stay open in
        // the other cases.
        bool closes = std::string(c.clicks).find(".gv-close") != std::string::npos;
        EXPECT_EQ(attribute(indexDom, at, "data-closed"), closes ? "1" : "0");
    }
}

TEST_F(ViewerTest, HeaderAndPgnLinkComeFromThePage)
{
    size_t at = indexDom.find("<div class=\"result\" data-case=\"0\"");
    ASSERT_NE(at, std::string::npos);
    std::string header = attribute(indexDom, at, "data-header");
    // The first three come from the fields filled in by gamePage. The others are not among those
    // fields, so they have to come from the page template.
    for (const char* part : { "White, W.", "Black, B.", "1-0", "Winter Open", "3", "Zwolle", "2026.12.16" })
        EXPECT_NE(header.find(part), std::string::npos) << part << " missing from " << header;
    EXPECT_EQ(attribute(indexDom, at, "data-pgn"), "Gm1-3-2.pgn");
}

// round.html records what it sees as attributes of its own body, as the dump shows the state at
// the end alone.
TEST_F(ViewerTest, RoundPageOpensTheGameInItsFrameAndCloseHidesIt)
{
    size_t at = roundDom.find("<body");
    ASSERT_NE(at, std::string::npos) << roundDom;
    // Hidden before the game is opened.
    EXPECT_EQ(attribute(roundDom, at, "data-before"), "none");
    EXPECT_EQ(attribute(roundDom, at, "data-image"), "16");
    EXPECT_EQ(attribute(roundDom, at, "data-src"), "closing.html");
    // Shown when the game opens, then hidden by the click that closing.html makes on its own close
    // button: the message has to get from the frame to the page around it.
    EXPECT_EQ(attribute(roundDom, at, "data-states"), "block none");
}

} // namespace
