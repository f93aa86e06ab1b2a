// The numbers 7000 to 7999 and 8538 to 9411 read from a language file: each
// text lands in the one table entry, catalogue text or picture-check text its
// number names, out-of-order numbers and equal English texts of different
// tables included; the numbers without a target are logged; the entries that
// no number names keep their texts; the English defaults read back change
// nothing.

#include "competition/acceleration.h"
#include "competition/competition.h"
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/enumtables.h"
#include "foundation/pictureformat.h"
#include "tests/texts/languagefiletest.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace texttargets_choices_test {

using languagefiletest::fileToken;
using languagefiletest::marker;
using languagefiletest::Place;

// The ranges read: the option lists, columns and choice tables up to 7999,
// and the criteria, headers and choice tables from the end of the Excel
// exchange's numbers (8537) on.
constexpr std::pair<int, int> kRanges[] = { { 7000, 7999 }, { 8538, 9411 } };

// The numbers of those ranges that name no target.
constexpr std::pair<int, int> kWithoutTarget[] = {
    // option lists and result-report warnings
    { 7003, 7003 },
    { 7007, 7019 },
    { 7023, 7029 },
    { 7033, 7039 },
    { 7043, 7049 },
    { 7057, 7059 },
    { 7063, 7069 },
    { 7075, 7079 },
    { 7083, 7089 },
    { 7093, 7099 },
    { 7106, 7106 },
    { 7124, 7200 },
    { 7202, 7202 },
    { 7210, 7210 },
    { 7214, 7214 },
    { 7217, 7299 },
    // player-list columns, name orders, rating choices, picture check
    { 7321, 7400 },
    { 7408, 7410 },
    { 7418, 7420 },
    { 7426, 7430 },
    { 7434, 7439 },
    { 7444, 7449 },
    { 7458, 7469 },
    { 7474, 7499 },
    // game data, copy window, Buchholz, moves, TPR, K factors
    { 7501, 7502 },
    { 7512, 7530 },
    { 7542, 7549 },
    { 7552, 7559 },
    { 7562, 7569 },
    { 7572, 7579 },
    { 7583, 7589 },
    { 7594, 7609 },
    { 7612, 7619 },
    { 7625, 7629 },
    { 7640, 7649 },
    { 7656, 7669 },
    { 7675, 7689 },
    { 7693, 7699 },
    // option choice tables
    { 7707, 7719 },
    { 7723, 7739 },
    { 7752, 7759 },
    { 7763, 7769 },
    { 7779, 7789 },
    { 7793, 7799 },
    { 7803, 7809 },
    { 7813, 7819 },
    { 7826, 7839 },
    { 7842, 7849 },
    { 7854, 7900 },
    { 7903, 7910 },
    { 7914, 7920 },
    { 7924, 7929 },
    { 7931, 7939 },
    { 7941, 7949 },
    { 7956, 7969 },
    { 7977, 7990 },
    { 7994, 7999 },
    // criteria, column headers, choice tables
    { 8538, 9001 },
    { 9008, 9101 },
    { 9107, 9300 },
    { 9305, 9320 },
    { 9326, 9330 },
    { 9337, 9340 },
    { 9344, 9350 },
    { 9355, 9360 },
    { 9366, 9379 },
    { 9385, 9409 },
};

bool withoutTarget(int number)
{
    for (const auto& [first, last] : kWithoutTarget)
        if (number >= first && number <= last)
            return true;
    return false;
}

struct ChoiceTextsTest : languagefiletest::LanguageFileTest
{
    static std::string markerFile()
    {
        return languagefiletest::markerFile({ kRanges[0], kRanges[1] });
    }
};

