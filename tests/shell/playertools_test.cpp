// The group and player tools of the main window without a window: copying
// and moving players between groups and between two open competitions (both
// files written and read back whole), shuffling, the Re-arrange entries with
// their changed flag, and the rating tools with exact numbers.

#include "competition/masterdata.h"
#include "foundation/dialogform.h"
#include "foundation/filemessages.h"
#include "foundation/random.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/inputvalueform.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace playertools_test {

// Sorts a copy and compares each element with its position, then checks the length separately.
// With n = 3, {2,0,1} passes, {0,0,1} fails at position 1, and {0,1} gets through the loop but
// fails on its size. An empty array passes for n = 0.
bool isPermutation(const IntArray& a, int n)
{
    std::vector<int> sorted(a.begin(), a.end());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < int(sorted.size()); ++i)
        if (sorted[size_t(i)] != i)
            return false;
    return int(a.size()) == n;
}

// How often player p appears in round r: game sides and absences.
int appearances(const Plround& r, int p)
{
    // Each comparison adds 0 or 1, so a player set against himself would count twice in one game.
    // Byes are not counted. The callers expect exactly 1 for each player and round: 0 means a lost
    // game or absence, 2 a player entered twice.
    int n = 0;
    for (const auto& gm : r.games)
        n += (gm->whitenr == p) + (gm->blacknr == p);
    for (const auto& ab : r.absences)
        n += ab->playernr == p;
    return n;
}

// Every reference of the group names what exists: games, absences and byes
// name players, an absence against an external opponent names one of the
// competition's, prohibited pairs name players, the order arrays and the
// pairing numbers are permutations, and the group's own repair finds
// nothing to repair. A group just read has only the name and pairing-number
// orders (the others wait for its first standings): justRead checks those.
void expectWhole(CompGroup& g, const Competition& c, const std::string& where, bool justRead = false)
{
    // The checks are EXPECT and not ASSERT, so one call reports every broken reference of the
    // group at once, with the trace telling which group of which competition it was.
    SCOPED_TRACE(where + ", group " + g.groupName);
    const int n = g.nrplayers();
    const auto isPlayer = [n](int p) { return p >= 0 && p < n; };
    for (const auto& r : g.rounds) {
        for (const auto& gm : r->games) {
            EXPECT_TRUE(isPlayer(gm->whitenr)) << "round " << r->index;
            EXPECT_TRUE(isPlayer(gm->blacknr)) << "round " << r->index;
        }
        for (const auto& ab : r->absences) {
            EXPECT_TRUE(isPlayer(ab->playernr)) << "round " << r->index;
            // Only the upper bound is checked, because the existing number has to be below the
            // count of external opponents. A negative number, for an absence without such an
            // opponent, passes.
            EXPECT_LT(ab->extopponent, c.nrextopponents()) << "round " << r->index;
        }
        for (int b : r->byes)
            EXPECT_TRUE(isPlayer(b)) << "round " << r->index;
    }
    for (const auto& pp : g.playerProhibiteds) {
        EXPECT_TRUE(isPlayer(pp->player1));
        EXPECT_TRUE(isPlayer(pp->player2));
    }
    const std::pair<const char*, const IntArray*> orders[] = { { "ranking", &g.ranking }, { "valuerank", &g.valuerank },
        { "variantrank", &g.variantrank }, { "pairingrank", &g.pairingrank }, { "pairingnr", &g.pairingnr },
        { "namerank", &g.namerank }, { "posdifrank", &g.posdifrank } };
    // The two orders that exist right after reading are recognised by their address in the group,
    // not by the label. Adding an order to the list above therefore checks it for live groups
    // only, unless its address is added to this condition as well.
    for (const auto& [name, order] : orders)
        if (!justRead || order == &g.namerank || order == &g.pairingnr) {
            EXPECT_TRUE(isPermutation(*order, n)) << name;
        }
    // The pairing numbers are held twice: as the group's pairingnr array, checked above, and as a
    // field of each player. The field has to give 0 to n-1 without gaps or duplicates too, for
    // instance after players have left the group.
    IntArray numbers;
    for (const auto& p : g.players)
        numbers.push_back(p->pairingnr);
    EXPECT_TRUE(isPermutation(numbers, n)) << "pairing numbers";
    // This comes last because it can change the group: a repair made earlier would hide a broken
    // index from the checks above. That is also why g is not const.
    EXPECT_EQ(g.validateIndices(), 0);
}

// The players of a group by their ids, in player order.
std::vector<std::string> ids(const CompGroup& g)
{
    // Unlike records(), this keeps the order, so comparing two results shows both who is in the
    // group and at which place.
    std::vector<std::string> v;
    for (const auto& p : g.players)
        v.push_back(p->playerId);
    return v;
}

// The games of a group by the ids of their players and the result, and the
// absences by player id and reason: what a reordering of the players must
// keep.
std::multiset<std::tuple<int, std::string, std::string, int>> records(const CompGroup& g)
{
    // A multiset makes the comparison independent of the order of games and absences within a
    // round, yet still notices a doubled or lost one. Player numbers are replaced by ids because a
    // sort or shuffle renumbers the players. A number that names no player becomes "?" instead of
    // being followed.
    std::multiset<std::tuple<int, std::string, std::string, int>> s;
    const auto id = [&](int p) { return g.player(p) ? g.player(p)->playerId : "?"; };
    for (const auto& r : g.rounds) {
        for (const auto& gm : r->games)
            s.emplace(r->index, id(gm->whitenr), id(gm->blacknr), gm->reslt);
        // An absence uses the same tuple as a game, with an empty second id and the reason in the
        // place of the result.
        for (const auto& ab : r->absences)
            s.emplace(r->index, id(ab->playernr), "", ab->reason);
    }
    return s;
}

