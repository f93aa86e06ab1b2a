// The knock-out system: its conditions, the byes towards an even number or
// a power of two, the seeded draw and the draw among few players left.

#include "foundation/random.h"
#include "pairing/knockout.h"
#include "tests/pairing/systemfixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace knockout_test {

// Runs genGamesKO on small fields and checks how many games and byes it makes, who gets them, and
// which rounds it refuses. Because opponents are drawn at random, most checks look at counts or
// sets of players, not at exact pairs. Games and absences entered before the round is opened count
// as part of the field. A refusal must leave its reason in failureText, show no dialog message and
// add nothing to the round.
constexpr int A = 0, B = 1, C = 2, D = 3;

struct KnockOutTest : SystemTest
{
    KnockOutTest()
    {
        comp.pairingsyst = SYSTEM_KNOCKOUT;
        comp.KOBalanceColors = false;
        // A fixed seed makes the draws the same in each run, whichever tests ran before.
        theRandom().seed(42);
    }
    int byes(int rd)
    {
        int n = 0;
        // Manual byes are left out, so the result shows only what the pairing itself handed out.
        for (const auto& a : g.round(rd)->absences)
            n += a->reason == ABS_PAIRING_BYE;
        return n;
    }
};

struct ByeCase
{
    int players;
    bool towardsPowerOfTwo;
    int games, byes;
};

void PrintTo(const ByeCase& c, std::ostream* os)
{
    *os << c.players << (c.towardsPowerOfTwo ? " towards a power of two" : "");
}

struct KnockOutByes : KnockOutTest, ::testing::WithParamInterface<ByeCase>
{
};

TEST_P(KnockOutByes, ByesLeaveAnEvenFieldOrAPowerOfTwo)
{
    const ByeCase& c = GetParam();
    players(c.players);
    comp.KOByeTowardsPOT = c.towardsPowerOfTwo;
    auto pt = open(0);
    EXPECT_TRUE(genGamesKO(g, *pt));
    EXPECT_EQ(g.round(0)->nrgames(), c.games);
    EXPECT_EQ(byes(0), c.byes);
    // A player with a bye counts as dealt with, so nobody may be left available.
    EXPECT_EQ(pt->nravail(), 0);
}

// Towards a power of two, winners and byes together must make the next lower power: 10 players
// give 2 games and 6 byes, which leaves 8. A field of 16 goes to 8 by games alone. Otherwise a bye
// only evens out an odd number, and a single player gets a bye without any game.
INSTANTIATE_TEST_SUITE_P(Fields, KnockOutByes,
    ::testing::Values(ByeCase { 10, true, 2, 6 }, ByeCase { 16, true, 8, 0 }, ByeCase { 5, true, 1, 3 },
        ByeCase { 9, false, 4, 1 }, ByeCase { 10, false, 5, 0 }, ByeCase { 1, false, 0, 1 }));

TEST_F(KnockOutTest, TheFieldCountsTheGamesAndByesAlreadyInTheRound)
{
    players(12);
    comp.KOByeTowardsPOT = true;
    game(round(), A, B, RES_NONE).gametype = 0; // fixed
    absence(round(0), C, ABS_MANUAL_BYE);
    // 2 + 1 + 9 = 12 players: 3 more games and 3 byes leave 8 for the next
    // round.
    auto pt = open(0);
    EXPECT_TRUE(genGamesKO(g, *pt));
    // The fixed game plus the three drawn ones.
    EXPECT_EQ(g.round(0)->nrgames(), 4);
    // The manual bye of C is not in this count, though it is one of the 8 who go on: 4 winners, 3
    // byes and C.
    EXPECT_EQ(byes(0), 3);
}

TEST_F(KnockOutTest, AnImpossibleReductionIsReportedToTheRun)
{
    players(4);
    comp.KOByeTowardsPOT = true;
    round();
    for (int pl : { B, C, D }) // one to pair: the field of 4 cannot become 2
        absence(round(0), pl, ABS_MANUAL_BYE);
    auto pt = open(0);
    // Cleared after the setup, so that any text found later comes from the pairing.
    dialog.lastMessage.clear();
    EXPECT_FALSE(genGamesKO(g, *pt));
    EXPECT_EQ(pt->failureText, "Can't reduce to 2");
    EXPECT_EQ(dialog.lastMessage, "");
    // Still the three manual byes: A must not be given one when the reduction fails.
    EXPECT_EQ(g.round(0)->nrabsences(), 3);
}

TEST_F(KnockOutTest, TheStrongestGetTheByes)
{
    players(6);
    comp.KOByeTowardsPOT = true;
    // Six players go to 4 by 2 games and 2 byes, and the byes fall to A and B in ranking order,
    // not by lot.
    comp.KOByeStrongest = true;
    auto pt = open(0);
    EXPECT_TRUE(genGamesKO(g, *pt));
    EXPECT_EQ(byes(0), 2);
    EXPECT_EQ(g.round(0)->absences[0]->playernr, A);
    EXPECT_EQ(g.round(0)->absences[1]->playernr, B);
}

struct ConditionCase
{
    const char* name;
    // Runs when both rounds exist, so a row can spoil the earlier round 0 or the round 1 about to
    // be paired.
    std::function<void(KnockOutTest&)> setup;
    const char* message;
};

void PrintTo(const ConditionCase& c, std::ostream* os)
{
    *os << c.name;
}

