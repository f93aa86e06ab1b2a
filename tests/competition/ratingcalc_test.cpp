// The group's rating calculation over whole rounds: the default single step,
// the dynamic iteration, external games and boards, performance-rating
// groups (also of more than 256 players), their shift apart, the shift to the
// mean rating, the stop tests, the de-oscillation and the bound on the number
// of steps. Expectancies use the Standard formula, which needs no table.

#include "competition/compgroup.h"
#include "competition/extopp.h"
#include "foundation/logfile.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

double standardPerc(double d)
{
    return 100 / (1 + std::pow(10, -d / 400));
}
double standardDif(double perc)
{
    return -400 * std::log10(100 / perc - 1);
}

struct RatingCalcTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();

    RatingCalcTest()
    {
        settings.reportLimits = false;
    }

    // Players rated as given, named A, B, C, ...
    void players(const std::vector<int>& ratings)
    {
        for (int r : ratings) {
            Player& p = *g.players[size_t(g.addplayer(false))];
            p.firstName.clear();
            p.famName = std::string(1, char('A' + p.index % 26)) + (p.index >= 26 ? std::to_string(p.index) : "");
            p.initrating = r;
        }
    }
    Plround& round()
    {
        g.rounds.push_back(makeOwned<Plround>(g, g.nrrounds()));
        return *g.rounds.back();
    }
    static Game& game(Plround& r, int white, int black, int res)
    {
        Game& gm = *r.games[size_t(r.addgame())];
        gm.whitenr = white;
        gm.blacknr = black;
        gm.reslt = res;
        return gm;
    }
    Player& pl(int i)
    {
        return *g.players[size_t(i)];
    }
    void calc()
    {
        g.calcRating(0, g.nrrounds() - 1, 0, -1, {});
    }
    // Every player's TPR group after calcTPRGroups with TPR groups in use.
    std::vector<int> tprGroups()
    {
        g.TPRGroupsNeeded = true;
        g.nrTprGroups = g.calcTPRGroups(0, g.nrrounds() - 1, 0, -1);
        std::vector<int> idx;
        for (const auto& p : g.players)
            idx.push_back(p->tpridx);
        return idx;
    }
};

TEST_F(RatingCalcTest, WithDefaultOptionsOneStepGivesEloChangesAndPerformances)
{
    players({ 2000, 2000, 2000, 2000 });
    Plround& r = round();
    game(r, 0, 1, RES_WHITE_WINS);
    game(r, 2, 3, RES_DRAW);
    calc();
    EXPECT_EQ(g.ratingSteps, 1);
    EXPECT_EQ(g.nrTprGroups, 1);
    EXPECT_EQ(g.biggestTPRGroup, 0);
    EXPECT_EQ(g.biggestTPRGroupSize, 4);
    for (const auto& p : g.players)
        EXPECT_EQ(p->tpridx, 0);
    EXPECT_EQ(g.avgrat, 2000);
    EXPECT_NEAR(pl(0).actrating, 2010, 1e-9);
    EXPECT_NEAR(pl(1).actrating, 1990, 1e-9);
    EXPECT_NEAR(pl(2).actrating, 2000, 1e-9);
    // One game: the offset is held at tprlimit 800.
    EXPECT_NEAR(pl(0).tpr, 2800, 1e-9);
    EXPECT_NEAR(pl(1).tpr, 1200, 1e-9);
    EXPECT_NEAR(pl(3).tpr, 2000, 1e-9);
    EXPECT_EQ(pl(0).ratinggames, 1);
    EXPECT_EQ(pl(0).tprgames, 1);
    EXPECT_NEAR(pl(0).wwe(), 0.5, 1e-12);
}

TEST_F(RatingCalcTest, WithoutStartRatingsNothingIsComputed)
{
    players({ 0, 0 });
    game(round(), 0, 1, RES_WHITE_WINS);
    calc();
    EXPECT_EQ(g.ratingSteps, 0);
    EXPECT_EQ(pl(0).actrating, 0);
    EXPECT_EQ(pl(0).tpr, 0);
    EXPECT_EQ(pl(0).ratinggames, 0);
}

TEST_F(RatingCalcTest, ResultsOfDisregardedPlayersAndOtherPeriodsDoNotCount)
{
    players({ 2000, 2000, 2000, 2000 });
    game(round(), 0, 1, RES_WHITE_WINS);
    game(round(), 0, 2, RES_WHITE_WINS);
    game(round(), 0, 3, RES_WHITE_WINS);
    comp.disRegardResultsMask = 8;
    pl(2).disregardResults = true;
    g.calcRating(0, 1, 0, -1, {}); // the third round lies outside the range
    EXPECT_EQ(pl(0).ratinggames, 1);
    EXPECT_NEAR(pl(0).actrating, 2010, 1e-9);
    EXPECT_EQ(pl(3).ratinggames, 0);
    EXPECT_EQ(pl(3).actrating, 2000);
}

