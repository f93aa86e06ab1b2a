// Who may get the pairing-allocated bye, and whom each bye picker chooses;
// the player and opponent picks of the Ladder/Keizer and Amalfi systems.

#include "tests/pairing/pairingfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace pairingbyes_test {

// The constants index both g.players and pt->pi. They also follow the placing in these tests: A is
// on top and F is lowest.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;

struct ByeTest : PairingTest
{
    // Six players make an even field, so no bye is forced; the tests ask the pickers for one
    // directly.
    ByeTest()
    {
        players(6);
        g.tgtrounds = 9;
    }
    // Only sets the flag. A test that wants a player unprotected again has to clear
    // protectAgainstBye itself.
    void protect(std::initializer_list<int> pls)
    {
        for (int pl : pls)
            g.players[size_t(pl)]->protectAgainstBye = true;
    }
};

// What one event of round 1 counts against A's (and B's) byes.
struct ByeCountCase
{
    const char* name;
    // Gets the fixture as well as the round, so that a case can change t.comp or protect a player
    // before the pairing is opened.
    std::function<void(ByeTest&, Plround&)> event;
    int byesA, byesB;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ByeCountCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ByeCountCase& c, std::ostream* os)
{
    *os << c.name;
}

// A case sets only the option it is about and relies on the defaults for the rest.
const ByeCountCase byeCountCases[] = {
    { "pairing bye", [](ByeTest& t, Plround& r) { t.absence(r, A, ABS_PAIRING_BYE); }, 1, 0 },
    { "manual bye", [](ByeTest& t, Plround& r) { t.absence(r, A, ABS_MANUAL_BYE); }, 1, 0 },
    { "played game", [](ByeTest& t, Plround& r) { t.game(r, A, B, RES_WHITE_WINS); }, 0, 0 },
    { "forfeit win: the winner counts a bye", [](ByeTest& t, Plround& r) { t.game(r, A, B, RES_FORF_WHITE_WINS); }, 1,
        0 },
    { "forfeit win allowed",
        [](ByeTest& t, Plround& r) {
            t.comp.byeForfeitWins = true;
            t.game(r, A, B, RES_FORF_WHITE_WINS);
        },
        0, 0 },
    { "forfeit loss not allowed",
        [](ByeTest& t, Plround& r) {
            t.comp.byeForfeitLosses = false;
            // B has white and wins by forfeit. A's 1 comes from the disallowed loss, B's 1 from
            // the forfeit win, which counts by default.
            t.game(r, B, A, RES_FORF_WHITE_WINS);
        },
        1, 1 },
    { "forfeit draw not allowed",
        [](ByeTest& t, Plround& r) {
            t.comp.byeForfeitDraws = false;
            t.game(r, A, B, RES_FORF_DRAW);
        },
        1, 1 },
    { "recorded forfeit win", [](ByeTest& t, Plround& r) { t.absence(r, A, ABS_FORF_WIN); }, 1, 0 },
    { "absence with message", [](ByeTest& t, Plround& r) { t.absence(r, A, ABS_WITH_MSG); }, 0, 0 },
    { "absence with message, counted",
        [](ByeTest& t, Plround& r) {
            t.comp.byeNotScoringAbsences = false;
            t.absence(r, A, ABS_WITH_MSG);
        },
        1, 0 },
    { "scoring absence, counted",
        [](ByeTest& t, Plround& r) {
            t.comp.byeScoringAbsences = false;
            t.absence(r, A, ABS_WIN_BYE);
        },
        1, 0 },
    { "protected against the bye", [](ByeTest& t, Plround&) { t.protect({ A }); }, 1, 0 },
    { "protected, in FIDE mode",
        [](ByeTest& t, Plround&) {
            // In this mode the protection no longer raises the count, so A stays at 0 and may take
            // the bye.
            t.comp.fideMode = true;
            t.protect({ A });
        },
        0, 0 },
};

// ByeTest already brings the test base class, so only the parameter interface is added.
struct ByeCountTest : ByeTest, testing::WithParamInterface<ByeCountCase>
{
};

TEST_P(ByeCountTest, EventsCountAgainstTheBye)
{
    const ByeCountCase& c = GetParam();
    // The event must be recorded before open(1), whose pairing takes its counts from the earlier
    // round.
    c.event(*this, round());
    auto pt = open(1);
    EXPECT_EQ(pt->pi[A].byecount, c.byesA);
    EXPECT_EQ(pt->pi[B].byecount, c.byesB);
    // C, D, E, F have no bye counted, so only the smallest count may take one.
    EXPECT_EQ(pt->minbye, 0);
    EXPECT_EQ(pt->canBye(A), c.byesA == 0);
}

