// The rating and performance-rating calculation of a large group. A step
// adds every game to both players' totals (a few expectancies each) and then
// computes every participant's performance and rating, so one step costs
// players x rounds; the number of steps is what the options decide. With the
// defaults there is one step; iterated ratings and independent performance
// ratings repeat it until the largest change is small enough (or the
// iteration limits end it), and TPR groups add one search of the results
// graph. The "steps" counter shows how the iterations grow with the group.
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "competition/competition.h"
#include "foundation/appobjects.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

enum Variant
{
    Defaults, // no rating iteration, hybrid performances: one step
    IteratedRatings, // full rating iteration, hybrid performances
    Independent, // independent performances, shifted to the mean rating in every step
    Unshifted, // independent performances without the shift: they drift, the limit ends them
    TprGroups, // independent performances by the adjustment formula in TPR groups
    Dynamic, // ratings game by game
};

void configure(Competition& c, int variant)
{
    switch (variant) {
    case IteratedRatings:
        c.ratingIteration = 1;
        break;
    case Independent:
        c.tprWePars = 0;
        c.adjAvgTPR = true;
        c.adjAvgTPRPerIter = true;
        break;
    case Unshifted:
        c.tprWePars = 0;
        break;
    case TprGroups:
        c.tprWePars = 0;
        c.tprFormula = 1;
        c.tprgroups = 1;
        break;
    case Dynamic:
        c.ratingIteration = 3;
        break;
    default:
        break;
    }
}

void ratings(benchmark::State& state)
{
    const int players = int(state.range(0));
    const int rounds = int(state.range(1));
    GeneratedTournament t(players, rounds);
    configure(t.comp, int(state.range(2)));
    t.app.settings().reportLimits = false; // an unstable end is logged, not shown
    CompGroup& g = *t.comp.groups[0];
    for (auto _ : state) {
        g.calcRating(0, rounds - 1, 0, -1, {});
        benchmark::DoNotOptimize(g.players.front()->tpr);
    }
    state.counters["players"] = players;
    state.counters["rounds"] = rounds;
    state.counters["steps"] = g.ratingSteps;
    state.counters["tprGroups"] = g.nrTprGroups;
}

void BM_RatingCalculation(benchmark::State& state)
{
    ratings(state);
}
BENCHMARK(BM_RatingCalculation)->Apply([](benchmark::internal::Benchmark* b) {
    for (int variant : { Defaults, IteratedRatings, Independent, Unshifted, TprGroups, Dynamic })
        for (int players : { 1000, 2500, 5000 })
            for (int rounds : { 5, 9, 13 })
                b->Args({ players, rounds, variant });
    b->ArgNames({ "players", "rounds", "variant" });
    b->Unit(benchmark::kMillisecond);
});

} // namespace
