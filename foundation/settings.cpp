#include "foundation/settings.h"

#include "foundation/appinfo.h"
#include "foundation/compression.h"
#include "foundation/defaulttexts.h"
#include "foundation/filereader.h"
#include "foundation/numformat.h"
#include "foundation/settingselements.h"
#include "foundation/tools.h"
#include "platform/folders.h"
#include "platform/osinfo.h"

#include <cctype>
#include <cfenv>
#include <cstdlib>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

Settings builtinDefaults;

// A value of more than one character loses a matching pair of quotes.
std::string unquoted(const std::string& v)
{
    if (v.size() > 1 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads the command line as the program takes it and calls
// visit(argument, letter, value) for what it finds:
// - each letter of an argument beginning with '-' (upper case, several per
//   argument). L and R take a value: the rest of the argument, else the next
//   argument, which is then used up; the value ends the argument, and with
//   no value at all the letter is skipped. X takes the one character after
//   it (a blank when there is none) as its value. Any other character comes
//   as it is, with no value.
// - letter 0 for a plain argument;
// - letter '@' for the first argument beginning with '@', with the script
//   command line as value: that argument without its '@' and every later
//   argument after a blank. The walk ends there; the rest is the script's.
template <typename Visit> void walkCommandLine(const std::vector<std::string>& args, Visit visit)
{
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& arg = args[i];
        if (!arg.empty() && arg[0] == '@') {
            std::string cmd = arg.substr(1);
            for (size_t k = i + 1; k < args.size(); k++)
                cmd += " " + args[k];
            visit(arg, '@', cmd);
            return;
        }
        if (arg.empty() || arg[0] != '-') {
            visit(arg, char(0), std::string());
            continue;
        }
        for (size_t j = 1; j < arg.size(); j++) {
            const char c = upperAscii(arg[j]);
            if (c == 'L' || c == 'R') {
                if (j + 1 < arg.size())
                    visit(arg, c, arg.substr(j + 1));
                else if (i + 1 < args.size())
                    visit(arg, c, args[++i]);
                break;
            }
            if (c == 'X') {
                visit(arg, c, std::string(1, j + 1 < arg.size() ? arg[j + 1] : ' '));
                j++;
            } else {
                visit(arg, c, std::string());
            }
        }
    }
}

std::vector<std::string> splitAll(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos)
            return parts;
        start = p + 1;
    }
}

// A folder that exists, or could be created, after trimming; empty otherwise.
std::string usableFolder(const std::string& dir)
{
    std::string d = trimmed(dir);
    if (d.empty() || !folders::createDirs(d))
        return {};
    return d;
}

// The runtime javaname under each of JAVA_HOME and JAVAHOME, in that order,
// for those set to an absolute folder (after trimming).
std::vector<std::string> javaHomeRuntimes(const std::string& javaname)
{
    std::vector<std::string> runtimes;
    for (const char* name : { "JAVA_HOME", "JAVAHOME" }) {
        const char* v = std::getenv(name);
        const std::string home = v ? trimmed(v) : std::string();
        if (!home.empty() && home[0] == '/')
            runtimes.push_back(folders::joinPath(folders::joinPath(home, "bin"), javaname));
    }
    return runtimes;
}

} // namespace

Settings* theSettings = &builtinDefaults;

SettingsWarnChecks::SettingsWarnChecks()
{
    resetWarnChecks();
}

SettingsWarnChecks::SettingsWarnChecks(const SettingsWarnChecks& o)
{
    resetWarnChecks();
    warnchecks.checks = o.warnchecks.checks;
}

SettingsWarnChecks& SettingsWarnChecks::operator=(const SettingsWarnChecks& o)
{
    warnchecks.checks = o.warnchecks.checks;
    return *this;
}

// The callbacks turn this part into the whole settings object only when they
// run, long after construction.
void SettingsWarnChecks::resetWarnChecks()
{
    warnchecks = WarnAgain(5);
    warnchecks.checkfn = [this](int i, bool routine) { return static_cast<Settings*>(this)->checkfn(i, routine); };
    warnchecks.msgfn = [this](int i) { return static_cast<Settings*>(this)->msgfn(i); };
    warnchecks.fixfn = [this](int i) { static_cast<Settings*>(this)->fixfn(i); };
}

Settings::Settings(const std::vector<std::string>& args)
{
    initSettings();
    handleCommandLineArgs(args);
    handleAppliedSettings();
}

