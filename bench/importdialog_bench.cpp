// The player import dialog over a list of a million lines: reading the file
// into the dialog's list and showing it through the table model (its row
// count and a few cells), and a search that finds its text only on the last
// line. Each is to stay under a second.
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=ImportDialog
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "exchange/importplayerform.h"
#include "exchange/ui/importlistmodel.h"
#include "foundation/settings.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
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
    for (auto _ : state) {
        // The lines of the last round go before the clock runs: a dialog
        // reads its file once per showing.
        state.PauseTiming();
        d.form.list.clear();
        state.ResumeTiming();
        d.form.lastFormMode = ImportMode::none; // a showing in another mode reads the file again
        d.form.init(d.comp, *theSettings, ImportMode::appendData);
        ImportListModel model(d.form);
        if (model.rowCount() != kLines || model.columnCount() != 6)
            state.SkipWithError("the list was not read");
        for (int row : { 0, kLines / 2, kLines - 1 })
            benchmark::DoNotOptimize(model.data(model.index(row, 1)));
    }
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

} // namespace

BENCHMARK(BM_ImportDialogFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportDialogSearchToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(3);
