/*
 * Downloads a small text, reads version numbers from it and offers the user a newer release. Both
 * modes share checkForUpdate(): getUpdateInfoFromWeb() fetches the text, then handleUpdateInfo()
 * parses it, picks a version, compares it with the program's and, on a yes, opens the page found
 * by downloadPage(). The automatic mode first asks updateCheckDue(), which depends on the
 * lastUpdateCheck that an earlier check stored in the shared settings.
 */
#include "exchange/updatecheck.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "platform/launcher.h"
#include "platform/transferlibs.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <strings.h>
#include <vector>

namespace {

constexpr int kVersionTextLength = 2048;
constexpr int kVersionBufferSize = 2058;
// The HTTP library's limits for the version file (stall and overall in
// seconds): the automatic check runs at the start, which a slow or
// misbehaving server must not hold up for more than a few seconds; the
// manual one, asked for and shown with the hourglass, waits longer on a slow
// line. The file is small: a reply needs no more than a few kilobytes.
constexpr int32_t kAutomaticStallSeconds = 3;
constexpr int32_t kAutomaticTotalSeconds = 4;
constexpr int32_t kManualStallSeconds = 10;
constexpr int32_t kManualTotalSeconds = 15;
constexpr int32_t kVersionFileKilobytes = 64;

std::string trimmedVersionLine(const std::string& s)
{
    size_t b = 0;
    size_t e = s.size();
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from turning negative where char is
    // signed and being trimmed like blanks.
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

bool sameVersionName(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

std::string* versionFileField(VersionFileInfo& info, const std::string& key)
{
    // The result points into info, so it must not outlive it; an unknown key gives null, which the
    // reader skips.
    const std::pair<const char*, std::string*> fields[] = {
        { "SiteUrl", &info.SiteUrl },
        { "LatestVersion", &info.LatestVersion },
        { "LatestVersionUrl", &info.LatestVersionUrl },
        { "LatestVersionDate", &info.LatestVersionDate },
        { "DevSiteUrl", &info.DevSiteUrl },
        { "LatestDevVersion", &info.LatestDevVersion },
        { "LatestDevVersionUrl", &info.LatestDevVersionUrl },
        { "LatestDevVersionDate", &info.LatestDevVersionDate },
    };
    for (const auto& [name, field] : fields)
        if (sameVersionName(key, name))
            return field;
    return nullptr;
}

} // namespace

VersionFileInfo readVersionFile(const std::string& text)
{
    VersionFileInfo info;
    std::string section;
    size_t at = 0;
    // A text without a final line feed still yields its last line: for "1.2", end becomes 3 and at
    // 4, which stops the loop. When at equals the size, substr() is still valid and gives an empty
    // line.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = trimmedVersionLine(text.substr(at, end - at));
        at = end + 1;
        const size_t equals = line.find('=');
        const size_t open = line.find('[');
        const size_t close = line.find(']');
        // The equals sign is tested first, so "[a]=b" is taken as a key line and does not open a
        // section.
        if (equals != std::string::npos) {
            if (!sameVersionName(section, "Ovrando"))
                continue;
            // The line is cut at its first equals sign, so a value may hold more of them, as the
            // query of a web address does.
            if (std::string* field = versionFileField(info, trimmedVersionLine(line.substr(0, equals))))
                *field = trimmedVersionLine(line.substr(equals + 1));
        } else if (open != std::string::npos && close != std::string::npos && open < close) {
            section = trimmedVersionLine(line.substr(open + 1, close - open - 1));
            if (sameVersionName(section, "End"))
                break;
        } else if (!line.empty() && info.LatestVersion.empty()) {
            // A bare line only fills a gap: a LatestVersion key read later still replaces it.
            info.LatestVersion = line;
        }
    }
    return info;
}

ChosenVersion chooseVersion(const VersionFileInfo& info, bool checkForBeta)
{
    ChosenVersion chosen { info.LatestVersion, info.LatestVersionDate, false };
    // The comparison is strict, so the release stays chosen when both versions are equal.
    if (!trimmedVersionLine(info.LatestDevVersion).empty() && checkForBeta
        && Version(info.LatestVersion).cmp(Version(info.LatestDevVersion)) < 0)
        chosen = { info.LatestDevVersion, info.LatestDevVersionDate, true };
    return chosen;
}

bool isWebAddress(const std::string& text)
{
    size_t host = 0;
    if (strncasecmp(text.c_str(), "http://", 7) == 0)
        host = 7;
    else if (strncasecmp(text.c_str(), "https://", 8) == 0)
        host = 8;
    else
        return false;
    if (host >= text.size() || text[host] == '/' || text[host] == '?' || text[host] == '#')
        return false;
    for (unsigned char c : text)
        if (c <= ' ' || c == 0x7f)
            return false;
    return true;
}

std::string downloadPage(const VersionFileInfo& info, bool development, const std::string& updatesite)
{
    std::vector<std::string> candidates;
    if (development) {
        candidates.push_back(trimmedVersionLine(info.LatestDevVersionUrl));
        candidates.push_back(info.DevSiteUrl);
    }
    candidates.push_back(info.LatestVersionUrl);
    candidates.push_back(info.SiteUrl);
    // The first non-empty candidate decides alone: if it is no web address, the later ones are not
    // tried and only updatesite is left.
    for (const std::string& page : candidates)
        if (!page.empty())
            return isWebAddress(page) ? page : (isWebAddress(updatesite) ? updatesite : std::string());
    return isWebAddress(updatesite) ? updatesite : std::string();
}

int updateCheckIntervalDays(int index)
{
    const auto& days = Settings::updateIntervalDays;
    return index >= 0 && index < int(std::size(days)) ? days[index] : days[3];
}

bool updateCheckDue(const Settings& settings, DateTime today)
{
    if (!settings.checkForUpdates)
        return false;
    const int interval = updateCheckIntervalDays(settings.checkForUpdatesInterval);
    // Whole days are compared, not elapsed hours: with a last check at 100.9, today at 103.1 and
    // an interval of 3, 103 - 100 makes the check due after only 2.2 days. A negative interval is
    // due at each call.
    return interval < 0 || interval <= std::floor(today) - std::floor(settings.lastUpdateCheck);
}

UpdateCheck::UpdateCheck(Settings& settings)
    : openPage([](const std::string& url) {
        std::string error;
        return launcher::startDetached("xdg-open", { url }, error);
    })
    , settings(settings)
{
}

bool UpdateCheck::checkUpdateAuto()
{
    if (!updateCheckDue(settings, dateToday()))
        return false;
    checkForUpdate(true);
    return true;
}

void UpdateCheck::checkForUpdate(bool automatic)
{
    const std::string info = getUpdateInfoFromWeb(automatic);
    handleUpdateInfo(automatic, info);
    // Any received text counts, even one that names no version. After an empty answer the old date
    // stays, so an automatic check that was due remains due.
    if (!info.empty())
        settings.lastUpdateCheck = dateToday();
}

std::string UpdateCheck::getUpdateInfoFromWeb(bool automatic)
{
    TransferLibs* libs = transferLibs();
    // This exit comes before busy(true), which keeps the calls of the hook paired.
    if (!libs || !libs->webpull().available) {
        DialogForm->runError(msgWebpullNotAvailable);
        return {};
    }
    if (busy)
        busy(true);
    // The buffer is zeroed and ten bytes longer than the length given to httpGet(), so the text
    // stays terminated as long as no more than that length is written.
    std::vector<char> buffer(kVersionBufferSize, '\0');
    WebpullLib& web = libs->webpull();
    web.webpullSetLimits(automatic ? kAutomaticStallSeconds : kManualStallSeconds,
        automatic ? kAutomaticTotalSeconds : kManualTotalSeconds, kVersionFileKilobytes);
    web.httpGet(settings.updateUrl.c_str(), buffer.data(), kVersionTextLength, settings.httpProxyType(),
        settings.proxyServer.c_str(), settings.proxyPort, settings.proxyLogin.c_str(), settings.proxyPassword.c_str());
    web.webpullSetLimits(0, 0, 0); // the defaults for every other download
    if (busy)
        busy(false);
    // Copies up to the first zero byte; an untouched buffer therefore gives the empty string that
    // checkForUpdate() takes as a failure.
    return std::string(buffer.data());
}

void UpdateCheck::handleUpdateInfo(bool automatic, const std::string& info)
{
    const VersionFileInfo file = readVersionFile(info);
    const ChosenVersion chosen = chooseVersion(file, settings.checkForBeta);
    // Covers a failed request as well as a text without a version, since readVersionFile() leaves
    // the fields empty for both.
    if (chosen.version.empty()) {
        if (!automatic)
            showPlainMessage(msgUpdateCheckFailed);
        return;
    }
    const Version latest(chosen.version);
    const int order = settings.progVersion.cmp(latest);
    if (order < 0) {
        std::string text = latest.asString();
        // The date joins the version inside the first placeholder of msgOlderThanLatest, so the
        // question needs no second wording for a missing date.
        if (!chosen.date.empty())
            text += "\n" + formatText(msgVersiondate, chosen.date);
        if (DialogForm->runYesNo(formatText(msgOlderThanLatest, text, settings.progVersion.asString()), Answer::Yes)
            == Answer::Yes) {
            const std::string page = downloadPage(file, chosen.development, settings.updatesite);
            // With no usable address, or with openPage cleared, a yes opens nothing.
            if (!page.empty() && openPage)
                openPage(page);
        }
    } else if (order == 0) {
        if (!automatic)
            DialogForm->runMessage(msgIsLatest);
    } else if (!automatic) {
        DialogForm->runMessage(msgNewerThanLatest);
    }
}
