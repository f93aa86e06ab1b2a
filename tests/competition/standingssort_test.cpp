#include "records/resultcodes.h"
#include "tests/competition/sortfixture.h"

#include <gtest/gtest.h>

namespace {

using StandingsSortTest = SortTest;

TEST_F(StandingsSortTest, OnePlayerIsFirstWithoutAComparison)
{
    players(1);
    pl(0).rank = 5;
    g.sortranking(comp.mainorder);
    EXPECT_EQ(pl(0).rank, 0);
    EXPECT_EQ(g.ranking, IntArray { 0 });
}

TEST_F(StandingsSortTest, CriteriaApplyInOrderAndEndInThePairingNumber)
{
    players(5);
    const double score[] = { 2, 3, 2, 3, 2 };
    const double bhlz[] = { 5, 4, 6, 4, 5 };
    const int pnr[] = { 4, 3, 2, 1, 0 };
    for (int i = 0; i < 5; ++i) {
        pl(i).score = score[i];
        pl(i).bhlz = bhlz[i];
        pl(i).pairingnr = pnr[i];
    }
    g.sortranking(order({ rankcrit::Score, rankcrit::Buchholz }));
    // 3 points: P1 and P3 tie on Buchholz, pairing number 1 before 3;
    // 2 points: P2 on Buchholz, then P4 (pairing number 0) before P0
    EXPECT_EQ(standings(), "P3 P1 P2 P4 P0");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pl(g.ranking[size_t(i)]).rank, i);

    // without pairing numbers the player number ends the order
    comp.pairingsyst = SYSTEM_MANUAL;
    g.sortranking(order({ rankcrit::Score, rankcrit::Buchholz }));
    EXPECT_EQ(standings(), "P1 P3 P2 P0 P4");
}

TEST_F(StandingsSortTest, ReversedCriterionSortsTheWorstFirstAndRefinesInside)
{
    players(4);
    const double score[] = { 1, 2, 1, 2 };
    const double bhlz[] = { 3, 4, 5, 6 };
    for (int i = 0; i < 4; ++i) {
        pl(i).score = score[i];
        pl(i).bhlz = bhlz[i];
    }
    g.sortranking(order({ rankcrit::Score, rankcrit::Buchholz }, "10"));
    EXPECT_EQ(standings(), "P2 P0 P3 P1");
    g.sortranking(order({ rankcrit::Score, rankcrit::Buchholz }, "11"));
    EXPECT_EQ(standings(), "P0 P2 P1 P3");
}

TEST_F(StandingsSortTest, AnOrderThatDoesNotExistSortsByPairingNumber)
{
    players(3);
    pl(0).pairingnr = 2;
    pl(2).pairingnr = 0;
    pl(2).score = 9;
    g.sortranking(77);
    EXPECT_EQ(standings(), "P2 P1 P0");
    g.sortranking(-1);
    EXPECT_EQ(standings(), "P2 P1 P0");
}

TEST_F(StandingsSortTest, EqualPairingNumbersEndInThePlayerNumber)
{
    // a damaged file: every player has pairing number 0
    players(4);
    for (int i = 0; i < 4; ++i)
        pl(i).pairingnr = 0;
    g.sortranking(order({ rankcrit::Score }));
    EXPECT_EQ(standings(), "P0 P1 P2 P3");
}

// Four players on one score: A beat B and C, B beat C and D, C beat D, D beat
// A. Among the four, A and B have 2, C and D 1; between themselves A beat B
// and C beat D. Buchholz says the opposite: B before A, D before C.
struct RepeatTest : StandingsSortTest, ::testing::WithParamInterface<rankcrit::RankingCriterion>
{
    RepeatTest()
    {
        players(4);
        for (auto [w, b] : { std::pair { 0, 1 }, { 0, 2 }, { 1, 2 }, { 1, 3 }, { 2, 3 }, { 3, 0 } })
            addGame(addRound(), w, b, RES_WHITE_WINS);
        const double bhlz[] = { 5, 6, 7, 8 };
        for (int i = 0; i < 4; ++i) {
            pl(i).score = 3;
            pl(i).bhlz = bhlz[i];
            pl(i).famName = std::string(1, char('A' + i));
        }
    }
    std::string sorted(bool repeat)
    {
        const int o = order({ rankcrit::Score, GetParam(), rankcrit::Buchholz }, "", repeat);
        collect(o);
        g.sortranking(o);
        return standings();
    }
};

TEST_P(RepeatTest, MutualResultsAreAppliedAgainInsideSmallerGroups)
{
    EXPECT_EQ(sorted(true), "A B C D");
}

TEST_P(RepeatTest, WithoutRepetitionTheNextCriterionDecides)
{
    EXPECT_EQ(sorted(false), "B A D C");
}

TEST_P(RepeatTest, UnsizedTablesPassTheMutualCriterionOver)
{
    const int o = order({ rankcrit::Score, GetParam(), rankcrit::Buchholz }, "", true);
    g.sortranking(o); // no standings calculation sized the tables
    EXPECT_EQ(standings(), "D C B A");
}

INSTANTIATE_TEST_SUITE_P(
    DirectEncounter, RepeatTest, ::testing::Values(rankcrit::DirectEncounter, rankcrit::DirectEncounterPlus));

