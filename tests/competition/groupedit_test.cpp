/*
 * Runs the edits that renumber a group's players: removing, swapping, sorting and shuffling them,
 * along with a newcomer's absences, look-ups, counts and prohibited pairs. Games, absences, byes,
 * prohibited pairs and the order arrays name players by index, so one edit has to rewrite them all
 * together. Many tests therefore read references back as names, which must stay the same while the
 * indices move. Answers to dialogs are queued before the call that asks, and the random source is
 * seeded before each shuffle so that its outcome is repeatable.
 */
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/random.h"
#include "tests/competition/groupeditfixture.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using Names = std::vector<std::string>;
using GamePairs = std::vector<std::pair<std::string, std::string>>;
using Absences = std::vector<std::pair<std::string, int>>;
using Pairs = std::vector<std::pair<int, int>>;

// Five players A..E, of whom C (index 2) has pairing number 3 (from 0), two
// rounds with games, absences and byes naming C and the players after him,
// three prohibited pairs, a standings order and a ranking history.
struct RemovePlayer : GroupEditTest
{
    RemovePlayer()
    {
        addPlayers({ "A", "B", "C", "D", "E" });
        // C and D have their numbers crossed against the index order, so code that mixes up index
        // and pairing number gives a wrong result.
        const int pn[] = { 0, 1, 3, 2, 4 };
        for (int i = 0; i < 5; ++i)
            g.players[size_t(i)]->pairingnr = pn[i];
        // The group's array is the inverse of the players' numbers, place to player, and does not
        // follow the direct writes above.
        g.rebuildPairingNr();
        Plround& r0 = addRound();
        addGame(r0, 0, 2, RES_WHITE_WINS);
        addGame(r0, 3, 4);
        addAbs(r0, 1, ABS_NO_MSG);
        Plround& r1 = addRound();
        addGame(r1, 2, 1, RES_DRAW);
        addGame(r1, 4, 0);
        addAbs(r1, 3, ABS_WITH_MSG);
        r1.byes = { 3, 2 };
        addProhibited(4, 0);
        addProhibited(2, 1);
        addProhibited(3, 1);
        g.ranking = { 4, 2, 0, 3, 1 };
        // The rank is the inverse of the ranking: E gets 0, C 1, A 2, D 3 and B 4.
        for (int i = 0; i < 5; ++i)
            g.players[size_t(g.ranking[size_t(i)])]->rank = i;
        // The contents do not matter here; the arrays only have to be filled, so that the test can
        // see the removal empty them.
        g.plpos = { { 1, 2 }, { 2, 1 } };
        g.plscr = { { 1.0 } };
        g.plival = { 0.5 };
    }
};

TEST_F(RemovePlayer, EveryReferenceFollowsTheRemovedPlayer)
{
    EXPECT_EQ(g.remPlayer(2, 0, ABS_NO_MEMBER), 2);

    EXPECT_EQ(names(), (Names { "A", "B", "D", "E" }));
    for (int i = 0; i < g.nrplayers(); ++i)
        EXPECT_EQ(g.players[size_t(i)]->index, i);
    // The gap left by number 3 is closed: E goes from 4 to 3 while D keeps 2.
    EXPECT_EQ(pairingNumbers(), (std::vector<int> { 0, 1, 2, 3 }));
    for (const auto& p : g.players)
        EXPECT_EQ(g.pairingnr[size_t(p->pairingnr)], p->index);

    EXPECT_EQ(games(0), (GamePairs { { "D", "E" } }));
    // In mode 0 the opponent's absence takes its reason from the result, not from the argument: A
    // had beaten C and gets ABS_WIN, and B's draw in the next round becomes ABS_DRAW. New absences
    // go behind those already there.
    EXPECT_EQ(absences(0), (Absences { { "B", ABS_NO_MSG }, { "A", ABS_WIN } }));
    EXPECT_EQ(games(1), (GamePairs { { "E", "A" } }));
    EXPECT_EQ(absences(1), (Absences { { "D", ABS_WITH_MSG }, { "B", ABS_DRAW } }));
    EXPECT_EQ(byes(1), (Names { "D" }));
    // The pair 2-1 went with C. In the others the indices above 2 drop by one: 4-0 becomes 3-0 and
    // 3-1 becomes 2-1.
    EXPECT_EQ(prohibiteds(), (Pairs { { 3, 0 }, { 2, 1 } }));

    // Each order stays a permutation naming the same players in the same order.
    EXPECT_EQ(g.ranking, (IntArray { 3, 0, 2, 1 }));
    // Without C the order { 4, 2, 0, 3, 1 } is { 4, 0, 3, 1 }, and lowering the indices above 2
    // gives { 3, 0, 2, 1 }. The ranks must be its inverse again.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.players[size_t(g.ranking[size_t(i)])]->rank, i);
    EXPECT_EQ(g.namerank, (IntArray { 0, 1, 2, 3 }));
    for (IntArray* a : { &g.valuerank, &g.variantrank, &g.pairingrank, &g.posdifrank })
        EXPECT_EQ(a->size(), 4u);
    EXPECT_TRUE(g.plpos.empty());
    EXPECT_TRUE(g.plscr.empty());
    EXPECT_TRUE(g.plival.empty());
    EXPECT_EQ(g.validateIndices(), 0);
}

