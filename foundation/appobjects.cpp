#include "foundation/appobjects.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/filecodes.h"
#include "foundation/infoform.h"
#include "foundation/pictureformat.h"
#include "foundation/settingsfileoptions.h"
#include "platform/folders.h"

#include <exception>

AppObjects::AppObjects(const AppOptions& options)
    : exceptionsAtStart(std::uncaught_exceptions())
{
    previous.dialog = DialogForm;
    previous.info = InfoForm;
    previous.plainMessages = plainMessageHandler();
    previous.formats = formatSettings();
    previous.fileOptions = fileOptions();
    previous.random = theRandom();
    previous.settings = theSettings;
    previous.countries = theCountryList;
    previous.languages = theLanguageList;
    previous.calculator = theCalculator;
    previous.log = theLogFile;
    try {
        console.setConsole(options.console);
        DialogForm = &console;
        if (options.plainMessages)
            plainMessageHandler() = options.plainMessages;

        if (options.formatsFromLocale)
            initFormatSettingsFromLocale();
        else
            formatSettings() = FormatSettings();
        loadDefaultTexts();
        fillEnumNames();
        checkMapArrays();
        initEncodings();
        if (options.randomSeed)
            theRandom().seed(*options.randomSeed);
        else
            theRandom().seedFromClock();

        // Given as the command line gives them, so that they mean exactly what
        // options C and R mean; the real command line follows and may add to them.
        std::vector<std::string> args;
        if (!options.readSettingsFile)
            args.push_back("-C");
        if (!options.dataDir.empty()) {
            args.push_back("-R");
            args.push_back(options.dataDir);
        }
        args.insert(args.end(), options.args.begin(), options.args.end());
        ownSettings = std::make_unique<Settings>(args);
        theSettings = ownSettings.get();
        applyFileOptions();
        ownCountries = std::make_unique<CountryList>();
        theCountryList = ownCountries.get();
        ownLanguages = std::make_unique<LanguageList>();
        theLanguageList = ownLanguages.get();
        ownCalculator = std::make_unique<Calculator>();
        theCalculator = ownCalculator.get();

        Settings& s = *ownSettings;
        if (!folders::dirExists(s.datadir)) {
            missingData = s.datadir;
            s.setDataDir(s.programPath);
        }
        if (options.openLog) {
            ownLog = std::make_unique<LogFile>(s.logfile);
            theLogFile = ownLog.get();
        }
        initPictureUnit();
        if (s.readCfgFile) {
            s.readCfg(s.cfgfile);
            applyFileOptions();
        }
        if (options.readDataFiles)
            s.processResources();
        if (!missingData.empty())
            DialogForm->runWarning("Directory \"" + missingData + "\" does not exist.\rUsing program directory.");
        if (options.readDataFiles) {
            ownCountries->loadFromSettingsOnUse(s);
            ownLanguages->loadFromSettingsOnUse(s);
        }
    } catch (...) {
        shutDown(false);
        throw;
    }
}

AppObjects::~AppObjects()
{
    shutDown(std::uncaught_exceptions() <= exceptionsAtStart);
}

// Called once the settings are made and again after the settings file is
// read: the file layer reads no settings, it takes its options from here.
void AppObjects::applyFileOptions()
{
    setFileOptionsFromSettings(*ownSettings);
}

void AppObjects::installDialog(TDialogForm* window)
{
    DialogForm = window ? window : &console;
}

void AppObjects::installInfo(TInfoForm* window)
{
    InfoForm = window ? window : previous.info;
}

void AppObjects::useSettings(Settings& s)
{
    theSettings = &s;
}

void AppObjects::shutDown(bool normalEnd) noexcept
{
    if (down)
        return;
    down = true;
    // The run's own settings again, in case a test put others in use: the log
    // reads them while it closes.
    if (ownSettings)
        theSettings = ownSettings.get();
    finalizePictureUnit();
    // The log first: whatever follows may fail, its lines must be in the file.
    theLogFile = previous.log;
    ownLog.reset();
    if (ownSettings) {
        try {
            if (normalEnd)
                ownSettings->close();
            ownSettings->cleanTempDir();
        } catch (...) {
            // The end of the run goes on: nothing left can report it.
        }
    }
    theCalculator = previous.calculator;
    ownCalculator.reset();
    theLanguageList = previous.languages;
    ownLanguages.reset();
    theCountryList = previous.countries;
    ownCountries.reset();
    theSettings = previous.settings;
    ownSettings.reset();
    finalizeEncodings();
    try {
        // A language file read in this run must not outlive it.
        loadDefaultTexts();
        fillEnumNames();
    } catch (...) {
    }
    theRandom() = previous.random;
    fileOptions() = previous.fileOptions;
    formatSettings() = previous.formats;
    plainMessageHandler() = previous.plainMessages;
    DialogForm = previous.dialog;
    InfoForm = previous.info;
}
