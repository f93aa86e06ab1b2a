// The absolute rules of the Dutch system over random simulated tournaments
// paired by engine 15: results drawn by the simulation from the ratings,
// random absences and forfeits. Every round must pair every available player
// (one bye for an odd count), never repeat a pairing, never give a second
// pairing-allocated bye, keep every colour difference within two and every
// colour run within two (in the last round a pair with a colour breaker may
// break them), and pairing the same round again must give the same games.

#include "tests/pairing/swisssimulation.h"

namespace {

using DutchProperty = SwissSimulation;

TEST_F(DutchProperty, RandomTournamentsKeepTheAbsoluteRules)
{
    for (int seed = 1; seed <= 200; ++seed) {
        tournament(
            seed, [](Competition& comp) { comp.swissRtgAlg = 0; }, [this](int rd) { checkColourLimits(rd); });
        if (HasFatalFailure())
            return;
    }
}

} // namespace
