/*
 * Works out, without a window, which report belongs to a tab, which folders to search for Java and
 * where a help page lies. The folder search gathers candidates in order of preference, then drops
 * those that don't exist or repeat an earlier one. Nothing is kept between calls; the results
 * depend on the arguments, the environment and the file system.
 */
#include "shell/servicecommands.h"

#include "competition/competition.h"
#include "platform/folders.h"
#include "reports/reportcontent.h"
#include "shell/enabling.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// Unset, empty and relative values all give an empty string, so callers need just one test.
std::string absoluteEnv(const char* variable)
{
    const char* v = std::getenv(variable);
    return v && v[0] == '/' ? std::string(v) : std::string();
}

} // namespace

TabReport selectedTabReport(const Competition& c, int tab)
{
    switch (tab) {
    case TAB_RANKING: {
        // Without this flag both selectors are passed as -1, whatever the competition holds; the
        // layout item is passed either way.
        const bool selects = c.ReportBtnsUseSelects;
        return { RC_RANKING,
            { c.selection.rankLayoutItem, selects ? c.categoryIndex : -1, selects ? c.periodIndex : -1, 0 } };
    }
    case TAB_ABSENCES:
    case TAB_GAMES:
        return { RC_GAMES, { 0, 0 } };
    case TAB_PLAYERS:
        return { RC_PLAYERS, { 0 } };
    case TAB_HISTORY:
        return { RC_HISTORY, historyValues(HISTORY_PLAYER, false) };
    default:
        return {};
    }
}

std::vector<std::string> javaSearchRoots(const std::vector<std::string>& systemDirs)
{
    std::vector<std::string> candidates;
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    size_t start = 0;
    // The <= lets a trailing colon through: for "/a:" start becomes 3, the string's length, where
    // substr still gives an empty entry, which is then dropped. "/a:b:/c" yields /a and /c.
    while (start <= path.size()) {
        const size_t colon = path.find(':', start);
        const std::string dir = path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty() && dir[0] == '/')
            candidates.push_back(dir);
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    for (const char* variable : { "JAVA_HOME", "JAVAHOME" })
        if (const std::string home = absoluteEnv(variable); !home.empty())
            candidates.push_back(home);
    candidates.insert(candidates.end(), systemDirs.begin(), systemDirs.end());
    // One folder under two names (/bin beside /usr/bin) would offer each
    // of its hits twice.
    std::vector<std::string> roots;
    // Holds resolved paths for comparison, while roots keeps the names as given. If /bin links to
    // /usr/bin and PATH is "/usr/bin:/bin", the second entry resolves to a path already seen and
    // is left out.
    std::set<fs::path> seen;
    for (const std::string& dir : candidates) {
        std::error_code ec;
        const fs::path real = fs::canonical(dir, ec);
        // The insert comes last so that only existing folders are recorded; the error_code
        // overloads turn a missing or unreadable path into a skip instead of an exception.
        if (!ec && fs::is_directory(real, ec) && seen.insert(real).second)
            roots.push_back(dir);
    }
    return roots;
}

std::string helpPage(const std::string& helpDir, const std::string& topic)
{
    return folders::joinPath(helpDir, topic + ".htm");
}
