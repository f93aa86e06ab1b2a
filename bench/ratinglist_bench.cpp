// Converting the world rating list: a generated list of 1,000,000 player
// elements (about 300 MB, laid out as the federation writes it) read by the
// program's XML reader and written as the import's ';' list. The list is read
// as it comes, so the memory needed must not grow with the file.
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=RatingList
// Counters: file_mb (the list's size), players (lines written), rss_growth_mb (the peak
// resident memory during the conversion above the resident memory before
// it; the peak is reset first through /proc/self/clear_refs).
#include "bench/benchapp.h"
#include "exchange/ratinglists.h"
#include "foundation/encodings.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kWorldPlayers = 1000000;

void writeWorldList(const std::string& path, int players)
{
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<playerslist>\n";
    std::string player;
    for (int i = 0; i < players; ++i) {
        const std::string id = std::to_string(1000000 + i);
        player = "<player><fideid>" + id + "</fideid><name>Player" + id + ", Firstname</name><country>NED</country>"
            + "<sex>" + (i % 7 == 0 ? "F" : "M") + "</sex><title>" + (i % 50 == 0 ? "GM" : "")
            + "</title><w_title></w_title><o_title></o_title><foa_title></foa_title><rating>"
            + std::to_string(1000 + i % 1800) + "</rating><games>" + std::to_string(i % 30)
            + "</games><k>20</k><birthday>" + std::to_string(1940 + i % 70) + "</birthday><flag>i</flag></player>\n";
        out << player;
    }
    out << "</playerslist>\n";
}

void RatingList_ConvertWorld(benchmark::State& state)
{
    const std::string dir
        = std::filesystem::temp_directory_path().string() + "/ovrando_ratinglist_bench_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const std::string xml = dir + "/world.xml";
    const std::string converted = dir + "/world.txt";
    writeWorldList(xml, kWorldPlayers);
    AppObjects app(quietAppOptions(dir));
    int players = 0;
    double growth = 0;
    for (auto _ : state) {
        const double before = statusMB("VmRSS");
        resetPeakRss();
        const bool ok = ratinglist::convertFideList(xml, converted, encAnsi, {});
        growth = statusMB("VmHWM") - before;
        if (!ok)
            state.SkipWithError("conversion failed");
    }
    std::ifstream lines(converted, std::ios::binary);
    players = 0;
    for (std::string line; std::getline(lines, line);)
        ++players;
    state.counters["file_mb"] = double(std::filesystem::file_size(xml)) / (1024.0 * 1024.0);
    state.counters["players"] = players;
    state.counters["rss_growth_mb"] = growth;
    std::filesystem::remove_all(dir);
}
BENCHMARK(RatingList_ConvertWorld)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
