// The main window's groups, players, rounds, absences and games lists and its
// selectors without the window: columns by the layouts, rows against the
// records, the Amsterdam and external-opponent cells, the list of unfinished
// games, the figures of the standings taken before the listed round, the
// selectors' items and the selection a refill leaves.

#include "competition/compgroup.h"
#include "competition/extopp.h"
#include "competition/masterdata.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/mainlists.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mainlists_test {

// The tests build a small competition in memory, have the list makers and selector functions turn
// its records into columns, cells and selector items, and compare these with the records. Expected
// texts are partly fixed strings and partly asked from the same record, so that wording and dates
// need not be repeated here. Layouts and flags are set before a list is made, because the columns
// come from them. The helpers below flatten a list into vectors, so one comparison also checks the
// number and order of the columns. The selection tests need no list: they read the competition's
// selection fields after each call.
struct MainListsTest : CompetitionTest
{
    Competition comp;
    // The reference is to the group itself, which the competition holds by pointer, so it stays
    // good when a test adds groups. It must be declared after comp, since members are initialised
    // in the order of their declaration.
    CompGroup& g = *comp.groups[0];

    // Three players whose name order is 1, 2, 0.
    void threePlayers()
    {
        // First name and family name. The order goes by family name: Adams is player 1, Moss
        // player 2 and Zander player 0, so the place in name order differs from the index for each
        // player.
        const char* const names[][2] = { { "Ada", "Zander" }, { "Zoe", "Adams" }, { "Bo", "Moss" } };
        for (const auto& n : names) {
            Player& p = generate::addPlayer(g);
            p.firstName = n[0];
            p.famName = n[1];
        }
        // Sorting has to wait until the loop has given the players their names; sorted earlier,
        // the order would not be that of these names.
        g.sortnames();
    }
};

std::vector<std::string> captions(const ListSource& s)
{
    std::vector<std::string> v;
    for (const ListColumn& c : s.columns())
        v.push_back(c.caption);
    return v;
}

std::vector<int> widths(const ListSource& s)
{
    std::vector<int> v;
    for (const ListColumn& c : s.columns())
        v.push_back(c.width);
    return v;
}

std::vector<bool> rightAligned(const ListSource& s)
{
    std::vector<bool> v;
    for (const ListColumn& c : s.columns())
        v.push_back(c.rightAligned);
    return v;
}

// Asks for as many cells as the list has columns, so comparing a row with a literal fails on an
// extra or missing column as well as on a wrong text.
std::vector<std::string> row(const ListSource& s, int r)
{
    std::vector<std::string> v;
    for (size_t c = 0; c < s.columns().size(); ++c)
        v.push_back(s.cell(r, int(c)));
    return v;
}

