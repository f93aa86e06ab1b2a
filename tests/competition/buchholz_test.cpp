// A hand-checked tournament of eight players and three rounds with a
// forfeit, every kind of bye, absences and a player who retired after the
// first round, ranked under each Buchholz method and under two scoring
// tables.

#include "tests/competition/standingsfixture.h"

#include <array>
#include <gtest/gtest.h>

namespace {

enum
{
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H
};

using Row = std::array<double, 8>; // one value per player A..H

struct BuchholzTest : StandingsTest
{
    // Start ratings 2400, 2390, ... 2330, pairing numbers in player order.
    //   R1: A-B 1-0, C-D ½-½, E-F 0-1F, G pairing bye, H absent with notice
    //   R2: C-A 1-0, B-F ½-½, D-G 1-0, H draw bye, E no member
    //   R3: A-D 1-0, F-C 0-1, G-H ½-½, B manual bye, E no member
    BuchholzTest()
    {
        addPlayers(8);
        Plround& r1 = addRound();
        addGame(r1, A, B, RES_WHITE_WINS);
        addGame(r1, C, D, RES_DRAW);
        addGame(r1, E, F, RES_FORF_BLACK_WINS);
        addAbs(r1, G, ABS_PAIRING_BYE);
        addAbs(r1, H, ABS_WITH_MSG);
        Plround& r2 = addRound();
        addGame(r2, C, A, RES_WHITE_WINS);
        addGame(r2, B, F, RES_DRAW);
        addGame(r2, D, G, RES_WHITE_WINS);
        addAbs(r2, H, ABS_DRAW_BYE);
        addAbs(r2, E, ABS_NO_MEMBER);
        Plround& r3 = addRound();
        addGame(r3, A, D, RES_WHITE_WINS);
        addGame(r3, F, C, RES_BLACK_WINS);
        addGame(r3, G, H, RES_DRAW);
        addAbs(r3, B, ABS_MANUAL_BYE);
        addAbs(r3, E, ABS_NO_MEMBER);
    }

    void rank()
    {
        g.calcFullRanking(2, 0, -1);
    }

