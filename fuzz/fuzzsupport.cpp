#include "fuzz/fuzzsupport.h"

#include "foundation/appobjects.h"
#include "foundation/random.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

} // namespace

namespace fuzz {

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

void fail(std::string_view what, std::string_view detail)
{
    std::fprintf(stderr, "fuzz property failed: %.*s\n", int(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(stderr, "%.*s\n", int(std::min<size_t>(detail.size(), 4000)), detail.data());
    std::abort();
}

} // namespace fuzz
