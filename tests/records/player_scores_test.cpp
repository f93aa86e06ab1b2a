/*
 * Exercises the figures a Player derives from its own plain fields and from the settings of its
 * competition, group and round: scores, percentages, rating formulas, tie-breaks, ranking
 * criteria, the standings filter and the colour rules. The tests play no games; they set counters
 * by hand and compare the methods' results with hand-worked numbers. The comp, grp and round they
 * use are inherited from the fixture base and p is the group's first player. GoogleTest builds a
 * new fixture for each test, so settings do not leak between tests, but inside one test they
 * accumulate and the order of the lines matters.
 */
#include "records/absence.h"
#include "records/pairingview.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A running pairing that answers what the tests set.
struct FakePairing : PairingView
{
    int round = 0;
    int available = 0;
    // Float type given for player 0, everyone else gets 0. The float test below reads 1 as an up
    // float and 2 as a down float.
    int floatOf0 = 0;
    // Starts at true, so that a test has to withdraw the bye before pairstat shows anything about
    // it.
    bool bye = true;
    int pairinground() const override
    {
        return round;
    }
    int nravail() const override
    {
        return available;
    }
    void setNravail(int n) override
    {
        available = n;
    }
    int avail(int) const override
    {
        return 0;
    }
    void setAvail(int, int) override
    {
    }
    int floatType(int pl) const override
    {
        return pl == 0 ? floatOf0 : 0;
    }
    Colour colPref(int, int) const override
    {
        return Colour::None;
    }
    bool canBye(int) const override
    {
        return bye;
    }
    Colour pickColorOnSettings(int, int, bool, int, int& rsn) override
    {
        // The reason is an output parameter and must be written, or the caller would go on with an
        // unset value.
        rsn = 0;
        return Colour::White;
    }
};

// A rank layout's minimum-games rule: at least `minimum` games, and the
// rounds it was asked with.
struct Qualifier : GamesQualifier
{
    // With the default of 0 any count of games passes the rule.
    int minimum = 0;
    bool caps = false;
    // Mutable because qualifies() is const yet has to record its argument. -1 means not asked yet,
    // a value no real round count can have.
    mutable int askedRounds = -1;
    bool qualifies(int plays, int rounds) const override
    {
        askedRounds = rounds;
        return plays >= minimum;
    }
    bool capsRoundsAtBestShow() const override
    {
        return caps;
    }
};

// Gives each test a group of three players with p on the first. The group owns the players through
// smart pointers and p only borrows, so p stays valid when a test adds more players but must not
// outlive the group.
struct PlayerScores : DuelTest
{
    Player* p = nullptr;
    PlayerScores()
    {
        addPlayers(3);
        p = grp.players[0].get();
    }
};

// Builds one player whose totals can be added up by hand, then changes the counting switches step
// by step. Later expectations depend on the switches left by earlier lines.
TEST_F(PlayerScores, CountsAndPercentagesOfAHandCheckedPlayer)
{
    // 3 wins, 2 draws, 1 loss, 1 adjourned game, 2 byes, 1 club absence,
    // 1 absence with message.
    p->wins = 3;
    p->draws = 2;
    p->losses = 1;
    p->adjourned = 1;
    p->byes = 2;
    p->abscl = 1;
    p->absmsg = 1;
    CompScores cs; // 1-½-0, bye 1, club absence 0, adjourned ½
    comp.countAdjAsGame = true;
    comp.countByeAsGame = false;
    // 3 + 2 + 1 played games and the adjourned one make 7. The score is 3 wins, 2 half points for
    // the draws and a half for the adjourned game: 4.5.
    EXPECT_EQ(p->plays(cs), 7);
    EXPECT_DOUBLE_EQ(p->plainScore(cs), 4.5);
    EXPECT_DOUBLE_EQ(p->perc(cs), 4.5 * 100 / 7);
    // Two byes and the club absence now count as games: 7 + 2 + 1 = 10. The byes bring 2 points
    // and the club absence 0, so the score rises from 4.5 to 6.5.
    comp.countByeAsGame = true;
    comp.countAClubAsGame = true;
    EXPECT_EQ(p->plays(cs), 10);
    EXPECT_DOUBLE_EQ(p->plainScore(cs), 6.5);
    // All the counters together, 3 + 2 + 1 + 1 + 2 + 1 + 1. This includes the absence with
    // message, which is in neither of the plays() totals above.
    EXPECT_EQ(p->appearances(), 11);

    // 3-1-0 with bye 1.5: two byes add 1.0 game point and two games.
    CompScores t;
    t.winscore = 3;
    t.drawscore = 1;
    t.byescore = 1.5;
    t.adjournedscore = 1.5;
    // The plain score is in game points, whatever the scoring scale: a draw stays a half although
    // it earns 1 of 3 here. Bye and adjourned scores are scaled by the win score, 1.5 / 3 = 0.5
    // each. Games are 6 + 1 adjourned + 2 byes = 9.
    comp.countAClubAsGame = false;
    EXPECT_EQ(p->plays(t), 9);
    EXPECT_DOUBLE_EQ(p->plainScore(t), 4 + 1.0 + 0.5);
    // Equal win and loss scores: byes and adjourned games never count.
    t.winscore = t.lossscore = 1;
    // What remains is 3 + 2 + 1 = 6 games and 3 + 2 halves = 4 points, even though both counting
    // switches are still on.
    EXPECT_EQ(p->plays(t), 6);
    EXPECT_DOUBLE_EQ(p->plainScore(t), 4);

    // The corrected percentage and the moyenne.
    comp.countByeAsGame = false;
    comp.ovdScoreCorr = 3;
    comp.ovdGameCorr = 6;
    EXPECT_DOUBLE_EQ(p->ovdperc(cs), (4.5 + 3) * 100 / (7 + 6));
    // The moyenne weighs the own percentage against that of the opponents. With both factors at 1
    // it is (64.29 + 40) / 2, about 52.14, and without the division just the sum, about 104.29.
    p->oppPerc = 40;
    comp.moyenneOwnFact = 1;
    comp.moyenneOppFact = 1;
    comp.moyenneDivision = true;
    EXPECT_DOUBLE_EQ(p->moyenne(cs), (p->perc(cs) + 40) / 2);
    comp.moyenneDivision = false;
    EXPECT_DOUBLE_EQ(p->moyenne(cs), p->perc(cs) + 40);
    // With both weights at 0 nothing is left to average, so the result is zeroGamesPerc even
    // though the division is switched off.
    comp.moyenneOwnFact = 0;
    comp.moyenneOppFact = 0;
    EXPECT_DOUBLE_EQ(p->moyenne(cs), comp.zeroGamesPerc);
    comp.useOvdPerc = true;
    EXPECT_DOUBLE_EQ(p->percFormulaPerc(cs), p->ovdperc(cs));
    comp.useOvdPerc = false;
    EXPECT_DOUBLE_EQ(p->percFormulaPerc(cs), p->perc(cs));

    // The divisor 11 is the number of appearances counted above, not the number of games, so the
    // result is 50.
    p->bhlzbase = 5.5;
    EXPECT_DOUBLE_EQ(p->bhlzperc(), 5.5 / 11 * 100);
}