// The stored preferences come back from a plain object, field by field through
// the element table, so that the defaults are written down once only.
void Settings::resetPreferences()
{
    const Settings plain;
    for (const SettingsElement& e : settingsElements())
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    this->*member = plain.*member;
            },
            e.field);
    showTruePerc = plain.showTruePerc;
    dfltMonth = plain.dfltMonth;
    dfltDay = plain.dfltDay;
    simpleCryptKey = plain.simpleCryptKey;
    maxRecentLength = plain.maxRecentLength;
}

void Settings::setInstallationFiles()
{
    auto inProgram = [this](const std::string& f) { return folders::joinPath(programPath, f); };
    const std::string lib = inProgram("LIB");
    ratingdata = inProgram("Ratings.dat");
    languagedata = inProgram("Languages.dat");
    barcodedata = inProgram("Barcodes.dat");
    defaultCountryData = inProgram("Countries.dat");
    defaultDefaultData = inProgram("Defaults.dat");
    defaultAuxCodes = inProgram("Countries.aux");
    defaultResources = inProgram("Resources.dat");
    customTexts = inProgram("Custom.dat");
    javaname = "java";
    javafo1name = "javafo14.jar";
    javafo1dflt = folders::joinPath(lib, javafo1name);
    javafo2name = "javafo22.jar";
    javafo2dflt = folders::joinPath(lib, javafo2name);
    bbpName = "bbpPairings";
    bbpDefault = folders::joinPath(lib, bbpName);
    openSSLDefault = lib;
    iconDefault = folders::joinPath(inProgram("IMG"), "icons.bmp");
}

void Settings::initSettings()
{
    std::fesetround(FE_TONEAREST);
    resetPreferences();
    osName = getOsName();
    progVersion = Version(kProgramVersion);
    DataVersion = Version(kDataVersion);
    programExe = folders::programFile();
    programPath = folders::dirName(programExe);
    if (programPath.empty())
        programPath = folders::absolutePath(".");
    filetype = "Configfile";
    if (helpFile.empty())
        helpFile = "help/Ovrando.chm";
    if (helpFile[0] != '/')
        helpFile = folders::joinPath(programPath, helpFile);
    setInstallationFiles();
    scriptmode = false;
    scriptlog = false;
    scriptcmd.clear();
    setDefaultLanguage(false, "english");
    inputDateFormat = settingsDateFormat();
    readCfgFile = true;
    startNewCompetition = false;
    startcomp.clear();

    defaultDataDir = getDefaultDataDir();
    setDataDir(defaultDataDir);
    if (!folders::createDirs(datadir))
        setDataDir(programPath);
    // Without a system temporary folder the temporary folder lies in the
    // data folder, so the data folder is settled first.
    setTempDir();
    allowFallbackDataDir = true;
    defaultOvdDataDirectory = persDataDir.empty() ? std::string() : folders::joinPath(persDataDir, "Ovrando");

    Recent.clear();
    resetWarnChecks();
    imp = Imports();
    playerResources.clear();
    Icons = IConDBase();
    nameCardItems.clear();
    WebHeaders.clear();
    for (auto& [name, section] : resourceSections)
        if (section.clearWithDefaults && section.clear)
            section.clear();
    running = false;
    recovering = false;
}

void Settings::setDefaultLanguage(bool sw, const std::string& lang)
{
    defaultLangSet = sw;
    const std::string base = folders::joinPath(programPath, lang);
    auto take = [sw](std::string& field, const std::string& file) {
        if (!sw || folders::fileExists(file))
            field = file;
    };
    take(language, base + ".lang");
    take(hints, base + ".hint");
    take(tipsfile, base + ".tip");
}

std::string Settings::commandLineFile(const std::vector<std::string>& args)
{
    std::string file;
    walkCommandLine(args, [&file](const std::string& arg, char letter, const std::string&) {
        // An empty argument names no file, so the next one counts.
        if (letter == 0 && file.empty())
            file = unquoted(arg);
    });
    return file;
}

