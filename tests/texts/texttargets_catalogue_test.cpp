#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/texts/languagefiletest.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"
#include "texts/texttargets.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace texttargets_catalogue_test {

// The numbers of the message catalogue.
constexpr int kFirst = 4000;
constexpr int kLast = 4826;

// The numbers among them that name nothing, written down apart from the
// catalogue so that a text lost, added or numbered wrongly shows.
struct NumberRange
{
    int first;
    int last;
};
constexpr NumberRange kWithoutTarget[] = {
    { 4004, 4004 },
    { 4021, 4021 },
    { 4053, 4053 },
    { 4085, 4085 },
    { 4088, 4088 },
    { 4152, 4157 },
    { 4166, 4166 },
    { 4201, 4201 },
    { 4203, 4203 },
    { 4205, 4205 },
    { 4238, 4299 },
    { 4306, 4309 },
    { 4317, 4319 },
    { 4321, 4329 },
    { 4331, 4339 },
    { 4344, 4399 },
    { 4406, 4406 },
    { 4416, 4499 },
    { 4503, 4509 },
    { 4516, 4600 },
    { 4604, 4611 },
    { 4613, 4619 },
    { 4631, 4699 },
    { 4703, 4709 },
    { 4714, 4719 },
    { 4725, 4729 },
    { 4731, 4739 },
    { 4741, 4749 },
    { 4751, 4754 },
    { 4756, 4759 },
    { 4762, 4770 },
    { 4776, 4800 },
    { 4805, 4805 },
    { 4810, 4810 },
};

// The numbers that fill entries of enumeration tables, wherever those
// entries stand among the table's others.
struct EntryNumber
{
    int number;
    const char* table;
    int index;
};
constexpr EntryNumber kEntryNumbers[] = {
    { 4124, "TXT_COMPWARN", 2 },
};

std::set<int> numbersWithoutTarget()
{
    std::set<int> numbers;
    for (const NumberRange& r : kWithoutTarget)
        for (int n = r.first; n <= r.last; ++n)
            numbers.insert(n);
    return numbers;
}

bool inRange(int number)
{
    return number >= kFirst && number <= kLast;
}

// The numbers of the "not a valid text number" lines of a log.
std::set<int> numbersLoggedInvalid(const std::string& log)
{
    static const std::string tail = " is not a valid text number";
    std::set<int> numbers;
    for (std::size_t at = log.find(tail); at != std::string::npos; at = log.find(tail, at + 1)) {
        std::size_t start = at;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(log[start - 1])))
            --start;
        if (start < at)
            numbers.insert(std::stoi(log.substr(start, at - start)));
    }
    return numbers;
}

// Every text a number can reach: the catalogue and the text tables.
struct Texts
{
    std::vector<std::string> catalogue;
    std::map<std::string_view, std::vector<std::string>> tables;

    static Texts now()
    {
        Texts t;
        for (int k = 0; k < TXT_COUNT; ++k)
            t.catalogue.push_back(txt(static_cast<TextId>(k)));
        for (const EnumTableInfo& table : enumTables())
            if (table.texts)
                t.tables[table.name] = *table.texts;
        return t;
    }
};

struct CatalogueTargetsTest : languagefiletest::LanguageFileTest
{
    // Applies a language file of these (number, text) pairs through the
    // dispatcher; answers what the log got meanwhile.
    std::string apply(const std::map<int, std::string>& pairs)
    {
        std::string file;
        for (const auto& [number, text] : pairs)
            file += "<" + std::to_string(number) + "> " + languagefiletest::fileToken(text) + "\n";
        return read(file + "<0> <>\n");
    }
};

// A file with a marker per number: each marker reaches its own target and no
// other, and every number without a target is logged.
TEST_F(CatalogueTargetsTest, EachNumberReachesItsOwnTarget)
{
    std::map<int, const TextTargetRow*> rowOf;
    for (const TextTargetRow& row : textTargetRows())
        rowOf.emplace(row.number, &row);
    std::map<int, std::string> markers;
    for (int n = kFirst; n <= kLast; ++n) {
        const auto row = rowOf.find(n);
        markers[n] = "#" + std::to_string(n)
            + (row == rowOf.end() ? "" : languagefiletest::placeholdersOf(row->second->englishDefault));
    }
    const Texts before = Texts::now();

    const std::string log = apply(markers);

    EXPECT_EQ(numbersLoggedInvalid(log), numbersWithoutTarget()) << log;
    EXPECT_EQ(log.find("placeholders"), std::string::npos) << log;
    const Texts after = Texts::now();
    int reached = 0;
    for (int k = 0; k < TXT_COUNT; ++k) {
        const DefaultText& text = defaultText(static_cast<TextId>(k));
        SCOPED_TRACE(text.name);
        if (inRange(text.number)) {
            EXPECT_EQ(after.catalogue[k], markers[text.number]);
            ++reached;
        } else
            EXPECT_EQ(after.catalogue[k], before.catalogue[k]);
    }
    std::map<std::string_view, std::vector<std::string>> tables = before.tables;
    for (const EntryNumber& e : kEntryNumbers) {
        ASSERT_TRUE(tables.count(e.table)) << e.table;
        ASSERT_LT(e.index, static_cast<int>(tables[e.table].size()));
        tables[e.table][e.index] = markers[e.number];
        ++reached;
    }
    EXPECT_EQ(after.tables, tables);
    EXPECT_EQ(reached + static_cast<int>(numbersWithoutTarget().size()), kLast - kFirst + 1)
        << "every number is a target or logged";
}

// The English defaults written as a language file change nothing, not even
// the game-file words that begin with blanks, which a field cannot carry.
TEST_F(CatalogueTargetsTest, TheEnglishTextsChangeNoText)
{
    std::map<int, std::string> english;
    for (const TextTargetRow& row : textTargetRows())
        if (inRange(row.number))
            english[row.number] = std::string(row.englishDefault);
    ASSERT_EQ(english[4822], " amsg");
    ASSERT_EQ(english[4825], "  pab");
    const Texts expected = Texts::now();

    EXPECT_EQ(apply(english), "");

    const Texts after = Texts::now();
    for (int k = 0; k < TXT_COUNT; ++k)
        EXPECT_EQ(after.catalogue[k], expected.catalogue[k]) << defaultText(static_cast<TextId>(k)).name;
    EXPECT_EQ(after.tables, expected.tables);
}

} // namespace texttargets_catalogue_test