// The input window answering one text with OK or Cancel, and recording the
// question.
struct AnsweringInput : TInputValueForm
{
    std::string answer;
    bool ok = true;
    std::vector<InputQuestion> asked;
    std::string shown;

    bool showModal(const std::vector<InputQuestion>& questions) override
    {
        // The start text has to be copied to shown before the answer overwrites it. The answer is
        // written even when ok is false, so a command that ignores the return value and uses the
        // text after a Cancel is caught.
        asked = questions;
        shown = answers[0];
        answers[0] = answer;
        return ok;
    }
};

// Shared ground of the tests here: a MainCommands whose refresh and list hooks only record their
// calls, so a test can compare exactly what a command asked the window to redraw. Messages are
// read from the console dialog, which also gives the prepared answers.
struct PlayerToolsTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;
    std::vector<RefreshMode> refreshes;
    std::vector<std::pair<MainList, int>> refills;

    PlayerToolsTest()
    {
        // Both hooks capture this and append to the vectors of the fixture; run() empties these
        // before each command.
        cmd.hooks.refresh = [this](RefreshMode mode) { refreshes.push_back(mode); };
        cmd.hooks.updateList = [this](MainList list, int idx) { refills.emplace_back(list, idx); };
    }

    Competition& comp()
    {
        // The current competition is looked up at each call, so after secondCompetition() this
        // returns the new one. Tests that need the first one afterwards keep a reference taken
        // earlier.
        return cmd.current();
    }
    // Competition c with one group of n generated players and `rounds`
    // complete rounds, group and round `selected` selected, nothing to save.
    static CompGroup& played(Competition& c, int n, int rounds, int selected, uint32_t seed = 2024)
    {
        // Generating comes first and markSaved() last, so that a later changed() tells about the
        // tested command and not about the setup. Group and round are counted from 0, and the same
        // seed is used again on every run.
        generate::competition(c, n, rounds, seed);
        c.selection.groupItem = 0;
        c.selection.roundItem = selected;
        c.markSaved();
        return *c.groups.front();
    }
    // A second open competition, made the current one.
    Competition& secondCompetition()
    {
        // addCompetition() gives the index of the new entry, which is used to fetch the
        // competition itself. Only selectComp() makes it the one the commands work on.
        Competition& c = *cmd.list().competition(cmd.list().addCompetition());
        cmd.selectComp(c);
        return c;
    }
    void run(const std::function<void()>& command)
    {
        // The message and both recordings are emptied first, so what a test finds afterwards comes
        // from this command alone. An empty lastMessage then proves that the command said nothing.
        dialog.lastMessage.clear();
        refreshes.clear();
        refills.clear();
        command();
    }
    // Writes c to a file, reads it into a new competition, and checks that
    // every group came back whole with the same players, games and absences.
    void expectRoundTrip(Competition& c, const std::string& name)
    {
        SCOPED_TRACE("read back " + name);
        const std::string fn = path(name);
        // The ASSERTs leave only this function, not the calling test. They guard what follows:
        // without a written and read file there is nothing to compare, and without equal group
        // counts the loop would index past the end of a list.
        ASSERT_TRUE(c.writecomp(fn, SaveMode::Normal));
        Competition read;
        ASSERT_TRUE(read.readcomp(fn, SaveMode::Normal));
        ASSERT_EQ(read.nrgroups(), c.nrgroups());
        for (int i = 0; i < c.nrgroups(); ++i) {
            CompGroup& g = *read.groups[size_t(i)];
            // The group was read a moment ago and has had no standings yet, hence justRead. Ids
            // are compared in order, games and absences in any order.
            expectWhole(g, read, name, true);
            EXPECT_EQ(ids(g), ids(*c.groups[size_t(i)]));
            EXPECT_EQ(records(g), records(*c.groups[size_t(i)]));
        }
    }
};

// ---------------------------------------------------------------- copy and move