// Strips spaces only, at both ends: for "  1.0 " b is 2 and the last other character is at 4, so 3
// characters are taken. A blank or empty text is caught first, since substr with npos as its start
// would throw.
std::string trimmed(const std::string& s)
{
    const size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// ---------------------------------------------------------------- groups, players, rounds

TEST_F(MainListsTest, GroupListShowsEachGroupsNumberNameRoundsAndBoards)
{
    g.groupName = "Open";
    // addgroup returns the index of the new group, here 1, as the competition starts with one
    // group.
    CompGroup& b = *comp.groups[size_t(comp.addgroup())];
    b.groupName = "Teams";
    b.tgtrounds = 7;
    b.boards = 4;
    const auto list = makeGroupList(comp);
    EXPECT_EQ(captions(*list), (std::vector<std::string> { "Nr", "Group name", "Rounds", "Boards" }));
    EXPECT_EQ(widths(*list), (std::vector<int> { 0, 150, 0, 0 }));
    ASSERT_EQ(list->rowCount(), 2);
    // The 9 rounds and 1 board are not set in this test; they are what a new group starts with.
    EXPECT_EQ(row(*list, 0), (std::vector<std::string> { "1", "Open", "9", "1" }));
    EXPECT_EQ(row(*list, 1), (std::vector<std::string> { "2", "Teams", "7", "4" }));
    EXPECT_EQ(list->recordOf(1), 1);
    // Two groups make rows 0 and 1, so row 2 is the first past the end. Such a row has no record
    // and reads as empty, and so does column 4, the first past the four columns.
    EXPECT_EQ(list->recordOf(2), -1);
    EXPECT_EQ(list->cell(2, 0), "");
    EXPECT_EQ(list->cell(0, 4), "");
}

TEST_F(MainListsTest, PlayerListColumnsFollowThePlayerListLayout)
{
    struct Case
    {
        std::vector<int> layout;
        std::vector<std::string> captions;
        std::vector<int> widths;
        std::vector<bool> right;
    };
    // The columns come in the order the fields were added, not by type number: 7, 13, 11 gives
    // Born, PNr, E-mail. An empty layout gives a list without columns.
    const Case cases[] = {
        { { 0, 1, 2, 3, 8, 4, 14, 20 }, { "Nr.", "Name", "ID", "Gender", "Country", "Title", "Rating", "Status" },
            { 30, 130, 50, 50, 60, 50, 50, 70 }, { true, false, false, false, false, false, true, false } },
        { { 7, 13, 11, 19, 9 }, { "Born", "PNr", "E-mail", "Corr", "Fed" }, { 70, 30, 90, 40, 40 },
            { true, true, false, true, false } },
        { {}, {}, {}, {} },
    };
    for (const Case& c : cases) {
        // The layout belongs to the competition and outlives the list, so without this the fields
        // of the case before would still be there.
        comp.plListLayout.clearLayout();
        for (int type : c.layout)
            comp.plListLayout.addField(type);
        const auto list = makePlayerList(comp, &g);
        EXPECT_EQ(captions(*list), c.captions);
        EXPECT_EQ(widths(*list), c.widths);
        EXPECT_EQ(rightAligned(*list), c.right);
    }
}

TEST_F(MainListsTest, PlayerListRowsAreThePlayersTextsOfTheLayoutsTypes)
{
    generate::competition(comp, 7, 2);
    comp.plListLayout.clearLayout();
    // Adding the types 0 to 20 in order makes the column index equal to the type, which is why the
    // loop below can pass type to cell as the column.
    for (int type = 0; type < 21; ++type)
        comp.plListLayout.addField(type);
    const auto list = makePlayerList(comp, &g);
    ASSERT_EQ(list->rowCount(), 7);
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(list->recordOf(r), r);
        for (int type = 0; type < 21; ++type)
            EXPECT_EQ(list->cell(r, type), g.players[size_t(r)]->playerColumn(plc::PlayerListColumn(type), 1))
                << r << " " << type;
    }
    // Numbers shown to the user count from 1, so the player with index 2 is number 3.
    EXPECT_EQ(list->cell(2, 0), "3");
    EXPECT_EQ(list->cell(2, 1), g.players[2]->displayName());
    EXPECT_EQ(list->cell(7, 1), "");
    EXPECT_EQ(list->recordOf(7), -1);

    // Without a group there are no rows, but the 21 columns remain, because the layout is the
    // competition's and not the group's.
    const auto none = makePlayerList(comp, nullptr);
    EXPECT_EQ(none->rowCount(), 0);
    EXPECT_EQ(none->columns().size(), 21u);
    EXPECT_EQ(none->cell(0, 1), "");
}

TEST_F(MainListsTest, RoundListShowsNumberNameDateAndPeriod)
{
    // The competition already has period 0, so the added one gets index 1, the value given to
    // r2.period below.
    comp.periods[size_t(comp.addPeriod())]->name = "Evening";
    Plround& r1 = generate::addRound(g);
    Plround& r2 = generate::addRound(g);
    r2.name = "  Final ";
    r2.period = 1;
    r1.period = 5; // a period the competition does not have
    const auto list = makeRoundList(comp, &g);
    EXPECT_EQ(captions(*list), (std::vector<std::string> { "Round", "Name", "Date", "Period" }));
    EXPECT_EQ(widths(*list), (std::vector<int> { 0, 120, 120, 0 }));
    ASSERT_EQ(list->rowCount(), 2);
    // A round without a name is shown by its number as "Round 1", and its period 5 gives an empty
    // cell because only the periods 0 and 1 exist.
    EXPECT_EQ(row(*list, 0), (std::vector<std::string> { "1", "Round 1", r1.dateString(), "" }));
    // The spaces around the stored name are gone from the cell.
    EXPECT_EQ(row(*list, 1), (std::vector<std::string> { "2", "Final", r2.dateString(), "Evening" }));
    EXPECT_EQ(list->recordOf(1), 1);
    EXPECT_EQ(makeRoundList(comp, nullptr)->rowCount(), 0);
}

