// The absolute rules of the Dutch system over random simulated tournaments
// paired by engines 15 and 17: results drawn by the simulation from the
// ratings, random absences and forfeits. Every round must pair every
// available player (one bye for an odd count), never repeat a pairing, never
// give a second pairing-allocated bye while some available player has had
// neither a bye nor a forfeit win, keep every colour difference within
// two and every colour run within two (in the last round a pair with a
// colour breaker may break them), and pairing the same round again must give
// the same games.

#include "pairing/dutch15.h"
#include "pairing/dutch17.h"
#include "tests/pairing/swisssimulation.h"

#include <algorithm>

namespace {

// The parameter is the competition's swissRtgAlg: 0 engine 15, 2 engine 17.
struct DutchProperty : SwissSimulation, testing::WithParamInterface<int>
{
};

TEST_P(DutchProperty, RandomTournamentsKeepTheAbsoluteRules)
{
    const int alg = GetParam();
    for (int seed = 1; seed <= OVRANDO_PROPERTY_RUNS; ++seed) {
        tournament(
            seed, [alg](Competition& comp) { comp.swissRtgAlg = alg; }, [this](int rd) { checkColourLimits(rd); });
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DutchProperty, testing::Values(0, 2), [](const testing::TestParamInfo<int>& p) {
    return p.param == 0 ? std::string("Engine15") : std::string("Engine17");
});

// Late rounds of events where a game in three or four is forfeited end in
// a merged last bracket whose trials and hopeless searches a matching
// settles without walking them. Every round is paired again with every
// search walked: the games must be the same. Small events, so that the walks
// stay short.
struct DutchSettledSearches : SwissSimulation
{
    DutchSettledSearches()
    {
        minPlayers = 12;
        maxPlayers = 22;
        minRounds = 8;
        maxRounds = 11;
        minForfeits = 10;
        maxForfeits = 25;
    }

    // Pairs every round of the events 1..events with engine alg (the
    // competition's swissRtgAlg), then again with flag set: the games must
    // be the same, and wrong (the walks counted as ending otherwise than
    // settled), when given, must not grow.
    void pairAgainWith(int events, int alg, bool& flag, const int* wrong)
    {
        for (int seed = 1; seed <= events; ++seed) {
            tournament(
                seed, [alg](Competition& comp) { comp.swissRtgAlg = alg; },
                [&](int rd) {
                    const auto settled = gamesOf(*gp->round(rd));
                    const int before = wrong ? *wrong : 0;
                    theRandom().seed(uint64_t(seed) * 100 + uint64_t(rd));
                    flag = true;
                    const bool paired = runSwissRound(*gp, rd);
                    flag = false;
                    ASSERT_TRUE(paired);
                    EXPECT_EQ(gamesOf(*gp->round(rd)), settled) << "tournament " << seed << " round " << rd + 1;
                    if (wrong) {
                        EXPECT_EQ(*wrong, before) << "tournament " << seed << " round " << rd + 1;
                    }
                });
            if (HasFatalFailure())
                return;
        }
    }
};

TEST_F(DutchSettledSearches, PairAsTheWalkedSearches)
{
    pairAgainWith(OVRANDO_PROPERTY_RUNS, 2, Dutch17::walkEverySearch, nullptr);
}

// Larger events with more forfeits, where the merged last bracket's trials
// have colour targets and the least quality within the trial's limits
// settles them. Every round is paired again with each settled trial walked
// as well: each walk must end as the matching said (success at once, or the
// best quality it leaves), and the games must be the same. Fewer events:
// the walks take longer.
struct DutchSettledColourTrials : DutchSettledSearches
{
    DutchSettledColourTrials()
    {
        minPlayers = 18;
        maxPlayers = 26;
        minForfeits = 20;
        maxForfeits = 35;
    }
};

TEST_F(DutchSettledColourTrials, EndAsTheirWalks)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(NDEBUG)
    GTEST_SKIP() << "the walks take the sanitized build too long: the optimised build runs them";
#endif
    Dutch17::settledTrialsChecked = Dutch17::settledTrialsWrong = 0;
    pairAgainWith(std::max(1, OVRANDO_PROPERTY_RUNS / 4), 2, Dutch17::checkSettledTrials, &Dutch17::settledTrialsWrong);
    EXPECT_GT(Dutch17::settledTrialsChecked, 0);
}

// Engine 15 on the same kind of events, a little smaller (its walks take
// longer): the searches a matching finds without a candidate that could
// change what they leave are walked as well, and no walk may test such a
// candidate; the games must be those of the rounds paired with the searches
// settled.
struct DutchSettledSearches15 : DutchSettledSearches
{
    DutchSettledSearches15()
    {
        maxPlayers = 18;
    }
};

TEST_F(DutchSettledSearches15, WalksChangeNothing)
{
    Dutch15::settledSearchesChecked = Dutch15::settledSearchesWrong = 0;
    pairAgainWith(
        std::max(1, OVRANDO_PROPERTY_RUNS / 4), 0, Dutch15::checkSettledSearches, &Dutch15::settledSearchesWrong);
    EXPECT_GT(Dutch15::settledSearchesChecked, 0);
}

} // namespace
