/*
 * Pins the order that the group's sort methods give, down to where ties end up. A test fills
 * player fields by hand, then either sorts a list of player numbers through sorted() or asks
 * g.qcompare for the sign of one pair, where -1 puts the first argument in front. Because the
 * quicksort is not stable, two tests run Qsorter over the plain comparison as a reference and
 * demand the same list. The later tests call the group's own sorts, which also write positions
 * back into the players, so the order of calls inside a test matters.
 */
#include "foundation/qsort.h"
#include "records/resultcodes.h"
#include "tests/competition/sortfixture.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

struct SortMethodTest : SortTest
{
    // The players sorted by method and parameter.
    std::vector<int> sorted(GroupSort method, int p)
    {
        std::vector<int> list(g.players.size());
        std::iota(list.begin(), list.end(), 0);
        // The bounds are inclusive, so five players are sorted as 0 to 4. What moves are the
        // numbers in list; g.players stays as it is.
        g.qsort(list, 0, int(list.size()) - 1, method, p);
        return list;
    }
};

TEST_F(SortMethodTest, EqualPlayersEndWhereThePartitionPutsThem)
{
    // method 25 with the empty criterion compares everything as equal: the
    // order is the quicksort's, not the input order (a stable sort would
    // keep 0 1 2 3 4)
    players(5);
    std::vector<int> expected(5);
    std::iota(expected.begin(), expected.end(), 0);
    // With a comparison that returns 0 for any pair, the final order comes from the partition's
    // swaps alone. It works on expected by reference, so the swaps land in the list that is
    // compared below.
    struct Same : QSortable
    {
        std::vector<int>& v;
        explicit Same(std::vector<int>& v)
            : v(v)
        {
        }
        int qcompare(int, int, int, int) override
        {
            return 0;
        }
        void qswap(int a, int b, int) override
        {
            std::swap(v[size_t(a)], v[size_t(b)]);
        }
    } same(expected);
    // The first number after the sortable reaches qcompare as its key; the last two are the
    // inclusive bounds. They must match those in sorted(), since other bounds would mean other
    // swaps.
    Qsorter::qsort(same, 0, 0, 0, 4);
    EXPECT_EQ(sorted(SORT_BY_CRIT, 0), expected);
    // Without this check the test could pass with a stable sort, if the quicksort happened to
    // leave five equal elements in place.
    EXPECT_NE(expected, (std::vector<int> { 0, 1, 2, 3, 4 }));
}

// The values a sort holds for its criterion must give the very order of the
// comparison itself, ties and tolerances included.
TEST_F(SortMethodTest, HeldValuesSortExactlyAsTheComparison)
{
    players(60);
    // The fixed seed makes a failure repeatable. Both sorts read the same players, so the check
    // does not depend on which values are drawn.
    std::mt19937 rng(7);
    // values that the rounding of a comparison joins or parts
    const double near[] = { 0, 0.000004, 0.000006, 0.000014, -0.000004, 0.00004, 0.00006, 0.5 };
    for (int i = 0; i < 60; ++i) {
        // Four whole scores and eight offsets give at most 32 different sums for 60 players, so
        // exact ties are certain, next to near ties such as 1 and 1.000004.
        pl(i).score = double(rng() % 4) + near[rng() % 8];
        pl(i).bhlz = double(rng() % 3) + near[rng() % 8];
        pl(i).initrating = int(rng() % 3) * 100;
        // Six spellings are possible, and pairs such as "ax" and "aX" differ in case alone, which
        // tests that held names treat case as the comparison does.
        pl(i).famName = std::string(1, char('a' + rng() % 3)) + (rng() % 2 ? "x" : "X");
    }
    // The reference side: a and b are positions in the list, so they go through v to become player
    // numbers before the group compares them. The sort key carries the criterion.
    struct Plain : QSortable
    {
        CompGroup& g;
        std::vector<int>& v;
        Plain(CompGroup& g, std::vector<int>& v)
            : g(g)
            , v(v)
        {
        }
        int qcompare(int a, int b, int key, int) override
        {
            return g.playerCmpCrit(v[size_t(a)], v[size_t(b)], rankcrit::RankingCriterion(key));
        }
        void qswap(int a, int b, int) override
        {
            std::swap(v[size_t(a)], v[size_t(b)]);
        }
    };
    for (rankcrit::RankingCriterion crit :
        { rankcrit::Score, rankcrit::Buchholz, rankcrit::StartRating, rankcrit::Name, rankcrit::Percentage }) {
        std::vector<int> plain(60);
        std::iota(plain.begin(), plain.end(), 0);
        Plain ps(g, plain);
        Qsorter::qsort(ps, int(crit), 0, 0, 59);
        // Equality of the full lists is stricter than both being validly sorted: one differing
        // comparison result can send the swaps another way and move tied players.
        EXPECT_EQ(sorted(SORT_BY_CRIT, int(crit)), plain) << int(crit);
    }
}

