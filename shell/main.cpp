#include "appinfo.h"
#include "dialogform.h"
#include "encodings.h"
#include "folders.h"
#include "logfile.h"
#include "numformat.h"
#include "settings.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const txtRecover
    = "The last time Ovrando did not terminate normally. If it has crashed during the pairing process you can "
      "consider to load an automatic backup file, that was saved just before starting the pairing process. "
      "Otherwise if you lost data consider renaming a backup file to a Ovrando file, and reload this file.";

} // namespace

int main(int argc, char** argv)
{
    std::cout << kProgramTitle << " " << kProgramVersion << std::endl;

    initFormatSettingsFromLocale();
    initEncodings();

    // The settings: defaults, then the command line.
    auto settings = std::make_unique<Settings>(std::vector<std::string>(argv + 1, argv + argc));
    Settings* const builtin = theSettings;
    theSettings = settings.get();

    // A data folder that could not be made gives way to the program folder.
    std::string missingDataDir;
    if (!folders::dirExists(settings->datadir)) {
        missingDataDir = settings->datadir;
        settings->setDataDir(settings->programPath);
    }

    auto log = std::make_unique<LogFile>(settings->logfile);
    theLogFile = log.get();

    if (settings->readCfgFile)
        settings->readCfg(settings->cfgfile);
    settings->processResources();

    if (!missingDataDir.empty())
        DialogForm->runWarning("Directory \"" + missingDataDir + "\" does not exist.\rUsing program directory.");
    if (settings->recovering && settings->showRecoverWarning && !settings->scriptmode)
        DialogForm->runWarning(txtRecover);

    // Shut-down: the log first, then the settings with the run flag cleared.
    theLogFile = nullptr;
    log.reset();
    settings->close();
    settings->cleanTempDir();
    theSettings = builtin;
    settings.reset();
    finalizeEncodings();
    return 0;
}