// ---------------------------------------------------------------- absences

TEST_F(MainListsTest, AbsenceListColumnsAreIndexCardReasonAndTwoExtras)
{
    struct Case
    {
        std::vector<int> card;
        bool compression;
        std::vector<std::string> captions;
        std::vector<int> widths;
        std::vector<bool> right;
    };
    // The card's fields stand between Index and Absence Reason in layout order, so the card 1, 0,
    // 7 puts three columns there. Compressed, the card 1, 0 becomes one left-aligned column of
    // width 151, one more than the 30 and 120 of its two separate columns.
    const Case cases[] = {
        { { 0 }, false, { "Index", "Player", "Absence Reason", "Details", "Opponent" }, { 30, 120, 150, 100, 100 },
            { true, false, false, false, false } },
        { { 1, 0, 7 }, false, { "Index", "Nr", "Player", "Rank", "Absence Reason", "Details", "Opponent" },
            { 30, 30, 120, 30, 150, 100, 100 }, { true, true, false, true, false, false, false } },
        // With compression the card is one column, holding the name.
        { { 1, 0 }, true, { "Index", "Player", "Absence Reason", "Details", "Opponent" }, { 30, 151, 150, 100, 100 },
            { true, false, false, false, false } },
    };
    for (const Case& c : cases) {
        comp.plLayout.clearLayout();
        for (int type : c.card)
            comp.plLayout.addField(type);
        comp.plLayout.useCompression = c.compression;
        // A null round is enough here: the columns depend on the competition's layout and flags,
        // and the list merely has no rows.
        const auto list = makeAbsenceList(comp, nullptr);
        EXPECT_EQ(captions(*list), c.captions);
        EXPECT_EQ(widths(*list), c.widths);
        EXPECT_EQ(rightAligned(*list), c.right);
        EXPECT_EQ(list->rowCount(), 0);
    }
    // A copy, so the changed caption stays within this test. Only "#" differs from the captions
    // seen above, which shows that the list takes its headings from the texts it is given.
    LocalTexts texts = localTexts();
    texts.txtAbsenceListIndex = "#";
    texts.txtAbsenceListExtra = "Details";
    texts.txtAbsenceListExtra2 = "Opponent";
    // The last case left a two-field card with compression on, so both are put back before the
    // captions are compared.
    comp.plLayout.setDefaultLayout();
    comp.plLayout.useCompression = false;
    EXPECT_EQ(captions(*makeAbsenceList(comp, nullptr, texts)),
        (std::vector<std::string> { "#", "Player", "Absence Reason", "Details", "Opponent" }));
}

TEST_F(MainListsTest, AbsenceRowsShowPlayerReasonElaborationAndExternalOpponent)
{
    generate::competition(comp, 4, 0);
    const int club = comp.addExtOpponent();
    comp.extOpponents[size_t(club)]->name = "Club Lisse";
    Plround& r = generate::addRound(g);
    // The absences are added for players 2, 0 and 3 in that order, and the rows keep it: they
    // follow the round's records, not the player numbers.
    generate::addAbsence(r, 2, ABS_NO_MSG);
    generate::addAbsence(r, 0, ABS_EXTERN); // no opponent set
    Absence& ext = generate::addAbsence(r, 3, ABS_EXTERN);
    ext.extopponent = club;
    ext.extresult = ERS_WIN;

    const auto list = makeAbsenceList(comp, &r);
    ASSERT_EQ(list->rowCount(), 3);
    const Absence& a0 = *r.absences[0];
    EXPECT_EQ(row(*list, 0),
        (std::vector<std::string> { "1", g.players[2]->displayName(), a0.absenceReasonText(false), "", "" }));
    // The expected row above takes its text from the record itself, so two empty texts would match
    // too; this check rules that out. The one on absreasonElab below does the same.
    EXPECT_FALSE(a0.absenceReasonText(false).empty());
    EXPECT_EQ(list->cell(1, 1), g.players[0]->displayName());
    EXPECT_EQ(list->cell(1, 4), "");
    EXPECT_EQ(row(*list, 2),
        (std::vector<std::string> {
            "3", g.players[3]->displayName(), ext.absenceReasonText(false), ext.absreasonElab(), "Club Lisse" }));
    EXPECT_FALSE(ext.absreasonElab().empty());
    EXPECT_EQ(list->recordOf(2), 2);
    EXPECT_EQ(list->recordOf(3), -1);

    // A row whose record went since the list was made reads as empty.
    r.remabsence(2);
    // The list was made with three rows and is not remade, so its cells must look the record up
    // when asked. The reference ext is to the removed record and must not be used from here on.
    EXPECT_EQ(list->cell(2, 0), "");
    EXPECT_EQ(list->recordOf(2), -1);
}