TEST_F(ChoiceTextsTest, EachMarkerLandsInItsOwnTargetAndTheRestIsLogged)
{
    const std::string log = read(markerFile());
    const std::map<int, std::vector<Place>> found = languagefiletest::markersFound(windows);
    std::map<int, std::vector<const TextTargetRow*>> rowsOf;
    for (const TextTargetRow& row : textTargetRows())
        rowsOf[row.number].push_back(&row);
    for (const auto& [first, last] : kRanges)
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            const bool logged
                = log.find("Text " + std::to_string(n) + " is not a valid text number") != std::string::npos;
            const auto it = found.find(n);
            if (withoutTarget(n)) {
                EXPECT_FALSE(rowsOf.contains(n));
                EXPECT_TRUE(logged);
                EXPECT_TRUE(it == found.end()) << "the marker landed somewhere";
                continue;
            }
            ASSERT_TRUE(rowsOf.contains(n)) << "a number outside the gaps has a target";
            ASSERT_EQ(rowsOf.at(n).size(), 1u);
            EXPECT_FALSE(logged);
            ASSERT_NE(it, found.end()) << "the marker went nowhere";
            EXPECT_EQ(it->second, std::vector<Place> { languagefiletest::placeOf(*rowsOf.at(n).front()) })
                << "exactly the row's target";
        }
    EXPECT_EQ(log.find("placeholders"), std::string::npos) << log;
}

// The entries as the lists show them: numbers out of entry order, and equal
// English texts of different tables, each land on their own entry.
TEST_F(ChoiceTextsTest, NumbersLandOnTheirEntriesNotOnTheirPositions)
{
    read(markerFile());
    struct Case
    {
        int number;
        const std::vector<std::string>* table;
        int index;
    };
    const Case cases[] = {
        { 7004, &TXT_BOARDCOLOR, 3 }, // "Opposite to game", after the gap at 7003
        { 7042, &TXT_QUOTE, 2 }, // the double quote
        { 7070, &TXT_FEDREPRANGE, 1 }, // "Selected group"
        { 7071, &TXT_FEDREPRANGE, 0 }, // "Competition"
        { 7213, &TXT_FEDREPORT, 10 }, // "Netherlands"
        { 7215, &TXT_FEDREPORT, 8 }, // "Germany XML"
        { 7216, &TXT_FEDREPORT, 2 }, // "FMJD"
        { 7305, &TXT_PLC, 16 }, // "Init rating"
        { 7308, &TXT_PLC, 20 }, // "Status"
        { 7319, &TXT_PLC, 14 }, // "Start rating"
        { 7417, &CODE_NAMEORDER, 6 }, // the empty code of "Last only"
        { 7431, &TXT_STARTRATING, 2 }, // "None"
        { 7472, &TXT_GAMEKIND, 0 }, // "User defined"
        { 7533, &ABBR_GD, 3 }, // "RtDf"
        { 7536, &ABBR_GD, 6 }, // "RtDf" again
        { 7690, &TXT_KFACTKIND, 0 }, // "Constant"
        { 7703, &TXT_PREFPLAYER, 6 }, // "Lowest player number"
        { 7706, &TXT_PREFPLAYER, 3 }, // "Lowest pairing number"
        { 7749, &TXT_POSDIFTYPE, 11 }, // "Avg of rating/TPR position"
        { 7750, &TXT_POSDIFTYPE, 4 }, // "Alternative rating"
        { 7773, &TXT_MEMOPLACE, 7 }, // "Above footer"
        { 7791, &TXT_MOVEFMT, 2 }, // "Short notation"
        { 7852, &TXT_SETTINGSWARN, 0 }, // between the competition's messages
        { 7853, &TXT_COMPWARN, 3 }, { 7952, &TXT_ROUNDING, 4 }, // "Round up"
        { 7954, &TXT_ROUNDING, 2 }, // "Round down"
        { 7974, &TXT_RESULTDISPLAY, 0 }, // "Auto"
        { 9003, &TXT_CRIT, 59 }, // "Pairing number"
        { 9006, &TXT_CRIT, 46 }, // "W-L"
        { 9105, &ABBR_RCOL, 52 }, // "W-L" again
        { 9103, &ABBR_RCOL, 86 }, // "PNr"
        { 9304, &TXT_PROXY, 1 }, // "HTTP"
        { 9341, &TXT_ACOLPREFCOL, 1 }, // "White"
        { 9343, &TXT_ACOLPREFCOL, 0 }, // "Alternate"
        { 9352, &TXT_ACOLFIRSTCOL, 1 }, // "White" again
        { 9353, &TXT_ACOLFIRSTCOL, 2 }, // "Black"
        { 9333, &TXT_ACOLSELECT, 5 }, // "Higher ranked"
        { 9383, &TXT_KZRALG, 4 }, // "Weighted replays"
        { 9411, &TXT_FILEIMPL, 1 }, // "TextFile (8 bit)"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_LT(c.index, static_cast<int>(c.table->size()));
        EXPECT_EQ((*c.table)[c.index], marker(c.number));
    }
    EXPECT_EQ(txt(TXT_WARN_TITLE), marker(7110));
    EXPECT_EQ(txt(TXT_WARN_GAME_NOT_UNIQUE), marker(7119));
    EXPECT_EQ(PictureFormat->txtTooHigh, marker(7452));
    EXPECT_EQ(PictureFormat->txtResize, marker(7457));
}

