#include "exchange/ftpdumpprocessor.h"
#include "foundation/appinfo.h"
#include "foundation/appobjects.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/programabort.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "shell/runobjects.h"
#include "shell/scriptconsole.h"
#include "texts/hintdispatch.h"
#include "texts/localtexts.h"
#include "texts/textdispatch.h"
#include "texts/textloading.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

// The build names the windows program and the image codec module it lays
// beside this program; these are the names it gives them.
#ifndef OVRANDO_WINDOWS_PROGRAM
#define OVRANDO_WINDOWS_PROGRAM "ovrando-windows"
#endif
#ifndef OVRANDO_IMAGE_MODULE
#define OVRANDO_IMAGE_MODULE "LIB/ovrando_qtimage.so"
#endif

namespace {

// Whether there is a screen to show windows on: an X or Wayland display, or a
// Qt platform named in QT_QPA_PLATFORM (such as the headless one of tests).
bool hasDisplay()
{
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

int run(const std::vector<std::string>& args, const std::string& imageModule)
{
    AppOptions options;
    options.args = args;
    AppObjects app(options);
    Settings& settings = app.settings();
    // The Qt image codec comes from its module beside the program. The rating
    // table's missing file ends the run when first used, through ProgramAbort
    // once its message is shown (on the console when there is no window); a
    // damaged one is reported when read, and used.
    RunObjects objects(imageModule, settings.ratingdata);
    installFtpDelivery();
    // The texts of the user's language, as the windowed program reads them,
    // for the reports and messages: the catalogue's, the tables' and the
    // main window's own texts (no window takes the rest here).
    initLocalTexts();
    TextDispatcher texts;
    texts.setSettings(&settings);
    HintDispatcher hints;
    // Through the plain pointer: the country list stays unread until a
    // command needs it, and its names are translated right after that read.
    CountryList* countries = theCountryList;
    readTexts(texts, hints, settings, *countries);

    // Configuration states that are legal but usually unwanted are offered
    // their fix, unless the user answered once and for all.
    settings.warnchecks.checkAll();
    if (settings.recovering && settings.showRecoverWarning && !settings.scriptmode)
        DialogForm->runWarning(txt(TXT_ABNORMAL_END));
    const int status = runMainLoop();
    resumeParentConsole();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Refused before anything is made: a word the options parser does not
    // know would otherwise be read letter by letter ("--version" names a data
    // folder "sion").
    if (const std::string unknown = Settings::unknownCommandLineOption(args); !unknown.empty()) {
        std::cerr << "Unknown option: " << unknown << std::endl;
        return 2;
    }
    scanScriptArgs(args);
    // Without a script the program opens its windows where there is a screen
    // (elsewhere the console reads commands): they are a program of their own
    // beside this one, which the process becomes, so that a script run loads
    // no Qt and starts fast. The process keeps its start time, which the
    // windowed program counts its start-up from.
    if (!consoleScriptMode() && hasDisplay()) {
        const std::string windows = folders::joinPath(folders::programDir(), OVRANDO_WINDOWS_PROGRAM);
        execv(windows.c_str(), argv);
        std::cerr << "Cannot start " << windows << ": " << std::strerror(errno) << std::endl;
        return 1;
    }
    std::cout << kProgramTitle << " " << kProgramVersion << std::endl;
    // Library code ends the program only by raising ProgramAbort: the objects
    // are let go on the way here, which writes out the log.
    try {
        return run(args, folders::joinPath(folders::programDir(), OVRANDO_IMAGE_MODULE));
    } catch (const ProgramAbort&) {
        return ProgramAbort::exitCode;
    }
}
