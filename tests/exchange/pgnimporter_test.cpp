// The PGN import against games and boards of the result reports' competitions:
// move text taken word by word with its comments, variations and glyphs, the
// results left out, records named by game id or by group, round, game and
// board, in a tag or in a comment command. The files are checked as PGN by
// pgn-extract, and the program's own PGN export reads back to the same move
// lists.

#include "exchange/pgnimporter.h"
#include "foundation/fileoptions.h"
#include "tests/commandoutput.h"
#include "tests/foundation/testsupport.h"
#include "tests/reports/resultreportfixture.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What pgn-extract has to say about a file checked as PGN (moves played
// through): empty for a file it reads without complaint.
inline std::string pgnExtractComplaints(const std::string& fn)
{
    return commandOutput("/usr/games/pgn-extract -s -r '" + fn + "' 2>&1");
}

// The number of games pgn-extract finds in a file; -1 when it says none.
inline int pgnExtractGameCount(const std::string& fn)
{
    const std::string out = commandOutput("/usr/games/pgn-extract -o /dev/null '" + fn + "' 2>&1");
    const std::string said = " games matched out of ";
    const size_t at = out.find(said);
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + said.size());
}

struct PgnImportTest : ResultReportTest
{
    using Lines = std::vector<std::string>;
    const std::string k60 = std::string(60, 'x');
    const std::string k56 = std::string(56, 'y');
    TestFolder folder;

    // Writes text as a PGN file and imports it with the trigger tag.
    int import(const std::string& text, const std::string& trigger = "Annotator")
    {
        const std::string fn = folder.path("games.pgn");
        writeBytes(fn, text);
        return PGNImporter::Import(comp, fn, trigger);
    }

    Duel& game(int round, int idx) const
    {
        return *comp.groups[0]->rounds[size_t(round)]->games[size_t(idx)];
    }
};

struct PgnMoveCase
{
    const char* what;
    std::string pgn;
    std::vector<std::string> expected; // the move list of round 2, game 3
};

