/*
 * Exercises how a group adds, inserts, removes and swaps its rounds, and which of these changes
 * and pairing changes FIDE mode still permits. The tests fill the fixture's group through its
 * helpers, call the group, then read back round names, indices, absences and the players'
 * acceleration history. Where the group may ask a question, the answer is queued on the console
 * dialog before the call, and the message is read from it afterwards. The FIDE-mode tests run
 * tables of cases over rounds rebuilt by one helper.
 */
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "tests/competition/groupeditfixture.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

// Reads the index stored in each round, in list order, so a result of 0, 1, 2 and so on proves
// that the rounds were renumbered to match their positions.
std::vector<int> roundIndices(const CompGroup& g)
{
    std::vector<int> v;
    for (const auto& r : g.rounds)
        v.push_back(r->index);
    return v;
}

TEST_F(GroupEditTest, ANewRoundGoesOnAsTheRoundBefore)
{
    addPlayers({ "A", "B" });
    g.players[1]->defaultstatus = 2; // absent without notice
    Plround& r0 = addRound();
    r0.period = 2;
    r0.preferredPoolSize = 10;
    r0.roundmeetings = 2;
    r0.pickMethod = 3;
    r0.amstgrouping = 1;
    // The argument true is what turns a player's default status into an absence: B's status 2
    // gives one ABS_NO_MSG entry, while the addround(false) at the end gives none.
    const int idx = g.addround(true);
    EXPECT_EQ(idx, 1);
    const Plround& r1 = *g.rounds[1];
    EXPECT_EQ(r1.index, 1);
    EXPECT_EQ(r1.period, 2);
    EXPECT_EQ(r1.preferredPoolSize, 10);
    EXPECT_EQ(r1.roundmeetings, 2);
    EXPECT_EQ(r1.pickMethod, 3);
    // Unlike the four settings above, this one is not carried over, although the round before has
    // 1.
    EXPECT_EQ(r1.amstgrouping, 0);
    ASSERT_EQ(r1.nrabsences(), 1);
    EXPECT_EQ(r1.absences[0]->playernr, 1);
    EXPECT_EQ(r1.absences[0]->reason, ABS_NO_MSG);
    EXPECT_EQ(g.rounds[size_t(g.addround(false))]->nrabsences(), 0);
}

