// The bipartite colour matching the Dutch engines ask at every power check:
// one engine kept from call to call (as the engines hold it) against a new
// engine per call (buffers allocated every time), on dense random halves of
// range(0) players each, counted up to a target of all of them.
//   build/rel/bench/ovrando_bench --benchmark_filter=ColourMatching
#include "pairing/matching.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

std::vector<char> denseHalves(int n)
{
    std::mt19937 rng(1);
    std::vector<char> adj(size_t(n * n));
    for (char& a : adj)
        a = rng() % 4 != 0; // three in four pairs compatible
    return adj;
}

void BM_ColourMatchingReused(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<char> adj = denseHalves(n);
    BipartiteMatching engine;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.run(
            n, n, [&](int i, int j) { return adj[size_t(i * n + j)] != 0; }, n));
}

void BM_ColourMatchingFresh(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<char> adj = denseHalves(n);
    for (auto _ : state) {
        BipartiteMatching engine;
        benchmark::DoNotOptimize(engine.run(
            n, n, [&](int i, int j) { return adj[size_t(i * n + j)] != 0; }, n));
    }
}

BENCHMARK(BM_ColourMatchingReused)->Arg(8)->Arg(40);
BENCHMARK(BM_ColourMatchingFresh)->Arg(8)->Arg(40);

} // namespace
