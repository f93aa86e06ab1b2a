#include "foundation/appinfo.h"
#include "foundation/appobjects.h"
#include "foundation/defaulttexts.h"
#include "foundation/programabort.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "shell/runobjects.h"
#include "shell/scriptconsole.h"
#include "shell/startup.h"
#include "shell/ui/application.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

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

    // Configuration states that are legal but usually unwanted are offered
    // their fix, unless the user answered once and for all.
    settings.warnchecks.checkAll();
    if (settings.recovering && settings.showRecoverWarning && !settings.scriptmode)
        DialogForm->runWarning(txt(TXT_ABNORMAL_END));
    runMainLoop();
    resumeParentConsole();
    return 0;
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
    std::cout << kProgramTitle << " " << kProgramVersion << std::endl;
    // Library code ends the program only by raising ProgramAbort: the objects
    // are let go on the way here, which writes out the log.
    scanScriptArgs(args);
    const std::string imageModule = folders::joinPath(folders::programDir(), OVRANDO_IMAGE_MODULE);
    try {
        // Without a script the program opens its windows.
        if (!consoleScriptMode()) {
            WindowedStart start;
            start.options.args = args;
            start.imageModule = imageModule;
            start.started = processStartTime();
            return runWindowed(argc, argv, start);
        }
        return run(args, imageModule);
    } catch (const ProgramAbort&) {
        return ProgramAbort::exitCode;
    }
}
