// A round-robin round of a large group paired through the pairing run, as the
// pairing command pairs it: the check of the earlier rounds, the session,
// the schedule and the forfeits of the players who sit the round out (one in
// twenty-five, on an absence entered for the round). The group of range(0)
// players has range(1) complete rounds before the one paired, so the cost of
// the check over the earlier rounds shows beside the rest.
//   taskset -c 2 build/release/bench/ovrando_bench --benchmark_filter=RoundRobinRound
// Counters: peak_MB (the process's peak resident size after the runs).
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/dialogform.h"
#include "pairing/pairingrun.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <random>
#include <sstream>

namespace {

void BM_RoundRobinRound(benchmark::State& state)
{
    AppObjects app { quietAppOptions() };
    // The run lists the forfeits it made; the benchmark's output is not the
    // place for them.
    std::ostringstream messages;
    app.consoleDialog().setConsole(&messages);
    const int players = int(state.range(0));
    const int before = int(state.range(1));
    Competition comp;
    comp.pairingsyst = SYSTEM_ROBIN;
    generate::competition(comp, players, before);
    CompGroup& g = *comp.groups.front();
    g.tgtrounds = before + 1;
    Plround& r = generate::addRound(g);
    std::mt19937 rng(1);
    for (auto _ : state) {
        state.PauseTiming();
        while (r.nrgames() > 0)
            r.remgame(r.nrgames() - 1);
        while (r.nrabsences() > 0)
            r.remabsence(r.nrabsences() - 1);
        for (int pl = 0; pl < players; ++pl)
            if (rng() % 25 == 0)
                generate::addAbsence(r, pl, ABS_DRAW_BYE);
        messages.str("");
        state.ResumeTiming();
        benchmark::DoNotOptimize(generateGames(g, before, { PairingOptions::realRun }));
    }
    state.counters["peak_MB"] = peakMB();
    app.consoleDialog().setConsole(nullptr);
}

// Also the last round of a 1,000-player cycle, the longest check of that size.
BENCHMARK(BM_RoundRobinRound)
    ->ArgsProduct({ { 1000, 5000 }, { 10, 100 } })
    ->Args({ 1000, 998 })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