// The Keizer orders (score held, pairing number, rank order, player number)
// sorted by the group give the order of the quicksort through their own
// comparison: with every pair told apart by score or pairing number, with
// scores the rounding joins or parts, and with shared pairing numbers.
TEST_F(SortMethodTest, KeizerOrdersSortExactlyAsTheirComparison)
{
    players(60);
    struct Plain : QSortable
    {
        CompGroup& g;
        std::vector<int>& v;
        Plain(CompGroup& g, std::vector<int>& v)
            : g(g)
            , v(v)
        {
        }
        int qcompare(int a, int b, int method, int) override
        {
            // The method travels as the sort key, and the parameter is fixed at 0 to match
            // sorted(method, 0) below.
            return g.qcompare(v[size_t(a)], v[size_t(b)], GroupSort(method), 0);
        }
        void qswap(int a, int b, int) override
        {
            std::swap(v[size_t(a)], v[size_t(b)]);
        }
    };
    const double near[] = { 0, 0.000004, 0.000006, 0.00004, 0.25 };
    // Setup 0 has whole scores and distinct pairing numbers, setup 1 adds the small offsets to the
    // scores, and setup 2 lets pairing numbers repeat.
    for (int setup = 0; setup < 3; ++setup) {
        std::mt19937 rng(11 + setup);
        for (int i = 0; i < 60; ++i) {
            pl(i).score = double(rng() % 5) + (setup == 1 ? near[rng() % 5] : 0);
            // 7 and 60 share no factor, so (i * 7) % 60 gives 60 different numbers in a scattered
            // order: 0, 7, 14 and so on, with player 9 getting 3. In setup 2, 60 players draw from
            // 40 numbers, so some must share one.
            pl(i).pairingnr = setup == 2 ? int(rng() % 40) : (i * 7) % 60;
            pl(i).initrating = 1000 + int(rng() % 3) * 100;
        }
        for (GroupSort method : { SORT_VARIANT_SCORE, SORT_VALUE_SCORE }) {
            std::vector<int> plain(60);
            std::iota(plain.begin(), plain.end(), 0);
            Plain ps(g, plain);
            Qsorter::qsort(ps, int(method), 0, 0, 59);
            EXPECT_EQ(sorted(method, 0), plain) << "setup " << setup << " method " << int(method);
        }
    }
}

TEST_F(SortMethodTest, RatingMethodsEndInTheIndexOnlyWithAParameter)
{
    players(4);
    const int rating[] = { 2000, 2100, 2000, 2100 };
    for (int i = 0; i < 4; ++i)
        pl(i).initrating = rating[i];
    pl(2).title = 8; // GM
    // Players 1 and 3 lead with 2100 and are parted by index. Players 0 and 2 share 2000, where
    // the title lifts 2 above 0 despite its higher index.
    EXPECT_EQ(sorted(SORT_START_RATING, int(rankcrit::PlayerNumber)), (std::vector<int> { 1, 3, 2, 0 }));
    // Rating and title are equal here, so parameter 0 leaves a real tie; the next line shows the
    // same pair parted by the index.
    EXPECT_EQ(g.qcompare(1, 3, SORT_START_RATING, 0), 0);
    EXPECT_EQ(g.qcompare(1, 3, SORT_START_RATING, int(rankcrit::PlayerNumber)), -1);
    pl(3).altrating = 2500;
    EXPECT_EQ(g.qcompare(1, 3, SORT_ALT_RATING, int(rankcrit::PlayerNumber)), 1);
    EXPECT_EQ(g.qcompare(0, 1, SORT_INIT_RATING, 0), 1); // initial rating, higher first
}

