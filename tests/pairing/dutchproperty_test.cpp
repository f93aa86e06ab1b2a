// The absolute rules of the Dutch system over random simulated tournaments
// paired by engines 15 and 17: results drawn by the simulation from the
// ratings, random absences and forfeits. Every round must pair every
// available player (one bye for an odd count), never repeat a pairing, never
// give a second pairing-allocated bye while some available player has had
// neither a bye nor a forfeit win, keep every colour difference within
// two and every colour run within two (in the last round a pair with a
// colour breaker may break them), and pairing the same round again must give
// the same games.

#include "competition/competition.h"
#include "pairing/dutch15.h"
#include "pairing/dutch17.h"
#include "pairing/pairingoptions.h"
#include "pairing/pairingrun.h"
#include "reports/trfxreport.h"
#include "tests/pairing/swisssimulation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

namespace {

// The parameter is the competition's swissRtgAlg: engine 15 or engine 17.
struct DutchProperty : SwissSimulation, testing::WithParamInterface<DutchEngine>
{
};

TEST_P(DutchProperty, RandomTournamentsKeepTheAbsoluteRules)
{
    const DutchEngine alg = GetParam();
    for (int seed = 1; seed <= OVRANDO_PROPERTY_RUNS; ++seed) {
        tournament(
            seed, [alg](Competition& comp) { comp.swissRtgAlg = alg; }, [this](int rd) { checkColourLimits(rd); });
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DutchProperty, testing::Values(DUTCH_OVRANDO15, DUTCH_OVRANDO17),
    [](const testing::TestParamInfo<DutchEngine>& p) {
        return p.param == DUTCH_OVRANDO15 ? std::string("Engine15") : std::string("Engine17");
    });

// Late rounds of events where a game in three or four is forfeited end in
// a merged last bracket whose trials and hopeless searches a matching
// settles without walking them. Every round is paired again with every
// search walked: the games must be the same. Small events, so that the walks
// stay short.
struct DutchSettledSearches : SwissSimulation
{
    // The searches are compared, not the matchings that answer a search
    // past its step budget.
    const int64_t steps = std::exchange(Dutch17::searchSteps, -1);
    ~DutchSettledSearches() override
    {
        Dutch17::searchSteps = steps;
    }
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
    void pairAgainWith(int events, DutchEngine alg, bool& flag, const int* wrong)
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
    pairAgainWith(OVRANDO_PROPERTY_RUNS, DUTCH_OVRANDO17, Dutch17::walkEverySearch, nullptr);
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
    pairAgainWith(std::max(1, OVRANDO_PROPERTY_RUNS / 4), DUTCH_OVRANDO17, Dutch17::checkSettledTrials,
        &Dutch17::settledTrialsWrong);
    EXPECT_GT(Dutch17::settledTrialsChecked, 0);
}

// Engine 17's answer by matchings alone: the answer where its search runs
// too long.
struct DutchMatchingRounds : SwissSimulation
{
    // The games of round rd (white, black; with colourless, each pair lower
    // number first) and the pairing-allocated byes.
    std::pair<std::set<std::pair<int, int>>, std::set<int>> pairing(int rd, bool colours = true)
    {
        std::set<std::pair<int, int>> games;
        for (auto [w, b] : gamesOf(*gp->round(rd)))
            games.insert(colours ? std::pair(w, b) : std::pair(std::min(w, b), std::max(w, b)));
        std::set<int> byes;
        for (const auto& a : gp->round(rd)->absences)
            if (a->reason == ABS_PAIRING_BYE)
                byes.insert(a->playernr);
        return { games, byes };
    }
    // Pairs round rd with the reference engine (OVRANDO_REFERENCE_ENGINE).
    bool pairByReference(int rd)
    {
        settings.bbpPairings = std::getenv("OVRANDO_REFERENCE_ENGINE");
        gp->competition().swissRtgAlg = DUTCH_BBP;
        PairingOptions options { PairingOptions::realRun };
        options.engineTrf = writeEngineTrf;
        const bool paired = generateGames(*gp, rd, options);
        gp->competition().swissRtgAlg = DUTCH_OVRANDO17;
        return paired;
    }
};

// Small events, whose searches finish far within their budget: every round
// the search pairs is paired again by the matchings alone, and the games
// and the bye must be the same.
struct DutchMatchingSearch : DutchMatchingRounds
{
    DutchMatchingSearch()
    {
        minPlayers = 7;
        maxPlayers = 18;
        minRounds = 4;
        maxRounds = 9;
        minForfeits = 5;
        maxForfeits = 30;
    }
};

// Rounds (tournament, round from 1) where the search pairs otherwise than
// both the matchings and the reference engine.
constexpr std::array<std::pair<int, int>, 1> kSearchDiffers { { { 170, 5 } } };

TEST_F(DutchMatchingSearch, PairsAsTheSearch)
{
    for (int seed = 1; seed <= OVRANDO_PROPERTY_RUNS; ++seed) {
        tournament(
            seed, [](Competition& comp) { comp.swissRtgAlg = DUTCH_OVRANDO17; },
            [&](int rd) {
                const auto searched = pairing(rd);
                Dutch17::matchingOnly = true;
                const bool paired = runSwissRound(*gp, rd);
                Dutch17::matchingOnly = false;
                ASSERT_TRUE(paired);
                const std::pair<int, int> here { seed, rd + 1 };
                if (std::find(kSearchDiffers.begin(), kSearchDiffers.end(), here) == kSearchDiffers.end()) {
                    EXPECT_EQ(pairing(rd), searched);
                }
            });
        if (HasFatalFailure())
            return;
    }
}

// The same against the reference engine bbpPairings on events with many
// forfeits, where the last brackets collapse: every round is paired by the
// matchings and again by the reference engine, and the pairs and the bye
// must be the same (the colours are the session's, as for the search; they
// differ from the reference's in some early rounds). The reference engine is named by
// OVRANDO_REFERENCE_ENGINE (scripts/compare-reference.sh builds it).
struct DutchMatchingReference : DutchMatchingRounds
{
    DutchMatchingReference()
    {
        minPlayers = 9;
        maxPlayers = 40;
        minRounds = 5;
        maxRounds = 11;
        minForfeits = 15;
        maxForfeits = 40;
    }
};

TEST_F(DutchMatchingReference, PairsAsTheReference)
{
    const char* engine = std::getenv("OVRANDO_REFERENCE_ENGINE");
    if (!engine || !std::filesystem::exists(engine))
        GTEST_SKIP() << "OVRANDO_REFERENCE_ENGINE does not name the reference engine";
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(NDEBUG)
    // A quarter of the events: the sanitized build pairs slowly and the
    // optimised one plays them all.
    const int runs = std::max(1, OVRANDO_PROPERTY_RUNS / 4);
#else
    const int runs = OVRANDO_PROPERTY_RUNS;
#endif
    Dutch17::matchingOnly = true;
    for (int seed = 1; seed <= runs; ++seed) {
        tournament(
            seed, [](Competition& comp) { comp.swissRtgAlg = DUTCH_OVRANDO17; },
            [&](int rd) {
                const auto mine = pairing(rd, false);
                if (!pairByReference(rd)) {
                    // The reference engine gives nobody a second bye; the
                    // engines give it where every available player has had
                    // a bye or a forfeit win.
                    EXPECT_EQ(freeForBye(rd), -1) << console.str();
                    ASSERT_TRUE(runSwissRound(*gp, rd));
                    return;
                }
                EXPECT_EQ(pairing(rd, false), mine);
            });
        if (HasFatalFailure())
            break;
    }
    Dutch17::matchingOnly = false;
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
    pairAgainWith(std::max(1, OVRANDO_PROPERTY_RUNS / 4), DUTCH_OVRANDO15, Dutch15::checkSettledSearches,
        &Dutch15::settledSearchesWrong);
    EXPECT_GT(Dutch15::settledSearchesChecked, 0);
}

} // namespace
