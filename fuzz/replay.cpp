// Replays the corpora of the fuzz targets without libFuzzer: every target of
// fuzz/ is linked into this one program under a name of its own, and
//   fuzz_replay TARGET FILE-OR-FOLDER...
// runs TARGET's entry point once on each file (each file of a folder, in
// name order). A crash or a failed property aborts the program, which is
// what the test build's CTest runs look for; otherwise it prints how many
// inputs ran and exits 0.

#include "fuzz/replaytargets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> inputsOf(const std::string& path)
{
    std::vector<std::string> files;
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        for (const auto& e : std::filesystem::directory_iterator(path, ec))
            if (e.is_regular_file())
                files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "Use: %s TARGET FILE-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    const FuzzTarget* const end = kFuzzTargets + kFuzzTargetCount;
    const FuzzTarget* const target
        = std::find_if(kFuzzTargets, end, [&](const FuzzTarget& t) { return std::strcmp(t.name, argv[1]) == 0; });
    if (target == end) {
        std::fprintf(stderr, "No fuzz target %s\n", argv[1]);
        return 2;
    }
    int ran = 0;
    for (int i = 2; i < argc; ++i) {
        for (const std::string& file : inputsOf(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "Cannot read %s\n", file.c_str());
                return 1;
            }
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::fprintf(stderr, "%s: %s\n", target->name, file.c_str());
            target->entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++ran;
        }
    }
    if (ran == 0) {
        std::fprintf(stderr, "No input for %s\n", target->name);
        return 1;
    }
    std::printf("%s: %d inputs replayed\n", target->name, ran);
    return 0;
}