TEST_F(RemovePlayer, ToExternTurnsThePlayerIntoAnExternalOpponent)
{
    for (bool bySortName : { false, true }) {
        SCOPED_TRACE(bySortName);
        // Each pass needs a competition of its own, because the removal uses up the player and
        // adds to the external opponents.
        Competition c;
        CompGroup& grp = *c.groups.front();
        for (const char* n : { "A", "C" }) {
            Player& p = *grp.players[size_t(grp.addplayer(true))];
            p.firstName = "Carl";
            p.famName = n;
        }
        Player& gone = *grp.players[1];
        gone.initrating = 2105;
        gone.value = 3.5;
        // Taken before the removal, after which the reference to the player may no longer be used.
        // The first name makes the two forms of the name differ; if they were equal, the setting
        // would go untested.
        const std::string expected = bySortName ? gone.sortName() : gone.displayName();
        ASSERT_NE(gone.sortName(), gone.displayName());
        c.useSortnameForPlRem = bySortName;
        // It occupies index 0, so the new opponent must get 1 and the absence must point to 1.
        c.addExtOpponent(); // an opponent there was before
        Plround& r = *grp.rounds[size_t(grp.addround(false))];
        // The player to be removed has White and loses, so the absence of the one who stays has to
        // record a win.
        addGame(r, 1, 0, RES_BLACK_WINS);

        grp.remPlayer(1, 1, ABS_NO_MEMBER);

        ASSERT_EQ(c.nrextopponents(), 2);
        const ExtOpp& e = *c.extOpponents[1];
        EXPECT_EQ(e.name, expected);
        EXPECT_EQ(e.rating, 2105);
        EXPECT_EQ(e.value, 1); // the standings before the removal: without values in use every value is 1
        EXPECT_EQ(e.extScoreType, 1);
        EXPECT_TRUE(e.countAsGame && e.countAsPlay && e.adjColorBalance);
        ASSERT_EQ(r.nrabsences(), 1);
        EXPECT_EQ(r.absences[0]->playernr, 0);
        EXPECT_EQ(r.absences[0]->reason, ABS_EXTERN);
        EXPECT_EQ(r.absences[0]->extopponent, 1);
        EXPECT_EQ(r.absences[0]->extresult, ERS_WIN);
        EXPECT_TRUE(r.games.empty());
    }
}

TEST_F(RemovePlayer, WithAChosenReasonTheOpponentsGetIt)
{
    // Mode 2 gives the opponents the passed reason whatever their result was: A's win and B's draw
    // both become ABS_OTHER1. Absences from before keep their own reason.
    g.remPlayer(2, 2, ABS_OTHER1);
    EXPECT_EQ(absences(0), (Absences { { "B", ABS_NO_MSG }, { "A", ABS_OTHER1 } }));
    EXPECT_EQ(absences(1), (Absences { { "D", ABS_WITH_MSG }, { "B", ABS_OTHER1 } }));
}

