/*
 * Checks Memo and Moves, which hold lines of text and differ in the XML tag they are saved under.
 * Lines come in from an edit field through takeControlLines, go back through controlLines, and
 * become plain text through text. The file tests write the lines as child elements of an owner and
 * read them back one element at a time with readLine. Only those tests need the fixture, which
 * supplies the folder and the settings.
 */
#include "foundation/memo.h"
#include "foundation/settings.h"
#include "foundation/settingsfileoptions.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct MemoFile : AppTest
{
    std::string file() const
    {
        return path("memo.xml");
    }
    std::string bytes() const
    {
        return readBytes(file());
    }
};

// Each line loses its trailing blanks and control characters, then empty lines at the end are
// dropped. Leading spaces, inner control characters and empty lines between texts stay.
TEST(Memo, TakingLinesFromAFieldCleansAndCompresses)
{
    struct Case
    {
        Lines typed;
        Lines stored;
    } cases[] = {
        { { "abc   ", "", "  def", "", "" }, { "abc", "", "  def" } },
        { { "a\tb\r", "x\ny", "tail\x1A" }, { "a b", "x y", "tail" } },
        { { "   ", "\t", "" }, {} },
        { { "keep\x01" }, { "keep" } }, // trailing control characters go
        { { "\x01inner\x02x" }, { "\x01inner\x02x" } },
        { { "caf\xC3\xA9 " }, { "caf\xC3\xA9" } },
    };
    for (const Case& c : cases) {
        Memo m;
        // This line must be gone afterwards: taking lines replaces the content and does not append
        // to it.
        m.addLine("old line");
        m.takeControlLines(c.typed);
        EXPECT_EQ(m.Lines, c.stored) << "first typed line: " << (c.typed.empty() ? "" : c.typed[0]);
    }
}

TEST(Memo, ClearedStringReplacesOnlyLineBreaksTabsAndCharacter26)
{
    // Each of the four characters turns into one space, so the length stays the same. The literal
    // is split because the "d" would otherwise belong to the hex escape.
    EXPECT_EQ(Memo::clearedString("a\rb\nc\x1A"
                                  "d\te"),
        "a b c d e");
    EXPECT_EQ(Memo::clearedString("\x01\x1B x\xE2\x82\xAC"), "\x01\x1B x\xE2\x82\xAC");
    EXPECT_EQ(Memo::clearedString(""), "");
}

TEST(Memo, LinesForAFieldAreCleanedButNotCompressed)
{
    Memo m;
    m.Lines = { "a\tb  ", "", "" };
    // Unlike taking lines from a field, this keeps trailing spaces and empty last lines; only the
    // tab becomes a space.
    EXPECT_EQ(m.controlLines(), (Lines { "a b  ", "", "" }));
    EXPECT_EQ(m.Lines, (Lines { "a\tb  ", "", "" })); // the note itself is untouched
}

TEST(Memo, TextEndsEveryLineWithCrLf)
{
    Memo m;
    EXPECT_EQ(m.text(), "");
    m.Lines = { "a", "b" };
    EXPECT_EQ(m.text(), "a\r\nb\r\n");
    // One empty line still gives a line break, which tells it apart from a memo without lines.
    m.Lines = { "" };
    EXPECT_EQ(m.text(), "\r\n");
}

TEST(Memo, EmptinessAndPublishableMoves)
{
    struct Case
    {
        Lines lines;
        bool empty;
    } cases[] = {
        { {}, true }, { { "  ", " " }, true }, { { "\t", "\x01 \x1F" }, true }, { { "", "  1. e4 e5" }, false },
        { { "\xC2\xA0" }, false }, // a no-break space is text, not a control character
    };
    for (const Case& c : cases) {
        Memo m;
        m.Lines = c.lines;
        Moves mv;
        mv.Lines = c.lines;
        EXPECT_EQ(m.isEmpty(), c.empty) << testing::PrintToString(c.lines);
        EXPECT_EQ(mv.publishMoves(), !c.empty) << testing::PrintToString(c.lines);
    }
}