// Each quotient here would have a zero divisor. Percentages fall back to comp.zeroGamesPerc, set
// to 42 so that it cannot be mistaken for a computed value, while the two colour shares fall back
// to one half each.
TEST_F(PlayerScores, NoGamesGiveTheStandInsNotADivisionByZero)
{
    CompScores cs;
    comp.zeroGamesPerc = 42;
    EXPECT_DOUBLE_EQ(p->perc(cs), 42);
    EXPECT_DOUBLE_EQ(p->whiteScorePerc(), 42);
    EXPECT_DOUBLE_EQ(p->blackScorePerc(), 42);
    EXPECT_DOUBLE_EQ(p->whitePerc(), 0.5);
    EXPECT_DOUBLE_EQ(p->blackPerc(), 0.5);
    EXPECT_DOUBLE_EQ(p->bhlzperc(), 42);
    comp.ovdGameCorr = 0;
    EXPECT_DOUBLE_EQ(p->ovdperc(cs), 42);
    // 0 games plus -3 gives a divisor below zero, which must be handled like zero and not produce
    // a negative percentage.
    comp.ovdGameCorr = -3; // a hand-edited file
    EXPECT_DOUBLE_EQ(p->ovdperc(cs), 42);
    // The corrections alone are enough for a real result: (0 + 0.5) * 100 / (0 + 1) = 50.
    comp.ovdScoreCorr = 0.5;
    comp.ovdGameCorr = 1;
    EXPECT_DOUBLE_EQ(p->ovdperc(cs), 50);
    // Weights of -1 and 1 are not zero themselves, but their sum is, so the test has to be on the
    // sum.
    comp.moyenneOwnFact = -1;
    comp.moyenneOppFact = 1;
    EXPECT_DOUBLE_EQ(p->moyenne(cs), 42);
}

// White scores 2 + 0.5 = 2.5 out of 4 games, 62.5%. Black has one draw in 2 games, 25%. The shares
// divide by the 6 games with a colour. Game counts are fields of their own, so the test has to set
// them to match the results.
TEST_F(PlayerScores, ColourScoresAndShares)
{
    p->whiteWins = 2;
    p->whiteDraws = 1;
    p->whiteLosses = 1;
    p->blackDraws = 1;
    p->blackLosses = 1;
    p->whiteGames = 4;
    p->blackGames = 2;
    EXPECT_DOUBLE_EQ(p->whitePlainScore(), 2.5);
    EXPECT_DOUBLE_EQ(p->blackPlainScore(), 0.5);
    EXPECT_DOUBLE_EQ(p->whiteScorePerc(), 62.5);
    EXPECT_DOUBLE_EQ(p->blackScorePerc(), 25);
    EXPECT_DOUBLE_EQ(p->whitePerc(), 4.0 / 6);
    EXPECT_DOUBLE_EQ(p->blackPerc(), 2.0 / 6);
}

