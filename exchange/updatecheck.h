#pragma once

#include "foundation/datetime.h"
#include "foundation/version.h"

#include <functional>
#include <string>

class Settings;

// The fields of the version file on the maker's web server, all empty before
// reading.
struct VersionFileInfo
{
    std::string SiteUrl;
    std::string LatestVersion;
    std::string LatestVersionUrl;
    std::string LatestVersionDate;
    std::string DevSiteUrl;
    std::string LatestDevVersion;
    std::string LatestDevVersionUrl;
    std::string LatestDevVersionDate;
};

// Reads a version file: lines split at line feeds and trimmed of blanks and
// control characters; "key = value" lines count inside the section
// [Ovrando] only (section and key in any case, a later value wins); [End]
// ends the reading; the first other non-empty line, in any section, is the
// latest version when none is known yet (so a bare version line is enough).
VersionFileInfo readVersionFile(const std::string& text);

// The version the check goes by: the development release when there is one,
// it is newer than the release and development releases are wanted; else
// the release (empty when the file named none).
struct ChosenVersion
{
    std::string version;
    std::string date;
    bool development = false;
};
ChosenVersion chooseVersion(const VersionFileInfo& info, bool checkForBeta);

// Whether a text is a web address the desktop may be asked to open: http or
// https, with a host, and no blank or control character in it.
bool isWebAddress(const std::string& text);

// The download page: the first non-empty of the development release's page
// and site (only for a development release), the release's page, the site
// and `updatesite`. A page that is no web address (the file comes from the
// network) gives way to `updatesite`; empty when that is none either.
std::string downloadPage(const VersionFileInfo& info, bool development, const std::string& updatesite);

// The days between automatic checks for an interval index of the settings
// (0 to 7: 3, 7, 14, 30, 60, 90, 180 days, and -1 for every start; an index
// out of range counts as the default, 30 days).
int updateCheckIntervalDays(int index);
// Whether the automatic check is on and its interval has passed since the
// last check that received text.
bool updateCheckDue(const Settings& settings, DateTime today);

// The update check: fetches the version file through the HTTP library,
// compares its version with the program's, asks whether to get a newer one
// and opens its download page. Manual mode reports every outcome; automatic
// mode only asks the question, and tells of a missing HTTP library.
// Questions and messages go through the message dialog; the request blocks
// the caller (the window shows the hourglass through `busy`), within the
// limits of getUpdateInfoFromWeb.
class UpdateCheck
{
public:
    explicit UpdateCheck(Settings& settings);

    // Runs the automatic check when it is due; true when it ran.
    bool checkUpdateAuto();
    // One check; `automatic` keeps it quiet but for the question.
    void checkForUpdate(bool automatic);
    // The version file's text (at most its first 2048 bytes), empty when
    // the request failed. The request has short limits of its own, shortest
    // for the automatic check: a stalled server holds the automatic check
    // for at most 4 s, the manual one for at most 15 s.
    std::string getUpdateInfoFromWeb(bool automatic);
    // Reads, compares, talks to the user and opens the page.
    void handleUpdateInfo(bool automatic, const std::string& info);

    // Message texts (catalogue texts; English defaults).
    std::string msgNewerThanLatest = "Your version is newer than the latest one!";
    std::string msgIsLatest = "You already have the latest version.";
    std::string msgOlderThanLatest = "New version available: %s\nYou have version %s\nGet it now?";
    std::string msgUpdateCheckFailed = "Update check failed";
    std::string msgVersiondate = "Version date: %s";
    std::string msgWebpullNotAvailable = "Webpull not available";

    // Called with true before the request and false after it.
    std::function<void(bool)> busy;
    // Opens a web page; by default the desktop's opener through the launcher.
    std::function<bool(const std::string& url)> openPage;

private:
    Settings& settings;
};
