// The ranking driver: starting standings, history tables, resets, the value
// systems' start multiplier and value iteration, corrections, the absence
// limit, the last rounds of membership, external games, and groups a
// hand-edited file may bring.

#include "competition/playervaluedata.h"
#include "foundation/logfile.h"
#include "tests/competition/standingsfixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

struct DriverTest : StandingsTest
{
    DriverTest()
    {
        setOrder(0, { rankcrit::Score }); // score alone: ties end in the pairing or player number
    }
    // Keizer values that are all equal to v: a value system without steps.
    void flatValues(double v)
    {
        comp.pairingsyst = SYSTEM_KEIZER;
        comp.ScoreFormula = 2;
        comp.valMethod = 0;
        comp.topvalue = v;
        comp.valueStep = 0;
    }
};

TEST_F(DriverTest, WithoutCountedRoundsTheStartingStandingsFollowPairingNumbers)
{
    addPlayers(4);
    for (int i = 0; i < 4; ++i)
        pl(i).pairingnr = 3 - i;
    comp.allRoundsConfirmed = false;
    Plround& r = addRound();
    r.confirmed = false;
    addGame(r, 0, 1, RES_WHITE_WINS);
    g.calcranking(0, { 0, 2 }, 0, -1);
    EXPECT_EQ(standings(), (std::vector<int> { 3, 2, 1, 0 }));
    EXPECT_EQ(g.rankingRoundCount, 0);
    EXPECT_DOUBLE_EQ(pl(0).score, 0);
    // The fixed statistics of the range are there all the same.
    EXPECT_EQ(pl(0).wins, 0);
    ASSERT_EQ(g.plpos.size(), 2u);
    EXPECT_EQ(g.plpos[0], (IntArray { 0 })); // the player's index: no round was processed
    EXPECT_EQ(g.plpos[1], (IntArray { 2 }));
    EXPECT_DOUBLE_EQ(g.plperc[1][0], comp.zeroGamesPerc);

    // Without pairing numbers (manual pairing) the player number decides.
    comp.pairingsyst = SYSTEM_MANUAL;
    g.calcranking(0, {}, 0, -1);
    EXPECT_EQ(standings(), (std::vector<int> { 0, 1, 2, 3 }));
}

TEST_F(DriverTest, HistoryTablesOfListedPlayers)
{
    addPlayers(4);
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_BLACK_WINS);
    addGame(r1, 2, 3, RES_DRAW);
    addRound(); // nobody plays: the column carries the last one forward
    Plround& r3 = addRound();
    addGame(r3, 1, 2, RES_WHITE_WINS);
    addGame(r3, 3, 0, RES_WHITE_WINS);
    g.calcranking(2, { 1, 0 }, 0, -1);

    ASSERT_EQ(g.plscr.size(), 2u);
    EXPECT_EQ(g.plscr[0], (RealArray { 1, 1, 2 }));
    EXPECT_EQ(g.plscr[1], (RealArray { 0, 0, 0 }));
    EXPECT_EQ(g.plpos[0], (IntArray { 0, 0, 0 }));
    EXPECT_EQ(g.plpos[1], (IntArray { 3, 3, 3 }));
    EXPECT_EQ(g.plorgpos[0], g.plpos[0]);
    EXPECT_EQ(g.plival, (RealArray { 0, 0 }));
    EXPECT_DOUBLE_EQ(g.plperc[0][2], 100);
    EXPECT_EQ(g.plbal[0], (IntArray { -1, -1, 0 }));
    EXPECT_DOUBLE_EQ(g.plscrrd(0, 2), 1);
    EXPECT_DOUBLE_EQ(g.plbhlz[0][2], pl(1).bhlz);

    g.clearRankingCache();
    EXPECT_TRUE(g.plpos.empty());
    EXPECT_TRUE(g.plival.empty());
}

TEST_F(DriverTest, EachCalculationDrawsARandomPermutation)
{
    addPlayers(12);
    std::vector<int> first, second;
    g.calcranking(-1, {}, 0, -1);
    for (const auto& p : g.players)
        first.push_back(p->randnr);
    g.calcranking(-1, {}, 0, -1);
    for (const auto& p : g.players)
        second.push_back(p->randnr);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(12);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(first, second);
}