TEST_F(StandingsSortTest, MutualResultsArePostedOnceOnEachPath)
{
    players(3);
    addGame(addRound(), 0, 1, RES_WHITE_WINS);
    addGame(addRound(), 1, 2, RES_WHITE_WINS);
    addGame(addRound(), 0, 2, RES_DRAW);
    for (int i = 0; i < 3; ++i)
        pl(i).score = 1;
    const int o = order({ rankcrit::Score, rankcrit::DirectEncounterPlus }, "", true);
    collect(o);
    g.sortranking(o);
    EXPECT_EQ(standings(), "P0 P1 P2");
    // the whole tie group's totals stay with the players
    EXPECT_DOUBLE_EQ(pl(0).sgbal, 1);
    EXPECT_DOUBLE_EQ(pl(1).sgbal, 0);
    EXPECT_DOUBLE_EQ(pl(2).sgbal, -1);
    EXPECT_EQ(pl(0).sggames, 2);
}

TEST_F(StandingsSortTest, PostedValuesCompareWhenTheTablesAreGone)
{
    players(2);
    pl(0).sgbal = -1;
    pl(1).sgbal = 1;
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::DirectEncounterPlus), 1);
    pl(0).sgscore = 2;
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::DirectEncounter), -1);
    pl(1).sgfor = 3;
    pl(1).sgagainst = 1;
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::DirectEncMinorBalance), 1);
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::DirectEncMinorFor), 1);
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::DirectEncMinorAgainst), 1);
}

// Six players, three rounds: A, B and C tie on 2 points and beat each other
// in a circle (A-B, B-C, C-A); E has 1.5, D 1, F 0.5. Buchholz: A 4.5, B and
// C 5, D 5.5, E 2, F 5; Sonneborn-Berger ties B and C too. C has the
// lower pairing number.
struct ThreeWayTie : StandingsSortTest
{
    ThreeWayTie()
    {
        players(6);
        for (int i = 0; i < 6; ++i)
            pl(i).famName = std::string(1, char('A' + i));
        enum
        {
            A,
            B,
            C,
            D,
            E,
            F
        };
        Plround& r1 = addRound();
        addGame(r1, A, B, RES_WHITE_WINS);
        addGame(r1, C, D, RES_WHITE_WINS);
        addGame(r1, E, F, RES_WHITE_WINS);
        Plround& r2 = addRound();
        addGame(r2, B, C, RES_WHITE_WINS);
        addGame(r2, A, F, RES_WHITE_WINS);
        addGame(r2, D, E, RES_WHITE_WINS);
        Plround& r3 = addRound();
        addGame(r3, C, A, RES_WHITE_WINS);
        addGame(r3, B, D, RES_WHITE_WINS);
        addGame(r3, F, E, RES_DRAW);
        pl(B).pairingnr = 2;
        pl(C).pairingnr = 1;
    }
    std::string ranked(const std::vector<rankcrit::RankingCriterion>& crits, bool repeat = false)
    {
        g.calcranking(2, {}, order(crits, "", repeat), -1);
        return standings();
    }
};

TEST_F(ThreeWayTie, ScoresAndBuchholzAsHandChecked)
{
    ranked({ rankcrit::Score, rankcrit::Buchholz, rankcrit::SonnebornBerger });
    const double score[] = { 2, 2, 2, 1, 1.5, 0.5 };
    const double bhlz[] = { 4.5, 5, 5, 5.5, 2, 5 };
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(pl(i).score, score[i]) << pl(i).famName;
        EXPECT_DOUBLE_EQ(pl(i).bhlz, bhlz[i]) << pl(i).famName;
    }
    EXPECT_DOUBLE_EQ(pl(1).sb, pl(2).sb);
    EXPECT_EQ(standings(), "C B A E D F");
}

TEST_F(ThreeWayTie, TheCircleLeavesTheMutualResultsEqual)
{
    for (rankcrit::RankingCriterion crit :
        { rankcrit::DirectEncounter, rankcrit::DirectEncMinorBalance, rankcrit::DirectEncounterPlus }) {
        EXPECT_EQ(ranked({ rankcrit::Score, crit, rankcrit::Buchholz }), "C B A E D F") << int(crit);
        // the whole tie group's mutual totals stay with its players
        for (int p : { 0, 1, 2 }) {
            EXPECT_DOUBLE_EQ(pl(p).sgscore, 1) << int(crit);
            EXPECT_EQ(pl(p).sggames, 2) << int(crit);
            EXPECT_DOUBLE_EQ(pl(p).sgbal, 0) << int(crit);
        }
    }
    // the tables are gone after the calculation
    EXPECT_EQ(g.rdat.size, 0);
}

TEST_F(ThreeWayTie, RepetitionDecidesThePairThatBuchholzLeaves)
{
    // Buchholz parts A from B and C; B beat C in their own game
    EXPECT_EQ(ranked({ rankcrit::Score, rankcrit::DirectEncounter, rankcrit::Buchholz }, true), "B C A E D F");
    EXPECT_EQ(ranked({ rankcrit::Score, rankcrit::DirectEncounterPlus, rankcrit::Buchholz }, true), "B C A E D F");
}

} // namespace
