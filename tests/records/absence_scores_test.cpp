/*
 * Checks the points, Buchholz values and report symbols that one Absence yields under many
 * competition settings. The fixture builds a competition, a group of three players and a round
 * with a single absence of player 0; each test then changes the reason, the score table or the
 * settings and asks the absence again. Settings stay in force until a test changes them, so the
 * order of the lines within a test matters. Expected values are chosen to differ wherever
 * possible, so that a wrong table entry or branch shows in the number.
 */
#include "records/absence.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Two external opponents: 0 with external scores and value 25, 1 with a
// fixed score of 0.75 and no value.
class ExtCompetition : public DuelCompetition
{
public:
    int nrextopponents() const override
    {
        return 2;
    }
    // Kind 0 takes the external score table and kind 2 the fixed score, the same codes as
    // extScoreType. The -1 for any other index lets a test name an opponent that does not exist.
    int extOpponentScoreType(int idx) const override
    {
        return idx == 0 ? 0 : idx == 1 ? 2 : -1;
    }
    double extOpponentScore(int idx) const override
    {
        return idx == 1 ? 0.75 : 0;
    }
    double extOpponentValue(int idx) const override
    {
        // A value of 0 for opponent 1 means it has none, and the player's own value is then used.
        return idx == 0 ? 25 : 0;
    }
};

struct AbsenceScores : AppTest
{
    // The order of these members matters: grp is built on comp, and round refers to a round that
    // grp holds. C++ constructs them in this order and destroys them in reverse.
    ExtCompetition comp;
    TestGroup grp { comp, 0 };
    Plround& round;
    Absence* abs = nullptr;

    AbsenceScores()
        : round(*grp.rounds.emplace_back(makeOwned<Plround>(grp, 0)))
    {
        for (int i = 0; i < 3; ++i)
            grp.addPlayer();
        // addabsence gives an index. The round owns the absence through a smart pointer, so abs
        // stays valid when a test adds a second one.
        abs = round.absences[size_t(round.addabsence())].get();
        abs->playernr = 0;
        // The forfeit values differ from the plain 1, 0.5 and 0, and -9 is a value no other rule
        // gives, so each result shows which setting it came from.
        grp.abslim = 5;
        grp.bhlzWinSc = 1;
        grp.bhlzDrawSc = 0.5;
        grp.bhlzLossSc = 0;
        grp.bhlzNoSc = -9;
        grp.bhlzFWinSc = 0.9;
        grp.bhlzFDrawSc = 0.45;
        grp.bhlzFLossSc = 0.1;
    }
    Player& player()
    {
        return *grp.players[0];
    }
    // Every score of the table different, with bounds that hold nothing
    // back (0 .. 1 scaled to the table).
    static CompScores distinctTable(double scale)
    {
        CompScores cs;
        cs.winscore = 1 * scale;
        cs.drawscore = 0.5 * scale;
        cs.lossscore = 0;
        cs.drawPlusScore = 0.6 * scale;
        cs.drawMinusScore = 0.4 * scale;
        cs.forfscores = true;
        cs.forfwinscore = 0.95 * scale;
        cs.forfdrawscore = 0.45 * scale;
        cs.forflossscore = 0.05 * scale;
        cs.adjournedscore = 0.55 * scale;
        cs.amsgscore = 0.3 * scale;
        cs.amsg2score = 0.1 * scale;
        cs.anomsgscore = 0.15 * scale;
        cs.aclubscore = 0.7 * scale;
        cs.aclubotherscore = 0.65 * scale;
        cs.byescore = 0.8 * scale;
        cs.other1score = 0.11 * scale;
        cs.other2score = 0.12 * scale;
        cs.other3score = 0.13 * scale;
        cs.other4score = 0.14 * scale;
        cs.other5Score = 0.16 * scale;
        // Not multiplied by the scale, so the tests can tell whether presence is added after
        // scaling.
        cs.presenceScore = 0.02;
        return cs;
    }
};