TEST_F(MainListsTest, AbsenceIndexIsPoolAndSubRoundInTheAmsterdamSystem)
{
    generate::competition(comp, 3, 0);
    Plround& r = generate::addRound(g);
    // Both values count from 0. The pool becomes letters that go on after Z with AA, and the
    // subround is shown one higher: pool 26 with subround 2 reads AA3, pool 0 with subround 0
    // reads A1.
    const struct
    {
        int pool, subround;
    } records[] = { { 0, 0 }, { 1, 1 }, { 26, 2 } };
    for (int i = 0; i < 3; ++i) {
        Absence& a = generate::addAbsence(r, i, ABS_NO_MSG);
        a.pool = records[i].pool;
        a.subround = records[i].subround;
    }
    // The same three records are listed under both systems. Outside the Amsterdam system pool and
    // subround are ignored and the index is the row number from 1.
    const struct
    {
        PairingSystem system;
        std::vector<std::string> index;
    } cases[] = {
        { SYSTEM_AMSTERDAM, { "A1", "B2", "AA3" } },
        { SYSTEM_SWISS, { "1", "2", "3" } },
    };
    for (const auto& c : cases) {
        comp.pairingsyst = c.system;
        const auto list = makeAbsenceList(comp, &r);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list->cell(i, 0), c.index[size_t(i)]) << int(c.system);
    }
}

// ---------------------------------------------------------------- games

TEST_F(MainListsTest, GameListPlacesTheResultByTheCardAndAddsTheGameData)
{
    struct Case
    {
        bool between;
        int data1, data2, data3;
        std::vector<std::string> captions;
        std::vector<int> widths;
        std::vector<bool> right;
    };
    // Game data columns come last, in the order data1, data2, data3, and a 0 makes none: 1, 0, 11
    // gives Venue and then Col with no gap. The competition's default card is one name column per
    // side, so the result moves from column 3 to column 2 when it stands between the players.
    const Case cases[] = {
        { false, 0, 0, 0, { "Index", "White", "Black", "Result" }, { 30, 120, 120, 50 },
            { true, false, false, false } },
        { true, 0, 0, 0, { "Index", "White", "Result", "Black" }, { 30, 120, 50, 120 }, { true, false, false, false } },
        { true, 1, 0, 11, { "Index", "White", "Result", "Black", "Venue", "Col" }, { 30, 120, 50, 120, 80, 30 },
            { true, false, false, false, false, false } },
        // A type outside the table (a hand-edited file) makes no column.
        { false, 3, 12, 10, { "Index", "White", "Black", "Result", "RtDf", "GameID" }, { 30, 120, 120, 50, 40, 60 },
            { true, false, false, false, true, true } },
    };
    for (const Case& c : cases) {
        comp.plLayout.resultBetweenPlayers = c.between;
        comp.gameData1 = c.data1;
        comp.gameData2 = c.data2;
        comp.gameData3 = c.data3;
        const auto list = makeGameList(comp, nullptr);
        EXPECT_EQ(captions(*list), c.captions);
        EXPECT_EQ(widths(*list), c.widths);
        EXPECT_EQ(rightAligned(*list), c.right);
    }
}

