// The TRF import: how round entries become games and byes, the extension
// lines, and what a damaged or hostile file may not do.
#include "competition/acceleration.h"
#include "competition/compgroup.h"
#include "competition/trfimport.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/prohibited.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

// A player line in the format's columns (the name padded by characters);
// each round entry is the eight characters "oooo c r" (opponent, colour,
// result).
std::string player(int rank, const std::string& name, const std::vector<std::string>& rounds = {},
    const std::string& sexTitle = "m   ", int rating = 0)
{
    const std::string padded = name + std::string(33 - std::min<size_t>(utf8Length(name), 33), ' ');
    char buf[256];
    std::snprintf(buf, sizeof buf, "001 %4d %-4s %-33s %4d %3s %11s %10s %4s %4s", rank, sexTitle.c_str(),
        padded.c_str(), rating, "", "", "", "0.0", "0");
    std::string s = buf;
    for (const std::string& r : rounds)
        s += "  " + r;
    return s;
}

struct TrfImportTest : CompetitionTest
{
    Competition comp;
    std::string fn = path("in.trf");

    TrfImportTest()
    {
        settings.encResRep = 3; // UTF-8 without mark
    }

    // Imports the lines into the competition without its groups, as the
    // callers do after resetTRFImport.
    bool import(const std::vector<std::string>& lines, const std::set<int>& options = {})
    {
        std::string bytes;
        for (const std::string& l : lines)
            bytes += l + "\r\n";
        return importBytes(bytes, options);
    }
    bool importBytes(const std::string& bytes, const std::set<int>& options = {})
    {
        comp.groups.clear();
        std::ofstream(fn, std::ios::binary) << bytes;
        console.str("");
        return comp.readCompTRF(fn, options);
    }
    CompGroup& grp()
    {
        return *comp.groups.front();
    }
    int absenceReason(int round, int playernr)
    {
        return grp().round(round)->getPlayerStatus(playernr);
    }
};