TEST_F(SortMethodTest, RankOrderMethodEndsInPairingThenPlayerNumber)
{
    players(3);
    pl(0).score = 1;
    pl(1).score = 2;
    pl(2).score = 2;
    pl(1).pairingnr = 2;
    pl(2).pairingnr = 1;
    const int o = order({ rankcrit::Score });
    EXPECT_EQ(sorted(SORT_RANK_ORDER, o), (std::vector<int> { 2, 1, 0 }));
    // The reversed method mirrors the complete order, including the pairing-number end: the tied
    // players come as 1, 2 instead of 2, 1.
    EXPECT_EQ(sorted(SORT_RANK_ORDER_REVERSED, o), (std::vector<int> { 0, 1, 2 }));
    const int rev = order({ rankcrit::Score }, "1");
    // Reversing the criterion inside the order differs from the reversed method: the lowest score
    // comes first, but the tie on 2 points still ends in ascending pairing number, so 2 stays
    // before 1.
    EXPECT_EQ(sorted(SORT_RANK_ORDER, rev), (std::vector<int> { 0, 2, 1 }));
    // method 9: only the score-group criteria, nothing after them
    EXPECT_EQ(g.qcompare(1, 2, SORT_SCORE_GROUP, o), 0);
    EXPECT_EQ(g.qcompare(0, 1, SORT_SCORE_GROUP, o), 1);
}

