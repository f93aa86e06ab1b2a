// Ladder/Keizer pairing: the three searches, the directions, the leftover
// rule, the passes of V2 and the weights of V3.

#include "pairing/keizer.h"
#include "tests/pairing/systemfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace keizer_test {

// Runs genGamesKzr on small hand-made tournaments and compares the games it makes with strings of
// player letters. The letters stand for zero-based player indices, so A is also the first player
// to be served unless a test changes the ranking. A test sets options, players, bans and earlier
// games first, then opens the round and pairs it. Colour levels, meeting counts and rankings that
// a test dictates are written between opening and pairing.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;

struct KeizerTest : SystemTest
{
    KeizerTest()
    {
        // Set in the constructor, so the parameterised suites derived from this fixture start from
        // the same system as the plain tests.
        comp.pairingsyst = SYSTEM_KEIZER;
        g.tgtrounds = 9;
    }
};

struct SearchCase
{
    const char* name;
    int players;
    int algorithm;
    std::function<void(KeizerTest&)> setup;
    bool ok;
    const char* pairs; // who meets whom, in the order made
};

void PrintTo(const SearchCase& c, std::ostream* os)
{
    *os << c.name;
}

const SearchCase searchCases[] = {
    { "V1 neighbours", 6, 0, {}, true, "A-B C-D E-F" },
    { "V2 neighbours", 6, 1, {}, true, "A-B C-D E-F" },
    { "V3 neighbours", 6, 2, {}, true, "A-B C-D E-F" },
    { "V1 passes over a pair that may not meet", 6, 0, [](KeizerTest& t) { t.prohibit(B, A); }, true, "A-C B-D E-F" },
    { "V1 backtracks", 4, 0, [](KeizerTest& t) { t.prohibit(C, D); }, true, "A-C B-D" },
    { "V3 backtracks", 4, 2, [](KeizerTest& t) { t.prohibit(C, D); }, true, "A-C B-D" },
    { "V1 from the top and then from the bottom", 8, 0,
        [](KeizerTest& t) {
            t.comp.allowBottomUp = true;
            t.comp.strictKeizer = true;
            // G-H, the nearest pair at the bottom, would leave E and F, who may not meet. H
            // therefore goes up to F, and E-G is what remains.
            t.prohibit(E, F);
        },
        true, "A-B C-D F-H E-G" },
    { "V1 top-down only", 8, 0, [](KeizerTest& t) { t.prohibit(E, F); }, true, "A-B C-D E-G F-H" },
    { "V1 alternating ends", 8, 0,
        [](KeizerTest& t) {
            // Without strictKeizer the ends take turns: A-B at the top, G-H at the bottom, then C.
            // C-D would leave the barred E-F, so C takes E and D takes F.
            t.comp.allowBottomUp = true;
            t.prohibit(E, F);
        },
        true, "A-B G-H C-E D-F" },
    { "V3 from the top and then from the bottom", 8, 2,
        [](KeizerTest& t) {
            t.comp.allowBottomUp = true;
            t.comp.strictKeizer = true;
            t.prohibit(E, F);
        },
        true, "A-B C-D F-H E-G" },
    { "odd number, remainder bye: the last one is left", 5, 0, {}, true, "A-B C-D" },
    { "odd number, V3", 5, 2, {}, true, "A-B C-D" },
    { "odd number, another bye choice fails", 5, 0, [](KeizerTest& t) { t.comp.byechoice = 1; }, false, "" },
    { "nobody may meet the top player", 3, 0,
        [](KeizerTest& t) {
            // B-C with A left over would be a legal round, but it is not accepted: the search has
            // to fail, not leave out the top player.
            t.prohibit(A, B);
            t.prohibit(A, C);
        },
        false, "" },
    { "an unknown algorithm pairs nothing", 4, 5, {}, false, "" },
};

struct KeizerSearch : KeizerTest, ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(KeizerSearch, PairsAlongTheKeizerOrder)
{
    const SearchCase& c = GetParam();
    players(c.players);
    comp.kzrAlgorithm = c.algorithm;
    // Rows with {} hold an empty std::function, and calling one throws std::bad_function_call.
    if (c.setup)
        c.setup(*this);
    auto pt = open(0);
    EXPECT_EQ(genGamesKzr(g, *pt, true), c.ok);
    EXPECT_EQ(pairs(0), c.pairs);
    // The counter must agree with the round after a failure too, where both have to be back at
    // zero.
    EXPECT_EQ(pt->pairs, g.round(0)->nrgames());
}