TEST_F(PlayerToolsTest, MovingPlayersToAnotherOpenCompetitionKeepsBothFilesWhole)
{
    Competition& from = comp();
    CompGroup& src = played(from, 9, 3, 2, 11);
    // The generated pairs are cleared so that the three added here are the only ones. Players 2, 5
    // and 7 will leave: {2,4} has to vanish, while {1,8} and {3,6} have to be renumbered to {1,5}
    // and {2,4}, as six players remain.
    src.playerProhibiteds.clear();
    for (const auto& [a, b] : { std::pair { 1, 8 }, { 2, 4 }, { 3, 6 } }) {
        PlayerProhibited& pp = *src.playerProhibiteds[size_t(src.addPlayerProhibited())];
        pp.player1 = a;
        pp.player2 = b;
    }
    // Player 2 brings a team, a category and a title the target lacks;
    // player 5 a team the target already has (the name in other letters).
    Team& rooks = *from.teams[size_t(from.addTeam())];
    rooks.name = "Rooks";
    rooks.teamCode = "RKS";
    rooks.weakTeam = true;
    const int seniors = from.findCategory("Seniors", true);
    from.categories[size_t(seniors)]->shortname = "SEN";
    const int agm = from.addDefaultTitle("AGM", 75);
    Player& p2 = *src.players[2];
    p2.team = rooks.index;
    p2.catList.setCat(from.categoryOwner(), seniors, true);
    p2.title = agm;
    // The title is set both on the player and on one of his members, because each holds its own
    // index into the competition's titles and both have to be translated to the target's
    // numbering.
    p2.individuals[size_t(p2.addIndividual())]->title = agm;
    from.teams[size_t(from.addTeam())]->name = "Knights";
    src.players[5]->team = from.nrteams() - 1;
    // Players 2 and 5 stand before the selected player 6 and will leave, 7 stands behind him. His
    // number therefore has to become 6 - 2 = 4.
    src.actplayer = 6;
    const std::vector<std::string> before = ids(src);
    const int externs = from.nrextopponents();

    Competition& to = secondCompetition();
    CompGroup& dst = played(to, 6, 2, 1, 5);
    to.fideMode = false;
    ASSERT_TRUE(to.autoAddAbsences());
    const int knights = to.addTeam();
    to.teams[size_t(knights)]->name = "knights";
    // Counted after the target got its own "knights", so exactly one more team is expected later:
    // Rooks. Knights has to be matched in spite of the capital letter.
    const int teams = to.nrteams();
    const std::vector<std::string> targetBefore = ids(dst);
    // Pairs, teams, category and title were added after played() had marked the source as saved.
    // Without marking it again, the later changed() check would pass even if the move did not
    // touch the flag.
    from.markSaved();

    // CopyTo 1 puts the players into the existing group ngrp, CopyTo 0 into a new one; CopyMode 1
    // takes them out of the source group and 0 leaves them there. sellist has one flag for each
    // player of group ogrp, here true for 2, 5 and 7.
    MovePlayerChoice choice;
    choice.oldCompetition = &from;
    choice.ogrp = 0;
    choice.CopyTo = 1;
    choice.ngrp = 0;
    choice.CopyMode = 1;
    choice.sellist = { false, false, true, false, false, true, false, true, false };
    choice.ConvertExisting = 1;
    choice.AddAbsences = 2;
    choice.reasonList = { ABS_NO_MEMBER };
    run([&] { EXPECT_TRUE(cmd.movePlayers(choice)); });

    EXPECT_EQ(
        ids(src), (std::vector<std::string> { before[0], before[1], before[3], before[4], before[6], before[8] }));
    std::vector<std::string> expected = targetBefore;
    // The arrivals are appended behind the target's own six players in their source order, so
    // source players 2, 5 and 7 become 6, 7 and 8. The checks below rely on these numbers, and the
    // last arrival, 8, becomes the selected player.
    expected.insert(expected.end(), { before[2], before[5], before[7] });
    EXPECT_EQ(ids(dst), expected);
    EXPECT_TRUE(from.changed()) << "the players left the other competition: it must be saved too";
    EXPECT_TRUE(to.changed());
    EXPECT_EQ(src.actplayer, 4) << "the selected player keeps his selection";
    EXPECT_EQ(dst.actplayer, 8);
    EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));
    EXPECT_EQ(refreshes, std::vector<RefreshMode> { RefreshMode::Full });

    // Their games became games against external opponents: every remaining
    // player still appears once in each round, and the pairs naming a moved
    // player are gone while the other one names the same two players.
    EXPECT_EQ(from.nrextopponents(), externs + 3);
    for (const auto& r : src.rounds)
        for (int p = 0; p < src.nrplayers(); ++p)
            EXPECT_EQ(appearances(*r, p), 1) << "round " << r->index << " player " << p;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& pp : src.playerProhibiteds)
        pairs.emplace_back(src.players[size_t(pp->player1)]->playerId, src.players[size_t(pp->player2)]->playerId);
    EXPECT_EQ(pairs,
        (std::vector<std::pair<std::string, std::string>> { { before[1], before[8] }, { before[3], before[6] } }));
    // The new players are no members of the rounds played before they came.
    for (const auto& r : dst.rounds)
        for (int p = 6; p < 9; ++p) {
            ASSERT_EQ(appearances(*r, p), 1);
            EXPECT_EQ(r->absences.back()->reason, ABS_NO_MEMBER);
        }

    // The moved player's team, category and title, by name in the target.
    const Player& moved = *dst.players[6];
    // An ASSERT, since the lines below use the team numbers of the target as indexes.
    ASSERT_EQ(to.nrteams(), teams + 1) << "Knights was found, Rooks added";
    EXPECT_EQ(to.teams[size_t(moved.team)]->name, "Rooks");
    EXPECT_EQ(to.teams[size_t(moved.team)]->teamCode, "RKS");
    EXPECT_TRUE(to.teams[size_t(moved.team)]->weakTeam);
    EXPECT_EQ(dst.players[7]->team, knights);
    EXPECT_EQ(moved.catList.shortCats(to.categoryOwner()), "SEN");
    EXPECT_EQ(to.categories[size_t(to.findCategory("Seniors", false))]->shortname, "SEN");
    EXPECT_EQ(to.titles[size_t(moved.title)]->name, "AGM");
    EXPECT_EQ(to.titles[size_t(moved.title)]->value, 75);
    ASSERT_EQ(moved.nrIndividuals(), 1);
    // Both had the same title in the source, so after the translation they have to agree again, in
    // the target's numbering.
    EXPECT_EQ(moved.individuals[0]->title, moved.title) << "the member's title is mapped too";

    // The groups are checked in memory before they are written, so a failure shows whether the
    // move or the file lost something.
    expectWhole(src, from, "source");
    expectWhole(dst, to, "target");
    expectRoundTrip(from, "from.ovd");
    expectRoundTrip(to, "to.ovd");
}

