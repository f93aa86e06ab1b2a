#include "platform/largetables.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::allocateLargeTable;
using platform::freeLargeTable;
using platform::largeTableBytes;

bool allZero(const unsigned char* p, size_t n)
{
    for (size_t k = 0; k < n; ++k)
        if (p[k])
            return false;
    return true;
}

// A block comes zeroed whatever its size and whatever the block freed before
// it held: small ones from calloc, large ones mapped anew. Each is written
// whole, so a block shorter than asked or overlapping another shows.
TEST(LargeTables, BlocksComeZeroedAndWhole)
{
    const size_t sizes[]
        = { 1, 4096, largeTableBytes - 1, largeTableBytes, largeTableBytes + 1, 3 * largeTableBytes + 7 };
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<unsigned char*> blocks;
        for (size_t n : sizes) {
            auto* p = static_cast<unsigned char*>(allocateLargeTable(n));
            ASSERT_NE(p, nullptr) << n;
            EXPECT_TRUE(allZero(p, n)) << n << " bytes, pass " << pass;
            blocks.push_back(p);
        }
        for (size_t k = 0; k < blocks.size(); ++k)
            std::memset(blocks[k], int(k + 1), sizes[k]);
        for (size_t k = 0; k < blocks.size(); ++k) {
            EXPECT_EQ(blocks[k][0], k + 1);
            EXPECT_EQ(blocks[k][sizes[k] - 1], k + 1);
            freeLargeTable(blocks[k], sizes[k]);
        }
    }
    EXPECT_EQ(allocateLargeTable(0), nullptr);
    freeLargeTable(nullptr, largeTableBytes);
    EXPECT_EQ(allocateLargeTable(size_t(-1)), nullptr);
}

TEST(LargeTables, VectorsKeepTheirElementsAsTheyGrow)
{
    std::vector<uint64_t, platform::LargeTableAllocator<uint64_t>> v;
    const size_t large = largeTableBytes / sizeof(uint64_t) * 2;
    for (size_t k = 0; k < large; ++k)
        v.push_back(k * 2654435761u);
    bool same = true;
    for (size_t k = 0; k < large; ++k)
        same = same && v[k] == k * 2654435761u;
    EXPECT_TRUE(same);
    v.assign(17, 5);
    EXPECT_EQ(v.back(), 5u);
    auto copy = v;
    EXPECT_EQ(copy, v);
}

// A table owns its block: moved, the block goes with it and the table left
// behind is empty; a table of a large block reads zero where nothing was
// written.
TEST(LargeTables, ZeroedTablesOwnTheirBlock)
{
    const size_t n = largeTableBytes / sizeof(int) + 5;
    platform::ZeroedTable<int> t(n);
    ASSERT_EQ(t.size(), n);
    t[0] = 7;
    t[n - 1] = 9;
    platform::ZeroedTable<int> u(std::move(t));
    EXPECT_EQ(t.size(), 0u);
    EXPECT_EQ(u[0], 7);
    EXPECT_EQ(u[n - 1], 9);
    EXPECT_EQ(u[n / 2], 0);
    t = platform::ZeroedTable<int>(3);
    u = std::move(t);
    EXPECT_EQ(u.size(), 3u);
    EXPECT_EQ(u[2], 0);
}

#if defined(__linux__)
// The number in kB of smaps' field for the mapping holding p.
long smapsField(const void* p, const std::string& field)
{
    std::ifstream in("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(p);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
            inside = at >= from && at < to;
            continue;
        }
        if (inside && line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

// Where the system offers huge pages on request, a large table is made of
// them: that is what spares a large round its page faults.
TEST(LargeTables, LargeBlocksAreBackedByHugePagesWhereOffered)
{
    auto setting = [](const char* name) {
        std::ifstream in(std::string("/sys/kernel/mm/transparent_hugepage/") + name);
        std::string modes;
        std::getline(in, modes);
        return modes;
    };
    const std::string enabled = setting("enabled"), defrag = setting("defrag");
    if (enabled.find("[always]") == std::string::npos && enabled.find("[madvise]") == std::string::npos)
        GTEST_SKIP() << "the system offers no huge pages: " << enabled;
    // Without compaction on request a huge page is there only when one
    // happens to be free.
    if (defrag.find("[always]") == std::string::npos && defrag.find("[madvise]") == std::string::npos
        && defrag.find("[defer+madvise]") == std::string::npos)
        GTEST_SKIP() << "the system makes no huge page on request: " << defrag;
    const size_t n = 4 * largeTableBytes;
    auto* p = static_cast<unsigned char*>(allocateLargeTable(n));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (size_t(2) << 20), 0u);
    std::memset(p, 1, n);
    EXPECT_GT(smapsField(p, "AnonHugePages"), 0);
    freeLargeTable(p, n);
}
#endif

} // namespace
