// Brackets of a Swiss run: how players are cut into score groups, merged,
// marked for floating, split into S1 and S2, and how player lists behave.

#include "pairing/playergroupset.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "records/absence.h"
#include "tests/pairing/pairingfixture.h"

#include <gtest/gtest.h>

namespace scoregroups_test {

// The tests work on a fixture of eight players: many open a run, cut it into brackets and then
// check one operation at a time through member lists, scores, targets and log text. Group, run and
// brackets are shared within a test, so a merge or a changed option also affects the checks that
// follow it. The letters are zero-based player indices, while logs and printed lists count from
// one, so B shows up there as 2.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;

// Fills elem directly, so order and duplicates stay as written; the editing test depends on this
// with 1, 2, 3, 2.
PlayerGroup list(std::initializer_list<int> v)
{
    PlayerGroup r;
    r.elem = v;
    return r;
}

// Copies the members bracket by bracket, so one comparison checks the number of brackets, their
// order and the order inside each.
std::vector<std::vector<int>> members(const Pairings& pt)
{
    std::vector<std::vector<int>> r;
    for (const auto& sg : pt.sgp)
        r.push_back(sg->elem);
    return r;
}

using Groups = std::vector<std::vector<int>>;

// The run is not opened by the constructor, because some tests must record an absence first; each
// test that needs the run calls openRound1 itself.
struct BracketTest : PairingTest
{
    std::unique_ptr<Pairings> pt;