TEST_F(PlayerToolsTest, CopyingFromAnotherCompetitionIntoANewGroupLeavesTheSourceAsItWas)
{
    Competition& from = comp();
    CompGroup& src = played(from, 7, 2, 1);
    // Values set apart from the generated ones, to show that a new group takes its boards and
    // target rounds from the group the players come from.
    src.boards = 4;
    src.tgtrounds = 9;
    const auto sourceRecords = records(src);
    const std::vector<std::string> before = ids(src);
    Competition& to = secondCompetition();
    played(to, 4, 1, 0, 3);
    // Marked after the boards and rounds were set, so the later check that the source is unchanged
    // is about the copy alone.
    from.markSaved();

    MovePlayerChoice choice;
    choice.oldCompetition = &from;
    choice.ogrp = 0;
    choice.CopyTo = 0;
    choice.CopyMode = 0;
    choice.sellist = { true, false, false, true, false, false, true };
    run([&] { EXPECT_TRUE(cmd.movePlayers(choice)); });

    ASSERT_EQ(to.nrgroups(), 2);
    CompGroup& made = *to.groups[1];
    EXPECT_EQ(ids(made), (std::vector<std::string> { before[0], before[3], before[6] }));
    EXPECT_EQ(made.boards, 4);
    EXPECT_EQ(made.tgtrounds, 9);
    // The last of the three copied players is selected, number 2 counted from 0.
    EXPECT_EQ(made.actplayer, 2);
    EXPECT_EQ(ids(src), before);
    EXPECT_EQ(records(src), sourceRecords);
    EXPECT_FALSE(from.changed()) << "a copy changes nothing in the source";
    EXPECT_TRUE(to.changed());
    expectWhole(made, to, "new group");
    expectRoundTrip(from, "from.ovd");
    expectRoundTrip(to, "to.ovd");
}

TEST_F(PlayerToolsTest, MovingThreeOfTenBetweenGroupsTakesExactlyThoseThree)
{
    CompGroup& src = played(comp(), 10, 3, 2);
    // The groups are held by pointer, so adding one leaves the reference src valid. The new group
    // gets index 1, which is the ngrp used below, and it starts without players.
    CompGroup& dst = *comp().groups[size_t(comp().addgroup())];
    dst.groupName = "Reserve";
    src.actplayer = 6;
    const std::vector<std::string> before = ids(src);

    MovePlayerChoice choice;
    choice.oldCompetition = &comp();
    choice.ogrp = 0;
    choice.CopyTo = 1;
    choice.ngrp = 1;
    choice.CopyMode = 1;
    choice.sellist = { false, true, false, false, true, false, false, false, true, false };
    run([&] { EXPECT_TRUE(cmd.movePlayers(choice)); });

    EXPECT_EQ(ids(dst), (std::vector<std::string> { before[1], before[4], before[8] }));
    EXPECT_EQ(ids(src),
        (std::vector<std::string> { before[0], before[2], before[3], before[5], before[6], before[7], before[9] }));
    // Of the selected players 1, 4 and 8, two stand before player 6, so he becomes number 4 and
    // stays selected.
    EXPECT_EQ(src.actplayer, 4);
    EXPECT_TRUE(comp().changed());
    for (const auto& r : src.rounds)
        for (int p = 0; p < src.nrplayers(); ++p)
            EXPECT_EQ(appearances(*r, p), 1) << "round " << r->index << " player " << p;
    expectWhole(src, comp(), "source");
    expectWhole(dst, comp(), "target");
    expectRoundTrip(comp(), "groups.ovd");
}

TEST_F(PlayerToolsTest, NothingMovesOntoItsOwnGroupOrFromAGroupThatIsNone)
{
    // Three refusals follow, each with a different reason: target and source are the same group,
    // the source group does not exist, and the competition is not among the open ones. None of
    // them may change anything or show a message.
    CompGroup& g = played(comp(), 4, 1, 0);
    const auto before = records(g);
    MovePlayerChoice choice;
    choice.oldCompetition = &comp();
    choice.ogrp = 0;
    choice.CopyTo = 1;
    choice.ngrp = 0;
    choice.CopyMode = 1;
    choice.sellist = { true, true, false, false };
    run([&] { EXPECT_FALSE(cmd.movePlayers(choice)); });
    choice.ogrp = 3;
    // A new group is asked for, so the missing source group 3 is the only reason left to refuse.
    choice.CopyTo = 0;
    run([&] { EXPECT_FALSE(cmd.movePlayers(choice)); });
    // This competition is never added to the list of cmd. The group number goes back to 0, so that
    // the earlier reason does not decide again.
    Competition closed;
    choice.oldCompetition = &closed;
    choice.ogrp = 0;
    run([&] { EXPECT_FALSE(cmd.movePlayers(choice)); });
    EXPECT_EQ(comp().nrgroups(), 1);
    EXPECT_EQ(records(g), before);
    EXPECT_FALSE(comp().changed());
    EXPECT_TRUE(dialog.lastMessage.empty());
}

