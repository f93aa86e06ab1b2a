// The main window's lists of a large group: filling the player list (making
// its source and reading the rows a window shows first) and switching to
// another round (making the games and absences sources of that round and
// reading their first rows). With a player card that shows figures of the
// standings, each of the two round lists ranks the group on the rounds
// before the round.
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/appobjects.h"
#include "records/plround.h"
#include "shell/mainlists.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <string>

namespace mainlists_bench {

constexpr int kPlayers = 5000;
constexpr int kRounds = 13;
constexpr int kRowsOnScreen = 40;

void readRows(const ListSource& list)
{
    const int cols = int(list.columns().size());
    for (int r = 0; r < kRowsOnScreen && r < list.rowCount(); ++r)
        for (int c = 0; c < cols; ++c) {
            std::string s = list.cell(r, c);
            benchmark::DoNotOptimize(s);
        }
}

// The default player-list layout, 5,000 players.
void BM_MainListPlayerFill(benchmark::State& state)
{
    GeneratedTournament t(kPlayers, kRounds);
    CompGroup& g = *t.comp.groups[0];
    for (auto _ : state) {
        const auto list = makePlayerList(t.comp, &g);
        readRows(*list);
    }
}
BENCHMARK(BM_MainListPlayerFill)->Unit(benchmark::kMillisecond);

// Alternately round 7 and round 13 of 13; with a ranking card the players'
// number, name, rank, score and actual rating. bothLists: the games and the
// absences list, else the games list alone (the window refills the list on
// screen).
void roundSwitch(benchmark::State& state, bool rankingCard, bool bothLists)
{
    GeneratedTournament t(kPlayers, kRounds);
    if (rankingCard) {
        t.comp.plLayout.clearLayout();
        for (int type : { 1, 0, 7, 8, 14 })
            t.comp.plLayout.addField(type);
    }
    CompGroup& g = *t.comp.groups[0];
    int rd = 6;
    for (auto _ : state) {
        rd = rd == 6 ? kRounds - 1 : 6;
        Plround* round = g.rounds[size_t(rd)].get();
        const auto games = makeGameList(t.comp, round);
        readRows(*games);
        if (bothLists)
            readRows(*makeAbsenceList(t.comp, round));
    }
}

void BM_MainListRoundSwitch(benchmark::State& state)
{
    roundSwitch(state, false, true);
}
BENCHMARK(BM_MainListRoundSwitch)->Unit(benchmark::kMillisecond);

void BM_MainListRoundSwitchRankingCard(benchmark::State& state)
{
    roundSwitch(state, true, state.range(0) == 2);
}
BENCHMARK(BM_MainListRoundSwitchRankingCard)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace mainlists_bench