TEST_F(DriverTest, ResetScoresRestartsScoresButNotFloatsOrMinors)
{
    addPlayers(2);
    comp.resetProgressive = true;
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_WHITE_WINS).whiteminor = 3;
    addGame(addRound(), 1, 0, RES_DRAW); // 1 floats up
    Plround& r3 = addRound();
    r3.resetScores = true;
    addGame(r3, 0, 1, RES_DRAW);
    g.calcranking(2, {}, 0, -1);
    EXPECT_DOUBLE_EQ(pl(0).score, 0.5);
    EXPECT_DOUBLE_EQ(pl(0).progressiveScore, 0.5);
    EXPECT_EQ(pl(0).scores.values, (std::vector<double> { 0.5 }));
    EXPECT_DOUBLE_EQ(pl(0).minorfor, 3);
    EXPECT_EQ(pl(1).upfloats, 1);
    EXPECT_EQ(pl(0).wins, 0); // the fixed statistics start again too
    EXPECT_EQ(pl(0).draws, 1);

    comp.resetProgressive = false;
    g.calcranking(2, {}, 0, -1);
    EXPECT_DOUBLE_EQ(pl(0).progressiveScore, 1 + 1.5 + 0.5);
}

// aalsmeerRounds 3, aalsmeerOffset 2: the own value counts as start score
// three times for two rounds, then fades out one round at a time.
TEST_F(DriverTest, KeizerStartMultiplier)
{
    addPlayers(2);
    flatValues(20);
    comp.aalsmeerRounds = 3;
    comp.aalsmeerOffset = 2;
    comp.addInitialValue = false;
    for (int r = 0; r < 6; ++r)
        addRound();
    const double expected[] = { 60, 60, 40, 20, 0, 0 };
    for (int rd = 0; rd < 6; ++rd) {
        g.calcranking(rd, { 0 }, 0, -1);
        EXPECT_DOUBLE_EQ(g.plival[0], expected[rd]) << "after round " << rd + 1;
        EXPECT_DOUBLE_EQ(pl(0).score, expected[rd]);
    }
    comp.addInitialValue = true;
    g.calcranking(5, { 0 }, 0, -1);
    EXPECT_DOUBLE_EQ(g.plival[0], 20);
}

