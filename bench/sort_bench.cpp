// Sorting texts with many ties: the quicksort compares every element of a
// run of equal keys with its pivot, so n equal texts cost about n * n / 2
// comparisons and the cost of one comparison decides.
#include "foundation/qsort.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Federation names as a national competition has them: 80 % one non-ASCII
// name, the rest spread over a few dozen others.
std::vector<std::string> federationNames(int n)
{
    static const char* const others[] = { "Deutschland", "Österreich", "Schweiz", "Česko", "Slovensko", "Polska",
        "Magyarország", "España", "France", "Italia", "Türkiye", "Ísland", "Norge", "Danmark", "Sverige", "Suomi",
        "Eesti", "Latvija", "Lietuva", "România", "България", "Hrvatska", "Slovenija", "België", "Nederland",
        "Luxembourg", "Côte d'Ivoire", "Ελλάδα", "Україна", "Србија", "Shqipëria", "Éire" };
    std::mt19937 rng(2024);
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
        if (rng() % 5 != 0)
            names.emplace_back("Österreich");
        else
            names.emplace_back(others[rng() % std::size(others)]);
    }
    return names;
}

void sortNames(benchmark::State& state, const std::vector<std::string>& names)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> v = names;
        state.ResumeTiming();
        StringSortable s(v);
        Qsorter::qsort(s, 0, 0, 0, static_cast<int>(v.size()) - 1);
        benchmark::DoNotOptimize(v.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}

void BM_SortFederationsHeavyTies(benchmark::State& state)
{
    sortNames(state, federationNames(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SortFederationsHeavyTies)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SortEqualNames(benchmark::State& state)
{
    sortNames(state, std::vector<std::string>(static_cast<size_t>(state.range(0)), "Müller-Lüdenscheidt, Jürgen"));
}
BENCHMARK(BM_SortEqualNames)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
