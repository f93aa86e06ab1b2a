// Applying a rating list to the players in mode 2: 5,000 players matched by
// ID against a list of 100,000 lines (every 20th line names a player), and a
// mode-1 import of 5,000 new players into an empty group, each line checked
// against the players already there for a similar one.
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=PlayerImport
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "exchange/importlist.h"
#include "exchange/playerimport.h"
#include "foundation/dialogform.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace {

// Both cases use this as the group size and as the count the import must report, so a run that
// matches or adds fewer players ends in an error and not in a plausible time.
constexpr int kImportPlayers = 5000;

void fillImportList(ImportList& list, int lines, int step)
{
    for (int i = 0; i < lines; ++i)
        list.addItem(std::to_string(i * step) + ";Player" + std::to_string(i) + ";" + std::to_string(1500 + i % 1000));
}

void BM_PlayerImportRatingList(benchmark::State& state)
{
    // Declared before app, so the stream outlives the application objects that were given its
    // address.
    std::ostringstream console;
    AppOptions o = quietAppOptions();
    o.console = &console;
    AppObjects app(o);
    ImportList list(';');
    fillImportList(list, kImportPlayers * 20, 1);
    ImportMapping map;
    map.column(ImportField::id) = 1;
    map.column(ImportField::rating) = 3;
    // Lines find their player by ID; the name column stays unmapped here.
    map.setMatch(ImportField::id, true);
    PlayerImportSettings set;
    LateEntryState late;
    for (auto _ : state) {
        state.PauseTiming();
        Competition c;
        CompGroup& g = *c.groups.front();
        g.reservePlayers(kImportPlayers);
        // The IDs run 0, 20, ... 99980, all within the list's 0 to 99999, so each player has
        // exactly one line and the other 95,000 lines find nobody.
        for (int i = 0; i < kImportPlayers; ++i)
            g.players[size_t(g.addplayer(false))]->playerId = std::to_string(i * 20);
        DialogForm->setNextAnswer(ImportAnswer::all);
        state.ResumeTiming();
        PlayerImport engine(c, map, ImportMode::appendData, set, late);
        const ImportRunResult r = engine.importFromFile(list);
        if (r.imported != kImportPlayers)
            state.SkipWithError("not every player was matched");
    }
}
BENCHMARK(BM_PlayerImportRatingList)->Unit(benchmark::kMillisecond);

void BM_PlayerImportNewPlayers(benchmark::State& state)
{
    std::ostringstream console;
    AppOptions o = quietAppOptions();
    o.console = &console;
    AppObjects app(o);
    ImportList list(';');
    fillImportList(list, kImportPlayers, 1);
    ImportMapping map;
    map.column(ImportField::id) = 1;
    map.column(ImportField::lastName) = 2;
    map.column(ImportField::rating) = 3;
    PlayerImportSettings set;
    LateEntryState late;
    for (auto _ : state) {
        state.PauseTiming();
        // A new competition per iteration keeps the group empty at the start; players left from
        // the iteration before would have the same IDs and names as the lines.
        Competition c;
        c.selection.groupItem = 0;
        DialogForm->setNextAnswer(ImportAnswer::all);
        state.ResumeTiming();
        PlayerImport engine(c, map, ImportMode::importPlayers, set, late);
        const ImportRunResult r = engine.importFromFile(list);
        if (r.imported != kImportPlayers)
            state.SkipWithError("not every player was added");
    }
}
BENCHMARK(BM_PlayerImportNewPlayers)->Unit(benchmark::kMillisecond);

} // namespace