// By default the total is used, whatever the period. With absPerPeriod the round's period is an
// index into the per-period list: period 1 gives 3 of { 1, 3 }. An index outside the list, on
// either side, counts as no absences.
TEST_F(PlayerScores, AbsencesCountPerPeriodWhenAsked)
{
    p->nrabs = 4;
    p->nrabsp = { 1, 3 };
    p->bhlznrabs = 2;
    p->bhlznrabsp = { 0, 2 };
    round.period = 1;
    EXPECT_EQ(p->effectiveNrAbs(round), 4);
    EXPECT_EQ(p->effectiveNrBhlzAbs(round), 2);
    comp.absPerPeriod = true;
    EXPECT_EQ(p->effectiveNrAbs(round), 3);
    round.period = 0;
    EXPECT_EQ(p->effectiveNrBhlzAbs(round), 0);
    round.period = 7; // no count kept for that period
    EXPECT_EQ(p->effectiveNrAbs(round), 0);
    round.period = -1;
    EXPECT_EQ(p->effectiveNrAbs(round), 0);
}

// Inside the reference range the value is a whole step strictly between bottom and top, here 11 to
// 39. The rows fit 11 + floor(score * 29 / 100): 50 gives 11 + 14 = 25 and 99.9 gives 11 + 28 =
// 39. From the top reference up the result is 40, and below the bottom reference it is 10.
TEST_F(PlayerScores, TheValueScaleSpreadsScoresBetweenTheReferences)
{
    comp.valueCalculation = 0; // by score
    comp.topvalue = 40;
    comp.bottomvalue = 10;
    comp.topRefValue = 100;
    comp.bottomRefValue = 0;
    struct Row
    {
        double score, value;
    } rows[] = { { 50, 25 }, { 0, 11 }, { -1, 10 }, { 100, 40 }, { 99.9, 39 }, { 150, 40 } };
    for (const Row& r : rows) {
        p->score = r.score;
        EXPECT_DOUBLE_EQ(p->kzrGroupValue(), r.value) << r.score;
    }
    // Degenerate scales never divide by zero.
    p->score = 50;
    // Both references are now 0, so the range has no width. The score of 50 lies above it and
    // takes the top value.
    comp.topRefValue = 0;
    EXPECT_DOUBLE_EQ(p->kzrGroupValue(), 40);
    comp.topRefValue = 100;
    comp.bottomvalue = 40;
    EXPECT_DOUBLE_EQ(p->kzrGroupValue(), 40);
    comp.bottomvalue = 39.4; // no whole value between: the bottom
    EXPECT_DOUBLE_EQ(p->kzrGroupValue(), 39.4);
}

// The option number picks which field feeds the value and the variant. Options 2 and 3 mirror each
// other: where the value takes the actual rating the variant takes the performance, and the
// reverse. Option 4 is their mean, (1800 + 2000) / 2 = 1900. Option 11 gives three players minus
// rank 1 as the value. The unknown option 99 falls back to the score.
TEST_F(PlayerScores, ValueAndVariantSources)
{
    p->score = 7;
    p->actrating = 1800;
    p->tpr = 2000;
    p->valscore = 12;
    p->initrating = 1750;
    p->altrating = 1600;
    p->rank = 1;
    struct Row
    {
        int option;
        double value, variant;
    } rows[] = {
        { 0, 7, 7 },
        { 2, 1800, 2000 },
        { 3, 2000, 1800 },
        { 4, 1900, 1900 },
        { 6, 12, 12 },
        { 7, 1750, 0 }, // variant 7 is the moyenne (tested elsewhere)
        { 8, 1600, 0 },
        { 11, 3 - 1, 7 },
        { 99, 7, 7 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.option);
        comp.valueCalculation = r.option;
        comp.kzrvariant = r.option;
        EXPECT_DOUBLE_EQ(p->kzrValueScr(), r.value);
        // The variant entries for 7 and 8 are fillers and are not checked here.
        if (r.option != 7 && r.option != 8) {
            EXPECT_DOUBLE_EQ(p->kzrVariantScr(), r.variant);
        }
    }
    // Variant 9 gives 2, the same number that option 11 gives as a value: three players minus rank
    // 1.
    comp.kzrvariant = 9;
    EXPECT_DOUBLE_EQ(p->kzrVariantScr(), 2);
}

// The result is a weighted mean that shifts from a base rating to a target, reaching the target
// after rtg2tprborder rounds. With 2 of 5 rounds it is (2 * 2000 + 3 * 1800) / 5 = 1880.
TEST_F(PlayerScores, RatingMovesTowardsThePerformanceAsRoundsArePlayed)
{
    comp.rtg2tprborder = 5;
    comp.kzrVarOpt = 0; // base: start rating; count: ranking rounds
    p->initrating = 1800;
    p->tpr = 2000;
    grp.rankingrounds = 2;
    EXPECT_DOUBLE_EQ(p->rtg2tpr(), 1880);
    grp.rankingrounds = 5;
    EXPECT_DOUBLE_EQ(p->rtg2tpr(), 2000);
    // Past the border the weight is capped. Without the cap, 9 of 5 rounds would overshoot the
    // target of 2000.
    grp.rankingrounds = 9;
    EXPECT_DOUBLE_EQ(p->rtg2tpr(), 2000);
    // Towards the score, counted by the games played, from the alternative rating.
    comp.kzrVarOpt = 102;
    p->altrating = 10;
    p->score = 20;
    p->wins = 1;
    EXPECT_DOUBLE_EQ(p->rtg2scr(), (1 * 20 + 4 * 10) / 5.0);
    // An empty border gives the target itself.
    comp.rtg2tprborder = 0;
    EXPECT_DOUBLE_EQ(p->rtg2tpr(), 2000);
    comp.rtg2tprborder = -2;
    EXPECT_DOUBLE_EQ(p->rtg2scr(), 20);
}

