/*
 * Checks that a CompGroup comes back unchanged after being written as XML and read again, and that
 * reading repairs damaged data instead of failing on it. GroupTest holds one Competition and one
 * file name that write() and read() share, so a test fills the file first and reads it after.
 * fullGroup() builds a group with a broad mix of records, and expectSameGroup compares it with the
 * copy read back. expectConsistent checks the rules that hold for a group after reading, however
 * broken its text was. Other tests call the smaller queries and the repair methods directly.
 */
#include "competition/compgroup.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

struct GroupTest : CompetitionTest
{
    // Keeps the last message shown, which tells a test whether reading reported an error.
    TDialogForm& dialog = app->consoleDialog();
    // Groups made by read() and fullGroup() belong to the test and are not in comp.groups, yet
    // they refer back to comp. As a fixture member it outlives them, and its switches act on the
    // written group and on the copy alike.
    Competition comp;

    std::string file() const
    {
        return path("group.xml");
    }
    // Returns the written bytes so that a test can search the text, and leaves the file in place
    // for read(). A negative nrd stands for all rounds of the group.
    std::string write(CompGroup& g, SaveMode mode, int nrd = -1)
    {
        {
            // The inner block ends the writer's life before the file is read back, so the bytes
            // returned are complete.
            XmlWriter w(file(), 3, "", false);
            g.writegroup(w, mode, nrd < 0 ? g.nrrounds() : nrd, 0);
            w.finish();
        }
        return readBytes(file());
    }
    // A new group reads the file's "Group" element.
    std::unique_ptr<CompGroup> read()
    {
        // The copy gets index 0 while the group of fullGroup() has 2, so expectSameGroup does not
        // compare the group's own index.
        auto g = std::make_unique<CompGroup>(comp, 0);
        XmlReader x(file(), "", -1);
        g->readgroup(x);
        return g;
    }

    static Player& addPlayer(CompGroup& g, const std::string& name)
    {
        // The index is taken before the vector grows, so it equals the player's place. The player
        // lives behind a unique_ptr, so the returned reference stays valid while others are added.
        g.players.push_back(std::make_unique<Player>(g, g.nrplayers()));
        g.players.back()->firstName.clear();
        g.players.back()->famName = name;
        return *g.players.back();
    }
    static Plround& addRound(CompGroup& g)
    {
        g.rounds.push_back(makeOwned<Plround>(g, g.nrrounds()));
        return *g.rounds.back();
    }
    static Game& addGame(Plround& r, int white, int black, int res)
    {
        // addgame returns the place of the new game. The player numbers are stored unchecked,
        // which lets a test name a player that does not exist.
        Game& g = *r.games[size_t(r.addgame())];
        g.whitenr = white;
        g.blacknr = black;
        g.reslt = res;
        return g;
    }
    static Absence& addAbs(Plround& r, int player, int reason)
    {
        Absence& a = *r.absences[size_t(r.addabsence())];
        a.playernr = player;
        a.reason = reason;
        return a;
    }