TEST_F(DriverTest, CorrectionSpreadOverTheRoundsOrAddedAtTheEnd)
{
    addPlayers(1);
    pl(0).corr = 0.9;
    for (int r = 0; r < 9; ++r)
        addRound();
    comp.correctionCalc = 0;
    g.calcranking(8, { 0 }, 0, -1);
    EXPECT_NEAR(g.plscr[0][0], 0.1, 1e-12);
    EXPECT_NEAR(pl(0).score, 0.9, 1e-12);
    EXPECT_NEAR(pl(0).rdcor, 0.1, 1e-12); // the share of the last round added

    comp.correctionCalc = 2;
    g.calcranking(8, { 0 }, 0, -1);
    EXPECT_DOUBLE_EQ(g.plscr[0][7], 0);
    EXPECT_NEAR(pl(0).score, 0.9, 1e-12);
    EXPECT_NEAR(pl(0).rdcor, 0.9, 1e-12);
    g.calcranking(4, { 0 }, 0, -1); // the whole correction comes with the last round counted
    EXPECT_NEAR(pl(0).rdcor, 0.9, 1e-12);

    comp.correctionCalc = 1; // in the starting score
    g.calcranking(8, { 0 }, 0, -1);
    EXPECT_NEAR(g.plival[0], 0.9, 1e-12);
    EXPECT_NEAR(pl(0).score, 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(pl(0).rdcor, 0);

    // A caller that spreads over no rounds does not divide by zero.
    comp.correctionCalc = 0;
    g.addRoundScore(0, 0, false);
    EXPECT_NEAR(pl(0).score, 1.8, 1e-12);
}

struct AbsLimCase
{
    int rounds;
    int maxnrabs;
    double maxpercabs;
    int rounding;
    bool perPeriod;
    int expected;
};

TEST_F(DriverTest, AbsenceLimit)
{
    const AbsLimCase cases[] = {
        { 7, 0, 0.5, 0, false, 3 },
        { 7, 0, 0.5, 1, false, 4 }, // 3.5 to the even 4
        { 7, 0, 0.5, 2, false, 4 },
        { 5, 0, 0.5, 1, false, 2 }, // 2.5 to the even 2
        { 7, 2, 0.5, 2, false, 2 }, // the count limit is lower
        { 7, 2, 0.5, 2, true, 2 }, // per period: the count limit alone
        { 7, 0, 0.5, 2, true, 7 },
        { 7, 0, 0.5, 5, false, 7 }, // an unknown rounding: the limit alone
        // 10 x 0.3 is 3.0000000000000004 in binary: still 3 rounded up.
        { 10, 0, 0.3, 2, false, 3 },
        { 10, 0, 0.7, 0, false, 7 }, // and 6.9999... still 7 rounded down
        { 0, 0, 0.5, 2, false, 0 },
    };
    for (const AbsLimCase& c : cases) {
        comp.rankingScores.maxnrabs = c.maxnrabs;
        comp.rankingScores.maxpercabs = c.maxpercabs;
        comp.absPercRounding = c.rounding;
        comp.absPerPeriod = c.perPeriod;
        EXPECT_EQ(g.calcAbsLim(0, c.rounds - 1, comp.rankingScores), c.expected)
            << c.rounds << " rounds, " << c.maxpercabs << " rounding " << c.rounding;
    }
    // Amsterdam: the games each player plays in the rounds.
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    comp.absPerPeriod = false;
    comp.rankingScores.maxpercabs = 1;
    addRound().preferredPoolSize = 4;
    addRound().preferredPoolSize = 4;
    EXPECT_EQ(g.calcAbsLim(0, 1, comp.rankingScores), 6);
}

TEST_F(DriverTest, LastMemberRounds)
{
    addPlayers(3);
    for (int r = 0; r < 9; ++r) {
        Plround& rd = addRound();
        addAbs(rd, 1, ABS_NO_MEMBER);
        if (r >= 7 || r == 2)
            addAbs(rd, 0, ABS_NO_MEMBER);
    }
    g.calcLastMemberRounds(0, 8);
    EXPECT_EQ(pl(0).lastMemberRound, 6);
    EXPECT_EQ(pl(1).lastMemberRound, -1);
    EXPECT_EQ(pl(2).lastMemberRound, 8);
}

TEST_F(DriverTest, ExternalGames)
{
    addPlayers(2);
    const int counted = comp.addExtOpponent();
    comp.extOpponents[size_t(counted)]->countAsGame = true;
    const int other = comp.addExtOpponent();
    comp.extOpponents[size_t(other)]->adjColorBalance = false;
    Plround& r1 = addRound();
    Absence& a = addAbs(r1, 0, ABS_EXTERN);
    a.extopponent = counted;
    a.extresult = ERS_WIN;
    a.abscolor = MCOL_BLACK;
    Absence& b = addAbs(r1, 1, ABS_EXTERN);
    b.extopponent = other;
    b.extresult = ERS_WIN;
    b.abscolor = MCOL_WHITE;
    g.calcranking(0, {}, 0, -1);
    EXPECT_EQ(pl(0).wins, 1);
    EXPECT_EQ(pl(0).blackWins, 1);
    EXPECT_EQ(pl(0).colbalance, -1);
    EXPECT_EQ(pl(0).externs, 0);
    EXPECT_EQ(pl(1).wins, 0);
    EXPECT_EQ(pl(1).externs, 1);
    EXPECT_DOUBLE_EQ(pl(1).extpoints, 1);
    EXPECT_EQ(pl(1).colbalance, 0);
}

TEST_F(DriverTest, RecordedResultsCountAsGamesByOption)
{
    addPlayers(1);
    Plround& r1 = addRound();
    addAbs(r1, 0, ABS_FORF_WIN).abscolor = MCOL_WHITE;
    g.calcranking(0, {}, 0, -1);
    EXPECT_EQ(pl(0).wins, 1);
    EXPECT_EQ(pl(0).forfeitWins, 1);
    EXPECT_EQ(pl(0).whiteGames, 1);
    EXPECT_EQ(pl(0).colbalance, 0); // a forfeit leaves the balance alone
    comp.countResAbsAsGame = false;
    g.calcranking(0, {}, 0, -1);
    EXPECT_EQ(pl(0).wins, 0);
    EXPECT_EQ(pl(0).others, 1);
}

// Value method 0 with top value 100, step 2 every 3 players; a step count of
// 0 means no steps.
TEST_F(DriverTest, StartValuesByPosition)
{
    addPlayers(6);
    flatValues(100);
    comp.valueStep = 2;
    comp.valueStepEvery = 3;
    playerValueData pvd(g);
    g.initPlayerValues(pvd, 0, -1);
    std::vector<double> values;
    for (const auto& p : g.players)
        values.push_back(p->value);
    EXPECT_EQ(values, (std::vector<double> { 100, 100, 100, 98, 98, 98 }));

    comp.valueStepEvery = 0;
    g.initPlayerValues(pvd, 0, -1);
    for (const auto& p : g.players)
        EXPECT_DOUBLE_EQ(p->value, 100);
    comp.valMethod = 3; // from the bottom
    comp.bottomvalue = 10;
    g.initPlayerValues(pvd, 0, -1);
    for (const auto& p : g.players)
        EXPECT_DOUBLE_EQ(p->value, 10);

    comp.valMethod = 4; // the range from top to bottom
    comp.valueStepEvery = 1;
    g.initPlayerValues(pvd, 0, -1);
    EXPECT_DOUBLE_EQ(pl(0).value, 100);
    EXPECT_DOUBLE_EQ(pl(5).value, 10);
    EXPECT_DOUBLE_EQ(pl(1).prvval, 82);
}

TEST_F(DriverTest, ValuesWithoutAValueSystemAreOne)
{
    addPlayers(3);
    playerValueData pvd(g);
    double change = -1;
    EXPECT_FALSE(g.calcNewPlayerValues(pvd, 0, 0, 0, -1, 1, change));
    EXPECT_DOUBLE_EQ(change, 0);
    for (const auto& p : g.players)
        EXPECT_DOUBLE_EQ(p->value, 1);
}

// A player who left keeps the value he had when the calculation passes the
// rounds after his last one.
TEST_F(DriverTest, FrozenValueOfAPlayerWhoLeft)
{
    addPlayers(3);
    flatValues(100);
    comp.valueStep = 10;
    addRound();
    playerValueData pvd(g);
    g.initPlayerValues(pvd, 0, -1);
    pl(0).value = 55;
    pl(0).lastMemberRound = -1;
    comp.freezeNoMemValues = true;
    double change = 0;
    g.calcNewPlayerValues(pvd, 0, 0, 0, -1, 1, change);
    EXPECT_DOUBLE_EQ(pl(0).value, 55);
    EXPECT_DOUBLE_EQ(pl(0).prvval, 55);
    comp.freezeNoMemValues = false;
    g.calcNewPlayerValues(pvd, 0, 0, 0, -1, 1, change);
    EXPECT_NE(pl(0).value, 55);
    EXPECT_GE(change, 10);
}

// Values that keep changing end the iteration at its limit with a message.
TEST_F(DriverTest, ValueIterationLimitIsReported)
{
    addPlayers(4);
    flatValues(100);
    comp.valueStep = 10;
    comp.recalcMethod = 3;
    comp.valueIterLim = 1;
    Plround& r = addRound();
    addGame(r, 3, 0, RES_WHITE_WINS); // the last by pairing number wins
    addGame(r, 2, 1, RES_WHITE_WINS);
    settings.reportLimits = true;
    g.calcranking(0, {}, 0, -1);
    EXPECT_NE(
        console.str().find("The value iteration limit was reached before the values were stable"), std::string::npos);
    // Start values 100, 90, 80, 70 by pairing number: each winner has his
    // own value as starting score and his opponent's for the win.
    EXPECT_DOUBLE_EQ(pl(3).score, 70 + 100);
    EXPECT_DOUBLE_EQ(pl(2).score, 80 + 90);
}

// Value scores of their own: the value score of a game is its score under
// the value scores, each side with the opponent's value of the pass that
// scored it (prvval once the iteration has moved on), also in the passes
// that replay only the scores.
TEST_F(DriverTest, ValueScoresFollowTheirOwnTable)
{
    addPlayers(4);
    flatValues(100);
    comp.valueStep = 10;
    comp.recalcMethod = 3;
    comp.valueIterLim = 5;
    comp.valueScores.winscore = 3;
    comp.valueScores.drawscore = 1;
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_WHITE_WINS);
    addGame(r1, 2, 3, RES_DRAW);
    Plround& r2 = addRound();
    addGame(r2, 0, 2, RES_BLACK_WINS);
    addGame(r2, 3, 1, RES_BLACK_WINS);
    g.calcranking(1, {}, 0, -1);
    // The start scores and the ranking scores of the games cancel out.
    const double extra[]
        = { 2 * pl(1).prvval, 2 * pl(3).prvval, 0.5 * pl(3).prvval + 2 * pl(0).prvval, 0.5 * pl(2).prvval };
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(pl(i).valscore - pl(i).score, extra[i], 1e-9) << "player " << i;
}

