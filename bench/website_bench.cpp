// The web site of a large Swiss written locally with every page kind on:
// the ranking, round, cross-table, progress, colour-chart, pairing and
// ranking-kind pages, a page per player and a viewer page and game file per
// game. Each page is written through its own file as it is made, so the
// run's memory must stay flat however many pages there are: the counter
// runMB is what the run added to the process's peak memory, and it should
// not grow from the small case to the large one.
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "exchange/website.h"
#include "exchange/webviewer.h"
#include "foundation/appobjects.h"
#include "tests/competition/generate.h"
#include "tests/exchange/site/everypagekind.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void websiteOfSwiss(benchmark::State& state)
{
    const int players = int(state.range(0));
    const int rounds = 11;
    const std::filesystem::path site = std::filesystem::temp_directory_path() / "ovrando-website-bench";
    AppObjects app { quietAppOptions() };
    Competition comp;
    generate::competition(comp, players, rounds);
    comp.addPeriod();
    for (const auto& rd : comp.groups[0]->rounds)
        for (const auto& game : rd->games)
            game->movelist.addLine("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7");
    WebValues values;
    everyPageKind(values);
    values.baseDirectory = site.string();
    WebTexts texts;
    WebViewerSet viewers;
    viewers.add(std::make_unique<WebViewer>(std::string(OVRANDO_INSTALL_DIR) + "/Viewers/Chess"));
    const double before = peakMB();
    size_t files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(site);
        std::filesystem::create_directories(site);
        state.ResumeTiming();
        WebSiteGenerator gen(comp, values, texts, viewers, OVRANDO_INSTALL_DIR);
        gen.pauseMs = 0;
        SilentWebProgress progress;
        if (!gen.generate(progress))
            state.SkipWithError("the run stopped");
        state.PauseTiming();
        files = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(site))
            files += e.is_regular_file() ? 1 : 0;
        state.ResumeTiming();
    }
    std::filesystem::remove_all(site);
    state.counters["players"] = players;
    state.counters["files"] = double(files);
    state.counters["peakMB"] = peakMB();
    state.counters["runMB"] = peakMB() - before;
}

} // namespace

// The small case first: its run sets the peak that the large one must not
// raise by much more than its bigger competition.
BENCHMARK(websiteOfSwiss)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
