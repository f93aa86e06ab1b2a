// Opening a pairing session on a large group: the opponent table is players
// squared cells, each given its pair level and colour preference, so the
// set-up grows with the square of the players; the histories of the earlier
// rounds add players x rounds. The group is ranked once beforehand, as the
// pairing run ranks it before it opens the session.
//
// The counter peak_MB is the process's peak resident size after the runs;
// it means the session's memory only when this benchmark runs alone:
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=PairingSession
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "competition/competition.h"
#include "foundation/appobjects.h"
#include "pairing/pairings.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sys/resource.h>

namespace {

struct SessionTournament : GeneratedTournament
{
    SessionTournament(int players, int rounds)
        : GeneratedTournament(players, rounds)
    {
        CompGroup& g = *comp.groups[0];
        g.addround(false);
        g.calcranking(rounds - 1, {}, comp.getPairingOrder(), -1);
    }
};

// A real run's session with the bye dummy, as the pairing of the next round
// opens it.
void BM_PairingSessionOpen(benchmark::State& state)
{
    const int players = int(state.range(0));
    const int rounds = int(state.range(1));
    SessionTournament t(players, rounds);
    CompGroup& g = *t.comp.groups[0];
    for (auto _ : state) {
        Pairings pt(g, { PairingOptions::addByeDummy, PairingOptions::realRun }, nullptr, false, rounds);
        benchmark::DoNotOptimize(pt.nravail());
    }
    state.counters["players"] = players;
    state.counters["rounds"] = rounds;
    state.counters["peak_MB"] = peakMB();
}

BENCHMARK(BM_PairingSessionOpen)->Args({ 1000, 12 })->Args({ 5000, 12 })->Unit(benchmark::kMillisecond);

} // namespace
