/*
 * Checks how ZipArchive opens, lists, reads and extracts, using small archives that makeZip writes
 * into the folder of each test. A test opens an archive, addresses members by their index in
 * archive order and passes a byte limit with each read or extract. A failed read has to leave the
 * output string empty, and a failed extract has to leave the folder as it was. Damage is made by
 * changing the bytes of a finished archive before it is opened.
 */
#include "platform/ziparchive.h"
#include "tests/foundation/testsupport.h"
#include "tests/platform/makezip.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct ZipArchives : ::testing::Test, TestFolder
{
    std::string zip(const std::vector<ZipMember>& members, const std::string& name = "a.zip")
    {
        const std::string p = path(name);
        EXPECT_TRUE(makeZip(p, members));
        return p;
    }
    // Sorted because a directory is listed in no set order. The tests compare the result with the
    // names they expect, which also uncovers a temporary file left behind.
    std::vector<std::string> files() const
    {
        std::vector<std::string> r;
        for (auto& e : fs::directory_iterator(dir))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

// 3024 bytes in all. The long run of x packs well, and the text 1234;Doe gives the damage test a
// place to find in stored data.
const std::string kText = "ID;Name\n1234;Doe, John\n" + std::string(3000, 'x') + "\n";

TEST_F(ZipArchives, ReadsStoredAndDeflatedMembersInArchiveOrder)
{
    // The last value of a member chooses deflate (true) or store (false). The folder entry is a
    // member too, so players.csv has index 2.
    const std::string p = zip({ { "lists/", "", false }, { "lists/players.xml", kText, true },
        { "players.csv", kText, false }, { "empty.txt", "", true } });
    ZipArchive z;
    ASSERT_TRUE(z.open(p));
    EXPECT_TRUE(z.isOpen());
    ASSERT_EQ(z.members().size(), 4u);
    EXPECT_EQ(z.members()[0].name, "lists/");
    EXPECT_EQ(z.members()[1].name, "lists/players.xml");
    EXPECT_EQ(z.members()[1].size, kText.size());
    // The whole stored name has to match, with its case and its folder; -1 means not found.
    EXPECT_EQ(z.find("players.csv"), 2);
    EXPECT_EQ(z.find("PLAYERS.CSV"), -1);
    EXPECT_EQ(z.find("players.xml"), -1);
    for (int i : { 1, 2 }) {
        std::string out;
        // The limit is inclusive: a member of exactly that many bytes is still read.
        EXPECT_TRUE(z.read(i, out, kText.size())) << i;
        EXPECT_EQ(out, kText) << i;
    }
    std::string out = "stale";
    // An empty member is a success even with a limit of 0, and the old content of the string has
    // to go.
    EXPECT_TRUE(z.read(3, out, 0));
    EXPECT_EQ(out, "");
    // With four members, 4 is the first index past the end.
    EXPECT_FALSE(z.read(4, out, 1000));
    EXPECT_FALSE(z.read(-1, out, 1000));
}

TEST_F(ZipArchives, AMemberOverTheLimitYieldsNothing)
{
    // Ten megabytes of zeros pack into a few kilobytes: a bomb in small.
    const std::string bomb(10 * 1024 * 1024, '\0');
    const std::string p = zip({ { "bomb.xml", bomb, true }, { "small.csv", kText, false } });
    ZipArchive z;
    ASSERT_TRUE(z.open(p));
    ASSERT_LT(fs::file_size(p), 100u * 1024);
    for (int i : { 0, 1 }) {
        // One byte under the real size, 3023 for small.csv, so the refusal is tested right at the
        // border, once for a deflated member and once for a stored one.
        const std::uint64_t limit = z.members()[static_cast<size_t>(i)].size - 1;
        std::string out = "stale";
        EXPECT_FALSE(z.read(i, out, limit)) << i;
        EXPECT_EQ(out, "") << i;
        EXPECT_FALSE(z.extract(i, path("out.bin"), limit)) << i;
        EXPECT_FALSE(fs::exists(path("out.bin"))) << i;
    }
    EXPECT_EQ(files(), std::vector<std::string>({ "a.zip" }));
    // After a refused read the archive still serves its other members.
    std::string out;
    EXPECT_TRUE(z.read(1, out, kText.size()));
    EXPECT_EQ(out, kText);
}

// Zip headers hold their numbers with the lowest byte first, so 10 becomes 0a 00 00 00. The four
// bytes from at on must lie inside the string, as the index is not checked.
void putLittleEndian(std::string& bytes, size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Each damage leaves the archive's directory readable, so open succeeds and the fault has to come
// out when the member is read.
TEST_F(ZipArchives, DamagedMembersFail)
{
    struct Case
    {
        const char* what;
        bool deflated;
        void (*damage)(std::string& bytes);
    };
    const Case cases[] = {
        { "a byte of the stored data changed", false, [](std::string& b) { b[b.find("1234;Doe") + 2] = 'X'; } },
        { "the deflated data scrambled", true,
            [](std::string& b) {
                // The data follows the local header (30 bytes) and the name.
                for (size_t i = 30 + 11; i < 30 + 11 + 8; ++i)
                    b[i] = static_cast<char>(b[i] ^ 0x5a);
            } },
        // Both headers claim ten bytes for a member that holds more: what is
        // read stops at the claim and cannot match the CRC.
        { "the size understated", true,
            [](std::string& b) {
                // The uncompressed size stands at offset 22 of the local header, and the archive's
                // one local header starts at byte 0.
                putLittleEndian(b, 22, 10);
                // The central header has the same field at offset 24. It follows the packed data,
                // whose length varies, so it is looked up by its signature.
                putLittleEndian(b, b.find("PK\x01\x02") + 24, 10);
            } },
    };
    for (const Case& c : cases) {
        const std::string p = zip({ { "players.csv", kText, c.deflated } });
        std::string bytes = readBytes(p);
        c.damage(bytes);
        writeBytes(p, bytes);
        ZipArchive z;
        ASSERT_TRUE(z.open(p)) << c.what;
        std::string out = "stale";
        // The limit of 1048576 bytes is far above the 3024 of the member, so it cannot be the
        // reason for the failure.
        EXPECT_FALSE(z.read(0, out, 1 << 20)) << c.what;
        EXPECT_EQ(out, "") << c.what;
        EXPECT_FALSE(z.extract(0, path("out.csv"), 1 << 20)) << c.what;
        EXPECT_FALSE(fs::exists(path("out.csv"))) << c.what;
    }
}

TEST_F(ZipArchives, WhatIsNoArchiveDoesNotOpen)
{
    const std::string good = readBytes(zip({ { "players.csv", kText, true } }));
    writeBytes(path("text.zip"), kText);
    // A zip file keeps its directory at the end, so the first half has local data but no
    // directory.
    writeBytes(path("cut.zip"), good.substr(0, good.size() / 2));
    writeBytes(path("empty.zip"), "");
    for (const char* name : { "text.zip", "cut.zip", "empty.zip", "missing.zip" }) {
        ZipArchive z;
        EXPECT_FALSE(z.open(path(name))) << name;
        EXPECT_FALSE(z.isOpen()) << name;
        EXPECT_TRUE(z.members().empty()) << name;
        std::string out;
        EXPECT_FALSE(z.read(0, out, 1000)) << name;
    }
    // Opening a second archive forgets the first.
    ZipArchive z;
    // a.zip is the intact archive that the first line of the test left in the folder.
    ASSERT_TRUE(z.open(path("a.zip")));
    EXPECT_FALSE(z.open(path("text.zip")));
    EXPECT_TRUE(z.members().empty());
}

TEST_F(ZipArchives, ExtractReplacesTheTargetOnlyWhenComplete)
{
    const std::string p = zip({ { "players.csv", kText, true } });
    ZipArchive z;
    ASSERT_TRUE(z.open(p));
    writeBytes(path("out.csv"), "old");
    // The limit of 10 bytes is too small for the member, and the old file must survive the
    // refusal.
    EXPECT_FALSE(z.extract(0, path("out.csv"), 10));
    EXPECT_EQ(readBytes(path("out.csv")), "old");
    EXPECT_TRUE(z.extract(0, path("out.csv"), kText.size()));
    EXPECT_EQ(readBytes(path("out.csv")), kText);
    // Missing folders are not created. The listing that follows shows that neither failure left
    // anything behind.
    EXPECT_FALSE(z.extract(0, path("no/such/folder.csv"), kText.size()));
    EXPECT_EQ(files(), std::vector<std::string>({ "a.zip", "out.csv" }));
}

// Both slashes separate, and the last piece is the result. A piece that is exactly .. empties the
// whole name, as do a leading slash, a drive letter and a missing last piece, while dots inside a
// piece do no harm: a..b.xml stays.
TEST(ZipMemberNames, OnlyBaseNamesOfRelativeNamesAreSafe)
{
    const struct
    {
        const char* name;
        const char* safe;
    } cases[] = {
        { "players.xml", "players.xml" },
        { "a/b/c.xml", "c.xml" },
        { "a\\b\\c.xml", "c.xml" },
        { "./c.xml", "c.xml" },
        { "a..b.xml", "a..b.xml" },
        { "..x", "..x" },
        { "../x", "" },
        { "a/../../x", "" },
        { "a\\..\\x", "" },
        { "..", "" },
        { "/abs", "" },
        { "/etc/passwd", "" },
        { "\\abs", "" },
        { "C:\\x", "" },
        { "c:x", "" },
        { "folder/", "" },
        { ".", "" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZipArchive::safeMemberName(c.name), c.safe) << c.name;
    // The length is given because the string would otherwise end at the zero byte and be tested as
    // plain a.
    EXPECT_EQ(ZipArchive::safeMemberName(std::string("a\0b", 3)), "");
}

// Names are neither changed nor refused in the listing, and find takes them as stored. Code that
// builds a path from one has to put it through safeMemberName first.
TEST_F(ZipArchives, HostileNamesAreListedAsStored)
{
    const std::string p = zip({ { "../x", "up", true }, { "/abs", "abs", false }, { "C:\\x", "drive", true },
        { "a/b/c.xml", "deep", true } });
    ZipArchive z;
    ASSERT_TRUE(z.open(p));
    std::vector<std::string> names;
    for (const auto& m : z.members())
        names.push_back(m.name);
    EXPECT_EQ(names, std::vector<std::string>({ "../x", "/abs", "C:\\x", "a/b/c.xml" }));
    std::string out;
    EXPECT_TRUE(z.read(z.find("../x"), out, 100));
    EXPECT_EQ(out, "up");
}

} // namespace