INSTANTIATE_TEST_SUITE_P(Searches, KeizerSearch, ::testing::ValuesIn(searchCases));

TEST_F(KeizerTest, TheKeizerOrderIsTheVariantRanking)
{
    players(4);
    auto pt = open(0);
    // D, B, A, C from the top.
    const std::vector<int> order = { D, B, A, C };
    // The two tables are each other's inverse and must be changed together: rank 0 holds D (3), so
    // player 3 gets rank 0.
    for (size_t k = 0; k < order.size(); ++k) {
        g.variantrank[k] = order[k];
        g.players[size_t(order[k])]->variantrank = int(k);
    }
    EXPECT_TRUE(genGamesKzr(g, *pt, true));
    EXPECT_EQ(pairs(0), "B-D A-C");
}

TEST_F(KeizerTest, ColoursFollowThePairsPreference)
{
    players(4);
    // round() starts the round and round(0) names that same round again, so both games land in it.
    game(round(), B, A, RES_DRAW); // A and C are due white, B and D black
    game(round(0), D, C, RES_DRAW);
    auto pt = open(1);
    const std::vector<int> order = { A, D, B, C };
    for (size_t k = 0; k < order.size(); ++k) {
        g.variantrank[k] = order[k];
        g.players[size_t(order[k])]->variantrank = int(k);
    }
    EXPECT_TRUE(genGamesKzr(g, *pt, true));
    // White is written first. The order gives the pairs A-D and B-C, and although B ranks above C,
    // C is due white and so comes first.
    EXPECT_EQ(games(1), "A-D C-B");
}

// V2: A has a colour conflict with his five nearest opponents.
struct PassCase
{
    // How many places down the first pass looks. G, the nearest opponent without a conflict, is 6
    // places below A: a limit of 5 stops at F and leaves B to pass 2, a limit of 6 reaches G.
    int limit;
    const char* pairs;
    const char* logged; // nullptr: no pass is logged
};

struct KeizerPasses : KeizerTest, ::testing::WithParamInterface<PassCase>
{
};