TEST_F(TrfImportTest, TwoEntriesOfOneGameMakeOneGameWithTheResultBothAllow)
{
    struct Case
    {
        const char* first; // player 1's entry
        const char* second; // player 2's entry
        int white; // index
        int result;
        bool rated;
    } cases[] = {
        { "   2 w 1", "   1 b 0", 0, RES_WHITE_WINS, true },
        { "   2 w =", "   1 b 0", 0, RES_WHITE_DRAWS_BLACK_LOSES, true },
        { "   2 w -", "   1 b -", 0, RES_FORF_BOTH_LOSE, true },
        { "   2 w +", "   1 b -", 0, RES_FORF_WHITE_WINS, true },
        { "   2 w 0", "   1 b =", 0, RES_WHITE_LOSES_BLACK_DRAWS, true },
        { "   2 b =", "   1 w =", 1, RES_DRAW, true },
        { "   2 b W", "   1 w L", 1, RES_BLACK_WINS, false },
        { "   2 w D", "   1 b D", 0, RES_DRAW, false },
        { "   2 w  ", "   1 b  ", 0, RES_NONE, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        ASSERT_TRUE(import({ player(1, "One, A", { c.first }), player(2, "Two, B", { c.second }) }));
        ASSERT_EQ(grp().nrrounds(), 1);
        const Plround& r = *grp().round(0);
        ASSERT_EQ(r.nrgames(), 1);
        const Game& gm = *r.games[0];
        EXPECT_EQ(gm.whitenr, c.white);
        EXPECT_EQ(gm.blacknr, 1 - c.white);
        EXPECT_EQ(gm.reslt, c.result);
        EXPECT_EQ(gm.ratedGame, c.rated);
        EXPECT_GT(gm.GameID, 0);
        EXPECT_NE(console.str().find("Nothing refused."), std::string::npos) << console.str();
    }
}

TEST_F(TrfImportTest, AnEntryWithoutOpponentIsTheByeItsResultCharacterNames)
{
    // Round 3 holds no game, so it is not paired yet: a pairing-allocated bye
    // there was given by hand (in a paired round it stays the pairing's own).
    const std::pair<char, int> cases[] = { { 'U', ABS_MANUAL_BYE }, { '+', ABS_MANUAL_BYE }, { 'H', ABS_DRAW_BYE },
        { '=', ABS_DRAW_BYE }, { 'F', ABS_WIN_BYE }, { '1', ABS_WIN_BYE }, { 'Z', ABS_LOSS_BYE }, { ' ', ABS_LOSS_BYE },
        { '-', ABS_WITH_MSG }, { 'X', -1 } };
    for (auto [res, reason] : cases) {
        SCOPED_TRACE(res);
        const std::string bye = std::string("0000 - ") + res;
        ASSERT_TRUE(import({ player(1, "One, A", { "   2 w 1", "   2 b 0", bye }),
            player(2, "Two, B", { "   1 b 0", "   1 w 1", "0000 - Z" }) }));
        ASSERT_EQ(grp().nrrounds(), 3);
        EXPECT_EQ(absenceReason(2, 0), reason);
        EXPECT_EQ(grp().round(2)->nrabsences(), reason < 0 ? 1 : 2);
    }
}

TEST_F(TrfImportTest, AStartRankBeyondThePlayersSoFarAppendsPlayersUpToIt)
{
    comp.processTRFLine(player(1, "One, A"));
    comp.processTRFLine(player(3, "Three, C"));
    comp.processTRFLine(player(7, "Seven, G", {}, "w   ", 1800));
    ASSERT_EQ(grp().nrplayers(), 7);
    const Player& p = *grp().players[6];
    EXPECT_EQ(p.famName, "Seven");
    EXPECT_EQ(p.firstName, "G");
    EXPECT_EQ(p.initrating, 1800);
    EXPECT_EQ(p.gender, 1);
}

TEST_F(TrfImportTest, SexCharactersTakeTheGenderOfTheirSymbolGroup)
{
    const std::pair<const char*, int> cases[] = { { "w", 1 }, { "V", 1 }, { "m", 2 }, { "M", 2 }, { "z", 5 },
        { "3", 3 }, { "9", 0 }, { "", 0 }, { " ", 0 }, { "x", 0 }, { "\xC3\xA9", 0 } };
    for (auto [text, code] : cases)
        EXPECT_EQ(settings.imp.gendercd(text), code) << text;
    settings.imp.genderSymbols = "n;\xE2\x99\x80"
                                 "f;\xE2\x99\x82"
                                 "m";
    EXPECT_EQ(settings.imp.gendercd("\xE2\x99\x82"), 2);
    comp.processTRFLine(player(1, "One, A", {}, "\xE2\x99\x80   "));
    EXPECT_EQ(grp().players[0]->gender, 1);
    EXPECT_EQ(grp().players[0]->famName, "One");
}

// A line with control characters is read from a copy with blanks for them;
// the lines after it, longer or shorter, are read from their own text.
TEST_F(TrfImportTest, TheLinesAfterOneWithControlCharactersAreReadAsTheyStand)
{
    ASSERT_TRUE(import({ "012 Open\x01"
                         "Cup of the town",
        player(1, "One,\tA"), player(2, "Two, B"), "022 Town" }));
    EXPECT_EQ(comp.name, "Open Cup of the town");
    EXPECT_EQ(comp.city, "Town");
    ASSERT_EQ(grp().nrplayers(), 2);
    EXPECT_EQ(grp().players[0]->famName, "One");
    EXPECT_EQ(grp().players[0]->firstName, "A");
    EXPECT_EQ(grp().players[1]->famName, "Two");
    EXPECT_EQ(grp().players[1]->firstName, "B");
}

// Players in runs of one title and between them: each gets the title his
// own line names.
TEST_F(TrfImportTest, EachPlayerGetsTheTitleOfHisOwnLine)
{
    const std::string titles[] = { "GM", "GM", "IM", "", "", "GM", "WIM", "IM" };
    std::vector<std::string> lines;
    for (size_t i = 0; i < std::size(titles); ++i)
        lines.push_back(player(int(i) + 1, "P" + std::to_string(i + 1) + ", A", {}, "m" + titles[i]));
    ASSERT_TRUE(import(lines));
    ASSERT_EQ(grp().nrplayers(), int(std::size(titles)));
    for (size_t i = 0; i < std::size(titles); ++i)
        EXPECT_EQ(comp.titleName(grp().players[i]->title), titles[i]) << i;
}

// Numbers far beyond the player lines of the file would make thousands of
// empty players; entries that contradict each other would make two games of
// one player in a round or drop a game without a word.
TEST_F(TrfImportTest, DamagedEntriesAreRefusedAndReported)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        int players;
        int games;
        const char* message;
    } cases[] = {
        { "start rank far beyond", { player(1, "One, A"), player(2, "Two, B"), player(5000, "Far, F") }, 2, 0,
            "Line 3: start rank 5000 lies far beyond the players of the file; line refused." },
        { "opponent far beyond", { player(1, "One, A", { "4000 w 1" }), player(2, "Two, B", { "0000 - U" }) }, 2, 0,
            "Line 1, round 1: opponent 4000 lies far beyond the players of the file; entry refused." },
        { "one-sided game", { player(1, "One, A", { "   2 w 1" }), player(2, "Two, B", { "    " }) }, 2, 1,
            "Round 1: player 1 lists a game against 2, who does not list it." },
        { "other opponent",
            { player(1, "One, A", { "   2 w 1" }), player(2, "Two, B", { "   3 b 0" }),
                player(3, "Three, C", { "   2 w 1" }) },
            3, 1,
            "Line 2, round 1: player 2 is listed against 3, but one of them is already paired otherwise in this "
            "round; entry refused." },
        { "bye against a game", { player(1, "One, A", { "   2 w 1" }), player(2, "Two, B", { "0000 - U" }) }, 2, 1,
            "Line 2, round 1: player 2 has no opponent here, but player 1 lists a game against him; entry "
            "refused." },
        { "own opponent", { player(1, "One, A", { "   1 w 1" }) }, 1, 0,
            "Line 1, round 1: player 1 is listed as his own opponent; entry refused." },
        { "rank given twice", { player(1, "One, A"), player(1, "Again, A", { "0000 - U" }) }, 1, 0,
            "Line 2: start rank 1 was given before; line refused." },
        { "unknown player in XXA", { player(1, "One, A"), "XXA    3  1.0" }, 1, 0,
            "Line 2: accelerations of player 3, who is not in the file; line refused." },
        { "rounds far beyond", { player(1, "One, A"), "XXR 100000" }, 1, 0,
            "Line 2: \"XXR 100000\" is no possible number of rounds; line refused." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(import(c.lines));
        EXPECT_EQ(grp().nrplayers(), c.players);
        int games = 0;
        for (int r = 0; r < grp().nrrounds(); ++r)
            games += grp().round(r)->nrgames();
        EXPECT_EQ(games, c.games);
        EXPECT_NE(console.str().find(c.message), std::string::npos) << console.str();
        EXPECT_NE(logText().find(c.message), std::string::npos);
        EXPECT_EQ(grp().players[0]->famName, "One"); // a line given twice changes nothing
    }
}