    // Eight players after one round: A and C won, E-F drew, B and D lost,
    // G-H drew: brackets {A, C}, {E, F, G, H}, {B, D} in pairing order.
    BracketTest()
    {
        players(8);
        g.tgtrounds = 9;
        Plround& r = round();
        game(r, A, B, RES_WHITE_WINS);
        game(r, D, C, RES_BLACK_WINS);
        game(r, E, F, RES_DRAW);
        game(r, G, H, RES_DRAW);
        // The second round has no games yet and is the one to be paired: openRound1 passes its
        // zero-based index 1, and the four games above are its history.
        round();
        settings.logConfig = LOG_PAIRING;
    }
    void openRound1()
    {
        pt = open(1);
    }
};

TEST_F(BracketTest, PlayersAreCutByScoreAndUnavailablePlayersLeftOut)
{
    // Must come before openRound1, so that the run is opened with F already missing.
    absence(round(1), F, ABS_WITH_MSG);
    openRound1();
    EXPECT_EQ(createScoreGroups(g, *pt, comp.getPairingOrder()), 3);
    EXPECT_EQ(members(*pt), (Groups { { A, C }, { E, G, H }, { B, D } }));
    EXPECT_EQ(g.nrsgp, 3);
    EXPECT_DOUBLE_EQ(pt->sgp[1]->score, 0.5);
    // The last bracket has score 0, so this value lies one point below it; the test without any
    // bracket expects 0 instead.
    EXPECT_DOUBLE_EQ(g.byeOppScore, -1.0);
    EXPECT_EQ(pt->pi[size_t(G)].plScGrp, 1);
    EXPECT_EQ(pt->sgp[2]->index, 2);
    EXPECT_NE(logText().find("Number of score groups: 3"), std::string::npos);
    removeScoreGroups(g, *pt);
    EXPECT_TRUE(pt->sgp.empty());
}

TEST_F(BracketTest, NoAvailablePlayerGivesNoBracket)
{
    openRound1();
    // Availability is changed after the run was opened, which shows that the cut goes by the run's
    // current state.
    for (auto& info : pt->pi)
        info.avail = playinfo::absent;
    EXPECT_EQ(createScoreGroups(g, *pt, comp.getPairingOrder()), 0);
    EXPECT_DOUBLE_EQ(g.byeOppScore, 0.0);
    EXPECT_NE(logText().find("Number of score groups: 0"), std::string::npos);
}

TEST_F(BracketTest, MergesJoinBracketsAndRenumberTheRest)
{
    openRound1();
    createScoreGroups(g, *pt, comp.getPairingOrder());
    // Index 2 is the last of three brackets and has no successor, so the merge is refused; the log
    // names the same brackets counted from one.
    EXPECT_FALSE(mergeScoreGroupWithNext(g, *pt, 2));
    EXPECT_NE(logText().find("Can't merge scoregroups 3 and 4"), std::string::npos);
    EXPECT_TRUE(mergeScoreGroupWithNext(g, *pt, 0));
    EXPECT_NE(logText().find("Merging scoregroups 1 and 2"), std::string::npos);
    EXPECT_EQ(members(*pt), (Groups { { A, C, E, F, G, H }, { B, D } }));
    const scoreGroup& top = *pt->sgp[0];
    EXPECT_TRUE(top.merged);
    EXPECT_EQ(top.mergeln, 2);
    // The joined bracket takes the lower of the two scores, 0.5 rather than 1; after the next
    // merge it drops to 0.
    EXPECT_DOUBLE_EQ(top.score, 0.5);
    // The moved bracket is the last one now and says so.
    EXPECT_EQ(pt->sgp[1]->index, 1);
    EXPECT_EQ(g.nrsgp, 2);
    EXPECT_TRUE(mergeScoreGroupWithPrevious(g, *pt, 1));
    EXPECT_EQ(g.nrsgp, 1);
    EXPECT_DOUBLE_EQ(pt->sgp[0]->score, 0.0);
    // One bracket is left by now, so nothing follows index 0 and the call must refuse.
    EXPECT_FALSE(mergeRemainingScoreGroups(g, *pt, 0));
    EXPECT_NE(logText().find("Can't merge remaining scoregroups from 1"), std::string::npos);
}

TEST_F(BracketTest, MergingTheRemainingBracketsKeepsTheirOrder)
{
    openRound1();
    createScoreGroups(g, *pt, comp.getPairingOrder());
    // A fourth bracket: split the last one by hand.
    pt->sgp.push_back(std::make_unique<scoreGroup>());
    pt->sgp[3]->elem = { D };
    pt->sgp[3]->score = -1;
    pt->sgp[2]->elem = { B };
    // Adding to the list does not change the count, so it has to be set by hand before the merge
    // works with four brackets.
    g.nrsgp = 4;
    // The index names the bracket that stays as it is; joining starts with the one after it, so
    // {A, C} remains and the other three become one.
    EXPECT_TRUE(mergeRemainingScoreGroups(g, *pt, 0));
    EXPECT_NE(logText().find("Merging remaining score groups: 2-4"), std::string::npos);
    EXPECT_EQ(members(*pt), (Groups { { A, C }, { E, F, G, H, B, D } }));
    // Three brackets were joined but the value is 4: it is the one-based number of the last
    // bracket taken in, not how many there were.
    EXPECT_EQ(pt->sgp[1]->mergeln, 4);
    EXPECT_DOUBLE_EQ(pt->sgp[1]->score, -1.0);
    EXPECT_EQ(g.nrsgp, 2);
}

TEST_F(BracketTest, FloatabilityLeavesTheCompetitionsOptionAlone)
{
    openRound1();
    createScoreGroups(g, *pt, comp.getPairingOrder());
    comp.maxFloatCrit = 2;
    // Taken after maxFloatCrit is set, so a difference later could only come from
    // determineFloatability.
    const std::string before = saved();
    determineFloatability(g, *pt);
    EXPECT_EQ(comp.maxFloatCrit, 2);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(pt->maxFloatCrit, 4);
    EXPECT_EQ(pt->runMaxFloatCrit(), 4);
    // Nobody can float up from the top bracket or down from the bottom one; A and B stand for
    // these two ends.
    EXPECT_FALSE(g.players[A]->upfloatAble);
    EXPECT_TRUE(g.players[A]->downfloatAble);
    EXPECT_TRUE(g.players[B]->upfloatAble);
    EXPECT_FALSE(g.players[B]->downfloatAble);
    comp.ignoreFloats = true;
    // The run's limit is worked out in this call, so the changed option needs a second call to
    // show. The competition's own value stays 2.
    determineFloatability(g, *pt);
    EXPECT_EQ(pt->maxFloatCrit, 0);
    EXPECT_EQ(comp.maxFloatCrit, 2);
    // The brackets take the run's value.
    pt->sgp[0]->resetsgp(*pt, nullptr, true);
    EXPECT_EQ(pt->sgp[0]->hetFloatCrit, 0);
}

TEST_F(BracketTest, ResetWithoutIncomingPlayersHasNoHeterogeneousPart)
{
    openRound1();
    createScoreGroups(g, *pt, comp.getPairingOrder());
    scoreGroup& sg = *pt->sgp[1];
    sg.resetsgp(*pt, nullptr, true);
    EXPECT_EQ(sg.hetIdx, -1);
    EXPECT_EQ(sg.mainIdx, 0);
    // One check covers four targets; it relies on none of them being negative, since opposite
    // signs would cancel out.
    EXPECT_EQ(sg.maxHetTarget + sg.hetTarget + sg.hetColTarget + sg.hetStrTarget, 0);
    EXPECT_EQ(sg.mainTarget, 2);
    EXPECT_EQ(sg.allTarget, 2);
    EXPECT_EQ(sg.s1.len(), 2);
    EXPECT_EQ(sg.s2.len(), 2);
    // One incoming player allows at most one mixed pair, and with the four members makes five
    // players, hence at most two pairs in all.
    const PlayerGroup wrm = list({ A });
    sg.resetsgp(*pt, &wrm, true);
    EXPECT_EQ(sg.hetIdx, 0);
    EXPECT_EQ(sg.maxHetTarget, 1);
    EXPECT_EQ(sg.maxAllTarget, 2);
    comp.ignoreColorPrefs = true;
    sg.resetsgp(*pt, &wrm, true);
    EXPECT_EQ(
        sg.mainColTarget + sg.mainStrTarget + sg.hetColTarget + sg.hetStrTarget + sg.allColTarget + sg.allStrTarget, 0);
}

TEST_F(BracketTest, SmallHelpersOfTheRun)
{
    openRound1();
    createScoreGroups(g, *pt, comp.getPairingOrder());
    // Due colours: black, black, white, none.
    pt->pi[A].dueColor = -1;
    pt->pi[B].dueColor = -1;
    pt->pi[C].dueColor = 1;
    pt->pi[D].dueColor = 0;
    const PlayerGroup four = list({ A, B, C, D });
    // From -1, -1, 1 and 0 the first two modes count two blacks and one white, while the signed
    // sum is -1 - 1 + 1 + 0 = -1.
    EXPECT_EQ(dueColor(four, DueColourSum::DueBlack, *pt), 2);
    EXPECT_EQ(dueColor(four, DueColourSum::DueWhite, *pt), 1);
    EXPECT_EQ(dueColor(four, DueColourSum::Signed, *pt), -1);
    EXPECT_EQ(getReferenceGrpDiff(*pt, four, 0, 3, 0), 2 * 0 + 2 * 2); // A, C in 0; B, D in 2
    // The start position lies after the end position, so the range is empty and the sum is 0.
    EXPECT_EQ(getReferenceGrpDiff(*pt, four, 2, 1, 0), 0);
    // The wait room: available players of both halves in bracket order.
    pt->pi[C].avail = playinfo::paired;
    PlayerGroup wrm;
    collectWaitRoom(g, wrm, list({ D, C }), list({ B, A }), true, *pt);
    EXPECT_EQ(wrm.elem, (std::vector<int> { A, B, D }));
    // Available players are appended without a look for duplicates: A, B and D are already there
    // and come in again, 3 + 3 = 6, while C is still marked as paired.
    addToWaitRoom(wrm, &four, *pt, false);
    EXPECT_EQ(wrm.len(), 6);
    pt->pi[C].avail = playinfo::available;
    // The median bracket with the usual order of one score criterion.
    EXPECT_EQ(findMedianScoreGroup(g, *pt, 1), 1);
    // B2 is no matter of the first round.
    EXPECT_FALSE(allowB2Relax(g, pt->sgp[0].get(), 1));
}

TEST_F(BracketTest, PlayersWithoutOpponentsLeaveTheBracket)
{
    openRound1();
    createScoreGroups(g, *pt, comp.getPairingOrder());
    // Both orders of each pair are cleared, since the two entries are stored separately.
    for (int o = 0; o < 8; ++o)
        if (o != B) {
            pt->p(B, o).critlevel = 0;
            pt->p(o, B).critlevel = 0;
        }
    // Starts at a value the call must overwrite, so the 1 checked below cannot be left over.
    int next = -1;
    scoreGroup& mid = *pt->sgp[1];
    mid.addv(B);
    EXPECT_EQ(removeUnpairables(g, *pt, mid, list({ A }), next), 1);
    EXPECT_EQ(next, 1); // nobody in the next bracket either
    EXPECT_FALSE(mid.holds(B));
    EXPECT_NE(logText().find("Player 2 is unpairable in group"), std::string::npos);
}

TEST_F(BracketTest, BracketFrameLogLines)
{
    openRound1();
    createScoreGroups(g, *pt, comp.getPairingOrder());
    const PlayerGroup wrm = list({ B });
    logScoreGroupStart(&wrm, *pt->sgp[0]);
    // The game has to exist before the closing log is written, because that log also lists the
    // pairs made.
    pt->genGame(A, C, 0);
    logScoreGroupEnd(&wrm, *pt->sgp[0], *pt, 1);
    const std::string log = logText();
    EXPECT_NE(log.find("Score group 1 start - grp (1, 3) - wrm (2)"), std::string::npos);
    EXPECT_NE(log.find("Score group 1 end   - grp (1, 3) - wrm (2) "), std::string::npos);
    EXPECT_NE(log.find("1 pair:[1-3]"), std::string::npos);
}

// The exchange orders: positions 1..6, S1 = 1..3.
std::string exchange(const scoreGroup& sg)
{
    // Left of the dash stand the positions that left S1, right of it those that came in: S1 = 1,
    // 2, 4 gives "3-4", and an untouched S1 gives "-". This holds only for members 1 to 6 split
    // after the third.
    std::string moved;
    for (int i = 0; i < 3; ++i)
        if (!sg.s1.holds(i + 1))
            moved += std::to_string(i + 1);
    moved += "-";
    for (int i = 3; i < 6; ++i)
        if (sg.s1.holds(i + 1))
            moved += std::to_string(i + 1);
    return moved;
}

TEST_F(BracketTest, EngineExchangeOrdersOfABracketOfSix)
{
    openRound1();
    scoreGroup sg;
    sg.elem = { 1, 2, 3, 4, 5, 6 };
    sg.resetSplitting(*pt, 3);
    EXPECT_EQ(sg.s1.elem, (std::vector<int> { 1, 2, 3 }));
    std::vector<std::string> seen;
    sg.nrxch = 1;
    // This engine takes the exchange from the counter, so the loop must advance it; one out of
    // three against one out of three gives nine exchanges.
    for (sg.xchcnt = 0; sg.xchcnt < 9; ++sg.xchcnt) {
        sg.splitGroupRat(*pt, 3);
        seen.push_back(exchange(sg));
    }
    EXPECT_EQ(seen, (std::vector<std::string> { "3-4", "3-5", "2-4", "3-6", "2-5", "1-4", "2-6", "1-5", "1-6" }));
    // The other engine's order: by the difference of the exchanged positions.
    sg.SRZResetSplitting(*pt, 3);
    EXPECT_EQ(exchange(sg), "-");
    seen.clear();
    // This variant keeps its own place between calls, so the loop sets nothing. The tenth call
    // finds the nine single exchanges used up and goes on to exchanges of two.
    for (int k = 0; k < 9; ++k) {
        sg.SRZSplitGroupRat(*pt, 3);
        seen.push_back(exchange(sg));
    }
    EXPECT_EQ(seen, (std::vector<std::string> { "3-4", "3-5", "2-4", "3-6", "2-5", "1-4", "2-6", "1-5", "1-6" }));
    EXPECT_EQ(sg.nrxch, 1);
    sg.SRZSplitGroupRat(*pt, 3);
    EXPECT_EQ(sg.nrxch, 2);
}

TEST_F(BracketTest, SubsetsAreRankedLexicographicallyWithoutOverflow)
{
    const PlayerGroup abcd = list({ A, B, C, D });
    PlayerGroup sel;
    abcd.getPerm(2, 0, sel);
    EXPECT_EQ(sel.elem, (std::vector<int> { A, B }));
    abcd.getPerm(2, 1, sel);
    EXPECT_EQ(sel.elem, (std::vector<int> { A, C }));
    // Two out of four gives six subsets, ranked AB, AC, AD, BC, BD, CD, so 5 is the last valid
    // rank and 6 is reported as an error.
    abcd.getPerm(2, 5, sel);
    EXPECT_EQ(sel.elem, (std::vector<int> { C, D }));
    dialog.lastMessage.clear();
    abcd.getPerm(2, 6, sel);
    EXPECT_NE(dialog.lastMessage.find("Permutation error"), std::string::npos);
    // C(100, 50) is far beyond 64 bits: the counts saturate and every rank
    // an engine can hold still gives a subset.
    PlayerGroup big;
    for (int i = 0; i < 100; ++i)
        big.addv(i);
    dialog.lastMessage.clear();
    big.getPerm(50, INT64_MAX - 1, sel);
    EXPECT_EQ(sel.len(), 50);
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_EQ(satOver(100, 50), INT64_MAX);
    // This count still fits into 64 bits and must come out exact, so saturation may not set in
    // early.
    EXPECT_EQ(satOver(60, 30), 118264581564861424LL);
    EXPECT_EQ(satMul(INT64_MAX / 2, 3), INT64_MAX);
}

TEST(PlayerGroup, EditingAndComparing)
{
    PlayerGroup p = list({ 1, 2, 3, 2 });
    // Positions run from 0 to 3 here; one outside that range is ignored, whereas remelem goes by
    // value and takes out both 2s.
    p.remv(-1);
    p.remv(4);
    EXPECT_EQ(p.len(), 4);
    EXPECT_EQ(p.remelem(2), 2);
    EXPECT_EQ(p.elem, (std::vector<int> { 1, 3 }));
    EXPECT_TRUE(list({ 1, 2 }).isEqualTo(list({ 2, 1 })));
    EXPECT_FALSE(list({ 1, 2 }).isEqualTo(list({ 2, 3 })));
    PlayerGroupSet set;
    set.checkAdd(list({ 1, 2 }));
    set.checkAdd(list({ 2, 1 }));
    EXPECT_EQ(set.size(), 1);
    PlayerGroup q;
    q.setgrp(&p, 1);
    EXPECT_EQ(q.elem, (std::vector<int> { 3 }));
    // Adding a group to itself must append only what it held at the start, so one entry becomes
    // two. A null group adds nothing, but given to setgrp it empties the list.
    q.addgrp(&q);
    q.addgrp(nullptr);
    EXPECT_EQ(q.elem, (std::vector<int> { 3, 3 }));
    q.setgrp(nullptr);
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(list({ 0, 4, 9 }).list(), "1, 5, 10");
    EXPECT_EQ(list({ 0, 4, 9 }).pickFromGroup(1), 2);
    EXPECT_EQ(PlayerGroup().pickFromGroup(0), -1);
}

TEST_F(BracketTest, SavedStateComesBackAsItWas)
{
    openRound1();
    scoreGroup sg;
    sg.elem = { A, C, E, G };
    sg.resetsgp(*pt, nullptr, true);
    sg.nrxch = 1;
    sg.xchcnt = 2;
    sg.mainColTarget = 1;
    sg.bestqual.add(0.5);
    sg.pmz.reset(1, 4, 2);
    sg.pmz.next();
    PlayerGroup wrm = list({ B });
    ScoreGroupSaveData save;
    save.scoreGroupToSave(&wrm, sg, true);
    // A separate copy to compare with, because the bracket itself is overwritten below before it
    // is restored.
    const scoreGroup before = sg;
    sg.resetsgp(*pt, nullptr, false);
    sg.elem = { H };
    sg.bestqual.clear();
    sg.pmz.next();
    wrm.clear();
    save.saveToScoreGroup(&wrm, sg, true);
    EXPECT_EQ(sg.elem, before.elem);
    EXPECT_EQ(sg.s1.elem, before.s1.elem);
    EXPECT_EQ(sg.nrxch, 1);
    EXPECT_EQ(sg.xchcnt, 2);
    EXPECT_EQ(sg.mainColTarget, 1);
    EXPECT_EQ(sg.bestqual.print(), "[0.50]");
    EXPECT_EQ(sg.pmz.values, before.pmz.values);
    EXPECT_EQ(wrm.elem, (std::vector<int> { B }));
    // Without the halves only the state comes back.
    sg.elem = { H };
    // A null wait room is accepted here, and the members set just before the call must survive it.
    save.saveToScoreGroup(nullptr, sg, false);
    EXPECT_EQ(sg.elem, (std::vector<int> { H }));
}

TEST_F(BracketTest, HomogeneousTreatmentAndTrialPermission)
{
    openRound1();
    scoreGroup sg;
    sg.elem = { A, B, C };
    comp.alwaysHetero = false;
    comp.swissRtgAlg = DUTCH_OVRANDO15;
    EXPECT_TRUE(sg.treatAsHomo(*pt, 3)); // as many floaters as members
    EXPECT_FALSE(sg.treatAsHomo(*pt, 2));
    EXPECT_EQ(sg.maxHetPairs(*pt, 3), 0);
    EXPECT_EQ(sg.maxHetPairs(*pt, 2), 2);
    comp.swissRtgAlg = DUTCH_OVRANDO17; // the other native engine pairs them as floaters
    EXPECT_FALSE(sg.treatAsHomo(*pt, 3));
    comp.swissRtgAlg = DUTCH_OVRANDO15;
    // This option outranks the comparison of numbers: even five floaters against three members are
    // not treated as homogeneous.
    comp.alwaysHetero = true;
    EXPECT_FALSE(sg.treatAsHomo(*pt, 5));
    // With three brackets index 2 is the last one. Mode 2 accepts it but refuses index 1, mode 3
    // accepts index 1 but refuses index 0, mode 4 goes by the merged mark, and mode 0 refuses even
    // a merged last bracket.
    g.nrsgp = 3;
    struct Case
    {
        int sgTrying, index;
        bool merged, allowed;
    } cases[] = {
        { 1, 0, false, true },
        { 2, 1, false, false },
        { 2, 2, false, true },
        { 3, 1, false, true },
        { 3, 0, false, false },
        { 4, 0, true, true },
        { 4, 2, false, false },
        { 0, 2, true, false },
    };
    for (const Case& c : cases) {
        comp.sgTrying = c.sgTrying;
        sg.index = c.index;
        sg.merged = c.merged;
        EXPECT_EQ(sg.allowTry(*pt), c.allowed) << c.sgTrying << " " << c.index;
    }
}

TEST_F(BracketTest, TheLastBracketCountsTheByeInItsFloatNeed)
{
    absence(round(1), H, ABS_WITH_MSG); // seven to pair
    openRound1();
    createScoreGroups(g, *pt, comp.getPairingOrder());
    ASSERT_EQ(members(*pt), (Groups { { A, C }, { E, F, G }, { B, D } }));
    calcFloatNeed(g, *pt);
    // Three players leave one over after pairing, while the two in the last bracket leave none.
    EXPECT_EQ(pt->sgp[1]->floatNeed, 1);
    EXPECT_EQ(pt->sgp[2]->floatNeed, 0);
    // B and D may pair; with the bye in this bracket one of them is left:
    // the smaller of 0 + 1 and 2 - 1 - 0.
    EXPECT_EQ(pt->sgp[2]->lastGroupFloatNeed, 1);
    // Nobody there may take a bye: one more than the pairs-based need.
    pt->minbye = 99;
    EXPECT_EQ(pt->estLastGroupFloatNeed(*pt->sgp[2]), 1);
    // If B and D may not meet, both must float, or one after the bye.
    pt->p(B, D).critlevel = pt->p(D, B).critlevel = 0;
    EXPECT_EQ(pt->estLastGroupFloatNeed(*pt->sgp[2]), 3);
    // With a bye possible again the second way counts too: the smaller of 2 + 1 and 2 - 1 - 0 is
    // 1.
    pt->minbye = 0;
    EXPECT_EQ(pt->estLastGroupFloatNeed(*pt->sgp[2]), 1);
}

TEST_F(BracketTest, VectorsOfUnequalLengthAreComparedButLogged)
{
    settings.logConfig = LOG_DEBUG;
    ScoreVector a, b;
    a.add(1.0);
    a.add(0.5);
    b.add(1.0);
    // The first values tie at 1.00, so the extra 0.50 decides for the longer vector; the text
    // passed in only marks the log line.
    EXPECT_EQ(a.cmp(b, "EstMaxTgtR1"), 1);
    EXPECT_NE(logText().find("Unequal ScoreVector size:[1.00;0.50]-[1.00] [EstMaxTgtR1]"), std::string::npos);
}

} // namespace scoregroups_test
