// The rows that games, boards and absences write into game lists, round
// reports and player histories.

#include "foundation/columntables.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plaintextdocument.h"
#include "records/playercardview.h"
#include "records/reportcells.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Cell = PlainTextDocument::Cell;
using CellRow = std::vector<Cell>;

// A card of two columns: the name (20, left) and the player number (3,
// right); the result between the players when `between` is set.
class TwoColumnCard : public PlayerCardView
{
public:
    // Tests flip this partway through, so reports made before and after the change show both row
    // layouts with the same card.
    bool between = false;

    int getColCount() const override
    {
        return 2;
    }
    int getColPos(int col) const override
    {
        // The sign does not reach the report: -20 gives a cell 20 wide in the expected rows, and
        // its left side comes from getColAlignment. A column outside the two has width 0.
        return col == 0 ? -20 : col == 1 ? 3 : 0;
    }
    CellAlignment getColAlignment(int col) const override
    {
        return col == 0 ? CellAlignment::Left : CellAlignment::Right;
    }
    bool isNameCol(int col) const override
    {
        return col == 0;
    }
    std::string getPlayerCol(const PlayerCardText& text, int col) const override
    {
        return col == 0 ? text(plt::Name) : col == 1 ? text(plt::Number) : std::string();
    }
    bool needsRankingCalc() const override
    {
        return false;
    }
    bool resultBetweenPlayersSet() const override
    {
        return between;
    }
};

// External opponent 0 "Outsider" rated 2000.
class ReportCompetition : public DuelCompetition
{
public:
    TwoColumnCard card;

    const PlayerCardView& playerCard() const override
    {
        return card;
    }
    int nrextopponents() const override
    {
        return 1;
    }
    std::string extOpponentName(int idx) const override
    {
        // Only index 0 has a name. An absence with opponent -1 therefore shows the general
        // "Extern" instead.
        return idx == 0 ? "Outsider" : "";
    }
    double extOpponentRating(int idx) const override
    {
        return idx == 0 ? 2000 : 0;
    }
};

} // namespace

// Cells show as text in failures.
void PrintTo(const PlainTextDocument::Cell& c, std::ostream* os)
{
    *os << "{\"" << c.text << "\", " << c.width << ", " << int(c.alignment) << "}";
}

namespace {

constexpr CellAlignment Left = CellAlignment::Left;
constexpr CellAlignment Right = CellAlignment::Right;
constexpr CellAlignment Centre = CellAlignment::Centre;

Cell cell(const std::string& text, int width, CellAlignment alignment)
{
    return { text, width, alignment };
}

int rcolWidth(int col)
{
    // Drops the sign of the table's width, since a cell holds a plain width and its alignment
    // apart from it.
    return std::abs(REPWIDTH_RCOL[size_t(col)]);
}

// One group with one round and one game, which Ann (player 0, white) wins against Bob (player 1).
// The order of the members matters: the group is built on the competition and the round on the
// group, so comp must come first and round last of the three.
struct ReportRows : AppTest
{
    ReportCompetition comp;
    TestGroup grp { comp, 0 };
    // Bound to the round itself, through the pointer that the group's list holds. The group owns
    // it.
    Plround& round;
    Game* game = nullptr;
    PlainTextDocument doc;