INSTANTIATE_TEST_SUITE_P(Events, ByeCountTest, testing::ValuesIn(byeCountCases));

TEST_F(ByeTest, ProtectionOfTheTopPlacesIsVoidWhenOnlyTheyHaveTheFewestByes)
{
    // Covers places A, B and C. The flags on D, E and F raise their counts to 1, so the minimum of
    // 0 is held by covered places only and the rule has to give way.
    comp.noBye = 3;
    protect({ D, E, F });
    auto pt = open(0);
    EXPECT_EQ(pt->minbye, 0);
    EXPECT_TRUE(pt->ignoreNoBye);
    pt.reset();
    protect({ A });
    // Now B, C and F have 0. F lies outside the top three and can take the bye, so the rule
    // stands.
    g.players[F]->protectAgainstBye = false;
    pt = open(0);
    EXPECT_EQ(pt->minbye, 0);
    EXPECT_FALSE(pt->ignoreNoBye);
}

TEST_F(ByeTest, UnavailablePlayersNeitherSetTheMinimumNorTakeTheBye)
{
    // These four count 1 each. E and F carry no flag but are absent, so the minimum comes out as
    // 1, not 0.
    protect({ A, B, C, D });
    absence(round(), E, ABS_WITH_MSG);
    absence(round(0), F, ABS_WITH_MSG);
    auto pt = open(0);
    EXPECT_EQ(pt->minbye, 1);
    EXPECT_EQ(pt->nravail(), 4);
    EXPECT_FALSE(pt->canBye(E));
    // A flag is no absolute bar: D's count of 1 equals the minimum.
    EXPECT_TRUE(pt->canBye(D));
}

TEST_F(ByeTest, WeakestByeGoesToTheLowestPlacedOfTheFewestByes)
{
    protect({ A, B, C, D });
    auto pt = open(0);
    EXPECT_EQ(pt->pickWeakestBye(), F);
    pt.reset();
    absence(round(0), F, ABS_WITH_MSG);
    pt = open(0);
    EXPECT_EQ(pt->pickWeakestBye(), E);
}

TEST_F(ByeTest, RandomByeDrawsOverAllPlacesWhenTheProtectionCoversThemAll)
{
    // More places than there are players, so all are covered. With B to F flagged, A alone has the
    // minimum and the random draw has one possible result.
    comp.noBye = 9;
    protect({ B, C, D, E, F });
    auto pt = open(0);
    EXPECT_EQ(pt->pickRandomBye(), A);
    EXPECT_EQ(g.round(0)->byes, std::vector<int> { A });
}

TEST_F(ByeTest, RandomByeSkipsTheProtectedPlaces)
{
    comp.noBye = 4;
    for (int k = 0; k < 20; ++k) {
        auto pt = open(0);
        const int q = pt->pickRandomBye();
        EXPECT_TRUE(q == E || q == F) << q;
        // A drawn player is remembered in byes and would be chosen again; clearing the list makes
        // each pass a fresh draw.
        g.round(0)->byes.clear();
    }
}

TEST_F(ByeTest, RepeatedPairingOfARoundGivesTheRandomByeToTheSamePlayer)
{
    auto pt = open(0);
    const int first = pt->pickRandomBye();
    ASSERT_GE(first, 0);
    pt.reset();
    for (int k = 0; k < 5; ++k) {
        pt = open(0);
        EXPECT_EQ(pt->pickRandomBye(), first);
    }
    // Reusing the remembered player must not append him again.
    EXPECT_EQ(g.round(0)->byes, std::vector<int> { first });
    // He no longer qualifies: someone else is drawn and remembered too.
    pt.reset();
    // His count rises to 1 against a minimum of 0.
    g.players[size_t(first)]->protectAgainstBye = true;
    pt = open(0);
    const int second = pt->pickRandomBye();
    EXPECT_NE(second, first);
    EXPECT_EQ(g.round(0)->byes.size(), 2u);
}