TEST_P(KeizerPasses, ColourConflictsAreTakenInTheSecondPass)
{
    // The passes are checked through the log text, so pairing and relaxation messages have to be
    // switched on.
    settings.logConfig = LOG_PAIRING | LOG_RELAX;
    players(8);
    comp.kzrAlgorithm = 1;
    comp.kzrLimit = GetParam().limit;
    auto pt = open(0);
    // Both directions are set, so the conflict is the same whichever of the two players is asked
    // about.
    for (int x : { B, C, D, E, F }) {
        pt->p(A, x).colLevel = 1;
        pt->p(x, A).colLevel = 1;
    }
    EXPECT_TRUE(genGamesKzr(g, *pt, true));
    // Only the first pair, that of A, is compared; how the others are paired does not matter here.
    EXPECT_EQ(pairs(0).substr(0, 3), GetParam().pairs);
    pt->close();
    const std::string log = logText();
    if (GetParam().logged) {
        EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
        EXPECT_NE(log.find("Inc pass=2 for A Player (0)"), std::string::npos) << log;
    } else {
        EXPECT_EQ(log.find("Accepting pass"), std::string::npos) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, KeizerPasses,
    ::testing::Values(
        PassCase { 5, "A-B", "Accepting pass 2 pick for A Player/B Player (0)" }, PassCase { 6, "A-G", nullptr }));

TEST_F(KeizerTest, V3WeightsEarlierMeetings)
{
    players(6);
    comp.kzrLimit = 5;
    for (int alg : { 2, 4 }) {
        comp.kzrAlgorithm = alg;
        auto pt = open(0);
        // The count is assigned, not increased, so the second algorithm also sees exactly one
        // meeting.
        pt->editHistory(A, B).nrplays = 1;
        pt->editHistory(B, A).nrplays = 1;
        EXPECT_TRUE(genGamesKzr(g, *pt, true));
        // Distance 1 plus 5 for the meeting puts B behind C (2) ... F (5).
        EXPECT_EQ(pairs(0).substr(0, 3), alg == 4 ? "A-C" : "A-B");
        // Algorithm 2 ignores the meeting and keeps the bare distance 1; algorithm 4 makes it 1 +
        // 5 = 6.
        EXPECT_DOUBLE_EQ(g.players[B]->pref, alg == 4 ? 6 : 1);
        // Empties the round, so the next algorithm does not find these games in it.
        pt->resetPairings();
    }
}

TEST_F(KeizerTest, V3WeightsColourConflicts)
{
    players(6);
    comp.kzrLimit = 1;
    comp.kzrAlgorithm = 3;
    auto pt = open(0);
    pt->p(A, B).colLevel = 3; // weight 3: B at 4 comes after C (2) and D (3), before E
    pt->p(A, C).colLevel = 7; // weight 10
    // D stands at distance 3 and gets the same weight 3 as B, which makes 6 and puts him behind
    // both B and E.
    pt->p(A, D).colLevel = 3;
    EXPECT_TRUE(genGamesKzr(g, *pt, true));
    // B (4) and E (4) tie: the lower pairing number first.
    EXPECT_EQ(pairs(0).substr(0, 3), "A-B");
    // Distance 2 plus weight 10.
    EXPECT_DOUBLE_EQ(g.players[C]->pref, 12); // the later levels do not weigh C again
}

TEST_F(KeizerTest, ACancelledSearchLeavesNoGame)
{
    players(8);
    // H may meet nobody: every search fails at the bottom and backtracks.
    for (int x = A; x < H; ++x)
        prohibit(x, H);
    for (int alg : { 0, 1, 2 }) {
        comp.kzrAlgorithm = alg;
        comp.kzrClassicRecurse = false;
        // A new display for each algorithm gives each search its own cancel count. It is declared
        // before pt, which is given its address, and so is destroyed after it.
        TestPairingDisplay display;
        display.cancelAfter = 20;
        auto pt = open(0, {}, &display);
        EXPECT_FALSE(genGamesKzr(g, *pt, true));
        EXPECT_EQ(pt->state, PS_CANCELLED);
        EXPECT_EQ(g.round(0)->nrgames(), 0);
        // Players already paired when the cancel came must be available again, not just missing
        // from the games.
        EXPECT_EQ(pt->nravail(), 8);
    }
}

struct AdjournedCase
{
    bool solvable;
    int earlierResult; // of the adjourned game afterwards
};

struct KeizerAdjourned : KeizerTest, ::testing::WithParamInterface<AdjournedCase>
{
};

TEST_P(KeizerAdjourned, AdjournedGamesAreResumedFirst)
{
    players(6);
    comp.resumeAdjourned = true;
    comp.autoAdjustToFinished = true;
    game(round(), A, C, RES_ADJOURNED);
    game(round(0), B, D, RES_WHITE_WINS);
    game(round(0), E, F, RES_WHITE_WINS);
    // With A and C resumed, B, D, E and F remain, and B-D and E-F have already been played.
    // Barring B from E and F leaves him only D, so no full round exists.
    if (!GetParam().solvable) {
        prohibit(B, E);
        prohibit(B, F);
    }
    auto pt = open(1);
    // Read after opening and before pairing, because resuming the game lowers it by one, even when
    // the rest of the round fails.
    const int target = pt->adjtarget;
    EXPECT_EQ(genGamesKzr(g, *pt, true), GetParam().solvable);
    EXPECT_EQ(pt->adjtarget, target - 1);
    // The old game becomes finished only when the whole round succeeds; after a failure it stays
    // adjourned.
    EXPECT_EQ(g.round(0)->games[0]->reslt, GetParam().earlierResult);
    EXPECT_EQ(games(1).substr(0, 3), "A-C");
    // A failed search takes back its own games but not the resumed one, hence 1 and not 0.
    EXPECT_EQ(g.round(1)->nrgames(), GetParam().solvable ? 3 : 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, KeizerAdjourned,
    ::testing::Values(AdjournedCase { true, RES_FINISHED }, AdjournedCase { false, RES_ADJOURNED }));

} // namespace keizer_test