TEST_F(PgnImportTest, MoveTextIsStoredWordByWord)
{
    buildSwiss();
    // Round 2 game 3 is named by its place; with ids it would be 1006.
    const std::string tag = "[Event \"Spring Open\"]\n[Annotator \"Group 1 Round 2 Game 3\"]\n\n";
    const std::vector<PgnMoveCase> cases = {
        { "the result goes, comment and variation stay in their brackets",
            tag + "1. e4 e5 2. Nf3 {good} (2. Bc4) 1-0\n", { "1. e4 e5 2. Nf3 {good} (2. Bc4)" } },
        { "glyphs and annotation marks are words", tag + "1. e4! $1 e5?! 2. Qh5 $2 Nc6 3. Bc4 Nf6?? 4. Qxf7# 1-0",
            { "1. e4! $1 e5?! 2. Qh5 $2 Nc6 3. Bc4 Nf6?? 4. Qxf7#" } },
        { "every result and the unknown result go", tag + "1. d4 d5 0-1 1/2-1/2 *", { "1. d4 d5" } },
        { "a comment and a variation keep their line breaks as blanks, nested brackets whole",
            tag + "1. e4 {a\nlong\tcomment} (1. d4 (1. c4) d5)\n*", { "1. e4 {a long comment} (1. d4 (1. c4) d5)" } },
        { "a half written with its sign is a result of its own, kept", tag + "1. e4 e5 \xC2\xBD-\xC2\xBD",
            { "1. e4 e5 \xC2\xBD-\xC2\xBD" } },
        { "a word of sixty characters stands alone", tag + "1. e4 {" + k60 + "} e5 *",
            { "1. e4", "{" + k60 + "}", "e5" } },
        { "a line takes words up to sixty-one characters", tag + "{" + k56 + "} e4 d4 *",
            { "{" + k56 + "} e4", "d4" } },
        { "a comment command of another name stays, the identifier goes",
            tag + "1. e4 {[%clk 0:01:00] fast [%OvrandoID \"Group 1 Round 2 Game 3\"]} e5 *",
            { "1. e4 {[%clk 0:01:00] fast } e5" } },
        { "a command without a blank stays whole", tag + "1. e4 {[%clk]} e5 {[%eval} *",
            { "1. e4 {[%clk]} e5 {[%eval]}" } },
        { "a comment that held only the identifier leaves no braces",
            "[Event \"x\"]\n\n{[%OvrandoID \"Group 1 Round 2 Game 3\"]} 1. c4 e5 *", { "1. c4 e5" } },
        { "the tag's name in another case still names the record", "[annotator \"Group 1 Round 2 Game 3\"]\n\n1. Nf3 *",
            { "1. Nf3" } },
        { "the comment's name in another case names nothing and stays",
            "[Event \"x\"]\n\n{[%ovrandoid \"Group 1 Round 2 Game 3\"]} 1. Nf3 *", { "old" } },
        { "keywords in another case and without quotes", "[Annotator \"GROUP 1 round 2 GAME 3\"]\n\n1. g3 *",
            { "1. g3" } },
        { "a round without its group names nothing", "[Annotator \"Round 2 Game 3\"]\n\n1. g3 *", { "old" } },
        { "a game past the round's games names nothing", "[Annotator \"Group 1 Round 2 Game 4\"]\n\n1. g3 *",
            { "old" } },
        { "the second game for a record replaces the first",
            tag + "1. e4 *\n\n" + tag + "1. d4 Nf6 *\n\n[Event \"other\"]\n\n1. c4 *", { "1. d4 Nf6" } },
        { "an identifier in the moves appends to what the record holds",
            tag + "1. e4 *\n\n[Event \"other\"]\n\n1. d4 {[%OvrandoID \"Group 1 Round 2 Game 3\"]} d5 *",
            { "1. e4 d5" } },
        { "stray characters and an unclosed comment end the file quietly", tag + "1. e4 % ) e5 {open",
            { "1. e4 e5 {open}" } },
        { "a quote or backslash escaped in a tag value stays in its value",
            "[Event \"The \\\"Big\\\" Open\"]\n[White \"Tom \\\"Tiger\"]\n[Site \"C:\\\\\"]\n"
            "[Annotator \"Group 1 Round 2 Game 3\"]\n\n1. e4 *\n\n[Event \"other\"]\n\n1. c4 *",
            { "1. e4" } },
        { "a stray quote in the moves ends with its line", tag + "1. e4 \"stray\ne5 *", { "1. e4 e5" } },
        { "a quote in a comment opens no string", tag + "1. e4 {Tom \"Tiger} e5 *\n\n[Event \"other\"]\n\n1. c4 *",
            { "1. e4 {Tom \"Tiger} e5" } },
        { "a comment to the end of the line is kept in braces, a quote in it opens no string",
            tag + "1. e4 ; Tom's \"idea {x}\n e5 *\n\n[Event \"other\"]\n\n1. c4 *", { "1. e4 {Tom's \"idea x} e5" } },
        { "a line beginning with a percent sign is passed over",
            "% before\n" + tag + "1. e4\n%[Annotator \"Group 1 Round 1 Game 1\"] e4\n% a \"quote\r\n%\ne5 *\n% after",
            { "1. e4 e5" } },
    };
    for (const PgnMoveCase& c : cases) {
        Duel& target = game(1, 2);
        target.movelist.Lines = { "old" };
        game(0, 0).movelist.Lines = { "untouched" };
        ASSERT_EQ(import(c.pgn), 0) << c.what;
        EXPECT_EQ(target.movelist.Lines, c.expected) << c.what;
        EXPECT_EQ(game(0, 0).movelist.Lines, Lines { "untouched" }) << c.what;
    }
}

