#include "shell/servicecommands.h"

#include "competition/competition.h"
#include "platform/folders.h"
#include "reports/reportcontent.h"
#include "shell/enabling.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

// Deep enough for <runtime>/jre/bin/java below an alias folder, and a last
// guard should a file system hand out fresh folder identities for ever.
constexpr int kMaxSearchDepth = 8;

using FileId = std::pair<dev_t, ino_t>;

bool identityOf(const std::string& path, FileId& id)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return false;
    id = { st.st_dev, st.st_ino };
    return true;
}

// Collects the executables of one name, each file once.
class ProgramSearch
{
public:
    explicit ProgramSearch(const std::string& name)
        : name(name)
    {
    }

    void tryFile(const std::string& candidate)
    {
        FileId id;
        if (folders::isExecutableFile(candidate) && identityOf(candidate, id) && seenFiles.insert(id).second)
            found.push_back(candidate);
    }

    void walk(const std::string& systemDir)
    {
        std::error_code ec;
        const fs::path root = fs::canonical(systemDir, ec);
        if (ec || !fs::is_directory(root, ec))
            return;
        base = root;
        walkFolder(systemDir, 0);
    }

    std::vector<std::string> found;

private:
    bool inside(const fs::path& dir) const
    {
        const auto [end, unused] = std::mismatch(base.begin(), base.end(), dir.begin(), dir.end());
        return end == base.end();
    }

    void walkFolder(const fs::path& dir, int depth)
    {
        FileId id;
        if (depth > kMaxSearchDepth || !identityOf(dir.string(), id) || !seenFolders.insert(id).second)
            return;
        std::error_code ec;
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
             it.increment(ec))
            entries.push_back(it->path());
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            const fs::file_status status = fs::status(entry, ec);
            if (ec)
                continue;
            if (fs::is_directory(status)) {
                if (fs::is_symlink(fs::symlink_status(entry, ec))) {
                    const fs::path target = fs::canonical(entry, ec);
                    if (ec || !inside(target))
                        continue;
                }
                walkFolder(entry, depth + 1);
            } else if (entry.filename() == name) {
                tryFile(entry.string());
            }
        }
    }

    const std::string name;
    fs::path base;
    std::set<FileId> seenFiles;
    std::set<FileId> seenFolders;
};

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
        return { RC_HISTORY, { 1, 0 } };
    default:
        return {};
    }
}

std::vector<std::string> searchProgramFiles(const std::string& name, const std::vector<std::string>& systemDirs)
{
    ProgramSearch search(name);
    if (name.empty() || name.find('/') != std::string::npos)
        return {};
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    size_t start = 0;
    while (start <= path.size()) {
        const size_t colon = path.find(':', start);
        const std::string dir = path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!dir.empty() && dir[0] == '/')
            search.tryFile(folders::joinPath(dir, name));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    for (const char* variable : { "JAVA_HOME", "JAVAHOME" }) {
        const std::string home = absoluteEnv(variable);
        if (!home.empty())
            search.tryFile(folders::joinPath(folders::joinPath(home, "bin"), name));
    }
    for (const std::string& dir : systemDirs)
        search.walk(dir);
    return search.found;
}

std::string helpPage(const std::string& helpDir, const std::string& topic)
{
    return folders::joinPath(helpDir, topic + ".htm");
}
