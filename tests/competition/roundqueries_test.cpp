// The questions asked of one round and the round-wide operations that need
// no game texts: lookups, availability, accelerations, the Scheveningen
// boards and the list of unfinished games.

#include "foundation/dialogform.h"
#include "records/pairingservices.h"
#include "records/pairingview.h"
#include "records/resultcodes.h"
#include "tests/competition/groupeditfixture.h"

#include <gtest/gtest.h>

namespace {

// Six participants are in place before a test body runs, with indices 0 to 5 for the names A to F.
// The tests build rounds by index but the fixture's lists give names back, so index 2 reads as "C"
// in an expected list.
struct RoundQueriesTest : GroupEditTest
{
    RoundQueriesTest()
    {
        addPlayers({ "A", "B", "C", "D", "E", "F" });
    }
};

// The lookup answers with a game only when the player has exactly one. Null can therefore mean no
// game or several, and the count handed back tells the two apart.
TEST_F(RoundQueriesTest, PlayerWithTwoGamesHasNoSingleOpponent)
{
    Plround& r = addRound();
    addGame(r, 0, 1);
    addGame(r, 2, 0);
    addGame(r, 3, 4, RES_WHITE_WINS);

    // Starts at a value that no count can have, so the 2 below proves that the lookup sets it even
    // when it returns null.
    int cnt = -1;
    EXPECT_EQ(r.getPlayerGame(0, cnt), nullptr);
    EXPECT_EQ(cnt, 2);
    EXPECT_EQ(r.opponent(0), -1);
    EXPECT_EQ(r.countgames(0), 2);

    // Player 4 has black in the third game, so the opponent found is its white player, 3.
    EXPECT_EQ(r.getPlayerGame(4, cnt), r.games[2].get());
    EXPECT_EQ(cnt, 1);
    EXPECT_EQ(r.opponent(4), 3);
    EXPECT_EQ(r.opponent(5), -1);
    // The pair is asked for as 4 and 3 although 3 has white: the order does not matter. Players 1
    // and 2 both play, but each against player 0, so they are no pair.
    EXPECT_TRUE(r.hasPlayers(4, 3));
    EXPECT_FALSE(r.hasPlayers(1, 2));

    // Player 0's last game is the one he plays black.
    EXPECT_EQ(r.playerResult(0), r.games[1]->blackResult());
    EXPECT_EQ(r.playerResult(3), 17); // a win
    EXPECT_EQ(r.playerResult(5), 29); // no game: N/A
}

// Games of type 0 are found in any case, games of type 1 only when the second argument is true.
// The third argument names one record, a game or an absence, that is passed over.
TEST_F(RoundQueriesTest, HasPlayerLeavesOutTheExceptionAndFreeGamesUnlessAsked)
{
    Plround& r = addRound();
    Game& fixed = addGame(r, 0, 1);
    fixed.gametype = 0;
    Game& free = addGame(r, 2, 3);
    free.gametype = 1;
    Absence& ab = addAbs(r, 4, 0);

    EXPECT_TRUE(r.hasPlayer(0, false, nullptr));
    // This game is the only record of player 0, so nothing is left to find once it is passed over.
    EXPECT_FALSE(r.hasPlayer(0, false, &fixed));
    EXPECT_FALSE(r.hasPlayer(2, false, nullptr));
    EXPECT_TRUE(r.hasPlayer(2, true, nullptr));
    EXPECT_FALSE(r.hasPlayer(2, true, &free));
    EXPECT_TRUE(r.hasPlayer(4, false, nullptr));
    EXPECT_FALSE(r.hasPlayer(4, false, &ab));
    EXPECT_FALSE(r.hasPlayer(5, true, nullptr));
}

// The list names reasons to skip, and the absence that remains is returned only if it is the
// single one. Player 0 has reasons 5 and 1: skipping 5 leaves one, skipping nothing leaves two and
// gives null.
TEST_F(RoundQueriesTest, OneAbsenceOutsideTheReasons)
{
    Plround& r = addRound();
    addAbs(r, 0, 5);
    Absence& other = addAbs(r, 0, 1);
    addAbs(r, 1, 1);
    addAbs(r, 1, 2);

    EXPECT_EQ(r.getPlayerAbsence(0, { 5 }), &other);
    EXPECT_EQ(r.getPlayerAbsence(0, {}), nullptr); // two of them
    EXPECT_EQ(r.getPlayerAbsence(1, {}), nullptr);
    EXPECT_EQ(r.getPlayerAbsence(2, {}), nullptr);
    // Here the list names the reasons to count, over the whole round: reason 1 twice and reason 2
    // once make 3. An empty list thus counts nothing, whereas in the lookup above it skips
    // nothing.
    EXPECT_EQ(r.calcAbsAmount({ 1, 2 }), 3);
    EXPECT_EQ(r.calcAbsAmount({}), 0);
}

TEST_F(RoundQueriesTest, AvailabilityCountsFixedGamesAndRealAbsencesOnly)
{
    Plround& r = addRound();
    Game& fixed = addGame(r, 0, 1);
    fixed.gametype = 0;
    addGame(r, 2, 3).gametype = 1;
    addAbs(r, 4, 5); // pairing-allocated bye
    addAbs(r, 5, 28); // empty

    std::vector<bool> avail;
    // Six players less A and B, who sit in the fixed game. C and D in the free game, E with reason
    // 5 and F with reason 28 can still be paired.
    EXPECT_EQ(r.getAvail(avail), 4);
    EXPECT_EQ(avail, (std::vector<bool> { false, false, true, true, true, true }));

    addAbs(r, 5, 0); // absent with message
    addAbs(r, 5, 1); // counted once however many
    // F now has two further absences besides the empty one but lowers the number by one only, from
    // 4 to 3.
    EXPECT_EQ(r.countAvailability(), 3);
}

// What a new pairing would replace goes: games of type 1 and absences with reason 5 or 28. The
// fixed game and the absences with reasons 6 and 0 stay in their old order.
TEST_F(RoundQueriesTest, RemoveFreeKeepsFixedGamesAndOtherAbsences)
{
    Plround& r = addRound();
    addGame(r, 0, 1).gametype = 1;
    addGame(r, 2, 3).gametype = 0;
    addGame(r, 4, 5).gametype = 1;
    addAbs(r, 0, 5);
    addAbs(r, 1, 28);
    addAbs(r, 2, 6);
    addAbs(r, 3, 0);
    // The bye information is kept apart from the absence records, so it survives remfree and needs
    // its own clearByeInfo call.
    r.addBye(4);

    r.remfree();
    EXPECT_EQ(games(0), (std::vector<std::pair<std::string, std::string>> { { "C", "D" } }));
    EXPECT_EQ(absences(0), (std::vector<std::pair<std::string, int>> { { "C", 6 }, { "D", 0 } }));
    // The survivors move up and must be renumbered: C-D goes from position 1 to 0, D's absence
    // from 3 to 1. A stale index would point at another record or past the end.
    EXPECT_EQ(r.games[0]->index, 0);
    EXPECT_EQ(r.absences[1]->index, 1);
    EXPECT_EQ(r.nrbyes(), 1);
    r.clearByeInfo();
    EXPECT_EQ(r.nrbyes(), 0);
}

TEST_F(RoundQueriesTest, ListedGamesWithOnlyUnfinishedShown)
{
    Plround& r = addRound();
    addGame(r, 0, 1, RES_WHITE_WINS);
    Game& open1 = addGame(r, 2, 3, RES_NONE);
    addGame(r, 4, 5, RES_DRAW);
    Game& open2 = addGame(r, 1, 0, RES_NONE);

    // Without the filter the list shows each game, so a list row and a game index are the same
    // number.
    EXPECT_EQ(r.listedGameCount(), 4);
    EXPECT_EQ(r.listIdx(2), 2);

    comp.showUnfinishedGamesOnly = true;
    EXPECT_EQ(r.listedGameCount(), 2);
    EXPECT_EQ(r.listedGame(0), &open1);
    EXPECT_EQ(r.listedGame(1), &open2);
    EXPECT_EQ(r.listedGame(2), nullptr);
    EXPECT_EQ(r.listedGame(-1), nullptr);
    // By game index, the number of unfinished games that come before it. For an unfinished game
    // that is its own row; finished game 2 gets row 1, the row of the next unfinished game.
    const int expected[] = { 0, 0, 1, 1 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.listIdx(i), expected[i]) << i;
    // An index outside the games gives -1, so a caller can tell it from row 0.
    EXPECT_EQ(r.listIdx(4), -1);
    EXPECT_EQ(r.listIdx(-1), -1);
}

// Flat positions run through the boards of one game before going on to the next: the boards of the
// first game are 0 and 1, the board of the second is 2.
TEST_F(RoundQueriesTest, BoardsByFlatPositionAndGamesById)
{
    Plround& r = addRound();
    Game& g1 = addGame(r, 0, 1);
    Game& g2 = addGame(r, 2, 3);
    g1.addBoard();
    g1.addBoard();
    g2.addBoard();
    g1.GameID = 10;
    g1.boards[1]->GameID = 12;
    g2.GameID = 12; // a damaged file: the board comes first
    // A board that carries the ID 0 must not be found under it: the lookup of 0 below gives null.
    g2.boards[0]->GameID = 0;

    EXPECT_EQ(r.getBoardIndex(0), g1.boards[0].get());
    EXPECT_EQ(r.getBoardIndex(2), g2.boards[0].get());
    EXPECT_EQ(r.getBoardIndex(3), nullptr);
    EXPECT_EQ(r.getBoardIndex(-1), nullptr);
    EXPECT_EQ(r.getGameByGameID(10), &g1);
    // Both this board and the second game carry 12. The boards of a game are searched before the
    // next game, so the board wins.
    EXPECT_EQ(r.getGameByGameID(12), g1.boards[1].get());
    EXPECT_EQ(r.getGameByGameID(0), nullptr);
    EXPECT_EQ(r.getGameByGameID(99), nullptr);

    // Without the two settings the two matches are counted; with both on, the three boards are.
    EXPECT_EQ(r.countBoards(), 2); // team members are not recorded
    comp.useminor = true;
    comp.useIndividuals = true;
    EXPECT_EQ(r.countBoards(), 3);

    // Numbering goes on from the competition's counter, and each game is followed by its boards
    // before the next game gets its number. Five records take the five numbers after the old
    // count.
    const int64_t before = comp.GameIDCount;
    r.resetGameIDs();
    EXPECT_EQ(g1.GameID, before + 1);
    EXPECT_EQ(g1.boards[0]->GameID, before + 2);
    EXPECT_EQ(g1.boards[1]->GameID, before + 3);
    EXPECT_EQ(g2.GameID, before + 4);
    EXPECT_EQ(g2.boards[0]->GameID, before + 5);
}

// The bye and the white player of the game share position 2 of pool 1 on purpose, which shows who
// is found first when both claim a place.
TEST_F(RoundQueriesTest, AmsterdamPlayersByPoolPosition)
{
    Plround& r = addRound();
    Game& gm = addGame(r, 0, 1);
    gm.pool = 1;
    gm.whiteidx = 2;
    gm.blackidx = 3;
    Absence& bye = addAbs(r, 5, 5);
    bye.pool = 1;
    bye.absidx = 2;

    EXPECT_EQ(r.getAmstPlayer(1, 3), -1); // not the Amsterdam system
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    EXPECT_EQ(r.getAmstPlayer(1, 2), 5); // the bye first
    EXPECT_EQ(r.getAmstPlayer(1, 3), 1);
    // Nobody holds a place in pool 0, which gives -1 just as the wrong pairing system does.
    EXPECT_EQ(r.getAmstPlayer(0, 2), -1);
    // With reason 0 the absence no longer holds a place in the pool, so position 2 falls to the
    // white player of the game, index 0.
    bye.reason = 0;
    EXPECT_EQ(r.getAmstPlayer(1, 2), 0);
}

// The first argument is the team, the second the member within it; the text comes from the board
// on which that member sits and from his side of it.
TEST_F(RoundQueriesTest, MemberResultsOverTheTeamsBoards)
{
    Player& a = *g.player(0);
    Player& b = *g.player(1);
    for (int i = 0; i < 2; ++i) {
        a.addIndividual();
        b.addIndividual();
    }
    Plround& r = addRound();
    Game& m = addGame(r, 0, 1);
    for (int i = 0; i < 2; ++i) {
        // The boards are crossed: 0 against 1, then 1 against 0. For the black team member and
        // board numbers differ, so a lookup by board position would give the wrong text.
        Board& bd = *m.boards[size_t(m.addBoard())];
        bd.whitenr = i;
        bd.blacknr = 1 - i;
        bd.reslt = i == 0 ? 1 : 3; // white wins, black wins
    }
    EXPECT_EQ(r.individualResultText(0, 0), TXT_BOARDSCORE[size_t(m.boards[0]->whiteResult())]);
    EXPECT_EQ(r.individualResultText(1, 0), TXT_BOARDSCORE[size_t(m.boards[1]->blackResult())]);
    EXPECT_EQ(r.individualResultText(1, 1), TXT_BOARDSCORE[size_t(m.boards[0]->blackResult())]);
    // Player 2 has no match in this round, so the text is empty.
    EXPECT_EQ(r.individualResultText(2, 0), "");
}

// A read-only session whose colour preferences a test sets: pref[a][b] for
// the pair, and the colour its settings pick when the pair has none.
class PresetSession : public PairingView
{
public:
    // The table starts without preferences, so a pair falls back on the settings unless a test
    // fills its entry. The size must cover each player index in use, since colPref looks up
    // without a range check.
    explicit PresetSession(int n)
        : pref(size_t(n), std::vector<Colour>(size_t(n), Colour::None))
    {
    }
    int pairinground() const override
    {
        return 0;
    }
    int nravail() const override
    {
        return 0;
    }
    void setNravail(int) override
    {
    }
    int avail(int) const override
    {
        return 0;
    }
    void setAvail(int, int) override
    {
    }
    int floatType(int) const override
    {
        return 0;
    }
    Colour colPref(int a, int b) const override
    {
        return pref[size_t(a)][size_t(b)];
    }
    bool canBye(int) const override
    {
        return false;
    }
    // Notes the index of the game it was asked about, which shows later which games reached the
    // settings. The test must set the list before the round gets here.
    Colour pickColorOnSettings(int, int, bool, int gidx, int& rsn) override
    {
        rsn = 10;
        picked->push_back(gidx);
        return settingsColor;
    }
    std::vector<std::vector<Colour>> pref;
    Colour settingsColor = Colour::White;
    std::vector<int>* picked = nullptr; // outlives the session, which the round closes
};

class OneSession : public PairingServices
{
public:
    explicit OneSession(std::unique_ptr<PresetSession> s)
        : session(std::move(s))
    {
    }
    std::unique_ptr<PairingView> openSession(GroupBase&, int rd, bool pairOnPeriod) override
    {
        openedFor = rd;
        onPeriod = pairOnPeriod;
        // Ownership passes to the caller, so this works once; a second call would hand out null.
        // That is why the test keeps the picked list outside the session.
        return std::move(session);
    }
    bool scheveningenSchedule(int, SchevSchedule&) override
    {
        return false;
    }
    void reportScheveningen(const SchevSchedule&, const std::string&) override
    {
    }
    std::unique_ptr<PresetSession> session;
    // The starting values here and below differ from what the test expects, 0 and false, so the
    // test fails if no session is opened.
    int openedFor = -1;
    bool onPeriod = true;
};

// Four games, one for each way through: swapped by preference, kept because fixed, kept because it
// has a result, and swapped by the settings.
TEST_F(RoundQueriesTest, OptimizeColorsSwapsFreeGamesWhoseWhiteShouldHaveBlack)
{
    Plround& r = addRound();
    addGame(r, 0, 1, RES_NONE).gametype = 1; // preference: swap
    addGame(r, 2, 3, RES_NONE).gametype = 0; // fixed: stays
    addGame(r, 4, 5, RES_WHITE_WINS).gametype = 1; // has a result: stays
    Game& bySettings = addGame(r, 1, 2, RES_NONE);
    bySettings.gametype = 1;
    Board& bd = *bySettings.boards[size_t(bySettings.addBoard())];
    bd.whitenr = 0;
    bd.blacknr = 1;

    auto session = std::make_unique<PresetSession>(6);
    session->pref[0][1] = Colour::Black;
    session->pref[2][3] = Colour::Black;
    session->pref[4][5] = Colour::Black;
    session->settingsColor = Colour::Black; // the pair 1-2 has no preference
    std::vector<int> picked;
    session->picked = &picked;
    OneSession services(std::move(session));
    // The competition holds only the address of a local object, so the pointer must be cleared
    // before the test ends.
    comp.pairingServices = &services;

    dialog.setNextAnswer(Answer::Ok);
    // Games 0 and 3 change. Games 1 and 2 have the same preference for black but are left alone.
    EXPECT_EQ(r.optimizeColors(), 2);
    EXPECT_EQ(dialog.lastMessage, "2 game(s) changed");
    EXPECT_EQ(games(0),
        (std::vector<std::pair<std::string, std::string>> { { "B", "A" }, { "C", "D" }, { "E", "F" }, { "C", "B" } }));
    // Swapping the match swaps its boards too, or the members would end up under the wrong team: 0
    // and 1 become 1 and 0.
    EXPECT_EQ(bd.whitenr, 1);
    EXPECT_EQ(bd.blacknr, 0);
    // Only the pair without a preference is put to the settings; the pair of game 0 was decided by
    // its preference.
    EXPECT_EQ(picked, std::vector<int> { 3 });
    EXPECT_EQ(services.openedFor, 0);
    EXPECT_FALSE(services.onPeriod);

    // Without the pairing nothing changes, and the user hears so.
    comp.pairingServices = nullptr;
    dialog.setNextAnswer(Answer::Ok);
    EXPECT_EQ(r.optimizeColors(), 0);
    EXPECT_EQ(dialog.lastMessage, "0 game(s) changed");
}

TEST_F(RoundQueriesTest, ResultStringOfGamesAndAbsences)
{
    Plround& r = addRound();
    addGame(r, 1, 0, RES_BLACK_WINS);
    addGame(r, 0, 2, RES_NONE);
    addAbs(r, 3, 5);
    addAbs(r, 3, 22);
    // One sign for each record, in order after a leading space: the win as black gives 1, the game
    // without a result gives a dot.
    EXPECT_EQ(r.playerResultStr(*g.player(0)), " 1.");
    EXPECT_EQ(r.playerResultStr(*g.player(1)), " 0");
    EXPECT_EQ(r.playerResultStr(*g.player(3)), " b+"); // pairing bye, recorded forfeit win
    EXPECT_EQ(r.playerResultStr(*g.player(5)), " ");

    // A win as black and a pairing-allocated bye.
    Plround& r2 = addRound();
    addGame(r2, 1, 0, RES_BLACK_WINS);
    addAbs(r2, 0, 5);
    EXPECT_EQ(r2.playerResultStr(*g.player(0)), " 1b");
}

// A schedule in which member k meets member (k + j) mod s in sub-round j,
// with white in even sums.
class RotatingSchedules : public PairingServices
{
public:
    std::unique_ptr<PairingView> openSession(GroupBase&, int, bool) override
    {
        return nullptr;
    }
    // Entry [k][j] holds the opponent and colour of member k in sub-round j. With size 4, member 1
    // meets (1 + 2) mod 4 = 3 in sub-round 2 and has black, as 3 is odd. No size is refused, so
    // refusals in the test come from the round itself.
    bool scheveningenSchedule(int size, SchevSchedule& out) override
    {
        out.size = size;
        out.pairs.assign(size_t(size), std::vector<SchevSchedule::Pair>(size_t(size)));
        for (int k = 0; k < size; ++k)
            for (int j = 0; j < size; ++j)
                out.pairs[size_t(k)][size_t(j)] = { (k + j) % size, (k + j) % 2 == 0 };
        return true;
    }
    void reportScheveningen(const SchevSchedule&, const std::string& filename) override
    {
        reported = filename;
    }
    std::string reported;
};

TEST_F(RoundQueriesTest, ScheveningenBoardsFromTheSchedule)
{
    Player& a = *g.player(0);
    Player& b = *g.player(1);
    for (int i = 0; i < 4; ++i)
        b.addIndividual();
    // One member fewer than the schedule needs, so the fourth white place must come out as -1.
    for (int i = 0; i < 3; ++i)
        a.addIndividual();
    Plround& r = addRound();
    Game& m = addGame(r, 0, 1, RES_WHITE_WINS);
    m.addBoard();
    m.boards[0]->GameID = 77;
    m.boards[0]->reslt = BRES_WHITE_WINS;
    m.autoMinor = true;
    m.whiteminor = 1;

    comp.scheveningenSize = 4;
    // A refusal must leave the match as it was, with its one board; the sizes 1 and 33 below are
    // held to the same rule.
    EXPECT_FALSE(r.generateScheveningen()); // no pairing services installed
    EXPECT_EQ(m.nrBoards(), 1);

    RotatingSchedules schedules;
    comp.pairingServices = &schedules;
    comp.scheveningenSize = 1;
    EXPECT_FALSE(r.generateScheveningen());
    comp.scheveningenSize = 33;
    EXPECT_FALSE(r.generateScheveningen());
    EXPECT_EQ(m.nrBoards(), 1);
    EXPECT_EQ(m.reslt, RES_WHITE_WINS);
    EXPECT_TRUE(r.hasGameResults());

    // The match result was made on the boards replaced: it goes with them.
    comp.scheveningenSize = 4;
    ASSERT_TRUE(r.generateScheveningen());
    EXPECT_EQ(m.reslt, RES_NONE);
    EXPECT_DOUBLE_EQ(m.whiteminor, 0);
    EXPECT_FALSE(r.hasGameResults());
    ASSERT_EQ(m.nrBoards(), 16);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) {
            // Boards lie by sub-round, then by member. Position 7 is sub-round 1, member 3: no
            // white member, black (3 + 1) mod 4 = 0, and colours not reversed because the sum 4 is
            // even.
            const Board& bd = *m.boards[size_t(j * 4 + k)];
            EXPECT_EQ(bd.index, j * 4 + k);
            EXPECT_EQ(bd.whitenr, k < 3 ? k : -1) << j << " " << k;
            EXPECT_EQ(bd.blacknr, (k + j) % 4);
            // The first team's member stays in whitenr even when the schedule gives him black;
            // this flag alone records the reversed colours.
            EXPECT_EQ(bd.colReversed, (k + j) % 2 != 0);
            // The board with ID 77 is gone, and the new boards wait for a number of their own.
            EXPECT_EQ(bd.GameID, 0);
        }
    EXPECT_EQ(schedules.reported, ""); // only with the settings' flag 4096

