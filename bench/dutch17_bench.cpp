// Rounds the Dutch engines once searched for a minute or more: a late round
// of a 23-player event whose merged last bracket walked every split and
// transposition of remainders no pass could complete, and late rounds of
// events with a forfeit every few games. The cases are the reference
// engine's (tests/data/pairing/reference), imported and paired as the
// script command PAIR does it; a run is the import and the pairing.
//   taskset -c 0 build/rel/bench/ovrando_bench --benchmark_filter=Dutch17Round
//   taskset -c 0 build/rel/bench/ovrando_bench --benchmark_filter=Dutch15Round
// BM_Dutch15RoundScan pairs, with engine 15, every hNN.trf below the folder
// DUTCH15_ROUNDS_DIR (the histories scripts/compare-reference.sh keeps, NN
// the round to pair), e.g. after FORFEITS=2-5 SLOW=0 of that script.
// DUTCH15_STEPS sets the engine's step budget (Dutch15::searchSteps).
// BM_Dutch17RoundScan does the same with engine 17 below DUTCH17_ROUNDS_DIR
// (large forfeit-heavy rounds, which its matchings pair). The largest of
// them come from events of 600 to 800 players with a forfeit every few
// games, kept whole:
//   MINPLAYERS=600 MAXPLAYERS=800 FORFEITS=2-5 SLOW=0 ENGINES=ovd17
//   WORK=build/bigrounds scripts/compare-reference.sh 20, then
//   DUTCH17_ROUNDS_DIR=build/bigrounds taskset -c 0
//   build/rel/bench/ovrando_bench --benchmark_filter=Dutch17RoundScan
// Their slowest rounds are those whose search runs out of its step budget
// before the matchings pair them.
// Counters: max_round_s (the slowest round), slowest (its file, by its
// position in the sorted list), rounds, failed_rounds (not paired).
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/dutch15.h"
#include "pairing/pairingoptions.h"
#include "pairing/pairingrun.h"
#include "records/plround.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct RoundCase
{
    const char* name; // tests/data/pairing/reference/<name>.trf
    int round; // from 1
};

// Imports file and pairs its round rd (from 1) with the engine of
// swissRtgAlg alg; 0 paired, 1 not paired, -1 the file does not load.
int pairFile(const std::string& file, int rd, DutchEngine alg)
{
    Competition comp;
    comp.groups.clear();
    if (!comp.readCompTRF(file, {}))
        return -1;
    comp.swissRtgAlg = alg;
    comp.fideMode = false;
    CompGroup& g = *comp.groups.front();
    comp.actGroup = 0;
    if (rd == g.nrrounds() + 1)
        g.addround(true);
    if (rd != g.nrrounds())
        return -1;
    comp.selection.roundItem = comp.selection.roundRow = rd - 1;
    g.round(rd - 1)->remfree();
    return generateGames(g, rd - 1, { PairingOptions::realRun }) ? 0 : 1;
}

void pairRound(benchmark::State& state, const RoundCase& c, DutchEngine alg)
{
    AppObjects app { quietAppOptions() };
    const std::string file = std::string(OVRANDO_TEST_DATA) + "/pairing/reference/" + c.name + ".trf";
    for (auto _ : state) {
        const int r = pairFile(file, c.round, alg);
        if (r < 0) {
            state.SkipWithError("the case does not load");
            return;
        }
        if (r > 0)
            state.SkipWithError("no pairing");
    }
}

const RoundCase kCases[] = {
    { "p23_r11_g28", 11 },
    // A small forfeit-heavy round whose search does not finish: it stops at
    // the small rounds' step budget and the matchings pair it.
    { "p45_r12_forfeits", 12 },
};

// Engine 15 on the forfeit rounds: the search stops at its step budget.
const RoundCase kForfeitCases[] = {
    { "p63_r12_forfeits", 12 },
    { "p23_r10_forfeits", 10 },
    { "p33_r11_forfeits", 11 },
    { "p30_r12_forfeits", 12 },
    { "p25_r11_forfeits", 11 },
    { "p61_r08_forfeits", 8 },
    { "p41_r12_forfeits", 12 },
    { "p31_r09_forfeits", 9 },
    { "p15_r10_forfeits", 10 },
};

void scanRounds(benchmark::State& state, DutchEngine alg, const char* dirVariable)
{
    AppObjects app { quietAppOptions() };
    const char* dir = std::getenv(dirVariable);
    if (!dir) {
        state.SkipWithError((std::string(dirVariable) + " is not set").c_str());
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.size() == 7 && n[0] == 'h' && n.ends_with(".trf"))
            files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    if (const char* steps = std::getenv("DUTCH15_STEPS"))
        Dutch15::searchSteps = std::atoll(steps);
    double slowest = 0;
    int which = -1, failed = 0;
    for (auto _ : state)
        for (size_t k = 0; k < files.size(); ++k) {
            const auto start = std::chrono::steady_clock::now();
            const int r = pairFile(files[k].string(), std::atoi(files[k].filename().string().c_str() + 1), alg);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            failed += r != 0;
            if (std::getenv("DUTCH15_TRACE"))
                std::fprintf(stderr, "%s: %.3f s%s\n", files[k].c_str(), s, r == 0 ? "" : " (not paired)");
            if (s > slowest) {
                slowest = s;
                which = int(k);
            }
        }
    state.counters["max_round_s"] = slowest;
    state.counters["slowest"] = which;
    state.counters["rounds"] = double(files.size());
    state.counters["failed_rounds"] = failed;
}

const bool registered = [] {
    for (const RoundCase& c : kCases)
        benchmark::RegisterBenchmark((std::string("BM_Dutch17Round/") + c.name).c_str(), [&c](benchmark::State& s) {
            pairRound(s, c, DUTCH_OVRANDO17);
        })->Unit(benchmark::kMillisecond);
    for (const RoundCase& c : kForfeitCases)
        benchmark::RegisterBenchmark((std::string("BM_Dutch15Round/") + c.name).c_str(),
            [&c](benchmark::State& s) { pairRound(s, c, DUTCH_OVRANDO15); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::RegisterBenchmark(
        "BM_Dutch15RoundScan", [](benchmark::State& s) { scanRounds(s, DUTCH_OVRANDO15, "DUTCH15_ROUNDS_DIR"); })
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(
        "BM_Dutch17RoundScan", [](benchmark::State& s) { scanRounds(s, DUTCH_OVRANDO17, "DUTCH17_ROUNDS_DIR"); })
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    return true;
}();

} // namespace