TEST_F(RatingCalcTest, TheDynamicIterationChangesRatingsGameByGame)
{
    comp.ratingIteration = 3;
    players({ 2000, 2000, 2000 });
    game(round(), 0, 1, RES_WHITE_WINS);
    game(round(), 2, 0, RES_BLACK_WINS);
    calc();
    EXPECT_EQ(g.ratingSteps, 1);
    // After the first game 2010; then 20 * (1 - E(2010 - 2000)) rounds to 10.
    EXPECT_NEAR(20 * (1 - standardPerc(10) / 100), 9.71, 0.01);
    EXPECT_EQ(pl(0).actrating, 2020);
    EXPECT_EQ(pl(1).actrating, 1990);
    EXPECT_EQ(pl(2).actrating, 1990);
}

TEST_F(RatingCalcTest, AnUnratedPlayerOfTheDynamicIterationTakesHisPerformanceUntilReliable)
{
    comp.ratingIteration = 3;
    comp.dynRatMinGames = 1;
    players({ 0, 2000, 2000 });
    game(round(), 0, 1, RES_DRAW);
    game(round(), 2, 0, RES_DRAW);
    calc();
    // His rating is his performance while he has no more than one game;
    // the second game starts from it.
    EXPECT_NEAR(pl(0).actrating, 2000, 1e-9);
    EXPECT_EQ(pl(0).ratinggames, 2);
    EXPECT_EQ(pl(1).ratinggames, 0); // an unrated opponent's rating is not reliable
}

TEST_F(RatingCalcTest, AnExternalGameCountsWithTheOpponentsRatingAndTheColourAdvantage)
{
    players({ 2000 });
    comp.extOpponents[size_t(comp.addExtOpponent())]->rating = 2000;
    Plround& r = round();
    Absence& a = *r.absences[size_t(r.addabsence())];
    a.playernr = 0;
    a.reason = ABS_EXTERN;
    a.extopponent = 0;
    a.extresult = ERS_WIN;
    a.abscolor = 1;
    calc();
    EXPECT_EQ(pl(0).ratinggames, 1);
    EXPECT_EQ(pl(0).tprgames, 1);
    EXPECT_NEAR(pl(0).actrating, 2010, 1e-9);
    EXPECT_NEAR(pl(0).ecftot, 2000 + 50, 1e-9);

    comp.rtgWhiteAdv = 50; // white: own +50, the opponent -50
    calc();
    EXPECT_NEAR(pl(0).totopprating, 1950, 1e-9);
    EXPECT_NEAR(pl(0).actrating, 2000 + 20 * (1 - standardPerc(100) / 100), 1e-9);
}

TEST_F(RatingCalcTest, TheMembersOfATeamCompetitionAreRatedOnTheirBoards)
{
    comp.useminor = true;
    comp.useIndividuals = true;
    g.boards = 1;
    players({ 0, 0 });
    for (int t = 0; t < 2; ++t)
        pl(t).individuals[size_t(pl(t).addIndividual())]->initrating = 2000;
    Game& m = game(round(), 0, 1, RES_WHITE_WINS);
    Board& b = *m.boards[size_t(m.addBoard())];
    b.whitenr = 0;
    b.blacknr = 0;
    b.reslt = BRES_WHITE_WINS;
    calc();
    EXPECT_EQ(g.ratingSteps, 1);
    EXPECT_NEAR(pl(0).individuals[0]->actrating, 2010, 1e-9);
    EXPECT_NEAR(pl(1).individuals[0]->actrating, 1990, 1e-9);
    EXPECT_EQ(pl(0).ratinggames, 0); // the unrated teams
}

// ---------------------------------------------------------------- TPR groups

TEST_F(RatingCalcTest, ACycleOfResultsIsOneTprGroup)
{
    players({ 2000, 2000, 2000 });
    game(round(), 0, 1, RES_WHITE_WINS);
    game(round(), 1, 2, RES_WHITE_WINS);
    game(round(), 2, 0, RES_WHITE_WINS);
    EXPECT_EQ(tprGroups(), (std::vector<int> { 0, 0, 0 }));
    EXPECT_EQ(g.nrTprGroups, 1);
    EXPECT_EQ(g.biggestTPRGroupSize, 3);
}