// What a hand-edited file can bring: a rank order, a period or a round
// range that names nothing, an absence limit of nothing; none of them may
// crash, and the standings stay a permutation of the players.
TEST_F(DriverTest, DamagedInputsNeverCrash)
{
    addPlayers(5);
    comp.absPerPeriod = true;
    Plround& r1 = addRound();
    r1.period = 7; // no such period
    addAbs(r1, 0, ABS_WITH_MSG);
    addGame(r1, 1, 2, RES_DRAW);
    comp.rankingScores.maxnrabs = -3;
    comp.valueStepEvery = 0;
    comp.valueExpSlope = 0;
    for (int order : { 0, -1, 99 })
        for (int lard : { -5, 0, 3, 40 }) {
            g.calcranking(lard, { 0, 17, -2 }, order, -1);
            std::vector<int> s = standings();
            std::sort(s.begin(), s.end());
            EXPECT_EQ(s, (std::vector<int> { 0, 1, 2, 3, 4 })) << order << " " << lard;
        }
    g.calcRankingRoundRange(-4, 2, {}, 0, 7);
    EXPECT_EQ(pl(0).nrabs, 1);
    flatValues(50);
    comp.recalcMethod = 3;
    comp.valMethod = 8; // linear expectancy, slope 0
    g.calcranking(0, {}, 0, -1);
    for (const auto& p : g.players)
        EXPECT_TRUE(std::isfinite(p->value) && std::isfinite(p->score));
}

