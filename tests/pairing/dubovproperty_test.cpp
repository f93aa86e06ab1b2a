// The absolute rules of the Dubov system over random simulated tournaments:
// no repeated pairing, no second pairing-allocated bye, every colour
// difference and colour run within two (a colour breaker of the last round
// excepted), every available player paired, and the same games when a round
// is paired again. Seeds vary the bye choice, the bottom-up pairing of the
// lower half and the choice of floaters by subsets.

#include "tests/pairing/swisssimulation.h"

namespace {

using DubovProperty = SwissSimulation;

TEST_F(DubovProperty, RandomTournamentsKeepTheAbsoluteRules)
{
    for (int seed = 1; seed <= OVRANDO_PROPERTY_RUNS; ++seed) {
        tournament(
            seed,
            [seed](Competition& comp) {
                comp.swsvariant = SWISS_DUBOV;
                // The bye of the remainder is the Dutch engines' own.
                comp.byechoice = seed % 5 == 0 ? BYE_DURING_PAIRING : BYE_WEAKEST;
                comp.allowBottomUp = seed % 3 == 0;
                comp.useDubovFloaters = seed % 4 != 1;
            },
            [this](int rd) { checkColourLimits(rd); });
        if (HasFatalFailure())
            return;
    }
}

} // namespace