TEST_F(RatingCalcTest, EachResultLinksThePlayersAsItScored)
{
    // A beats C; the result between A and B decides B's group.
    struct Case
    {
        int result;
        std::vector<int> groups; // A, B, C
    } cases[] = {
        { RES_BOTH_LOSE, { 0, 0, 1 } }, // 0-0 links both ways, like a draw
        { RES_DRAW, { 0, 0, 1 } },
        { RES_DRAW_PLUS_MINUS, { 0, 0, 1 } },
        { RES_FORF_WHITE_WINS, { 0, 1, 1 } }, // a forfeit links nobody
        { RES_NONE, { 0, 1, 1 } },
        { RES_WHITE_WINS, { 0, 1, 1 } },
        { RES_WHITE_DRAWS_BLACK_LOSES, { 0, 1, 1 } },
        { RES_BLACK_WINS, { 1, 0, 2 } },
        { RES_WHITE_LOSES_BLACK_DRAWS, { 1, 0, 2 } },
    };
    players({ 2000, 2000, 2000 });
    Plround& r = round();
    game(r, 0, 2, RES_WHITE_WINS);
    Game& ab = game(r, 0, 1, RES_NONE);
    for (const Case& c : cases) {
        ab.reslt = c.result;
        EXPECT_EQ(tprGroups(), c.groups) << c.result;
    }
}

TEST_F(RatingCalcTest, LayersOfResultsGiveTheGroupsAndAnIsolatedSubgroupJoinsTheLowest)
{
    // 0, 1, 2 beat each other in a cycle and beat 3 and 4, who drew each
    // other and met 8; 5 and 6 drew each other and 8; 7 has no game.
    players({ 2100, 2100, 2100, 2000, 2000, 1900, 1900, 1900, 1800 });
    Plround& r1 = round();
    game(r1, 0, 1, RES_WHITE_WINS);
    game(r1, 2, 3, RES_WHITE_WINS);
    game(r1, 4, 8, RES_DRAW);
    game(r1, 5, 6, RES_DRAW);
    Plround& r2 = round();
    game(r2, 1, 2, RES_WHITE_WINS);
    game(r2, 3, 4, RES_DRAW);
    game(r2, 8, 5, RES_DRAW);
    Plround& r3 = round();
    game(r3, 2, 0, RES_WHITE_WINS);
    game(r3, 1, 4, RES_WHITE_WINS);
    game(r3, 3, 8, RES_WHITE_WINS);
    settings.logConfig = LOG_TPR;
    // 8 drew 4, so 3, 4 and 8 form one component; 5 and 6 drew 8 as well.
    EXPECT_EQ(tprGroups(), (std::vector<int> { 0, 0, 0, 1, 1, 1, 1, 1, 1 }));
    EXPECT_EQ(g.nrTprGroups, 2);
    EXPECT_EQ(g.biggestTPRGroup, 1);
    EXPECT_EQ(g.biggestTPRGroupSize, 6);
    EXPECT_NE(logText().find("Player A tpr group 0"), std::string::npos);

    // Without the draws against 8, 5 and 6 are isolated, 8 lies below 3 and
    // 4 alone: three layers, the isolated pair and the player without games
    // in the lowest.
    r1.games[2]->reslt = RES_WHITE_WINS;
    r2.games[2]->reslt = RES_NONE;
    EXPECT_EQ(tprGroups(), (std::vector<int> { 0, 0, 0, 1, 1, 2, 2, 2, 2 }));
    EXPECT_EQ(g.nrTprGroups, 3);
    EXPECT_EQ(g.biggestTPRGroup, 2);
    EXPECT_EQ(g.biggestTPRGroupSize, 4);
}

TEST_F(RatingCalcTest, GroupsOfMoreThan256PlayersAreDividedByFullIndices)
{
    // A cycle of 300 players and one more who lost to the last of them.
    std::vector<int> ratings(301, 2000);
    players(ratings);
    Plround& r1 = round();
    Plround& r2 = round();
    for (int i = 0; i < 300; ++i)
        game(i % 2 == 0 ? r1 : r2, i, (i + 1) % 300, RES_WHITE_WINS);
    game(r1, 299, 300, RES_WHITE_WINS);
    std::vector<int> expected(301, 0);
    expected[300] = 1;
    EXPECT_EQ(tprGroups(), expected);
    EXPECT_EQ(g.biggestTPRGroup, 0);
    EXPECT_EQ(g.biggestTPRGroupSize, 300);
}

