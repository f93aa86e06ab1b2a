// The numbers 1000 to 1999 read from a language file: each text goes to the
// one target its number names (a menu item, a control of the main window or
// of the advanced Swiss options, the first date format), the two numbers of
// one menu item both reach it, and every number without a target is logged.

#include "foundation/enumtables.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/texts/languagefiletest.h"
#include "texts/localtexts.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace texttargets_menus_test {

constexpr int kFirst = 1000;
constexpr int kLast = 1999;

// The numbers of the range that name nothing, written down apart from the
// table so that a row lost, added or numbered wrongly shows.
constexpr std::pair<int, int> kWithoutTarget[] = {
    { 1006, 1006 },
    { 1014, 1018 },
    { 1084, 1085 },
    { 1089, 1089 },
    { 1095, 1095 },
    { 1102, 1149 },
    { 1154, 1155 },
    { 1164, 1165 },
    { 1169, 1169 },
    { 1177, 1180 },
    { 1194, 1200 },
    { 1207, 1209 },
    { 1216, 1216 },
    { 1224, 1229 },
    { 1243, 1243 },
    { 1250, 1299 },
    { 1314, 1449 },
    { 1468, 1499 },
    { 1504, 1504 },
    { 1515, 1515 },
    { 1523, 1523 },
    { 1529, 1529 },
    { 1535, 1535 },
    { 1545, 1545 },
    { 1555, 1555 },
    { 1566, 1566 },
    { 1575, 1575 },
    { 1599, 1599 },
    { 1601, 1601 },
    { 1609, 1609 },
    { 1615, 1615 },
    { 1622, 1624 },
    { 1634, 1635 },
    { 1650, 1651 },
    { 1685, 1685 },
    { 1689, 1689 },
    { 1708, 1709 },
    { 1711, 1712 },
    { 1734, 1734 },
    { 1747, 1747 },
    { 1761, 1761 },
    { 1767, 1767 },
    { 1806, 1999 },
};

bool withoutTarget(int number)
{
    for (const auto& [first, last] : kWithoutTarget)
        if (number >= first && number <= last)
            return true;
    return false;
}

std::string marker(int number)
{
    return "#" + std::to_string(number);
}

struct MenuTextsTest : languagefiletest::LanguageFileTest
{
    MenuTextsTest()
    {
        initLocalTexts();
    }
    ~MenuTextsTest() override
    {
        initLocalTexts();
    }
    // The window rows that received a text, by number: where and what.
    std::map<int, std::vector<std::pair<std::string, std::string>>> windowTexts() const
    {
        std::map<int, std::vector<std::pair<std::string, std::string>>> got;
        const auto rows = textTargetRows();
        for (const auto& [row, text] : windows.calls)
            got[rows[row].number].emplace_back(
                std::string(rows[row].window) + "/" + std::string(rows[row].target), text);
        return got;
    }
};

TEST_F(MenuTextsTest, EachMarkerLandsInItsOwnTargetAndTheRestIsLogged)
{
    std::string file = "Menus and the competition tab\n";
    for (int n = kFirst; n <= kLast; ++n)
        if (n != 1758) // the web-link pattern takes a number, not a marker
            file += "<" + std::to_string(n) + "> <" + marker(n) + ">\n";
    const std::string log = read(file + "<0> <>");
    const auto got = windowTexts();
    std::map<int, const TextTargetRow*> rowOf;
    for (const TextTargetRow& row : textTargetRows())
        if (row.number >= kFirst && row.number <= kLast)
            rowOf.emplace(row.number, &row);
    for (int n = kFirst; n <= kLast; ++n) {
        if (n == 1758)
            continue;
        SCOPED_TRACE(n);
        const bool logged = log.find("Text " + std::to_string(n) + " is not a valid text number") != std::string::npos;
        const auto it = got.find(n);
        if (withoutTarget(n)) {
            EXPECT_EQ(rowOf.count(n), 0u);
            EXPECT_TRUE(logged);
            EXPECT_TRUE(it == got.end()) << "the marker reached a window";
            continue;
        }
        ASSERT_EQ(rowOf.count(n), 1u) << "a number with a target has a row";
        EXPECT_FALSE(logged);
        const TextTargetRow& row = *rowOf[n];
        if (!isWindowKind(row.kind)) {
            EXPECT_TRUE(it == got.end());
            continue;
        }
        ASSERT_NE(it, got.end()) << "the marker went nowhere";
        const std::string place = std::string(row.window) + "/" + std::string(row.target);
        EXPECT_EQ(it->second, (std::vector<std::pair<std::string, std::string>> { { place, marker(n) } }));
    }
    // The targets outside the windows.
    EXPECT_EQ(TXT_DATEFORMAT.at(0), marker(1725));
    EXPECT_EQ(localTexts().txtRevCrit, marker(1585));
    EXPECT_EQ(localTexts().dmy, marker(1726));
}