    template <class F> void expectRow(const char* what, const Row& expected, F value)
    {
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(value(pl(i)), expected[size_t(i)], 1e-9) << what << " of player " << char('A' + i);
    }
};

struct MethodCase
{
    int method;
    Row bhlz, sb, median, modified, minusWorst, sum;
};

// Worked by hand. The Buchholz bases (method 0 for methods 0 and 2, 3 for
// USCF) count a forfeit and every absence as a draw: A 2, B 1, C 2.5, D 1.5,
// E 1.5, F 1, G 1, H 1.5; with "Equal to score" they are the scores.
const MethodCase methodCases[] = {
    // Classic: unplayed rounds (the forfeit, byes, absences) bring the
    // player's own base.
    { 0, { 5, 4, 4.5, 5.5, 4.5, 4.5, 4, 4 }, { 2.5, 1, 3.75, 2.25, 2.25, 1, 1.25, 2 },
        { 1.5, 1, 1.5, 2, 1.5, 1, 1.5, 1.5 }, { 4, 2, 3.5, 2, 3, 1, 2.5, 1.5 }, { 4, 3, 3.5, 4.5, 3, 3.5, 3, 3 },
        { 14, 13.5, 15, 13.5, 13.5, 13, 13.5, 12 } },
    // Equal to score: the bases are the scores; E's own base is 0.
    { 1, { 5.5, 5, 5, 6, 0, 5.5, 4, 3.5 }, { 3, 1.5, 4.25, 2.75, 0, 2.25, 1.25, 1.75 },
        { 1.5, 1.5, 1.5, 2, 0, 1.5, 1.5, 1 }, { 4, 3, 3.5, 2, 0, 1.5, 2.5, 1 }, { 4, 3.5, 3.5, 4.5, 0, 4, 3, 2.5 },
        { 16, 16, 17, 14.5, 0, 15.5, 13.5, 11 } },
    // Kallithea 2009: a virtual opponent for the forfeit and the absences:
    // his result, the player's own score before the round and a draw for
    // each later round (E's forfeit 1 + 0 + 2 x 0.5 = 2; F's 0 + 0 + 1 = 1).
    { 2, { 5, 3.5, 4.5, 5.5, 4.5, 4.5, 4, 4 }, { 2.5, 1, 3.75, 2.25, 0, 1.5, 1.75, 1 },
        { 1.5, 1, 1.5, 2, 1.5, 1, 1.5, 1 }, { 4, 1.5, 3.5, 2, 2.5, 1, 2.5, 1 }, { 4, 3, 3.5, 4.5, 3.5, 3.5, 3, 3 },
        { 13.5, 13, 15, 13.5, 13.5, 12.5, 13.5, 12 } },
    // USCF: an absence counts only when it is a recorded game; cuts never
    // go below 0; absences stay out of the Buchholz sum.
    { 3, { 5, 3, 4.5, 5.5, 1.5, 4.5, 3, 1 }, { 2.5, 0.5, 3.75, 2.25, 0.75, 1, 0.75, 0.5 },
        { 1.5, 0, 1.5, 2, 0, 1, 0, 0 }, { 4, 1, 3.5, 2, 0, 1, 1.5, 0 }, { 4, 2, 3.5, 4.5, 0, 3.5, 1.5, 0 },
        { 13, 9.5, 15, 12.5, 1.5, 12, 6.5, 3 } },
};

TEST_F(BuchholzTest, EveryMethodGivesTheHandCheckedValues)
{
    for (const MethodCase& mc : methodCases) {
        SCOPED_TRACE(testing::Message() << "method " << mc.method);
        comp.bhlzmethod = mc.method;
        rank();
        expectRow("Buchholz", mc.bhlz, [](const Player& p) { return p.getCritValue(rankcrit::Buchholz); });
        expectRow("Sonneborn-Berger", mc.sb, [](const Player& p) { return p.getCritValue(rankcrit::SonnebornBerger); });
        expectRow("median", mc.median, [](const Player& p) { return p.getCritValue(rankcrit::MedianBuchholz); });
        expectRow(
            "modified median", mc.modified, [](const Player& p) { return p.getCritValue(rankcrit::ModifiedMedian); });
        expectRow("Buchholz-worst", mc.minusWorst,
            [](const Player& p) { return p.getCritValue(rankcrit::BuchholzMinusWorst); });
        expectRow("Buchholz sum", mc.sum, [](const Player& p) { return p.getCritValue(rankcrit::BuchholzSum); });
    }
}

TEST_F(BuchholzTest, OtherCriteriaDoNotDependOnTheMethod)
{
    for (int method = 0; method < 4; ++method) {
        SCOPED_TRACE(testing::Message() << "method " << method);
        comp.bhlzmethod = method;
        rank();
        expectRow("score", { 2, 1.5, 2.5, 1.5, 0, 1.5, 1.5, 1 },
            [](const Player& p) { return p.getCritValue(rankcrit::Score); });
        expectRow("progressive", { 4, 2, 4.5, 3.5, 0, 4, 3.5, 1.5 },
            [](const Player& p) { return p.getCritValue(rankcrit::ProgressiveScore); });
        expectRow("games", { 3, 2, 3, 3, 1, 3, 2, 1 }, [](const Player& p) { return p.getCritValue(rankcrit::Games); });
        expectRow("percentage", { 200.0 / 3, 25, 250.0 / 3, 50, 0, 50, 25, 50 },
            [](const Player& p) { return p.getCritValue(rankcrit::Percentage); });
        // Koya (50%): points against opponents who scored at least half.
        expectRow(
            "Koya", { 1, 0.5, 2.5, 0.5, 0, 0, 0.5, 0 }, [](const Player& p) { return p.getCritValue(rankcrit::Koya); });
        expectRow("wins", { 2, 0, 2, 1, 0, 1, 0, 0 }, [](const Player& p) { return p.getCritValue(rankcrit::Wins); });
        expectRow(
            "losses", { 1, 1, 0, 1, 1, 1, 1, 0 }, [](const Player& p) { return p.getCritValue(rankcrit::Losses); });
        // Forfeits leave the colours alone (adjColorOnForfeit off).
        expectRow("colour balance", { 1, 0, 1, -1, 0, 0, 0, -1 }, [](const Player& p) { return p.colbalance; });
        expectRow("byes", { 0, 1, 0, 0, 0, 0, 1, 0 }, [](const Player& p) { return p.byes; });
        // E retired after the first round.
        expectRow("last member round", { 2, 2, 2, 2, 0, 2, 2, 2 }, [](const Player& p) { return p.lastMemberRound; });
        EXPECT_EQ(pl(H).absmsg, 1);
        EXPECT_EQ(pl(E).nrabs, 2); // "No member" counts as an absence with notice
        EXPECT_EQ(g.bestshow, 3);
        EXPECT_EQ(g.rankingrounds, 3);
        // Score, actual rating, Buchholz, SB: the four on 1.5 by rating.
        EXPECT_EQ(standings(), (std::vector<int> { C, A, B, D, F, G, H, E }));
    }
}

// The players on 1.5 points (B, D, F, G) are told apart by the tie-breaks
// the rank order names, in its order; here with Kallithea values (B 3.5,
// D 5.5, F 4.5, G 4; Sonneborn-Berger B 1, D 2.25, F 1.5, G 1.75).
TEST_F(BuchholzTest, TieBreaksRefineTheScoreGroups)
{
    comp.bhlzmethod = 2;
    setOrder(0, { rankcrit::Score, rankcrit::Buchholz, rankcrit::SonnebornBerger });
    rank();
    EXPECT_EQ(standings(), (std::vector<int> { C, A, D, F, G, B, H, E }));
    setOrder(0, { rankcrit::Score, rankcrit::SonnebornBerger, rankcrit::Buchholz });
    rank();
    EXPECT_EQ(standings(), (std::vector<int> { C, A, D, G, F, B, H, E }));
    // A reversed Buchholz: the lowest first inside each score group.
    setOrder(0, { rankcrit::Score, rankcrit::Buchholz }).reverse(1);
    rank();
    EXPECT_EQ(standings(), (std::vector<int> { C, A, B, G, F, D, H, E }));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pl(g.ranking[size_t(i)]).rank, i);
}