TEST_F(AbsenceScores, EveryReasonScoresItsTableEntryUnderTheDefaultAndA310Scale)
{
    // One row per reason with its share of the win score. For reason 5 the table gives 0.8, and
    // with presence 0.82; at scale 3 these are 2.4 and 2.42.
    struct Row
    {
        int reason;
        double fraction; // of the scale
        bool presence; // 2 means only with presenceForForfeitLoss (forfeit loss)
    } rows[] = {
        { 0, 0.3, false },
        { 1, 0.15, false },
        { 2, 0.7, true },
        { 3, 0.65, true },
        { 4, 0.3, false },
        { 5, 0.8, true },
        { 6, 0.8, true },
        { 7, 0, false },
        { 8, 0.5, false },
        { 9, 1, false },
        { 10, 0.11, false },
        { 11, 0.12, false },
        { 12, 0.13, false },
        { 13, 0.14, false },
        { 14, 0.16, false },
        { 17, 1, true },
        { 18, 0.5, true },
        { 19, 0, true },
        { 20, 0.6, true },
        { 21, 0.4, true },
        { 22, 0.95, true },
        { 23, 0.45, true },
        { 24, 0.05, false },
        { 25, 0.55, true },
        { 26, 0.55, true },
        { 27, 0.55, true },
        { 28, 0, false },
        { 29, 0, false },
    };
    for (const double scale : { 1.0, 3.0 }) {
        const CompScores cs = distinctTable(scale);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(scale) + " reason " + std::to_string(r.reason));
            abs->reason = r.reason;
            // The second argument asks for the presence score on top, which score() adds by
            // itself. The last argument is the running number of the absence, which matters for
            // the absence limit tested below.
            EXPECT_NEAR(abs->barescore(cs, false, 1), r.fraction * scale, 1e-12);
            EXPECT_NEAR(abs->barescore(cs, true, 1), r.fraction * scale + (r.presence ? 0.02 : 0), 1e-12);
            EXPECT_NEAR(abs->score(cs, 1), r.fraction * scale + (r.presence ? 0.02 : 0), 1e-12);
        }
    }
    abs->reason = ABS_FORF_LOSS;
    // Reason 24 earned no presence in the table above; this setting grants it.
    comp.presenceForForfeitLoss = true;
    EXPECT_DOUBLE_EQ(abs->presenceScore(distinctTable(1), 1), 0.02);
    abs->reason = ABS_FREE_SCORE;
    // A free score comes from the absence itself, not from the table. It stays 2.25 although
    // presence is asked for.
    abs->freeScore = 2.25;
    EXPECT_DOUBLE_EQ(abs->barescore(distinctTable(1), true, 1), 2.25);
}

TEST_F(AbsenceScores, AbsencesWithMessageLoseTheAdjustmentUpToTheLimitThenScoreTheSecondLevel)
{
    // A reference to the competition's own table, so changes made through it are also seen by code
    // that reads rankingScores directly.
    CompScores& cs = comp.rankingScores;
    abs->reason = ABS_WITH_MSG;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0);
    cs.amsgscore = 0.5;
    cs.amsgadj = 0.1;
    cs.amsg2score = 0.2;
    grp.abslim = 3;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0.5);
    // The third absence has lost the adjustment twice: 0.5 - 2 * 0.1 = 0.3. The first one loses
    // nothing.
    EXPECT_NEAR(abs->barescore(cs, false, 3), 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 4), 0.2); // beyond the limit, no adjustment
    abs->reason = ABS_NO_MEMBER;
    // This reason falls under the limit as well: the fifth absence is past 3 and scores the second
    // level.
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 5), 0.2);
    // Other reasons know no limit.
    abs->reason = ABS_PAIRING_BYE;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 9), 1);
}

