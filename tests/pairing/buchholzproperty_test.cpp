// The rules of the Buchholz engines over random simulated tournaments: no
// repeated pairing, no second pairing-allocated bye, every colour difference
// and colour run within two (a colour breaker of the last round excepted),
// every available player paired, and the same games when a round is paired
// again. Seeds vary the bye choice, the bottom-up pairing of the lower half,
// backtracking and the lowering of the target before a merge.

#include "tests/pairing/swisssimulation.h"

namespace {

using BuchholzProperty = SwissSimulation;

void runEngine(SwissSimulation& sim, BuchholzEngine engine)
{
    for (int seed = 1; seed <= OVRANDO_PROPERTY_RUNS; ++seed) {
        sim.tournament(
            seed,
            [seed, engine](Competition& comp) {
                comp.swsvariant = SWISS_BUCHHOLZ;
                comp.swissBhlzAlg = engine;
                comp.byechoice = seed % 5 == 0 ? BYE_DURING_PAIRING : BYE_WEAKEST;
                comp.allowBottomUp = seed % 3 == 0;
                comp.allowBackTracking = seed % 4 != 1;
                comp.decreasePBeforeMerge = seed % 7 != 2;
                comp.pairSGTopDown = seed % 6 == 4;
            },
            [&sim](int rd) { sim.checkColourLimits(rd); });
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST_F(BuchholzProperty, Engine70KeepsTheRules)
{
    runEngine(*this, BUCHHOLZ_OVRANDO7);
}

TEST_F(BuchholzProperty, Engine150KeepsTheRules)
{
    runEngine(*this, BUCHHOLZ_OVRANDO15);
}

} // namespace
