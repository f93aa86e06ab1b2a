/*
 * Pins how playerCmpCrit, individualCmpCrit and playerIndCrit order two players or members: -1
 * puts the first in front, 1 the second, 0 is a tie. Criteria that read one field go through a
 * table of cases, which compare() stores in both players and runs forward and reversed. Criteria
 * built on products, text, score lists or rounds have their own tests. The remaining tests cover
 * ids without a rule, indices that do not exist and the lookup by critRule. Within a test the
 * players keep what earlier steps stored, so the order of the statements matters.
 */
#include "competition/critrule.h"
#include "foundation/columntables.h"
#include "records/individual.h"
#include "records/indpointers.h"
#include "tests/competition/sortfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Set = std::function<void(Player&, double)>;

// A criterion, how a test gives a player a value of it, two values and the
// comparison expected: -1 the first player ranks first, 0 equal, 1 the
// second ranks first.
struct Case
{
    rankcrit::RankingCriterion crit;
    Set set;
    double a, b;
    int expected;
};

// The lambda keeps its own copy of the member pointer, so the returned setter stays valid after
// this call ends.
Set realField(double Player::*f)
{
    return [f](Player& p, double v) { p.*f = v; };
}
// The conversion cuts off decimals, so a row for an int field needs whole values: -1 stays -1, but
// 1.5 would be stored as 1.
Set intField(int Player::*f)
{
    return [f](Player& p, double v) { p.*f = int(v); };
}
// A member pointer of Rated can be applied to a Player because Player derives from Rated.
Set ratedInt(int Rated::*f)
{
    return [f](Player& p, double v) { p.*f = int(v); };
}
Set ratedReal(double Rated::*f)
{
    return [f](Player& p, double v) { p.*f = v; };
}

struct CritTest : SortTest
{
    // compare() addresses indices 0 and 1, so both players must exist before the first case.
    CritTest()
    {
        players(2);
    }
    // Overwrites just the field of this case; values from earlier rows stay in both players. A
    // rule that also looked at a foreign field could therefore give a wrong sign here, which makes
    // the shared players part of the check.
    int compare(const Case& c, bool reverse = false)
    {
        c.set(pl(0), c.a);
        c.set(pl(1), c.b);
        return g.playerCmpCrit(0, 1, c.crit, reverse);
    }
};

