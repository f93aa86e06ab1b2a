#pragma once

#include "foundation/datetime.h"
#include "foundation/drawitemlist.h"
#include "foundation/icondbase.h"
#include "foundation/imports.h"
#include "foundation/itemlist.h"
#include "foundation/playerresource.h"
#include "foundation/version.h"
#include "foundation/warnagain.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class XmlReader;
class XmlWriter;

class Settings;

// Holds the settings' don't-warn-again states with their callbacks bound to
// the Settings object that contains them, also in copies: a copy of the
// settings checks its own fields, and assigning settings copies the states
// only.
class SettingsWarnChecks
{
public:
    WarnAgain warnchecks { 5 }; // five states; check 0: an old TRF version

protected:
    SettingsWarnChecks();
    SettingsWarnChecks(const SettingsWarnChecks& o);
    SettingsWarnChecks& operator=(const SettingsWarnChecks& o);
    ~SettingsWarnChecks() = default;
    // Fresh states, all 0, with the callbacks bound to this object.
    void resetWarnChecks();
};

// The program's configuration, read directly through its fields by every
// subsystem. theSettings always points at a live object (the built-in
// defaults until start-up makes the run's own). Only the GUI thread uses it.
class Settings : public SettingsWarnChecks
{
public:
    // log file
    int64_t logConfig = 51; // GLOBAL, GENERAL, XML and TEXT
    bool logLineNumbers = false;
    int flushlim = 200;
    int64_t breaklogsize = 268435456;

    // XML files
    bool structuredXml = true;
    bool writeCompactTags = false;
    bool upperCaseElements = false;
    int taglim = 20;
    bool addAbsSchemaLoc = false;
    std::string isoEncoding;
    std::string programPath; // folder of the running program

    // text files
    int fileImpClass = 0; // 0 stream, 1 8-bit text file for ANSI and ASCII
    bool detectEncoding = true;
    int detectEncodingTestSize = 16384;
    int encTournament = 2; // settings and competition files
    int encImpExp = 1; // XML dump, import and export

    int flags = 0; // bit 256: XML reading problems also in a message box
    bool showTruePerc = true; // percentages edited as 0 to 100
    int dfltMonth = 1;
    int dfltDay = 1;
    std::string simpleCryptKey = "5t7\xC3\xABmQRW";

    // Versions and file type of the common file header.
    Version progVersion { "18.3.1" };
    Version DataVersion { "7.1.0" }; // version of the XML file formats
    std::string filetype = "Configfile";

    // Writes the Contents header of an XML file of kind tp; the caller has
    // opened the root element.
    void writefileinfo(XmlWriter& x, const std::string& tp);
    // Checks the Contents header, the reader standing on its start tag: true
    // when the file is this program's and of kind tp (the reader then stands
    // on the element after the header). A different data or newer program
    // version only warns. With silent nothing is shown; the result is the same.
    bool checkfileinfo(XmlReader& x, const std::string& tp, bool silent);

    // ------------------------------------------------------------------
    // Life cycle. The plain constructor gives the built-in defaults of the
    // fields and touches nothing outside the object (no folders are looked up
    // or created); the run's object is made with the command line. Copies are
    // plain snapshots (they share the player resources); destroying one
    // touches no file: the run's owner calls cleanTempDir at the end.
    Settings() = default;
    // create: initSettings, handleCommandLineArgs(args), handleAppliedSettings.
    // args are the program's arguments without the program name.
    explicit Settings(const std::vector<std::string>& args);

    // Every default: the stored preferences, the installation's file names,
    // the folders (the data and temporary folders are created), an empty
    // recent list, fresh remembered imports, player resources and
    // don't-warn-again states; running and recovering false. Safe to call
    // again on a living object ("restore all default settings").
    void initSettings();
    // language, hints and tipsfile become programPath/lang.lang, .hint and
    // .tip; with sw each only when that file exists. defaultLangSet := sw.
    void setDefaultLanguage(bool sw, const std::string& lang);
    // Options start with '-' (a '/' begins a path on this system): C no
    // settings file, L<lang> language, N no reopening, R<dir> data folder,
    // X<c> read by the shell; '@' starts script mode; any other argument
    // becomes startcomp while startcomp is still empty.
    void handleCommandLineArgs(const std::vector<std::string>& args);
    // The file the command line names, as handleCommandLineArgs reads it:
    // the first plain argument that is not empty once a matching pair of
    // quotes is taken off (an option's value and the script's arguments are
    // none); empty when there is none. Reads nothing and creates nothing.
    static std::string commandLineFile(const std::vector<std::string>& args);
    // The first argument that holds no option of the program: an argument
    // beginning with '-' with a character other than the letters above
    // ("--version", "-v"); empty when there is none. The arguments from the
    // one beginning with '@' on are the script's and are not looked at.
    // Reads nothing and creates nothing, so that it can refuse the command
    // line before the settings make their folders.
    static std::string unknownCommandLineOption(const std::vector<std::string>& args);
    void handleAppliedSettings(); // OneCompOpenAtStart := oneCompOpen