TEST_F(GroupEditTest, InsertingAndRemovingRoundsRenumbersThemAndTheAccelerationHistory)
{
    addPlayers({ "A" });
    for (int i = 0; i < 3; ++i)
        addRound().name = "R" + std::to_string(i);
    g.rounds[0]->period = 1;
    Player& p = *g.players[0];
    p.accelhist = { 1.0, 2.0, 3.0 };

    // The new round takes period 1 from the round before it. The history entry at the insertion
    // point is doubled, so 1, 2, 3 becomes 1, 2, 2, 3 and the later values stay with their rounds.
    EXPECT_EQ(g.insRound(1, false), 1);
    EXPECT_EQ(roundIndices(g), (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(g.rounds[2]->name, "R1");
    EXPECT_EQ(g.rounds[1]->period, 1);
    EXPECT_EQ(p.accelhist, (RealArray { 1.0, 2.0, 2.0, 3.0 }));

    // At the front there is no earlier round to copy from, so the period is 0, not the 1 of R0
    // behind it.
    EXPECT_EQ(g.insRound(0, false), 0);
    EXPECT_EQ(g.rounds[0]->period, 0);
    EXPECT_EQ(g.rounds[1]->name, "R0");

    // The order is now new, R0, new, R1, R2 with history 1, 1, 2, 2, 3. Removing index 2 takes out
    // the second new round and its entry, which moves R1 back to index 2.
    EXPECT_EQ(g.remround(2), 2);
    EXPECT_EQ(roundIndices(g), (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_EQ(g.rounds[2]->name, "R1");
    EXPECT_EQ(p.accelhist, (RealArray { 1.0, 1.0, 2.0, 3.0 }));

    EXPECT_EQ(g.insRound(99, false), 4); // at the end
    EXPECT_EQ(g.nrrounds(), 5);
}

TEST_F(GroupEditTest, SwappingRounds)
{
    for (int i = 0; i < 3; ++i)
        addRound().name = "R" + std::to_string(i);
    // Clears the changed state left by adding the rounds, so that changed() below reports on the
    // swaps alone. Swapping a round with itself must not count as a change.
    comp.markSaved();
    g.swapRounds(1, 1);
    EXPECT_FALSE(comp.changed());
    g.swapRounds(0, 2);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(g.rounds[0]->name, "R2");
    EXPECT_EQ(g.rounds[2]->name, "R0");
    EXPECT_EQ(roundIndices(g), (std::vector<int> { 0, 1, 2 }));
}

TEST_F(GroupEditTest, AddingRoundsBeyondThePlan)
{
    g.tgtrounds = 1;
    EXPECT_TRUE(g.canAddRound());
    addRound();
    // The group asks from within canAddRound(), so the answer has to be set before the call. It
    // decides the result: Yes gives true, No false.
    dialog.setNextAnswer(Answer::Yes);
    EXPECT_TRUE(g.canAddRound());
    EXPECT_EQ(dialog.lastMessage, txt(TXT_ROUNDS_WILL_EXCEED) + "\n" + txt(TXT_CONTINUE_ANYWAY));
    dialog.setNextAnswer(Answer::No);
    EXPECT_FALSE(g.canAddRound());
    comp.fideMode = true;
    dialog.lastMessage.clear();
    EXPECT_FALSE(g.canAddRound());
    EXPECT_EQ(dialog.lastMessage, txt(TXT_FIDE_TOO_MANY_ROUNDS));
}

// The competition file reads at most maxRounds rounds of a group: the group
// never gets more, whatever the plan says, so that its file reads back.
TEST_F(GroupEditTest, NoRoundBeyondWhatTheFileCanHold)
{
    // A plan above the limit keeps the planned number of rounds from being the reason for the
    // refusal.
    g.tgtrounds = CompGroup::maxRounds + 5;
    // Stops one round short of the limit, so the last permitted round and the first refused one
    // are both checked.
    while (g.nrrounds() < CompGroup::maxRounds - 1)
        g.addround(false);
    EXPECT_TRUE(g.canAddRound());
    g.addround(false);
    EXPECT_FALSE(g.canAddRound());
    EXPECT_EQ(dialog.lastMessage, "Group 1 can hold no more than 10000 rounds");
}

TEST_F(GroupEditTest, FideModeKeepsTheRoundOrder)
{
    for (int i = 0; i < 3; ++i)
        addRound();
    EXPECT_TRUE(g.canRemRound(0));
    EXPECT_TRUE(g.canChangeRoundOrder());
    // From here only the last round may go.
    comp.fideMode = true;
    EXPECT_FALSE(g.canRemRound(0));
    EXPECT_FALSE(g.canRemRound(1));
    EXPECT_TRUE(g.canRemRound(2));
    EXPECT_FALSE(g.canChangeRoundOrder());
}

TEST_F(GroupEditTest, KeizerFinalRound)
{
    addPlayers({ "A", "B" });
    addRound();
    const int idx = g.addKeizerFinal();
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(g.rounds[1]->name, txt(TXT_DFLT_FINAL_ROUND));
    ASSERT_EQ(g.rounds[1]->nrabsences(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(g.rounds[1]->absences[size_t(i)]->playernr, i);
        EXPECT_EQ(g.rounds[1]->absences[size_t(i)]->reason, ABS_NOT_APPLICABLE);
    }
}

// ---------------------------------------------------------------- FIDE-mode permissions

// The group's rounds replaced by n empty ones, those in freeRounds with a
// free (changeable) game.
void makeRounds(GroupEditTest& t, int n, std::initializer_list<int> freeRounds)
{
    // Adds the players on the first call only, as the case loops call this repeatedly on one
    // group. The games below need player indices 0 and 1.
    if (t.g.nrplayers() == 0)
        t.addPlayers({ "A", "B" });
    t.g.rounds.clear();
    while (t.g.nrrounds() < n)
        t.addRound();
    for (int rd : freeRounds)
        GroupEditTest::addGame(*t.g.rounds[size_t(rd)], 0, 1).gametype = 1;
}

TEST_F(GroupEditTest, PairingNumbersInFideMode)
{
    // Here rounds is how many rounds exist, while freeRounds holds the zero-based indices of those
    // that get a game.
    struct Case
    {
        const char* what;
        PairingSystem system;
        int rounds;
        std::initializer_list<int> freeRounds;
        bool allowed;
    };
    // The second and third cases both have five rounds and differ in where the games are: one at
    // index 4 forbids the change, games at 0 and 2 do not. Rounds that merely exist therefore do
    // not count.
    const Case cases[] = {
        { "Swiss, three rounds paired", SYSTEM_SWISS, 3, { 0, 1, 2 }, true },
        { "Swiss, the fifth round paired", SYSTEM_SWISS, 5, { 4 }, false },
        { "Swiss, five rounds, none paired from the fourth", SYSTEM_SWISS, 5, { 0, 2 }, true },
        { "Round Robin started", SYSTEM_ROBIN, 2, { 0 }, false },
        { "Round Robin not started", SYSTEM_ROBIN, 2, {}, true },
        { "Keizer started", SYSTEM_KEIZER, 5, { 4 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeRounds(*this, c.rounds, c.freeRounds);
        comp.pairingsyst = c.system;
        // Has to be reset for each case, because the one before left FIDE mode on.
        comp.fideMode = false;
        EXPECT_TRUE(g.canChangePairingNumbers());
        comp.fideMode = true;
        EXPECT_EQ(g.canChangePairingNumbers(), c.allowed);
        EXPECT_EQ(g.canChangePairingNumbersInFideMode(), c.allowed);
    }
}

TEST_F(GroupEditTest, ChangingPairingsInFideMode)
{
    makeRounds(*this, 4, { 1, 2 }); // round 3 (index 2) is the last started
    struct Case
    {
        PairingSystem system;
        int round;
        int mode;
        bool allowed;
    };
    // For Swiss, mode 3 passes in round index 2 but not in 1, where 8 and 9 still pass. For Round
    // Robin the mode decides even in the unstarted round 3: 1 passes, 3 and 9 do not.
    const Case cases[] = {
        { SYSTEM_SWISS, 2, 3, true },
        { SYSTEM_SWISS, 3, 1, true },
        { SYSTEM_SWISS, 1, 3, false },
        { SYSTEM_SWISS, 1, 7, false },
        { SYSTEM_SWISS, 1, 8, true },
        { SYSTEM_SWISS, 1, 9, true },
        { SYSTEM_ROBIN, 3, 1, true },
        { SYSTEM_ROBIN, 0, 2, true },
        { SYSTEM_ROBIN, 3, 9, false },
        { SYSTEM_ROBIN, 3, 3, false },
        { SYSTEM_AMALFI, 0, 7, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.system) << " " << c.round << " " << c.mode);
        comp.pairingsyst = c.system;
        comp.fideMode = false;
        EXPECT_TRUE(g.canChangePairing(c.round, c.mode));
        comp.fideMode = true;
        EXPECT_EQ(g.canChangePairing(c.round, c.mode), c.allowed);
        // The round must give the same answer as its group.
        EXPECT_EQ(g.rounds[size_t(c.round)]->canChangePairing(c.mode), c.allowed);
    }
}

} // namespace
