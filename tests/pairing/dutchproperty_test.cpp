// The absolute rules of the Dutch system over random simulated tournaments
// paired by engines 15 and 17: results drawn by the simulation from the
// ratings, random absences and forfeits. Every round must pair every
// available player (one bye for an odd count), never repeat a pairing, never
// give a second pairing-allocated bye, keep every colour difference within
// two and every colour run within two (in the last round a pair with a
// colour breaker may break them), and pairing the same round again must give
// the same games.

#include "tests/pairing/swisssimulation.h"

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

} // namespace