    // --- folders and outside programs (names without trailing '/')
    std::string getDefaultDataDir(); // also fills the user folders below
    void setDataDir(const std::string& ddir); // datadir and the three files in it
    void setTempDir(); // creates the temporary folder
    void cleanTempDir(); // removes it when it is ours and empty
    std::string getOvdDataDir(); // folder for competition files, created when missing
    std::string getWebSiteDir(); // folder of the generated web site, created when missing
    std::string getOpenSSLPath() const; // openSSLPath, else openSSLDefault
    // The Java runtime to start: javapath (a file, or a folder holding
    // javaname), then PATH, then JAVA_HOME and JAVAHOME; empty when none.
    std::string getJavaPath() const;
    std::string getJavaFromPath() const;
    std::string getJavaFromJavaHome() const;
    // Where getJavaPath looks, in its order, as a message names the places:
    // the names javapath gives (when it is absolute), "the folders of PATH"
    // and the runtime under each of JAVA_HOME and JAVAHOME that is set.
    std::vector<std::string> javaPlaces() const;
    std::string getOsName() const;

    // --- the settings file (settingsfile.cpp)
    // Writes the whole file to fn, replacing it; raises FileError when the
    // file cannot be written.
    void writeCfg(const std::string& fn);
    void writeSettings(XmlWriter& x); // the "Cfg" element
    // Finds and reads the settings file (fn, else the fallback places unless
    // option R was given), then sets the run flag and rewrites fn at once. A
    // file in fn whose header is refused is kept as fn + ".bad". Write errors
    // are reported, never raised.
    void readCfg(const std::string& fn);
    // Reads one settings file; false when its header is refused (nothing
    // read). A file that cannot be read is logged and counts as read.
    bool tryReadCfgFile(const std::string& file);
    void readSettings(XmlReader& x); // the "Cfg" element, its start tag current
    // running := false, then writeCfg(cfgfile); write errors are reported.
    void close();
    // The system's short date format with its separators made uniform.
    std::string settingsDateFormat() const;
    // The places tried by readCfg(fn), in order.
    std::vector<std::string> settingsFileCandidates(const std::string& fn) const;

    // --- don't-warn-again callbacks of warnchecks
    bool checkfn(int i, bool routine);
    std::string msgfn(int i);
    void fixfn(int i);

    // Field separator of plain-text output by sepcd (5: auxsep).
    std::string sep() const;
    // The separator a choice of the separator lists stands for: 0 space,
    // 1 tab, 2 "|", 3 ";", 4 ",", any other `other`.
    static std::string separatorText(int code, const std::string& other);

    // --- the resource file
    // The installed resource file, then the user's one when it differs.
    void processResources();
    void processResourceFile(const std::string& resourceFile);
    // The settings read their own sections themselves: "PlayerResources",
    // "NameCards" (nameCardItems) and "WebHeaders" (WebHeaders); naming one
    // empties its data. Sections whose data other parts keep (the web
    // viewers, "Viewers") come through this hook: `clear` runs when the
    // section is named, `line` for each of its lines. Names compare without
    // regard to case. With clearWithDefaults, initSettings empties the
    // section's data too.
    void setResourceSection(const std::string& name, std::function<void()> clear,
        std::function<void(const std::string&)> line, bool clearWithDefaults);

    // --- the icon store (settingsicons.cpp)
    // Loads Icons from iconfile when that file exists, else from iconDefault,
    // with options := IconOptions. When that succeeds, the hexadecimal digits
    // of IconOptions, lowest first, steer the two image lists: digit 1 the
    // scaling method of `large` (IConDBase::scaleImageList with windowScale in
    // percent), digit 2 the filter its images are cut with, digits 3 and 4
    // the same for `menu`; both are then filled with the main images. False,
    // with both lists untouched, when no icon file loads.
    bool loadIcons(ImageList& large, ImageList& menu, double windowScale);