TEST_F(AbsenceScores, ThePercentageFunctionHoldsThePlayersPercentageWithinTheReasonsBounds)
{
    CompScores& cs = comp.rankingScores;
    cs.anomsgscore = 0.5;
    cs.anomsgmin = 0.2;
    cs.anomsgmax = 0.6;
    // Formula 3 brings in the player's percentage, and percFormula chooses how it is combined with
    // the table entry.
    comp.ScoreFormula = 3;
    comp.percFormula = 1;
    abs->reason = ABS_NO_MSG;
    player().wins = 4;
    player().losses = 1; // 80 %
    // 80 % is above the maximum of 60 %, so the factor is 0.6 and the score 0.3.
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0.5 * 0.6);
    player().wins = 1;
    player().losses = 9; // 10 %, held at the minimum 20 %
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0.5 * 0.2);
    player().wins = 1;
    player().losses = 1; // 50 %
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0.25);
    // The other percentage functions, with the table's scale 3-0.
    cs.winscore = 3;
    comp.percFormula = 0;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 1.5); // the percentage alone
    comp.percFormula = 2;
    // With the entry and the percentage both at 0.5 this gives 2.25; percFormula 3 below adds the
    // two shares and reaches the full 3.
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 3 * (1 - 0.5 * 0.5));
    comp.percFormula = 3;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 3 * (0.5 + 0.5));
    // A player without games counts with zeroGamesPerc.
    player().wins = player().losses = 0;
    // The 40 is a percentage and lies within the bounds 0.2 and 0.6, so it is used unchanged: 3 *
    // 0.5 * 0.4 = 0.6.
    comp.zeroGamesPerc = 40;
    comp.percFormula = 1;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 3 * 0.5 * 0.4);
    // No percentage function for bye 9, nor for formula 5 outside the club absences.
    abs->reason = ABS_WIN_BYE;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 3);
    comp.ScoreFormula = 5;
    abs->reason = ABS_NO_MSG;
    // The plain table entry, neither multiplied by the win score of 3 nor by the percentage.
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0.5);
    abs->reason = ABS_FOR_CLUB;
    cs.aclubscore = 1;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 3 * 0.4);
    // An absence of a player index outside the group still scores.
    abs->playernr = 99;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 3 * 0.4);
}

TEST_F(AbsenceScores, ExternalGamesScoreByTheirKind)
{
    CompScores cs = distinctTable(3);
    // The values 10 to 16 lie above everything in the table, whose highest entry is 3, so a mix-up
    // of the two tables cannot go unnoticed.
    comp.ERSWinScore = 10;
    comp.ERSDrawScore = 11;
    comp.ERSLossScore = 12;
    comp.ERSDrawPlusScore = 13;
    comp.ERSDrawMinusScore = 14;
    comp.ERSDefaultScore = 15;
    comp.ERSAdjournedScore = 16;
    // The expected points per result, under the external table and under the normal one. Result 0
    // scores like the loss in row 3, and 7 and 8 both take the adjourned score, 0.55 * 3 = 1.65.
    struct Row
    {
        int extresult;
        double external, normal;
    } rows[] = {
        { 0, 12, 0 },
        { 1, 10, 3 },
        { 2, 11, 1.5 },
        { 3, 12, 0 },
        { 4, 13, 1.8 },
        { 5, 14, 1.2 },
        { 6, 15, 2.1 },
        { 7, 16, 1.65 },
        { 8, 16, 1.65 },
    };
    abs->reason = ABS_EXTERN;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.extresult);
        abs->extresult = r.extresult;
        // With -1 no opponent is chosen, and extScoreType of the competition decides.
        abs->extopponent = -1;
        comp.extScoreType = 0;
        EXPECT_NEAR(abs->barescore(cs, false, 1), r.external, 1e-12);
        comp.extScoreType = 1;
        EXPECT_NEAR(abs->barescore(cs, false, 1), r.normal, 1e-12);
        comp.extScoreType = 2; // fixed score without an opponent
        EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0);
        // The chosen opponent's kind decides, not the competition's.
        abs->extopponent = 0;
        // The competition still says fixed score at this point, so the external points prove that
        // the opponent's kind 0 has gone first.
        EXPECT_NEAR(abs->barescore(cs, false, 1), r.external, 1e-12);
        abs->extopponent = 1;
        EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0.75);
        abs->extopponent = 7; // no such opponent
        EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0);
    }
    abs->extopponent = -1;
    comp.extScoreType = 0;
    // A result code outside the known ones scores nothing instead of failing.
    abs->extresult = 42;
    EXPECT_DOUBLE_EQ(abs->barescore(cs, false, 1), 0);
}

