/*
 * Checks the PGN lines that games and boards produce, the identifier placed in them, and the
 * questions a participant can ask of a game or board. The fixture supplies the competition (comp),
 * its group (grp) and a first round; a test fills these in and then builds a Game on a round, with
 * boards added to it where needed. Games name their sides by index into the group's players, and
 * boards by index into the individuals of those players. The options are read anew at each report,
 * so a test can change comp and ask the same object again.
 */
#include "records/board.h"
#include "records/game.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct PgnTest : DuelTest
{
    std::vector<std::string> pgn(const Duel& d, bool withMoves)
    {
        std::vector<std::string> lines;
        // The report hands over one line per call; collecting them lets a test compare content and
        // order together.
        d.reportPGNData([&](const std::string& s) { lines.push_back(s); }, withMoves);
        return lines;
    }
};

TEST_F(PgnTest, AGameWithQuotesAndBackslashesInItsNamesStaysValidPgn)
{
    addPlayers(2);
    Player& w = *grp.players[0];
    Player& b = *grp.players[1];
    // Format 0 puts the first name before the family name, as the White tag below expects.
    comp.displayNameFormat = 0;
    w.firstName = "Jan \"The Hammer\"";
    w.famName = "Berg\\Dal";
    w.playerId = "123\"4";
    w.initrating = 2105;
    // An index into comp.teams, so White plays for "Away" and Black, with 0, for "Home".
    w.team = 1;
    b.firstName = "Eve";
    // The carriage return and the line feed each become a space, hence two spaces in the Black
    // tag; a real line break would split the tag. Black also has no id or rating here, and those
    // tags are left out.
    b.famName = "Line\r\nBreak";
    b.team = 0;
    comp.teams = { "Home \"A\"", "Away" };
    comp.name = "Open \"Spring\" \\ Cup";
    comp.site = "Town";
    // With more than one group the report adds a Section tag; the second half sets 1 and the tag
    // disappears.
    comp.groups = 2;
    grp.groupName = "Top";
    Game g(round, 0);
    g.whitenr = 0;
    g.blacknr = 1;
    g.movelist.addLine("1. e4 e5");
    // A line of blanks is dropped from the exported moves.
    g.movelist.addLine("   ");
    g.movelist.addLine("2. Nf3");
    g.GameID = 4711;

    const std::vector<std::string> expected = {
        "[Event \"Open \\\"Spring\\\" \\\\ Cup\"]",
        "[Site \"Town\"]",
        "[Date \"2024.05.17\"]",
        "[Round \"1\"]",
        "[White \"Jan \\\"The Hammer\\\" Berg\\\\Dal\"]",
        "[Black \"Eve Line  Break\"]",
        "[Result \"*\"]",
        "[Section \"Top\"]",
        "[WhiteId \"123\\\"4\"]",
        "[WhiteElo \"2105\"]",
        "[WhiteTeam \"Away\"]",
        "[BlackTeam \"Home \\\"A\\\"\"]",
        "",
        "{[%OvrandoID \"4711\"]}",
        "1. e4 e5",
        "2. Nf3",
        "*",
        "",
    };
    EXPECT_EQ(pgn(g, true), expected);

    // Without moves, one group, one team and more than one venue.
    comp.groups = 1;
    // With one team no team tags are written, though White's team index is still 1.
    comp.teams = { "Only" };
    comp.venues = { "Hall", "Annex" };
    // With several venues the game's own one, "Annex", takes the place of the site "Town".
    g.venue = 1;
    g.startpos = "8/8/8/8/8/8/8/K6k w - - 0 1";
    // Even without moves the identifier comment and the closing result are written.
    const std::vector<std::string> lines = pgn(g, false);
    const std::vector<std::string> expected2 = {
        "[Event \"Open \\\"Spring\\\" \\\\ Cup\"]",
        "[Site \"Annex\"]",
        "[Date \"2024.05.17\"]",
        "[Round \"1\"]",
        "[White \"Jan \\\"The Hammer\\\" Berg\\\\Dal\"]",
        "[Black \"Eve Line  Break\"]",
        "[Result \"*\"]",
        "[WhiteId \"123\\\"4\"]",
        "[WhiteElo \"2105\"]",
        "[SetUp \"1\"]",
        "[FEN \"8/8/8/8/8/8/8/K6k w - - 0 1\"]",
        "",
        "{[%OvrandoID \"4711\"]}",
        "*",
        "",
    };
    EXPECT_EQ(lines, expected2);
}