// The float history the Swiss pairing reads: the forfeit winner and the
// byes float down, other games compare the scores before the round.
TEST_F(BuchholzTest, FloatsOfGamesByesAndForfeits)
{
    comp.treatAllAbsAsDownfloat = false;
    rank();
    expectRow("up-floats", { 1, 1, 1, 1, 0, 0, 0, 1 }, [](const Player& p) { return p.upfloats; });
    expectRow("down-floats", { 1, 1, 0, 1, 0, 2, 3, 1 }, [](const Player& p) { return p.downfloats; });
    expectRow(
        "float mask", { 0x84, 0x48, 0x40, 0x48, 0, 0x04, 0x0C, 0x84 }, [](const Player& p) { return p.floatmask; });
    EXPECT_EQ(pl(F).lastDownFloat, 1);
    EXPECT_EQ(pl(C).lastUpFloat, 1);
    EXPECT_EQ(pl(E).lastDownFloat, -10);

    // Only the last round's float stays marked: G's down-float of round 2.
    comp.lastFloatOnly = true;
    rank();
    EXPECT_EQ(pl(G).floatmask, 0x08);
    EXPECT_EQ(pl(A).floatmask, 0x84);

    // Every forfeit and absence floats down (the default): E's forfeit loss,
    // H's absence and E's "No member" rounds.
    comp.lastFloatOnly = false;
    comp.treatAllAbsAsDownfloat = true;
    rank();
    EXPECT_EQ(pl(E).downfloats, 3);
    EXPECT_EQ(pl(H).downfloats, 2);
}

// 3-1-0 changes the scores and what rests on them; the percentages, counted
// in game points, and the Buchholz values on the fixed 1-½-0 do not.
TEST_F(BuchholzTest, ThreeOneZeroScoringChangesEveryScoreBasedCriterion)
{
    CompScores& cs = comp.rankingScores;
    cs.winscore = 3;
    cs.drawscore = cs.drawPlusScore = cs.drawMinusScore = cs.adjournedscore = 1;
    cs.byescore = 3;

    comp.bhlzmethod = 0;
    rank();
    expectRow("score", { 6, 4, 7, 4, 0, 4, 4, 2 }, [](const Player& p) { return p.getCritValue(rankcrit::Score); });
    expectRow(
        "bare score", { 6, 4, 7, 4, 0, 4, 4, 2 }, [](const Player& p) { return p.getCritValue(rankcrit::BareScore); });
    expectRow("progressive", { 12, 5, 12, 9, 0, 11, 10, 3 },
        [](const Player& p) { return p.getCritValue(rankcrit::ProgressiveScore); });
    expectRow("points", { 2, 0.5, 2.5, 1.5, 0, 1.5, 0.5, 0.5 },
        [](const Player& p) { return p.getCritValue(rankcrit::Points); });
    expectRow("percentage", { 200.0 / 3, 25, 250.0 / 3, 50, 0, 50, 25, 50 },
        [](const Player& p) { return p.getCritValue(rankcrit::Percentage); });
    expectRow(
        "Buchholz on 1-½-0", methodCases[0].bhlz, [](const Player& p) { return p.getCritValue(rankcrit::Buchholz); });
    expectRow("Koya", { 3, 1, 7, 1, 0, 0, 1, 0 }, [](const Player& p) { return p.getCritValue(rankcrit::Koya); });
    EXPECT_EQ(standings(), (std::vector<int> { C, A, B, D, F, G, H, E }));

    // Buchholz on the table's own scores: bases A 6, B 2, C 7, D 4, E 3, F 2,
    // G 2, H 3 (forfeits and absences as a draw, 1).
    comp.bareBhlz = true;
    rank();
    EXPECT_DOUBLE_EQ(g.bhlzWinSc, 3);
    EXPECT_DOUBLE_EQ(g.bhlzDrawSc, 1);
    expectRow("base", { 6, 2, 7, 4, 3, 2, 2, 3 }, [](const Player& p) { return p.bhlzbase; });
    expectRow("Buchholz", { 13, 10, 12, 15, 9, 11, 9, 8 },
        [](const Player& p) { return p.getCritValue(rankcrit::Buchholz); });
    expectRow("Sonneborn-Berger", { 18, 4, 28, 13, 9, 4, 5, 8 },
        [](const Player& p) { return p.getCritValue(rankcrit::SonnebornBerger); });

    // Equal to score: the bases are the 3-1-0 scores.
    comp.bareBhlz = false;
    comp.bhlzmethod = 1;
    rank();
    expectRow("Buchholz", { 15, 14, 14, 17, 0, 15, 10, 8 },
        [](const Player& p) { return p.getCritValue(rankcrit::Buchholz); });
}

