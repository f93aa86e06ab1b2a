// Engine 15's step budget on late rounds of events with a forfeit every few
// games (the reference engine's cases, tests/data/pairing/reference): a
// search that runs past its budget stops there, its games are taken back and
// the round is paired by the matchings; a round searched within the budget
// keeps the search's own pairing.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/dutch15.h"
#include "pairing/dutchmatching.h"
#include "pairing/pairings.h"
#include "records/game.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"
#include "tests/golden.h"
#include "tests/pairing/swissrun.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace dutch15bound_test {

// What the engine call of a round left: its steps and its games (player
// indexes, the lower first), each of them checked against the pair table.
struct Outcome
{
    bool ok = false;
    int64_t steps = 0;
    std::set<std::pair<int, int>> games;
    int refused = 0; // games the pair table does not allow
    int colourBreaks = 0; // games that break the colour limit
};
Outcome outcome;

void record(Pairings& pt, bool ok)
{
    outcome = {};
    outcome.ok = ok;
    outcome.steps = pt.stepsTaken;
    const Plround& r = *pt.round();
    for (int k = pt.nrFixed; k < r.nrgames(); ++k) {
        const int w = r.games[size_t(k)]->whitenr, b = r.games[size_t(k)]->blacknr;
        outcome.games.insert({ std::min(w, b), std::max(w, b) });
        outcome.refused += pt.p(w, b).critlevel < 8;
        outcome.colourBreaks += pt.p(w, b).badcol;
    }
}

bool engine15(CompGroup& g, Pairings& pt)
{
    const bool ok = genGamesKRat150(g, pt);
    record(pt, ok);
    return ok;
}

bool matchings(CompGroup& g, Pairings& pt)
{
    const bool ok = pairDutchByMatching(g, pt);
    record(pt, ok);
    return ok;
}

// Sets engine 15's step budget for one test.
struct BudgetOf
{
    explicit BudgetOf(int64_t steps)
        : saved(std::exchange(Dutch15::searchSteps, steps))
    {
    }
    ~BudgetOf()
    {
        Dutch15::searchSteps = saved;
    }
    int64_t saved;
};

struct Dutch15Bound : CompetitionTest
{
    // Imports the case and pairs its round (from 1) with engine.
    Outcome pair(const std::string& name, int round, bool (*engine)(CompGroup&, Pairings&))
    {
        Competition comp;
        comp.groups.clear();
        EXPECT_TRUE(comp.readCompTRF(goldenFile("pairing/reference/" + name + ".trf").string(), {})) << name;
        comp.swissRtgAlg = DUTCH_OVRANDO15;
        comp.fideMode = false;
        CompGroup& g = *comp.groups.front();
        comp.actGroup = 0;
        if (round == g.nrrounds() + 1)
            g.addround(true);
        comp.selection.roundItem = comp.selection.roundRow = round - 1;
        g.round(round - 1)->remfree();
        outcome = {};
        const bool ok = pairSwissRound(g, round - 1, nullptr, engine).ok;
        EXPECT_EQ(ok, outcome.ok) << name;
        return outcome;
    }
};

// Rounds whose search takes far more than the budget below.
const std::pair<const char*, int> kSlowRounds[] = {
    { "p30_r12_forfeits", 12 },
    { "p61_r08_forfeits", 8 },
    { "p41_r12_forfeits", 12 },
};

TEST_F(Dutch15Bound, SearchStopsAtItsBudgetAndTheMatchingsPairTheRound)
{
    constexpr int64_t budget = 20000;
    BudgetOf steps(budget);
    for (const auto& [name, round] : kSlowRounds) {
        const Outcome byMatching = pair(name, round, matchings);
        ASSERT_TRUE(byMatching.ok) << name;
        const Outcome o = pair(name, round, engine15);
        // Past the budget by the one step that found it spent, and by what
        // an inner loop adds before its next test (a few hundred at most).
        EXPECT_GT(o.steps, budget) << name;
        EXPECT_LE(o.steps, budget + budget / 50) << name;
        EXPECT_TRUE(o.ok) << name;
        EXPECT_EQ(o.games, byMatching.games) << name;
        EXPECT_EQ(o.refused, 0) << name;
        EXPECT_EQ(o.colourBreaks, 0) << name;
    }
}

// A round the search pairs within the budget is the search's, whatever the
// budget: the same games as without one. The search and the matchings pair
// these rounds differently.
TEST_F(Dutch15Bound, RoundWithinTheBudgetIsTheSearchs)
{
    for (const auto& [name, round] : { std::pair { "p13_r07_g08", 7 }, std::pair { "p32_r06_g05", 6 } }) {
        Outcome unbounded;
        {
            BudgetOf steps(-1);
            unbounded = pair(name, round, engine15);
        }
        const Outcome bounded = pair(name, round, engine15);
        ASSERT_TRUE(unbounded.ok) << name;
        EXPECT_LE(bounded.steps, Dutch15::searchSteps) << name;
        EXPECT_EQ(bounded.games, unbounded.games) << name;
        EXPECT_NE(bounded.games, pair(name, round, matchings).games) << name;
    }
}

// Past the budget, a round with more players than the matchings pair
// quickly is not paired, and none of the search's games stay.
TEST_F(Dutch15Bound, RoundTooLargeForTheMatchingsIsNotPaired)
{
    constexpr int64_t budget = 20000;
    BudgetOf steps(budget);
    const int saved = std::exchange(Dutch15::matchingPlayers, 20);
    const Outcome o = pair("p30_r12_forfeits", 12, engine15);
    Dutch15::matchingPlayers = saved;
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.games.empty());
    EXPECT_GT(o.steps, budget);
    EXPECT_LE(o.steps, budget + budget / 50);
}

} // namespace dutch15bound_test
