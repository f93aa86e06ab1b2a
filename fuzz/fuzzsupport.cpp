#include "fuzz/fuzzsupport.h"

#include "foundation/appobjects.h"
#include "foundation/random.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <unistd.h>

namespace {

// Takes what the console writes and keeps nothing.
class NullBuffer : public std::streambuf
{
protected:
    int_type overflow(int_type c) override
    {
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        return n;
    }
};

// The program's coverage counters (clang puts them in one section, whose
// bounds the linker names), and the room their state is kept in.
extern "C" __attribute__((weak)) uint8_t __start___sancov_cntrs[];
extern "C" __attribute__((weak)) uint8_t __stop___sancov_cntrs[];

size_t counterBytes()
{
    return __start___sancov_cntrs && __stop___sancov_cntrs ? size_t(__stop___sancov_cntrs - __start___sancov_cntrs) : 0;
}

uint8_t* keptCounters()
{
    static uint8_t* const kept = new uint8_t[counterBytes() + 1];
    return kept;
}

} // namespace

namespace fuzz {

CoverageUncounted::CoverageUncounted()
{
    std::copy(__start___sancov_cntrs, __start___sancov_cntrs + counterBytes(), keptCounters());
}

CoverageUncounted::~CoverageUncounted()
{
    std::copy(keptCounters(), keptCounters() + counterBytes(), __start___sancov_cntrs);
}

AppObjects& app()
{
    static NullBuffer nothing;
    static std::ostream console(&nothing);
    // Never destroyed: the run ends with the process, and the objects'
    // drop would write a settings file.
    static AppObjects* objects = [] {
        static char folder[] = "/tmp/ovrando-fuzz-XXXXXX";
        AppOptions o;
        if (mkdtemp(folder)) {
            o.dataDir = folder;
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(folder, ec);
            });
        }
        o.readSettingsFile = false;
        o.readDataFiles = false;
        o.openLog = false;
        o.formatsFromLocale = false;
        o.randomSeed = 1;
        const bool verbose = std::getenv("OVRANDO_FUZZ_VERBOSE") != nullptr;
        o.console = verbose ? &std::cerr : &console;
        o.plainMessages = [verbose](const std::string& text) {
            if (verbose)
                std::cerr << text << "\n";
        };
        return new AppObjects(o);
    }();
    return *objects;
}

AppObjects& start()
{
    AppObjects& objects = app();
    theRandom().seed(1);
    return objects;
}

std::string difference(const std::string& a, const std::string& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const size_t from = i > 300 ? i - 300 : 0;
    return "before:\n" + a.substr(from, 600) + "\nafter:\n" + b.substr(from, 600);
}

SeenTexts::SeenTexts(size_t slots)
    : slots(std::make_unique<uint64_t[]>(slots))
    , mask(slots - 1)
{
}

bool SeenTexts::seen(std::string_view text)
{
    const uint64_t hash = std::max<uint64_t>(std::hash<std::string_view> {}(text), 1);
    size_t at = hash & mask;
    while (slots[at] != 0) {
        if (slots[at] == hash)
            return true;
        at = (at + 1) & mask;
    }
    if (used >= mask / 4 * 3) {
        std::fill(slots.get(), slots.get() + mask + 1, uint64_t(0));
        used = 0;
        at = hash & mask;
    }
    slots[at] = hash;
    ++used;
    return false;
}

void fail(std::string_view what, std::string_view detail)
{
    std::fprintf(stderr, "fuzz property failed: %.*s\n", int(what.size()), what.data());
    // The detail byte by byte: a text may hold NUL, which would end it early
    // as a C string.
    for (const char c : detail.substr(0, 4000)) {
        if (c == '\0')
            std::fputs("\\0", stderr);
        else
            std::fputc(c, stderr);
    }
    if (!detail.empty())
        std::fputc('\n', stderr);
    std::abort();
}

} // namespace fuzz