// A player line's rounds are its fields from column 92 up to the last that
// holds an entry: a blank field before it is a loss bye, as "Z" is (the
// format's zero-point bye), the blanks after it are no rounds, and the field
// the line ends in reads blanks for the columns it lacks.
TEST_F(TrfImportTest, ARoundFieldCountsUpToTheLinesLastEntry)
{
    // Each round's games ("white-black:result") and byes ("bye player:reason"), by start rank.
    auto entries = [&] {
        std::vector<std::string> out;
        for (int rd = 0; rd < grp().nrrounds(); ++rd) {
            std::string s;
            for (const auto& gm : grp().round(rd)->games)
                s += formatText("%d-%d:%d ", gm->whitenr + 1, gm->blacknr + 1, gm->reslt);
            for (const auto& a : grp().round(rd)->absences)
                s += formatText("bye %d:%d ", a->playernr + 1, a->reason);
            out.push_back(s);
        }
        return out;
    };
    const std::string blank(8, ' ');
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> rounds;
    } cases[] = {
        { "a blank field between two entries",
            { player(1, "One, A", { "   2 w 1", blank, "   2 b 0" }),
                player(2, "Two, B", { "   1 b 0", "0000 - H", "   1 w 1" }) },
            { formatText("1-2:%d ", RES_WHITE_WINS), formatText("bye 1:%d bye 2:%d ", ABS_LOSS_BYE, ABS_DRAW_BYE),
                formatText("2-1:%d ", RES_WHITE_WINS) } },
        { "blank fields after the last entry",
            { player(1, "One, A", { "   2 w 1", blank, blank }), player(2, "Two, B", { "   1 b 0" }) + "   " },
            { formatText("1-2:%d ", RES_WHITE_WINS) } },
        { "a last field without its result",
            { player(1, "One, A", { "0000 - F", "   2 w" }), player(2, "Two, B", { "0000 - H", "   1 b" }) },
            { formatText("bye 1:%d bye 2:%d ", ABS_WIN_BYE, ABS_DRAW_BYE), formatText("1-2:%d ", RES_NONE) } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(import(c.lines));
        EXPECT_EQ(entries(), c.rounds);
        EXPECT_NE(console.str().find("Nothing refused."), std::string::npos) << console.str();
    }
}

