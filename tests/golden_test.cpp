/*
 * Checks the comparison helpers for golden files against one small text, held here as a string and
 * in the test data as a file. One test goes through real files and matchesGolden, the other passes
 * strings straight to sameLines and compares the whole failure message, which report() rebuilds.
 */
#include "tests/golden.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// The text of tests/data/golden/lines.expected.
const std::string golden = "Round 1\n1. Dvořák, Antonín 1-0 Müller, Jürgen\n2. Smith, John ½-½ Ölund, Åsa\n";
// The lines of golden as a failure message shows them, in quotes and without their line break.
const std::string line1 = "\"Round 1\"";
const std::string line2 = "\"1. Dvořák, Antonín 1-0 Müller, Jürgen\"";
const std::string line3 = "\"2. Smith, John ½-½ Ölund, Åsa\"";

// Has to match the wording of sameLines exactly. The expected line comes first here, whereas
// sameLines takes the actual text first.
std::string report(int line, int column, const std::string& expected, const std::string& actual)
{
    return "first difference at line " + std::to_string(line) + ", column " + std::to_string(column)
        + "\n  expected: " + expected + "\n  actual:   " + actual;
}

TEST(Golden, ComparesAWrittenFileWithItsGoldenFile)
{
    const auto written = std::filesystem::path(::testing::TempDir()) / "golden_test_written.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. Binary mode keeps the line breaks as they are.
    std::ofstream(written, std::ios::binary) << golden;
    EXPECT_TRUE(matchesGolden(written, goldenFile("golden/lines.expected")));

    std::ofstream(written, std::ios::binary) << "Round 2\n";
    const auto differs = matchesGolden(written, goldenFile("golden/lines.expected"));
    EXPECT_FALSE(differs);
    const std::string message = differs.message();
    EXPECT_NE(message.find("golden_test_written.txt"), std::string::npos) << message;
    EXPECT_NE(message.find("lines.expected"), std::string::npos) << message;
    // Searched for within the message, because matchesGolden puts both file names in front. "Round
    // " takes six columns, so the digit is at 7.
    EXPECT_NE(message.find(report(1, 7, line1, "\"Round 2\"")), std::string::npos) << message;
    std::filesystem::remove(written);

    const auto missing = goldenFile("golden/no such file.expected");
    // The golden file serves as the written one, so only the missing file can cause the failure;
    // the last check swaps the roles.
    const auto unreadable = matchesGolden(goldenFile("golden/lines.expected"), missing);
    EXPECT_FALSE(unreadable);
    EXPECT_NE(std::string(unreadable.message()).find("no such file.expected"), std::string::npos);
    EXPECT_FALSE(matchesGolden(missing, goldenFile("golden/lines.expected")));
}

TEST(Golden, ReportsTheFirstDifferingLineAndColumn)
{
    struct Case
    {
        const char* what;
        std::string actual;
        std::string report;
    } cases[] = {
        { "text added to a line with non-ASCII letters",
            "Round 1\n1. Dvořák, Antonín 1-0 Müller, Jürgen!\n2. Smith, John ½-½ Ölund, Åsa\n",
            report(2, 38, line2, "\"1. Dvořák, Antonín 1-0 Müller, Jürgen!\"") },
        { "a diacritic lost", "Round 1\n1. Dvorák, Antonín 1-0 Müller, Jürgen\n2. Smith, John ½-½ Ölund, Åsa\n",
            report(2, 7, line2, "\"1. Dvorák, Antonín 1-0 Müller, Jürgen\"") },
        { "characters that differ in their second byte only",
            "Round 1\n1. Dvořák, Antonín 1-0 Müller, Jürgen\n2. Smith, John ¼-½ Ölund, Åsa\n",
            report(3, 16, line3, "\"2. Smith, John ¼-½ Ölund, Åsa\"") },
        { "Windows line breaks", "Round 1\r\n1. Dvořák", report(1, 8, line1, "\"Round 1\\r\"") },
        { "a byte that is no UTF-8", "Round \xFF\n", report(1, 7, line1, "\"Round \\xFF\"") },
        { "a line missing", "Round 1\n1. Dvořák, Antonín 1-0 Müller, Jürgen\n", report(3, 1, line3, "(end of file)") },
        { "a line too many", golden + "3. Extra\n", report(4, 1, "(end of file)", "\"3. Extra\"") },
        { "no line break at the end", golden.substr(0, golden.size() - 1),
            report(3, 30, line3, line3 + " (end of file, no line break)") },
        { "an empty file", "", report(1, 1, line1, "(end of file)") },
    };
    for (const Case& c : cases) {
        const auto result = sameLines(c.actual, golden);
        EXPECT_FALSE(result) << c.what;
        EXPECT_EQ(std::string(result.message()), c.report) << c.what;
    }
    EXPECT_TRUE(sameLines(golden, golden));
    EXPECT_TRUE(sameLines("", ""));
}

} // namespace
