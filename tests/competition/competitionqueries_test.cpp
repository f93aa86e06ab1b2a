/*
 * Checks the answers a Competition gives about itself as a whole: texts for its settings, game
 * ids, totals over its groups and whether it may close. Each test works on a fresh Competition,
 * which starts out with one group, and the generate helpers add players, rounds and games where
 * they are needed. GameIdTest prepares one layout for both the numbering test and the lookup test,
 * which call resetGameIDs before using an id. The closing tests give DialogForm an answer in
 * advance and read back the question it last showed.
 */
#include "competition/competition.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "records/board.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <string>
#include <vector>

namespace {

using QueriesTest = CompetitionTest;

// ---------------------------------------------------------------- pairing-system texts and accelerations

TEST_F(QueriesTest, PairingSystemTextNamesLadderOrKeizerByTheScoreFormula)
{
    Competition comp;
    struct Case
    {
        PairingSystem system;
        int formula;
        const char* text;
    };
    // Under SYSTEM_KEIZER the formula number picks the text: 0 and 3 give Ladder, 1 and 6 give
    // Keizer. The last two rows cast numbers that belong to none of the systems above them and
    // expect an empty text.
    const Case cases[] = {
        { SYSTEM_SWISS, 1, "Swiss" },
        { SYSTEM_KEIZER, 0, "Ladder" },
        { SYSTEM_KEIZER, 3, "Ladder" },
        { SYSTEM_KEIZER, 1, "Keizer" },
        { SYSTEM_KEIZER, 6, "Keizer" },
        { SYSTEM_ROBIN, 1, "Round Robin" },
        { SYSTEM_KNOCKOUT, 0, "Knock Out" },
        { PairingSystem(7), 0, "" },
        { PairingSystem(-1), 0, "" },
    };
    for (const Case& c : cases) {
        comp.pairingsyst = c.system;
        comp.ScoreFormula = c.formula;
        EXPECT_EQ(comp.pairingSystemText(), c.text) << int(c.system) << "/" << c.formula;
    }
    // A language file renames the two by their text numbers.
    ASSERT_TRUE(setTextByNumber(166, "Keizer-systeem"));
    comp.pairingsyst = SYSTEM_KEIZER;
    comp.ScoreFormula = 2;
    EXPECT_EQ(comp.pairingSystemText(), "Keizer-systeem");
}

TEST_F(QueriesTest, LastAccelerationRoundIsTheLatestRuleUnderSwissAndLadderOnly)
{
    Competition comp;
    comp.pairingsyst = SYSTEM_SWISS;
    EXPECT_EQ(comp.lastAccelerationRound(), -1); // no rule
    // The largest lastRound is added second, so neither taking the first rule nor taking the last
    // one would give 5.
    for (int last : { 2, 5, 3 })
        comp.accelerations[size_t(comp.addAcceleration())]->lastRound = last;
    EXPECT_EQ(comp.lastAccelerationRound(), 5);
    comp.pairingsyst = SYSTEM_KEIZER;
    EXPECT_EQ(comp.lastAccelerationRound(), 5);
    // The three rules are still present, so -1 now comes from the pairing system and not from a
    // lack of rules.
    for (PairingSystem system : { SYSTEM_ROBIN, SYSTEM_AMSTERDAM, SYSTEM_MANUAL, SYSTEM_AMALFI, SYSTEM_KNOCKOUT }) {
        comp.pairingsyst = system;
        EXPECT_EQ(comp.lastAccelerationRound(), -1) << int(system);
    }
}

TEST_F(QueriesTest, FederationNameOfTheCompetitionsCountry)
{
    // The names come from the application's country list, so it is filled before the first one is
    // asked for.
    app->countries().readItems(std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat");
    Competition comp;
    comp.countrycode = "nl";
    comp.fedtype = CTRY_FIDE;
    // -1 falls back on the competition's own fedtype, here FIDE with NED. A type passed in goes
    // before it: CTRY_ISO gives NLD while fedtype is still CTRY_FIDE.
    EXPECT_EQ(comp.getFedName(-1), "NED");
    EXPECT_EQ(comp.getFedName(CTRY_ISO), "NLD");
    comp.countrycode = "xx";
    EXPECT_EQ(comp.getFedName(-1), "");
}

// ---------------------------------------------------------------- game ids

// Two groups: a team match round in the first (two matches of two boards),
// a plain game in the second.
struct GameIdTest : CompetitionTest
{
    Competition comp;
    // A Competition already has one group, so a single addgroup makes two. Four players are enough
    // for the pairs 0-1 and 2-3, which 2 * m and 2 * m + 1 give for m = 0 and 1.
    GameIdTest()
    {
        comp.addgroup();
        for (const auto& g : comp.groups)
            for (int i = 0; i < 4; ++i)
                generate::addPlayer(*g);
        Plround& r = generate::addRound(*comp.groups[0]);
        for (int m = 0; m < 2; ++m) {
            Game& match = generate::addGame(r, 2 * m, 2 * m + 1, 0);
            match.addBoard();
            match.addBoard();
        }
        generate::addGame(generate::addRound(*comp.groups[1]), 0, 1, 0);
    }
};

TEST_F(GameIdTest, ResetNumbersEveryGameBeforeItsBoardsFrom1001)
{
    // The first match gets 1001 and its boards 1002 and 1003, the second match 1004 and its boards
    // 1005 and 1006, and the count runs on into the second group with 1007. GameIDCount keeps the
    // last number given out, so the next new id is 1008.
    comp.resetGameIDs();
    const Plround& r = *comp.groups[0]->rounds[0];
    const std::vector<int64_t> ids = { r.games[0]->GameID, r.games[0]->boards[0]->GameID, r.games[0]->boards[1]->GameID,
        r.games[1]->GameID, r.games[1]->boards[0]->GameID, r.games[1]->boards[1]->GameID,
        comp.groups[1]->rounds[0]->games[0]->GameID };
    EXPECT_EQ(ids, (std::vector<int64_t> { 1001, 1002, 1003, 1004, 1005, 1006, 1007 }));
    EXPECT_EQ(comp.GameIDCount, 1007);
    EXPECT_EQ(comp.getNewGameID(), 1008);
}

TEST_F(GameIdTest, GameByIdSearchesEveryGroupForGamesAndBoards)
{
    comp.resetGameIDs();
    const Plround& r = *comp.groups[0]->rounds[0];
    EXPECT_EQ(comp.getGameByGameID(1004), r.games[1].get());
    EXPECT_EQ(comp.getGameByGameID(1006), r.games[1]->boards[1].get());
    EXPECT_EQ(comp.getGameByGameID(1007), comp.groups[1]->rounds[0]->games[0].get());
    // 1000 and 1008 lie directly outside the range given out, which catches a search that is off
    // by one.
    for (int64_t missing : { int64_t(0), int64_t(1000), int64_t(1008), int64_t(-1) })
        EXPECT_EQ(comp.getGameByGameID(missing), nullptr) << missing;
}

// ---------------------------------------------------------------- aggregates over the groups

TEST_F(QueriesTest, StartedResultsAndEmptyLookAtEveryGroup)
{
    Competition comp;
    // The group that a Competition starts with has to go first, or the case without groups could
    // not be reached.
    comp.groups.clear();
    EXPECT_TRUE(comp.isEmpty()); // no groups at all
    EXPECT_FALSE(comp.hasStarted());
    EXPECT_FALSE(comp.hasResults());
    comp.addgroup();
    comp.addgroup();
    for (const auto& g : comp.groups)
        for (int i = 0; i < 2; ++i)
            generate::addPlayer(*g);
    // This round stays without games to the end, so the answers below can only change through the
    // second group.
    generate::addRound(*comp.groups[0]);
    EXPECT_TRUE(comp.isEmpty()); // a round without records
    Plround& r = generate::addRound(*comp.groups[1]);
    Game& g = generate::addGame(r, 0, 1, 0);
    g.gametype = 0; // a fixed game starts nothing
    EXPECT_FALSE(comp.isEmpty());
    EXPECT_FALSE(comp.hasStarted());
    EXPECT_FALSE(comp.hasResults());
    // Start and result are separate steps: a game type other than 0 is enough to count as started,
    // while results wait until reslt is set.
    g.gametype = 1;
    EXPECT_TRUE(comp.hasStarted());
    EXPECT_FALSE(comp.hasResults());
    g.reslt = 1;
    EXPECT_TRUE(comp.hasResults());
}

TEST_F(QueriesTest, PicturesByeMemoryAndStartRatingsOverAllGroups)
{
    Competition comp;
    comp.addgroup();
    for (const auto& g : comp.groups) {
        Player& p = generate::addPlayer(*g);
        p.pict.setDataSize(8);
        p.individuals[size_t(p.addIndividual())]->pict.setDataSize(8);
        p.individuals[size_t(p.addIndividual())]->initrating = 2000;
        p.individuals[size_t(p.addIndividual())]->initrating = 1902;
        generate::addRound(*g).byes = { 0 };
    }
    EXPECT_EQ(comp.countImages(true), 2);
    // The argument asks for the members' pictures as well, but they count only with these switches
    // on: true gave 2 above and gives 4 now, while false stays at 2.
    comp.useminor = comp.useIndividuals = true;
    EXPECT_EQ(comp.countImages(false), 2);
    EXPECT_EQ(comp.countImages(true), 4);

    // The mean is (2000 + 1902) / 2 = 1951. The member with only a picture was given no rating and
    // must stay out, as dividing by three would give about 1301.
    comp.calcPlayerStartRatings();
    comp.clearByeInfo();
    for (const auto& g : comp.groups) {
        EXPECT_EQ(g->players[0]->initrating, 1951) << g->index; // the rated members' mean, rounded
        EXPECT_EQ(g->rounds[0]->nrbyes(), 0) << g->index;
    }
}

TEST_F(QueriesTest, FindPlayerTakesTheFirstHitInGroupOrderAndSkipsTheExcepted)
{
    Competition comp;
    comp.addgroup();
    comp.addgroup();
    // The first group stays without players, so the search has to pass an empty group. Both
    // players have the same name, so the excepted one must be matched as an object; matched by
    // name, the second would be skipped too.
    for (int gi : { 1, 2 }) {
        Player& p = generate::addPlayer(*comp.groups[size_t(gi)]);
        p.firstName = "Anna";
        p.famName = "Visser";
    }
    Rated* first = comp.groups[1]->players[0].get();
    Rated* second = comp.groups[2]->players[0].get();
    EXPECT_EQ(comp.findPlayer("Anna", "Visser", "", false, nullptr), first);
    EXPECT_EQ(comp.findPlayer("Anna", "Visser", "", false, first), second);
    EXPECT_EQ(comp.findPlayer("Bram", "Visser", "", false, nullptr), nullptr);
}

// ---------------------------------------------------------------- closing

TEST_F(QueriesTest, CanCloseAsksOnlyWhenChangedAndFollowsTheAnswer)
{
    Competition comp;
    int saves = 0;
    bool saveWorks = true;
    // The lambda holds both variables by reference, so each row below decides how the save ends
    // without setting a new callback.
    comp.saveComp = [&](Competition&) {
        ++saves;
        return saveWorks;
    };
    comp.markSaved();
    DialogForm->lastMessage.clear();
    EXPECT_TRUE(comp.canClose("Save it?"));
    EXPECT_EQ(DialogForm->lastMessage, ""); // nothing asked

    comp.markChanged();
    struct Case
    {
        Answer answer;
        bool works;
        bool result;
        int saves;
    };
    // After Save the callback's return value becomes the answer, so a failed save keeps the
    // competition open. Neither Discard nor a save through the callback clears the changed mark,
    // and the rows after them depend on that to be asked again.
    const Case cases[] = {
        { Answer::Cancel, true, false, 0 }, { Answer::Discard, true, true, 0 },
        { Answer::Save, true, true, 1 }, // saved
        { Answer::Save, false, false, 1 }, // the save failed
    };
    for (const Case& c : cases) {
        saves = 0;
        saveWorks = c.works;
        DialogForm->setNextAnswer(c.answer);
        EXPECT_EQ(comp.canClose("Save it?"), c.result) << int(c.answer);
        EXPECT_EQ(saves, c.saves) << int(c.answer);
    }
    // Without a window the console gives the default answer: cancel.
    EXPECT_FALSE(comp.canClose("Save it?"));
    EXPECT_EQ(DialogForm->lastMessage, "Save it?");
}

TEST_F(QueriesTest, CanCloseWithoutSaveCommandWritesTheFile)
{
    Competition comp;
    // saveComp is not set here, so canClose has to write to this name itself and clear the changed
    // mark.
    comp.filename = path("closing.ovd");
    comp.markChanged();
    DialogForm->setNextAnswer(Answer::Save);
    EXPECT_TRUE(comp.canClose("Save it?"));
    EXPECT_FALSE(comp.changed());
    EXPECT_FALSE(readBytes(comp.filename).empty());
}

} // namespace