TEST_F(AbsenceScores, ValuesPresenceAndRounding)
{
    comp.pairingsyst = SYSTEM_KEIZER;
    player().value = 40;
    CompScores cs;
    cs.byescore = 0.5;
    cs.presenceScore = 0.25;
    abs->reason = ABS_PAIRING_BYE;
    // Formula 1 multiplies the table score by the player's value, 0.5 * 40 = 20, and presence
    // comes on top unmultiplied. Formula 6 adds the value instead, which gives 40.75.
    comp.ScoreFormula = 1;
    EXPECT_DOUBLE_EQ(abs->score(cs, 1), 0.5 * 40 + 0.25);
    comp.ScoreFormula = 6;
    EXPECT_DOUBLE_EQ(abs->score(cs, 1), 0.5 + 40 + 0.25);
    comp.presenceMult = 2; // no opponent: the own value
    // The presence score is now multiplied by the player's value as well: 0.25 * 40 = 10, so 50.5
    // in all.
    EXPECT_DOUBLE_EQ(abs->score(cs, 1), 0.5 + 40 + 0.25 * 40);
    comp.presenceMult = 0;
    // An external opponent's value replaces the player's.
    abs->reason = ABS_EXTERN;
    abs->extresult = ERS_WIN;
    abs->extopponent = 0;
    comp.extScoreType = 1;
    // Formula 6 is still set: a win from the normal table scores 1, the opponent's 25 stands in
    // for the player's 40, and presence adds 0.25.
    EXPECT_DOUBLE_EQ(abs->score(cs, 1), 1 + 25 + 0.25);
    abs->extopponent = 1; // value 0 leaves the player's; fixed score 0.75
    EXPECT_DOUBLE_EQ(abs->score(cs, 1), 0.75 + 40 + 0.25);
    comp.scoreRounding = true;
    comp.scoreRoundingDecimals = 1;
    player().value = 1.0 / 3;
    comp.ScoreFormula = 1;
    EXPECT_DOUBLE_EQ(abs->score(cs, 1), 0.5); // 0.75 / 3 + 0.25 rounded
    // The player's own score and nobody else's.
    EXPECT_DOUBLE_EQ(abs->playerScore(grp.players[1].get(), cs, 1), 0);
    EXPECT_DOUBLE_EQ(abs->playerScore(&player(), cs, 1), 0.5);
    // The bare score leaves out value, presence and rounding, so the fixed 0.75 comes back as it
    // is. With addPresenceToBS the presence of 0.25 is added and makes it 1.
    EXPECT_DOUBLE_EQ(abs->playerBareScore(&player(), cs, 1), 0.75);
    comp.addPresenceToBS = true;
    EXPECT_DOUBLE_EQ(abs->playerBareScore(&player(), cs, 1), 1);
    // An absence without a player must not match a null player, so both scores are 0.
    abs->playernr = -1;
    EXPECT_DOUBLE_EQ(abs->playerScore(nullptr, cs, 1), 0);
    EXPECT_DOUBLE_EQ(abs->playerBareScore(nullptr, cs, 1), 0);
}

