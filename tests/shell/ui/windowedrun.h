#pragma once

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "shell/ui/application.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A windowed run on a data folder of the test's own, without the settings
// file and the installed data files; plain messages are caught in `plain`.
struct WindowedRunTest : ::testing::Test
{
    TestFolder folder;
    std::vector<std::string> plain;
    std::string barcodeFile = std::string(OVRANDO_INSTALL_DIR) + "/Barcodes.dat";

    WindowedRunTest()
    {
        testApplication();
    }
    ~WindowedRunTest() override
    {
        loadDefaultTexts();
        fillEnumNames();
    }
    std::unique_ptr<WindowedProgram> program(std::vector<std::string> args = {})
    {
        WindowedStart start;
        args.insert(args.begin(), { "-C", "-R" + folder.path("data") });
        start.options.args = args;
        start.ratingFile = std::string(OVRANDO_INSTALL_DIR) + "/Ratings.dat";
        start.barcodeFile = barcodeFile;
        start.options.readDataFiles = false;
        start.options.formatsFromLocale = false;
        start.options.plainMessages = [this](const std::string& text) { plain.push_back(text); };
        auto p = std::make_unique<WindowedProgram>(start);
        // The tips window would open modally just after the main window, and
        // so would the automatic update check's messages.
        p->settings().showTips = false;
        p->settings().checkForUpdates = false;
        return p;
    }
};
