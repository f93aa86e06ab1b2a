// The Ranking list of the main window: making its source ranks the group
// once and picks the listed players; the window then reads the cells of the
// rows on screen. The per-round "Results" cells cost a pass over each round's
// games per row, which only the rows read pay.
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "competition/competition.h"
#include "competition/ranklayout.h"
#include "foundation/appobjects.h"
#include "shell/rankinglists.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <string>

namespace rankinglist_bench {

// The default layout (14 columns), or with the per-round "Results" columns
// and the "Criteria" columns added.
void rankingList(benchmark::State& state, bool multiColumns)
{
    const int players = int(state.range(0));
    const int rounds = int(state.range(1));
    GeneratedTournament t(players, rounds);
    if (multiColumns) {
        t.comp.rankLayouts[0]->addField(rcol::Results);
        t.comp.rankLayouts[0]->addField(rcol::Criteria);
    }
    CompGroup* g = t.comp.groups[0].get();
    for (auto _ : state) {
        auto list = makeRankingList(t.comp, g, rounds - 1, 0, -1, -1);
        // The rows a window shows on one screen.
        for (int r = 0; r < 40 && r < list->rowCount(); ++r)
            for (int c = 0; c < int(list->columns().size()); ++c)
                benchmark::DoNotOptimize(list->cell(r, c));
    }
    state.counters["players"] = players;
    state.counters["rounds"] = rounds;
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int players : { 1000, 5000 })
        b->Args({ players, 13 });
    b->Unit(benchmark::kMillisecond);
}

void BM_RankingList(benchmark::State& state)
{
    rankingList(state, false);
}
BENCHMARK(BM_RankingList)->Apply(sizes);

void BM_RankingListResultsAndCriteria(benchmark::State& state)
{
    rankingList(state, true);
}
BENCHMARK(BM_RankingListResultsAndCriteria)->Apply(sizes);

} // namespace rankinglist_bench