// adjustMedian keeps the lowest and highest opponent score seen so far, and the cut variants
// subtract them from bhlz. bhlz is set separately and is not summed by adjustMedian.
TEST_F(PlayerScores, MedianCutsOfTheBuchholz)
{
    // Opponent scores 3, 1, 5, 2: worst 1, best 5.
    for (const double s : { 3.0, 1.0, 5.0, 2.0 })
        p->adjustMedian(s);
    EXPECT_DOUBLE_EQ(p->medianWorst, 1);
    EXPECT_DOUBLE_EQ(p->medianBest, 5);
    p->bhlz = 11;
    // 11 - 1 - 5 = 5 with both ends cut, 11 - 1 = 10 with just the worst cut.
    EXPECT_DOUBLE_EQ(p->medianBhlz(), 5);
    EXPECT_DOUBLE_EQ(p->bhlzMinusWorst(), 10);
    // The modified median depends on the own result against half the points. 3-3-3 is 4.5 out of
    // 9, exactly half, and cuts both ends. 4 wins make 5.5 out of 10 and cut the worst score; 2
    // wins make 3.5 out of 8 and cut the best.
    p->wins = p->draws = p->losses = 3;
    EXPECT_DOUBLE_EQ(p->modifiedMedian(), 5); // both cut
    p->wins = 4;
    EXPECT_DOUBLE_EQ(p->modifiedMedian(), 10); // only the worst
    p->wins = 2;
    EXPECT_DOUBLE_EQ(p->modifiedMedian(), 6); // only the best
    // 3 - 1 - 5 would be -3, so the result is held at 0.
    p->bhlz = 3;
    EXPECT_DOUBLE_EQ(p->medianBhlz(), 0); // never negative
}

// Without a call to adjustMedian there is no worst or best score to subtract. The starting values
// of those fields must not leak into the result, which the base of 2 would show.
TEST_F(PlayerScores, APlayerWithoutOpponentsHasNothingCut)
{
    Player& q = *grp.players[1];
    EXPECT_DOUBLE_EQ(q.medianBhlz(), 0);
    EXPECT_DOUBLE_EQ(q.modifiedMedian(), 0);
    EXPECT_DOUBLE_EQ(q.bhlzMinusWorst(), 0);
    q.bhlz = 2; // a base from McMahon or corrections only
    EXPECT_DOUBLE_EQ(q.medianBhlz(), 2);
}

// corrfact selects what the correction of 2 is multiplied by: 0 takes it as it is, 1 uses value (2
// * 3 = 6), 2 uses prvval (2 * 5 = 10). Any other factor tried here, namely 3, gives 0.
TEST_F(PlayerScores, BuchholzBaseAndCorrections)
{
    p->corr = 2;
    p->value = 3;
    p->prvval = 5;
    const double expected[] = { 2, 6, 10, 0 };
    for (int f = 0; f < 4; ++f) {
        p->corrfact = f;
        EXPECT_DOUBLE_EQ(p->actualCorr(), expected[f]) << f;
    }
    // The loop left corrfact at 3, which would give a correction of 0 and hide whether the base
    // picks it up.
    p->corrfact = 1;
    comp.bhlzmethod = 0;
    EXPECT_DOUBLE_EQ(p->initBhlzBase(), 0);
    comp.bhlzmethod = 1;
    EXPECT_DOUBLE_EQ(p->initBhlzBase(), 0); // no McMahon rule in the test group
    // With correctionCalc set, the base takes in the 6 from actualCorr().
    comp.correctionCalc = 1;
    EXPECT_DOUBLE_EQ(p->initBhlzBase(), 6);
}

// Balances are for minus against and may be negative. The texts round for display only, the fields
// keep their fractions.
TEST_F(PlayerScores, MinorScoresAndTheirTexts)
{
    p->minorfor = 10.5;
    p->minoragainst = 5.5;
    p->subminorfor = 3;
    p->subminoragainst = 4.25;
    EXPECT_DOUBLE_EQ(p->minorbalance(), 5);
    EXPECT_DOUBLE_EQ(p->subminorbalance(), -1.25);
    comp.minorDigits = 4;
    comp.minorDecimals = 1;
    EXPECT_EQ(p->minorscore(), "10.5-5.5");
    // Halves round upwards in this text: 10.5 becomes 11, where rounding to even would give 10.
    comp.minorDecimals = 0;
    EXPECT_EQ(p->minorscore(), "11-6");
    // The subminor text has its own setting for decimals, so minorDecimals, still 0, has no effect
    // on it.
    comp.boardMinorDecimals = 2;
    EXPECT_EQ(p->subminorscore(), "3.00-4.25");
    p->sgscore = p->sgfor = p->sgagainst = p->sgbal = 1;
    p->sggames = 2;
    p->resetSGScore();
    EXPECT_EQ(p->sggames, 0);
    EXPECT_DOUBLE_EQ(p->sgbalance(), 0);
    EXPECT_DOUBLE_EQ(p->sgscore + p->sgbal, 0);
}