TEST_F(PgnImportTest, GameIdsAndBoardsAreFound)
{
    buildTeams();
    comp.resetGameIDs();
    Plround& r1 = *comp.groups[0]->rounds[0];
    Game& match = *r1.games[0];
    Board& board2 = *match.boards[1];
    Board& r2board1 = *comp.groups[0]->rounds[1]->games[0]->boards[0];
    ASSERT_EQ(match.GameID, 1001);
    ASSERT_EQ(board2.GameID, 1003);
    struct IdCase
    {
        std::string value;
        Duel* found;
    };
    const std::vector<IdCase> cases = {
        { "1003", &board2 },
        { "GameID 1001", &match },
        { "\"1001\"", &match },
        { "Group 1 Round 1 Game 1 Board 2", &board2 },
        { "Group 1 Round 2 Game 1 Board 1", &r2board1 },
        { "Group 1 Round 1 Game 1", &match },
        { "Group 1 Round 1 Game 1 Board 3", &match }, // no such board: the game stays
        { "Group 2 Round 1 Game 1", nullptr },
        { "Board 1", nullptr },
        { "999", nullptr },
        { "-1001", nullptr },
        { "Group x Round 1", nullptr },
        { "", nullptr },
    };
    for (const IdCase& c : cases)
        EXPECT_EQ(PGNImporter::findRecord(comp, c.value), c.found) << c.value;

    // A board named in a comment command of the competition's own name, in
    // a file with a game before it that names nothing.
    comp.PGNEscapeString = "ClubID";
    board2.movelist.Lines = { "old" };
    ASSERT_EQ(import("[Event \"x\"]\n\n1. e4 *\n\n[Event \"y\"]\n\n{[%ClubID \"1003\"]} 1. d4 d5 2. c4 *\n"), 0);
    EXPECT_EQ(board2.movelist.Lines, Lines { "1. d4 d5 2. c4" });
    EXPECT_TRUE(match.movelist.Lines.empty());
    EXPECT_EQ(pgnExtractComplaints(folder.path("games.pgn")), "");

    // The tag named by the competition's setting.
    ASSERT_EQ(import("[Board \"2\"]\n[Annotator \"1001\"]\n[ClubTag \"1003\"]\n\n1. Nf3 *\n", "ClubTag"), 0);
    EXPECT_EQ(board2.movelist.Lines, Lines { "1. Nf3" });
    EXPECT_TRUE(match.movelist.Lines.empty());
}

// Each game of the file is counted, matched when its tag or a comment
// command named a record; the report names the counts and how games are
// matched.
TEST_F(PgnImportTest, GamesMatchedAndNotMatchedAreCountedAndTheTagIsNamed)
{
    buildSwiss();
    const std::string pgn = "[Event \"A\"]\n[Annotator \"Group 1 Round 2 Game 3\"]\n\n1. e4 e5 1-0\n\n"
                            "[Event \"no tag\"]\n[White \"X\"]\n\n1. d4 d5 0-1\n\n"
                            "[Event \"unknown record\"]\n[Annotator \"Group 9 Round 1 Game 1\"]\n\n1. c4 *\n\n"
                            "[Event \"by comment\"]\n\n{[%OvrandoID Group 1 Round 1 Game 1]} 1. Nf3 *\n\n"
                            "[Event \"other tag\"]\n[Round \"Group 1 Round 1 Game 2\"]\n\n1. g3 *\n";
    writeBytes(folder.path("games.pgn"), pgn);
    PGNImportCounts counts;
    ASSERT_EQ(PGNImporter::Import(comp, folder.path("games.pgn"), "Annotator", &counts), 0);
    EXPECT_EQ(counts.games, 5);
    EXPECT_EQ(counts.matched, 2);
    EXPECT_EQ(counts.unmatched(), 3);
    EXPECT_EQ(counts.cutWords, 0);
    EXPECT_EQ(game(1, 2).movelist.Lines, Lines { "1. e4 e5" });
    EXPECT_EQ(pgnImportReport(counts, "Process ready!", "Annotator", "OvrandoID"),
        "Process ready!\n2 games matched, 3 games not matched\n"
        "A game is matched by its tag [Annotator \"...\"] or by the comment {[%OvrandoID ...]}");

    // With the competition's own tag the same file matches another game.
    ASSERT_EQ(PGNImporter::Import(comp, folder.path("games.pgn"), "Round", &counts), 0);
    EXPECT_EQ(counts.games, 5);
    EXPECT_EQ(counts.matched, 2);
    EXPECT_EQ(game(0, 1).movelist.Lines, Lines { "1. g3" });
}

// A word of move text longer than a competition file keeps of a line is
// cut to it at import, never inside a character, and the report says so;
// the next load then reads what was stored.
TEST_F(PgnImportTest, MoveTextBeyondWhatTheFileKeepsIsCutAndSaid)
{
    buildSwiss();
    const size_t most = fileOptions().maxTokenBytes;
    std::string wide;
    while (wide.size() < most + 10)
        wide += "\u00E9";
    const std::string pgn = "[Annotator \"Group 1 Round 2 Game 3\"]\n\n1. e4 {" + std::string(most + 5, 'x') + " "
        + wide + " fine} e5 *\n";
    writeBytes(folder.path("games.pgn"), pgn);
    PGNImportCounts counts;
    ASSERT_EQ(PGNImporter::Import(comp, folder.path("games.pgn"), "Annotator", &counts), 0);
    EXPECT_EQ(counts.cutWords, 2);
    const Lines& lines = game(1, 2).movelist.Lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1. e4");
    EXPECT_EQ(lines[1], "{" + std::string(most - 1, 'x'));
    EXPECT_EQ(lines[2].size(), most) << "whole characters of two bytes";
    EXPECT_EQ(lines[2], wide.substr(0, most));
    EXPECT_EQ(lines[3], "fine} e5");
    EXPECT_NE(pgnImportReport(counts, "", "Annotator", "OvrandoID")
                  .find("2 moves or comments were longer than a competition file keeps (" + std::to_string(most)
                      + " bytes) and were cut"),
        std::string::npos);
}