TEST_F(MainListsTest, GameRowsShowNumberPlayersResultAndGameData)
{
    generate::competition(comp, 4, 0);
    comp.plLayout.clearLayout();
    // Number before name, for each side. With the result between the players the seven columns are
    // index, white's number and name, result, black's number and name, and the game data.
    for (int type : { 1, 0 })
        comp.plLayout.addField(type);
    comp.plLayout.resultBetweenPlayers = true;
    comp.gameData1 = 10;
    Plround& r = generate::addRound(g);
    generate::addGame(r, 3, 1, RES_WHITE_WINS);
    Game& open = generate::addGame(r, 0, 2, RES_NONE);
    // The side keeps its columns but both cells are empty, so the cells after them do not shift.
    open.blacknr = -1; // a side without a player

    const auto list = makeGameList(comp, &r);
    ASSERT_EQ(list->rowCount(), 2);
    const Game& won = *r.games[0];
    // Player indexes 3 and 1 show as the numbers 4 and 2.
    EXPECT_EQ(row(*list, 0),
        (std::vector<std::string> { "1", "4", g.players[3]->displayName(), won.resultText(), "2",
            g.players[1]->displayName(), won.gameData(10, nullptr) }));
    EXPECT_EQ(row(*list, 1),
        (std::vector<std::string> {
            "2", "1", g.players[0]->displayName(), open.resultText(), "", "", open.gameData(10, nullptr) }));
    // The rows above compare each result with the game's own text; if the two texts were equal, a
    // list that mixed up the games could pass.
    EXPECT_NE(won.resultText(), open.resultText());
    EXPECT_EQ(list->recordOf(1), 1);
}

TEST_F(MainListsTest, UnfinishedGamesOnlyOmitsFinishedGamesAndMapsRowsToGames)
{
    generate::competition(comp, 8, 0);
    Plround& r = generate::addRound(g);
    // Games 1 and 3 are the unfinished ones, so the filtered list must map row 0 to game 1 and row
    // 1 to game 3.
    const int results[] = { RES_WHITE_WINS, RES_NONE, RES_DRAW, RES_NONE };
    for (int i = 0; i < 4; ++i)
        generate::addGame(r, 2 * i, 2 * i + 1, results[i]);

    comp.showUnfinishedGamesOnly = true;
    const auto list = makeGameList(comp, &r);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->recordOf(0), 1);
    EXPECT_EQ(list->recordOf(1), 3);
    EXPECT_EQ(list->recordOf(2), -1);
    // The index cell counts the games of the round and not the rows shown: row 1 is game 3,
    // numbered 4. Its white player has index 2 * 3 = 6.
    EXPECT_EQ(list->cell(1, 0), "4"); // the game's own number
    EXPECT_EQ(list->cell(1, 1), g.players[6]->displayName());
    // listIdx goes the other way, from game to row. The two must agree, or a selected row would
    // lead to another game than the one shown.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(r.listIdx(list->recordOf(row)), row);

    comp.showUnfinishedGamesOnly = false;
    // A new list is made after the flag changes; unfiltered, row and game index are the same.
    const auto all = makeGameList(comp, &r);
    ASSERT_EQ(all->rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(all->recordOf(row), row);
}

TEST_F(MainListsTest, GameListIsRebuiltForEveryChangeWhileFinishedGamesAreHidden)
{
    // Mode 2 asks for a rebuild in both cases, mode 3 only while finished games are hidden. Then a
    // changed result can remove a row or bring one back, so redrawing the existing rows would not
    // be enough.
    const struct
    {
        bool unfinishedOnly;
        int mode;
        bool rebuild;
    } cases[] = { { false, 2, true }, { false, 3, false }, { true, 2, true }, { true, 3, true } };
    for (const auto& c : cases) {
        comp.showUnfinishedGamesOnly = c.unfinishedOnly;
        EXPECT_EQ(gameListNeedsRebuild(comp, c.mode), c.rebuild) << c.unfinishedOnly << " " << c.mode;
    }
}