// The mean is taken over members with a rating. The middle member has none and is left out: (2000
// + 1901) / 2 = 1950.5, which goes to the even number 1950.
TEST_F(PlayerScores, ATeamTakesTheMeanRatingOfItsRatedMembers)
{
    for (int m = 0; m < 3; ++m)
        p->individuals.push_back(std::make_unique<Individual>(*p, m));
    p->individuals[0]->initrating = 2000;
    p->individuals[2]->initrating = 1901;
    p->initrating = 1500;
    p->calcStartRating();
    EXPECT_EQ(p->initrating, 1500); // members are not recorded
    comp.useminor = comp.useIndividuals = true;
    p->calcStartRating();
    EXPECT_EQ(p->initrating, 1950); // 1950.5 to the even neighbour
    // No member of this team has a rating, so there is no mean to take and the rating entered for
    // the team stays.
    Player& q = *grp.players[1];
    q.individuals.push_back(std::make_unique<Individual>(q, 0));
    q.initrating = 1700;
    q.calcStartRating();
    EXPECT_EQ(q.initrating, 1700);
}

// Checks the number that each criterion yields for sorting. The inputs differ from each other as
// far as possible, so that a criterion reading the wrong field shows up.
TEST_F(PlayerScores, CriterionValues)
{
    p->score = 6.5;
    p->barescore = 6;
    p->wins = 5;
    p->draws = 1;
    p->losses = 2;
    p->bhlz = 20;
    p->sb = 15;
    p->minorfor = 9;
    p->minoragainst = 4;
    p->whiteGames = 5;
    p->blackGames = 3;
    p->initrating = 2100;
    p->altrating = 1990;
    p->actrating = 2111.6;
    p->tpr = 2200;
    p->pairingnr = 2;
    p->rank = 4;
    p->externs = 1;
    p->extpoints = 0.5;
    p->initRatedGames = 31;
    comp.titles = { "", "GM" };
    p->title = 1;
    comp.kfactor = 20;
    // Some rows are computed. Points is 5 + 0.5 = 5.5, not the score of 6.5. The rating increase
    // 2111.6 - 2100 = 11.6 is rounded to 12, and 2200 - 2111.6 = 88.4 to 88, while the mean 2155.8
    // keeps its fraction. Criterion numbers outside the enumeration must give 0.
    struct Row
    {
        rankcrit::RankingCriterion crit;
        double value;
    } rows[] = {
        { rankcrit::Score, 6.5 },
        { rankcrit::MinorBalance, 5 },
        { rankcrit::MinorFor, 9 },
        { rankcrit::MinorAgainst, 4 },
        { rankcrit::Points, 5.5 },
        { rankcrit::BareScore, 6 },
        { rankcrit::Percentage, 5.5 * 100 / 8 },
        { rankcrit::Buchholz, 20 },
        { rankcrit::SonnebornBerger, 15 },
        { rankcrit::ActualRating, 2111.6 },
        { rankcrit::StartRating, 2100 },
        { rankcrit::InitialRating, 2100 },
        { rankcrit::AlternativeRating, 1990 },
        { rankcrit::Tpr, 2200 },
        { rankcrit::AvgOpponRating, 2100 }, // no rated games counted: the start rating
        { rankcrit::RatingIncrease, 12 },
        { rankcrit::TprMinusRating, 88 },
        { rankcrit::Wins, 5 },
        { rankcrit::Draws, 1 },
        { rankcrit::Losses, 2 },
        { rankcrit::WMinusL, 3 },
        { rankcrit::Games, 8 },
        { rankcrit::WhiteGames, 5 },
        { rankcrit::BlackGames, 3 },
        { rankcrit::ExtGames, 1 },
        { rankcrit::ExtPoints, 0.5 },
        { rankcrit::Rank, 4 },
        { rankcrit::PlayerNumber, 0 },
        { rankcrit::PairingNumber, 2 },
        { rankcrit::Category, 0 }, // no categories: nrcategories
        { rankcrit::DubovRating, 2100 },
        { rankcrit::AvgRatingTpr, 2155.8 },
        { rankcrit::KFactor, 20 },
        { rankcrit::InitRatedGames, 31 },
        // compared directly by the criterion comparison
        { rankcrit::DirectEncounter, 0 },
        { rankcrit::ColorBalance, 0 },
        { rankcrit::Random, 0 },
        { rankcrit::Name, 0 },
        { rankcrit::RankingCriterion(999), 0 },
        { rankcrit::RankingCriterion(-1), 0 },
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(p->getCritValue(r.crit), r.value) << int(r.crit);
    // The title's value comes from the competition's titles.
    EXPECT_DOUBLE_EQ(p->getCritValue(rankcrit::Title), comp.titleValue(1));
    // A title number beyond the competition's list is worth 0 and must not index past its end.
    p->title = 99;
    EXPECT_DOUBLE_EQ(p->getCritValue(rankcrit::Title), 0);
    // A view without rank orders: the player number.
    EXPECT_DOUBLE_EQ(grp.players[2]->getPrimaryValue(0), 2);
}

// In these calls the second argument is the round index and the next two are a category and a
// team, where -1 means no restriction. The last one is the option for absences.
TEST_F(PlayerScores, TheStandingsFilter)
{
    CategoryList& cats = p->catList;
    const int junior = comp.addCategory("J");
    comp.addCategory("S");
    cats.setCat(comp.categoryOwner(), junior, true);
    EXPECT_TRUE(p->useInCalc(nullptr, 0, -1, -1, -1, 0));
    EXPECT_TRUE(p->useInCalc(nullptr, 0, junior, -1, -1, 0));
    // The player has the first category and not the second, so a filter on the second leaves him
    // out.
    EXPECT_FALSE(p->useInCalc(nullptr, 0, junior + 1, -1, -1, 0));
    p->team = 2;
    EXPECT_TRUE(p->useInCalc(nullptr, 0, -1, 2, -1, 0));
    EXPECT_FALSE(p->useInCalc(nullptr, 0, -1, 1, -1, 0));

    // The minimum games of a layout; rounds capped at the best show for rule 2.
    Qualifier q;
    q.minimum = 2;
    p->wins = 1;
    // One win is one game, below the minimum of 2. The round index counts from 0, so index 4 makes
    // the rule see 5 rounds.
    EXPECT_FALSE(p->useInCalc(&q, 4, -1, -1, -1, 0));
    EXPECT_EQ(q.askedRounds, 5);
    p->wins = 2;
    EXPECT_TRUE(p->useInCalc(&q, 4, -1, -1, -1, 0));
    // The rule now sees the smaller of 5 rounds and the best show of 3.
    q.caps = true;
    grp.bestshow = 3;
    EXPECT_TRUE(p->useInCalc(&q, 4, -1, -1, -1, 0));
    EXPECT_EQ(q.askedRounds, 3);

    // No members are listed only when the competition reports them.
    p->defaultstatus = PDS_NO_MEMBER;
    comp.reportNomemAbs = true;
    EXPECT_TRUE(p->useInCalc(nullptr, 0, -1, -1, -1, 0));
    comp.reportNomemAbs = false;
    EXPECT_FALSE(p->useInCalc(nullptr, 0, -1, -1, -1, 0));
    p->defaultstatus = PDS_AVAILABLE;

    // With opt 1 an absence in the round (a pairing bye excepted) leaves him out.
    Absence& a = *round.absences[size_t(round.addabsence())];
    a.playernr = 0;
    a.reason = ABS_PAIRING_BYE;
    comp.repAbsInColCh = false;
    EXPECT_TRUE(p->useInCalc(nullptr, 0, -1, -1, -1, 1));
    a.reason = ABS_NO_MSG;
    EXPECT_FALSE(p->useInCalc(nullptr, 0, -1, -1, -1, 1));
    EXPECT_TRUE(p->useInCalc(nullptr, 0, -1, -1, -1, 0));
    EXPECT_TRUE(p->useInCalc(nullptr, 5, -1, -1, -1, 1)); // no such round
    // With repAbsInColCh the same absence no longer removes him.
    comp.repAbsInColCh = true;
    EXPECT_TRUE(p->useInCalc(nullptr, 0, -1, -1, -1, 1));
}

// ---------------------------------------------------------------- colours

TEST_F(PlayerScores, ColourBalanceAndRunOfColours)
{
    // colbalance is games with white minus games with black. recbalance is the current run of one
    // colour, positive for white, and starts again at 1 or -1 when the colour changes: two whites
    // give 2, and the next black gives -1, not 1.
    p->adjustColorBalances(Colour::White);
    p->adjustColorBalances(Colour::White);
    EXPECT_EQ(p->recbalance, 2);
    p->adjustColorBalances(Colour::Black);
    EXPECT_EQ(p->colbalance, 1);
    EXPECT_EQ(p->recbalance, -1);
    p->adjustColorBalances(Colour::Black);
    EXPECT_EQ(p->recbalance, -2);
    p->adjustColorBalances(Colour::None); // no colour changes nothing
    // A value outside the named colours is treated like no colour, so the run of -2 stays.
    p->adjustColorBalances(Colour(3));
    EXPECT_EQ(p->colbalance, 0);
    EXPECT_EQ(p->recbalance, -2);
}

// The code describes the game from white's side, so code 1 is a win with white and a loss with
// black. Codes 6 to 8 need not add up to one point: 6 is a loss for both, 7 a draw for white and a
// loss for black. Codes 9 to 14 count like 1, 2, 3, 6, 7 and 8. Code 15 counts a game without a
// result.
TEST_F(PlayerScores, ColourCountsOfEveryResultCode)
{
    // Counts after one game with white and one with black of each code:
    // white games/wins/draws/losses, black games/wins/draws/losses.
    struct Row
    {
        int res;
        int wg, ww, wd, wl, bg, bw, bd, bl;
    } rows[] = {
        { 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 1, 1, 1, 0, 0, 1, 0, 0, 1 },
        { 2, 1, 0, 1, 0, 1, 0, 1, 0 },
        { 3, 1, 0, 0, 1, 1, 1, 0, 0 },
        { 4, 1, 0, 1, 0, 1, 0, 1, 0 },
        { 5, 1, 0, 1, 0, 1, 0, 1, 0 },
        { 6, 1, 0, 0, 1, 1, 0, 0, 1 },
        { 7, 1, 0, 1, 0, 1, 0, 0, 1 },
        { 8, 1, 0, 0, 1, 1, 0, 1, 0 },
        { 9, 1, 1, 0, 0, 1, 0, 0, 1 },
        { 10, 1, 0, 1, 0, 1, 0, 1, 0 },
        { 11, 1, 0, 0, 1, 1, 1, 0, 0 },
        { 12, 1, 0, 0, 1, 1, 0, 0, 1 },
        { 13, 1, 0, 1, 0, 1, 0, 0, 1 },
        { 14, 1, 0, 0, 1, 1, 0, 1, 0 },
        { 15, 1, 0, 0, 0, 1, 0, 0, 0 },
        { 16, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 17, 0, 0, 0, 0, 0, 0, 0, 0 },
        { -1, 0, 0, 0, 0, 0, 0, 0, 0 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.res);
        // A new player for each row, because the counters add up and would carry over from the row
        // before.
        Player& q = grp.addPlayer();
        q.adjustColorCounts(Colour::White, r.res);
        q.adjustColorCounts(Colour::Black, r.res);
        // A call without a colour must leave the counters alone, or the expected numbers below
        // would be exceeded.
        q.adjustColorCounts(Colour::None, r.res);
        EXPECT_EQ(q.whiteGames, r.wg);
        EXPECT_EQ(q.whiteWins, r.ww);
        EXPECT_EQ(q.whiteDraws, r.wd);
        EXPECT_EQ(q.whiteLosses, r.wl);
        EXPECT_EQ(q.blackGames, r.bg);
        EXPECT_EQ(q.blackWins, r.bw);
        EXPECT_EQ(q.blackDraws, r.bd);
        EXPECT_EQ(q.blackLosses, r.bl);
    }
}

// The sign of the wish is the colour, positive for white. The size is its strength: 4 when the
// colour difference has reached maxcoldif, 3 when the run has reached maxsamecolor, 2 for an
// uneven balance, 1 for a mere alternation. At 3 and 4 the other colour is barred. In the row -1/2
// the run of two whites outweighs the balance that asks for white.
TEST_F(PlayerScores, WantedColourAndColourLimits)
{
    comp.maxcoldif = 2;
    comp.maxsamecolor = 2;
    struct Row
    {
        int colbalance, recbalance;
        bool ignoreMild;
        int want;
        bool white, black;
    } rows[] = {
        { 2, 1, false, -4, false, true },
        { -2, -1, false, 4, true, false },
        { 0, 2, false, -3, false, true },
        { -1, 2, false, -3, false, true },
        { 0, -2, false, 3, true, false },
        { 1, 1, false, -2, true, true },
        { -1, -1, false, 2, true, true },
        { 0, 1, false, -1, true, true },
        { 0, -1, false, 1, true, true },
        { 0, -1, true, 0, true, true },
        { 0, 0, false, 0, true, true },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.colbalance) + "/" + std::to_string(r.recbalance));
        p->colbalance = r.colbalance;
        p->recbalance = r.recbalance;
        // This switch drops just the wishes of strength 1, so 0/-1 goes from 1 to 0.
        comp.ignoreMildColorPrefs = r.ignoreMild;
        EXPECT_EQ(p->wantColor(nullptr), r.want);
        // dueColor is the sign of the wish without its strength.
        EXPECT_EQ(p->dueColor(nullptr), r.want > 0 ? 1 : r.want < 0 ? -1 : 0);
        EXPECT_EQ(p->canWhite(), r.white);
        EXPECT_EQ(p->canBlack(), r.black);
    }
}