TEST_F(PgnImportTest, AFileThatCannotBeReadChangesNothing)
{
    buildSwiss();
    game(1, 2).movelist.Lines = { "1. e4 e5" };
    EXPECT_EQ(PGNImporter::Import(comp, folder.path("missing.pgn"), "Annotator"), ENOENT);
    EXPECT_EQ(PGNImporter::Import(comp, folder.path(""), "Annotator"), EISDIR);
    EXPECT_EQ(game(1, 2).movelist.Lines, Lines { "1. e4 e5" });
}

// Writers that do not escape leave a value's last backslash before its
// closing quote ([Site "C:\Games\"]), and some leave a quote unclosed: a
// string ends with its line, so every game after such a tag is read and
// counted, as it is in the file written to the standard, and as pgn-extract
// counts them.
TEST_F(PgnImportTest, ATagValueEndingInABackslashOrUnclosedLosesNoGame)
{
    buildSwiss();
    const std::string asWritten = "[Event \"A\"]\n[Site \"C:\\Games\\\"]\n[White \"abc\\\"]\n"
                                  "[Annotator \"Group 1 Round 2 Game 3\"]\n\n1. e4 e5 *\n\n"
                                  "[Event \"Spring\n[Site \"C:\\Games\\\"]\n[Annotator \"Group 1 Round 1 Game 1\"]\n\n"
                                  "1. d4 d5 *\n\n"
                                  "[Annotator \"Group 1 Round 1 Game 2\"]\n[Black \"x\\\" \\\"y\\\"]\n\n1. c4 *\n";
    std::string standard;
    for (const char c : asWritten)
        standard += c == '\\' ? std::string("\\\\") : std::string(1, c);
    for (const auto& [what, pgn] : { std::pair { "as written", asWritten }, std::pair { "escaped", standard } }) {
        for (const auto& [round, idx] : { std::pair { 1, 2 }, std::pair { 0, 0 }, std::pair { 0, 1 } })
            game(round, idx).movelist.Lines = { "old" };
        const std::string fn = folder.path("games.pgn");
        writeBytes(fn, pgn);
        PGNImportCounts counts;
        ASSERT_EQ(PGNImporter::Import(comp, fn, "Annotator", &counts), 0) << what;
        EXPECT_EQ(counts.games, 3) << what;
        EXPECT_EQ(counts.matched, 3) << what;
        EXPECT_EQ(pgnExtractGameCount(fn), 3) << what;
        EXPECT_EQ(game(1, 2).movelist.Lines, Lines { "1. e4 e5" }) << what;
        EXPECT_EQ(game(0, 0).movelist.Lines, Lines { "1. d4 d5" }) << what;
        EXPECT_EQ(game(0, 1).movelist.Lines, Lines { "1. c4" }) << what;
    }
}