TEST_F(PgnTest, AReversedBoardIsExportedInItsTrueColours)
{
    // Two players act as teams here, each with two individuals for the boards.
    addPlayers(2, 2);
    grp.players[0]->firstName = "Home";
    grp.players[0]->famName = "Team";
    grp.players[1]->firstName = "Away";
    grp.players[1]->famName = "Team";
    Individual& hw = *grp.players[0]->individuals[0];
    Individual& ab = *grp.players[1]->individuals[0];
    hw.firstName = "Hugo";
    hw.famName = "Home";
    ab.firstName = "Anna";
    ab.famName = "Away";
    ab.playerId = "77";
    comp.boardColor = 1; // board 1 reversed
    // Makes the identifier a tag of its own, named by the next field, instead of a comment before
    // the moves.
    comp.tagIdentifier = true;
    comp.pgnIdentifierTag = "Annotator";
    Game match(round, 0);
    match.whitenr = 0;
    match.blacknr = 1;
    Board& b = *match.boards[match.addBoard()];
    // Index 0 on each side means a different person: Hugo from the white team and Anna from the
    // black one.
    b.whitenr = 0;
    b.blacknr = 0;
    // The result is stored from the white team's side. Hugo wins, but the reversed board exports
    // him as Black, so the text must say 0-1.
    b.reslt = BRES_WHITE_WINS;
    const std::vector<std::string> expected = {
        "[Event \"" + comp.name + "\"]",
        "[Site \"\"]",
        "[Date \"2024.05.17\"]",
        "[Round \"1\"]",
        "[White \"" + ab.displayName() + "\"]",
        "[Black \"" + hw.displayName() + "\"]",
        "[Result \"0-1\"]",
        "[WhiteId \"77\"]",
        "[WhiteTeam \"" + grp.players[1]->displayName() + "\"]",
        "[BlackTeam \"" + grp.players[0]->displayName() + "\"]",
        "[Board \"1\"]",
        "[Annotator \"Group 1 Round 1 Game 1 Board 1\"]",
        "",
        "0-1",
        "",
    };
    EXPECT_EQ(pgn(b, true), expected);

    // A board without members names nobody and no team.
    b.whitenr = -1;
    b.blacknr = 5;
    const std::vector<std::string> lines = pgn(b, true);
    EXPECT_EQ(lines[4], "[White \"\"]");
    EXPECT_EQ(lines[5], "[Black \"\"]");
    EXPECT_EQ(lines[7], "[Board \"1\"]");
}

TEST_F(PgnTest, TheIdentifierNamesGroupRoundGameAndBoard)
{
    // The fixture's own round is the first, so two more make this the third.
    addRound();
    Plround& third = addRound();
    // Game and board indexes count from 0 and the text from 1: index 4 becomes Game 5.
    Game g(third, 4);
    EXPECT_EQ(g.PGNIdentifierValue(), "\"Group 1 Round 3 Game 5\"");
    Board& b = *g.boards[g.addBoard()];
    g.addBoard();
    Board& second = *g.boards[1];
    EXPECT_EQ(second.PGNIdentifierValue(), "\"Group 1 Round 3 Game 5 Board 2\"");
    // Once a game id is set it replaces the descriptive text.
    b.GameID = 31;
    EXPECT_EQ(b.PGNIdentifierValue(), "\"31\"");

    g.GameID = 1234;
    comp.includeIdentifierInPGN = false;
    EXPECT_EQ(g.PGNIdentifierString(false), "");
    EXPECT_EQ(g.PGNIdentifierString(true), "");
    comp.includeIdentifierInPGN = true;
    // With true the plain form comes back whatever tagIdentifier says; with false that option
    // chooses between tag and comment. Both are empty while the identifier is switched off.
    EXPECT_EQ(g.PGNIdentifierString(true), "GameID:1234");
    comp.tagIdentifier = false;
    comp.PGNEscapeString = "Esc";
    EXPECT_EQ(g.PGNIdentifierString(false), "{[%Esc \"1234\"]}");
    comp.tagIdentifier = true;
    comp.pgnIdentifierTag = "Source";
    EXPECT_EQ(g.PGNIdentifierString(false), "[Source \"1234\"]");

    // Identifier off: neither tag nor comment.
    comp.includeIdentifierInPGN = false;
    std::vector<std::string> lines;
    g.reportPGNData([&](const std::string& s) { lines.push_back(s); }, true);
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("Source"), std::string::npos);
        EXPECT_EQ(l.find("{"), std::string::npos);
    }
}