    // A team group of four teams with members, two rounds with games,
    // boards, absences with boards and byes, two prohibited pairs, two
    // McMahon rules.
    std::unique_ptr<CompGroup> fullGroup()
    {
        // These switches stay set on comp after this method returns, so a later read() works under
        // the same settings as the write before it.
        comp.useminor = true;
        comp.useIndividuals = true;
        comp.useAbsMinor = true;
        comp.useAbsIndividuals = true;
        auto g = std::make_unique<CompGroup>(comp, 2);
        // The quotes show whether text comes back the same after any escaping in the file.
        g->groupName = "Masters \"A\"";
        g->boards = 2;
        g->tgtrounds = 7;
        g->altseed = 1;
        g->groupMemo.addLine("group note");
        for (const char* name : { "Ajax", "Bishops", "Castles", "Dragons" }) {
            Player& p = addPlayer(*g, name);
            // Three members for two boards, so member numbers run from 0 to 2 and one member can
            // be left out of a match.
            for (int m = 0; m < 3; ++m)
                p.individuals[size_t(p.addIndividual())]->famName = std::string(name) + std::to_string(m);
        }
        // The numbers of teams 0 and 2 trade places, so all four remain a permutation. A number
        // used twice would be changed on reading, and the comparison with the copy would fail.
        g->players[0]->pairingnr = 2;
        g->players[2]->pairingnr = 0;
        // The -1 leaves the second pair half filled in. Reading has to keep such a pair and may
        // drop only one that names a player who is not there.
        for (auto [a, b] : Pairs { { 0, 3 }, { 2, -1 } }) {
            g->playerProhibiteds.push_back(std::make_unique<PlayerProhibited>(g->nrPlayerProhibiteds()));
            g->playerProhibiteds.back()->player1 = a;
            g->playerProhibiteds.back()->player2 = b;
        }
        McMahonRule& linear = *g->mcMahonRules[size_t(g->addMcMahon())];
        linear.ruletype = 1;
        linear.minRating = 1200;
        linear.maxRating = 2100;
        linear.catList.items = "01";
        // Both corrections are exact in binary and short in decimal, so EXPECT_EQ can compare them
        // after the trip through text.
        linear.correction = -1.5;
        linear.correction2 = 2.25;
        McMahonRule& formula = *g->mcMahonRules[size_t(g->addMcMahon())];
        formula.ruletype = 2;
        // The formula contains a '>' and must come back as text, without being taken for the end
        // of a tag.
        formula.formula = "@ = (r - 1500) / 400 + (n > 3 ? 1 : 0)";
        Plround& r1 = addRound(*g);
        r1.name = "First";
        Game& m = addGame(r1, 0, 1, RES_WHITE_WINS);
        // These scores differ on purpose from what the two drawn boards add up to, 1.0 against
        // 0.5. The minor score test needs the difference to see whether fixMinorScores did
        // anything.
        m.whiteminor = 1.5;
        m.blackminor = 0.5;
        for (auto [w, b] : Pairs { { 0, 2 }, { 1, -1 } }) {
            Board& bd = *m.boards[size_t(m.addBoard())];
            bd.whitenr = w;
            bd.blacknr = b;
            bd.reslt = BRES_DRAW;
        }
        // With teams 0 and 1 playing, team 2 absent and team 3 given the bye, the round accounts
        // for each team once. The absence has a board of its own, which names member 1 of team 2.
        Absence& a = addAbs(r1, 2, ABS_WITH_MSG);
        a.boards[size_t(a.addBoard())]->playernr = 1;
        addAbs(r1, 3, ABS_PAIRING_BYE);
        r1.byes = { 3 };
        Plround& r2 = addRound(*g);
        addGame(r2, 3, 2, RES_DRAW);
        addGame(r2, 1, 0, RES_NONE);
        for (const auto& r : g->rounds)
            for (const auto& gm : r->games) {
                // A game takes its id before its boards do, so the first match gets a lower number
                // than its two boards. expectSameGroup compares the ids of the games, so they have
                // to be set before the group is written.
                gm->GameID = comp.getNewGameID();
                for (const auto& b : gm->boards)
                    b->GameID = comp.getNewGameID();
            }
        // Both selections are valid places other than 0 and -1, so a copy that fell back on a
        // default would be noticed.
        g->actplayer = 1;
        g->actRound = 1;
        return g;
    }
};