// Player 0 beats 1 and 2 draws with 3 in the first round; in the second 0
// plays 2 and 1 plays 3, and 3 is absent in the third.
struct RankedCardTest : MainListsTest
{
    // After round 1 the scores are 1, 0, 0.5 and 0.5 for players 0 to 3; after round 2 they are 2,
    // 1, 0.5 and 0.5. For players 0 and 1 they differ between the rounds, so a list that used the
    // wrong round's standings would show it.
    RankedCardTest()
    {
        generate::competition(comp, 4, 0);
        // With name and score as the card, a game row has white's score in column 2 and black's in
        // column 4, and an absence row has the score in column 2. The tests pass these columns to
        // scores.
        comp.plLayout.clearLayout();
        for (int type : { 0, 8 }) // name, score
            comp.plLayout.addField(type);
        Plround& r1 = generate::addRound(g);
        generate::addGame(r1, 0, 1, RES_WHITE_WINS);
        generate::addGame(r1, 2, 3, RES_DRAW);
        Plround& r2 = generate::addRound(g);
        generate::addGame(r2, 0, 2, RES_WHITE_WINS);
        generate::addGame(r2, 1, 3, RES_WHITE_WINS);
        Plround& r3 = generate::addRound(g);
        generate::addAbsence(r3, 3, ABS_NO_MSG);
    }
    // The trimmed score cells of a list's rows from column col on.
    static std::vector<std::string> scores(const ListSource& list, int col)
    {
        std::vector<std::string> v;
        // One cell per row, the one in column col, so the scores of white and black are read by
        // two calls.
        for (int r = 0; r < list.rowCount(); ++r)
            v.push_back(trimmed(list.cell(r, col)));
        return v;
    }
};

TEST_F(RankedCardTest, CardFiguresAreTheStandingsBeforeTheListedRound)
{
    // No round comes before the first, so both white players show 0.0 although player 0 wins in
    // this very round.
    const auto first = makeGameList(comp, g.rounds[0].get());
    EXPECT_EQ(scores(*first, 2), (std::vector<std::string> { "0.0", "0.0" }));
    const auto second = makeGameList(comp, g.rounds[1].get());
    // Counted with round 2 itself, these would be 2.0 and 1.0, as players 0 and 1 both win in it.
    EXPECT_EQ(scores(*second, 2), (std::vector<std::string> { "1.0", "0.0" })); // white: players 0, 1
    EXPECT_EQ(scores(*second, 4), (std::vector<std::string> { "0.5", "0.5" })); // black: players 2, 3
    const auto absences = makeAbsenceList(comp, g.rounds[2].get());
    EXPECT_EQ(scores(*absences, 2), (std::vector<std::string> { "0.5" })); // player 3: a draw and a loss

    // The standings of another round (the ranking list's) do not reach a
    // list already made.
    g.calcranking(2, {}, 0, -1);
    // By the standings just calculated player 0 has two wins. The cells still read 1.0 and 0.0, so
    // the list must keep the figures it was made with and not read the players' current ones.
    EXPECT_EQ(scores(*second, 2), (std::vector<std::string> { "1.0", "0.0" }));
    EXPECT_EQ(scores(*second, 4), (std::vector<std::string> { "0.5", "0.5" }));
}

// ---------------------------------------------------------------- selectors

TEST_F(MainListsTest, PeriodAndCategorySelectorsSelectAllOutsideTheirLists)
{
    comp.periods[0]->name = "Autumn";
    comp.periods[size_t(comp.addPeriod())]->name = "Spring";
    comp.categories[0]->name = "Seniors";
    comp.categories[size_t(comp.addCategory())]->name = "Juniors";
    EXPECT_EQ(updatePeriodSelect(comp, 0).items, (std::vector<std::string> { "All periods", "Autumn", "Spring" }));
    EXPECT_EQ(
        updateCategorySelect(comp, 0).items, (std::vector<std::string> { "All categories", "Seniors", "Juniors" }));
    // Item 0 stands for all, so index i is item i + 1. With two periods and two categories, index
    // 2 is already outside, and like -1 or 99 it falls back to item 0, not to no selection.
    const struct
    {
        int index, item;
    } cases[] = { { -1, 0 }, { 0, 1 }, { 1, 2 }, { 2, 0 }, { 99, 0 }, { -5, 0 } };
    for (const auto& c : cases) {
        EXPECT_EQ(updatePeriodSelect(comp, c.index).selected, c.item) << c.index;
        EXPECT_EQ(updateCategorySelect(comp, c.index).selected, c.item) << c.index;
    }
}