// The calculation works in space the group keeps from one run to the next:
// a run after the group grew by players and rounds gives what a group that
// never ran before gives.
TEST_F(DriverTest, ARunAfterTheGroupGrewGivesWhatANewGroupGives)
{
    setOrder(0,
        { rankcrit::Score, rankcrit::Buchholz, rankcrit::SonnebornBerger,
            rankcrit::Koya }); // score, Buchholz, Sonneborn-Berger, Koya
    comp.countOwnMoyenne = true;
    comp.countByeAsGame = true;
    auto grow = [](CompGroup& grp, int players, int rounds) {
        while (grp.nrplayers() < players) {
            Player& p = *grp.players[size_t(grp.addplayer(false))];
            p.famName = std::string(1, char('F' - p.index)); // names against the numbers
        }
        const int n = grp.nrplayers();
        while (grp.nrrounds() < rounds) {
            const int rd = grp.nrrounds();
            grp.rounds.push_back(makeOwned<Plround>(grp, rd));
            Plround& r = *grp.rounds.back();
            for (int i = 0; i + 1 < n; i += 2)
                addGame(r, (i + rd) % n, (i + 1 + rd) % n,
                    std::array { RES_WHITE_WINS, RES_DRAW, RES_BLACK_WINS }[size_t((i + rd) % 3)]);
            if (n % 2 == 1)
                addAbs(r, (n - 1 + rd) % n, ABS_PAIRING_BYE);
        }
    };
    auto listed = [](const CompGroup& grp) {
        std::vector<int> all(size_t(grp.nrplayers()));
        std::iota(all.begin(), all.end(), 0);
        return all;
    };
    CompGroup& fresh = *comp.groups[size_t(comp.addgroup())];
    grow(g, 3, 2);
    grow(fresh, 3, 2);
    g.sortnames();
    g.calcranking(1, listed(g), 0, -1);
    grow(g, 6, 4);
    grow(fresh, 6, 4);
    g.sortnames();
    fresh.sortnames();
    g.calcranking(3, listed(g), 0, -1);
    fresh.calcranking(3, listed(fresh), 0, -1);

    EXPECT_EQ(g.namerank, fresh.namerank);
    EXPECT_EQ(g.ranking, fresh.ranking);
    EXPECT_EQ(g.plpos, fresh.plpos);
    EXPECT_EQ(g.plscr, fresh.plscr);
    EXPECT_EQ(g.plbhlz, fresh.plbhlz);
    for (int i = 0; i < g.nrplayers(); ++i) {
        const Player& a = *g.players[size_t(i)];
        const Player& b = *fresh.players[size_t(i)];
        EXPECT_EQ(a.rank, b.rank) << i;
        EXPECT_DOUBLE_EQ(a.score, b.score) << i;
        EXPECT_DOUBLE_EQ(a.bhlz, b.bhlz) << i;
        EXPECT_DOUBLE_EQ(a.sb, b.sb) << i;
        EXPECT_DOUBLE_EQ(a.koyascore, b.koyascore) << i;
        EXPECT_DOUBLE_EQ(a.oppPerc, b.oppPerc) << i;
        EXPECT_EQ(a.scores.count(), b.scores.count()) << i;
    }
}