TEST_F(SortMethodTest, ScoreGroupMethodsUseThePairingOrder)
{
    players(3);
    comp.mainOrderEqPairingOrder = false;
    comp.pairingorder = order({ rankcrit::Score });
    pl(0).score = 2;
    pl(1).score = 2;
    pl(2).score = 1;
    // Buchholz disagrees with the pairing numbers inside the top score group, so the results show
    // which of the two a method uses: player 0 first by pairing number, player 1 first by
    // Buchholz.
    pl(0).bhlz = 4;
    pl(1).bhlz = 5;
    // 34: score group, then pairing number; 33 the reverse of it
    EXPECT_EQ(sorted(SORT_SCORE_GROUP_TOP_DOWN, 0), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ(sorted(SORT_SCORE_GROUP_BOTTOM_UP, 0), (std::vector<int> { 2, 1, 0 }));
    // 17: score group, then Buchholz, Sonneborn-Berger, pairing number
    EXPECT_EQ(sorted(SORT_BHLZ_REST_TOP_DOWN, 0), (std::vector<int> { 1, 0, 2 }));
    // 16: lowest score group first, then the tail reversed
    EXPECT_EQ(sorted(SORT_BHLZ_REST_BOTTOM_UP, 0), (std::vector<int> { 2, 0, 1 }));
}

TEST_F(SortMethodTest, MethodsWithoutARuleCompareEqual)
{
    players(2);
    // The scores differ, so a result of 0 below means that the method has no rule, not that the
    // players are alike.
    pl(0).score = 3;
    for (int method : { 37, 43, 48, 49, 54, 59, 61, -1, 200 })
        EXPECT_EQ(g.qcompare(0, 1, GroupSort(method), 1), 0) << method;
    EXPECT_EQ(g.qcompare(0, 1, SORT_INDEX, 0), -1);
    EXPECT_EQ(g.qcompare(1, 0, SORT_INDEX, 0), 1);
}

TEST_F(SortMethodTest, ColourBalanceAndPreferenceMethods)
{
    players(3);
    pl(0).colbalance = 1;
    pl(1).colbalance = -1;
    pl(2).colbalance = -1;
    EXPECT_EQ(sorted(SORT_COLOR_BALANCE, 0), (std::vector<int> { 1, 2, 0 }));
    // Parameter 1 turns round the tie between players 1 and 2 but not the balance itself: player 0
    // with balance 1 stays last.
    EXPECT_EQ(sorted(SORT_COLOR_BALANCE, 1), (std::vector<int> { 2, 1, 0 }));
    pl(0).pref = 0.5;
    pl(1).pref = 0.5004;
    pl(2).pref = 0.2;
    // The pairing numbers run against the preferences. If 0.5 and 0.5004 were told apart, player 0
    // would come before player 1; as a tie, pairing number 0 puts player 1 first.
    pl(1).pairingnr = 0;
    pl(0).pairingnr = 1;
    // 3 decimals, not rounded: 0.5 and 0.5004 are one preference
    EXPECT_EQ(sorted(SORT_COLOR_PREFERENCE, 0), (std::vector<int> { 2, 1, 0 }));
}

TEST_F(SortMethodTest, WeightedTieBreakMethod)
{
    players(2);
    // Equal Sonneborn-Berger leaves the plain comparison to Buchholz, 8 against 6. The scores 2
    // and 3 are chosen so that multiplying by them overturns that lead.
    pl(0).sb = 10;
    pl(1).sb = 10;
    pl(0).bhlz = 8;
    pl(1).bhlz = 6;
    pl(0).score = 2;
    pl(1).score = 3;
    EXPECT_EQ(g.qcompare(0, 1, SORT_BURSTEIN_TOP_DOWN, 0), -1); // Buchholz decides
    comp.weightedTiebreaks = true;
    EXPECT_EQ(g.qcompare(0, 1, SORT_BURSTEIN_TOP_DOWN, 0), 1); // weighted Buchholz 16 against 18
    EXPECT_EQ(g.qcompare(0, 1, SORT_BURSTEIN_BOTTOM_UP, 0), -1);
}

TEST_F(SortMethodTest, PositionDifferenceKinds)
{
    players(2);
    pl(0).tpr = 2000;
    pl(1).tpr = 2000.0004;
    pl(0).rank = 1;
    // The last argument selects what is compared. Player 1 is higher by 0.0004, yet player 0 goes
    // first because that difference does not count.
    EXPECT_EQ(g.qcompare(0, 1, SORT_POSITION_DIFFERENCE, 2), -1); // equal at 3 decimals: index
    pl(1).tpr = 2001;
    EXPECT_EQ(g.qcompare(0, 1, SORT_POSITION_DIFFERENCE, 8), 1);
    EXPECT_EQ(g.qcompare(0, 1, SORT_POSITION_DIFFERENCE, 6), 1); // rank, lower first
    // The arguments are swapped on purpose: player 1 leads on both tpr and rank, which would give
    // -1, so 1 can come only from the index.
    EXPECT_EQ(g.qcompare(1, 0, SORT_POSITION_DIFFERENCE, 99), 1); // unknown kind: index
}

TEST_F(SortMethodTest, IsSortedWalksPlayerOrPairingNumberOrder)
{
    players(3);
    EXPECT_TRUE(g.isSorted(SORT_PAIRING_NUMBER, 0, 0));
    pl(0).pairingnr = 2;
    pl(2).pairingnr = 0;
    // In player order the pairing numbers now read 2, 1, 0, which is falling. With last argument 1
    // the walk follows the pairing numbers themselves and finds them rising.
    EXPECT_FALSE(g.isSorted(SORT_PAIRING_NUMBER, 0, 0));
    EXPECT_TRUE(g.isSorted(SORT_PAIRING_NUMBER, 0, 1));
}

TEST_F(SortMethodTest, OtherOrdersWriteTheirPositionFields)
{
    players(3);
    pl(0).initrating = 1800;
    pl(1).initrating = 2200;
    pl(2).initrating = 2000;
    g.sortRatings();
    // The list maps position to player and the rank field is its inverse: player 0 stands at
    // position 2 of the list, so its rank is 2.
    EXPECT_EQ(g.ranking, (IntArray { 1, 2, 0 }));
    EXPECT_EQ(pl(1).rank, 0);
    EXPECT_EQ(pl(0).rank, 2);

    // pairing numbers by start rating, title, then the old numbers
    g.sortPairingNr();
    EXPECT_EQ(g.pairingnr, (IntArray { 1, 2, 0 }));
    EXPECT_EQ(pl(1).pairingnr, 0);
    EXPECT_EQ(pl(0).pairingnr, 2);

    g.sortKzrVariant(); // variant score 0 for all: pairing number
    // This order rests on the pairing numbers that sortPairingNr has just assigned, so the two
    // calls cannot change places.
    EXPECT_EQ(g.variantrank, (IntArray { 1, 2, 0 }));
    EXPECT_EQ(pl(0).variantrank, 2);

    // without pairing numbers the player order is theirs
    comp.pairingsyst = SYSTEM_MANUAL;
    g.sortPairingNr();
    EXPECT_EQ(g.pairingnr, (IntArray { 0, 1, 2 }));
    EXPECT_EQ(pl(0).pairingnr, 0);
}

TEST_F(SortMethodTest, PairingRankBySystem)
{
    players(3);
    pl(2).score = 2;
    pl(1).initrating = 2000;
    comp.pairingsyst = SYSTEM_KNOCKOUT; // Knock Out: start rating
    g.sortPairingRank();
    // Player 1 leads by rating, and the score of player 2 has no effect. The Swiss case below uses
    // the same players, and there that score brings player 2 to the front.
    EXPECT_EQ(g.pairingrank, (IntArray { 1, 0, 2 }));
    comp.pairingsyst = SYSTEM_SWISS; // Swiss, Dutch: score group, pairing number
    g.sortPairingRank();
    EXPECT_EQ(g.pairingrank, (IntArray { 2, 0, 1 }));
    comp.pairingsyst = SYSTEM_MANUAL; // Manual: the standings
    g.ranking = { 1, 2, 0 };
    // The rank fields must be set along with the list, so that both describe the same standings
    // before the pairing rank is taken from them.
    for (int i = 0; i < 3; ++i)
        pl(g.ranking[size_t(i)]).rank = i;
    g.sortPairingRank();
    EXPECT_EQ(g.pairingrank, g.ranking);
    EXPECT_EQ(pl(0).pairingrank, 2);
}

TEST_F(SortMethodTest, PositionDifferenceRanksCountOnlyAvailablePlayers)
{
    players(3);
    comp.maxPosDifType = 3;
    pl(0).initrating = 2000;
    pl(1).initrating = 2200;
    pl(2).initrating = 2100;
    g.sortPosDifRank(nullptr);
    EXPECT_EQ(g.posdifrank, (IntArray { 1, 2, 0 }));
    EXPECT_EQ(pl(1).posdifrank, 0);
    EXPECT_EQ(pl(0).posdifrank, 2);
}

TEST_F(SortMethodTest, PlayersReorderedByAListColumn)
{
    players(3);
    pl(0).famName = "Zed";
    pl(1).famName = "Adams";
    pl(2).famName = "Moss";
    // Unlike the list sorts above, this one moves the player records themselves, so pl(0) is a
    // different player afterwards and the index fields must be renumbered to match.
    EXPECT_TRUE(g.sortPlayers(1));
    EXPECT_EQ(pl(0).famName, "Adams");
    EXPECT_EQ(pl(1).famName, "Moss");
    EXPECT_EQ(pl(2).famName, "Zed");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pl(i).index, i);
    pl(0).playerId = "45";
    pl(1).playerId = "123";
    pl(2).playerId = "7";
    EXPECT_TRUE(g.sortPlayers(2));
    EXPECT_EQ(pl(0).playerId, "7");
    // The ids sort by number, 7, 45, 123; as text, "123" would have come first.
    EXPECT_EQ(pl(2).playerId, "123");
    EXPECT_FALSE(g.sortPlayers(0)); // "Number"
    EXPECT_FALSE(g.sortPlayers(11));
    EXPECT_EQ(pl(0).playerId, "7");
}