const ConditionCase conditionCases[] = {
    { "a drawn game", [](KnockOutTest& t) { t.game(t.round(0), A, B, RES_DRAW); },
        "Game result ½-½ is not permitted in\nthe Knock Out pairing system" },
    { "a double forfeit", [](KnockOutTest& t) { t.game(t.round(0), A, B, RES_FORF_BOTH_LOSE); },
        "Game result 0-0F is not permitted in\nthe Knock Out pairing system" },
    { "an absence", [](KnockOutTest& t) { t.absence(t.round(1), A, ABS_WITH_MSG); },
        "Only Pairing alloc bye and manual pairing bye abcenses\nare permitted in the Knock Out pairing system" },
    { "a player twice",
        [](KnockOutTest& t) {
            t.game(t.round(1), A, C, RES_NONE).gametype = 0;
            t.game(t.round(1), A, D, RES_NONE).gametype = 0;
        },
        "Player appearing twice in this round" },
};

struct KnockOutConditions : KnockOutTest, ::testing::WithParamInterface<ConditionCase>
{
};

TEST_P(KnockOutConditions, AViolationStopsThePairing)
{
    players(8);
    // One valid decided game, so round 0 breaks no rule until a row adds something to it.
    game(round(), C, D, RES_WHITE_WINS);
    round();
    GetParam().setup(*this);
    auto pt = open(1);
    // Counted per row, since the setup may already have put an absence or two games into round 1.
    const int present = g.round(1)->nrgames() + g.round(1)->nrabsences();
    dialog.lastMessage.clear();
    EXPECT_FALSE(genGamesKO(g, *pt));
    EXPECT_EQ(pt->failureText, GetParam().message);
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_EQ(g.round(1)->nrgames() + g.round(1)->nrabsences(), present);
}

INSTANTIATE_TEST_SUITE_P(Conditions, KnockOutConditions, ::testing::ValuesIn(conditionCases));

TEST_F(KnockOutTest, LosersAreOut)
{
    players(8);
    // Only the first game starts the round. White wins for even k and Black for odd k, so the
    // winners are 0, 3, 4 and 7.
    for (int k = 0; k < 4; ++k)
        game(k == 0 ? round() : round(0), 2 * k, 2 * k + 1, k % 2 ? RES_BLACK_WINS : RES_WHITE_WINS);
    auto pt = open(1);
    EXPECT_TRUE(genGamesKO(g, *pt));
    // A set, because who meets whom and with which colour is left to the draw.
    std::set<int> in;
    for (const auto& x : g.round(1)->games)
        in.insert({ x->whitenr, x->blacknr });
    EXPECT_EQ(in, (std::set<int> { 0, 3, 4, 7 }));
}

TEST_F(KnockOutTest, SeededPlayersMeetTheOpenPart)
{
    players(16);
    comp.SeededCount = 4;
    auto pt = open(0);
    std::set<int> seededOpponents;
    // The random numbers run on from draw to draw, so the draws differ. If the open places are
    // equally likely, one draw misses a given open player with chance 8/12, and twenty in a row
    // with about 0.0003.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(genGamesKO(g, *pt));
        ASSERT_EQ(g.round(0)->nrgames(), 8);
        std::set<int> seededIn;
        for (const auto& x : g.round(0)->games) {
            // The seeded players are the first SeededCount indices, 0 to 3.
            const bool ws = x->whitenr < 4, bs = x->blacknr < 4;
            EXPECT_FALSE(ws && bs) << letter(x->whitenr) << "-" << letter(x->blacknr);
            if (ws || bs) {
                seededIn.insert(ws ? x->whitenr : x->blacknr);
                seededOpponents.insert(ws ? x->blacknr : x->whitenr);
            }
        }
        // With no game between two of them, the four must appear in four different games.
        EXPECT_EQ(seededIn.size(), 4u);
        // The same pairing table is used for the next draw and needs an empty round.
        pt->resetPairings();
    }
    // Drawn from every place of the open part, over enough draws.
    EXPECT_EQ(seededOpponents.size(), 12u);
}

TEST_F(KnockOutTest, BalancedColoursGiveWhiteToTheLowerBalance)
{
    players(2);
    comp.KOBalanceColors = true;
    auto pt = open(0);
    // Written after opening, directly into the players: B has the lower balance and so gets White,
    // which games() names first.
    g.players[A]->colbalance = 1;
    g.players[B]->colbalance = -1;
    EXPECT_TRUE(genGamesKO(g, *pt));
    EXPECT_EQ(games(0), "B-A");
}

TEST_F(KnockOutTest, ADrawAmongManyAbsentPlayersTakesFewRandomNumbers)
{
    // 800 players, all but 5 out of the round with a manual bye: the bye and
    // the games are drawn among the 5, not by trying places at random.
    const int n = 800;
    players(n);
    round();
    for (int k = 5; k < n; ++k)
        absence(round(0), k, ABS_MANUAL_BYE);
    auto pt = open(0);
    // A copy of the generator's state, which stays where it was while the pairing draws from the
    // shared one.
    Random before = theRandom();
    EXPECT_TRUE(genGamesKO(g, *pt));
    EXPECT_EQ(g.round(0)->nrgames(), 2);
    EXPECT_EQ(byes(0), 1);
    for (const auto& x : g.round(0)->games)
        EXPECT_TRUE(x->whitenr < 5 && x->blacknr < 5);
    // The next shared number marks where the pairing stopped. Stepping the copy until it yields
    // the same number counts those used: after four draws, four values differ and the fifth
    // matches, so used is 4.
    const uint64_t now = theRandom().next();
    int used = 0;
    // The bound ends the loop when the match lies further on; used is then 40 and the check below
    // fails.
    while (used < 40 && before.next() != now)
        ++used;
    EXPECT_LT(used, 40) << "the draws took too many random numbers";
}

} // namespace knockout_test
