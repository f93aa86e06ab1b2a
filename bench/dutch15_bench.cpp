// Simulated Swiss tournaments paired by the native Dutch engines 15 and 17
// with the default options: every round is ranked, paired (session, bye, engine,
// completion) and its results drawn by the simulation from the ratings. A
// round's time is all of that but the simulation.
//
// DUTCH15_TRACE set in the environment prints every round's time to stderr;
// DUTCH15_DUMP=file appends every round's games to file.
// Counters: max_round_s (the slowest round), max_round_cpu_s (the most
// processor time a round took), slowest_round (the slowest round's number),
// total_s, failed_rounds (rounds the engine could not pair) and peak_MB (the
// process's peak resident size; meaningful when the benchmark runs alone):
//   taskset -c 0 build/rel/bench/ovrando_bench --benchmark_filter=Dutch15
//   taskset -c 0 build/rel/bench/ovrando_bench --benchmark_filter=Dutch17
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/appobjects.h"
#include "foundation/random.h"
#include "records/game.h"
#include "records/plround.h"
#include "tests/competition/generate.h"
#include "tests/pairing/swissrun.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

struct EventTimes
{
    double maxRound = 0;
    int slowest = 0;
    double total = 0;
    int failed = 0;
    double maxCpu = 0; // the most processor time of a round
};

// The calling thread's processor time: on a loaded machine the wall clock
// also counts the time other processes took.
double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// alg: the competition's swissRtgAlg (engine 15 or 17).
EventTimes simulateEvent(DutchEngine alg, int players, int rounds, unsigned seed)
{
    Competition comp;
    comp.swissRtgAlg = alg;
    CompGroup& g = *comp.groups.front();
    std::mt19937 rng(seed);
    generate::players(g, players, rng);
    g.initRanksAfterOpen();
    g.sortPairingNr();
    g.tgtrounds = rounds;
    theRandom().seed(seed);
    EventTimes t;
    for (int rd = 0; rd < rounds; ++rd) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        const bool ok = pairSwissRound(g, rd).ok;
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = threadCpuSeconds() - cpuStart;
        t.maxCpu = std::max(t.maxCpu, cpu);
        t.failed += !ok;
        t.total += s;
        if (s > t.maxRound) {
            t.maxRound = s;
            t.slowest = rd + 1;
        }
        if (std::getenv("DUTCH15_TRACE"))
            std::fprintf(
                stderr, "event %u round %d: %.3f s (cpu %.3f s)%s\n", seed, rd + 1, s, cpu, ok ? "" : " (failed)");
        if (const char* dump = std::getenv("DUTCH15_DUMP")) {
            // Every round's games, to compare the pairings of two builds.
            if (FILE* f = std::fopen(dump, "a")) {
                const Plround& r = *g.round(rd);
                std::fprintf(f, "event %u/%d/%d round %d:", seed, players, rounds, rd + 1);
                for (int k = 0; k < r.nrgames(); ++k)
                    std::fprintf(f, " %d-%d", r.games[size_t(k)]->whitenr, r.games[size_t(k)]->blacknr);
                std::fprintf(f, "\n");
                std::fclose(f);
            }
        }
        g.round(rd)->simResult();
    }
    return t;
}

void report(benchmark::State& state, const EventTimes& t)
{
    state.counters["max_round_s"] = t.maxRound;
    state.counters["max_round_cpu_s"] = t.maxCpu;
    state.counters["slowest_round"] = t.slowest;
    state.counters["total_s"] = t.total;
    state.counters["failed_rounds"] = t.failed;
    state.counters["peak_MB"] = peakMB();
}

// One event of range(0) players over range(1) rounds, drawn with seed
// range(2), paired by the engine of swissRtgAlg alg.
template <DutchEngine alg> void dutchEvent(benchmark::State& state)
{
    AppObjects app { quietAppOptions() };
    EventTimes t;
    for (auto _ : state)
        t = simulateEvent(alg, int(state.range(0)), int(state.range(1)), unsigned(state.range(2)));
    report(state, t);
}

void BM_Dutch15Event(benchmark::State& state)
{
    dutchEvent<DUTCH_OVRANDO15>(state);
}

void BM_Dutch17Event(benchmark::State& state)
{
    dutchEvent<DUTCH_OVRANDO17>(state);
}

// The events both engines are timed on.
void events(benchmark::internal::Benchmark* b)
{
    for (const auto& a : std::vector<std::vector<int64_t>> { { 100, 9, 1 }, { 100, 13, 1 }, { 1000, 9, 1 },
             { 1000, 13, 1 }, { 5000, 9, 1 }, { 5000, 13, 1 }, { 1000, 9, 10 } })
        b->Args(a);
    b->Unit(benchmark::kSecond)->Iterations(1);
}

BENCHMARK(BM_Dutch15Event)->Apply(events);
BENCHMARK(BM_Dutch17Event)->Apply(events);

int envInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

// Whether the scan runs event e: DUTCH15_EVENTS=a,b,c (a comma list) picks a
// few events of the scan to time or dump alone; unset, every event runs. An
// event can pair otherwise alone than within the whole scan: its group draws
// its colour seed (altseed) before the event's seed is set, from what the
// events run before it left in the generator.
bool scanRuns(int e)
{
    const char* only = std::getenv("DUTCH15_EVENTS");
    if (!only)
        return true;
    for (const char* p = only; *p;) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p)
            break;
        if (v == e)
            return true;
        p = *end == ',' ? end + 1 : end;
    }
    return false;
}

// range(0) events of 1,000 players with 9 to 13 rounds: the slowest round
// over all of them (slowest_event: its seed). DUTCH15_PLAYERS and
// DUTCH15_SCAN set another player count and number of events (to look for
// slow rounds in smaller events).
template <DutchEngine alg> void dutchManyEvents(benchmark::State& state)
{
    AppObjects app { quietAppOptions() };
    EventTimes worst;
    int worstEvent = 0;
    for (auto _ : state)
        for (int e = 1; e <= envInt("DUTCH15_SCAN", int(state.range(0))); ++e) {
            if (!scanRuns(e))
                continue;
            const EventTimes t = simulateEvent(alg, envInt("DUTCH15_PLAYERS", 1000), 9 + e % 5, unsigned(e));
            worst.failed += t.failed;
            worst.maxCpu = std::max(worst.maxCpu, t.maxCpu);
            worst.total += t.total;
            if (t.maxRound > worst.maxRound) {
                worst.maxRound = t.maxRound;
                worst.slowest = t.slowest;
                worstEvent = e;
            }
        }
    report(state, worst);
    state.counters["slowest_event"] = worstEvent;
}

void BM_Dutch15ManyEvents(benchmark::State& state)
{
    dutchManyEvents<DUTCH_OVRANDO15>(state);
}

void BM_Dutch17ManyEvents(benchmark::State& state)
{
    dutchManyEvents<DUTCH_OVRANDO17>(state);
}

BENCHMARK(BM_Dutch15ManyEvents)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Dutch17ManyEvents)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
