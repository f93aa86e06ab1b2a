// Simulated 100-player events whose late rounds the Dutch engine 15 once
// searched for seconds: a bracket above one that fails walked
// every split and transposition of its remainder, although every pass it
// could keep handed down a room already known to fail (or missed the
// quality target). The games of every round must stay exactly the ones the
// engine gave before that search was cut short, recorded in
// tests/data/pairing/dutch15_slowrounds.expected in the benchmark's dump
// form ("event seed/players/rounds round r: white-black ...").

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/random.h"
#include "records/game.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"
#include "tests/golden.h"
#include "tests/pairing/swissrun.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace {

struct SlowEvent
{
    int players, rounds;
    unsigned seed;
    int altseed; // the group's colour seed, as the recording drew it
};

// The event as the benchmark simulates it: rated players, the results drawn
// from the ratings.
struct Simulation
{
    explicit Simulation(const SlowEvent& e)
        : event(e)
        , g(*comp.groups.front())
    {
        comp.swissRtgAlg = DUTCH_OVRANDO15;
        g.altseed = e.altseed;
        std::mt19937 rng(e.seed);
        generate::players(g, e.players, rng);
        g.initRanksAfterOpen();
        g.sortPairingNr();
        g.tgtrounds = e.rounds;
        theRandom().seed(e.seed);
    }
    // Pairs round rd and draws its results; the round as a dump line.
    std::string round(int rd)
    {
        EXPECT_TRUE(pairSwissRound(g, rd).ok) << "seed " << event.seed << " round " << rd + 1;
        const Plround& r = *g.round(rd);
        std::ostringstream out;
        out << "event " << event.seed << '/' << event.players << '/' << event.rounds << " round " << rd + 1 << ':';
        for (const auto& x : r.games)
            out << ' ' << x->whitenr << '-' << x->blacknr;
        out << '\n';
        g.round(rd)->simResult();
        return out.str();
    }

    SlowEvent event;
    Competition comp;
    CompGroup& g;
};

std::string simulate(const SlowEvent& e)
{
    Simulation sim(e);
    std::string out;
    for (int rd = 0; rd < e.rounds; ++rd)
        out += sim.round(rd);
    return out;
}

std::string readText(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Dutch15SlowRounds : CompetitionTest
{
};

TEST_F(Dutch15SlowRounds, PairAsRecorded)
{
    // Slow before: round 12 and round 10, several seconds each in a
    // release build.
    const SlowEvent events[] = {
        { 100, 13, 34, 1 },
        { 100, 11, 42, 1 },
    };
    std::string actual;
    for (const SlowEvent& e : events)
        actual += simulate(e);
    EXPECT_TRUE(sameLines(actual, readText(goldenFile("pairing/dutch15_slowrounds.expected"))));
}

// A round that still searches for a long time in a sanitizer build (about a
// second in a release build): a limit of one second on the real clock stops
// it soon after the limit, with the time-out state and no game left. In a
// build fast enough to finish first, the round must then have finished
// within the limit's margin.
TEST_F(Dutch15SlowRounds, TimeLimitStopsTheSearchOnTheRealClock)
{
    Simulation sim({ 100, 12, 13, 1 });
    for (int rd = 0; rd < 11; ++rd)
        sim.round(rd);
    sim.comp.pairingTimeOut = 1;
    const auto start = std::chrono::steady_clock::now();
    const SwissRound res = pairSwissRound(sim.g, 11);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Half a second past the limit, and as much again for the slower
    // steps of a sanitizer build on a loaded machine.
    constexpr double margin = 1.0;
    EXPECT_LT(seconds, 1.0 + margin);
    if (res.ok)
        return;
    EXPECT_EQ(res.state, PS_TIMEOUT);
    // The engine reads a coarse clock, a few milliseconds behind.
    EXPECT_GE(seconds, 0.98);
    EXPECT_EQ(sim.g.round(11)->nrgames(), 0);
}

} // namespace
