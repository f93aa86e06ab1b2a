// Simulated Swiss tournaments paired by the Swiss engines other than Dutch
// (Dubov, Lim, Buchholz 70 and 150, Burstein 15 and 17) with their default
// options and the weakest player's bye: every round is ranked, paired
// (session, bye, engine, completion) and its results drawn by the simulation
// from the ratings. A round's time is all of that but the simulation.
//
// SWISS_TRACE set in the environment prints every round's time to stderr.
// Counters: max_round_s (the slowest round), slowest_round (its number),
// total_s and failed_rounds (rounds the engine could not pair):
//   taskset -c 0 build/rel/bench/ovrando_bench --benchmark_filter='Dubov|Lim|Buchholz|Burstein'
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/random.h"
#include "records/plround.h"
#include "records/swissengines.h"
#include "tests/competition/generate.h"
#include "tests/pairing/swissrun.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// An engine: its Swiss variant and, where the variant has several, the
// engine of that variant's option.
struct Engine
{
    const char* name;
    SwissVariant variant;
    const SwissEngine* engine; // null: the variant has one engine
};

void choose(Competition& comp, const Engine& e)
{
    comp.swsvariant = e.variant;
    if (e.engine)
        selectSwissEngine(comp, *e.engine);
}

// One event of range(0) players over range(1) rounds, drawn with seed
// range(2), paired by the engine e.
void runEvent(benchmark::State& state, const Engine& e)
{
    AppObjects app { quietAppOptions() };
    double maxRound = 0, total = 0;
    int slowest = 0, failed = 0;
    for (auto _ : state) {
        Competition comp;
        choose(comp, e);
        comp.byechoice = BYE_WEAKEST;
        CompGroup& g = *comp.groups.front();
        const auto seed = unsigned(state.range(2));
        std::mt19937 rng(seed);
        generate::players(g, int(state.range(0)), rng);
        g.initRanksAfterOpen();
        g.sortPairingNr();
        g.tgtrounds = int(state.range(1));
        theRandom().seed(seed);
        for (int rd = 0; rd < g.tgtrounds; ++rd) {
            const auto start = std::chrono::steady_clock::now();
            const bool ok = pairSwissRound(g, rd).ok;
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            failed += !ok;
            total += s;
            if (s > maxRound) {
                maxRound = s;
                slowest = rd + 1;
            }
            if (std::getenv("SWISS_TRACE"))
                std::fprintf(
                    stderr, "%s event %u round %d: %.3f s%s\n", e.name, seed, rd + 1, s, ok ? "" : " (failed)");
            g.round(rd)->simResult();
        }
    }
    state.counters["max_round_s"] = maxRound;
    state.counters["slowest_round"] = slowest;
    state.counters["total_s"] = total;
    state.counters["failed_rounds"] = failed;
}

const Engine kEngines[] = {
    { "Dubov", SWISS_DUBOV, nullptr },
    { "Lim", SWISS_LIM, nullptr },
    { "Buchholz70", SWISS_BUCHHOLZ, findSwissEngine(BUCHHOLZ_OVRANDO7) },
    { "Buchholz150", SWISS_BUCHHOLZ, findSwissEngine(BUCHHOLZ_OVRANDO15) },
    { "Burstein15", SWISS_BURSTEIN, findSwissEngine(BURSTEIN_OVRANDO15) },
    { "Burstein17", SWISS_BURSTEIN, findSwissEngine(BURSTEIN_OVRANDO17) },
};

const bool swissEnginesRegistered = [] {
    for (const Engine& e : kEngines)
        benchmark::RegisterBenchmark(
            (std::string("BM_") + e.name + "Event").c_str(), [&e](benchmark::State& s) { runEvent(s, e); })
            ->Args({ 100, 9, 1 })
            ->Args({ 100, 13, 1 })
            ->Args({ 1000, 9, 1 })
            ->Args({ 1000, 13, 1 })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    return true;
}();

} // namespace