TEST_F(GroupEditTest, RemovingATeamTakesItsBoardsAlong)
{
    comp.useminor = comp.useIndividuals = comp.useAbsMinor = comp.useAbsIndividuals = true;
    addPlayers({ "Ajax", "Bishops", "Castles" });
    for (const auto& p : g.players)
        for (int m = 0; m < 2; ++m)
            p->addIndividual();
    Plround& r = addRound();
    Game& gm = addGame(r, 0, 1);
    for (int b = 0; b < 2; ++b) {
        Board& bd = *gm.boards[size_t(gm.addBoard())];
        // The members are crossed, 0 against 1 and 1 against 0, so taking the wrong side's member
        // shows. On board 1 the staying team has member 1, and that is whom the absence must name.
        bd.whitenr = b;
        bd.blacknr = 1 - b;
    }
    addGame(r, 2, 2); // a damaged game of a player against himself goes without an absence
    g.remPlayer(1, 0, ABS_NO_MEMBER);
    EXPECT_EQ(games(0), (GamePairs { { "Castles", "Castles" } }));
    ASSERT_EQ(r.nrabsences(), 1);
    EXPECT_EQ(r.absences[0]->playernr, 0);
    ASSERT_EQ(r.absences[0]->nrBoards(), 2);
    EXPECT_EQ(r.absences[0]->boards[1]->playernr, 1);
    EXPECT_EQ(g.countIndividualGames(0, 0), 0);
}

TEST_F(GroupEditTest, TheRemovalQuestionDecidesTheMode)
{
    addPlayers({ "A", "B", "C" });
    addGame(addRound(), 0, 1);
    struct Case
    {
        const char* what;
        int player;
        // The setting matters only for a player without games; one with games is asked about even
        // when it is off.
        bool warn;
        bool fide;
        bool asked; // the removal question
        std::optional<Answer> dialogAnswer; // none: left to its default
        std::optional<AbsenceAnswer> reasonAnswer; // the absence dialog's answer, none not asked
        // Modes 0 to 2 are those remPlayer works with: absences by result, an external opponent, a
        // chosen reason. Mode 3 means that nobody is removed, be it by No, by Cancel, by a
        // cancelled reason dialog or by FIDE mode.
        int mode;
        int rmstat;
    };
    const Case cases[] = {
        { "no games, no warning", 2, false, false, false, {}, {}, 0, ABS_NO_MEMBER },
        { "no games, yes", 2, true, false, true, Answer::Yes, {}, 0, ABS_NO_MEMBER },
        { "no games, no", 2, true, false, true, Answer::No, {}, 3, ABS_NO_MEMBER },
        { "games in FIDE mode", 0, true, true, false, {}, {}, 3, ABS_NO_MEMBER },
        { "to extern", 0, true, false, true, Answer::ToExtern, {}, 1, ABS_NO_MEMBER },
        { "to absence", 0, false, false, true, Answer::ToAbsence, {}, 0, ABS_NO_MEMBER },
        { "select", 1, false, false, true, Answer::Select, AbsenceAnswer::Ok, 2, ABS_OTHER5 },
        { "select, cancelled", 1, false, false, true, Answer::Select, AbsenceAnswer::Cancel, 3, ABS_NO_MEMBER },
        { "cancel", 1, false, false, true, Answer::Cancel, {}, 3, ABS_NO_MEMBER },
        // Enter removes no one.
        { "no games, the default", 2, true, false, true, {}, {}, 3, ABS_NO_MEMBER },
        { "games, the default", 0, true, false, true, {}, {}, 3, ABS_NO_MEMBER },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.warnRemPlayer = c.warn;
        comp.fideMode = c.fide;
        dialog.lastMessage.clear();
        if (c.dialogAnswer)
            dialog.setNextAnswer(*c.dialogAnswer);
        // The reason is queued with Cancel too, and there rmstat must still come back as
        // ABS_NO_MEMBER.
        if (c.reasonAnswer)
            GenerateAbsenceForm->setNextAnswer(*c.reasonAnswer, ABS_OTHER5);
        // Starts at a value that no case expects, which shows that the call sets it even when
        // nobody is to be removed.
        int rmstat = -1;
        EXPECT_EQ(g.askRemPlayer(c.player, rmstat), c.mode);
        EXPECT_EQ(rmstat, c.rmstat);
        const std::string who = g.players[size_t(c.player)]->displayName();
        if (c.fide)
            EXPECT_EQ(dialog.lastMessage, txt(TXT_FIDE_NO_DELETE_PLAYER));
        else if (!c.asked)
            EXPECT_EQ(dialog.lastMessage, "");
        else if (c.player == 2)
            EXPECT_EQ(dialog.lastMessage, formatText(txt(TXT_ASK_DELETE_NAMED), who));
        else
            EXPECT_EQ(dialog.lastMessage, formatText(txt(TXT_PLAYED_GAMES_TO_ABSENCES), who));
    }
}

