// Simulated Swiss tournaments paired by the Burstein engines 15 and 17 with
// their default options and the weakest player's bye: every round is ranked,
// paired (session, bye, engine, completion) and its results drawn by the
// simulation from the ratings. A round's time is all of that but the
// simulation.
//
// SWISS_TRACE set in the environment prints every round's time to stderr.
// Counters: max_round_s (the slowest round), slowest_round (its number),
// total_s and failed_rounds (rounds the engine could not pair):
//   taskset -c 0 build/rel/bench/ovrando_bench --benchmark_filter='Burstein'
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/random.h"
#include "records/plround.h"
#include "tests/competition/generate.h"
#include "tests/pairing/swissrun.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// One event of range(0) players over range(1) rounds, drawn with seed
// range(2), paired by the Burstein engine `engine` (swissBurstAlg).
void runEvent(benchmark::State& state, int engine)
{
    AppObjects app { quietAppOptions() };
    double maxRound = 0, total = 0;
    int slowest = 0, failed = 0;
    for (auto _ : state) {
        Competition comp;
        comp.swsvariant = SWISS_BURSTEIN;
        comp.swissBurstAlg = engine;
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
                    stderr, "engine %d event %u round %d: %.3f s%s\n", engine, seed, rd + 1, s, ok ? "" : " (failed)");
            g.round(rd)->simResult();
        }
    }
    state.counters["max_round_s"] = maxRound;
    state.counters["slowest_round"] = slowest;
    state.counters["total_s"] = total;
    state.counters["failed_rounds"] = failed;
}

void BM_Burstein15Event(benchmark::State& state)
{
    runEvent(state, 0);
}

void BM_Burstein17Event(benchmark::State& state)
{
    runEvent(state, 2);
}

BENCHMARK(BM_Burstein15Event)
    ->Args({ 100, 9, 1 })
    ->Args({ 100, 13, 1 })
    ->Args({ 1000, 9, 1 })
    ->Args({ 1000, 13, 1 })
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(BM_Burstein17Event)
    ->Args({ 100, 9, 1 })
    ->Args({ 100, 13, 1 })
    ->Args({ 1000, 9, 1 })
    ->Args({ 1000, 13, 1 })
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