    // --- the recent-file list: each file by its full name (folders::fullPath,
    // against the current folder), once
    void addToRecent(const std::string& filename); // after an open or save
    void checkAddToRecent(const std::string& filename); // while reading the file

    // Proxy type (0 none, 1 HTTP, 2 SOCKS4, 3 SOCKS5) for each kind of transfer.
    int ftpProxyType() const;
    int smtpProxyType() const;
    int httpProxyType() const;

    int nrPlayerResources() const
    {
        return int(playerResources.size());
    }

    // ------------------------------------------------------------------
    // Installation, folders and run state (not stored, or stored for
    // information only).
    std::string programExe; // full name of the running program
    std::string osName;
    std::string helpFile; // the help file, absolute (set by the shell)
    std::string datadir; // settings, temporary and log file live here
    std::string defaultDataDir;
    bool allowFallbackDataDir = true; // false when option R named the data folder
    // The user's folders: data home, its local twin, the first system-wide
    // data folder and the documents folder.
    std::string appDataDir, lclAppDataDir, cmnAppDataDir, persDataDir;
    std::string cfgfile, tmpfile, logfile; // "Ovrando.set", ".tmp", ".log" in datadir
    std::string tempdir;
    bool nicetempdir = false; // tempdir lies in the system's temporary folder: removed at the end when empty
    std::string javaname = "java";
    std::string javafo1name = "javafo14.jar", javafo1dflt;
    std::string javafo2name = "javafo22.jar", javafo2dflt;
    std::string bbpName = "bbpPairings", bbpDefault;
    std::string openSSLDefault, iconDefault;
    std::string ratingdata, languagedata, barcodedata;
    // Installed files used when the setting of the same kind is blank.
    std::string defaultCountryData, defaultDefaultData, defaultAuxCodes, defaultResources;
    std::string defaultOvdDataDirectory;
    bool defaultLangSet = false; // option L gave the language
    std::string inputDateFormat; // date format of the settings file being read
    bool scriptmode = false;
    bool scriptlog = false;
    std::string scriptcmd;
    bool readCfgFile = true;
    bool startNewCompetition = false;
    std::string startcomp;
    bool running = false; // the run flag, "Running" in the file
    bool recovering = false; // the run flag found at start: the last run did not end normally
    bool OneCompOpenAtStart = false;
    bool setMainPos = false; // the file held a main-window position
    int mainLeft = 0, mainTop = 0, mainWidth = 0, mainHeight = 0;
    int maxRecentLength = 5;
    std::vector<std::string> Recent; // most recent first
    Imports imp;
    // The import dialog's saved values of each import mode (1, 2, 3) for the
    // rest of the run; empty at start and never written to the settings file.
    std::string importPlayerFormValues, appendPlayerFormValues, importIndividualFormValues;
    std::vector<std::shared_ptr<PlayerResource>> playerResources;
    IConDBase Icons; // the icon store, filled by loadIcons
    DrawItemList nameCardItems; // the name-card layout, section "NameCards"
    ItemList WebHeaders; // keywords of the web site's competition table, section "WebHeaders"

