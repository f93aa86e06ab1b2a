#include "foundation/appinfo.h"
#include "foundation/programabort.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "shell/startup.h"
#include "shell/ui/application.h"

#include <iostream>
#include <string>
#include <vector>

// The windowed program: what `ovrando` becomes when it is started without a
// script, and what may be started by itself.
int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const std::string unknown = Settings::unknownCommandLineOption(args); !unknown.empty()) {
        std::cerr << "Unknown option: " << unknown << std::endl;
        return 2;
    }
    std::cout << kProgramTitle << " " << kProgramVersion << std::endl;
    WindowedStart start;
    start.options.args = args;
    start.imageModule = folders::joinPath(folders::programDir(), OVRANDO_IMAGE_MODULE);
    start.libDir = folders::joinPath(folders::programDir(), "LIB");
    start.started = processStartTime();
    // Library code ends the program only by raising ProgramAbort: the objects
    // are let go on the way here, which writes out the log.
    try {
        return runWindowed(argc, argv, start);
    } catch (const ProgramAbort&) {
        return ProgramAbort::exitCode;
    }
}