    settings.flags |= 4096;
    ASSERT_TRUE(r.generateScheveningen());
    EXPECT_EQ(schedules.reported, settings.datadir + "/Scheveningen.txt");
    // The schedules are a local object, gone before the fixture's competition, which must not keep
    // their address.
    comp.pairingServices = nullptr;
}

TEST_F(RoundQueriesTest, AccelerationsWalkTheAvailablePlayersInPairingNumberOrder)
{
    comp.pairingsyst = SYSTEM_SWISS;
    comp.setSimpleAcceleration();
    Plround& r = addRound();
    addAbs(r, 2, 0); // C is absent: he takes the place of the next player

    // The pairing numbers put F first and A last.
    for (int i = 0; i < 6; ++i)
        g.player(i)->pairingnr = 5 - i;
    // The pairing numbers were written straight into the players, so the order built from them has
    // to be renewed before the round walks it.
    g.rebuildPairingNr();

    // The six players less the absent C; the number returned is also the size passed to getAccel
    // below.
    ASSERT_EQ(r.getAccelerations(), 5);
    // The walk goes F, E, D, B, A, at places 0 to 4. C does not use up a place, so B is at 3 and
    // not at 4.
    const int places[] = { 4, 3, 2, 2, 1, 0 }; // by player index; C shares D's place
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(g.player(i)->accel, comp.getAccel(0, 5, places[i])) << i;
    // Guards the loop above, which would also pass if each place had the same acceleration.
    EXPECT_GT(g.player(5)->accel, g.player(0)->accel);

    // The argument is a factor on each player's acceleration: 1 puts it on the score, -1 takes it
    // off again, so the two calls must cancel out.
    r.addAccelerations(1);
    EXPECT_DOUBLE_EQ(g.player(5)->score, g.player(5)->accel);
    r.addAccelerations(-1);
    EXPECT_DOUBLE_EQ(g.player(5)->score, 0);

    // The history of the round keeps what was given.
    EXPECT_EQ(r.saveAccelHist(), 5);
    // Wiped first, so that the value checked next can only have come from the round's history.
    for (const auto& p : g.players)
        p->accel = 0;
    r.getAccelHist();
    EXPECT_DOUBLE_EQ(g.player(5)->accel, comp.getAccel(0, 5, 0));
    r.clearAccelHist();
    r.getAccelHist();
    EXPECT_DOUBLE_EQ(g.player(5)->accel, 0);

    // Round 3 lies outside the rule: no accelerations at all.
    addRound();
    addRound();
    // Index 2 is the third round.
    EXPECT_EQ(g.rounds[2]->getAccelerations(), 0);
    EXPECT_DOUBLE_EQ(g.player(5)->accel, 0);
}

} // namespace
