// The standings sort of a large group: every tie group is sorted on the
// criterion being applied only, so the cost is one sort of all players by
// score plus sorts of ever smaller tie groups; the quicksort compares each
// member of a run of equal values with its pivot, so a tie group of k
// players on one criterion costs up to k * k / 2 comparisons.
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "foundation/appobjects.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace {

// The process-wide objects without files: no settings file, no data files,
// no log.
struct Quiet
{
    Quiet()
        : dir(std::filesystem::temp_directory_path() / "ovrando_bench")
    {
        std::filesystem::create_directories(dir);
        app = std::make_unique<AppObjects>(quietAppOptions(dir.string()));
    }
    std::filesystem::path dir;
    std::unique_ptr<AppObjects> app;
};

// A group of n players after `rounds` rounds of a Swiss event: scores in
// half points, Buchholz and Sonneborn-Berger values that tie now and then,
// ratings from 1200 to 2700 with a share of unrated players.
void fill(CompGroup& g, int n, int rounds)
{
    std::mt19937 rng(2024);
    std::binomial_distribution<int> halfPoints(2 * rounds, 0.5);
    for (int i = 0; i < n; ++i) {
        Player& p = *g.players[size_t(g.addplayer(false))];
        p.score = halfPoints(rng) / 2.0;
        p.bhlz = p.score * rounds / 2 + double(rng() % 21) / 2;
        p.sb = double(rng() % 161) / 4;
        p.actrating = rng() % 10 == 0 ? 0 : 1200 + double(rng() % 1500);
    }
}

void BM_StandingsSortDefaultOrder(benchmark::State& state)
{
    static Quiet quiet;
    Competition comp;
    CompGroup& g = *comp.groups.front();
    fill(g, int(state.range(0)), 13);
    for (auto _ : state) {
        g.sortranking(comp.mainorder);
        benchmark::DoNotOptimize(g.ranking.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StandingsSortDefaultOrder)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
