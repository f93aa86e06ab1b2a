// The cache copy of a remembered import while a process that refreshes it is
// killed: the copy is always the old one or the new one, whole.
#include "foundation/imports.h"
#include "tests/foundation/testapp.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ImportCache : AppTest
{
    std::string data = path("cache");
    Import entry;

    ImportCache()
    {
        fs::create_directories(data);
        entry.importType = 2;
        entry.fileName = path("rating.csv");
        entry.name = "rating";
    }
    // The cache older than the file, so that cacheList copies again.
    void ageCache() const
    {
        std::error_code ec;
        fs::last_write_time(
            entry.getCachedFileName(data), fs::last_write_time(entry.fileName) - std::chrono::hours(1), ec);
    }
};

TEST_F(ImportCache, AKilledCopyLeavesTheOldOrTheNewCacheWhole)
{
    const std::string oldList(3 << 20, 'o');
    const std::string newList(5 << 20, 'n');
    writeBytes(entry.fileName, newList);
    const std::string cache = entry.getCachedFileName(data);
    for (int round = 0; round < 40; ++round) {
        writeBytes(cache, oldList);
        ageCache();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Refreshes the cache again and again until killed.
            for (;;) {
                entry.cacheList(data);
                ageCache();
            }
        }
        // Kill at points spread over the first copies.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 773 % 30000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string now = readBytes(cache);
        ASSERT_TRUE(now == oldList || now == newList)
            << "after a kill in round " << round << " the cache holds " << now.size() << " bytes";
    }
    // The next refresh leaves no temporary file of the killed ones behind.
    ageCache();
    entry.cacheList(data);
    EXPECT_EQ(readBytes(cache), newList);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(data))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string> { "rating.imp" });
}

} // namespace