// ---------------------------------------------------------------- moving players

TEST_F(RemovePlayer, SwappingTwoPlayersMovesEveryReference)
{
    // These lists hold names, not indices. Being equal before and after the swap means that the
    // references moved along with the players.
    const auto games0 = games(0);
    const auto absences1 = absences(1);
    const auto byes1 = byes(1);
    comp.markSaved();
    g.swapPlayers(1, 3, true);
    EXPECT_EQ(names(), (Names { "A", "D", "C", "B", "E" }));
    EXPECT_EQ(games(0), games0);
    EXPECT_EQ(absences(1), absences1);
    EXPECT_EQ(byes(1), byes1);
    // Here the raw indices show the exchange of 1 and 3: the pair 2-1 becomes 2-3, and 3-1 becomes
    // 1-3.
    EXPECT_EQ(prohibiteds(), (Pairs { { 4, 0 }, { 2, 3 }, { 1, 3 } }));
    // The players keep their pairing numbers, and the arrays follow them.
    EXPECT_EQ(pairingNumbers(), (std::vector<int> { 0, 2, 3, 1, 4 }));
    // Each array maps a place to a player and the player holds his place, so both directions have
    // to agree after the swap.
    for (const auto& p : g.players) {
        EXPECT_EQ(g.pairingnr[size_t(p->pairingnr)], p->index);
        EXPECT_EQ(g.ranking[size_t(p->rank)], p->index);
        EXPECT_EQ(g.namerank[size_t(p->nrank)], p->index);
    }
    EXPECT_TRUE(comp.changed());
}

TEST_F(RemovePlayer, SwappingAPlayerWithHimselfChangesNothing)
{
    comp.markSaved();
    g.swapPlayers(2, 2, true);
    EXPECT_EQ(names(), (Names { "A", "B", "C", "D", "E" }));
    EXPECT_FALSE(comp.changed());
}

TEST_F(GroupEditTest, SortingPlayersToAList)
{
    addPlayers({ "A", "B", "C" });
    Plround& r = addRound();
    addGame(r, 0, 1);
    addAbs(r, 2, ABS_NO_MSG);
    r.byes = { 1 };
    addProhibited(0, 2);
    // Place 0 belongs to C, place 1 to A and place 2 to B. After sorting they have the indices 0,
    // 1 and 2 in that order, hence the plain sequence expected below.
    g.pairingnr = { 2, 0, 1 };
    // The list gives the old indices in their new order: old player 2, C, comes first.
    g.sortPlayersToList({ 2, 0, 1 });
    EXPECT_EQ(names(), (Names { "C", "A", "B" }));
    EXPECT_EQ(byes(0), (Names { "B" }));
    EXPECT_EQ(prohibiteds(), (Pairs { { 1, 0 } }));
    EXPECT_EQ(g.pairingnr, (IntArray { 0, 1, 2 }));
    EXPECT_EQ(games(0), (GamePairs { { "A", "B" } }));
    EXPECT_EQ(absences(0), (Absences { { "C", ABS_NO_MSG } }));
    EXPECT_EQ(g.namerank, (IntArray { 1, 2, 0 }));

    // A duplicate, a list that is too short and an index out of range: each is refused as a whole,
    // without a partial reordering.
    for (const std::vector<int>& bad : { std::vector<int> { 0, 0, 1 }, { 0, 1 }, { 0, 1, 3 } }) {
        g.sortPlayersToList(bad);
        EXPECT_EQ(names(), (Names { "C", "A", "B" }));
    }
}