TEST_F(RatingCalcTest, AChainOfThousandsOfLayersIsSearchedWithoutDeepRecursion)
{
    const int n = 3000;
    players(std::vector<int>(size_t(n), 2000));
    Plround& r1 = round();
    Plround& r2 = round();
    for (int i = 0; i + 1 < n; ++i)
        game(i % 2 == 0 ? r1 : r2, i + 1, i, RES_BLACK_WINS); // i beat i + 1
    const std::vector<int> idx = tprGroups();
    EXPECT_EQ(g.nrTprGroups, n);
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(idx[size_t(i)], i);
}

TEST_F(RatingCalcTest, TprGroupsAreMovedApartByTheGroupDistance)
{
    comp.tprgroups = 1;
    // A beat B and C, who drew: A alone above the biggest group {B, C}.
    players({ 2000, 2100, 1900 });
    game(round(), 0, 1, RES_WHITE_WINS);
    game(round(), 2, 0, RES_BLACK_WINS);
    game(round(), 1, 2, RES_DRAW);
    calc();
    EXPECT_EQ(pl(0).tpridx, 0);
    EXPECT_EQ(pl(1).tpridx, 1);
    EXPECT_EQ(g.biggestTPRGroup, 1);
    // Games across groups are no performance games: B and C drew each other.
    EXPECT_EQ(pl(1).tprgames, 1);
    EXPECT_NEAR(pl(1).tpr, 1900, 1e-9);
    EXPECT_NEAR(pl(2).tpr, 2100, 1e-9);
    EXPECT_NEAR(pl(0).tpr, 2200, 1e-9); // 100 above the higher of the two

    comp.tprgroupdiff = 250;
    calc();
    EXPECT_NEAR(pl(0).tpr, 2350, 1e-9);
}

TEST_F(RatingCalcTest, PerformancesAreShiftedToTheMeanRating)
{
    comp.adjAvgTPR = true;
    players({ 2000, 2000, 2000 });
    game(round(), 0, 1, RES_WHITE_WINS);
    game(round(), 0, 2, RES_WHITE_WINS);
    game(round(), 1, 2, RES_DRAW);
    settings.logConfig = LOG_TPR;
    calc();
    // Before the shift 2800 and twice 2000 + d(25 %): their mean moves to 2000.
    const double low = 2000 + standardDif(25);
    const double offset = 2000 - (2800 + 2 * low) / 3;
    EXPECT_NEAR(pl(0).tpr, 2800 + offset, 1e-6);
    EXPECT_NEAR(pl(1).tpr, low + offset, 1e-6);
    EXPECT_NEAR(g.avgTPR(true), 2000, 1e-6);
    EXPECT_NE(logText().find("TPR adjustment -"), std::string::npos);
}

// ------------------------------------------------------------ the iteration

TEST_F(RatingCalcTest, DecreaseFactorAndErrorEstimate)
{
    g.initRatChanges();
    g.ratdiffs = { 40, 20, 10 };
    g.rtdifcount = 3;
    EXPECT_NEAR(g.getRatDecrFact(), 0.5, 1e-12);
    comp.currentRatDeoscFact = 0.8;
    EXPECT_NEAR(g.estMaxRatErr(10), 10 / 0.5 / 0.8, 1e-9);
    comp.ratErrMeth = 0;
    EXPECT_NEAR(g.estMaxRatErr(10), 10 / 0.8, 1e-9);
    comp.ratErrMeth = 1;
    g.ratdiffs[0] = 0.00005; // nothing to shrink from
    EXPECT_EQ(g.getRatDecrFact(), 0);
    g.ratdiffs = { 10, 20, 40 }; // growing: the span of the ratings
    EXPECT_NEAR(g.estMaxRatErr(1), (9999 - 1 + 1) / 0.8, 1e-9);
    g.rtdifcount = 1;
    EXPECT_EQ(g.getRatDecrFact(), 1);
}