// A broken colour limit takes a running pairing, the last round, a score that meets colBreak, and
// a system that allows it. Each part is switched off in turn.
TEST_F(PlayerScores, ColourLimitsBreakOnlyInTheLastRound)
{
    FakePairing pt;
    grp.tgtrounds = 9;
    comp.pairingsyst = SYSTEM_SWISS;
    comp.swsvariant = SWISS_DUTCH;
    comp.maxcoldif = 2;
    p->colbalance = 2;
    EXPECT_FALSE(p->canColorBreak()); // no running pairing
    grp.ptref = &pt;
    pt.round = 7;
    comp.colBreak = 3;
    EXPECT_FALSE(p->canColorBreak()); // not the last round
    // Rounds count from 0, so 8 is the last of 9. Eight rounds have been played by then, and half
    // of 8 points is the threshold of 4.
    pt.round = 8; // half the reachable score: 4
    // colBreak 1 asks for more than half, 2 for at least half, 3 accepts a lower score too and 0
    // refuses even 9 points. The small tolerance makes 4.00001 and 3.99999 count as exactly 4.
    struct Row
    {
        int colBreak;
        double score;
        bool canBreak;
    } rows[] = {
        { 1, 4.5, true },
        { 1, 4, false },
        { 1, 4.00001, false }, // within the tolerance
        { 2, 4, true },
        { 2, 3.99999, true },
        { 2, 3.5, false },
        { 3, 3.5, true },
        { 0, 9, false },
    };
    for (const Row& r : rows) {
        comp.colBreak = r.colBreak;
        p->barescore = r.score;
        EXPECT_EQ(p->canColorBreak(), r.canBreak) << r.colBreak << " " << r.score;
    }
    comp.colBreak = 1;
    p->barescore = 4.5;
    // A balance of 2 would bar white under maxcoldif 2; the permitted break lifts that bar.
    EXPECT_TRUE(p->canWhite());
    comp.swsvariant = SWISS_DUBOV; // Dubov: never
    EXPECT_FALSE(p->canColorBreak());
    EXPECT_FALSE(p->canWhite());
    comp.swsvariant = SWISS_BURSTEIN;
    comp.forceApplyColBal = true;
    EXPECT_FALSE(p->canColorBreak());
    // forceApplyColBal is still set but does not hold for Amalfi, which has its own switch,
    // amalfiForceColorRules.
    comp.pairingsyst = SYSTEM_AMALFI; // Amalfi
    EXPECT_TRUE(p->canColorBreak());
    comp.amalfiForceColorRules = true;
    EXPECT_FALSE(p->canColorBreak());
    comp.pairingsyst = SYSTEM_ROBIN;
    EXPECT_FALSE(p->canColorBreak());
    // pt is a local of this test, so the group must let go of it before it is destroyed.
    grp.ptref = nullptr;
}

