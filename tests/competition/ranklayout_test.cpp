/*
 * Checks the rank layout, the ordered list of columns of a ranking with its rules for who is
 * listed, first in memory and then through its XML element. Layouts are mostly built with
 * layoutOf, and their column list is compared through expectFields, which also guards the separate
 * count. The element tests write a layout to a file, or put raw text there, and only then open a
 * reader on it, so each reader sees the latest content. Columns travel as numeric codes, and
 * contents that cannot be used are checked against the log or the error dialog.
 */
#include "competition/ranklayout.h"
#include "foundation/columntables.h"
#include "tests/competition/elementfile.h"

#include <vector>

namespace {

using RankLayoutTest = CompetitionTest;

// A new layout already holds the default columns, so they are cleared before the wanted ones are
// appended in the order given. An empty list gives a layout without columns.
rankLayout layoutOf(const std::vector<rcol::RankColumn>& fields)
{
    rankLayout l(0);
    l.clearLayout();
    for (rcol::RankColumn f : fields)
        l.addField(f);
    return l;
}

// The layout keeps its column count beside the vector, so every edit has to update both. Comparing
// the vector alone would miss a count left behind.
void expectFields(const rankLayout& l, const std::vector<rcol::RankColumn>& fields)
{
    EXPECT_EQ(l.fields, fields);
    EXPECT_EQ(l.nrfields, int(fields.size()));
}

TEST_F(RankLayoutTest, ANewLayoutHoldsTheDefaultColumns)
{
    const rankLayout l(2);
    EXPECT_EQ(l.rankid, 2);
    // The default name counts from one while the id counts from zero: id 2 gives "Lay-out 3".
    EXPECT_EQ(l.name, "Lay-out 3");
    expectFields(l,
        { rcol::Position, rcol::Name, rcol::Games, rcol::Wins, rcol::Draws, rcol::Losses, rcol::Score,
            rcol::ColorBalance, rcol::CurrColStreak, rcol::Buchholz, rcol::SonnBerger, rcol::Rating, rcol::Tpr,
            rcol::StartRating });
    EXPECT_TRUE(l.useOnWebsite);
    EXPECT_FALSE(l.includeGames || l.includeAbs || l.includeStats);
    EXPECT_EQ(l.rankorder, 0);
    EXPECT_EQ(l.range, 0);
    EXPECT_EQ(l.minimumGames, 0);
    EXPECT_EQ(l.minimumGamesType, 0);
    EXPECT_EQ(l.wthRanking, "");
}

TEST_F(RankLayoutTest, EditingColumnsByPosition)
{
    const rankLayout d(0);
    EXPECT_EQ(d.avField(0), rcol::MinorScore);
    EXPECT_EQ(d.avField(79), rcol::Sortname);
    // avField numbers the columns that are not in the layout yet. The default layout leaves 80 of
    // them, so 79 is the last valid position and 80 gives noField.
    EXPECT_EQ(d.avField(80), rankLayout::noField);
    EXPECT_EQ(d.avField(-1), rankLayout::noField);
    EXPECT_TRUE(d.hasField(rcol::Games));
    EXPECT_FALSE(d.hasField(rcol::MinorScore));

    rankLayout l = layoutOf({ rcol::Position, rcol::Name, rcol::Games });
    l.remField(0);
    expectFields(l, { rcol::Name, rcol::Games });
    l = layoutOf({ rcol::Position, rcol::Name, rcol::Games });
    EXPECT_TRUE(l.swap(0, 1));
    expectFields(l, { rcol::Name, rcol::Position, rcol::Games });
    // Swapping a column with itself counts as a success, because both positions are inside the
    // list.
    EXPECT_TRUE(l.swap(2, 2));
    // Score is now the first free column. In the default layout it was taken, which is why
    // position 0 gave MinorScore above: positions shift with every column added or removed.
    l.addField(l.avField(0)); // what the main window does
    expectFields(l, { rcol::Name, rcol::Position, rcol::Games, rcol::Score });

    // A position outside the list changes nothing.
    l.remField(4);
    l.remField(-1);
    // With four columns the valid positions are 0 to 3, so 4 is the first one past the end. swap
    // refuses when either position is outside, whichever argument it is.
    EXPECT_FALSE(l.swap(0, 4));
    EXPECT_FALSE(l.swap(-1, 1));
    expectFields(l, { rcol::Name, rcol::Position, rcol::Games, rcol::Score });
    EXPECT_EQ(l.fieldAt(2), rcol::Games);
    EXPECT_EQ(l.fieldAt(4), rankLayout::noField);
}

TEST_F(RankLayoutTest, AbsolutePositionIsLeftOutWhereItEqualsThePosition)
{
    const rankLayout both = layoutOf({ rcol::Position, rcol::AbsolutePosition, rcol::Name });
    EXPECT_TRUE(both.showFieldOnScreen(0, -1));
    // The absolute position is hidden only when the layout also has Position, the second argument
    // is -1 and, for print and web, the third is 0. Another value in either argument, such as 0 on
    // screen or 2 on print, brings it back.
    EXPECT_FALSE(both.showFieldOnScreen(1, -1));
    EXPECT_TRUE(both.showFieldOnScreen(1, 0));
    EXPECT_TRUE(both.showFieldOnScreen(2, -1));
    EXPECT_FALSE(both.showFieldOnPrint(1, -1, 0));
    EXPECT_TRUE(both.showFieldOnPrint(1, -1, 2));
    EXPECT_TRUE(both.showFieldOnPrint(1, 3, 0));
    EXPECT_FALSE(both.showFieldOnWeb(1, -1, 0));
    EXPECT_TRUE(both.showFieldOnWeb(1, -1, 3));
    // Three columns give positions 0 to 2, so these are the nearest ones outside at both ends.
    // They are not shown, even with arguments that would show the absolute position.
    for (int pos : { -1, 3 }) {
        EXPECT_FALSE(both.showFieldOnScreen(pos, 0));
        EXPECT_FALSE(both.showFieldOnPrint(pos, 0, 1));
        EXPECT_FALSE(both.showFieldOnWeb(pos, 0, 1));
    }

    const rankLayout alone = layoutOf({ rcol::AbsolutePosition, rcol::Name });
    EXPECT_TRUE(alone.showFieldOnScreen(0, -1));
    EXPECT_TRUE(alone.showFieldOnPrint(0, -1, 0));
    EXPECT_TRUE(alone.showFieldOnWeb(0, -1, 0));
}

TEST_F(RankLayoutTest, MinimumGamesRules)
{
    // Type 0 compares the games played with the minimum and ignores the rounds. Types 1 and 2
    // compare the percentage of the rounds: 2 of 3 is above 66 but below 67, so it must not be
    // rounded up. Without a positive number of rounds there is no percentage and the player is
    // listed, as with a type outside 0 to 2.
    const struct
    {
        int type, minimum, plays, rounds;
        bool listed;
    } cases[] = {
        { 0, 0, 0, 6, true },
        { 0, 3, 2, 6, false },
        { 0, 3, 3, 6, true },
        { 0, 1, 0, 0, false },
        { 1, 50, 3, 6, true },
        { 1, 50, 2, 6, false },
        { 1, 50, 0, 0, true },
        { 1, 50, 0, -1, true },
        { 2, 100, 6, 6, true },
        { 2, 100, 5, 6, false },
        { 2, 67, 2, 3, false }, // 66.6667
        { 2, 66, 2, 3, true },
        { 1, 33, 1, 3, true }, // 33.3333
        { 3, 100, 0, 6, true },
        { -1, 100, 0, 6, true },
    };
    for (const auto& c : cases) {
        rankLayout l(0);
        l.minimumGamesType = c.type;
        l.minimumGames = c.minimum;
        EXPECT_EQ(l.qualifies(c.plays, c.rounds), c.listed)
            << c.type << " " << c.minimum << " " << c.plays << "/" << c.rounds;
    }
}

TEST_F(RankLayoutTest, PlacesListedByTheRange)
{
    // A positive range takes places from the top, a negative one from the bottom, and zero takes
    // all. With -3 of 10 the first place is 10 - 3 = 7 and the last is 9. A range larger than the
    // count is cut to it, and an empty ranking gives 0 to -1, so a loop from first to last does
    // not run.
    const struct
    {
        int range, count, first, last;
    } cases[] = {
        { 0, 10, 0, 9 },
        { 3, 10, 0, 2 },
        { 12, 10, 0, 9 },
        { -3, 10, 7, 9 },
        { -12, 10, 0, 9 },
        { 0, 0, 0, -1 },
        { 5, 0, 0, -1 },
        { -5, 0, 0, -1 },
    };
    for (const auto& c : cases) {
        rankLayout l(0);
        l.range = c.range;
        // No case expects -9, so a result that listedPlaces leaves unset shows up as a failure.
        int first = -9, last = -9;
        l.listedPlaces(c.count, first, last);
        EXPECT_EQ(first, c.first) << c.range << " of " << c.count;
        EXPECT_EQ(last, c.last) << c.range << " of " << c.count;
    }
}

TEST_F(RankLayoutTest, MultiDataColumns)
{
    // The loop also covers one code below the table and two from its end onwards, which must not
    // count as multi-data columns.
    for (int code = -1; code < RANK_COLUMN_COUNT + 2; ++code) {
        const auto col = rcol::RankColumn(code);
        EXPECT_EQ(
            rankLayout::isMultiDataColumn(col), col == rcol::Results || col == rcol::GameList || col == rcol::Criteria)
            << code;
    }
}

// ---------------------------------------------------------------- element

using RankLayoutFile = ElementFileTest;

// Every value differs from what a new layout holds, so one that is not written or not read back
// cannot pass unnoticed. The columns are out of code order and include None, which must keep its
// place like the others.
rankLayout changedLayout()
{
    rankLayout a = layoutOf({ rcol::Games, rcol::Position, rcol::Sortname, rcol::None, rcol::Score });
    a.rankid = 5;
    a.name = "Juniors {U18}";
    a.wthRanking = "30,120,40";
    a.rankorder = 2;
    a.includeGames = true;
    a.includeAbs = true;
    a.includeStats = true;
    a.useOnWebsite = false;
    a.minimumGames = 40;
    a.minimumGamesType = 2;
    a.range = -10;
    return a;
}

TEST_F(RankLayoutFile, ALayoutTravelsThroughItsElement)
{
    const rankLayout a = changedLayout();
    const std::string raw = write([&](XmlWriter& w) { a.writeLayout(w, true); });
    // The whole element is compared, which fixes the order of the tags, the line ends, the
    // backslash before a brace and the column codes. Games is 2, Position 0, Sortname 50, None 77
    // and Score 8, so renumbering a column would change the files.
    EXPECT_NE(raw.find("<RankLayout>\r\n    <ID>5</ID>\r\n    <Name>Juniors \\{U18\\}</Name>\r\n"
                       "    <RankRange>-10</RankRange>\r\n    <RankOrder>2</RankOrder>\r\n"
                       "    <WthRanking>30,120,40</WthRanking>\r\n    <RankInclGames>1</RankInclGames>\r\n"
                       "    <RankInclAbs>1</RankInclAbs>\r\n    <RankInclStats>1</RankInclStats>\r\n"
                       "    <UseOnWebsite>0</UseOnWebsite>\r\n    <MinGames>40</MinGames>\r\n"
                       "    <MinGamesType>2</MinGamesType>\r\n    <RankItem>2</RankItem>\r\n"
                       "    <RankItem>0</RankItem>\r\n    <RankItem>50</RankItem>\r\n    <RankItem>77</RankItem>\r\n"
                       "    <RankItem>8</RankItem>\r\n  </RankLayout>"),
        std::string::npos)
        << raw;

    auto r = reader();
    rankLayout b(1);
    b.readLayout(*r);
    EXPECT_EQ(b.rankid, 1); // a layout's id is its place in the list
    EXPECT_EQ(b.name, a.name);
    expectFields(b, a.fields);
    EXPECT_EQ(b.wthRanking, a.wthRanking);
    EXPECT_EQ(b.rankorder, 2);
    EXPECT_TRUE(b.includeGames);
    EXPECT_TRUE(b.includeAbs);
    EXPECT_TRUE(b.includeStats);
    EXPECT_FALSE(b.useOnWebsite);
    EXPECT_EQ(b.minimumGames, 40);
    EXPECT_EQ(b.minimumGamesType, 2);
    EXPECT_EQ(b.range, -10);
    // Reading has gone past the layout's own end tag and stands on the end of the root, where the
    // caller goes on.
    EXPECT_EQ(r->scansym, XML_END);
    EXPECT_EQ(dialog.lastMessage, "");

    // Every column type comes back as itself.
    rankLayout all = layoutOf({});
    for (int c = 0; c < RANK_COLUMN_COUNT; ++c)
        all.addField(rcol::RankColumn(c));
    write([&](XmlWriter& w) { all.writeLayout(w, false); });
    rankLayout back(0);
    back.readLayout(*reader());
    EXPECT_EQ(back.fields, all.fields);
}

TEST_F(RankLayoutFile, ColumnWidthsAreWrittenOnlyWhenAsked)
{
    const rankLayout a = changedLayout();
    const std::string raw = write([&](XmlWriter& w) { a.writeLayout(w, false); });
    EXPECT_EQ(raw.find("WthRanking"), std::string::npos);
    rankLayout b(0);
    // A value is set beforehand because a new layout has none: only then does the check below show
    // that reading clears widths the file lacks.
    b.wthRanking = "1,2";
    b.readLayout(*reader());
    EXPECT_EQ(b.wthRanking, ""); // cleared first
    EXPECT_EQ(b.name, a.name);
}

TEST_F(RankLayoutFile, OlderAndOddContents)
{
    // SKIPZEROGAMES becomes a minimum of one game of type 0, so a player with 0 games is not
    // listed. Type 3 is out of range and falls back to 0, tag names match in any case, and the
    // unknown Extra is skipped with its child, so that reading ends at Next.
    writeContent("<RankLayout><ID>7</ID><SKIPZEROGAMES>1</SKIPZEROGAMES><MinGamesType>3</MinGamesType>"
                 "<RankItem>94</RankItem><RankItem>-1</RankItem><rankitem>8</rankitem><Extra><A>1</A></Extra>"
                 "</RankLayout><Next/>");
    auto r = reader();
    rankLayout l(1);
    l.readLayout(*r);
    EXPECT_EQ(l.rankid, 1);
    EXPECT_EQ(l.name, "Lay-out 2"); // no Name: the caller's
    EXPECT_EQ(l.minimumGames, 1);
    EXPECT_EQ(l.minimumGamesType, 0);
    EXPECT_FALSE(l.qualifies(0, 5));
    expectFields(l, { rcol::None, rcol::None, rcol::Score }); // codes outside the table give "None"
    EXPECT_TRUE(l.useOnWebsite);
    EXPECT_TRUE(r->isval("Next"));
    EXPECT_EQ(dialog.lastMessage, "");
    const std::string log = logText();
    EXPECT_NE(log.find("MinGamesType"), std::string::npos) << log;
    EXPECT_NE(log.find("RankItem"), std::string::npos) << log;

    // An error does not undo what was read before it: the name and the single column stay, and the
    // default columns are already gone.
    writeBytes(file(), "<Root><RankLayout><Name>Cut</Name><RankItem>1</RankItem>"); // the file ends
    rankLayout h(0);
    h.readLayout(*reader());
    EXPECT_EQ(dialog.lastMessage, "XML error");
    EXPECT_EQ(h.name, "Cut");
    expectFields(h, { rcol::Name });
}

} // namespace