    ReportRows()
        : round(*grp.rounds.emplace_back(makeOwned<Plround>(grp, 0)))
    {
        const char* const names[][2] = { { "Ann", "Alpha" }, { "Bob", "Beta" } };
        for (const auto& n : names) {
            Player& p = grp.addPlayer();
            p.firstName = n[0];
            p.famName = n[1];
            for (int m = 0; m < 2; ++m) {
                // Each player gets two members, named after him: Ann has "Ann1 Alpha" and "Ann2
                // Alpha". Only the tests with boards use them.
                auto& ind = p.individuals.emplace_back(std::make_unique<Individual>(p, m));
                ind->firstName = std::string(n[0]) + std::to_string(m + 1);
                ind->famName = n[1];
            }
        }
        // addgame returns the index of the new game, and the round's list keeps ownership, so game
        // is a plain pointer.
        game = round.games[size_t(round.addgame())].get();
        game->whitenr = 0;
        game->blacknr = 1;
        game->reslt = RES_WHITE_WINS;
        // Ten digits, more than the six-wide id column holds, so that the cut shows.
        game->GameID = 1234567890;
        comp.venues = { "Hall", "Annex" };
        // An index into the venues above: 1 is "Annex".
        game->venue = 1;
    }
    Absence& addAbsence(int reason)
    {
        // The reference goes to the absence behind the list's pointer, so a test can hold one
        // absence while it adds the next.
        Absence& a = *round.absences[size_t(round.addabsence())];
        // Bob by default; a test that needs Ann sets the number to 0 afterwards.
        a.playernr = 1;
        a.reason = reason;
        return a;
    }
    // The cells of both players in the two-column card.
    static CellRow ann()
    {
        return { cell("Ann Alpha", 20, Left), cell("1", 3, Right) };
    }
    static CellRow bob()
    {
        return { cell("Bob Beta", 20, Left), cell("2", 3, Right) };
    }
    // A side that is no player of the group: the caption stands in the name column and the number
    // column stays blank, so the row keeps its width.
    static CellRow dummy(const std::string& capt)
    {
        return { cell(capt, 20, Left), cell("", 3, Right) };
    }
    static CellRow join(std::initializer_list<CellRow> parts)
    {
        CellRow r;
        for (const CellRow& p : parts)
            r.insert(r.end(), p.begin(), p.end());
        return r;
    }
};

TEST_F(ReportRows, AGameInAGameListPutsTheResultAfterOrBetweenThePlayers)
{
    comp.gameData1 = 1; // venue, 12 left
    comp.gameData3 = 10; // game id, 6 right
    // The id column keeps the last six digits: 1234567890 becomes "567890". Both details close the
    // row in either layout.
    const CellRow details { cell("Annex", 12, Left), cell("567890", 6, Right) };

    game->report(doc, 5, -1, false, false, -1);
    // The second report adds its row to the same document. With the result between the players,
    // the 7-wide result cell takes the place of the "-" and no result follows Bob.
    comp.card.between = true;
    game->report(doc, 5, -1, false, false, -1);

    const std::vector<CellRow> expected {
        join({ { cell("5", 3, Right) }, ann(), { cell("-", 1, Centre) }, bob(), { cell("1-0", 7, Left) }, details }),
        join({ { cell("5", 3, Right) }, ann(), { cell("1-0", 7, Left) }, bob(), details }),
    };
    EXPECT_EQ(doc.rows(), expected);
}

TEST_F(ReportRows, GameInformationAndBoardsAddRows)
{
    comp.useminor = comp.useIndividuals = true;
    comp.resultDisplay = 1; // the result codes, not the minor scores
    // Indexes count from 0 and captions from 1: index 2 is "Round 3" and index 3 below is "Game
    // 4".
    round.index = 2;
    game->index = 3;
    for (int i = 0; i < 2; ++i) {
        Board& b = *game->boards[size_t(game->addBoard())];
        // Board numbers are indexes into each player's members. Board 0 is Ann1 against Bob1;
        // board 1 is Ann2 against nobody, as -1 names no member.
        b.whitenr = i;
        b.blacknr = i == 0 ? 0 : -1;
        b.reslt = i == 0 ? BRES_DRAW : BRES_FORF_WHITE_WINS;
    }
    // Expected are a caption row, the game, a row for each board and a closing row with one blank
    // cell. In the board rows the "-" is 3 wide, in the game row 1.
    game->report(doc, 1, -1, true, true, -1);

    const std::vector<CellRow> expected {
        { cell("Round 3", 20, Left), cell("", 3, Right), cell("Game 4", 20, Left), cell("", 7, Left) },
        { cell("Ann Alpha", 20, Left), cell("-", 1, Centre), cell("Bob Beta", 20, Left), cell("1-0", 7, Left) },
        join({ { cell("Ann1 Alpha", 20, Left), cell("1", 3, Right), cell("-", 3, Centre), cell("Bob1 Beta", 20, Left),
            cell("1", 3, Right), cell("½-½", 7, Left) } }),
        // A missing member keeps his place with "?".
        { cell("Ann2 Alpha", 20, Left), cell("2", 3, Right), cell("-", 3, Centre), cell("?", 20, Left),
            cell("1-0F", 7, Left) },
        { cell("", 3, Right) },
    };
    EXPECT_EQ(doc.rows(), expected);

    // The captions follow the dialogs' titles.
    gameListCaptions().round = "Ronde";
    PlainTextDocument other;
    // A fresh document, because doc already holds the rows above and the caption is looked for in
    // row 0.
    game->report(other, 1, -1, true, false, -1);
    EXPECT_EQ(other.rows()[0][0], cell("Ronde 3", 20, Left));
    // The captions are shared by the whole program, not held by the fixture, so the defaults are
    // put back before another test reads them.
    gameListCaptions() = GameListCaptions {};
}

TEST_F(ReportRows, AHistoryRowIsSeenFromItsPlayer)
{
    comp.gameData1 = 3; // start-rating difference, 5 right
    comp.repRtgInHist = true;
    comp.card.between = true; // a history never puts the result between
    // The difference is the player's own rating less his opponent's. For Bob, whose history this
    // is, 2000 - 2100 gives "-100".
    grp.players[0]->initrating = 2100;
    grp.players[1]->initrating = 2000;

    game->report(doc, -1, 1, false, false, 1);
    // Ann's rating, Bob's score from the lost game, and the figure from playerWWe. That last one
    // comes from the game itself, so the test settles its format and place in the row.
    const CellRow rated { cell("2100", rcolWidth(67), Right), cell("0.0", rcolWidth(10), Right),
        cell(formatText("%2.2f", game->playerWWe(grp.players[1].get(), 3)), rcolWidth(17), Right) };
    // The round's history cells: score and position after the round.
    const CellRow roundData { cell("0.0", rcolWidth(2), Right), cell("  0", rcolWidth(0), Right) };
    // Each side is a single name cell here, without the card's number column.
    const CellRow expected = join({ { cell("1", 3, Right), cell("Ann Alpha", 20, Left), cell("-", 1, Centre),
                                        cell("Bob Beta", 20, Left), cell("1-0", 7, Left), cell("-100", 5, Right) },
        rated, roundData });
    // Stops the test here if there is no row, since the next line reads row 0.
    ASSERT_EQ(doc.rows().size(), 1u);
    EXPECT_EQ(doc.rows()[0], expected);

    // An unrated game keeps the three rating cells empty.
    game->ratedGame = false;
    PlainTextDocument unrated;
    // The last argument is -1 instead of 1, which leaves out the two round cells. The rating cells
    // are then the last three of the row.
    game->report(unrated, -1, 1, false, false, -1);
    const CellRow empty { cell("", rcolWidth(67), Right), cell("", rcolWidth(10), Right),
        cell("", rcolWidth(17), Right) };
    const CellRow row = unrated.rows()[0];
    EXPECT_EQ(CellRow(row.end() - 3, row.end()), empty);
}

TEST_F(ReportRows, AmsterdamGamesArePlacedByPoolAndSubRound)
{
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    game->pool = 2;
    game->subround = 1;
    // The number 7 is not shown in front: pool and subround take its place. Both count from 0, so
    // pool 2 is "C" and subround 1 is "2".
    game->report(doc, 7, -1, false, false, -1);
    const CellRow row = doc.rows()[0];
    EXPECT_EQ(CellRow(row.begin(), row.begin() + 2), (CellRow { cell("C", 2, Left), cell("2", 2, Right) }));
}

TEST_F(ReportRows, PgnOfAGameOrOfEachBoard)
{
    const auto count = [](const PlainTextDocument& d, const std::string& start) {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so a tag further on in a
        // line is not counted.
        for (const auto& l : d.lines())
            n += l.text.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    };
    game->reportPGN(doc, false);
    EXPECT_EQ(count(doc, "[White \"Ann Alpha\"]"), 1);
    EXPECT_EQ(count(doc, "[Result \"1-0\"]"), 1);

    comp.useminor = comp.useIndividuals = true;
    comp.boardColor = 0; // every board in the match's colours
    for (int i = 0; i < 2; ++i) {
        Board& b = *game->boards[size_t(game->addBoard())];
        // Board 0 is Ann1 against Bob1 and board 1 Ann2 against Bob2, all white for Ann's side.
        b.whitenr = b.blacknr = i;
        b.reslt = BRES_BLACK_WINS;
    }
    PlainTextDocument boards;
    game->reportPGN(boards, false);
    EXPECT_EQ(count(boards, "[White \"Ann1 Alpha\"]"), 1);
    EXPECT_EQ(count(boards, "[White \"Ann2 Alpha\"]"), 1);
    // Both boards give "0-1" although the match itself is "1-0", so each result must come from its
    // board. The last check shows that the match is no longer written as a game of its own.
    EXPECT_EQ(count(boards, "[Result \"0-1\"]"), 2);
    EXPECT_EQ(count(boards, "[White \"Ann Alpha\"]"), 0);
}

TEST_F(ReportRows, AbsencesTwoToARowInTheRoundsAbsencesReport)
{
    Absence& a = addAbsence(ABS_WITH_MSG);
    Absence& b = addAbsence(ABS_FREE_SCORE);
    b.playernr = 0;
    b.freeScore = 0.5;
    // The two flags after the number open and close the table row. Bob's absence opens it and
    // leaves it open, and Ann's goes on in it and closes it, so two absences fill one row. The
    // last call does both and gets a row to itself.
    a.report(doc, 1, true, false, false, -1);
    b.report(doc, 2, false, true, false, -1);
    // With this set, the row loses its "-" between name and reason.
    comp.card.between = true;
    a.report(doc, 1, true, true, false, -1);

    const std::vector<CellRow> expected {
        { cell("Bob Beta", 19, Left), cell("-", 1, Centre), cell("Abs with msg", 16, Left), cell("Ann Alpha", 19, Left),
            cell("-", 1, Centre), cell("Free score (0.5)", 16, Left) },
        { cell("Bob Beta", 19, Left), cell("Abs with msg", 16, Left) },
    };
    EXPECT_EQ(doc.rows(), expected);
}

TEST_F(ReportRows, AnAbsenceInAHistory)
{
    comp.gameData1 = 3;
    comp.repRtgInHist = true;
    Absence& a = addAbsence(ABS_EXTERN);
    // The opponent gives only his rating to a history row: the name cell reads "Extern (Win with
    // Black)", not "Outsider".
    a.extopponent = 0;
    a.extresult = ERS_WIN;
    a.abscolor = MCOL_BLACK;
    grp.players[1]->initrating = 2150;

    a.report(doc, 4, true, true, true, 1);
    const CellRow rated { cell("2000", rcolWidth(67), Right),
        cell(formatText("%3.1f", a.barescore(comp.rankingScores, comp.addPresenceToBS, 0)), rcolWidth(10), Right),
        cell(formatText("%2.2f", a.plainScore() - a.playerExpectancy(3)), rcolWidth(17), Right) };
    const CellRow roundData { cell("0.0", rcolWidth(2), Right), cell("  0", rcolWidth(0), Right) };
    // The result cell holds the text of the external result instead of "1-0" or "0-1". The
    // difference is 2150 - 2000 = 150, again own rating less the opponent's.
    const CellRow expected
        = join({ { cell("4", 3, Right), cell("Bob Beta", 20, Left), cell("-", 1, Centre),
                     cell("Extern (Win with Black)", 20, Left), cell("Member wins", 7, Left), cell("150", 5, Right) },
            rated, roundData });
    ASSERT_EQ(doc.rows().size(), 1u);
    EXPECT_EQ(doc.rows()[0], expected);

    // Not a rating absence: empty rating cells.
    a.ratedAbsence = false;
    PlainTextDocument plain;
    // reportRtgHist writes only its three cells, so the caller must open and close the row around
    // it.
    plain.startTableRow();
    a.reportRtgHist(plain);
    plain.endTableRow();
    EXPECT_EQ(plain.rows()[0],
        (CellRow { cell("", rcolWidth(67), Right), cell("", rcolWidth(10), Right), cell("", rcolWidth(17), Right) }));
}

TEST_F(ReportRows, GameLikeAbsencesInGameLists)
{
    comp.repExtAsGame = comp.repByeAsGame = true;
    Absence& ext = addAbsence(ABS_EXTERN);
    ext.extopponent = 0;
    ext.extresult = ERS_WIN;
    ext.abscolor = MCOL_BLACK;
    Absence& bye = addAbsence(ABS_PAIRING_BYE);

    // Bob won with black, so the outsider stands first and the result reads "0-1", as in any game
    // list.
    ext.reportAsGame(doc, 3, false, -1);
    ext.abscolor = MCOL_WHITE;
    // Without an opponent's number the side is called "Extern". Bob now has white, comes first,
    // and his win reads "1-0".
    ext.extopponent = -1;
    ext.reportAsGame(doc, 3, false, -1);
    // A bye has no colours and no result: Bob comes first and the result cell is blank, but it is
    // still written.
    bye.reportAsGame(doc, 4, false, -1);
    comp.card.between = true;
    ext.abscolor = MCOL_BLACK;
    ext.extopponent = 0;
    ext.reportAsGame(doc, 3, false, -1);
    bye.reportAsGame(doc, 4, false, -1);
    // A history shows single name cells and the result after the sides.
    ext.reportAsGame(doc, 3, true, -1);

    const std::vector<CellRow> expected {
        join({ { cell("3", 3, Right) }, dummy("Outsider"), { cell("-", 1, Centre) }, bob(), { cell("0-1", 7, Left) } }),
        join({ { cell("3", 3, Right) }, bob(), { cell("-", 1, Centre) }, dummy("Extern"), { cell("1-0", 7, Left) } }),
        join({ { cell("4", 3, Right) }, bob(), { cell("-", 1, Centre) }, dummy("Pairing alloc bye"),
            { cell("", 7, Left) } }),
        join({ { cell("3", 3, Right) }, dummy("Outsider"), { cell("0-1", 7, Left) }, bob() }),
        join({ { cell("4", 3, Right) }, bob(), { cell("", 7, Left) }, dummy("Pairing alloc bye") }),
        { cell("3", 3, Right), cell("Outsider", 20, Left), cell("-", 1, Centre), cell("Bob Beta", 20, Left),
            cell("0-1", 7, Left) },
    };
    EXPECT_EQ(doc.rows(), expected);
}

} // namespace