TEST_F(CritTest, DirectionAndToleranceOfEachCriterion)
{
    // A tie row and its neighbour fix the rounding from both sides. 5.499996 becomes 5.50000 at 5
    // decimals and ties with 5.5, while 5.49999 stays lower. For AvgRatingTpr the difference is
    // halved first: 0.0004 leaves 0.0002, which vanishes at 3 decimals, and 0.01 leaves 0.005,
    // which does not. No row sets actrating, so tpr alone makes the difference.
    const Case cases[] = {
        // reals at 5 decimals, rounded: 5.5 and 5.499996 are one score
        { rankcrit::Score, realField(&Player::score), 5.5, 5.499996, 0 },
        { rankcrit::Score, realField(&Player::score), 5.5, 5.49999, -1 },
        { rankcrit::Score, realField(&Player::score), 2, 3, 1 },
        { rankcrit::MinorFor, realField(&Player::minorfor), 7, 6, -1 },
        // "Minor against" ranks the higher value first unless reversed
        { rankcrit::MinorAgainst, realField(&Player::minoragainst), 7, 6, -1 },
        { rankcrit::SubminorFor, realField(&Player::subminorfor), 1, 2, 1 },
        { rankcrit::SubminorAgainst, realField(&Player::subminoragainst), 2, 1, -1 },
        { rankcrit::BareScore, realField(&Player::barescore), 3.000004, 3, 0 },
        { rankcrit::MinorWhite, realField(&Player::minorwhite), 1, 2, 1 },
        { rankcrit::MinorBlack, realField(&Player::minorblack), 2, 1, -1 },
        { rankcrit::AltScore, realField(&Player::altscore), 1, 2, 1 },
        // Buchholz family at 4 decimals: 20.5 and 20.49996 are equal
        { rankcrit::Buchholz, realField(&Player::bhlz), 20.5, 20.49996, 0 },
        { rankcrit::Buchholz, realField(&Player::bhlz), 20.5, 20.4998, -1 },
        { rankcrit::SonnebornBerger, realField(&Player::sb), 10, 12, 1 },
        { rankcrit::SbTeam, realField(&Player::sbteam), 3, 2, -1 },
        { rankcrit::BuchholzSum, realField(&Player::bhlzSum), 3, 2, -1 },
        { rankcrit::ProgressiveScore, realField(&Player::progressiveScore), 9, 10, 1 },
        { rankcrit::Koya, realField(&Player::koyascore), 2, 1, -1 },
        { rankcrit::InitialRating, ratedInt(&Rated::initrating), 2000, 2100, 1 },
        { rankcrit::AlternativeRating, ratedInt(&Rated::altrating), 2100, 2000, -1 },
        { rankcrit::Wins, ratedInt(&Rated::wins), 3, 2, -1 },
        { rankcrit::Draws, ratedInt(&Rated::draws), 3, 2, -1 },
        // "Losses" ranks the higher value first unless reversed
        { rankcrit::Losses, ratedInt(&Rated::losses), 3, 2, -1 },
        { rankcrit::WhiteGames, intField(&Player::whiteGames), 3, 2, -1 },
        { rankcrit::BlackGames, intField(&Player::blackGames), 2, 3, 1 },
        // "Color balance" ranks the lower value first
        { rankcrit::ColorBalance, intField(&Player::colbalance), -1, 1, -1 },
        { rankcrit::ColorBalance, intField(&Player::colbalance), 2, 1, 1 },
        { rankcrit::ExtGames, intField(&Player::externs), 1, 0, -1 },
        { rankcrit::ExtPoints, realField(&Player::extpoints), 1.5, 1.499996, 0 },
        { rankcrit::Pool, intField(&Player::pool), 1, 2, -1 },
        { rankcrit::Rank, intField(&Player::rank), 4, 3, 1 },
        { rankcrit::Random, intField(&Player::randnr), 1, 2, -1 },
        { rankcrit::PairingNumber, intField(&Player::pairingnr), 1, 0, 1 },
        { rankcrit::Title, intField(&Player::title), 8, 2, -1 }, // the default titles: GM 90 before WFM 30
        { rankcrit::DownfloatAble, [](Player& p, double v) { p.downfloatAble = v != 0; }, 1, 0, 1 },
        { rankcrit::UpfloatAble, [](Player& p, double v) { p.upfloatAble = v != 0; }, 0, 1, -1 },
        { rankcrit::AvgRatingTpr, ratedReal(&Rated::tpr), 2000, 2000.0004, 0 }, // (actrating + tpr) / 2 at 3 decimals
        { rankcrit::AvgRatingTpr, ratedReal(&Rated::tpr), 2000, 2000.01, 1 },
        { rankcrit::Gender, ratedInt(&Rated::gender), 1, 2, -1 },
        // birthdays: the earlier first, parts of a day below 1/100 ignored
        { rankcrit::DateOfBirth, ratedReal(&Rated::dateOfBirth), 40000, 40001, -1 },
        { rankcrit::DateOfBirth, ratedReal(&Rated::dateOfBirth), 40000.004, 40000, 0 },
        { rankcrit::InitRatedGames, ratedInt(&Rated::initRatedGames), 10, 20, 1 },
        { rankcrit::DefaultStatus, intField(&Player::defaultstatus), 1, 0, 1 },
        // always equal
        { rankcrit::None, realField(&Player::score), 1, 2, 0 },
        { rankcrit::AlwaysEqual, realField(&Player::score), 1, 2, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compare(c), c.expected) << "criterion " << int(c.crit) << ": " << c.a << " / " << c.b;
        // Reversing may only flip the sign, so a tie must stay a tie: the negated 0 is still 0.
        EXPECT_EQ(compare(c, true), -c.expected) << "criterion " << int(c.crit) << " reversed";
    }
}

