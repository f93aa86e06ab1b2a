/*
 * Tests the list of remembered imports, where an entry names a file and can have a cache copy with
 * the extension ".imp" in the data folder. The fixture keeps the original files and the cache
 * copies in separate folders, so a test can create or remove either one and see which is used,
 * refreshed, renamed or deleted. Operations on the list must remove cache copies only where asked
 * and must leave the imported files themselves alone.
 */
#include "foundation/imports.h"
#include "tests/foundation/testapp.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A remembered import of a file in the folder "lists" and the data folder
// of the cache copies.
struct ImportsTest : AppTest
{
    std::string data = path("data");
    std::string lists = path("lists");
    Imports imports;

    // Both folders have to exist before add() writes into them.
    ImportsTest()
    {
        fs::create_directories(data);
        fs::create_directories(lists);
    }
    // An entry of type t for file name (in lists), the file written when
    // content is given, its cache written when cache is given.
    Import& add(int t, const std::string& name, const char* content, const char* cache = nullptr)
    {
        // The returned reference points into Imp, and a later addImport may move the entries, so a
        // test that adds more must not go on using it.
        Import& e = imports.Imp[size_t(imports.addImport())];
        e.importType = t;
        e.fileName = lists + "/" + name;
        e.name = fs::path(name).stem().string();
        if (content)
            writeBytes(e.fileName, content);
        // The cache path is derived from fileName, so this has to come after fileName is set.
        if (cache)
            writeBytes(e.getCachedFileName(data), cache);
        return e;
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> n;
        for (const Import& e : imports.Imp)
            n.push_back(e.name);
        return n;
    }
};

TEST_F(ImportsTest, TheCacheLiesInTheDataFolderUnderTheFilesName)
{
    // Only the last extension is replaced, so "rating.2024.csv" keeps its ".2024". A name without
    // an extension gets ".imp" added, and the leading dot of ".csv" starts the name, not an
    // extension.
    const std::pair<const char*, const char*> cases[] = {
        { "/x/rating.csv", "rating.imp" },
        { "/x/rating.2024.csv", "rating.2024.imp" },
        { "/x/rating", "rating.imp" },
        { "/x/.csv", ".csv.imp" },
    };
    for (const auto& [file, cache] : cases) {
        Import e;
        e.fileName = file;
        EXPECT_EQ(e.getCachedFileName(data), data + "/" + cache) << file;
    }
}

TEST_F(ImportsTest, TheFileOrElseItsCacheIsUsed)
{
    // The original file comes first, then the cache; with both gone the name is empty and Exists
    // is false.
    Import& e = add(2, "rating.csv", "new");
    EXPECT_EQ(e.getFileName(data), e.fileName);
    e.cacheList(data);
    EXPECT_EQ(readBytes(e.getCachedFileName(data)), "new");
    fs::remove(e.fileName);
    EXPECT_EQ(e.getFileName(data), e.getCachedFileName(data));
    EXPECT_TRUE(e.Exists(data));
    fs::remove(e.getCachedFileName(data));
    EXPECT_EQ(e.getFileName(data), "");
    EXPECT_FALSE(e.Exists(data));
}

TEST_F(ImportsTest, TheCacheIsRefreshedOnlyWhenOlderThanTheFile)
{
    Import& e = add(1, "list.csv", "file", "cache");
    const std::string cache = e.getCachedFileName(data);
    // The times are set by hand because files written moments apart could be too close to compare.
    // The file is one hour old throughout: a cache dated now is kept, a cache two hours old is
    // replaced.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(e.fileName, now - std::chrono::hours(1));
    fs::last_write_time(cache, now);
    e.cacheList(data);
    EXPECT_EQ(readBytes(cache), "cache");
    fs::last_write_time(cache, now - std::chrono::hours(2));
    e.cacheList(data);
    EXPECT_EQ(readBytes(cache), "file");
}

// A file imported from the data folder with the extension ".imp" is its own
// cache: neither copied onto itself nor deleted with the cache.
TEST_F(ImportsTest, AFileThatIsItsOwnCacheIsNeverDeleted)
{
    // Built without add(), which would put the file in the lists folder. Here the cache path
    // equals fileName, so copying, clearing the cache and deleting the entry each meet the
    // original file.
    Import& e = imports.Imp[size_t(imports.addImport())];
    e.importType = 1;
    e.fileName = data + "/own.imp";
    writeBytes(e.fileName, "mine");
    e.cacheList(data);
    imports.clearCache(data);
    imports.deleteImport(0, data);
    EXPECT_EQ(readBytes(data + "/own.imp"), "mine");
}

TEST_F(ImportsTest, CountAndFindIndexByType)
{
    // The types in order are 1, 2, 1. findIndex takes a type and a zero-based rank among the
    // entries of that type and returns the position in the whole list: the second entry of type 1
    // is at 2, and a third does not exist, giving -1.
    add(1, "a.csv", nullptr);
    add(2, "b.csv", nullptr);
    add(1, "c.csv", nullptr);
    EXPECT_EQ(imports.count(1), 2);
    EXPECT_EQ(imports.count(2), 1);
    EXPECT_EQ(imports.count(3), 0);
    EXPECT_EQ(imports.findIndex(1, 0), 0);
    EXPECT_EQ(imports.findIndex(1, 1), 2);
    EXPECT_EQ(imports.findIndex(1, 2), -1);
    EXPECT_EQ(imports.findIndex(2, 0), 1);
    // With globalSelect on, the type is ignored: type 3 now counts all three entries, and rank
    // equals position.
    imports.globalSelect = true;
    EXPECT_EQ(imports.count(3), 3);
    EXPECT_EQ(imports.findIndex(3, 1), 1);
}