TEST_F(PlayerToolsTest, TheCopyMoveWindowStartsFromTheSelectedGroupAndItsCancelChangesNothing)
{
    played(comp(), 5, 1, 0);
    comp().addgroup();
    comp().selection.groupItem = 1;
    MovePlayerChoice shown;
    bool ok = false;
    // The hook stands in for the window. It copies the choice before altering it, so shown holds
    // what the window was opened with. ok is captured by reference, which lets the same hook
    // answer first Cancel and then OK.
    cmd.hooks.movePlayerForm = [&](MovePlayerChoice& c) {
        shown = c;
        c.ogrp = 0;
        c.CopyTo = 1;
        c.ngrp = 1;
        c.sellist = { true, false, false, false, false };
        return ok;
    };
    EXPECT_FALSE(cmd.movePlayer());
    EXPECT_EQ(shown.oldCompetition, &comp());
    EXPECT_EQ(shown.ogrp, 1);
    // The hook filled in a complete choice even though it answered Cancel, so an empty group shows
    // that the return value decides.
    EXPECT_EQ(comp().groups[1]->nrplayers(), 0);
    ok = true;
    EXPECT_TRUE(cmd.movePlayer());
    EXPECT_EQ(comp().groups[1]->nrplayers(), 1);
    // The hook never sets CopyMode, so this also pins the default: the player is copied and the
    // source keeps its five.
    EXPECT_EQ(comp().groups[0]->nrplayers(), 5) << "copy mode";
}

// ---------------------------------------------------------------- shuffle and sort

TEST_F(PlayerToolsTest, ShufflingReordersThePlayersWithTheirGamesAfterAYes)
{
    CompGroup& g = played(comp(), 8, 2, 1);
    const auto before = records(g);
    const std::vector<std::string> order = ids(g);
    Restored<Random> random(theRandom());
    // The fixed seed gives the same order on every run. Otherwise the check for a different order
    // could fail by chance, since a shuffle may return the order it started with.
    theRandom().seed(77);

    dialog.setNextAnswer(Answer::No);
    run([&] { cmd.shufflePlayers(); });
    EXPECT_EQ(ids(g), order);
    EXPECT_FALSE(comp().changed());

    // A player is selected beforehand so that the -1 expected afterwards can only come from the
    // shuffle.
    g.actplayer = 3;
    dialog.setNextAnswer(Answer::Yes);
    run([&] { cmd.shufflePlayers(); });
    EXPECT_NE(ids(g), order);
    // Sorting both lists of ids removes the order from the comparison and shows that nobody was
    // lost or doubled.
    std::vector<std::string> same = ids(g);
    std::sort(same.begin(), same.end());
    std::vector<std::string> sortedBefore = order;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    EXPECT_EQ(same, sortedBefore);
    EXPECT_EQ(records(g), before) << "every game and absence follows its players";
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(g.actplayer, -1);
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Players, -1 } }));
    EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));
    expectWhole(g, comp(), "shuffled");
}

// A group whose round 1 has two games and four absences, none of them in
// any sort order.
struct RearrangeTest : PlayerToolsTest
{
    CompGroup& g = *comp().groups.front();

    RearrangeTest()
    {
        // The entries cover the awkward cases of the sorts: a name with a small first letter and a
        // space, two equal ratings of 2100, and a rating of 0. The name also serves as id, so
        // records() can follow a player through any renumbering.
        const std::vector<std::pair<const char*, int>> entries
            = { { "Visser", 1900 }, { "Bakker", 2250 }, { "Smit", 0 }, { "Mulder", 2100 }, { "Jansen", 1700 },
                  { "de Boer", 2100 }, { "Dekker", 1500 }, { "Peters", 2000 } };
        for (const auto& [name, rating] : entries) {
            Player& p = generate::addPlayer(g);
            p.famName = name;
            p.playerId = name;
            p.initrating = rating;
        }
        // findTitle() gives a negative number when the title is not there; max() turns that into
        // title 0, so that the index remains usable.
        g.players[4]->title = std::max(comp().findTitle("IM", false), 0);
        g.players[0]->title = std::max(comp().findTitle("FM", false), 0);
        g.initRanksAfterOpen();
        Plround& r0 = generate::addRound(g);
        for (int i = 0; i < 4; ++i)
            generate::addGame(r0, 2 * i + 1, 2 * i, i % 2 ? RES_WHITE_WINS : RES_DRAW);
        // The two games take players 7, 1, 0 and 5, the absences 6, 2, 4 and 3, so all eight
        // appear once. Player numbers and reasons are both out of order, which gives the absence
        // sorts something to do.
        Plround& r1 = generate::addRound(g);
        generate::addGame(r1, 7, 1, RES_BLACK_WINS);
        generate::addGame(r1, 0, 5, RES_WHITE_WINS);
        generate::addAbsence(r1, 6, ABS_NO_MEMBER);
        generate::addAbsence(r1, 2, 0);
        generate::addAbsence(r1, 4, 2);
        generate::addAbsence(r1, 3, 1);
        comp().selection.groupItem = 0;
        comp().selection.roundItem = 1;
        comp().markSaved();
    }
    std::vector<std::string> playerNames() const
    {
        std::vector<std::string> v;
        for (const auto& p : g.players)
            v.push_back(p->famName);
        return v;
    }
};

