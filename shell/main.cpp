#include "foundation/appinfo.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/filecodes.h"
#include "foundation/languagelist.h"
#include "foundation/logfile.h"
#include "foundation/numformat.h"
#include "foundation/pictureformat.h"
#include "foundation/programabort.h"
#include "foundation/settings.h"
#include "platform/folders.h"
#include "platform/qt/qtimagecodec.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

int run(int argc, char** argv)
{
    std::cout << kProgramTitle << " " << kProgramVersion << std::endl;

    initFormatSettingsFromLocale();
    loadDefaultTexts();
    fillEnumNames();
    checkMapArrays();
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
    installQtImageCodec();
    initPictureUnit();

    if (settings->readCfgFile)
        settings->readCfg(settings->cfgfile);
    settings->processResources();
    theCountryList->loadFromSettings(*settings);
    theLanguageList->loadFromSettings(*settings);

    if (!missingDataDir.empty())
        DialogForm->runWarning("Directory \"" + missingDataDir + "\" does not exist.\rUsing program directory.");
    if (settings->recovering && settings->showRecoverWarning && !settings->scriptmode)
        DialogForm->runWarning(txt(TXT_ABNORMAL_END));

    // Shut-down: the log first, then the settings with the run flag cleared.
    finalizePictureUnit();
    theLogFile = nullptr;
    log.reset();
    settings->close();
    settings->cleanTempDir();
    theSettings = builtin;
    settings.reset();
    finalizeEncodings();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const ProgramAbort&) {
        return ProgramAbort::exitCode;
    }
}
