// The absolute rules of the Lim system over random simulated tournaments:
// no repeated pairing, no second pairing-allocated bye, every colour
// difference and colour run within two (a colour breaker of the last round
// excepted), every available player paired, and the same games when a round
// is paired again. Seeds vary the bye choice and the bottom-up pairing of the
// lower half.

#include "tests/pairing/swisssimulation.h"

namespace {

using LimProperty = SwissSimulation;

TEST_F(LimProperty, RandomTournamentsKeepTheAbsoluteRules)
{
    for (int seed = 1; seed <= OVRANDO_PROPERTY_RUNS; ++seed) {
        tournament(
            seed,
            [seed](Competition& comp) {
                comp.swsvariant = SWISS_LIM;
                // The bye of the remainder is the Dutch engines' own.
                comp.byechoice = seed % 5 == 0 ? BYE_DURING_PAIRING : BYE_WEAKEST;
                comp.allowBottomUp = seed % 3 == 0;
            },
            [this](int rd) { checkColourLimits(rd); });
        if (HasFatalFailure())
            return;
    }
}

} // namespace
