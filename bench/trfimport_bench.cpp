// Reading a TRF file: 200 players with 100 and 999 complete rounds (the
// larger 2 MB), and a group of 1,000 and of 5,000 players (the most a group
// holds) after 11 rounds; each round paired at random with random results.
// rss_growth_mb: the peak resident memory of the first reading above the
// resident memory before it.
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=TrfImport
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "foundation/textbasics.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <unistd.h>

namespace {

constexpr int kPlayers = 200; // of the files of many rounds
constexpr int kRoundsOfLargeGroups = 11;

std::string trfFile(int players, int rounds)
{
    std::mt19937 rng(7);
    std::vector<std::string> entries(static_cast<size_t>(players));
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> order(static_cast<size_t>(players));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), rng);
        for (size_t k = 0; k + 1 < order.size(); k += 2) {
            static const char* const results[][2] = { { "1", "0" }, { "=", "=" }, { "0", "1" } };
            const auto& res = results[rng() % 3];
            entries[size_t(order[k])] += formatText("  %4d w %s", order[k + 1] + 1, res[0]);
            entries[size_t(order[k + 1])] += formatText("  %4d b %s", order[k] + 1, res[1]);
        }
    }
    std::string s = "012 Bench Open\r\nXXR " + std::to_string(rounds) + "\r\n";
    // The ratings stay within their four columns.
    for (int p = 0; p < players; ++p)
        s += formatText("001 %4d m    %-33s %4d %3s %11s %10s %4s %4s", p + 1, formatText("Player%d, P", p + 1),
                 2400 - p % 1400, "", "", "", "0.0", "0")
            + entries[size_t(p)] + "\r\n";
    return s;
}

void importFile(benchmark::State& state, int players, int rounds)
{
    std::ostringstream console;
    AppOptions o = quietAppOptions();
    o.console = &console;
    AppObjects app(o);
    const std::filesystem::path fn
        = std::filesystem::temp_directory_path() / ("ovrando_bench_trf_" + std::to_string(::getpid()) + ".trf");
    std::ofstream(fn, std::ios::binary) << trfFile(players, rounds);
    double growth = -1;
    for (auto _ : state) {
        const double before = statusMB("VmRSS");
        resetPeakRss();
        Competition c;
        if (!c.readCompTRF(fn.string(), {}))
            state.SkipWithError("the file was not read");
        benchmark::DoNotOptimize(c.groups.size());
        // The first reading's, taken from memory the process had not held.
        if (growth < 0)
            growth = statusMB("VmHWM") - before;
    }
    state.counters["rss_growth_mb"] = growth;
    std::error_code ec;
    std::filesystem::remove(fn, ec);
}

void BM_TrfImport(benchmark::State& state)
{
    importFile(state, kPlayers, int(state.range(0)));
}

void BM_TrfImportPlayers(benchmark::State& state)
{
    importFile(state, int(state.range(0)), kRoundsOfLargeGroups);
}

} // namespace

BENCHMARK(BM_TrfImport)->Arg(100)->Arg(999)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrfImportPlayers)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