TEST_F(MainListsTest, PlayerSelectorListsSortNamesInNameOrder)
{
    threePlayers();
    // The index is a player's record number, while selected is the place in the sorted items:
    // player 0 is Zander and so item 2. An index outside the group selects nothing.
    const struct
    {
        int idx, item;
    } cases[] = { { 0, 2 }, { 1, 0 }, { 2, 1 }, { -1, -1 }, { 3, -1 } };
    for (const auto& c : cases) {
        const SelectorItems s = updatePlayerSelect(&g, c.idx);
        EXPECT_EQ(s.items, (std::vector<std::string> { "Adams Zoe", "Moss Bo", "Zander Ada" }));
        EXPECT_EQ(s.selected, c.item) << c.idx;
    }
    const SelectorItems none = updatePlayerSelect(nullptr, 0);
    EXPECT_TRUE(none.items.empty());
    EXPECT_EQ(none.selected, -1);
}

TEST_F(MainListsTest, GroupAndRoundSelectorsListNamesAndSelectOnlyRecords)
{
    g.groupName = "Open";
    comp.groups[size_t(comp.addgroup())]->groupName = "Rapid";
    EXPECT_EQ(updateGroupSelect(comp, 1).items, (std::vector<std::string> { "Open", "Rapid" }));
    EXPECT_EQ(updateGroupSelect(comp, 1).selected, 1);
    // Unlike the period and category selectors there is no item for all to fall back on, so an
    // index equal to the number of groups selects nothing.
    EXPECT_EQ(updateGroupSelect(comp, 2).selected, -1);

    generate::addRound(g);
    generate::addRound(g).name = "Final";
    EXPECT_EQ(updateRoundSelect(&g, 1).items, (std::vector<std::string> { "Round 1", "Final" }));
    EXPECT_EQ(updateRoundSelect(&g, 1).selected, 1);
    EXPECT_EQ(updateRoundSelect(&g, 2).selected, -1);
    comp.dateAsRoundName = true;
    // With dates as round names the date replaces even a name that was set, here "Final".
    EXPECT_EQ(updateRoundSelect(&g, 0).items[1], g.rounds[1]->dateString());
    EXPECT_TRUE(updateRoundSelect(nullptr, 0).items.empty());
}

// ---------------------------------------------------------------- selection

TEST_F(MainListsTest, GroupRefillSelectsTheGroupAndNothingPastTheEnd)
{
    comp.addgroup();
    // With true as the last argument the list's own row follows the selection, together with the
    // active group and the selector's item.
    updateGroupSelection(comp, 1, true);
    EXPECT_EQ(comp.actGroup, 1);
    EXPECT_EQ(comp.selection.groupItem, 1);
    EXPECT_EQ(comp.selection.groupRow, 1);
    EXPECT_EQ(comp.activeGroup(), comp.groups[1].get());

    updateGroupSelection(comp, 2, true); // the number of groups
    EXPECT_EQ(comp.actGroup, -1);
    EXPECT_EQ(comp.selection.groupItem, -1);
    EXPECT_EQ(comp.selection.groupRow, -1);

    // A list refilled behind another tab keeps its row.
    comp.selection.groupRow = 1;
    // Index 0 and the kept row 1 differ on purpose: the active group and the selector move to 0,
    // and only the list's row is left alone.
    updateGroupSelection(comp, 0, false);
    EXPECT_EQ(comp.actGroup, 0);
    EXPECT_EQ(comp.selection.groupItem, 0);
    EXPECT_EQ(comp.selection.groupRow, 1);
}