TEST_F(DriverTest, RatingInterfaceKeepsStartRatings)
{
    addPlayers(2);
    pl(1).initrating = 0;
    pl(1).altrating = 1900;
    comp.allowOtherRating = true;
    pl(0).actrating = 1234;
    g.calcRating(0, 0, 0, -1, {});
    EXPECT_DOUBLE_EQ(pl(0).actrating, 2400);
    EXPECT_DOUBLE_EQ(pl(1).tpr, 1900);
    EXPECT_DOUBLE_EQ(g.avgrat, 2150);
    // Stop tests without any recorded change and without a de-oscillation
    // factor yet: finite, and the defaults accept at once.
    EXPECT_TRUE(g.acceptableRatingChange(100));
    EXPECT_TRUE(g.acceptableTPRChange(100));
    comp.ratingIteration = 1;
    comp.currentRatDeoscFact = 0;
    EXPECT_DOUBLE_EQ(g.estMaxRatErr(3), 9999); // no decrease recorded: the whole rating span
    comp.ratErrMeth = 0;
    EXPECT_DOUBLE_EQ(g.estMaxRatErr(3), 3);
    EXPECT_TRUE(g.acceptableRatingChange(3));
    EXPECT_FALSE(g.acceptableRatingChange(6));
    comp.ratErrMeth = 1;
    g.rtdifcount = 3;
    g.ratdiffs = { 8, 4, 2, 0, 0, 0, 0 };
    EXPECT_DOUBLE_EQ(g.getRatDecrFact(), 0.5);
    EXPECT_DOUBLE_EQ(g.estMaxRatErr(2), 4);
    g.checkAndReportLimits(4, 6, 0);
    EXPECT_NE(console.str().find("Round 5 limit 25 max difference 12.00."), std::string::npos);
}

TEST_F(DriverTest, Anticipation)
{
    addPlayers(4);
    pl(0).initrating = 2000;
    pl(1).initrating = 1800;
    comp.anticipateRatingLim = 150;
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_NONE);
    addGame(r1, 2, 3, RES_DRAW);
    g.calcranking(-1, {}, 0, -1);
    g.anticipateScores(0, 0);
    EXPECT_DOUBLE_EQ(pl(0).score, 1); // guessed from the ratings
    EXPECT_DOUBLE_EQ(pl(1).score, 0);
    EXPECT_DOUBLE_EQ(pl(2).score, 0.5);
    EXPECT_EQ(r1.games[0]->reslt, RES_NONE); // the result put back

    comp.bhlzmethod = 0;
    pl(1).bhlzbase = 2;
    pl(0).bhlz = 0;
    g.anticipateBhlz(0, 0);
    EXPECT_DOUBLE_EQ(pl(0).bhlz, 2);
    comp.bhlzmethod = 2; // Kallithea anticipates nothing
    g.anticipateBhlz(0, 0);
    EXPECT_DOUBLE_EQ(pl(0).bhlz, 2);

    addAbs(r1, 3, ABS_WIN).abscolor = MCOL_BLACK;
    g.anticipateColorCounts(0, 0);
    EXPECT_EQ(pl(0).colbalance, 1);
    EXPECT_EQ(pl(3).colbalance, -2);
}

} // namespace