// Names with quotes and backslashes, which a tag holds only escaped, and
// escape lines (a "%" in the first column, some with a quote) between the
// tags and the moves, inside the moves and between games: the program's own
// PGN reads back into every game, each game of the file counted once, and
// the PGN written of the imported games is one pgn-extract reads.
TEST_F(PgnImportTest, HostileNamesAndEscapeLinesReadBack)
{
    buildSwiss();
    std::vector<Duel*> duels;
    for (const auto& r : comp.groups[0]->rounds)
        for (const auto& gm : r->games)
            duels.push_back(gm.get());
    const std::vector<std::string> names = { "Tom \"Tiger", "The \"Big\" Open", "C:\\games\\", "\\\"", "\"\\\\\"" };
    std::vector<Player*> players;
    for (const auto& p : comp.groups[0]->players)
        players.push_back(p.get());
    for (const std::string& name : names)
        for (const bool tag : { true, false }) {
            const std::string what = name + (tag ? " in a tag" : " in a comment");
            comp.name = name;
            for (size_t i = 0; i < players.size(); ++i)
                (i % 2 == 0 ? players[i]->famName : players[i]->firstName) = name;
            comp.tagIdentifier = tag;
            for (size_t i = 0; i < duels.size(); ++i) {
                duels[i]->movelist.clear();
                PGNImporter::addMoveText(*duels[i], "1. d4 {game " + std::to_string(i) + ", a \"quote} d5 2. c4");
            }
            const std::string escapeLine = "%" + name + " 1. e4";
            std::string pgn = escapeLine + "\n";
            std::vector<Lines> before;
            for (Duel* d : duels) {
                d->reportPGNData(
                    [&](const std::string& line) {
                        pgn += line + "\n";
                        if (line.empty() || line.rfind("1.", 0) == 0)
                            pgn += escapeLine + "\n";
                    },
                    true);
                before.push_back(d->movelist.Lines);
                d->movelist.clear();
                if (d == duels[0]) // a game of another competition
                    pgn += Duel::pgnTag("Event", name) + "\n" + Duel::pgnTag("Annotator", "Group 9 Round 1 Game 1")
                        + "\n\n1. e4 *\n\n";
            }
            const std::string fn = folder.path("games.pgn");
            writeBytes(fn, pgn);
            EXPECT_EQ(pgnExtractComplaints(fn), "") << what;
            PGNImportCounts counts;
            ASSERT_EQ(PGNImporter::Import(comp, fn, "Annotator", &counts), 0) << what;
            EXPECT_EQ(counts.matched, int(duels.size())) << what;
            EXPECT_EQ(counts.unmatched(), 1) << what;
            std::string back;
            for (size_t i = 0; i < duels.size(); ++i) {
                EXPECT_EQ(duels[i]->movelist.Lines, before[i]) << what << ", game " << i;
                duels[i]->reportPGNData([&back](const std::string& line) { back += line + "\n"; }, true);
            }
            writeBytes(folder.path("back.pgn"), back);
            EXPECT_EQ(pgnExtractComplaints(folder.path("back.pgn")), "") << what;
        }
}

// The program's PGN of a competition with moves, read into the same games
// with their moves taken away, gives back every move list: by game id and
// by place, in a tag and in a comment.
TEST_F(PgnImportTest, TheProgramsOwnExportReadsBack)
{
    buildSwiss();
    const std::vector<std::string> moves = { "1. e4 e5 2. Nf3 Nc6 3. Bb5 {Ruy Lopez} a6 (3... Nf6 4. O-O) 4. Ba4 Nf6",
        "1. d4 Nf6 2. c4 e6 3. Nc3 Bb4 $1 4. Qc2 O-O 5. a3 Bxc3+ 6. Qxc3 b6 7. Bg5 Bb7 8. f3 h6",
        "9. Bh4 d5 10. e3 Nbd7 11. cxd5 Nxd5", "1. c4 {" + k60 + "} c5 2. g3 g6" };
    std::vector<Duel*> duels;
    for (const auto& r : comp.groups[0]->rounds)
        for (const auto& gm : r->games)
            duels.push_back(gm.get());
    for (size_t i = 0; i < duels.size(); ++i) {
        duels[i]->movelist.Lines.clear();
        PGNImporter::addMoveText(*duels[i], moves[i % 2 == 0 ? 0 : 1]);
        if (i % 2 == 1 && i % 3 == 1) // the second game goes on
            PGNImporter::addMoveText(*duels[i], moves[2]);
        if (i % 4 == 3) {
            duels[i]->movelist.Lines.clear();
            PGNImporter::addMoveText(*duels[i], moves[3]);
        }
    }
    struct Way
    {
        bool ids;
        bool tag;
    };
    for (const Way way : { Way { false, false }, Way { false, true }, Way { true, false }, Way { true, true } }) {
        const std::string what = std::string(way.ids ? "ids" : "places") + (way.tag ? " in a tag" : " in a comment");
        if (way.ids)
            comp.resetGameIDs();
        comp.tagIdentifier = way.tag;
        std::string pgn;
        std::vector<Lines> before;
        for (Duel* d : duels) {
            d->reportPGNData([&pgn](const std::string& line) { pgn += line + "\n"; }, true);
            before.push_back(d->movelist.Lines);
            d->movelist.clear();
        }
        ASSERT_EQ(import(pgn), 0) << what;
        EXPECT_EQ(pgnExtractComplaints(folder.path("games.pgn")), "") << what;
        for (size_t i = 0; i < duels.size(); ++i)
            EXPECT_EQ(duels[i]->movelist.Lines, before[i]) << what << ", game " << i;
    }
}