// Every stored field of two groups compared one by one; records by the
// fields that tie them to players and members.
void expectSameGroup(const CompGroup& a, const CompGroup& b)
{
    EXPECT_EQ(a.groupName, b.groupName);
    EXPECT_EQ(a.boards, b.boards);
    EXPECT_EQ(a.tgtrounds, b.tgtrounds);
    EXPECT_EQ(a.altseed, b.altseed);
    EXPECT_EQ(a.groupMemo.Lines, b.groupMemo.Lines);
    EXPECT_EQ(a.actplayer, b.actplayer);
    EXPECT_EQ(a.actRound, b.actRound);
    // The counts are asserted before each loop because the loop uses one index for both groups. A
    // failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(a.nrplayers(), b.nrplayers());
    for (int i = 0; i < a.nrplayers(); ++i) {
        const Player& p = *a.players[size_t(i)];
        const Player& q = *b.players[size_t(i)];
        // Only the index in b is checked, since b is the group that was read and had to number its
        // records itself.
        EXPECT_EQ(q.index, i);
        EXPECT_EQ(p.famName, q.famName);
        EXPECT_EQ(p.firstName, q.firstName);
        EXPECT_EQ(p.pairingnr, q.pairingnr);
        ASSERT_EQ(p.nrIndividuals(), q.nrIndividuals());
        for (int m = 0; m < p.nrIndividuals(); ++m)
            EXPECT_EQ(p.individuals[size_t(m)]->famName, q.individuals[size_t(m)]->famName);
    }
    ASSERT_EQ(a.nrPlayerProhibiteds(), b.nrPlayerProhibiteds());
    for (int i = 0; i < a.nrPlayerProhibiteds(); ++i) {
        EXPECT_EQ(b.playerProhibiteds[size_t(i)]->index, i);
        EXPECT_EQ(a.playerProhibiteds[size_t(i)]->player1, b.playerProhibiteds[size_t(i)]->player1);
        EXPECT_EQ(a.playerProhibiteds[size_t(i)]->player2, b.playerProhibiteds[size_t(i)]->player2);
    }
    ASSERT_EQ(a.nrMcMahonRules(), b.nrMcMahonRules());
    for (int i = 0; i < a.nrMcMahonRules(); ++i) {
        const McMahonRule& r = *a.mcMahonRules[size_t(i)];
        const McMahonRule& s = *b.mcMahonRules[size_t(i)];
        EXPECT_EQ(s.index, i);
        EXPECT_EQ(r.ruletype, s.ruletype);
        EXPECT_EQ(r.minRating, s.minRating);
        EXPECT_EQ(r.maxRating, s.maxRating);
        EXPECT_EQ(r.catList.items, s.catList.items);
        EXPECT_EQ(r.correction, s.correction);
        EXPECT_EQ(r.correction2, s.correction2);
        EXPECT_EQ(r.formula, s.formula);
    }
    ASSERT_EQ(a.nrrounds(), b.nrrounds());
    for (int i = 0; i < a.nrrounds(); ++i) {
        const Plround& r = *a.rounds[size_t(i)];
        const Plround& s = *b.rounds[size_t(i)];
        EXPECT_EQ(s.index, i);
        EXPECT_EQ(r.name, s.name);
        ASSERT_EQ(r.nrgames(), s.nrgames());
        for (int k = 0; k < r.nrgames(); ++k) {
            const Game& g = *r.games[size_t(k)];
            const Game& h = *s.games[size_t(k)];
            EXPECT_EQ(g.whitenr, h.whitenr);
            EXPECT_EQ(g.blacknr, h.blacknr);
            EXPECT_EQ(g.reslt, h.reslt);
            EXPECT_EQ(g.whiteminor, h.whiteminor);
            EXPECT_EQ(g.blackminor, h.blackminor);
            EXPECT_EQ(g.GameID, h.GameID);
            ASSERT_EQ(g.nrBoards(), h.nrBoards());
            for (int n = 0; n < g.nrBoards(); ++n) {
                EXPECT_EQ(g.boards[size_t(n)]->whitenr, h.boards[size_t(n)]->whitenr);
                EXPECT_EQ(g.boards[size_t(n)]->blacknr, h.boards[size_t(n)]->blacknr);
                EXPECT_EQ(g.boards[size_t(n)]->reslt, h.boards[size_t(n)]->reslt);
            }
        }
        ASSERT_EQ(r.nrabsences(), s.nrabsences());
        for (int k = 0; k < r.nrabsences(); ++k) {
            const Absence& x = *r.absences[size_t(k)];
            const Absence& y = *s.absences[size_t(k)];
            EXPECT_EQ(x.playernr, y.playernr);
            EXPECT_EQ(x.reason, y.reason);
            ASSERT_EQ(x.nrBoards(), y.nrBoards());
            for (int n = 0; n < x.nrBoards(); ++n)
                EXPECT_EQ(x.boards[size_t(n)]->playernr, y.boards[size_t(n)]->playernr);
        }
        EXPECT_EQ(r.byes, s.byes);
    }
}

