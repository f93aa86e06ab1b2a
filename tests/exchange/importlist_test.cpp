/*
 * Checks a list of text lines, each split into fields at one separator character. addItem stores a
 * line and returns the index under which item hands it back; that item then answers for its
 * fields, numbers, length and blankness. split divides the stored lines anew at another separator.
 * Lines count from 0 but fields from 1. The cases sit at the borders: empty fields, field numbers
 * out of range, over-long lines, and lines on both sides of a block border.
 */
#include "exchange/importlist.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> fields(const ImportListItem& it)
{
    std::vector<std::string> out;
    // Runs from 1 up to and including splitCount(); starting at 0 would add an empty string and
    // stopping earlier would lose the last field.
    for (int i = 1; i <= it.splitCount(); ++i)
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
    // A line has one field more than it has separators: "a;;b;" holds three and gives four fields,
    // and an empty line still gives one.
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
        const ImportListItem it = list.item(list.addItem(c.line));
        EXPECT_EQ(it.splitCount(), int(c.fields.size())) << c.line;
        EXPECT_EQ(fields(it), c.fields) << c.line;
    }
}

TEST(ImportList, FieldsOutOfRangeAreEmpty)
{
    ImportList list(';');
    const ImportListItem it = list.item(list.addItem("a;b;c"));
    for (int i : { -1, 0, 4, 100 })
        EXPECT_EQ(it.get(i), "") << i;
    EXPECT_EQ(it.get(3), "c");
}

TEST(ImportList, NumbersReadBothDecimalSeparatorsAndGiveZeroForText)
{
    ImportList list(';');
    // Blanks around a number are skipped, but "12x" gives 0 and not 12. Field 9 lies beyond the
    // seven fields and reads as 0 too.
    const ImportListItem it = list.item(list.addItem("1,5;1.5; 2034 ;abc;;12x;-7"));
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
    const ImportListItem it = list.item(list.addItem(line));
    EXPECT_EQ(it.len(), maxImportLineChars);
    EXPECT_EQ(it.raw().size(), 101 + 2 * size_t(maxImportLineChars - 101));
    // The cut falls before ";tail", so only the first separator counts.
    EXPECT_EQ(it.splitCount(), 2);
    EXPECT_EQ(it.get(2).substr(0, 2), "é");
    EXPECT_EQ(it.get(2).size() % 2, 0u);

    const ImportListItem ascii = list.item(list.addItem(std::string(40000, 'a') + ";b"));
    EXPECT_EQ(ascii.len(), maxImportLineChars);
    EXPECT_EQ(ascii.raw().size(), size_t(maxImportLineChars));
    EXPECT_EQ(ascii.splitCount(), 1);
    // The first line is whole beside it.
    EXPECT_EQ(it.get(1), std::string(100, 'x'));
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
    EXPECT_EQ(list.item(1).index(), 1);
    list.split('\t');
    EXPECT_EQ(list.maxSplitCount(), 1);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.maxSplitCount(), 0);
}

// The lines stand in blocks: lines on both sides of a block's border, and
// the list split again and cleared, keep their fields.
TEST(ImportList, LinesAcrossBlocksKeepTheirFields)
{
    ImportList list(';');
    // Two full blocks and three lines more, so the last index stands in a third block.
    const int n = 2 * kImportBlockLines + 3;
    for (int i = 0; i < n; ++i)
        list.addItem(std::to_string(i) + (i % 3 == 0 ? ";x,y" : ",z"));
    ASSERT_EQ(list.count(), n);
    for (int i : { 0, kImportBlockLines - 1, kImportBlockLines, n - 1 }) {
        SCOPED_TRACE(i);
        const ImportListItem it = list.item(i);
        EXPECT_EQ(it.index(), i);
        const std::vector<std::string> expected = i % 3 == 0 ? std::vector<std::string> { std::to_string(i), "x,y" }
                                                             : std::vector<std::string> { std::to_string(i) + ",z" };
        EXPECT_EQ(fields(it), expected);
    }
    list.split(',');
    // Holds as long as kImportBlockLines is no multiple of 3; otherwise this line would end in
    // ";x,y" and split into "<n>;x" and "y".
    EXPECT_EQ(
        fields(list.item(kImportBlockLines)), (std::vector<std::string> { std::to_string(kImportBlockLines), "z" }));
    EXPECT_EQ(list.maxSplitCount(), 2);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    // clear() keeps the separator: the comma set above still applies, so "a;b" is a single field.
    list.addItem("a;b");
    EXPECT_EQ(fields(list.item(0)), (std::vector<std::string> { "a;b" }));
}

// A line whose every field is empty, blanks or an empty pair of quotes, is
// blank (a spreadsheet's empty row); dropping such lines moves the others up.
TEST(ImportList, BlankLinesAreThoseOfEmptyFieldsOnly)
{
    const struct
    {
        const char* line;
        bool blank;
    } cases[] = {
        { "", true }, { " \t", true }, { ";;;", true }, { "\"\";\"\";\"\"", true }, { " ; \" \" ;\t", true },
        { "a;;", false }, { ";;0", false }, { "\"", false }, { "\"\"\"\"", false }, // one quote, quoted
        { "\"x\";\"\"", false }, { ",,", false }, // another separator's row: one field ",,"
    };
    ImportList list(';');
    for (const auto& c : cases) {
        EXPECT_EQ(ImportList::blankLine(c.line, ';'), c.blank) << c.line;
        EXPECT_EQ(list.item(list.addItem(c.line)).blank(), c.blank) << c.line;
    }
    EXPECT_EQ(list.dropBlankLines(), 5);
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.item(0).raw(), "a;;");
    EXPECT_EQ(list.item(5).raw(), ",,");
    // With the comma, ",," turns into three empty fields and becomes blank, while the other five
    // lines keep some text.
    list.split(',');
    EXPECT_EQ(list.dropBlankLines(), 1);
    EXPECT_EQ(list.count(), 5);
}

} // namespace