TEST_F(RearrangeTest, EveryRearrangeEntryOrdersItsListAndASecondRunChangesNothing)
{
    const Plround& r = *g.rounds[1];
    const auto playerNumbers = [&] {
        std::vector<int> v;
        for (const auto& ab : r.absences)
            v.push_back(ab->playernr);
        return v;
    };
    const auto whiteNames = [&] {
        std::vector<std::string> v;
        for (const auto& gm : r.games)
            v.push_back(g.players[size_t(gm->whitenr)]->sortName());
        return v;
    };
    // Uses the comparison of the program's tools instead of the plain one for strings, which
    // compares character codes and would put "de Boer" behind "Visser".
    const auto isSorted = [](const std::vector<std::string>& v) {
        return std::is_sorted(
            v.begin(), v.end(), [](const std::string& a, const std::string& b) { return theTools.cmp(a, b) < 0; });
    };
    const auto reasonTexts = [&] {
        std::vector<std::string> v;
        for (const auto& ab : r.absences)
            v.push_back(absenceText(ab->reason));
        return v;
    };
    const auto titleValue = [&](const Player& p) { return comp().titles[size_t(p.title)]->value; };
    struct Case
    {
        const char* entry;
        MainList list;
        std::function<bool()> ordered; // empty: no simple order to check
    };
    const std::vector<Case> cases = {
        { "SortPlayersOnName", MainList::Players,
            [&] {
                std::vector<std::string> names;
                for (const auto& p : g.players)
                    names.push_back(p->sortName());
                return isSorted(names);
            } },
        { "SortPlayersOnTitle", MainList::Players,
            [&] {
                return std::is_sorted(g.players.begin(), g.players.end(), [&](const auto& a, const auto& b) {
                    // The title value decides first and the rating only between equal values, both
                    // from high to low. Players equal in both may stand in either order.
                    return std::pair(titleValue(*a), a->initrating) > std::pair(titleValue(*b), b->initrating);
                });
            } },
        { "SortPlayersOnRating", MainList::Players,
            [&] {
                return std::is_sorted(g.players.begin(), g.players.end(),
                    [](const auto& a, const auto& b) { return a->initrating > b->initrating; });
            } },
        { "SortPlayersOnRanking", MainList::Players,
            [&] {
                // ranking lists player numbers by place, so once the players stand in ranking
                // order it has to read 0, 1, 2 and so on.
                for (int i = 0; i < g.nrplayers(); ++i)
                    if (g.ranking[size_t(i)] != i)
                        return false;
                return true;
            } },
        { "SortAbsencesByRank", MainList::Absences, {} },
        { "SortAbsencesByName", MainList::Absences, {} },
        { "SortAbsencesByPlayerNr", MainList::Absences,
            [&] {
                const std::vector<int> numbers = playerNumbers();
                return std::is_sorted(numbers.begin(), numbers.end());
            } },
        { "SortAbsencesByReason", MainList::Absences, [&] { return isSorted(reasonTexts()); } },
        { "SortGamesByRank", MainList::Games, {} },
        { "SortGamesByGameType", MainList::Games, {} },
        { "SortGamesByWhiteName", MainList::Games, [&] { return isSorted(whiteNames()); } },
        { "SortGamesByBlackName", MainList::Games, {} },
    };
    const auto kept = records(g);
    // The entries run one after the other on the same group, each starting from the order the
    // former left. The records are compared with those from before the first entry, so a loss in
    // any step shows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        comp().selection.playerRow = 2;
        run([&] { EXPECT_TRUE(cmd.sortMenu(c.entry)); });
        EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { c.list, -1 } }));
        EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));
        // An empty function is tested first, because calling one throws an exception.
        EXPECT_TRUE(!c.ordered || c.ordered());
        EXPECT_EQ(records(g), kept);
        expectWhole(g, comp(), c.entry);

        // Cleared between the two runs, so the flag checked below belongs to the second run alone.
        comp().markSaved();
        const auto again = records(g);
        const std::vector<std::string> players = playerNames();
        run([&] { cmd.sortMenu(c.entry); });
        EXPECT_EQ(playerNames(), players);
        EXPECT_FALSE(comp().changed()) << "the order was already there";
        EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));
    }
    // A name that is only the beginning of real entries is not accepted.
    EXPECT_FALSE(cmd.sortMenu("SortPlayers"));
}

TEST_F(RearrangeTest, ASortThatMovesNothingLeavesNothingToSave)
{
    run([&] { cmd.sortMenu("SortPlayersOnName"); });
    EXPECT_EQ(playerNames(),
        (std::vector<std::string> { "Bakker", "de Boer", "Dekker", "Jansen", "Mulder", "Peters", "Smit", "Visser" }));
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(comp().selection.playerRow, -1);

    // Without a selected round the round's entries have nothing to sort.
    comp().markSaved();
    // The players' sort on ranking is in this list too, since a ranking belongs to a round. The
    // entries still count as handled and report that they are ready, but they leave the order and
    // the flag alone.
    comp().selection.roundItem = -1;
    const auto kept = records(g);
    for (const char* entry : { "SortAbsencesByReason", "SortGamesByRank", "SortPlayersOnRanking" }) {
        run([&] { EXPECT_TRUE(cmd.sortMenu(entry)); });
        EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY)) << entry;
    }
    EXPECT_EQ(records(g), kept);
    EXPECT_FALSE(comp().changed());
}

TEST_F(RearrangeTest, SortingOnRatingLeavesTheValueCalculationAsItWas)
{
    comp().valueCalculation = 5;
    run([&] { cmd.sortMenu("SortPlayersOnRating"); });
    EXPECT_EQ(comp().valueCalculation, 5);
    // Mulder and de Boer both have 2100 and keep the order in which they were entered, not that of
    // their names. Smit, with rating 0, comes last.
    EXPECT_EQ(playerNames(),
        (std::vector<std::string> { "Bakker", "Mulder", "de Boer", "Peters", "Visser", "Jansen", "Dekker", "Smit" }));
}