TEST_F(PgnTest, ParticipantViewsTreatOutsidersAsNotPlaying)
{
    // The third player takes no part in the match, so its individual serves as the outsider.
    addPlayers(3, 2);
    Game match(round, 0);
    match.whitenr = 0;
    match.blacknr = 1;
    Board& b = *match.boards[match.addBoard()];
    b.whitenr = 0;
    b.blacknr = 1;
    b.reslt = BRES_WHITE_WINS;
    comp.BoardPresenceScore = 0.5;
    // Both sides gain the 0.5 for presence: the winner gets 1 + 0.5 and the loser 0 + 0.5. An
    // outsider gets 0, without even the presence score.
    comp.addPresenceToBS = true;
    Rated* w = b.whiteRated();
    Rated* bl = b.blackRated();
    Rated* outsider = grp.players[2]->individuals[0].get();
    const CompScores& cs = comp.rankingScores;

    EXPECT_EQ(b.playerColor(w), Colour::White);
    EXPECT_EQ(b.playerColor(bl), Colour::Black);
    EXPECT_EQ(b.playerColor(outsider), Colour::None);
    EXPECT_EQ(b.playerColor(nullptr), Colour::None);
    EXPECT_EQ(b.Opponent(w), bl);
    EXPECT_EQ(b.Opponent(bl), w);
    EXPECT_EQ(b.Opponent(outsider), nullptr);
    EXPECT_EQ(b.Opponent(nullptr), nullptr);
    EXPECT_EQ(b.playerResult(w), BSC_WIN);
    EXPECT_EQ(b.playerResult(bl), BSC_LOSS);
    EXPECT_EQ(b.playerResult(outsider), ABS_NOT_APPLICABLE);
    EXPECT_DOUBLE_EQ(b.playerScore(w, cs), 1.5);
    EXPECT_DOUBLE_EQ(b.playerScore(outsider, cs), 0);
    EXPECT_DOUBLE_EQ(b.playerBareScore(bl, cs), 0.5);
    EXPECT_DOUBLE_EQ(b.playerBareScore(outsider, cs), 0);
    EXPECT_DOUBLE_EQ(b.groupReportScore(w), 1.5);
    EXPECT_DOUBLE_EQ(b.groupReportScore(nullptr), 0);

    // The move list is worth publishing only with some text in it.
    EXPECT_FALSE(b.hasMoveList());
    b.movelist.addLine("  ");
    EXPECT_FALSE(b.publishMoves());
    b.movelist.addLine("1. e4");
    EXPECT_TRUE(b.hasMoveList());
    EXPECT_TRUE(b.publishMoves());

    // The side of a game is the group's player; an index past the players is nobody.
    EXPECT_EQ(match.whiteRated(), grp.players[0].get());
    EXPECT_EQ(match.Opponent(grp.players[1].get()), grp.players[0].get());
    // Three players have indexes 0 to 2, so 3 is the first one past the end.
    match.blacknr = 3;
    EXPECT_EQ(match.blackRated(), nullptr);
    EXPECT_EQ(match.blackName("-"), "-");
    // Black is a null pointer now, yet asking about null must not match that empty side.
    EXPECT_EQ(match.playerColor(nullptr), Colour::None);
}

} // namespace