// A name or another field that runs past its columns moves the round
// entries out of theirs: reading them would make entries the player does
// not have, or hundreds of empty rounds from a line of text. The line is
// refused with its number; the lines before and after it are read.
TEST_F(TrfImportTest, ALineWhoseRoundEntriesStandOutsideTheirColumnsIsRefused)
{
    const std::vector<std::string> three = { "   1 b 0", "   2 w =", "0000 - U" };
    struct Case
    {
        const char* name;
        std::string line; // start rank 3
        const char* message;
    } cases[] = {
        { "a name one column too long", player(3, "Three-Longer-Than-Its-Columns, Chr", three),
            "Line 3: the entry of round 1, \"    1 b 0\", does not stand in its columns 92 to 101 (a name or another "
            "field before it runs past its columns); line refused." },
        { "a name two columns too long", player(3, "Three-Longer-Than-Its-Columns, Chri", three),
            "Line 3: the entry of round 1, \"     1 b 0\", does not stand in its columns 92 to 101" },
        { "a rating of five digits", player(3, "Three, C", three, "m   ", 18000),
            "Line 3: the entry of round 1, \"    1 b 0\", does not stand in its columns 92 to 101" },
        { "a name that runs on for a page", player(3, "Three, C", three).insert(21, std::string(12000, 'c')),
            "Line 3: the entry of round 1, \"cccccccccc\", does not stand in its columns 92 to 101" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(import({ player(1, "One, A", { "   2 w 1", "   3 b =" }), player(2, "Two, B", { "   1 b 0" }),
            c.line, "022 Town" }));
        EXPECT_NE(console.str().find(c.message), std::string::npos) << console.str();
        EXPECT_NE(logText().find(c.message), std::string::npos);
        EXPECT_EQ(grp().nrplayers(), 3); // the third made empty by player 1's game against him
        EXPECT_EQ(grp().players[2]->famName, "");
        EXPECT_EQ(grp().nrrounds(), 2);
        EXPECT_EQ(grp().round(0)->nrgames(), 1);
        EXPECT_EQ(grp().round(1)->nrgames(), 1);
        EXPECT_EQ(grp().round(1)->nrabsences(), 0);
        EXPECT_EQ(grp().players[1]->famName, "Two");
        EXPECT_EQ(comp.city, "Town");
    }
}

TEST_F(TrfImportTest, PlannedRoundsComeFromXxrElseFromTheRoundsRead)
{
    const std::string five = player(1, "One, A", { "0000 - U", "0000 - U", "0000 - U", "0000 - U", "0000 - U" });
    ASSERT_TRUE(import({ five }));
    EXPECT_EQ(grp().tgtrounds, 5);
    EXPECT_EQ(grp().actRound, 4);
    ASSERT_TRUE(import({ player(1, "One, A") }));
    EXPECT_EQ(grp().tgtrounds, 9);
    ASSERT_TRUE(import({ "XXR 7", five }));
    EXPECT_EQ(grp().tgtrounds, 7);
    ASSERT_TRUE(import({ "XXR seven", five }));
    EXPECT_EQ(grp().tgtrounds, 9);
}

TEST_F(TrfImportTest, ScoringColourAndByeScoreLines)
{
    comp.rankingScores.byescore = 0.25;
    comp.rankingScores.aclubscore = 0.25;
    comp.rankingScores.amsgscore = 0.25;
    comp.rankingScores.anomsgscore = 0.25;
    ASSERT_TRUE(import({ player(1, "One, A") }, { 1 }));
    EXPECT_EQ(comp.rankingScores.byescore, 0.25);
    EXPECT_EQ(comp.rankingScores.aclubscore, 0.25);
    EXPECT_EQ(comp.acolfirstcol, 3);

    ASSERT_TRUE(import({ "XXS W=1 D=0,5 L=0 PAB=0.5 junk", "XXC rounds black1", player(1, "One, A") }));
    const CompScores& cs = comp.rankingScores;
    EXPECT_EQ(cs.winscore, 1);
    EXPECT_EQ(cs.drawscore, 0.5);
    EXPECT_EQ(cs.adjournedscore, 0.5);
    EXPECT_EQ(cs.lossscore, 0);
    EXPECT_EQ(cs.byescore, 0.5);
    EXPECT_FALSE(cs.forfscores);
    EXPECT_EQ(cs.aclubscore, 0.5);
    EXPECT_EQ(cs.amsgscore, 0);
    EXPECT_EQ(cs.anomsgscore, 0);
    EXPECT_EQ(comp.acolfirstcol, 2);

    ASSERT_TRUE(import({ "XXS FW=2 fl=x", "BBW 3", "BBD 1.5", player(1, "One, A") }));
    EXPECT_TRUE(cs.forfscores);
    EXPECT_EQ(cs.forfwinscore, 2);
    EXPECT_EQ(cs.forflossscore, 0);
    EXPECT_EQ(cs.winscore, 3);
    EXPECT_EQ(cs.drawscore, 1.5);
    EXPECT_EQ(cs.adjournedscore, 1.5);
}

TEST_F(TrfImportTest, ProhibitedGroupsBecomeEachPairOnce)
{
    std::vector<std::string> lines = { "XXP 3 5 9", "XXP 9 3 0 x" };
    for (int i = 1; i <= 9; ++i)
        lines.push_back(player(i, "P, " + std::to_string(i)));
    ASSERT_TRUE(import(lines));
    std::set<std::pair<int, int>> pairs;
    for (const auto& pp : grp().playerProhibiteds)
        pairs.insert({ pp->player1, pp->player2 });
    EXPECT_EQ(pairs, (std::set<std::pair<int, int>> { { 2, 4 }, { 2, 8 }, { 4, 8 } }));
    EXPECT_EQ(grp().nrPlayerProhibiteds(), 3);
}

// The engines' files may give the accelerations before the planned rounds
// and before the players.
TEST_F(TrfImportTest, AccelerationsBeforeXxrAndBeforeThePlayersAreKept)
{
    ASSERT_TRUE(import({ "XXA    2  1.0  0.5  2.0", "XXR 2", player(1, "One, A"), player(2, "Two, B") }));
    const RealArray& h = grp().players[1]->accelhist;
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0], 1.0);
    EXPECT_EQ(h[1], 0.5);
    EXPECT_TRUE(grp().players[0]->accelhist.empty());
}

