#pragma once

#include "foundation/calculator.h"
#include "foundation/countrylist.h"
#include "foundation/dialogform.h"
#include "foundation/fileoptions.h"
#include "foundation/infoform.h"
#include "foundation/languagelist.h"
#include "foundation/logfile.h"
#include "foundation/numformat.h"
#include "foundation/random.h"
#include "foundation/settings.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// How the owner of the process-wide objects starts. The program passes its
// command line and keeps the rest; a test switches off what it does not need
// and catches what would reach the user.
struct AppOptions
{
    std::vector<std::string> args; // the command line without the program name
    std::string dataDir; // not empty: the data folder, as option R gives it
    bool readSettingsFile = true; // false: as option C
    bool openLog = true; // the log on the settings' logfile
    // The resource files and the country and language lists read from the
    // installed data files beside the program (a missing list ends the
    // program at once; the lists are read when first used); false leaves the
    // lists empty.
    bool readDataFiles = true;
    bool formatsFromLocale = true; // false: the built-in number and date formats
    std::optional<uint64_t> randomSeed; // empty: seeded from the clock
    std::ostream* console = nullptr; // where the console form writes; null: standard output
    // Receives the plain messages; empty: the handler in place (standard
    // error until a window installs its own).
    std::function<void(const std::string&)> plainMessages;
};

// The owner of the process-wide objects. Creating it sets up, in the
// program's start-up order: the dialog sink (the console form, until a window
// installs its own) and the plain-message handler; the number and date
// formats; the default texts; the enumeration, column and criterion tables;
// the file-code check; the random generator's seed; the settings (defaults,
// then the command line; a data folder that cannot be used gives way to the
// program folder) and the file layer's options filled from them
// (setFileOptionsFromSettings, again after the settings file is read); the
// country and language lists (empty); the formula engine with which the rule
// editors check formulas (theCalculator); the log; the
// picture format (PictureFormat, freed at the drop); the settings file; the resource files; the warning about a data
// folder that could not be used; the lists' data, noted to be read when
// first used (see foundation/readonuse.h). Each global (DialogForm, formatSettings(), fileOptions(),
// theSettings, theCountryList, theLanguageList, theCalculator, theLogFile, theRandom()) points at or holds the owner's
// object while it lives.
//
// Dropping it undoes all this in reverse order and puts every global back as
// it found it (the texts and tables get their English entries): the log is
// closed and flushed, then the settings file is written with the run flag
// cleared. When the owner goes because an exception passes (a ProgramAbort on
// its way to the entry point, also one raised while it is being created), the
// log is still closed and flushed, but the settings file is not written, so
// that the next start finds the run flag and warns.
//
// One owner at a time is the rule; a second one made while one lives must go
// first.
class AppObjects
{
public:
    explicit AppObjects(const AppOptions& options = {});
    ~AppObjects();
    AppObjects(const AppObjects&) = delete;
    AppObjects& operator=(const AppObjects&) = delete;

    Settings& settings()
    {
        return *ownSettings;
    }
    // The log; null when the options did not ask for one.
    LogFile* log()
    {
        return ownLog.get();
    }
    // The lists, their files read first if that is still pending.
    CountryList& countries()
    {
        ownCountries->readPending();
        return *ownCountries;
    }
    LanguageList& languages()
    {
        ownLanguages->readPending();
        return *ownLanguages;
    }
    // The console form, the dialog sink while no window is installed.
    TDialogForm& consoleDialog()
    {
        return console;
    }
    // The data folder that was configured but could not be used (the program
    // folder is used instead); empty when there was none.
    const std::string& missingDataDir() const
    {
        return missingData;
    }

    // A window's message dialog becomes the dialog sink; null puts the console
    // form back. The window must outlive its installation.
    void installDialog(TDialogForm* window);
    // A window's information form becomes InfoForm; null puts back the one
    // there was before (the console's). The window must outlive its
    // installation.
    void installInfo(TInfoForm* window);
    // For tests of the settings object itself: theSettings points at `s`
    // until the next call or the drop (the owner's own settings stay owned
    // and are the ones written at the end).
    void useSettings(Settings& s);

private:
    void applyFileOptions();
    void shutDown(bool normalEnd) noexcept;

    // What the globals held before, put back at the drop.
    struct Previous
    {
        TDialogForm* dialog = nullptr;
        TInfoForm* info = nullptr;
        std::function<void(const std::string&)> plainMessages;
        FormatSettings formats;
        FileOptions fileOptions;
        Random random;
        Settings* settings = nullptr;
        CountryList* countries = nullptr;
        LanguageList* languages = nullptr;
        Calculator* calculator = nullptr;
        LogFile* log = nullptr;
    } previous;

    TDialogForm console;
    std::unique_ptr<Settings> ownSettings;
    std::unique_ptr<CountryList> ownCountries;
    std::unique_ptr<LanguageList> ownLanguages;
    std::unique_ptr<Calculator> ownCalculator;
    std::unique_ptr<LogFile> ownLog;
    std::string missingData;
    int exceptionsAtStart = 0;
    bool down = false;
};