// What every group holds after reading, whatever the file: each index a
// position of its array, each player reference a player, each member
// reference a member or -1, pairing numbers a permutation, the order arrays
// as long as the players.
void expectConsistent(const CompGroup& g)
{
    // ASSERT is used throughout because later lines index arrays and follow pointers that the
    // earlier ones have checked.
    const int n = g.nrplayers();
    for (int i = 0; i < n; ++i) {
        const Player& p = *g.players[size_t(i)];
        ASSERT_EQ(p.index, i);
        ASSERT_GE(p.pairingnr, 0);
        ASSERT_LT(p.pairingnr, n);
        // The group's array is the inverse of the players' numbers: players holding 1, 0, 2 need
        // the array 1, 0, 2, and players holding 1, 2, 0 need 2, 0, 1. Two players with the same
        // number cannot both pass, which proves the permutation.
        ASSERT_EQ(g.pairingnr[size_t(p.pairingnr)], i);
    }
    for (const IntArray* a :
        { &g.ranking, &g.valuerank, &g.variantrank, &g.pairingrank, &g.pairingnr, &g.namerank, &g.posdifrank })
        ASSERT_EQ(int(a->size()), n);
    // Follows the team's pointer, so a team number must be known to name a player before it is
    // passed in. -1 stands for a board without a member.
    auto member = [&](int team, int m) { return m == -1 || (m >= 0 && m < g.player(team)->nrIndividuals()); };
    for (int i = 0; i < g.nrrounds(); ++i) {
        const Plround& r = *g.rounds[size_t(i)];
        ASSERT_EQ(r.index, i);
        for (int k = 0; k < r.nrgames(); ++k) {
            const Game& gm = *r.games[size_t(k)];
            ASSERT_EQ(gm.index, k);
            // g.player gives a null pointer for a number outside the list. A game must name two
            // players, whereas a prohibited pair below may hold -1.
            ASSERT_NE(g.player(gm.whitenr), nullptr);
            ASSERT_NE(g.player(gm.blacknr), nullptr);
            for (const auto& b : gm.boards) {
                ASSERT_TRUE(member(gm.whitenr, b->whitenr));
                ASSERT_TRUE(member(gm.blacknr, b->blacknr));
            }
        }
        for (int k = 0; k < r.nrabsences(); ++k) {
            const Absence& a = *r.absences[size_t(k)];
            ASSERT_EQ(a.index, k);
            ASSERT_NE(g.player(a.playernr), nullptr);
            ASSERT_GE(a.reason, 0);
            ASSERT_LT(a.reason, ABS_COUNT);
            for (const auto& b : a.boards)
                ASSERT_TRUE(member(a.playernr, b->playernr));
        }
        for (int b : r.byes)
            ASSERT_NE(g.player(b), nullptr);
    }
    for (const auto& p : g.playerProhibiteds) {
        ASSERT_TRUE(p->player1 == -1 || g.player(p->player1));
        ASSERT_TRUE(p->player2 == -1 || g.player(p->player2));
    }
    // -1 means nothing selected, and in a group without players or rounds it is the only value
    // that passes.
    ASSERT_GE(g.actplayer, -1);
    ASSERT_LT(g.actplayer, n);
    ASSERT_GE(g.actRound, -1);
    ASSERT_LT(g.actRound, g.nrrounds());
}

// ---------------------------------------------------------------- a new group