TEST_F(AbsenceScores, PlainScoreAndScoreFraction)
{
    // For a reason other than an external game the fraction is 0.5, whatever the absence scores.
    for (int reason = 0; reason < ABS_COUNT; ++reason) {
        abs->reason = reason;
        if (reason != ABS_EXTERN) {
            EXPECT_DOUBLE_EQ(abs->absperc(), 0.5) << reason;
        }
    }
    abs->reason = ABS_EXTERN;
    // Both lists are indexed by the external result and hold nine entries. A new result code
    // raises ERS_COUNT and needs an entry in each, or the loop reads past the end. They differ at
    // result 0, which is a half for absperc and nothing for plainScore.
    const double percs[] = { 0.5, 1, 0.5, 0, 0.5, 0.5, 0.5, 0.5, 0.5 };
    const double plain[] = { 0, 1, 0.5, 0, 0.5, 0.5, 0.5, 0.5, 0.5 };
    for (int e = 0; e < ERS_COUNT; ++e) {
        abs->extresult = e;
        EXPECT_DOUBLE_EQ(abs->absperc(), percs[e]) << e;
        EXPECT_DOUBLE_EQ(abs->plainScore(), plain[e]) << e;
    }
    // The report fraction under rankingScores, whatever table is passed.
    comp.rankingScores.winscore = 3;
    comp.rankingScores.byescore = 2;
    abs->reason = ABS_PAIRING_BYE;
    // The bye's 2 points out of a span of 3 between win and loss. The table passed in has other
    // scores and would give another share.
    EXPECT_DOUBLE_EQ(abs->scoreperc(CompScores(), 1), 2.0 / 3);
    // A table without span counts as 1-0.
    comp.rankingScores.winscore = 0;
    comp.rankingScores.byescore = 0.5;
    // Win and loss are both 0 here, so dividing by the span is not possible; the bye's 0.5 is
    // taken as the share itself.
    EXPECT_DOUBLE_EQ(abs->scoreperc(comp.rankingScores, 1), 0.5);
}

TEST_F(AbsenceScores, ReportSymbolsByReportTypeAndTrfVersion)
{
    CompScores& cs = comp.rankingScores;
    abs->reason = ABS_PAIRING_BYE;
    // The symbol depends on this global setting as well as on the report type, so it is set before
    // each group of checks.
    settings.trfVersion = 2;
    EXPECT_EQ(abs->groupReportSymbol(0, 1), 'U');
    settings.trfVersion = 0;
    EXPECT_EQ(abs->groupReportSymbol(0, 1), ' ');
    settings.trfVersion = 1;
    EXPECT_EQ(abs->groupReportSymbol(0, 1), '+'); // the bye scores 1
    EXPECT_EQ(abs->groupReportSymbol(110, 1), '+');
    // Under version 1 the report type decides further: types 10 and 5 leave the symbol blank, 122
    // and 123 give U, and 0, 110 and 121 give the sign for the score.
    EXPECT_EQ(abs->groupReportSymbol(10, 1), ' ');
    EXPECT_EQ(abs->groupReportSymbol(121, 1), '+');
    EXPECT_EQ(abs->groupReportSymbol(122, 1), 'U');
    EXPECT_EQ(abs->groupReportSymbol(123, 1), 'U');
    EXPECT_EQ(abs->groupReportSymbol(5, 1), ' ');
    settings.trfVersion = 3;
    EXPECT_EQ(abs->groupReportSymbol(0, 1), 'U');
    EXPECT_EQ(abs->groupReportSymbol(110, 1), 'U');
    // The fixed letters of the byes 7..9, the others by the score share.
    const char fixed[] = { 'Z', 'H', 'F' };
    for (int r = 7; r <= 9; ++r) {
        abs->reason = r;
        // Reason 7 maps to Z, 8 to H and 9 to F; their scores are not looked at.
        EXPECT_EQ(abs->groupReportSymbol2016Style(1), fixed[r - 7]);
    }
    abs->reason = ABS_NO_MSG;
    // Scores on both sides of the two borders. With a win worth 1 the score is the share: below
    // 0.25 counts as a loss, 0.25 to 0.75 with both ends as a draw, above that as a win. Both
    // borders are exact in binary, so testing for equality is reliable.
    struct Row
    {
        double score;
        char jvf1, style2016;
    } rows[] = { { 0, '-', 'Z' }, { 0.24, '-', 'Z' }, { 0.25, '=', 'H' }, { 0.75, '=', 'H' }, { 0.8, '+', 'F' } };
    for (const Row& r : rows) {
        cs.anomsgscore = r.score;
        EXPECT_EQ(abs->groupReportSymbolJVF1Style(1), r.jvf1) << r.score;
        EXPECT_EQ(abs->groupReportSymbol2016Style(1), r.style2016) << r.score;
        EXPECT_EQ(abs->groupReportSymbolJVF2Style(1), r.style2016) << r.score;
    }
    EXPECT_DOUBLE_EQ(abs->playerExpectancy(1), 0.5);
    abs->reason = ABS_WIN_BYE;
    // The win of 1 less the expectancy of 0.5.
    EXPECT_DOUBLE_EQ(abs->playerWWe(1), 0.5);
}