void Settings::handleCommandLineArgs(const std::vector<std::string>& args)
{
    if (startcomp.empty())
        startcomp = commandLineFile(args);
    walkCommandLine(args, [this](const std::string&, char letter, const std::string& value) {
        switch (letter) {
        case '@':
            scriptmode = true;
            scriptcmd = value;
            break;
        case 'C':
            readCfgFile = false;
            break;
        case 'N':
            startNewCompetition = true;
            break;
        case 'L':
            setDefaultLanguage(true, unquoted(value));
            break;
        case 'R':
            setDataDir(unquoted(value));
            folders::createDirs(datadir);
            allowFallbackDataDir = false;
            break;
        default:
            break; // X is the shell's
        }
    });
}

std::string Settings::unknownCommandLineOption(const std::vector<std::string>& args)
{
    std::string unknown;
    walkCommandLine(args, [&unknown](const std::string& arg, char letter, const std::string&) {
        if (unknown.empty() && letter != 0 && letter != '@'
            && std::string_view("CLNRX").find(letter) == std::string_view::npos)
            unknown = arg;
    });
    return unknown;
}

void Settings::handleAppliedSettings()
{
    OneCompOpenAtStart = oneCompOpen;
}

std::string Settings::getDefaultDataDir()
{
    appDataDir = folders::dataHome();
    lclAppDataDir = appDataDir;
    const std::vector<std::string> common = folders::systemDataDirs();
    cmnAppDataDir = common.empty() ? std::string() : common.front();
    persDataDir = folders::documentsDir();
    for (const std::string* base : { &appDataDir, &cmnAppDataDir, &persDataDir })
        if (!base->empty())
            return folders::joinPath(*base, "Ovrando");
    return programPath;
}

void Settings::setDataDir(const std::string& ddir)
{
    datadir = ddir;
    while (datadir.size() > 1 && datadir.back() == '/')
        datadir.pop_back();
    cfgfile = folders::joinPath(datadir, "Ovrando.set");
    tmpfile = folders::joinPath(datadir, "Ovrando.tmp");
    logfile = folders::joinPath(datadir, "Ovrando.log");
}

void Settings::setTempDir()
{
    const std::string base = folders::tempBase();
    nicetempdir = !base.empty();
    if (nicetempdir) {
        // The system's temporary folder is shared by all users: our folder
        // there carries the user id and must be a private folder of ours.
        tempdir = folders::joinPath(base, "Ovrando-" + std::to_string(osinfo::userId()));
        if (folders::createPrivateDir(tempdir))
            return;
        nicetempdir = false;
    }
    tempdir = folders::joinPath(datadir, "Ovrando");
    folders::createDirs(tempdir);
}

void Settings::cleanTempDir()
{
    if (nicetempdir && !tempdir.empty())
        folders::removeEmptyDir(tempdir);
}

std::string Settings::getOvdDataDir()
{
    std::string dir = usableFolder(OvdDataDirectory);
    if (dir.empty())
        dir = usableFolder(defaultOvdDataDirectory);
    return dir.empty() ? datadir : dir;
}

std::string Settings::getWebSiteDir()
{
    std::string dir = usableFolder(webSiteDirectory);
    if (!dir.empty())
        return dir;
    std::string base = getOvdDataDir();
    if (base.empty())
        base = persDataDir;
    dir = usableFolder(folders::joinPath(base, "Website"));
    return dir.empty() ? datadir : dir;
}

std::string Settings::getOpenSSLPath() const
{
    return trimmed(openSSLPath).empty() ? openSSLDefault : openSSLPath;
}

std::string Settings::getJavaPath() const
{
    // Only absolute names count: a relative one would be looked up in the
    // current folder, which must never decide which program runs.
    if (!javapath.empty() && javapath[0] == '/') {
        for (const std::string& candidate : { javapath, javapath + javaname, javapath + "/" + javaname })
            if (folders::fileExists(candidate))
                return candidate;
    }
    std::string java = getJavaFromPath();
    return java.empty() ? getJavaFromJavaHome() : java;
}

std::string Settings::getJavaFromPath() const
{
    return folders::findInPath(javaname);
}

std::string Settings::getJavaFromJavaHome() const
{
    for (const std::string& java : javaHomeRuntimes(javaname))
        if (folders::fileExists(java))
            return java;
    return {};
}

std::vector<std::string> Settings::javaPlaces() const
{
    std::vector<std::string> places;
    if (!javapath.empty() && javapath[0] == '/') {
        places.push_back(javapath);
        places.push_back(folders::joinPath(javapath, javaname));
    }
    places.push_back(txt(TXT_ENGINE_IN_PATH));
    const std::vector<std::string> homes = javaHomeRuntimes(javaname);
    places.insert(places.end(), homes.begin(), homes.end());
    return places;
}