TEST_F(MainListsTest, PlayerAndRoundRefillsSelectInListAndSelector)
{
    threePlayers();
    generate::addRound(g);
    generate::addRound(g);
    // The refills get the group as an argument and are not asked to choose one, so the group
    // selector is set here for selectedPlayer() below.
    comp.selection.groupItem = 0;

    // The list shows players in record order and the selector in name order, so one call must set
    // two different positions: row 0 and item 2 for Zander.
    updatePlayerSelection(comp, &g, 0, true);
    EXPECT_EQ(g.actplayer, 0);
    EXPECT_EQ(comp.selection.playerRow, 0);
    EXPECT_EQ(comp.selection.playerItem, 2);
    EXPECT_EQ(comp.selectedPlayer(), g.players[0].get());
    // Player 2 is Moss, item 1 in name order. With false the list keeps row 0, while the active
    // player and the selector move.
    updatePlayerSelection(comp, &g, 2, false);
    EXPECT_EQ(g.actplayer, 2);
    EXPECT_EQ(comp.selection.playerRow, 0);
    EXPECT_EQ(comp.selection.playerItem, 1);
    updatePlayerSelection(comp, &g, 3, true);
    EXPECT_EQ(g.actplayer, -1);
    EXPECT_EQ(comp.selection.playerRow, -1);
    EXPECT_EQ(comp.selection.playerItem, -1);
    updatePlayerSelection(comp, nullptr, 0, true);
    EXPECT_EQ(comp.selection.playerItem, -1);

    // Rounds are not sorted by name, so the row and the item are the same number here.
    updateRoundSelection(comp, &g, 1, true);
    EXPECT_EQ(g.actRound, 1);
    EXPECT_EQ(comp.selection.roundRow, 1);
    EXPECT_EQ(comp.selection.roundItem, 1);
    // Index 2 is past the two rounds: the active round and the selector are cleared, yet the list
    // keeps row 1 because of the false.
    updateRoundSelection(comp, &g, 2, false);
    EXPECT_EQ(g.actRound, -1);
    EXPECT_EQ(comp.selection.roundRow, 1);
    EXPECT_EQ(comp.selection.roundItem, -1);
}

TEST_F(MainListsTest, SelectorChoicesDropTheGameAndAbsenceRows)
{
    comp.addgroup();
    generate::addRound(*comp.groups[1]);
    generate::addRound(*comp.groups[1]);
    // There are no games or absences behind these rows; the numbers only have to differ from -1 to
    // show that choosing another group clears them.
    comp.selection.gameRow = 3;
    comp.selection.absenceRow = 1;
    selectGroupItem(comp, 1);
    EXPECT_EQ(comp.actGroup, 1);
    EXPECT_EQ(comp.selectedGroup(), comp.groups[1].get());
    EXPECT_EQ(comp.selection.gameRow, -1);
    EXPECT_EQ(comp.selection.absenceRow, -1);

    // Set again because the group choice has already cleared it; otherwise the check after the
    // round choice would prove nothing.
    comp.selection.gameRow = 0;
    selectRoundItem(comp, 1);
    EXPECT_EQ(comp.groups[1]->actRound, 1);
    EXPECT_EQ(comp.selectedRound(), comp.groups[1]->rounds[1].get());
    EXPECT_EQ(comp.selection.gameRow, -1);
    // The round choice works on the selected group, now the second, and leaves the first group's
    // active round as it was.
    EXPECT_EQ(g.actRound, -1);
}

// ---------------------------------------------------------------- scrolling

TEST(MainListsScroll, RowToShowKeepsTheWindowWhileTheRowIsInIt)
{
    // The window covers the rows top to top + visible - 1. If idx lies in it and the window ends
    // within the list, its last row is the answer, so showing that row moves nothing: top 20 with
    // 10 visible gives 29 for idx 20. Otherwise the answer is idx itself, as with 25 rows, where a
    // window up to row 29 no longer fits. An idx outside 0 to count - 1 gives -1.
    const struct
    {
        int top, visible, idx, count, show;
        const char* why;
    } cases[] = {
        { 0, 10, 3, 50, 9, "in the window: its last row, so the list stays" },
        { 20, 10, 29, 50, 29, "the window's last row itself" },
        { 20, 10, 20, 50, 29, "the window's first row" },
        { 20, 10, 30, 50, 30, "just below the window" },
        { 20, 10, 5, 50, 5, "above the window" },
        { 20, 10, 22, 25, 22, "the window no longer exists whole" },
        { 20, 10, 29, 30, 29, "the window ends at the last row" },
        { 0, 10, -1, 50, -1, "no row selected" },
        { 0, 10, 50, 50, -1, "past the end" },
        { 0, 10, 0, 0, -1, "an empty list" },
        { 0, 0, 4, 50, 4, "a list that shows no rows" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(rowToShow(c.top, c.visible, c.idx, c.count), c.show) << c.why;
}

} // namespace mainlists_test
