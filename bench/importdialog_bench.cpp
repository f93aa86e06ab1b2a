// The player import dialog over a list of a million lines: reading the file
// into the dialog's list and showing it through the table model (its row
// count and a few cells), and a search that finds its text only on the last
// line. Each is to stay under a second.
//
// ImportDialogFill's rss_growth_mb is the first reading's (as below).
// ImportDialogShortLines reads 12 MB of one-character lines, more lines than
// the list takes: the cost of a line itself, apart from its text. Counters:
// lines (kept in the list), rss_growth_mb (the peak resident memory during
// the reading above the resident memory before it; the peak is reset first
// through /proc/self/clear_refs), bytes_per_line (that growth per line kept)
// and warnings (how often the dialog said the file was cut).
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=ImportDialog
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "exchange/importplayerform.h"
#include "exchange/ui/importlistmodel.h"
#include "foundation/settings.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLines = 1000000;

// A federation list: ID; name; country; rating; games; a last name found
// only on the last line.
std::filesystem::path listFile()
{
    const std::filesystem::path fn
        = std::filesystem::temp_directory_path() / ("ovrando_bench_import_" + std::to_string(::getpid()) + ".csv");
    std::ofstream out(fn, std::ios::binary);
    for (int i = 1; i <= kLines; ++i)
        out << (100000 + i) << ";Player" << i << ", Anna;NED;" << (1000 + i % 1800) << ";" << (i % 60) << ";"
            << (i == kLines ? "Zwanenburg" : "Jansen") << "\r\n";
    return fn;
}

struct Dialog
{
    std::ostringstream console;
    AppObjects app;
    Competition comp;
    ImportPlayerForm form;
    std::filesystem::path file = listFile();

    Dialog()
        : app([this] {
            AppOptions o = quietAppOptions();
            o.console = &console;
            return o;
        }())
    {
        theSettings->detectEncoding = false;
        form.modeFiles[size_t(ImportMode::appendData)] = { file.string(), true };
    }
    ~Dialog()
    {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
};

void BM_ImportDialogFill(benchmark::State& state)
{
    Dialog d;
    double growth = -1;
    for (auto _ : state) {
        // The lines of the last round go before the clock runs: a dialog
        // reads its file once per showing.
        state.PauseTiming();
        d.form.list.clear();
        const double before = statusMB("VmRSS");
        resetPeakRss();
        state.ResumeTiming();
        d.form.lastFormMode = ImportMode::none; // a showing in another mode reads the file again
        d.form.init(d.comp, *theSettings, ImportMode::appendData);
        // The first reading's, taken from memory the process had not held.
        if (growth < 0)
            growth = statusMB("VmHWM") - before;
        ImportListModel model(d.form);
        if (model.rowCount() != kLines || model.columnCount() != 6)
            state.SkipWithError("the list was not read");
        for (int row : { 0, kLines / 2, kLines - 1 })
            benchmark::DoNotOptimize(model.data(model.index(row, 1)));
    }
    state.counters["rss_growth_mb"] = growth;
}

void BM_ImportDialogSearchToTheEnd(benchmark::State& state)
{
    Dialog d;
    d.form.init(d.comp, *theSettings, ImportMode::appendData);
    d.form.mapping.column(ImportField::id) = 1;
    d.form.mapping.column(ImportField::fullName) = 2;
    d.form.mapping.column(ImportField::lastName) = 6;
    d.form.controls[ImportPlayerForm::SearchType].index = 1; // contains
    d.form.controls.setText(ImportPlayerForm::SearchField, "zwanen");
    for (auto _ : state) {
        d.form.currentRow = -1;
        d.form.searchString(ImportSearchStep::Here);
        if (d.form.currentRow != kLines - 1)
            state.SkipWithError("the last line was not found");
    }
}

size_t occurrences(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

void BM_ImportDialogShortLines(benchmark::State& state)
{
    const std::filesystem::path fn = std::filesystem::temp_directory_path()
        / ("ovrando_bench_import_short_" + std::to_string(::getpid()) + ".csv");
    {
        std::string lines;
        for (int i = 0; lines.size() < (size_t(12) << 20); ++i)
            lines += char('a' + i % 26) + std::string("\n");
        std::ofstream(fn, std::ios::binary) << lines;
    }
    std::ostringstream console;
    AppObjects app([&console] {
        AppOptions o = quietAppOptions();
        o.console = &console;
        return o;
    }());
    theSettings->detectEncoding = false;
    double growth = 0;
    int lines = 0;
    size_t warnings = 0;
    for (auto _ : state) {
        // A dialog of its own each time, made before the clock runs.
        state.PauseTiming();
        auto comp = std::make_unique<Competition>();
        auto form = std::make_unique<ImportPlayerForm>();
        form->modeFiles[size_t(ImportMode::importPlayers)] = { fn.string(), true };
        console.str("");
        const double before = statusMB("VmRSS");
        resetPeakRss();
        state.ResumeTiming();
        form->init(*comp, *theSettings, ImportMode::importPlayers);
        state.PauseTiming();
        growth = statusMB("VmHWM") - before;
        lines = form->list.count();
        warnings = occurrences(console.str(), "were read: a competition takes no more players");
        form.reset();
        comp.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(fn);
    state.counters["lines"] = lines;
    state.counters["rss_growth_mb"] = growth;
    state.counters["bytes_per_line"] = lines > 0 ? growth * 1024 * 1024 / lines : 0;
    state.counters["warnings"] = double(warnings);
}

} // namespace

BENCHMARK(BM_ImportDialogShortLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportDialogFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportDialogSearchToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