TEST_F(GroupTest, NewGroupTakesItsNumberInItsName)
{
    comp.addgroup();
    // One group exists already, so the second call returns index 2, and the name counts from 1:
    // Group 3.
    const int idx = comp.addgroup();
    const CompGroup& g = *comp.groups[size_t(idx)];
    EXPECT_EQ(g.index, 2);
    EXPECT_EQ(g.groupName, "Group 3");
    EXPECT_EQ(g.tgtrounds, 9);
    EXPECT_EQ(g.boards, 1);
    // A new group may start with either seed, so the test accepts both.
    EXPECT_TRUE(g.altseed == 0 || g.altseed == 1);
    EXPECT_EQ(g.actRound, -1);
    EXPECT_EQ(g.actplayer, -1);
    EXPECT_EQ(&g.comp(), &comp);
}

TEST_F(GroupTest, RoundsFollowRankLayouts)
{
    CompGroup& g = *comp.groups[0];
    Plround& r = addRound(g);
    r.roundLayout = 2;
    EXPECT_TRUE(g.rankLayoutInUse(2));
    EXPECT_FALSE(g.rankLayoutInUse(1));
    // Removing layout 1 moves the later layouts down one place, so a round that used 2 must now
    // say 1 to keep the same layout.
    g.remRankLayout(1);
    EXPECT_EQ(r.roundLayout, 1);
    EXPECT_TRUE(comp.rankLayoutInUse(1));
}

TEST_F(GroupTest, GamesPerPool)
{
    const CompGroup& g = *comp.groups[0];
    // Everyone meets everyone once: 8 * 7 / 2 = 28 and 7 * 6 / 2 = 21.
    EXPECT_EQ(g.gamesPerPool(8), 28);
    EXPECT_EQ(g.gamesPerPool(7), 21);
}

// ---------------------------------------------------------------- the element

TEST_F(GroupTest, FullSaveRoundTripsTheGroup)
{
    auto g = fullGroup();
    // These three modes all have to keep every field that expectSameGroup looks at. Export is left
    // out because it writes a shorter list.
    for (SaveMode mode : { SaveMode::Normal, SaveMode::WebCopy, SaveMode::SensitiveCopy }) {
        write(*g, mode);
        auto back = read();
        expectSameGroup(*g, *back);
        expectConsistent(*back);
    }
    // One check after the loop covers all three modes, as a message from any of them would still
    // be there.
    EXPECT_EQ(dialog.lastMessage, "");
}

TEST_F(GroupTest, WrittenSelectionAndRoundCount)
{
    auto g = fullGroup();
    // A selection of -1 is not written at all, and a group that finds no such element keeps its
    // own -1.
    g->actRound = -1;
    const std::string text = write(*g, SaveMode::Normal, 1);
    EXPECT_EQ(text.find("<ActRound>"), std::string::npos);
    EXPECT_NE(text.find("<ActPlayer>1</ActPlayer>"), std::string::npos);
    EXPECT_NE(text.find("<NrRounds>1</NrRounds>"), std::string::npos);
    auto back = read();
    EXPECT_EQ(back->nrrounds(), 1);
    EXPECT_EQ(back->actRound, -1);
}

