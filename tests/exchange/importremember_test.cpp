/*
 * Checks how a player import is remembered: addRemembered files an entry under the source file's
 * base name and mode, and copies the file's bytes into the data folder as a cache. The second test
 * then runs an import from that cache alone.
 */
#include "exchange/playerimport.h"
#include "foundation/imports.h"
#include "tests/exchange/playerimportfixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST_F(PlayerImportTest, AnImportIsRememberedPerModeWithItsCache)
{
    const std::string data = path("data"), file = path("rating.csv");
    fs::create_directories(data);
    writeBytes(file, "1;2100\n");
    Imports imports;
    EXPECT_EQ(addRemembered(imports, data, ImportMode::appendData, file, 3, "v1"), 0);
    ASSERT_EQ(imports.ImpCount(), 1);
    EXPECT_EQ(imports.Imp[0].name, "rating");
    EXPECT_EQ(imports.Imp[0].fileName, file);
    EXPECT_EQ(imports.Imp[0].importType, 2);
    EXPECT_EQ(imports.Imp[0].encoding, 3);
    EXPECT_EQ(readBytes(data + "/rating.imp"), "1;2100\n");

    // Again in mode 2 (from another folder): the entry's values change, its file stays.
    EXPECT_EQ(addRemembered(imports, data, ImportMode::appendData, path("other/rating.csv"), 1, "v2"), 0);
    // The name "rating" and mode 2 both match, so index 0 is reused even though this test never
    // writes other/rating.csv.
    ASSERT_EQ(imports.ImpCount(), 1);
    EXPECT_EQ(imports.Imp[0].values, "v2");
    EXPECT_EQ(imports.Imp[0].encoding, 1);
    EXPECT_EQ(imports.Imp[0].fileName, file);

    // In mode 1: a second entry of the same name.
    EXPECT_EQ(addRemembered(imports, data, ImportMode::importPlayers, file, 1, "v3"), 1);
    // The mode is part of the match: the same name under mode 1 is appended at index 1.
    ASSERT_EQ(imports.ImpCount(), 2);
    EXPECT_EQ(imports.Imp[1].importType, 1);
    EXPECT_EQ(imports.Imp[1].name, "rating");
}

// The file gone, the remembered import still reads its lines from the cache.
TEST_F(PlayerImportTest, ARememberedImportWhoseFileIsGoneImportsFromItsCache)
{
    const std::string data = path("data"), file = path("players.csv");
    fs::create_directories(data);
    writeBytes(file, "Berg\nDam\n");
    Imports imports;
    const int idx = addRemembered(imports, data, ImportMode::importPlayers, file, 1, "");
    // Remove the file only after addRemembered has copied it; getFileName must then fall back to
    // the .imp copy.
    fs::remove(file);
    const std::string source = imports.Imp[size_t(idx)].getFileName(data);
    ASSERT_EQ(source, data + "/players.imp");
    std::istringstream in(readBytes(source));
    for (std::string line; std::getline(in, line);)
        list.addItem(line);
    columns({ { ImportField::lastName, 1 } });
    EXPECT_EQ(runAll(ImportMode::importPlayers).imported, 2);
    // Players count from 0, so the second line, "Dam", is player 1.
    EXPECT_EQ(player(1).famName, "Dam");
}

} // namespace