TEST(Memo, CopyReplacesLinesAndKeepsTheTag)
{
    Memo note;
    note.Lines = { "x" };
    Moves moves;
    moves.Lines = { "1. d4", "2. c4" };
    note.copyFrom(moves);
    EXPECT_EQ(note.Lines, moves.Lines);
    EXPECT_EQ(note.saveTag, "MemoLine");
    EXPECT_EQ(moves.saveTag, "MoveList");
    // Copying a memo onto itself must keep its lines, so they may not be cleared before they are
    // read.
    note.copyFrom(note);
    EXPECT_EQ(note.size(), 2);
    note.clear();
    EXPECT_EQ(note.size(), 0);
}

TEST_F(MemoFile, LinesAreSimpleElementsInsideTheOwnerAndReadBack)
{
    Memo note;
    // The samples cover characters that the writer escapes, an empty line, leading spaces and text
    // outside ASCII.
    note.Lines = { "a<b", "", "x\\y {z} | \"q\" 100%", "  lead", "\xC3\xA9t\xC3\xA9 > winter" };
    Moves moves;
    moves.Lines = { "1. e4 {best by test} e5" };
    Memo empty;
    {
        XmlWriter w(file(), 2, "", true);
        w.writetagstart("Game");
        w.writeIntTag("Round", 3);
        note.save(w);
        empty.save(w);
        moves.save(w);
        w.writetag("Result", "1-0");
        w.writetagend();
        w.finish();
    }
    const std::string raw = bytes();
    // Special characters are escaped with a backslash, not with XML entities.
    EXPECT_NE(raw.find("<MemoLine>a\\<b</MemoLine>"), std::string::npos) << raw;
    EXPECT_NE(raw.find("<MemoLine></MemoLine>"), std::string::npos) << raw;
    EXPECT_NE(raw.find("<MoveList>1. e4 \\{best by test\\} e5</MoveList>"), std::string::npos) << raw;
    // No element wraps the lines; they stand directly among the owner's other children.
    EXPECT_EQ(raw.find("<Memo>"), std::string::npos);
    size_t count = 0;
    for (size_t p = raw.find("<MemoLine>"); p != std::string::npos; p = raw.find("<MemoLine>", p + 1))
        ++count;
    EXPECT_EQ(count, note.Lines.size()); // the empty note wrote nothing

    // The owner's element reader hands each child to the memo that owns its tag.
    Memo readNote;
    Moves readMoves;
    int round = 0;
    std::string result;
    XmlReader r(file(), "", -1);
    ASSERT_TRUE(r.isval("Game"));
    r.scan();
    // After scan the reader stands on the first child. readLine answers false for a tag that is
    // not its own, so the next memo can try, and each branch has to move past its child for the
    // loop to reach the end tag.
    while (r.scansym == XML_START) {
        if (r.isval("Round"))
            round = r.getInt();
        else if (r.isval("Result"))
            result = r.getString();
        else if (!readNote.readLine(r) && !readMoves.readLine(r))
            r.skipUntil(std::string(r.scanval), false);
    }
    EXPECT_EQ(r.scansym, XML_END);
    EXPECT_EQ(round, 3);
    EXPECT_EQ(result, "1-0");
    Lines expected = note.Lines;
    expected[3] = "lead"; // the reader trims element text
    EXPECT_EQ(readNote.Lines, expected);
    EXPECT_EQ(readMoves.Lines, moves.Lines);
}

TEST_F(MemoFile, UpperCaseElementNamesAreReadBack)
{
    settings.upperCaseElements = true;
    // The settings reach the file layer only through this call, so it comes before the writer is
    // created.
    setFileOptionsFromSettings(settings);
    Memo note;
    note.Lines = { "one", "two" };
    {
        XmlWriter w(file(), 2, "", false);
        w.writetagstart("Player");
        note.save(w);
        w.writetagend();
        w.finish();
    }
    EXPECT_NE(bytes().find("<MEMOLINE>one</MEMOLINE>"), std::string::npos);
    Memo back;
    XmlReader r(file(), "", -1);
    r.scan();
    // Each call takes one element and returns true; at the owner's end tag it returns false and
    // leaves the reader there.
    while (back.readLine(r)) { }
    EXPECT_EQ(back.Lines, note.Lines);
    EXPECT_EQ(r.scansym, XML_END);
}

} // namespace