TEST_F(SortMethodTest, DecidingCriterionOfANeighbour)
{
    players(3);
    const int o = order({ rankcrit::Score, rankcrit::DirectEncounter, rankcrit::Buchholz, rankcrit::SonnebornBerger });
    pl(0).score = 3;
    pl(1).score = 2;
    pl(2).score = 2;
    pl(1).bhlz = 5;
    pl(2).bhlz = 5;
    pl(1).sb = 4;
    EXPECT_EQ(g.distinctiveCrit(0, 1, o), 0);
    // 18 is passed over; 24 is the last criterion and not looked at
    EXPECT_EQ(g.distinctiveCrit(1, 2, o), 4);
    pl(2).bhlz = 4;
    EXPECT_EQ(g.distinctiveCrit(1, 2, o), 2);
    g.sortranking(o);
    EXPECT_EQ(standings(), "P0 P1 P2");
    EXPECT_EQ(g.distinctiveCritInRank(0, o), 0);
    // A position is compared with the one below it: here Buchholz, 5 against 4, while the player
    // above would give 0. The last position has nobody below and looks upward.
    EXPECT_EQ(g.distinctiveCritInRank(1, o), 2);
    EXPECT_EQ(g.distinctiveCritInRank(2, o), 2);
    EXPECT_EQ(g.distinctiveCritInRank(7, o), 0);
    // The result 0 is ambiguous: it also means that the first criterion decides, so callers cannot
    // detect a missing order by it.
    EXPECT_EQ(g.distinctiveCrit(0, 1, 55), 0); // an order that does not exist
}