std::string Settings::getOsName() const
{
    return osinfo::osName();
}

bool Settings::checkfn(int i, bool)
{
    return i == 0 && trfVersion != 2;
}

std::string Settings::msgfn(int i)
{
    static const char* const messages[5] = { "Ovrando is configured to use an old TRF format.", "", "", "", "" };
    return i >= 0 && i < 5 ? messages[i] : "";
}

void Settings::fixfn(int i)
{
    if (i == 0)
        trfVersion = 2;
}

std::string Settings::sep() const
{
    return separatorText(sepcd, auxsep);
}

std::string Settings::separatorText(int code, const std::string& other)
{
    switch (code) {
    case 0:
        return " ";
    case 1:
        return "\t";
    case 2:
        return "|";
    case 3:
        return ";";
    case 4:
        return ",";
    default:
        return other;
    }
}

void Settings::setResourceSection(const std::string& name, std::function<void()> clear,
    std::function<void(const std::string&)> line, bool clearWithDefaults)
{
    resourceSections[lowerAscii(name)] = ResourceSection { std::move(clear), std::move(line), clearWithDefaults };
}

void Settings::processResources()
{
    processResourceFile(defaultResources);
    const std::string user = trimmed(resources);
    if (!user.empty() && lowerAscii(user) != lowerAscii(defaultResources) && folders::fileExists(user))
        processResourceFile(user);
}

void Settings::processResourceFile(const std::string& resourceFile)
{
    if (!folders::fileExists(resourceFile))
        return;
    FileReader f(resourceFile, encAnsi);
    std::string section;
    while (!f.endOfStream()) {
        std::string line = trimmed(f.readLine());
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line = trimmed(line.substr(0, hash));
        const size_t open = line.find('[');
        const size_t close = open == std::string::npos ? std::string::npos : line.find(']', open);
        if (close != std::string::npos) {
            section = lowerAscii(line.substr(open + 1, close - open - 1));
            if (section == "playerresources")
                playerResources.clear();
            else if (section == "namecards")
                nameCardItems.clear();
            else if (section == "webheaders")
                WebHeaders.clear();
            else if (auto it = resourceSections.find(section); it != resourceSections.end() && it->second.clear)
                it->second.clear();
            continue;
        }
        if (section == "playerresources") {
            const std::vector<std::string> fields = splitAll(line, ';');
            if (fields.size() != 5)
                continue;
            const std::string kind = lowerAscii(fields[1]);
            if (kind == "fide")
                playerResources.push_back(std::make_shared<FideResource>(fields[0], fields[2], fields[3], fields[4]));
            else if (kind == "knsb")
                playerResources.push_back(std::make_shared<KnsbResource>(fields[0], fields[2], fields[3], fields[4]));
        } else if (section == "namecards") {
            nameCardItems.processLine(line);
        } else if (section == "webheaders") {
            WebHeaders.addList(line);
        } else if (auto it = resourceSections.find(section); it != resourceSections.end() && it->second.line) {
            it->second.line(line);
        }
    }
}

void Settings::addToRecent(const std::string& filename)
{
    // By its full name: a name relative to the current folder would name
    // another file after a start elsewhere, and the same file would stand
    // in the list under each of its names.
    const std::string full = folders::fullPath(filename);
    std::erase_if(Recent, [&full](const std::string& r) { return folders::fullPath(r) == full; });
    if (int(Recent.size()) < maxRecentLength) {
        Recent.insert(Recent.begin(), full);
    } else if (!Recent.empty()) {
        // A full list (or one longer than the limit) keeps its length.
        Recent.pop_back();
        Recent.insert(Recent.begin(), full);
    }
    compressByDefault = isCompressedFile(filename);
}

void Settings::checkAddToRecent(const std::string& filename)
{
    if (int(Recent.size()) >= maxRecentLength)
        return;
    // A relative name an older list kept names the file it reaches now.
    const std::string full = folders::fullPath(filename);
    if (folders::fileExists(full))
        Recent.push_back(full);
}

int Settings::ftpProxyType() const
{
    return proxyFTP ? proxyType : 0;
}

int Settings::smtpProxyType() const
{
    return proxySMTP ? proxyType : 0;
}

int Settings::httpProxyType() const
{
    return proxyHTTP ? proxyType : 0;
}