// ---------------------------------------------------------------- ratings

TEST_F(PlayerToolsTest, ModifyAllRatingsAddsTheAmountToTheRatedPlayersOnly)
{
    CompGroup& g = *comp().groups.front();
    for (int rating : { 1500, 0, 2100 })
        generate::addPlayer(g).initrating = rating;
    comp().selection.groupItem = 0;
    AnsweringInput input;
    // input is declared before installed and so outlives it; the hook holds a bare pointer to
    // input.
    Restored<TInputValueForm*> installed(cmd.hooks.inputForm, &input);
    struct Case
    {
        const char* answer;
        bool ok;
        std::vector<int> ratings;
        bool changed;
    };
    // The amounts add up from case to case: 1500 + 25 = 1525, then 1525 - 125 = 1400. The player
    // without a rating stays at 0 and does not become -125. An amount of 0 and a cancelled 300
    // both leave nothing to save.
    const Case cases[] = {
        { "25", true, { 1525, 0, 2125 }, true },
        { "-125", true, { 1400, 0, 2000 }, true },
        { "0", true, { 1400, 0, 2000 }, false },
        { "300", false, { 1400, 0, 2000 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        comp().markSaved();
        input.answer = c.answer;
        input.ok = c.ok;
        run([&] { cmd.modifyAllRatings(); });
        ASSERT_EQ(input.asked.size(), 1u);
        EXPECT_EQ(input.asked[0].text, "How much would you like to add to the ratings:");
        EXPECT_EQ(input.asked[0].width, 65);
        EXPECT_EQ(input.shown, "0");
        std::vector<int> ratings;
        for (const auto& p : g.players)
            ratings.push_back(p->initrating);
        EXPECT_EQ(ratings, c.ratings);
        EXPECT_EQ(comp().changed(), c.changed);
    }
}

// Two players of 2000 and 1800, the first winning the only round.
struct RatingToolsTest : PlayerToolsTest
{
    CompGroup& g = *comp().groups.front();

    RatingToolsTest()
    {
        generate::addPlayer(g).initrating = 2000;
        generate::addPlayer(g).initrating = 1800;
        g.initRanksAfterOpen();
        generate::addGame(generate::addRound(g), 0, 1, RES_WHITE_WINS);
        comp().kfactor = 20;
        comp().selection.groupItem = 0;
        comp().selection.roundItem = 0;
        comp().markSaved();
    }
    std::vector<int> ratings() const
    {
        return { g.players[0]->initrating, g.players[1]->initrating };
    }
};

TEST_F(RatingToolsTest, TheRatingToolsWriteTheExactRatings)
{
    struct Case
    {
        const char* command;
        std::vector<int> ratings;
    };
    // The expected score of 200 points more is 0.76: 20 * 0.24 = 4.8 points.
    // One win and one loss give the opponent's rating +/- 800.
    const Case cases[] = {
        { "copyActualtoRtg", { 2005, 1795 } },
        { "copyTPRtoRtg", { 2600, 1200 } },
        { "ExchInitAltRtg", { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each command overwrites the ratings it starts from, so they are set again for every
        // case.
        g.players[0]->initrating = 2000;
        g.players[1]->initrating = 1800;
        comp().markSaved();
        dialog.setNextAnswer(Answer::Yes); // to the question before the overwrite
        run([&] {
            const std::string cmdName = c.command;
            if (cmdName == "copyActualtoRtg")
                cmd.copyActualtoRtg();
            else if (cmdName == "copyTPRtoRtg")
                cmd.copyTPRtoRtg();
            else
                cmd.ExchInitAltRtg();
        });
        EXPECT_EQ(ratings(), c.ratings);
        EXPECT_TRUE(comp().changed());
        EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));
    }
    EXPECT_EQ(g.players[0]->altrating, 2000);
    EXPECT_EQ(g.players[1]->altrating, 1800);

    // Without a selected round the round's tools do nothing.
    comp().selection.roundItem = -1;
    comp().markSaved();
    run([&] { cmd.copyTPRtoRtg(); });
    run([&] { cmd.copyActualtoRtg(); });
    // The zeros are those the exchange left behind. Unlike the sorts, these tools say nothing when
    // no round is selected.
    EXPECT_EQ(ratings(), (std::vector<int> { 0, 0 }));
    EXPECT_FALSE(comp().changed());
    EXPECT_TRUE(dialog.lastMessage.empty());
}

TEST_F(PlayerToolsTest, GenerateRatingsAveragesTheRatedMembersOnlyWhereMembersAreRecorded)
{
    CompGroup& g = *comp().groups.front();
    Player& team = generate::addPlayer(g);
    // The member without a rating must not count: (2100 + 1950) / 2 = 2025, whereas dividing by
    // three would give 1350.
    for (int rating : { 2100, 1950, 0 })
        team.individuals[size_t(team.addIndividual())]->initrating = rating;
    team.initrating = 1000;

    run([&] { cmd.CalculateRatings(); });
    EXPECT_EQ(team.initrating, 1000);
    EXPECT_FALSE(comp().changed());
    EXPECT_TRUE(dialog.lastMessage.empty());

    // Both settings are switched on together; the run above had neither set here and left the 1000
    // alone without a message.
    comp().useminor = true;
    comp().useIndividuals = true;
    run([&] { cmd.CalculateRatings(); });
    EXPECT_EQ(team.initrating, 2025);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(refills, (std::vector<std::pair<MainList, int>> { { MainList::Players, -1 } }));
    EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));
}