// Where the table sends some numbers, written down apart from it: the ends
// of the menu and pop-up blocks, a page caption, a label, the three numbers
// that cross between the main window and the advanced Swiss options, and
// the two numbers that share one menu item.
TEST_F(MenuTextsTest, NumbersReachTheirWindowsTargets)
{
    const std::pair<int, std::string_view> cases[] = {
        { 1000, "MainForm/File1" },
        { 1019, "MainForm/RepSelectedTab" },
        { 1101, "MainForm/repAllRounds" },
        { 1163, "MainForm/repRankingCat" },
        { 1168, "MainForm/repRankingCat" },
        { 1167, "MainForm/RepSwiss" },
        { 1189, "MainForm/RepSwiss" },
        { 1187, "MainForm/RepRoundRobin1" },
        { 1249, "MainForm/RepAvailablePlayers" },
        { 1313, "MainForm/mmGenerateScheveningen" },
        { 1450, "MainForm/PPViewPlayerHistRkg" },
        { 1467, "MainForm/ppGameType" },
        { 1510, "MainForm/ScoreCorrLbl" },
        { 1616, "MainForm/TournamentTab" },
        { 1620, "MainForm/ReportBtnsUseSelects" },
        { 1621, "AdvancedSwissForm/KeepWrmWithObtains" },
        { 1625, "MainForm/AlwaysHetero" },
        { 1735, "AdvancedSwissForm/ColBreakLbl" },
        { 1740, "MainForm/ByeGroupBox" },
        { 1776, "AdvancedSwissForm/RatingTab" },
        { 1675, "MainForm/RtgRatingTab" },
        { 1805, "MainForm/ForfBhlz" },
    };
    std::string file;
    for (const auto& [number, place] : cases)
        file += "<" + std::to_string(number) + "> <" + marker(number) + ">\n";
    EXPECT_EQ(read(file + "<0> <>"), "");
    const auto got = windowTexts();
    for (const auto& [number, place] : cases) {
        SCOPED_TRACE(number);
        ASSERT_EQ(got.count(number), 1u);
        EXPECT_EQ(got.at(number),
            (std::vector<std::pair<std::string, std::string>> { { std::string(place), marker(number) } }));
    }
}

TEST_F(MenuTextsTest, NumbersJustOutsideTheBlocksAreLogged)
{
    const std::string log = read("<1313> <a> <1314> <b> <1449> <c> <1450> <d> <1806> <e> <0> <>");
    EXPECT_EQ(log.find("Text 1313 "), std::string::npos);
    EXPECT_EQ(log.find("Text 1450 "), std::string::npos);
    for (const char* number : { "1314", "1449", "1806" })
        EXPECT_NE(log.find(std::string("Text ") + number + " is not a valid text number"), std::string::npos) << log;
}

// The English defaults read back as a file: nothing is logged, the date
// format keeps its entry and every window row receives its own default.
TEST_F(MenuTextsTest, TheEnglishDefaultsChangeNothing)
{
    const std::vector<std::string> formats = TXT_DATEFORMAT;
    std::string file;
    std::size_t windowRows = 0;
    for (const TextTargetRow& row : menusTextTargetRows()) {
        file += "<" + std::to_string(row.number) + "> <" + std::string(row.englishDefault) + ">\n";
        windowRows += isWindowKind(row.kind) ? 1 : 0;
    }
    EXPECT_EQ(read(file + "<0> <>"), "");
    EXPECT_EQ(TXT_DATEFORMAT, formats);
    EXPECT_EQ(TXT_DATEFORMAT.at(0), "System default");
    const auto rows = textTargetRows();
    EXPECT_EQ(windows.calls.size(), windowRows);
    for (const auto& [row, text] : windows.calls)
        EXPECT_EQ(text, rows[row].englishDefault) << rows[row].number;
}

} // namespace texttargets_menus_test