TEST_F(CritTest, WeightedBuchholzMultipliesByTheScore)
{
    // The values make the two criteria disagree: on bhlz alone 5 beats 4, but the products put the
    // second player in front.
    pl(0).score = 2;
    pl(1).score = 3;
    pl(0).bhlz = 5;
    pl(1).bhlz = 4;
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::Buchholz), -1);
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::BuchholzTimesScore), 1); // 10 against 12
}

TEST_F(CritTest, NumbersAndNamesNeverTieForTwoPlayers)
{
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::PlayerNumber), -1);
    // Swapping the arguments must swap the sign, as a sort needs a consistent order.
    EXPECT_EQ(g.playerCmpCrit(1, 0, rankcrit::PlayerNumber), 1);
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::PairingNumber), -1);
    pl(0).famName = "berg";
    pl(1).famName = "Aalders";
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::Name), 1);
    // A player compared with himself is the one case here where the name gives a tie.
    EXPECT_EQ(g.playerCmpCrit(0, 0, rankcrit::Name), 0);
}

TEST_F(CritTest, IdsComparePaddedWithZeros)
{
    // As plain text "123" would come before "45". Padding the shorter id to the length of the
    // longer one makes the order follow the number.
    pl(0).playerId = "123";
    pl(1).playerId = "45";
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::PlayerId), 1); // "123" after "045"
    pl(1).playerId = "0123";
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::PlayerId), 0);
}

TEST_F(CritTest, TeamNamesAndCitiesAlphabetical)
{
    // Team 0 is already there, so the new team gets another index and the two players can belong
    // to different teams.
    const int t = comp.addTeam();
    comp.teams[size_t(t)]->name = "Aces";
    comp.teams[0]->name = "Zebras";
    pl(0).team = 0;
    pl(1).team = t;
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::TeamName), 1);
    pl(0).team = 99; // a team that does not exist has no name
    // The empty name sorts before "Aces", so the sign turns although player 1 is unchanged.
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::TeamName), -1);
    // The mixed case matters: by character code "B" comes before "a", so -1 is right only when
    // case is ignored.
    pl(0).city = "amsterdam";
    pl(1).city = "Berlin";
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::City), -1);
}

TEST_F(CritTest, ScoreListsFromTheLastRoundBack)
{
    // One round for each value in the lists below; the reset further down also needs rounds[1] to
    // exist.
    for (int i = 0; i < 3; ++i)
        addRound();
    // cumulative bare scores after each round: equal at the end, A better before
    pl(0).scores.values = { 1, 2, 2 };
    pl(1).scores.values = { 0, 1, 2 };
    // The last values tie at 2, so the round before decides: 2 against 1.
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::PreviousScore), -1);
    // progressive sums after the last round: 5 against 3
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::ProgressiveCut), -1);
    // a reset at round 1 starts the sums there: 5 against 4 without it, 2
    // against 4 with it
    pl(0).scores.values = { 3, 0, 2 };
    pl(1).scores.values = { 0, 2, 2 };
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::ProgressiveCut), -1);
    // The lists stay as they were, so the reset alone turns the result. Rounds count from 0: the 3
    // scored in round 0 drops out, leaving 0 + 2 against 2 + 2.
    g.rounds[1]->resetScores = true;
    EXPECT_EQ(g.playerCmpCrit(0, 1, rankcrit::ProgressiveCut), 1);
}

TEST_F(CritTest, ScoreListsOfDifferentLengthsAreReportedAndEqual)
{
    pl(0).scores.values = { 1, 2 };
    pl(1).scores.values = { 1 };
    for (rankcrit::RankingCriterion crit : { rankcrit::ProgressiveCut, rankcrit::PreviousScore }) {
        // Without clearing, the message of the first criterion would still be there and satisfy
        // the check for the second.
        DialogForm->lastMessage.clear();
        EXPECT_EQ(g.playerCmpCrit(0, 1, crit), 0);
        EXPECT_NE(DialogForm->lastMessage.find("Score vector error for 0 and 1"), std::string::npos);
    }
}

