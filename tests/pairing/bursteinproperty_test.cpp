// The Burstein engines 15 and 17 over random simulated tournaments: no
// repeated pairing, no second pairing-allocated bye, every colour difference
// and colour run within two (a colour breaker of the last round excepted),
// every available player paired, and the same games when a round is paired
// again. Seeds vary the bottom-up pairing, the loss of pairs in a score group
// and re-floating.

#include "tests/pairing/swisssimulation.h"

namespace {

struct BursteinProperty : SwissSimulation, ::testing::WithParamInterface<BursteinEngine>
{
};

TEST_P(BursteinProperty, RandomTournamentsKeepTheAbsoluteRules)
{
    for (int seed = 1; seed <= OVRANDO_PROPERTY_RUNS; ++seed) {
        tournament(
            seed,
            [this, seed](Competition& comp) {
                comp.swsvariant = SWISS_BURSTEIN;
                comp.swissBurstAlg = GetParam();
                comp.byechoice = BYE_WEAKEST;
                comp.allowBottomUp = seed % 3 == 0;
                comp.allowSGLoss = seed % 4 == 1;
                comp.allowReFloating = seed % 5 == 2;
            },
            [this](int rd) { checkColourLimits(rd); });
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BursteinProperty, ::testing::Values(BURSTEIN_OVRANDO15, BURSTEIN_OVRANDO17),
    [](const ::testing::TestParamInfo<BursteinEngine>& i) {
        return i.param == BURSTEIN_OVRANDO15 ? std::string("Ovd15") : std::string("Ovd17");
    });

} // namespace