// ---------------------------------------------------------------- the menu

// "Import PGN" reads the chosen file into the games it names; a file that
// cannot be read is said and leaves the competition as it was.
TEST_F(PlayerToolsTest, ImportPgnFillsTheMovesOrSaysTheFileCannotBeRead)
{
    MainWindowForm form(cmd);
    CompGroup& g = played(comp(), 4, 1, 0);
    Game& gm = *g.rounds[0]->games[0];
    gm.movelist.Lines = { "1. e4" };
    TestFolder folder;
    std::string chosen;
    SaveDialogState offered;
    // An empty chosen plays the Cancel of the file window. The state is copied before the name is
    // written into it, so offered shows the filter and extension the command proposed.
    cmd.hooks.openDialog = [&](SaveDialogState& st) {
        offered = st;
        st.fileName = chosen;
        return !chosen.empty();
    };
    run([&] { form.dispatch("ImportPGN"); });
    EXPECT_EQ(offered.filter, "PGN Files|*.pgn|PDN Files|*.pdn|All files|*.*");
    EXPECT_EQ(offered.filterIndex, 1);
    EXPECT_EQ(offered.defaultExt, "pgn");
    EXPECT_EQ(dialog.lastMessage, "") << "cancelled";
    EXPECT_FALSE(comp().changed());

    // The name is set but nothing has been written there yet, which gives the error for a file
    // that does not exist.
    chosen = folder.path("games.pgn");
    run([&] { form.dispatch("ImportPGN"); });
    EXPECT_EQ(dialog.lastMessage, fileReadErrorText(chosen, ENOENT));
    EXPECT_NE(dialog.lastMessage.find("games.pgn"), std::string::npos);
    EXPECT_FALSE(comp().changed());
    EXPECT_EQ(gm.movelist.Lines, std::vector<std::string> { "1. e4" });

    // Games without the identifier tag match nothing: said as a warning that
    // names the tag, and nothing changes.
    writeBytes(chosen, "[Event \"x\"]\n[Round \"1\"]\n\n1. d4 d5 1-0\n\n[Event \"y\"]\n\n1. c4 *\n");
    run([&] { form.dispatch("ImportPGN"); });
    EXPECT_EQ(gm.movelist.Lines, std::vector<std::string> { "1. e4" });
    EXPECT_EQ(dialog.lastMessage,
        txt(TXT_PROCESS_READY)
            + "\n0 games matched, 2 games not matched\nA game is matched by its tag [Annotator \"...\"] or by the "
              "comment {[%OvrandoID ...]}");
    EXPECT_FALSE(comp().changed());

    // The tag counts from 1, so it names rounds[0] and games[0] of the first group, which is gm.
    // The old moves are replaced, and the result 1-0 does not become part of the move text.
    writeBytes(chosen, "[Event \"x\"]\n[Annotator \"Group 1 Round 1 Game 1\"]\n\n1. d4 d5 1-0\n");
    run([&] { form.dispatch("ImportPGN"); });
    EXPECT_EQ(gm.movelist.Lines, std::vector<std::string> { "1. d4 d5" });
    // rfind with position 0 finds the text only at the very start, so this checks the beginning of
    // the message and leaves open what follows the counts.
    EXPECT_EQ(dialog.lastMessage.rfind(txt(TXT_PROCESS_READY) + "\n1 games matched, 0 games not matched\n", 0), 0u)
        << dialog.lastMessage;
    EXPECT_TRUE(comp().changed());
}

TEST_F(PlayerToolsTest, TheMenuRunsTheToolsAndSaysWhatIsNotThereYet)
{
    MainWindowForm form(cmd);
    for (const char* command : { "shufflePlayers", "sortMenu", "movePlayer", "modifyAllRatings", "CalculateRatings",
             "copyTPRtoRtg", "copyActualtoRtg", "ExchInitAltRtg", "ResetGameIDs", "clearByeInfo" })
        EXPECT_TRUE(form.hasHandler(command)) << command;

    // This test sets no hook for the copy and move window; the entry then answers with a message
    // that names it by its caption.
    run([&] { form.dispatch("MovePlayer1"); });
    EXPECT_EQ(dialog.lastMessage, "\"Copy/move players\" is not available yet.");

    // The entry's name says which sort runs.
    CompGroup& g = *comp().groups.front();
    for (const char* name : { "Smit", "Bakker", "Mulder" })
        generate::addPlayer(g).famName = name;
    g.initRanksAfterOpen();
    comp().selection.groupItem = 0;
    // The menu passes the entry's own name on to the sort, so one handler serves all Re-arrange
    // entries.
    run([&] { form.dispatch("SortPlayersOnName"); });
    EXPECT_EQ(g.players[0]->famName, "Bakker");
    EXPECT_EQ(g.players[2]->famName, "Smit");
    EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));

    // Clearing the bye information needs no save.
    comp().markSaved();
    run([&] { form.dispatch("ClearByeInformation1"); });
    EXPECT_FALSE(comp().changed());
    EXPECT_EQ(dialog.lastMessage, txt(TXT_PROCESS_READY));
}

} // namespace playertools_test