TEST_F(CritTest, UnknownCriteriaAreReportedAndCompareTheIndices)
{
    // The codes lie just outside or between the ranges of known ids, plus one far above them. The
    // fallback orders by index, so 0 comes before 1 and the two players still do not tie.
    for (int code : { -1, 62, 99, 116, 119, 129, 1000 }) {
        const auto crit = rankcrit::RankingCriterion(code);
        DialogForm->lastMessage.clear();
        EXPECT_EQ(g.playerCmpCrit(0, 1, crit), -1) << code;
        EXPECT_EQ(g.playerCmpCrit(0, 1, crit, true), 1) << code;
        EXPECT_NE(DialogForm->lastMessage.find(
                      "Internal error: Invalid or unhandled sort criterion " + std::to_string(code) + "."),
            std::string::npos)
            << code;
    }
}

TEST_F(CritTest, EveryCriterionHasARowAndNothingElse)
{
    for (int id = -2; id < 140; ++id) {
        // Three separate ranges hold the known ids. The loop starts below the first and runs past
        // the last, so a row too many at either end shows up as well as one missing in a gap.
        const bool known = (id >= 0 && id < CRITERION_COUNT) || (id >= 100 && id <= 115) || (id >= 120 && id <= 128);
        const CritRule* r = critRule(rankcrit::RankingCriterion(id));
        ASSERT_EQ(r != nullptr, known) << id;
        if (r) {
            // A row that is found but carries another id would mean that the table is out of step
            // with the enumeration.
            EXPECT_EQ(int(r->id), id);
        }
    }
}

TEST_F(CritTest, PlayersThatDoNotExistCompareEqual)
{
    EXPECT_EQ(g.playerCmpCrit(0, 5, rankcrit::Score), 0);
    // By number alone -1 would come before 0; the tie shows that the index is checked before the
    // criterion is applied.
    EXPECT_EQ(g.playerCmpCrit(-1, 0, rankcrit::PlayerNumber), 0);
}

TEST_F(CritTest, MembersCompareOnTheirOwnCriteria)
{
    pl(0).addIndividual();
    pl(1).addIndividual();
    IndPointers ip(g);
    // Filled after both members exist; from here on 0 and 1 in individualCmpCrit mean the member
    // of player 0 and the member of player 1.
    ip.fill();
    Individual& a = *pl(0).individuals[0];
    Individual& b = *pl(1).individuals[0];
    a.initrating = 2100;
    b.initrating = 2000;
    EXPECT_EQ(g.individualCmpCrit(0, 1, rankcrit::InitialRating), -1);
    EXPECT_EQ(g.individualCmpCrit(0, 1, rankcrit::InitialRating, true), 1);
    a.wins = 2;
    b.wins = 1;
    EXPECT_EQ(g.individualCmpCrit(0, 1, rankcrit::Games), 1); // more games: later
    // ids outside the member criteria are equal
    for (rankcrit::RankingCriterion crit : { rankcrit::MinorBalance, rankcrit::Buchholz, rankcrit::AlternativeRating,
             rankcrit::PlayerNumber, rankcrit::PairingNumber })
        EXPECT_EQ(g.individualCmpCrit(0, 1, crit), 0) << int(crit);
    EXPECT_EQ(g.individualCmpCrit(0, 7, rankcrit::InitialRating), 0);

    // members of one team by start rating
    pl(0).addIndividual();
    // This member came after fill(). That does not matter for playerIndCrit, which takes a player
    // and two positions in his own list: here 2100 against 2200, so the second ranks first.
    pl(0).individuals[1]->initrating = 2200;
    EXPECT_EQ(g.playerIndCrit(0, 0, 1, rankcrit::StartRating), 1);
    EXPECT_EQ(g.playerIndCrit(0, 0, 1, rankcrit::StartRating, true), -1);
    // The ratings differ, yet this comparison knows the criterion as StartRating and treats
    // InitialRating as a tie, the opposite of individualCmpCrit above.
    EXPECT_EQ(g.playerIndCrit(0, 0, 1, rankcrit::InitialRating), 0);
    EXPECT_EQ(g.playerIndCrit(0, 0, 5, rankcrit::StartRating), 0);
    EXPECT_EQ(g.playerIndCrit(9, 0, 1, rankcrit::StartRating), 0);
}

} // namespace