TEST_F(ByeTest, NobodyToTakeTheByeGivesNone)
{
    Plround& r = round();
    for (int pl = A; pl <= F; ++pl)
        absence(r, pl, ABS_WITH_MSG);
    auto pt = open(0);
    // With nobody available there is no minimum, and -1 stands for that; the pickers return -1
    // likewise.
    EXPECT_EQ(pt->minbye, -1);
    EXPECT_EQ(pt->pickRandomBye(), -1);
    EXPECT_EQ(pt->pickWeakestBye(), -1);
    EXPECT_EQ(pt->pickByeFromPlayerGroup(std::vector<int> { A, B }), -1);
}

TEST_F(ByeTest, ColourByeKeepsTheColourSurplusOfTheLowestGroupFromGrowing)
{
    // After one round: A, C, E had white (want black), B, D, F black.
    Plround& r = round();
    game(r, A, B, RES_DRAW);
    game(r, C, D, RES_DRAW);
    game(r, E, F, RES_DRAW);
    auto pt = open(1);
    // Two who want black, one who wants white: the bye goes to one who wants
    // black, the last of them.
    EXPECT_EQ(pt->pickByeFromPlayerGroup(std::vector<int> { A, C, B }), C);
    // The mirror case: B and D want white, A wants black, so the last of the white seekers gets
    // the bye.
    EXPECT_EQ(pt->pickByeFromPlayerGroup(std::vector<int> { B, D, A }), D);
    // Balanced: the last member.
    EXPECT_EQ(pt->pickByeFromPlayerGroup(std::vector<int> { A, B }), B);
    // From the lowest group up, the first group that can give one.
    const std::vector<std::vector<int>> groups { { A, B, C }, { D, E }, { F } };
    EXPECT_EQ(pt->pickWeakColBye(groups), F);
    pt.reset();
    // F's count is now above the minimum, so the search moves up to { D, E }. They want different
    // colours, and the last member is taken.
    g.players[F]->protectAgainstBye = true;
    pt = open(1);
    EXPECT_EQ(pt->pickWeakColBye(groups), E);
}

TEST_F(ByeTest, AmalfiOpponentsComeFromThePreferredPlaceUpwardsThenDownwards)
{
    comp.pairingsyst = SYSTEM_AMALFI;
    g.tgtrounds = 3;
    auto pt = open(0);
    ASSERT_EQ(pt->remainingRounds, 3);
    // Maps a rank to a player; the pairingrank member of a player is the inverse.
    const IntArray& order = g.pairingrank;
    ASSERT_EQ(order.size(), 6u);
    const int top = order[0];
    EXPECT_EQ(pt->pickPlayerAmal(), top);
    const int pref = pt->preferredOppAmalRank(top);
    // Own rank 0 plus 3 remaining rounds.
    EXPECT_EQ(pref, 3);
    std::vector<int> seen;
    // Each call continues from the rank of the previous candidate, with -1 to start. Five
    // opponents are found and the sixth call ends the loop; the bound on k stops a picker that
    // never runs out.
    for (int last = -1, k = 0; k < 6; ++k) {
        const int q = pt->pickOppAmal(top, last, pref);
        if (q < 0)
            break;
        last = g.players[size_t(q)]->pairingrank;
        seen.push_back(last);
    }
    EXPECT_EQ(seen, (std::vector<int> { 3, 2, 1, 4, 5 }));
    // Near the bottom the preferred opponent is the lowest participant.
    EXPECT_EQ(pt->preferredOppAmalRank(order[4]), 5);
    // The last player has nobody below him. For rank 4 above, 4 + 3 = 7 is cut to 5.
    EXPECT_EQ(pt->preferredOppAmalRank(order[5]), -1);
}

TEST_F(ByeTest, KeizerPicksWalkTheVariantOrder)
{
    comp.pairingsyst = SYSTEM_KEIZER;
    auto pt = open(0);
    const IntArray& order = g.variantrank;
    // True searches from the top of the order, false from the bottom.
    EXPECT_EQ(pt->pickPlayerKzr(true), order[0]);
    EXPECT_EQ(pt->pickPlayerKzr(false), order[5]);
    EXPECT_EQ(pt->pickOppKzr(order[0], 1, true), order[1]);
    // Takes both players out of the choice, so the next pick from the top is rank 2.
    pt->genGame(order[0], order[1], 0);
    EXPECT_EQ(pt->pickPlayerKzr(true), order[2]);
    EXPECT_EQ(pt->pickOppKzr(order[2], 5, false), order[5]);
    // From rank 1 towards the top there are only the two players already paired.
    EXPECT_EQ(pt->pickOppKzr(order[2], 1, false), -1);
}

} // namespace pairingbyes_test