TEST_F(SortMethodTest, RanksAreSavedAndRestored)
{
    players(3);
    pl(2).score = 2;
    g.sortranking(order({ rankcrit::Score }));
    IntArray saved;
    g.saveRanks(saved);
    EXPECT_EQ(saved, (IntArray { 2, 0, 1 }));
    g.sortRatings();
    g.restoreRanks(saved);
    EXPECT_EQ(g.ranking, saved);
    EXPECT_EQ(pl(2).rank, 0);

    // Clearing the old text first makes sure that the message found below comes from this call.
    DialogForm->lastMessage.clear();
    g.restoreRanks({ 0, 1 });
    EXPECT_NE(DialogForm->lastMessage.find("RestoreRanks length error"), std::string::npos);
    EXPECT_EQ(g.ranking, saved);
    g.restoreRanks({ 0, 1, 7 }); // no permutation: refused the same way
    // The length is right this time, but 7 is not a player number; both the list and the rank
    // fields must stay untouched.
    EXPECT_EQ(g.ranking, saved);
    EXPECT_EQ(pl(2).rank, 0);
}

TEST_F(SortMethodTest, RoundScoresFromTheHistoryTables)
{
    players(1);
    g.plival = { 0.5 };
    g.plscr = { { 1.5, 2, 3 } };
    EXPECT_DOUBLE_EQ(g.plscrrd(0, -1), 0.5);
    // The table holds running totals, so a round's score is a difference: 1.5 - 0.5 for round 0,
    // where plival is the start, and 3 - 2 for round 2. Round 3 and player 4 lie outside the table
    // and give 0.
    EXPECT_DOUBLE_EQ(g.plscrrd(0, 0), 1);
    EXPECT_DOUBLE_EQ(g.plscrrd(0, 2), 1);
    EXPECT_DOUBLE_EQ(g.plscrrd(0, 3), 0);
    EXPECT_DOUBLE_EQ(g.plscrrd(4, 1), 0);
    for (int i = 0; i < 4; ++i)
        addRound();
    g.rounds[0]->resetScores = true;
    g.rounds[2]->resetScores = true;
    EXPECT_EQ(g.lastResetRound(3), 2);
    EXPECT_EQ(g.lastResetRound(1), 0); // round 0 is never taken
    // A round number past the end still finds the last reset, round 2, although only rounds 0 to 3
    // exist.
    EXPECT_EQ(g.lastResetRound(9), 2);
    EXPECT_EQ(g.lastResetRound(-1), 0);
}

} // namespace
