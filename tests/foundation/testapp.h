#pragma once

// The process-wide objects made as the program makes them, for one test, by
// the program's own owner object: the environment pinned in a folder of the
// test's own, the data folder "data" inside it, no settings file read, the
// built-in number and date formats, a fixed random seed and no installed data
// files read; the console answers and the plain messages are caught. Every
// global is put back when the object goes.

#include "foundation/appobjects.h"
#include "tests/foundation/testsupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class TestApp
{
public:
    static constexpr uint64_t seed = 1;

    // adjust may change the options before the objects are made.
    explicit TestApp(const std::function<void(AppOptions&)>& adjust = {})
        : app(std::make_unique<AppObjects>(options(adjust)))
        , settings(app->settings())
    {
    }

    PinnedEnvironment env; // made first, removed last
    std::ostringstream console; // what the console form wrote
    std::vector<std::string> plain; // the plain messages shown

private:
    AppOptions options(const std::function<void(AppOptions&)>& adjust)
    {
        AppOptions o;
        o.dataDir = env.root + "/data";
        o.readSettingsFile = false;
        o.readDataFiles = false;
        o.formatsFromLocale = false;
        o.randomSeed = seed;
        o.console = &console;
        o.plainMessages = [this](const std::string& text) { plain.push_back(text); };
        if (adjust)
            adjust(o);
        return o;
    }

public:
    const std::unique_ptr<AppObjects> app;
    Settings& settings; // the run's settings, theSettings

    // A file or folder name in the test's folder.
    std::string path(const std::string& name) const
    {
        return env.root + "/" + name;
    }
    // What the run's log holds so far.
    std::string logText()
    {
        if (app->log())
            app->log()->fflush();
        return readBytes(settings.logfile);
    }
};

// A GoogleTest fixture over TestApp with the default options.
struct AppTest : ::testing::Test, TestApp
{
    AppTest() = default;
    explicit AppTest(const std::function<void(AppOptions&)>& adjust)
        : TestApp(adjust)
    {
    }
};

// Settings objects made as a run makes them, beside the run's own, in the
// pinned environment; theSettings points at the last one made.
struct SettingsRunTest : AppTest
{
    Settings& make(const std::vector<std::string>& args = {})
    {
        made.push_back(std::make_unique<Settings>(args));
        app->useSettings(*made.back());
        return *made.back();
    }

private:
    std::vector<std::unique_ptr<Settings>> made;
};
