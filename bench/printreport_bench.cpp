// The full standings sent to the printer (Reports > To printer > Ranking >
// Full) and printed into a PDF file through Qt, on a generated group after 5
// rounds: written as the printer's text, then laid out on A4 pages in the
// program's default font. The long-names cases give every player a name
// wider than the name column, which the printer cuts to whole letters
// before the next column. Counters: pages and peak_MB (the peak resident
// memory while the report is written and printed, above the resident
// memory before; the peak is reset first through /proc/self/clear_refs).
// Qt runs on its headless platform.
//   build/release/bench/ovrando_bench --benchmark_filter=ReportToPrinter
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "bench/qtbenchapp.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "records/ui/qtnamecardcanvas.h"
#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "reports/ui/qtreportfrontend.h"

#include <QPrinter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace printreport_bench {

namespace fs = std::filesystem;

constexpr int kRounds = 5;

void toPrinter(benchmark::State& state, bool longNames)
{
    benchApplication();
    GeneratedTournament& t = keptTournament(int(state.range(0)), kRounds);
    t.comp.selection.groupItem = 0;
    t.comp.selection.roundItem = kRounds - 1;
    CompGroup& g = *t.comp.groups[0];
    std::vector<std::string> names;
    if (longNames)
        for (auto& p : g.players) {
            names.push_back(p->famName);
            p->famName += " Brz\u0119czyszczykiewicz";
        }
    std::vector<int> values(size_t(reportContentValueCount(RC_RANKING)), 0);
    values[size_t(RV_RANKING_CATEGORY)] = -1;
    values[size_t(RV_RANKING_PERIOD)] = -1;
    // The print dialog answered with a PDF file as the printer.
    const std::string pdf
        = (fs::temp_directory_path() / ("print-bench-" + std::to_string(::getpid()) + ".pdf")).string();
    QtReportFrontEnd fe([&t]() -> Competition& { return t.comp; }, nullptr);
    fe.printDialog = [&pdf](QPrinter& printer) {
        printIntoA4Pdf(printer, pdf);
        return true;
    };
    double peak = 0;
    for (auto _ : state) {
        const double before = statusMB("VmRSS");
        resetPeakRss();
        if (!Reporter::Report(t.comp, fe, RD_PRINTER, RC_RANKING, values) || fe.lastPages <= 0)
            state.SkipWithError("the report was not printed");
        peak = std::max(peak, statusMB("VmHWM") - before);
    }
    for (size_t i = 0; i < names.size(); ++i)
        g.players[i]->famName = names[i];
    std::error_code ec;
    fs::remove(pdf, ec);
    state.counters["players"] = double(state.range(0));
    state.counters["pages"] = fe.lastPages;
    state.counters["peak_MB"] = peak;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);
}

void BM_ReportToPrinterRanking(benchmark::State& state)
{
    toPrinter(state, false);
}
BENCHMARK(BM_ReportToPrinterRanking)->Apply(sizes);

void BM_ReportToPrinterRankingLongNames(benchmark::State& state)
{
    toPrinter(state, true);
}
BENCHMARK(BM_ReportToPrinterRankingLongNames)->Apply(sizes);

} // namespace printreport_bench