TEST_F(GroupEditTest, ReorderingsOfManyPlayersKeepEveryGameWithItsPlayers)
{
    std::vector<std::string> all;
    // Starting at 100 gives all names three digits, so the order by name is also the order by
    // number, as the last check needs.
    for (int i = 0; i < 40; ++i)
        all.push_back("P" + std::to_string(100 + i));
    for (const auto& n : all)
        addPlayer(n);
    Plround& r = addRound();
    for (int i = 0; i + 1 < 40; i += 2)
        addGame(r, i, i + 1);
    const auto before = games(0);
    // The shuffle swaps players i and a random r <= i, from the last down.
    theRandom().seed(7);
    std::vector<std::string> expected = all;
    // Draws the numbers just as the shuffle does, one for each i from 39 down to 1. Another order
    // or an extra draw would give different names.
    for (int i = 39; i >= 1; --i)
        std::swap(expected[size_t(theRandom().uniformInt(0, i))], expected[size_t(i)]);
    // Seeded again, so that the group draws the same numbers as the loop above.
    theRandom().seed(7);
    g.shufflePlayers();
    EXPECT_EQ(names(), expected);
    // Guards the way back: if the shuffle left the order as it was, restoring it would prove
    // nothing.
    EXPECT_NE(names(), all);
    EXPECT_EQ(games(0), before);
    // Back to the original order by a list.
    std::vector<int> list(40);
    for (const auto& p : g.players)
        list[size_t(std::stoi(p->famName.substr(1)) - 100)] = p->index;
    g.sortPlayersToList(list);
    EXPECT_EQ(names(), all);
    EXPECT_EQ(games(0), before);
    EXPECT_TRUE(g.isSorted(SORT_NAME, 0, 0));
}