// Entries that no number of these ranges names keep their texts whatever
// the file says; a table keeps its length.
TEST_F(ChoiceTextsTest, EntriesWithoutANumberHereKeepTheirTexts)
{
    const std::vector<std::string> gd = TXT_GD;
    const std::vector<std::string> compwarn = TXT_COMPWARN;
    const std::vector<std::string> settingswarn = TXT_SETTINGSWARN;
    const std::vector<std::string> crit = TXT_CRIT;
    read(markerFile());
    EXPECT_EQ(ABBR_GD[0], "") << "the header of no game data";
    EXPECT_EQ(TXT_GD[1], gd[1]) << "the venue changes through 515 only";
    EXPECT_EQ(TXT_GD[2], gd[2]) << "the game time changes through 516 only";
    EXPECT_EQ(TXT_GD.size(), gd.size());
    EXPECT_EQ(TXT_COMPWARN[2], compwarn[2]) << "changes through 4124 only";
    EXPECT_EQ(TXT_COMPWARN[4], "");
    EXPECT_EQ(std::vector<std::string>(TXT_SETTINGSWARN.begin() + 1, TXT_SETTINGSWARN.end()),
        std::vector<std::string>(settingswarn.begin() + 1, settingswarn.end()));
    EXPECT_EQ(TXT_CRIT[6], crit[6]);
    EXPECT_EQ(TXT_CRIT[7], crit[7]);
    EXPECT_EQ(TXT_CRIT.size(), crit.size());
}

// The description of an acceleration rule and the competition's messages
// read their tables when they are built, so a text read later shows.
TEST_F(ChoiceTextsTest, MessagesAndDescriptionsTakeTheTextReadLast)
{
    Acceleration rule(0);
    rule.firstRound = 0;
    rule.lastRound = 2;
    rule.groupCount = 2;
    rule.accelScore = 1.0;
    EXPECT_EQ(rule.text(), "rd:1-3 grps:2 acc:1.0");
    const Competition c;
    EXPECT_EQ(c.msgfn(CompetitionCheck::UnsortedPairingNumbers),
        "The pairing numbers should be sorted on rating \r\nto get the best pairing.");

    EXPECT_EQ(read("<7940> <ronde %d t/m %d, %d groepen, versnelling %.2f> <7853> <Sorteer op rating.> <0> <>"), "");
    EXPECT_EQ(rule.text(), "ronde 1 t/m 3, 2 groepen, versnelling 1.00");
    EXPECT_EQ(c.msgfn(CompetitionCheck::UnsortedPairingNumbers), "Sorteer op rating.");

    // A pattern whose placeholders differ is refused: the description keeps the English pattern.
    EXPECT_NE(read("<7940> <ronde %d groepen %d> <0> <>").find("Text 7940 does not have the placeholders"),
        std::string::npos);
    EXPECT_EQ(rule.text(), "rd:1-3 grps:2 acc:1.0");
}

TEST_F(ChoiceTextsTest, TheEnglishDefaultsChangeNoText)
{
    const std::vector<std::string> before = languagefiletest::everyText();
    std::string file;
    int rows = 0;
    for (const TextTargetRow& row : textTargetRows())
        for (const auto& [first, last] : kRanges)
            if (row.number >= first && row.number <= last) {
                file += "<" + std::to_string(row.number) + "> " + fileToken(row.englishDefault) + "\n";
                ++rows;
            }
    EXPECT_GT(rows, 0);
    EXPECT_EQ(read(file + "<0> <>"), "");
    EXPECT_EQ(languagefiletest::everyText(), before);
    EXPECT_TRUE(windows.calls.empty()) << "no window rows in these ranges";
    EXPECT_EQ(TXT_QUOTE[2], "\"");
    EXPECT_EQ(CODE_NAMEORDER[6], "");
}

} // namespace texttargets_choices_test