TEST_F(GroupTest, ExportWritesTheMembersAsStandingsWithoutRounds)
{
    CompGroup& g = *comp.groups[0];
    // Ten players less P3 and P7 leave eight. With P3 gone, P4 moves to place 3, which the last
    // line of the test checks.
    for (int i = 0; i < 10; ++i)
        addPlayer(g, "P" + std::to_string(i)).defaultstatus = (i == 3 || i == 7) ? PDS_NO_MEMBER : 0;
    addGame(addRound(g), 0, 1, RES_DRAW);
    // The group has one round and write() passes that count on, so the zero in the text comes from
    // the export mode.
    const std::string text = write(g, SaveMode::Export);
    EXPECT_NE(text.find("<NrPlayers>8</NrPlayers>"), std::string::npos);
    EXPECT_NE(text.find("<NrRounds>0</NrRounds>"), std::string::npos);
    EXPECT_EQ(text.find("<Round>"), std::string::npos);
    EXPECT_EQ(text.find("<Prohibited>"), std::string::npos);
    EXPECT_EQ(text.find("<McMahonRule>"), std::string::npos);
    auto back = read();
    ASSERT_EQ(back->nrplayers(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(back->players[size_t(i)]->pairingnr, i); // numbered by the place in the list
    EXPECT_EQ(back->players[3]->famName, "P4");
}

TEST_F(GroupTest, OlderNamesAndUntrustedCounts)
{
    // The counts promise three prohibited pairs and nine players, while the text holds no pair and
    // one player. The records found decide, and a wrong count is not reported as an error.
    writeBytes(file(),
        "<Group><ID>5</ID><Name>Old</Name><TgtRounds>11</TgtRounds><NrProhibiteds>3</NrProhibiteds>"
        "<NrPlayers>9</NrPlayers><Player><Last>Solo</Last></Player><McMahonRule><Value>1</Value></McMahonRule>"
        "</Group>");
    auto g = read();
    EXPECT_EQ(g->groupName, "Old");
    EXPECT_EQ(g->tgtrounds, 11);
    EXPECT_EQ(g->nrplayers(), 1);
    EXPECT_EQ(g->players[0]->firstName, "");
    EXPECT_EQ(g->nrPlayerProhibiteds(), 0);
    EXPECT_EQ(g->nrMcMahonRules(), 1); // its unknown child skipped
    EXPECT_EQ(dialog.lastMessage, "");
}

TEST_F(GroupTest, ACutGroupReportsAndKeepsWhatWasRead)
{
    // The text stops after the first game, with Round and Group still open. The round being read
    // at that moment must be kept along with its game.
    writeBytes(file(),
        "<Group><Name>Cut</Name><Player><Last>A</Last></Player><Player><Last>B</Last></Player>"
        "<Round><Game><White>1</White><Black>0</Black></Game>");
    auto g = read();
    EXPECT_EQ(dialog.lastMessage, "XML error");
    EXPECT_EQ(g->groupName, "Cut");
    ASSERT_EQ(g->nrplayers(), 2);
    ASSERT_EQ(g->nrrounds(), 1);
    EXPECT_EQ(g->rounds[0]->nrgames(), 1);
    expectConsistent(*g);
}

// ---------------------------------------------------------------- repairs

TEST_F(GroupTest, AltSeedFromTheFirstGame)
{
    CompGroup& g = *comp.groups[0];
    for (int i = 0; i < 8; ++i)
        addPlayer(g, "P");
    g.altseed = 1;
    g.fixAltSeed(); // no games: unchanged
    EXPECT_EQ(g.altseed, 1);
    // The first round has no games, so the search for a first game has to go on to the second
    // round.
    addRound(g);
    Plround& second = addRound(g);
    addGame(second, 7, 3, RES_NONE);
    addGame(second, 1, 2, RES_NONE);
    g.fixAltSeed();
    EXPECT_EQ(g.altseed, 0);
    // Only the colours of the first game change and the seed turns from 0 to 1, so that game
    // decides and 1-2 behind it does not.
    std::swap(second.games[0]->whitenr, second.games[0]->blacknr);
    g.fixAltSeed();
    EXPECT_EQ(g.altseed, 1);
}

TEST_F(GroupTest, MinorScoresAreLeftAloneWithoutTeamMembers)
{
    auto g = fullGroup();
    // Without team members there are no board results to add up, so 1.5 has to stay even though
    // autoMinor is set on the game.
    comp.useIndividuals = false;
    g->rounds[0]->games[0]->autoMinor = true;
    g->fixMinorScores();
    EXPECT_EQ(g->rounds[0]->games[0]->whiteminor, 1.5);
    // White now gets half a point from each of the two boards, which replaces the 1.5 set by hand
    // with 1.0.
    comp.useIndividuals = true;
    g->fixMinorScores();
    // Two drawn boards, the second without a black member: that side scores nothing.
    EXPECT_EQ(g->rounds[0]->games[0]->whiteminor, 1.0);
    EXPECT_EQ(g->rounds[0]->games[0]->blackminor, 0.5);
}

TEST_F(GroupTest, ImportCleanUpDropsRecordsBeyondThePlayers)
{
    CompGroup& g = *comp.groups[0];
    for (int i = 0; i < 3; ++i)
        addPlayer(g, "P");
    Plround& r = addRound(g);
    addGame(r, 0, 1, RES_DRAW);
    // Three players have the numbers 0 to 2, so 3 is the first one out of range. The whole game
    // goes, although its white player exists.
    addGame(r, 2, 3, RES_DRAW);
    addAbs(r, 2, ABS_WITH_MSG);
    addAbs(r, 5, ABS_WITH_MSG);
    g.removeInvalidStuff();
    EXPECT_EQ(r.nrgames(), 1);
    EXPECT_EQ(r.nrabsences(), 1);
    EXPECT_EQ(r.absences[0]->playernr, 2);
}

TEST_F(GroupTest, DamagedIndicesAreRepairedAndLogged)
{
    // Valid and broken records stand side by side, so the checks can show that only the broken
    // ones go. With three players, 3 is already too high for a bye. Selections out of range become
    // -1.
    writeBytes(file(),
        "<Group><Name>Damaged</Name><ActPlayer>12</ActPlayer><ActRound>4</ActRound>"
        "<Player><Last>A</Last><PairingNr>1</PairingNr></Player>"
        "<Player><Last>B</Last><PairingNr>1</PairingNr></Player>"
        "<Player><Last>C</Last><PairingNr>-4</PairingNr></Player>"
        "<Prohibited><Player1>0</Player1><Player2>2</Player2></Prohibited>"
        "<Prohibited><Player1>0</Player1><Player2>9</Player2></Prohibited>"
        "<Round><Game><White>0</White><Black>1</Black></Game><Game><White>0</White><Black>99</Black></Game>"
        "<Abs><Player>2</Player><Reason>1</Reason></Abs><Abs><Player>-3</Player></Abs>"
        "<Bye>2</Bye><Bye>3</Bye></Round></Group>");
    auto g = read();
    expectConsistent(*g);
    ASSERT_EQ(g->nrplayers(), 3);
    // A was the first to claim 1 and keeps it. B repeats it and C has a negative number, so they
    // take what is left, 0 and then 2.
    EXPECT_EQ(g->players[0]->pairingnr, 1);
    EXPECT_EQ(g->players[1]->pairingnr, 0); // the first free numbers, in player order
    EXPECT_EQ(g->players[2]->pairingnr, 2);
    EXPECT_EQ(g->nrPlayerProhibiteds(), 1);
    EXPECT_EQ(g->rounds[0]->nrgames(), 1);
    EXPECT_EQ(g->rounds[0]->nrabsences(), 1);
    EXPECT_EQ(g->rounds[0]->byes, std::vector<int> { 2 });
    EXPECT_EQ(g->actplayer, -1);
    EXPECT_EQ(g->actRound, -1);
    const std::string log = logText();
    // The log counts from 1 where the file counts from 0: players 0 and 99 in the second game
    // appear as 1 and 100.
    EXPECT_NE(log.find("game 2 names player 1 against 100"), std::string::npos) << log;
    EXPECT_NE(log.find("prohibited pair 2"), std::string::npos) << log;
}

// A damaged or hand-edited group never brings the program down and never
// costs the records that are sound: every cut of the file, every damaged
// index, element names changed or removed at random.
TEST_F(GroupTest, DamagedGroupElementsNeverCrashAndKeepTheValidRecords)
{
    auto g = fullGroup();
    // The sound text is kept in memory because each case below overwrites the one file. Comparing
    // an undamaged copy first makes sure that later failures come from the damage.
    const std::string good = write(*g, SaveMode::Normal);
    auto whole = read();
    expectSameGroup(*g, *whole);

    // Truncated text, at every position.
    for (size_t cut = 0; cut < good.size(); cut += 7) {
        // The cut starts at 0, an empty file, and moves on by seven characters each time.
        writeBytes(file(), good.substr(0, cut));
        auto back = read();
        SCOPED_TRACE("cut at " + std::to_string(cut));
        expectConsistent(*back);
        EXPECT_LE(back->nrplayers(), g->nrplayers());
        EXPECT_LE(back->nrrounds(), g->nrrounds());
    }

    // Every number of the file replaced by damaging values.
    for (const char* bad : { "-7", "3", "2147483647" }) {
        // The three values probe different limits: -7 lies below each range, 3 is a valid team but
        // one past the last member, and 2147483647 is the largest 32-bit int, which overflows when
        // one is added.
        for (size_t pos = good.find('>'); pos != std::string::npos; pos = good.find('>', pos + 1)) {
            const size_t end = good.find('<', pos);
            // Nothing stands between the two tags, or no further tag follows, so there is no value
            // to replace.
            if (end == std::string::npos || end == pos + 1)
                continue;
            const std::string value = good.substr(pos + 1, end - pos - 1);
            // Names, formulas and fractions such as 1.5 contain other characters and are left as
            // they are.
            if (value.find_first_not_of("-0123456789") != std::string::npos)
                continue;
            // One value changes per file, so each failure can be traced to a single place in the
            // text.
            writeBytes(file(), good.substr(0, pos + 1) + bad + good.substr(end));
            auto back = read();
            SCOPED_TRACE("value at " + std::to_string(pos) + " as " + bad);
            expectConsistent(*back);
            // Only the record that held the value may go.
            EXPECT_EQ(back->nrplayers(), g->nrplayers());
            // The written player and round counts are among the values replaced, so this also
            // shows that reading does not rely on them.
            EXPECT_EQ(back->nrrounds(), g->nrrounds());
            // Games and absences are counted together. The first round has one game and two
            // absences and the second has two games, which makes five records, so at least four
            // must remain.
            int records = 0, kept = 0;
            for (int i = 0; i < g->nrrounds(); ++i) {
                records += g->rounds[size_t(i)]->nrgames() + g->rounds[size_t(i)]->nrabsences();
                kept += back->rounds[size_t(i)]->nrgames() + back->rounds[size_t(i)]->nrabsences();
            }
            EXPECT_GE(kept, records - 1);
        }
    }

    // Unknown and missing elements: each start tag renamed, and each simple
    // element removed.
    for (size_t pos = good.find('<'); pos != std::string::npos; pos = good.find('<', pos + 1)) {
        // End tags and the XML declaration do not start an element.
        if (good[pos + 1] == '/' || good[pos + 1] == '?')
            continue;
        const size_t nameEnd = good.find_first_of("> /", pos + 1);
        const std::string name = good.substr(pos + 1, nameEnd - pos - 1);
        const size_t close = good.find("</" + name + ">", pos);
        // An element closed within its own tag has no separate end tag to rename.
        if (close == std::string::npos)
            continue;
        // The 3 covers the characters of "</" and ">" around the name, so after points directly
        // behind the end tag.
        const size_t after = close + name.size() + 3;
        // Start and end tag get the same prefix, so <Bye>3</Bye> becomes <ZzBye>3</ZzBye>. The
        // text stays well formed and only the name is unknown to the reader.
        const std::string renamed = good.substr(0, pos + 1) + "Zz" + name + good.substr(nameEnd, close + 2 - nameEnd)
            + "Zz" + good.substr(close + 2);
        writeBytes(file(), renamed);
        {
            // The block ends this trace before the removal below, so a failure there is not
            // labelled as a renaming.
            auto back = read();
            SCOPED_TRACE("renamed " + name + " at " + std::to_string(pos));
            expectConsistent(*back);
        }
        // Takes out the element with all it contains. Losing a player can invalidate records that
        // refer to one, so the counts are not compared here and only consistency is required.
        writeBytes(file(), good.substr(0, pos) + good.substr(after));
        auto back = read();
        SCOPED_TRACE("removed " + name + " at " + std::to_string(pos));
        expectConsistent(*back);
    }
}

} // namespace