TEST_F(TrfImportTest, DatesInFidesFormAndInTheProgramsOwnFormAreRead)
{
    for (const auto& [start, rounds] : { std::pair<std::string, std::string>("2024/03/01", "24/03/02"),
             std::pair<std::string, std::string>("01.03.2024", "24.03.02") }) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(
            import({ "042 " + start, "052 " + start, "132 " + std::string(87, ' ') + rounds, player(1, "One, A") }));
        EXPECT_EQ(comp.startDate, encodeDate(2024, 3, 1));
        EXPECT_EQ(comp.endDate, encodeDate(2024, 3, 1));
        ASSERT_EQ(grp().nrrounds(), 1);
        EXPECT_EQ(grp().round(0)->date, encodeDate(2024, 3, 2));
    }
}

// A TRF says nothing of its encoding: UTF-8 (with or without mark) is
// recognised by its bytes, anything else is read in the report setting when
// that is 8-bit, in Windows-1252 when it is not (bytes that are no UTF-8
// cannot be read as UTF-8). Read wrongly, a name with accents moves every
// later column and the game entries no longer match.
TEST_F(TrfImportTest, UtfEightAndWindows1252FilesKeepTheirNamesAndColumns)
{
    std::string text;
    for (const std::string& l : { player(1, "Müller, Jürgen", { "   2 w 1", "   3 b =" }, "m   ", 2104),
             player(2, "Øresund, Åse", { "   1 b 0", "0000 - U" }, "f   ", 1987),
             player(3, "Ñúñez, Zoë", { "0000 - U", "   1 w =" }, "f   ", 1850) })
        text += l + "\r\n";
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        { "UTF-8", text },
        { "UTF-8 with mark", byteOrderMark(encUtf8) + text },
        { "Windows-1252", encodeText(text, encAnsi) },
    };
    ASSERT_NE(cases[2].bytes, text);
    for (int setting : { int(encAnsi), int(encUtf8NoBom), int(encUtf8) })
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " with the setting " + encodingDisplayName(setting));
            settings.encResRep = setting;
            console.str("");
            ASSERT_TRUE(importBytes(c.bytes));
            ASSERT_EQ(grp().nrplayers(), 3);
            const struct
            {
                const char *fam, *first;
                int rating, gender;
            } want[] = { { "Müller", "Jürgen", 2104, 2 }, { "Øresund", "Åse", 1987, 1 }, { "Ñúñez", "Zoë", 1850, 1 } };
            for (int i = 0; i < 3; ++i) {
                const Player& p = *grp().players[size_t(i)];
                EXPECT_EQ(p.famName, want[i].fam);
                EXPECT_EQ(p.firstName, want[i].first);
                EXPECT_EQ(p.initrating, want[i].rating);
                EXPECT_EQ(p.gender, want[i].gender);
            }
            ASSERT_EQ(grp().nrrounds(), 2);
            ASSERT_EQ(grp().round(0)->nrgames(), 1);
            ASSERT_EQ(grp().round(1)->nrgames(), 1);
            EXPECT_EQ(grp().round(0)->games[0]->reslt, RES_WHITE_WINS);
            EXPECT_EQ(grp().round(1)->games[0]->whitenr, 2);
            EXPECT_EQ(grp().round(1)->games[0]->reslt, RES_DRAW);
            EXPECT_EQ(absenceReason(0, 2), ABS_PAIRING_BYE);
            EXPECT_EQ(absenceReason(1, 1), ABS_PAIRING_BYE);
            EXPECT_NE(console.str().find("Nothing refused."), std::string::npos) << console.str();
        }
}