TEST_F(AbsenceScores, BuchholzValuesOfTheAbsenceAndItsVirtualOpponent)
{
    // The Buchholz value of the player and of the virtual opponent, per reason and method. A
    // forfeit win (22) shows the difference between methods: 0.45 for both sides under method 0,
    // but 0.9 against 0.1 under methods 1 and 2.
    struct Row
    {
        int reason, method;
        double own, opp;
    } rows[] = {
        { 17, 0, 1, 0 },
        { 19, 0, 0, 1 },
        { 18, 2, 0.5, 0.5 },
        { 20, 0, 0.5, 0.5 },
        { 25, 0, 0.5, 0.5 },
        { 28, 0, -9, -9 },
        { 29, 0, -9, -9 },
        { 22, 0, 0.45, 0.45 },
        { 22, 2, 0.9, 0.1 },
        { 22, 1, 0.9, 0.1 },
        { 23, 3, 0.45, 0.45 },
        { 24, 1, 0.1, 0.9 },
        { 24, 3, 0.45, 0.45 },
        { 1, 0, 0.5, 0.5 }, // Classic: an absence counts as a draw
        { 1, 2, 0, 1 }, // Kallithea: by the score share, 0 here
        { 5, 2, 1, 0 }, // a bye scores 1
        { 16, 2, 0, 1 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.reason) + "/" + std::to_string(r.method));
        abs->reason = r.reason;
        // The end of the loop body sets this to 17, so each row has to start by clearing it.
        comp.zeroBhlzForAbs = 0;
        EXPECT_DOUBLE_EQ(abs->bhlzperc(r.method, 1), r.own);
        EXPECT_DOUBLE_EQ(abs->bhlzOppPerc(r.method, 1, false), r.opp);
        // Bit 16 zeroes forfeits, bit 1 the absences 0..16.
        comp.zeroBhlzForAbs = 16 | 1;
        // Forfeits are reasons 22 to 24 and absences 0 to 16. Reasons such as 17 to 21 and 25
        // match neither bit and keep their value.
        const bool zeroed = r.reason <= 16 || (r.reason >= 22 && r.reason <= 24);
        EXPECT_DOUBLE_EQ(abs->bhlzperc(r.method, 1), zeroed ? -9 : r.own);
    }
    comp.zeroBhlzForAbs = 0;
    // External games under Kallithea by their result; under Classic a draw.
    abs->reason = ABS_EXTERN;
    // Indexed by the external result like the lists above, so a new result code needs an entry in
    // both. Result 0 gives -9 for both sides, and the remaining pairs add up to 1.
    const double ext[] = { -9, 1, 0.5, 0, 0.5, 0.5, 0.5, 0.5, 0.5 };
    const double extOpp[] = { -9, 0, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 0.5 };
    for (int e = 0; e < ERS_COUNT; ++e) {
        abs->extresult = e;
        EXPECT_DOUBLE_EQ(abs->bhlzperc(2, 1), ext[e]) << e;
        EXPECT_DOUBLE_EQ(abs->bhlzOppPerc(2, 1, false), extOpp[e]) << e;
        EXPECT_DOUBLE_EQ(abs->bhlzperc(0, 1), 0.5) << e;
    }
    // Kallithea without a span of win and loss: a draw.
    abs->reason = ABS_NO_MSG;
    // Win and loss are 0.005 apart, not equal: a span this small already counts as none.
    comp.rankingScores.winscore = 0.005;
    EXPECT_DOUBLE_EQ(abs->kallitheaValue(1), 0.5);
    EXPECT_DOUBLE_EQ(abs->kallitheaOppValue(1), 0.5);
}

