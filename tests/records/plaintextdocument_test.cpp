/*
 * Checks the plain text that a document collects from cells, rows, strings and escape commands.
 * Text is written through the document's calls and compared as a whole, so each expected newline
 * shows which call produced it. Besides the text, the cells of each row are kept and can be
 * compared on their own.
 */
#include "records/plaintextdocument.h"

#include <gtest/gtest.h>

using Cell = PlainTextDocument::Cell;

TEST(PlainTextDocument, CellsArePaddedByCharactersAndAlignment)
{
    struct Case
    {
        Cell cell;
        const char* expected;
    };
    // Centring "ab" in 5 leaves 3 spaces, 1 before and 2 after, so the odd one goes to the right.
    // "½-½" has 3 characters and gets 4 spaces in a width of 7. Text wider than its cell is kept
    // whole.
    const Case cases[] = {
        { { "ab", 5, CellAlignment::Left }, "ab   " },
        { { "ab", 5, CellAlignment::Right }, "   ab" },
        { { "ab", 5, CellAlignment::Centre }, " ab  " },
        { { "", 3, CellAlignment::Right }, "   " },
        // "½" is two bytes but one character
        { { "½-½", 7, CellAlignment::Left }, "½-½    " },
        { { "toolong", 3, CellAlignment::Right }, "toolong" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlainTextDocument::layoutCell(c.cell), c.expected) << c.cell.text;
}

TEST(PlainTextDocument, RowsLinesAndTheOpenRow)
{
    PlainTextDocument doc;
    doc.writeline("Games");
    doc.startTable(false);
    doc.startTableRow();
    EXPECT_TRUE(doc.intablerow());
    doc.writeIntCell(1, 3, CellAlignment::Right);
    doc.writeCell("-", 1, CellAlignment::Centre);
    doc.writeCell("x", 2, CellAlignment::Left);
    doc.endTableRow();
    EXPECT_FALSE(doc.intablerow());
    doc.emptyTableRow();
    doc.writeBreak();
    doc.endTable();

    // One space separates the cells, and the last cell keeps its padding, hence "x ". The final
    // three newlines come from the end of the row, the empty row and the break.
    EXPECT_EQ(doc.text(), "Games\n  1 - x \n\n\n");
    ASSERT_EQ(doc.rows().size(), 2u);
    EXPECT_EQ(doc.rows()[0],
        (std::vector<Cell> {
            { "1", 3, CellAlignment::Right }, { "-", 1, CellAlignment::Centre }, { "x", 2, CellAlignment::Left } }));
    EXPECT_TRUE(doc.rows()[1].empty());
    EXPECT_EQ(doc.tablesStarted(), 1);
    EXPECT_EQ(doc.tablesEnded(), 1);
}

TEST(PlainTextDocument, EscapeCommandsOnlyInTheEscapeTextType)
{
    PlainTextDocument plain(0);
    plain.writeEscapeCmd("f");
    EXPECT_EQ(plain.text(), "");

    PlainTextDocument escaped(Document::escapeTextDoctype);
    escaped.writeEscapeCmd("n12");
    // The command gets a backslash in front and a line of its own.
    EXPECT_EQ(escaped.text(), "\\n12\n");
}

TEST(PlainTextDocument, StringsStartTheNextLine)
{
    PlainTextDocument doc;
    doc.writestring("Round ");
    doc.writestring("3: ");
    doc.writeline("games");
    // No newline is asked for here; the text expects the table's first row to begin on a new line
    // all the same.
    doc.writestring("left open");
    doc.startTable(false);
    doc.startTableRow();
    doc.writeCell("a", 1, CellAlignment::Left);
    doc.endTableRow();
    doc.endTable();
    doc.writeParEnd();
    EXPECT_EQ(doc.text(), "Round 3: games\nleft open\na\n\n");
}
