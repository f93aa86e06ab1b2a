// A report shown on screen (Reports > To screen): written for the screen,
// read into the report window and painted once, as the windowed program
// does, on a generated group after 5 rounds. The cross table by position has
// a cell per pair of players, the largest text a report shows; the standings
// one row per player. Counters: file_MB (the text shown) and peak_MB (the
// peak resident memory while the report is made and shown, above the
// resident memory before; the peak is reset first through
// /proc/self/clear_refs). The window runs on Qt's headless platform.
//   build/release/bench/ovrando_bench --benchmark_filter=ReportToScreen
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "bench/qtbenchapp.h"
#include "competition/competition.h"
#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "reports/ui/qtreportfrontend.h"
#include "reports/ui/screenreportwindow.h"

#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace screenreport_bench {

constexpr int kRounds = 5;

// The generated tournament with its last round selected.
GeneratedTournament& tournament(int players)
{
    GeneratedTournament& t = keptTournament(players, kRounds);
    t.comp.selection.groupItem = 0;
    t.comp.selection.roundItem = kRounds - 1;
    return t;
}

void toScreen(benchmark::State& state, int content, const std::vector<int>& values)
{
    benchApplication();
    GeneratedTournament& t = tournament(int(state.range(0)));
    QtReportFrontEnd fe([&t]() -> Competition& { return t.comp; }, nullptr);
    ScreenReportWindow& w = fe.screenWindow();
    double fileMB = 0;
    double peak = 0;
    for (auto _ : state) {
        const double before = statusMB("VmRSS");
        resetPeakRss();
        QTimer::singleShot(0, &w, [&w, &fileMB] {
            double bytes = 0;
            for (const std::string& line : w.lines)
                bytes += double(line.size() + 1);
            fileMB = bytes / (1024.0 * 1024.0);
            // The window painted with the rows in sight.
            benchmark::DoNotOptimize(w.grab());
            w.button("CloseButton")->click();
        });
        if (!Reporter::Report(t.comp, fe, RD_SCREEN, content, values))
            state.SkipWithError("the report was not shown");
        peak = std::max(peak, statusMB("VmHWM") - before);
    }
    state.counters["players"] = double(state.range(0));
    state.counters["file_MB"] = fileMB;
    state.counters["peak_MB"] = peak;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
}

void BM_ReportToScreenCrosstable(benchmark::State& state)
{
    std::vector<int> values(size_t(reportContentValueCount(RC_CROSSTABLE)), 0);
    values[size_t(RV_CROSSTABLE_ORDER)] = 3;
    toScreen(state, RC_CROSSTABLE, values);
}
BENCHMARK(BM_ReportToScreenCrosstable)->Apply(sizes);

void BM_ReportToScreenRanking(benchmark::State& state)
{
    std::vector<int> values(size_t(reportContentValueCount(RC_RANKING)), 0);
    values[size_t(RV_RANKING_CATEGORY)] = -1;
    values[size_t(RV_RANKING_PERIOD)] = -1;
    toScreen(state, RC_RANKING, values);
}
BENCHMARK(BM_ReportToScreenRanking)->Apply(sizes);

} // namespace screenreport_bench