TEST_F(AbsenceScores, MinorScoresOfRecordedResultsGiveTheBuchholzShare)
{
    comp.useminor = comp.useAbsMinor = true;
    abs->reason = ABS_WIN;
    abs->minorfor = 3;
    abs->minoragainst = 1;
    // The share is the player's part of both minor scores: 3 / (3 + 1) = 0.75, and 0.25 for the
    // opponent. Without the last argument the win counts as a plain 1.
    EXPECT_DOUBLE_EQ(abs->bhlzperc(0, 1, true), 0.75);
    EXPECT_DOUBLE_EQ(abs->bhlzOppPerc(0, 1, true), 0.25);
    EXPECT_DOUBLE_EQ(abs->bhlzperc(0, 1, false), 1);
    abs->reason = ABS_EXTERN;
    abs->extresult = ERS_ABS_FOR_CLUB; // not a game result: no minor share
    EXPECT_DOUBLE_EQ(abs->bhlzperc(0, 1, true), 0.5);
    abs->extresult = ERS_DRAW_MINUS;
    // A draw in its plus or minus form is a played game, so the minor scores decide here again.
    EXPECT_DOUBLE_EQ(abs->bhlzperc(0, 1, true), 0.75);
    abs->reason = ABS_NO_MSG; // an absence has no minor share
    EXPECT_DOUBLE_EQ(abs->bhlzperc(0, 1, true), 0.5);
    // Times the board count when minor scores count for Buchholz.
    comp.minorForBhlz = true;
    grp.boards = 4;
    abs->reason = ABS_WIN;
    // The share 0.75 times four boards gives 3, and the opponent's 0.25 gives 1.
    EXPECT_DOUBLE_EQ(abs->bhlzscore(0, 1), 3);
    EXPECT_DOUBLE_EQ(abs->bhlzOppScore(0, 1), 1);
}