TEST_F(GroupEditTest, ShuffledPairingNumbersAreDistinct)
{
    addPlayers({ "A", "B", "C", "D", "E", "F" });
    // A shuffle may also return the starting order; the fixed seed keeps the inequality below
    // repeatable.
    theRandom().seed(3);
    g.shufflePairingNumbers();
    std::vector<int> pn = pairingNumbers();
    EXPECT_NE(pn, (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
    // Once sorted, the numbers must be 0 to 5 without gaps, which shows that none was lost or
    // given twice.
    std::sort(pn.begin(), pn.end());
    EXPECT_EQ(pn, (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
}

// ---------------------------------------------------------------- a new player's absences

TEST_F(GroupEditTest, ANewPlayerGetsAbsencesInTheRoundsPlayedWithoutHim)
{
    addPlayers({ "A", "B" });
    addGame(addRound(), 0, 1);
    addRound(); // paired later: not consistent without the new player either
    const int p = g.addplayer(true);
    struct Case
    {
        const char* what;
        PairingSystem system;
        bool always;
        bool completeOnly;
        std::optional<AbsenceAnswer> answer; // of the absence dialog, none expected
        // Mode 0 adds nothing, 1 fills the complete rounds and 2 fills all of them. The first
        // round counts as complete although the newcomer is missing from it; the second has no
        // games yet.
        int mode;
        int absencesRound0;
        int absencesRound1;
    };
    const Case cases[] = {
        { "Round Robin adds none", SYSTEM_ROBIN, true, false, {}, 0, 0, 0 },
        { "always, all rounds", SYSTEM_SWISS, true, false, {}, 2, 1, 1 },
        { "always, complete rounds", SYSTEM_SWISS, true, true, {}, 1, 1, 0 },
        { "asked: all rounds", SYSTEM_SWISS, false, false, AbsenceAnswer::AllRounds, 2, 1, 1 },
        { "asked: complete rounds", SYSTEM_SWISS, false, false, AbsenceAnswer::CompleteRounds, 1, 1, 0 },
        { "asked: no", SYSTEM_SWISS, false, false, AbsenceAnswer::No, 0, 0, 0 },
        { "asked on the console: complete rounds", SYSTEM_SWISS, false, false, {}, 1, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one group and one newcomer, so the absences of the case before have to
        // go or the counts would add up.
        for (const auto& r : g.rounds)
            r->remPlayerAbsence(p);
        comp.pairingsyst = c.system;
        settings.alwaysAddNoMemberAbs = c.always;
        settings.ANMACompleteOnly = c.completeOnly;
        if (c.answer)
            GenerateAbsenceForm->setNextAnswer(*c.answer, ABS_CLUB_OTHER_DAY);
        // Comes after the clean-up and the settings, so that changed() reports only what the call
        // itself did.
        comp.markSaved();
        int rsn = ABS_NO_MEMBER;
        EXPECT_EQ(g.checkAddNewPlayerAbsences(p, rsn), c.mode);
        // The dialog's reason comes back even when the answer was No, so the mode has to tell
        // whether absences were added.
        EXPECT_EQ(rsn, c.answer ? ABS_CLUB_OTHER_DAY : ABS_NO_MEMBER);
        EXPECT_EQ(g.rounds[0]->countabs(p), c.absencesRound0);
        EXPECT_EQ(g.rounds[1]->countabs(p), c.absencesRound1);
        if (c.absencesRound0) {
            EXPECT_EQ(g.rounds[0]->absences.back()->reason, rsn);
        }
        EXPECT_EQ(comp.changed(), c.mode != 0);
    }
}

TEST_F(GroupEditTest, ANewPlayerGetsOnlyReasonsFideModeAllows)
{
    addPlayers({ "A", "B" });
    addRound();
    addRound();
    // Makes index 1 the last round, where the draw bye is not given; the reason tried first is
    // given in neither round.
    g.tgtrounds = 2;
    comp.fideMode = true;
    const int p = g.addplayer(true);
    g.addNewPlayerAbsences(p, 2, ABS_NO_MEMBER);
    EXPECT_EQ(g.rounds[0]->countabs(p) + g.rounds[1]->countabs(p), 0);
    g.addNewPlayerAbsences(p, 2, ABS_DRAW_BYE); // only before the last round
    EXPECT_EQ(g.rounds[0]->countabs(p), 1);
    EXPECT_EQ(g.rounds[1]->countabs(p), 0);
}

TEST_F(GroupEditTest, WithoutRoundsANewPlayerGetsNothing)
{
    const int p = g.addplayer(true);
    int rsn = ABS_NO_MEMBER;
    EXPECT_EQ(g.checkAddNewPlayerAbsences(p, rsn), 0);
}

// ---------------------------------------------------------------- lookups and counts

TEST_F(GroupEditTest, FindPlayerSkipsTheExceptedParticipant)
{
    addPlayers({ "Ajax", "Ajax" });
    Player& second = *g.players[1];
    Individual& m = *second.individuals[size_t(second.addIndividual())];
    m.firstName.clear();
    m.famName = "Ajax";
    // Only the member has this number, so finding it depends on the fourth argument, which lets
    // the search go into the members.
    m.playerId = "77";
    EXPECT_EQ(g.findPlayer("", "ajax", "", false, nullptr), g.players[0].get());
    // Names match regardless of case and the first hit wins; excepting the first team makes the
    // search go on to the second.
    EXPECT_EQ(g.findPlayer("", "ajax", "", false, g.players[0].get()), &second);
    EXPECT_EQ(g.findPlayer("", "", "77", false, nullptr), nullptr);
    EXPECT_EQ(g.findPlayer("", "", "77", true, nullptr), &m);
    EXPECT_EQ(g.findPlayer("", "", "77", true, &second), nullptr); // nor his members
    EXPECT_EQ(g.findPlayer("", "", "77", true, &m), nullptr);
}

TEST_F(GroupEditTest, PositionsOfTheListOrders)
{
    addPlayers({ "C", "A", "B" });
    // Both arrays list players by place, and a position is looked up the other way round. In { 2,
    // 0, 1 } player 0 stands at 1 and player 2 at 0, which order 2 returns; in { 1, 2, 0 } they
    // stand at 2 and 1, as order 3 returns. Order 4 follows the first array under Keizer and the
    // second under Swiss.
    g.ranking = { 2, 0, 1 };
    g.variantrank = { 1, 2, 0 };
    comp.pairingsyst = SYSTEM_KEIZER;
    const int expected[][5] = {
        // order, pos 0, pos 2, and pos 0 outside Ladder/Keizer
        { 2, 1, 0, 1, 1 },
        { 3, 2, 1, 2, 0 },
        { 4, 1, 0, 2, 0 },
        { 13, 1, 2, 1, 0 },
        { 14, 0, 1, 1, 0 },
        { 0, 0, 2, 0, 0 },
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e[0]);
        comp.pairingsyst = SYSTEM_KEIZER;
        EXPECT_EQ(g.getPlayerPos(e[0], 0), e[1]);
        EXPECT_EQ(g.getPlayerPos(e[0], 2), e[2]);
        comp.pairingsyst = SYSTEM_SWISS;
        EXPECT_EQ(g.getPlayerPos(e[0], 0), e[3]);
    }
    // Three players have the indices 0 to 2, so 3 names nobody and gives -1.
    EXPECT_EQ(g.getPlayerPos(3, 3), -1);
    EXPECT_EQ(g.getPlayerPos(13, 3), -1);
}

TEST_F(GroupEditTest, RatedPlayersPicturesAndReportNumbers)
{
    addPlayers({ "A", "B", "C" });
    g.players[0]->initrating = 1800;
    g.players[2]->initrating = 2000;
    g.players[1]->pict.setDataSize(10);
    for (const auto& p : g.players)
        p->addIndividual();
    g.players[1]->individuals[0]->initrating = 1500;
    g.players[2]->individuals[0]->pict.setDataSize(4);
    EXPECT_EQ(g.countRatedPlayers(), 2);
    EXPECT_EQ(g.countImages(true), 1);
    comp.useminor = comp.useIndividuals = true;
    // With both settings on, the members' ratings count in place of the teams': only the 1500 is
    // left.
    EXPECT_EQ(g.countRatedPlayers(), 1);
    EXPECT_EQ(g.countImages(false), 1);
    EXPECT_EQ(g.countImages(true), 2);

    // The numbers run on from the argument, here 10, 11 and 12, and the return value is how many
    // were given.
    EXPECT_EQ(g.assignGroupReportNumbers(10), 3);
    EXPECT_EQ(g.players[2]->reportIndex, 12);
    g.players[1]->addIndividual();
    // Numbering runs through the teams in order: 5 for A's member, 6 and 7 for B's two, 8 for C's.
    EXPECT_EQ(g.assignIndividualNumbers(5), 4);
    EXPECT_EQ(g.players[1]->individuals[1]->reportIndex, 7);
    EXPECT_EQ(g.players[2]->individuals[0]->reportIndex, 8);
}

TEST_F(GroupEditTest, TeamStartRatingsFromTheMembers)
{
    addPlayers({ "Ajax", "Bishops" });
    for (int r : { 2001, 2000 })
        g.players[0]->individuals[size_t(g.players[0]->addIndividual())]->initrating = r;
    g.players[1]->initrating = 1700;
    g.calcPlayerStartRatings();
    // As long as members are not in use, their ratings leave the team's own rating alone.
    EXPECT_EQ(g.players[0]->initrating, 0);
    comp.useminor = comp.useIndividuals = true;
    g.calcPlayerStartRatings();
    EXPECT_EQ(g.players[0]->initrating, 2000); // 2000.5 to the even neighbour
    EXPECT_EQ(g.players[1]->initrating, 1700); // no rated members
}

// ---------------------------------------------------------------- prohibited pairs

TEST_F(GroupEditTest, ProhibitedPairsOfTheGroupAndTheCompetition)
{
    addPlayers({ "A", "B", "C", "D" });
    comp.addTeam();
    comp.addCategory();
    comp.addCategory();
    g.players[0]->team = 1;
    // Lower case on purpose: the prohibited pair is given in capitals below and must still match.
    g.players[1]->countrycode = "ned";
    g.players[2]->countrycode = "bel";
    g.players[3]->catList.setCat(comp.categoryOwner(), 1, true);
    addProhibited(3, 2);
    // Stored as 3-2 and asked as 2-3: the order within a pair does not matter.
    EXPECT_TRUE(g.isProhibited(2, 3));
    EXPECT_FALSE(g.isProhibited(0, 1));

    TeamProhibited& tp = *comp.teamProhibiteds[size_t(comp.addTeamProhibited())];
    tp.team1 = 0;
    tp.team2 = 1;
    EXPECT_TRUE(g.isProhibited(0, 1));
    EXPECT_FALSE(g.isProhibited(1, 2)); // both in team 0
    // Puts the team pair out of action. Otherwise it would also prohibit 0 and 3, who are in teams
    // 1 and 0, and hide what the next checks are after.
    tp.team1 = -1;

    CountryProhibited& cp = *comp.countryProhibiteds[size_t(comp.addCountryProhibited())];
    EXPECT_FALSE(g.isProhibited(0, 3)); // an empty pair matches nobody, not even players without a country
    cp.country1 = "NED";
    cp.country2 = "BEL";
    EXPECT_TRUE(g.isProhibited(2, 1));
    EXPECT_FALSE(g.isProhibited(1, 3));

    CategoryProhibited& kp = *comp.categoryProhibiteds[size_t(comp.addCategoryProhibited())];
    // A category paired with itself applies only when both players are in it; at first player 3 is
    // the only one.
    kp.category1 = 1;
    kp.category2 = 1;
    EXPECT_FALSE(g.isProhibited(0, 3));
    g.players[0]->catList.setCat(comp.categoryOwner(), 1, true);
    EXPECT_TRUE(g.isProhibited(3, 0));
}

TEST_F(GroupEditTest, ProhibitedPairListKeepsItsIndices)
{
    addPlayers({ "A", "B", "C" });
    addProhibited(0, 1);
    addProhibited(1, 2);
    addProhibited(0, 2);
    // The arguments are places in the list of pairs, not players: the first and the last pair
    // change places.
    g.swapPlayerProhibiteds(0, 2);
    EXPECT_EQ(prohibiteds(), (Pairs { { 0, 2 }, { 1, 2 }, { 0, 1 } }));
    EXPECT_EQ(g.remPlayerProhibited(1), 1);
    EXPECT_EQ(prohibiteds(), (Pairs { { 0, 2 }, { 0, 1 } }));
    // Each pair stores its own place, which has to be renewed once the pair before it is gone.
    for (int i = 0; i < g.nrPlayerProhibiteds(); ++i)
        EXPECT_EQ(g.playerProhibiteds[size_t(i)]->index, i);
    EXPECT_EQ(g.remPlayerProhibited(5), -1);
}

TEST_F(GroupEditTest, AProhibitedPairIsFoundInEitherOrderTheLastOfSeveral)
{
    addPlayers({ "A", "B", "C" });
    addProhibited(0, 1);
    addProhibited(2, 1);
    addProhibited(1, 0);
    addProhibited(1, 2);
    const auto find = [this](int a, int b) {
        PlayerProhibited p(0);
        p.player1 = a;
        p.player2 = b;
        return g.findPlayerProhibited(p);
    };
    // Pairs 0 and 2 both join players 0 and 1, in opposite order, and the later one is returned;
    // likewise 3 rather than 1 for players 2 and 1.
    EXPECT_EQ(find(0, 1), 2);
    EXPECT_EQ(find(2, 1), 3);
    EXPECT_EQ(find(0, 2), -1);
    EXPECT_EQ(find(-1, -1), -1);
}

} // namespace