// The four on 1.5 points met only in two games: B-F a draw, D-G won by D.
// With sgCheck 2 they did not meet evenly (B and D never met), so "Direct
// encounter" separates nobody while the win balance still counts (D +1, B 0,
// F 0, G -1); with sgCheck 1 each of them played one game inside the group,
// so the mutual scores count too (D 1, B 0.5, F 0.5, G 0). Classic
// Sonneborn-Berger: B 1, D 2.25, F 1, G 1.25.
TEST_F(BuchholzTest, MutualResultsAndOtherTieBreaksInTheScoreGroup)
{
    comp.bhlzmethod = 0;
    const struct
    {
        int sgCheck;
        std::vector<rankcrit::RankingCriterion> crits;
        std::vector<int> order;
    } cases[] = {
        { 2, { rankcrit::Score, rankcrit::SonnebornBerger }, { C, A, D, G, B, F, H, E } },
        { 2, { rankcrit::Score, rankcrit::DirectEncounter, rankcrit::SonnebornBerger }, { C, A, D, G, B, F, H, E } },
        { 2, { rankcrit::Score, rankcrit::DirectEncounterPlus, rankcrit::SonnebornBerger },
            { C, A, D, B, F, G, H, E } },
        { 1, { rankcrit::Score, rankcrit::DirectEncounter, rankcrit::SonnebornBerger }, { C, A, D, B, F, G, H, E } },
        // "Games" ranks fewer games first, "Wins" more wins
        { 2, { rankcrit::Score, rankcrit::Games }, { C, A, B, G, D, F, H, E } },
        { 2, { rankcrit::Score, rankcrit::Wins }, { C, A, D, F, B, G, H, E } },
        // "Losses" (one each) and "Pool" separate nobody: the pairing number
        { 2, { rankcrit::Score, rankcrit::Losses, rankcrit::Pool }, { C, A, B, D, F, G, H, E } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sgCheck " << c.sgCheck << " order " << testing::PrintToString(c.crits));
        comp.sgCheck = c.sgCheck;
        setOrder(0, c.crits);
        rank();
        EXPECT_EQ(standings(), c.order);
    }
    // Repeated, the mutual result of B and F (a draw) leaves them to SB and
    // the pairing number as before.
    comp.sgCheck = 1;
    setOrder(0, { rankcrit::Score, rankcrit::DirectEncounter, rankcrit::SonnebornBerger }).repeatCrits = true;
    rank();
    EXPECT_EQ(standings(), (std::vector<int> { C, A, D, B, F, G, H, E }));
    // The criteria a column shows end where the score no longer decides: the
    // mutual result and the last criterion are not looked at.
    EXPECT_EQ(g.distinctiveCritInRank(A, 0), 0);
    EXPECT_EQ(g.distinctiveCritInRank(B, 0), 3);
    EXPECT_EQ(g.distinctiveCritInRank(D, 0), 3);
}

// Kallithea: a player on 3 points after round 4 (of 9, all counted) loses
// round 5 by forfeit; the virtual opponent brings his result in that game
// (1), the player's 3 points and a draw for each of the 4 rounds still to
// come: 6.
TEST_F(StandingsTest, KallitheaVirtualOpponentOfAForfeit)
{
    addPlayers(6);
    const int P = 0;
    for (int r = 0; r < 9; ++r)
        addRound();
    addGame(*g.rounds[0], P, 1, RES_WHITE_WINS);
    addGame(*g.rounds[1], P, 2, RES_WHITE_WINS);
    addGame(*g.rounds[2], P, 3, RES_WHITE_WINS);
    addGame(*g.rounds[3], P, 4, RES_BLACK_WINS);
    addGame(*g.rounds[4], P, 5, RES_FORF_BLACK_WINS);
    comp.bhlzmethod = 2;
    g.calcranking(8, {}, 0, -1);
    // Opponents' bases: three losers 0, the winner of round 4 1, then 6.
    EXPECT_DOUBLE_EQ(pl(P).bhlz, 0 + 0 + 0 + 1 + 6);
}

} // namespace