TEST_F(PlayerScores, PairingStatusAndFloatTexts)
{
    FakePairing pt;
    comp.maxsamecolor = 2;
    p->recbalance = 2;
    p->floatmask = 0x08;
    // The run of two whites has reached maxsamecolor, hence the B with its exclamation mark. The
    // mask bit 0x08 adds the D.
    EXPECT_EQ(p->pairstat(nullptr), "B!D");
    // Four bits give four letters, in the fixed order U, D, u, d whatever the order of the bits.
    p->floatmask = 0x80 | 0x08 | 0x40 | 0x04;
    EXPECT_EQ(p->pairstat(nullptr), "B!UDud");
    p->floatmask = 0;
    // The wish fades with its strength: in brackets and small for an alternation, a bare capital
    // for an uneven balance, a dot for no wish.
    p->recbalance = -1;
    EXPECT_EQ(p->pairstat(nullptr), "(w)");
    p->colbalance = 1;
    EXPECT_EQ(p->pairstat(nullptr), "B");
    p->colbalance = 0;
    p->recbalance = 0;
    EXPECT_EQ(p->pairstat(&pt), ".");
    // The minus tells that he cannot have the bye. It shows with 7 players available and not with
    // 8, when no bye is needed.
    pt.bye = false;
    pt.available = 7;
    EXPECT_EQ(p->pairstat(&pt), ".-");
    pt.available = 8;
    EXPECT_EQ(p->pairstat(&pt), ".");

    // isUpFloat and isDownFloat take their answer from the group's running pairing, so without one
    // there is no float.
    grp.ptref = &pt;
    pt.floatOf0 = 1;
    EXPECT_TRUE(p->isUpFloat());
    EXPECT_FALSE(p->isDownFloat());
    pt.floatOf0 = 2;
    EXPECT_TRUE(p->isDownFloat());
    grp.ptref = nullptr;
    EXPECT_FALSE(p->isDownFloat());

    p->upfloats = 3;
    p->downfloats = 1;
    // Up floats minus down floats, 3 - 1.
    EXPECT_EQ(p->floats(), 2);
    p->lastDownFloat = 4;
    p->lastUpFloat = 3;
    p->upfloatAble = true;
    p->downfloatAble = true;
    // The number after the letter is the distance in rounds: 5 - 4 = 1 down, 5 - 3 = 2 up. In
    // round 6 the up float lies 3 rounds back and is no longer shown.
    EXPECT_EQ(p->floatInfo(5), "D-1 U-2");
    EXPECT_EQ(p->floatInfo(6), "D-2");
    EXPECT_EQ(p->floatInfo(9), "");
    // A player who may not float in a direction gets a minus and its letter, after any recent
    // floats.
    p->upfloatAble = false;
    EXPECT_EQ(p->floatInfo(9), "-U");
    p->downfloatAble = false;
    // The down float was in round 4 itself, a distance of 0, and is left out.
    EXPECT_EQ(p->floatInfo(4), "U-1 -U -D");
}

} // namespace
