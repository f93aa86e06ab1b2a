#include "exchange/importlist.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> fields(const ImportListItem& it)
{
    std::vector<std::string> out;
    for (int i = 1; i <= it.splitCount; ++i)
        out.push_back(it.get(i));
    return out;
}

TEST(ImportList, FieldsAreOneBasedAndKeepEmptyOnesAndBlanks)
{
    struct Case
    {
        const char* line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        { "a;;b;", { "a", "", "b", "" } },
        { "", { "" } },
        { "whole line", { "whole line" } },
        { ";", { "", "" } },
        { " \"Berg\" ; van ", { " \"Berg\" ", " van " } },
        { "Dvořák;Łódź;Ærø", { "Dvořák", "Łódź", "Ærø" } },
    };
    ImportList list(';');
    for (const Case& c : cases) {
        const ImportListItem& it = list.item(list.addItem(c.line));
        EXPECT_EQ(it.splitCount, int(c.fields.size())) << c.line;
        EXPECT_EQ(fields(it), c.fields) << c.line;
    }
}

TEST(ImportList, FieldsOutOfRangeAreEmpty)
{
    ImportList list(';');
    const ImportListItem& it = list.item(list.addItem("a;b;c"));
    for (int i : { -1, 0, 4, 100 })
        EXPECT_EQ(it.get(i), "") << i;
    EXPECT_EQ(it.get(3), "c");
}

TEST(ImportList, NumbersReadBothDecimalSeparatorsAndGiveZeroForText)
{
    ImportList list(';');
    const ImportListItem& it = list.item(list.addItem("1,5;1.5; 2034 ;abc;;12x;-7"));
    EXPECT_DOUBLE_EQ(it.getfloat(1), 1.5);
    EXPECT_DOUBLE_EQ(it.getfloat(2), 1.5);
    EXPECT_EQ(it.getint(3), 2034);
    EXPECT_EQ(it.getint(4), 0);
    EXPECT_DOUBLE_EQ(it.getfloat(4), 0);
    EXPECT_EQ(it.getint(5), 0);
    EXPECT_EQ(it.getint(6), 0);
    EXPECT_EQ(it.getint(7), -7);
    EXPECT_EQ(it.getint(9), 0);
}

TEST(ImportList, LongLineIsCutAtCharacterCountAndLaterSeparatorsIgnored)
{
    // Two-byte characters: the cut counts characters, never splits one.
    std::string line(100, 'x');
    line += ';';
    while (line.size() < 80000)
        line += "é";
    line += ";tail";
    ImportList list(';');
    const ImportListItem& it = list.item(list.addItem(line));
    EXPECT_EQ(it.len, maxImportLineChars);
    EXPECT_EQ(it.raw.size(), 101 + 2 * size_t(maxImportLineChars - 101));
    EXPECT_EQ(it.splitCount, 2);
    EXPECT_EQ(it.get(2).substr(0, 2), "é");
    EXPECT_EQ(it.get(2).size() % 2, 0u);

    const ImportListItem& ascii = list.item(list.addItem(std::string(40000, 'a') + ";b"));
    EXPECT_EQ(ascii.len, maxImportLineChars);
    EXPECT_EQ(ascii.raw.size(), size_t(maxImportLineChars));
    EXPECT_EQ(ascii.splitCount, 1);
}

TEST(ImportList, ResplitWithAnotherSeparatorChangesEveryLine)
{
    ImportList list(';');
    list.addItem("a;b,c;d");
    list.addItem("x,y");
    EXPECT_EQ(list.maxSplitCount(), 3);
    list.split(',');
    EXPECT_EQ(fields(list.item(0)), (std::vector<std::string> { "a;b", "c;d" }));
    EXPECT_EQ(fields(list.item(1)), (std::vector<std::string> { "x", "y" }));
    EXPECT_EQ(list.item(1).index, 1);
    list.split('\t');
    EXPECT_EQ(list.maxSplitCount(), 1);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.maxSplitCount(), 0);
}

} // namespace