TEST_F(AbsenceScores, BuchholzScoreAndWhichAbsencesCount)
{
    comp.rankingScores.byescore = 0.8;
    abs->reason = ABS_PAIRING_BYE;
    EXPECT_TRUE(abs->isBhlzAbsence());
    // Method 0 takes the draw score of the Buchholz settings and ignores the 0.8 the bye earned.
    EXPECT_DOUBLE_EQ(abs->bhlzscore(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(abs->bhlzscore(1, 1), 0.8); // Equal to score: the bare score
    EXPECT_DOUBLE_EQ(abs->bhlzscore(2, 1), 1); // Kallithea: a win by its share
    comp.zeroBhlzForAbs = 4; // absences are no Buchholz absences, but bit 2 allows
    EXPECT_FALSE(abs->isBhlzAbsence());
    EXPECT_DOUBLE_EQ(abs->bhlzscore(0, 1), 0.5);
    // Bit 2 together with bit 4 replaces the value by bhlzNoSc for both sides, where bit 4 alone
    // left the 0.5 in place.
    comp.zeroBhlzForAbs = 4 | 2;
    EXPECT_DOUBLE_EQ(abs->bhlzscore(0, 1), -9);
    EXPECT_DOUBLE_EQ(abs->bhlzOppScore(0, 1), -9);
    // A recorded draw is not touched by the two bits still set, and keeps its 0.5.
    abs->reason = ABS_DRAW;
    EXPECT_TRUE(abs->isBhlzAbsence());
    EXPECT_DOUBLE_EQ(abs->bhlzscore(0, 1), 0.5);
    abs->reason = ABS_FORF_WIN;
    EXPECT_TRUE(abs->isBhlzAbsence());
    // Bit 64 takes forfeits out of the Buchholz absences.
    comp.zeroBhlzForAbs = 64;
    EXPECT_FALSE(abs->isBhlzAbsence());
    abs->reason = ABS_NOT_APPLICABLE;
    comp.zeroBhlzForAbs = 0;
    EXPECT_FALSE(abs->isBhlzAbsence());
    for (int m = 0; m < 4; ++m) {
        comp.bhlzmethod = m;
        // Methods 0 to 2 count the absence in the sum, method 3 does not.
        EXPECT_EQ(abs->countForBhlzSum(), m < 3);
    }
}

TEST_F(AbsenceScores, AmsterdamAbsencesCountOncePerGameOfTheRoundWhenCorrected)
{
    abs->reason = ABS_WITH_MSG;
    EXPECT_EQ(abs->mulfact(), 1);
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    round.preferredPoolSize = 6;
    round.roundmeetings = 2;
    EXPECT_EQ(abs->mulfact(), 1);
    // The pool size and the two meetings alone changed nothing above; with these settings on, the
    // factor is the number of games missed: 5 opponents in a pool of 6, met twice each, makes 10.
    comp.relaxedAmstChecking = comp.correctAmstAbsScores = true;
    EXPECT_EQ(abs->mulfact(), 10);
    abs->reason = ABS_PAIRING_BYE; // a bye is played out: once
    EXPECT_EQ(abs->mulfact(), 1);
    abs->reason = 12;
    EXPECT_EQ(abs->mulfact(), 10);
    // A second absence of the player in the round: each counts once.
    Absence& second = *round.absences[size_t(round.addabsence())];
    second.playernr = 0;
    EXPECT_EQ(abs->mulfact(), 1);
}

TEST_F(AbsenceScores, AbsenceBoardsAreSummed)
{
    // No boards yet, so the sum is 0.
    EXPECT_DOUBLE_EQ(abs->boardForScore(), 0);
    comp.BoardWinScore = 2;
    comp.BoardDrawScore = 1;
    comp.BoardLossScore = 0;
    // The boards below refer to these two by index through playernr, so they have to exist first.
    player().individuals.push_back(std::make_unique<Individual>(player(), 0));
    player().individuals.push_back(std::make_unique<Individual>(player(), 1));
    for (int i = 0; i < 2; ++i) {
        AbsBoard& b = *abs->boards[size_t(abs->addBoard())];
        b.playernr = i;
        b.reason = i == 0 ? BSC_WIN : BSC_DRAW;
        b.minorfor = i + 1;
        b.minoragainst = 0.5;
    }
    // The win on the first board gives 2 and the draw on the second 1. From the other side it is a
    // loss of 0 and a draw of 1.
    EXPECT_DOUBLE_EQ(abs->boardForScore(), 3);
    EXPECT_DOUBLE_EQ(abs->boardAgainstScore(), 1);
    // The minor scores are already entered, but they count for nothing until the settings below
    // are on. Then the boards add up to 1 + 2 = 3 for the player and 0.5 + 0.5 = 1 against.
    EXPECT_DOUBLE_EQ(abs->subminorforscore(), 0);
    comp.useminor = comp.useIndividuals = comp.useAbsIndividuals = comp.useAbsMinor = comp.useBoardsMinor = true;
    EXPECT_DOUBLE_EQ(abs->subminorforscore(), 3);
    EXPECT_DOUBLE_EQ(abs->subminoragainstscore(), 1);
}

} // namespace