TEST_F(TrfImportTest, AFileThatCannotBeOpenedChangesNothing)
{
    comp.name = "Before";
    EXPECT_FALSE(comp.readCompTRF(path("missing.trf"), {}));
    EXPECT_EQ(comp.name, "Before");
    EXPECT_EQ(grp().nrplayers(), 0);
}

// Random lines, and a good file cut at random places, must neither crash nor
// grow the group beyond what the file's player lines allow.
TEST_F(TrfImportTest, RandomAndTruncatedLinesStayWithinBounds)
{
    std::mt19937 rng(20240517);
    const std::vector<std::string> tags = { "001", "013", "132", "XXA", "XXP", "XXR", "XXS", "XXC", "042", "BBD" };
    const std::string alphabet = " 0123456789wbWBDLU+-=HZF.,/\xC3\xA9x";
    const std::vector<std::string> good
        = { "012 Open", "042 2024/03/01", "XXR 3", player(1, "One, A", { "   2 w 1", "   3 b =", "0000 - U" }),
              player(2, "Two, B", { "   1 b 0", "0000 - H", "   3 w 1" }),
              player(3, "Three, C", { "0000 - U", "   1 w =", "   2 b 0" }),
              "013 Team                               1    2", "XXP 1 2 3", "XXA    1  1.0  1.0" };
    for (int run = 0; run < 60; ++run) {
        std::vector<std::string> lines;
        const int n = 1 + int(rng() % 12);
        for (int i = 0; i < n; ++i) {
            if (rng() % 2) {
                const std::string& l = good[rng() % good.size()];
                lines.push_back(l.substr(0, rng() % (l.size() + 1)));
            } else {
                std::string l = tags[rng() % tags.size()];
                const size_t len = rng() % 300;
                for (size_t k = 0; k < len; ++k)
                    l += alphabet[rng() % alphabet.size()];
                lines.push_back(l);
            }
        }
        int playerLines = 0;
        for (const std::string& l : lines)
            playerLines += l.compare(0, 3, "001") == 0;
        ASSERT_TRUE(import(lines));
        EXPECT_LE(grp().nrplayers(), 2 * playerLines + 10);
        EXPECT_LE(grp().nrrounds(), TrfImport::maxRounds);
        for (int r = 0; r < grp().nrrounds(); ++r)
            for (const auto& gm : grp().round(r)->games) {
                EXPECT_LT(gm->whitenr, grp().nrplayers());
                EXPECT_LT(gm->blacknr, grp().nrplayers());
            }
    }
}

