// Engine 17 on groups of every size the program admits, up to 5,000
// players: an event of range(0) players over range(1) rounds (seed 1) is
// played round by round through the pairing run, as the pairing command
// runs it, and rounds 2, 3 and the last are measured, each
// with its wall time, its processor time and the process's peak resident
// size while it was paired (the peak is reset before the round). The early
// rounds have the largest score groups, the last round the longest
// histories. range(2) chooses the results: 0 as the simulation draws them
// from the ratings, 1 forfeit-heavy (a forfeit in one game of four, a
// player in twenty-five absent, most of them on a half-point bye).
//   taskset -c 2 build/rel/bench/ovrando_bench --benchmark_filter=Dutch17LargeGroup
// Counters per measured round N (2, 3, last): rN_s, rN_cpu_s, rN_MB; and
// failed_rounds. LARGEGROUP_TRACE set prints every round to stderr, each
// with its times and peak; LARGEGROUP_MATCHINGS set pairs every round by
// engine 17's matchings alone (the path a round takes whose search runs
// out), at every size; LARGEGROUP_SEED=N plays the event of seed N instead
// of seed 1 (its players, absences and results), to see how far another
// event's rounds stray from the first's:
//   LARGEGROUP_SEED=3 LARGEGROUP_TRACE=1 build/rel/bench/ovrando_bench
//   --benchmark_filter=Dutch17LargeGroup/5000/9/1
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/random.h"
#include "pairing/dutch17.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/generate.h"
#include "tests/pairing/swissrun.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <time.h>

namespace {

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Resets the process's peak resident size to its current size (Linux:
// /proc/self/clear_refs); false where the system does not allow it.
bool resetPeak()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    return bool(f.flush());
}

// The process's peak resident size in megabytes since the last reset.
double peakSinceResetMB()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return peakMB();
}

void addAbsences(Plround& r, int players, std::mt19937& rng)
{
    for (int pl = 0; pl < players; ++pl)
        if (rng() % 25 == 0)
            generate::addAbsence(r, pl, rng() % 4 == 0 ? ABS_NO_MSG : ABS_DRAW_BYE);
}

void BM_Dutch17LargeGroup(benchmark::State& state)
{
    AppObjects app { quietAppOptions() };
    const int players = int(state.range(0));
    const int rounds = int(state.range(1));
    const bool forfeits = state.range(2) != 0;
    const bool trace = std::getenv("LARGEGROUP_TRACE") != nullptr;
    const bool matchingOnly = Dutch17::matchingOnly;
    Dutch17::matchingOnly = std::getenv("LARGEGROUP_MATCHINGS") != nullptr;
    const char* seedVar = std::getenv("LARGEGROUP_SEED");
    const unsigned seed = seedVar ? unsigned(std::strtoul(seedVar, nullptr, 10)) : 1;
    for (auto _ : state) {
        Competition comp;
        comp.swissRtgAlg = DUTCH_OVRANDO17;
        CompGroup& g = *comp.groups.front();
        std::mt19937 rng(seed);
        generate::players(g, players, rng);
        g.initRanksAfterOpen();
        g.sortPairingNr();
        g.tgtrounds = rounds;
        theRandom().seed(seed);
        int failed = 0;
        for (int rd = 0; rd < rounds; ++rd) {
            Plround& r = generate::addRound(g);
            if (forfeits)
                addAbsences(r, players, rng);
            const bool measured = rd == 1 || rd == 2 || rd == rounds - 1;
            const bool peakKnown = (measured || trace) && resetPeak();
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = cpuSeconds();
            const bool ok = runSwissRound(g, rd);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double cpu = cpuSeconds() - cpuStart;
            failed += !ok;
            if (measured) {
                const std::string n = "r" + std::string(rd == rounds - 1 ? "last" : std::to_string(rd + 1));
                state.counters[n + "_s"] = s;
                state.counters[n + "_cpu_s"] = cpu;
                state.counters[n + "_MB"] = peakKnown ? peakSinceResetMB() : peakMB();
            }
            if (trace)
                std::fprintf(stderr, "%d players%s round %d: %.3f s (cpu %.3f s, peak %.1f MB)%s\n", players,
                    forfeits ? " forfeit-heavy" : "", rd + 1, s, cpu, peakKnown ? peakSinceResetMB() : peakMB(),
                    ok ? "" : " (failed)");
            r.simResult();
            if (forfeits)
                for (const auto& x : r.games)
                    if (rng() % 4 == 0)
                        x->reslt = rng() % 2 ? RES_FORF_WHITE_WINS : RES_FORF_BLACK_WINS;
        }
        state.counters["failed_rounds"] = failed;
    }
    Dutch17::matchingOnly = matchingOnly;
}

BENCHMARK(BM_Dutch17LargeGroup)
    ->ArgsProduct({ { 1000, 3000, 5000 }, { 9 }, { 0, 1 } })
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