TEST_F(RatingCalcTest, TheChangeHistoryKeepsTheLastSevenSteps)
{
    players({ 2000, 2000 });
    Player& p = pl(0);
    p.tprgames = 1;
    p.tprPoints = 0.5;
    g.initRatChanges();
    for (int k = 1; k <= 9; ++k) {
        p.tpr = p.lastIterTpr + k;
        double rat = 0, tpr = 0;
        g.collectRatChanges(k, 0, rat, tpr);
        EXPECT_EQ(tpr, k);
    }
    EXPECT_EQ(g.tprdiffs, (std::array<double, 7> { 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_GE(g.rtdifcount, 7);
}

// Four players of 1900 to 2200 who all scored 50 %, each performance
// iterated against the others' fixed ratings ("Own TPR; Opp Rtg") by the
// Adjustment formula with a factor so large that every undamped step
// overshoots more than the last.
struct OscillatingGroup : RatingCalcTest
{
    OscillatingGroup()
    {
        comp.tprWePars = 2;
        comp.tprFormula = 1;
        comp.tprAdjustFact = 1600;
        comp.tprDamping = 0;
        players({ 1900, 2000, 2100, 2200 });
        Plround& r1 = round();
        game(r1, 0, 1, RES_WHITE_WINS);
        game(r1, 2, 3, RES_DRAW);
        Plround& r2 = round();
        game(r2, 0, 2, RES_DRAW);
        game(r2, 1, 3, RES_WHITE_WINS);
        Plround& r3 = round();
        game(r3, 0, 3, RES_BLACK_WINS);
        game(r3, 1, 2, RES_DRAW);
    }
    // How far a performance is from its fixed point: points minus the
    // expectation against the opponents' ratings.
    double residual(int i)
    {
        const Player& p = pl(i);
        double e = 0;
        for (const auto& r : g.rounds)
            for (const auto& gm : r->games) {
                const int o = gm->whitenr == i ? gm->blacknr : gm->blacknr == i ? gm->whitenr : -1;
                if (o >= 0)
                    e += standardPerc(p.tpr - pl(o).initrating) / 100;
            }
        return p.tprPoints - e;
    }
};

TEST_F(OscillatingGroup, TheDeoscillationLetsTheIterationSettle)
{
    calc();
    EXPECT_GT(g.ratingSteps, 3);
    EXPECT_LT(g.ratingSteps, comp.tprIterLim);
    EXPECT_TRUE(g.acceptableTPRChange(g.tprdiffs[size_t(std::min(g.rtdifcount, 7) - 1)]));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(residual(i), 0, 0.02) << i;
    // Everyone scored 50 %: the weakest met the strongest opponents.
    EXPECT_GT(pl(0).tpr, pl(1).tpr);
    EXPECT_GT(pl(1).tpr, pl(2).tpr);
    EXPECT_GT(pl(2).tpr, pl(3).tpr);
}

TEST_F(OscillatingGroup, WithoutDeoscillationTheIterationEndsAtItsLimit)
{
    settings.logConfig = LOG_RATING;
    comp.autoDeosc = false;
    comp.tprDeoscFact = 1;
    calc();
    EXPECT_EQ(g.ratingSteps, comp.tprIterLim);
    const std::string log = logText();
    EXPECT_NE(log.find("The TPR iteration limit was reached before the TPRs were stable"), std::string::npos) << log;
    EXPECT_NE(log.find("Round 3 limit 50 max difference"), std::string::npos) << log;
}

TEST_F(RatingCalcTest, NoLimitFromAFileKeepsTheIterationGoingForEver)
{
    comp.ratingIteration = 1;
    comp.tprWePars = 0;
    comp.ratingChangeTol = 0; // never small enough
    comp.tprChangeTol = 0;
    comp.ratingIterLim = INT_MAX;
    comp.tprIterLim = INT_MAX;
    players({ 1900, 2000, 2100 });
    game(round(), 0, 1, RES_WHITE_WINS);
    game(round(), 1, 2, RES_DRAW);
    game(round(), 2, 0, RES_DRAW);
    calc();
    EXPECT_EQ(g.ratingSteps, CompGroup::maxRatingSteps);
    for (const auto& p : g.players) {
        EXPECT_TRUE(std::isfinite(p->tpr));
        EXPECT_TRUE(std::isfinite(p->actrating));
    }
}

TEST_F(RatingCalcTest, IteratedRatingsConverge)
{
    comp.ratingIteration = 1;
    players({ 1800, 1900, 2000, 2100, 2200, 2300 });
    const int results[] = { RES_WHITE_WINS, RES_DRAW, RES_BLACK_WINS };
    for (int rd = 0; rd < 5; ++rd) {
        Plround& r = round();
        for (int i = 0; i < 3; ++i)
            game(r, (i + rd) % 6, (5 - i + rd) % 6, results[(i + rd) % 3]);
    }
    calc();
    EXPECT_GT(g.ratingSteps, 1);
    EXPECT_LT(g.ratingSteps, comp.ratingIterLim);
    const double last = g.ratdiffs[size_t(std::min(g.rtdifcount, 7) - 1)];
    EXPECT_TRUE(g.acceptableRatingChange(last));
    for (const auto& p : g.players) {
        EXPECT_GE(p->tpr, comp.ratmin);
        EXPECT_LE(p->tpr, comp.ratmax);
    }
}

} // namespace