// The import ranks only before the rounds whose board order reads the ranks
// and before the last one. Ranking before every round again, as a pairing
// does, must leave the board order, the accelerations, scores and ranks as
// the import left them: in a Swiss (where the numbers decide the boards) and
// in a Keizer competition (where the ranks do), with an acceleration rule.
TEST_F(TrfImportTest, RankingOnlyWhereTheBoardOrderNeedsItGivesTheResultOfRankingEveryRound)
{
    std::mt19937 rng(20261214);
    for (PairingSystem system : { SYSTEM_SWISS, SYSTEM_KEIZER })
        for (int file = 0; file < 3; ++file) {
            SCOPED_TRACE(testing::Message() << "system " << int(system) << " file " << file);
            const int players = 7 + file * 4, rounds = 5 + file * 3;
            std::vector<std::vector<std::string>> entries(static_cast<size_t>(players));
            for (int r = 0; r < rounds; ++r) {
                std::vector<int> order(static_cast<size_t>(players));
                std::iota(order.begin(), order.end(), 0);
                std::shuffle(order.begin(), order.end(), rng);
                size_t k = 0;
                if (r % 3 == 1) // one player has nothing in this round
                    entries[size_t(order[k++])].push_back("0000 -  ");
                for (; k + 1 < order.size(); k += 2) {
                    const int w = order[k], b = order[k + 1];
                    const char* res[][2] = { { "1", "0" }, { "=", "=" }, { "0", "1" }, { "+", "-" } };
                    const auto& rr = res[rng() % 4];
                    entries[size_t(w)].push_back(formatText("%4d w %s", b + 1, rr[0]));
                    entries[size_t(b)].push_back(formatText("%4d b %s", w + 1, rr[1]));
                }
                if (k < order.size())
                    entries[size_t(order[k])].push_back("0000 - U");
            }
            std::vector<std::string> lines;
            for (int p = 0; p < players; ++p)
                lines.push_back(
                    player(p + 1, formatText("Player%d, P", p + 1), entries[size_t(p)], "m   ", 2400 - p * 13));
            comp.pairingsyst = system;
            comp.accelerations.clear();
            Acceleration& acc = *comp.accelerations[size_t(comp.addAcceleration())];
            acc.firstRound = 0;
            acc.lastRound = rounds / 2;
            acc.accelScore = 1;
            ASSERT_TRUE(import(lines));
            CompGroup& g = grp();
            ASSERT_EQ(g.nrrounds(), rounds);

            auto boards = [&] {
                std::vector<std::pair<int, int>> out;
                for (int r = 0; r < g.nrrounds(); ++r)
                    for (const auto& gm : g.round(r)->games)
                        out.push_back({ gm->whitenr, gm->blacknr });
                return out;
            };
            auto standing = [&] {
                std::vector<std::tuple<double, double, int>> out;
                for (const auto& p : g.players)
                    out.push_back({ p->accel, p->score, p->rank });
                return out;
            };
            const auto importedBoards = boards();
            const auto importedStanding = standing();
            for (int i = 0; i < g.nrrounds(); ++i) {
                g.calcranking(i - 1, {}, comp.mainorder, -1);
                Plround& r = *g.round(i);
                r.addAccelerations(1);
                r.sortGames(SORT_GAMES_RANK, 0, r.nrgames() - 1);
            }
            EXPECT_EQ(boards(), importedBoards);
            EXPECT_EQ(standing(), importedStanding);
        }
}

} // namespace