    // ------------------------------------------------------------------
    // Stored preferences (the elements of the settings file and their
    // meanings are in settings_tables.cpp).
    std::string language, hints, tipsfile;
    bool readCustomTexts = false;
    std::string customTexts;
    std::string auxCodes, resources, iso639code, countrydata, defaultdata;
    std::string javapath, openSSLPath, javafo1, javafo2, bbpPairings, iconfile;
    int IconOptions = 0x4041;
    int JaVaFoOptions = 0;
    int deleteJaVaFoFiles = 7;
    bool fullRatingLog = false;
    bool windowGhosting = true;
    bool modalProgressForm = true;
    bool showRecoverWarning = true;
    bool showDebugTab = false;
    int debug = 0;
    bool showTalviklogo = true;
    std::string smtpServer;
    int smtpPort = 25;
    std::string smtpSender, smtpLogin, smtpPassword;
    bool smtpAuthenticate = false;
    int smtpConnectionType = 0; // 0 regular, 1 STARTTLS, 2 TLS
    bool ccfrom = true;
    bool ccorg = false;
    bool usebcc = true;
    bool inclPrivateData = true;
    int proxyType = 0; // 0 none, 1 HTTP, 2 SOCKS4, 3 SOCKS5
    std::string proxyServer;
    int proxyPort = 0;
    std::string proxyLogin, proxyPassword;
    bool proxyFTP = false;
    bool proxySMTP = false;
    bool proxyHTTP = false;
    std::string OvdDataDirectory, webSiteDirectory;
    bool closeWebFormWhenFinished = true;
    int emailChunkSize = 0;
    bool checkForUpdates = true;
    int checkForUpdatesInterval = 3; // an index of updateIntervalDays
    // The days between automatic update checks by checkForUpdatesInterval;
    // -1: at every start.
    static constexpr int updateIntervalDays[] = { 3, 7, 14, 30, 60, 90, 180, -1 };
    bool checkForBeta = false;
    bool scaleHighDpi = true;
    int scaleIndex = 0; // an index of scaleSteps
    // The interface scale by scaleIndex, in percent.
    static constexpr double scaleSteps[] = { 100, 112.5, 125, 137.5, 150, 175, 200 };
    bool fixHighDpi = false;
    DateTime lastUpdateCheck = 0;
    std::string updateUrl = "https://ovrando.example/res/ovrando/ovrando.vsn";
    std::string updatesite = "https://ovrando.example/";
    bool defaultPrinterSettings = false;
    std::string fontName = "Tahoma";
    int fontSize = 10;
    int PrinterCharSet = 1;
    int sepcd = 3; // 0 space, 1 tab, 2 "|", 3 ";", 4 ",", 5 auxsep
    std::string auxsep = ";";
    int lineSpace = 12;
    bool blackandwhite = false;
    bool optimizeCsvForExcel = true;
    bool createBck = true;
    bool createOab = true;
    bool normalizedSearch = false;
    int encWebsite = 2;
    int encReport = 2;
    int encLanguage = 1;
    int encPGN = 1;
    // Result reports and TRF files: UTF-8 without a mark, which FIDE's TRF
    // readers and the pairing engines read (8-bit bytes stop some of them).
    // A settings file keeps the choice it holds.
    int encResRep = 3;
    int encPicture = 0;
    bool keepUnicodeChars = true;
    std::string fedCodePrio = "O,I,C,F,A,S"; // the country list's priority of federation-code kinds
    bool checkRanking = true;
    bool reportLimits = true;
    bool allowRoundExpansion = false;
    bool allowExtraTools = false;
    bool autoHotkey = false;
    bool askOnFloppyClick = false;
    bool alwaysConfirmQuit = true;
    bool readMostRecent = false;
    bool confirmBarCodeScan = false;
    bool viewReports = false;
    std::string viewer;
    // The position (1 to 5) of the filter last chosen in the report save
    // dialog: the document type of the next report to a file, and, less one,
    // the preselected format of a mailed report. Kept for the run only.
    int reportIndex = 1;
    bool expertMode = false;
    bool warnRemPlayer = true;
    bool warnRemGame = true;
    bool warnGameCount = true;
    bool checkFreeGames = false;
    std::string simulCountry = "nl";
    std::string simulCity = "Purmerend";
    std::string simulTournament = "Simulated tournament";
    std::string simulSite = "Talvik Software";
    bool descriptiveNames = false;
    int trfVersion = 2;
    bool gridLines = true;
    bool diagramGridLines = false;
    bool showTips = true;
    bool autoMoveDown = false;
    int tipindex = 0;
    int axisWidth = 1;
    int graphWidth = 1;
    int gridWidth = 1;
    bool saveWindowSize = false;
    bool saveColumnWidths = false;
    bool alwaysAddNoMemberAbs = false;
    bool ANMACompleteOnly = false;
    bool allowHints = true;
    bool allowLabelHints = false;
    int hintDelay = 2000;
    int hintTime = 30000;
    int pchklim = 200;
    bool dashedAbsences = false;
    bool mmAllowDups = false;
    int mmAvCol = 6;
    int mmMxCol = 4;
    int mmMxTurn = 10;
    bool compressByDefault = false;
    bool oneCompOpen = false;
    int fideDateSep = 1; // 0 ".", 1 "/", 2 "-"
    int reportNameFormat = 0; // 0 report default, 1 sort name, 2 display name

private:
    struct ResourceSection
    {
        std::function<void()> clear;
        std::function<void(const std::string&)> line;
        bool clearWithDefaults = false;
    };
    std::map<std::string, ResourceSection> resourceSections; // by lower-case name

    void resetPreferences();
    void setInstallationFiles();
    void setAsideRefusedFile(const std::string& file);
};

extern Settings* theSettings;
