#pragma once

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "shell/ui/application.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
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
    // The program as a process of its own, as a user starts it: the
    // single-instance channel in runtime (a short folder: a socket's path has
    // a small limit), the home folder in the test's folder and no other XDG
    // folder of the user's.
    QProcessEnvironment processEnvironment(const std::string& runtime) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
        env.insert("HOME", QString::fromStdString(folder.path("home")));
        for (const char* name : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME" })
            env.remove(name);
        return env;
    }
    // Starts it in the test's folder.
    void startProgram(QProcess& program, const QProcessEnvironment& env, const QStringList& args) const
    {
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(QString::fromStdString(folder.dir.string()));
        program.start(OVRANDO_PROGRAM, args);
    }
};