TEST_F(ImportsTest, DeleteDropsTheEntryAndItsCacheOnly)
{
    add(2, "a.csv", "a", "ca");
    // Copied, not referenced, because the next add may move the entry and deleteImport removes it.
    const Import b = add(2, "b.csv", "b", "cb");
    add(2, "c.csv", "c", "cc");
    const std::string bFile = b.fileName, bCache = b.getCachedFileName(data);
    imports.deleteImport(1, data);
    // An index past the end is ignored.
    imports.deleteImport(7, data);
    EXPECT_EQ(names(), (std::vector<std::string> { "a", "c" }));
    EXPECT_FALSE(fs::exists(bCache));
    EXPECT_TRUE(fs::exists(bFile));
    EXPECT_TRUE(fs::exists(data + "/a.imp"));
}

TEST_F(ImportsTest, PurgeClearAndClearCache)
{
    // purge drops an entry only when both its file and its cache are missing, so of these four
    // just "gone" goes.
    add(1, "both.csv", "f", "c");
    add(1, "gone.csv", nullptr);
    add(2, "cached.csv", nullptr, "c");
    add(3, "file.csv", "f");
    imports.purge(data);
    EXPECT_EQ(names(), (std::vector<std::string> { "both", "cached", "file" }));

    imports.clearCache(data);
    EXPECT_EQ(imports.ImpCount(), 3);
    EXPECT_FALSE(fs::exists(data + "/both.imp"));
    EXPECT_FALSE(fs::exists(data + "/cached.imp"));
    EXPECT_TRUE(fs::exists(lists + "/both.csv"));

    // clearCache has just deleted this copy; it is made again so that clear(false) has one to
    // leave in place.
    imports.Imp[0].cacheList(data);
    imports.clear(false, data);
    EXPECT_EQ(imports.ImpCount(), 0);
    EXPECT_TRUE(fs::exists(data + "/both.imp"));
    // The cache left by clear(false) belongs to this new entry too, since the path depends only on
    // the file name. That gives clear(true) a copy to delete.
    add(1, "both.csv", "f");
    imports.clear(true, data);
    EXPECT_FALSE(fs::exists(data + "/both.imp"));
    EXPECT_TRUE(fs::exists(lists + "/both.csv"));
}

TEST_F(ImportsTest, RenameMovesTheFileAndItsCache)
{
    Import& e = add(2, "rating.csv", "list", "cache");
    // The new name replaces the stem in both folders; the file keeps its ".csv" and the cache its
    // ".imp".
    ASSERT_TRUE(e.rename("ratings2", data));
    EXPECT_EQ(e.name, "ratings2");
    EXPECT_EQ(e.fileName, lists + "/ratings2.csv");
    EXPECT_EQ(readBytes(lists + "/ratings2.csv"), "list");
    EXPECT_EQ(readBytes(data + "/ratings2.imp"), "cache");
    EXPECT_FALSE(fs::exists(lists + "/rating.csv"));
    EXPECT_FALSE(fs::exists(data + "/rating.imp"));

    // The file gone, the name and path still follow.
    fs::remove(e.fileName);
    // A missing original does not make the rename fail, and the cache is still moved along.
    ASSERT_TRUE(e.rename("third", data));
    EXPECT_EQ(e.fileName, lists + "/third.csv");
    EXPECT_EQ(readBytes(data + "/third.imp"), "cache");
}

TEST_F(ImportsTest, RenameRefusesNamesThatAreNoPlainFileNameOrReplaceAFile)
{
    writeBytes(lists + "/taken.csv", "other list");
    writeBytes(data + "/cachetaken.imp", "other cache");
    // A name longer than a file name may be (the system answers
    // ENAMETOOLONG) is refused, not thrown.
    const std::string tooLong(300, 'n');
    // In order: blank names, the two dot names, separators of both kinds, control characters, a
    // name already used in lists, one already used among the caches, and the overlong one.
    const std::string refused[] = { "", "   ", ".", "..", "../escape", "sub/name", "a\\b", "tab\there", "line\nbreak",
        "taken", "cachetaken", tooLong };
    for (const std::string& name : refused) {
        Import& e = add(2, "rating.csv", "list", "cache");
        // A copy of the entry, since a refused rename must leave both name and path as they were.
        const Import before = e;
        EXPECT_FALSE(e.rename(name, data)) << name;
        EXPECT_EQ(e.name, before.name) << name;
        EXPECT_EQ(e.fileName, before.fileName) << name;
        EXPECT_EQ(readBytes(lists + "/rating.csv"), "list") << name;
        EXPECT_EQ(readBytes(data + "/rating.imp"), "cache") << name;
        // Empties the list but leaves the files on disk; the next add() overwrites them with the
        // same content.
        imports.Imp.clear();
    }
    EXPECT_EQ(readBytes(lists + "/taken.csv"), "other list");
    EXPECT_EQ(readBytes(data + "/cachetaken.imp"), "other cache");
    // "../escape" applied to the data folder would have put the cache here, one level up.
    EXPECT_FALSE(fs::exists(path("escape.imp")));
}

TEST_F(ImportsTest, CopytoCopiesEveryField)
{
    Import a;
    a.importType = 3;
    a.name = "n";
    a.fileName = "/f/n.csv";
    a.encoding = 4;
    a.values = "1;2;3";
    Import b;
    a.copyto(b);
    EXPECT_EQ(b.importType, 3);
    // The three strings are joined for one comparison: "n", "/f/n.csv" and "1;2;3". A field added
    // to Import needs its own check here.
    EXPECT_EQ(b.name + b.fileName + b.values, "n/f/n.csv1;2;3");
    EXPECT_EQ(b.encoding, 4);
}

} // namespace
