/*
 * Turns the package folders listed in a resource section into a list of usable viewers. Each
 * settings line is cleaned, resolved to an existing folder and handed to the WebViewer
 * constructor, which parses the package's ini file at once. Nothing here throws on a bad package:
 * failure shows only in the valid flag, and the registered line callback drops a viewer without
 * it. Positions in the set follow the order of the lines until the next clear.
 */
#include "exchange/webviewer.h"

#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "platform/folders.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace {

constexpr const char* kResourceSection = "Viewers";
constexpr const char* kConfigFile = "viewer.ini";

// The line trimmed, without its comment.
std::string cleanLine(std::string line)
{
    // getline removes only the '\n', and the ini file is read in binary mode, so a CRLF line still
    // ends in '\r' here.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    line = trimmed(line);
    // The second trim drops the blanks before the '#': "Name = Foo  # note" becomes "Name = Foo".
    // A value or file name can therefore never contain '#'.
    if (const size_t hash = line.find('#'); hash != std::string::npos)
        line = trimmed(line.substr(0, hash));
    return line;
}

// The folder of the package: an absolute one as it is, a relative one only
// under the program folder. The current folder is whatever the program was
// started in, so it must never decide which scripts a site carries.
std::string packageFolder(std::string folder, const std::string& programFolder)
{
    // Done before the test for a leading '/', so that "\viewers" counts as absolute just as
    // "/viewers" does.
    std::replace(folder.begin(), folder.end(), '\\', '/');
    if (folder.empty())
        return {};
    if (folder.front() == '/')
        return folders::dirExists(folder) ? folder : std::string();
    const std::string base = programFolder.empty() ? folders::programDir() : programFolder;
    // Without a base the joined path would stay relative and be resolved against the current
    // folder.
    if (base.empty())
        return {};
    const std::string under = folders::joinPath(base, folder);
    return folders::dirExists(under) ? under : std::string();
}

} // namespace

WebViewer::WebViewer(const std::string& folder, const std::string& programFolder)
    : ViewerPath(packageFolder(folder, programFolder))
{
    // Both early returns leave valid false and the remaining fields at their defaults.
    if (ViewerPath.empty())
        return;
    const std::string config = folders::joinPath(ViewerPath, kConfigFile);
    if (!folders::fileExists(config))
        return;
    // Must be set before readConfig, which opens the file by this member.
    ViewerConfig = config;
    valid = readConfig();
}

// Fields are not reset first, so a second call would append the file entries again. A file that
// cannot be opened yields no lines, and the empty Name makes the result false.
bool WebViewer::readConfig()
{
    std::ifstream in(ViewerConfig, std::ios::binary);
    std::string raw, section;
    while (std::getline(in, raw)) {
        const std::string line = cleanLine(raw);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // A '[' line without a closing ']' is no header and falls through as an ordinary line
            // of the current section.
            if (const size_t close = line.find(']', 1); close != std::string::npos) {
                section = lowerAscii(line.substr(1, close - 1));
                continue;
            }
        }
        if (section == "config") {
            const size_t eq = line.find('=');
            if (eq == std::string::npos)
                continue;
            const std::string key = lowerAscii(trimmed(line.substr(0, eq)));
            const std::string value = trimmed(line.substr(eq + 1));
            if (key == "name")
                Name = value;
            else if (key == "viewerindex") {
                int n = -1;
                const auto [at, err] = std::from_chars(value.data(), value.data() + value.size(), n);
                // The whole value must be a number: "3" gives 3, while "3x" stops at the 'x' and
                // gives -1, as does an empty value. "-2" parses, but the final check rejects it.
                ViewerIndex = err == std::errc() && at == value.data() + value.size() && !value.empty() ? n : -1;
            } else if (key == "remotedir")
                RemoteDir = value;
            else if (key == "gametype")
                GameType = value;
        } else if (section == "files") {
            const size_t semi = line.find(';');
            WebViewerFile file;
            // Without a ';' semi is npos, and substr then takes the whole line.
            file.filename = trimmed(line.substr(0, semi));
            if (semi != std::string::npos) {
                const std::string flags = lowerAscii(trimmed(line.substr(semi + 1)));
                // A substring search, so "css,script" sets both bits, giving flags 3.
                if (flags.find("css") != std::string::npos)
                    file.flags |= wvfCss;
                if (flags.find("script") != std::string::npos)
                    file.flags |= wvfScript;
            }
            if (!file.filename.empty() && folders::fileExists(folders::joinPath(ViewerPath, file.filename)))
                add(file);
        }
    }
    return !Name.empty() && ViewerIndex >= 0;
}

int WebViewer::add(const WebViewerFile& file)
{
    Files.push_back(file);
    return int(Files.size()) - 1;
}

std::string WebViewer::getName() const
{
    // The size test also guards the table access should the text table be shorter than the enum.
    if (ViewerIndex >= 0 && ViewerIndex <= int(GameKind::Reversi) && size_t(ViewerIndex) < TXT_GAMEKIND.size())
        return TXT_GAMEKIND[size_t(ViewerIndex)];
    return Name;
}

std::string WebViewer::getRemoteDir() const
{
    return RemoteDir.empty() ? Name : RemoteDir;
}

void WebViewerSet::clear()
{
    viewers.clear();
}

// Growing the vector moves only the pointers, so references obtained from viewer() survive later
// adds, though not clear().
int WebViewerSet::add(std::unique_ptr<WebViewer> viewer)
{
    viewers.push_back(std::move(viewer));
    return int(viewers.size()) - 1;
}

int WebViewerSet::find(int index, int dflt) const
{
    for (size_t i = 0; i < viewers.size(); ++i)
        if (viewers[i]->ViewerIndex == index)
            return int(i);
    return dflt;
}

void WebViewerSet::registerResourceSection(Settings& s, const std::string& programFolder)
{
    // The callbacks run after this function has returned, so programFolder is captured by copy;
    // this is captured as a bare pointer.
    s.setResourceSection(
        kResourceSection, [this] { clear(); },
        [this, programFolder](const std::string& line) {
            const std::string folder = cleanLine(line);
            if (folder.empty())
                return;
            auto viewer = std::make_unique<WebViewer>(folder, programFolder);
            if (viewer->valid)
                add(std::move(viewer));
        },
        false);
}

void WebViewerSet::unregisterResourceSection(Settings& s)
{
    // The binding is addressed by section name alone, so no set is needed here.
    s.setResourceSection(kResourceSection, nullptr, nullptr, false);
}
