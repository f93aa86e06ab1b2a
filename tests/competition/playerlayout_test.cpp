/*
 * Checks the card and list column layouts: which column types they hold, how each displayed column
 * is titled, placed and filled, and how both survive a trip through XML. A layout stores only an
 * ordered list of type numbers; titles, widths and alignments come from shared tables, and cell
 * texts from a callback asked by type. The tests therefore build a layout from numbers, hand it a
 * stub for the texts and compare what each column index gives. The file tests write both layouts
 * in one go and read them back in the same order with one reader.
 */
#include "competition/playerlayout.h"
#include "competition/playerlistlayout.h"
#include "foundation/columntables.h"
#include "foundation/enumtables.h"
#include "tests/competition/elementfile.h"

#include <map>
#include <vector>

namespace {

using PlayerLayoutTest = CompetitionTest;

// Clears first because a new layout is not empty: a card starts with type 0 and a list with eight
// types, which would otherwise stand before the given ones.
template <class L> L layoutOf(const std::vector<int>& fields)
{
    L l;
    l.clearLayout();
    for (int f : fields)
        l.addField(f);
    return l;
}

// A participant's column texts by type; types not named give "".
auto texts(const std::map<int, std::string>& byType)
{
    // The map is captured by value, since callers pass a temporary that is gone before the
    // callback runs. The generic parameter lets one stub serve both layouts, as types are compared
    // by number.
    return [byType](auto type) {
        const auto it = byType.find(int(type));
        return it == byType.end() ? std::string() : it->second;
    };
}

TEST_F(PlayerLayoutTest, TheDefaultCardShowsTheName)
{
    const PlayerLayout l;
    EXPECT_EQ(l.fields, std::vector<int> { 0 });
    EXPECT_FALSE(l.useCompression);
    EXPECT_FALSE(l.resultBetweenPlayers);
    EXPECT_EQ(l.getColCount(), 1);
    EXPECT_EQ(l.getColumn(0), "Name");
    EXPECT_EQ(l.getColAlignment(0), CellAlignment::Left);
    EXPECT_EQ(l.getColPos(0), -20);
    EXPECT_EQ(l.getColWidth(0), 120);
    EXPECT_TRUE(l.isNameCol(0));
    EXPECT_FALSE(l.needsRankingCalc());
    EXPECT_EQ(l.getPlayerCol(texts({ { 0, "Ann" } }), 0), "Ann");
    int first = -1, last = -1;
    // The result is the number of displayed columns; first and last receive the range of field
    // indices shown in the asked column. Starting them at -1 proves that both are written.
    EXPECT_EQ(l.findColFields(0, first, last), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    // avField(n) gives the n-th type, from 0, that the layout does not hold. With type 0 in use
    // the free ones are 1 to 17, so index 16 gives 17 and index 17 gives -1.
    EXPECT_EQ(l.avField(16), 17);
    EXPECT_EQ(l.avField(17), -1);
}

TEST_F(PlayerLayoutTest, CardColumnsOneByOne)
{
    // Type 1 stands before type 0 so that column index and type number differ; a mix-up of the two
    // would show.
    const PlayerLayout l = layoutOf<PlayerLayout>({ 1, 0, 15 });
    const auto t = texts({ { 0, "Ann" }, { 1, "5" }, { 15, "2210" } });
    EXPECT_EQ(l.getColCount(), 3);
    const struct
    {
        const char* header;
        CellAlignment alignment;
        int pos, width;
        bool name;
        const char* cell;
    } cols[] = { { "Nr", CellAlignment::Right, 3, 30, false, "5" },
        { "Name", CellAlignment::Left, -20, 120, true, "Ann" }, { "TPR", CellAlignment::Right, 4, 40, false, "2210" } };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(l.getColumn(c), cols[c].header);
        EXPECT_EQ(l.getColAlignment(c), cols[c].alignment);
        EXPECT_EQ(l.getColPos(c), cols[c].pos);
        EXPECT_EQ(l.getColWidth(c), cols[c].width);
        EXPECT_EQ(l.isNameCol(c), cols[c].name);
        EXPECT_EQ(l.getPlayerCol(t, c), cols[c].cell);
        int first = -1, last = -1;
        EXPECT_EQ(l.findColFields(c, first, last), 3);
        EXPECT_EQ(first, c);
        EXPECT_EQ(last, c);
    }
    // Beyond the columns: nothing.
    EXPECT_EQ(l.getColumn(3), "");
    EXPECT_EQ(l.getColPos(3), 0);
    EXPECT_EQ(l.getColWidth(-1), 0);
    EXPECT_FALSE(l.isNameCol(3));
    EXPECT_EQ(l.getPlayerCol(t, 3), "");
}

TEST_F(PlayerLayoutTest, CompressionJoinsTheColumnsIntoOne)
{
    PlayerLayout l = layoutOf<PlayerLayout>({ 0, 1, 15 });
    l.useCompression = true;
    EXPECT_EQ(l.getColCount(), 1);
    EXPECT_EQ(l.getColumn(0), "Name Nr TPR");
    // Magnitudes are added, so the name's -20 counts as 20, plus one for each of the two blanks
    // between three columns.
    EXPECT_EQ(l.getColPos(0), 20 + 3 + 4 + 2);
    EXPECT_EQ(l.getColWidth(0), 120 + 30 + 40 + 2);
    EXPECT_EQ(l.getColAlignment(0), CellAlignment::Left);
    EXPECT_TRUE(l.isNameCol(0));
    EXPECT_EQ(l.getPlayerCol(texts({ { 0, "Ann Lee" }, { 1, "5" } }), 0), "Ann Lee 5"); // no TPR, no blank
    // Empty cells in front leave no leading blank either.
    EXPECT_EQ(l.getPlayerCol(texts({ { 15, "2210" } }), 0), "2210");
    int first = -1, last = -1;
    EXPECT_EQ(l.findColFields(0, first, last), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
    // Only the one column is displayed.
    EXPECT_EQ(l.getColumn(1), "");
    EXPECT_EQ(l.getColPos(1), 0);
    EXPECT_EQ(l.getColWidth(1), 0);
    EXPECT_EQ(l.getPlayerCol(texts({ { 0, "Ann" } }), 1), "");

    // The widths are those of the tables as scaled at start.
    scaleColumnWidths(150);
    // 150 percent turns 120, 30 and 40 into 180, 45 and 60; the two separators are not scaled.
    EXPECT_EQ(l.getColWidth(0), 180 + 45 + 60 + 2);
    // The scaled widths sit in tables that all layouts share, and other tests expect unscaled ones
    // such as 130, so the tables are filled again here.
    fillEnumNames();

    l.clearLayout();
    EXPECT_TRUE(l.useCompression); // clearing keeps the two Booleans
    // Compression shows one column even without fields. Its position and width must then be 0, not
    // the -1 that counting separators as fields minus one would give.
    EXPECT_EQ(l.getColCount(), 1);
    EXPECT_EQ(l.getColumn(0), "");
    EXPECT_EQ(l.getColPos(0), 0);
    EXPECT_EQ(l.getColWidth(0), 0);
    EXPECT_EQ(l.getPlayerCol(texts({ { 0, "Ann" } }), 0), "");
}

TEST_F(PlayerLayoutTest, ColumnsThatTheStandingsCompute)
{
    for (int type = 0; type < PLAYER_CARD_COLUMN_COUNT; ++type) {
        const bool computed = (type >= 7 && type <= 12) || type >= 14;
        // Type 0 needs no calculation, so the answer hangs on the second field: one computed
        // column anywhere is enough.
        EXPECT_EQ(layoutOf<PlayerLayout>({ 0, type }).needsRankingCalc(), computed) << type;
    }
    // Type 13 lies between the two computed ranges. Adding 17 afterwards must change the answer of
    // the same object.
    PlayerLayout l = layoutOf<PlayerLayout>({ 13 });
    EXPECT_FALSE(l.needsRankingCalc());
    l.addField(17);
    EXPECT_TRUE(l.needsRankingCalc());
}

TEST_F(PlayerLayoutTest, TheDefaultPlayerList)
{
    const PlayerListLayout l;
    EXPECT_EQ(l.fields, (std::vector<int> { 0, 1, 2, 3, 8, 4, 14, 20 }));
    EXPECT_EQ(l.nrfields, 8);
    EXPECT_EQ(l.avField(0), 5);
    // The free types are 5, 6, 7, 9 to 13 and 15 to 19, thirteen in all, so index 12 is the last.
    EXPECT_EQ(l.avField(12), 19);
    EXPECT_EQ(l.avField(13), -1);
    EXPECT_EQ(l.getColCount(), 8);
    EXPECT_EQ(l.getColumn(0), "Nr.");
    EXPECT_EQ(l.getColumn(6), "Rating");
    EXPECT_FALSE(l.isNameCol(0));
    EXPECT_TRUE(l.isNameCol(1));
    EXPECT_EQ(l.getColAlignment(0), CellAlignment::Right);
    EXPECT_EQ(l.getColAlignment(1), CellAlignment::Left);
    EXPECT_EQ(l.getColPos(1), -20);
    EXPECT_EQ(l.getColWidth(1), 130);
    // Column 4 holds type 8, and the callback is asked for the type, not the column.
    EXPECT_EQ(l.getPlayerCol(texts({ { 8, "NED" } }), 4), "NED");
    int first = -1, last = -1;
    EXPECT_EQ(l.findColFields(5, first, last), 8);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(l.getColumn(8), "");
    EXPECT_EQ(l.getColWidth(8), 0);
    EXPECT_EQ(l.getPlayerCol(texts({ { 8, "NED" } }), 8), "");
}

TEST_F(PlayerLayoutTest, EditingTheListsAsTheRankLayoutDoes)
{
    PlayerListLayout list = layoutOf<PlayerListLayout>({ 0, 1, 13 });
    list.remField(0);
    EXPECT_EQ(list.fields, (std::vector<int> { 1, 13 }));
    // swap takes positions, not types: type 0 has just been removed. Position 2 fails below
    // because only two fields are left.
    EXPECT_TRUE(list.swap(0, 1));
    EXPECT_EQ(list.fields, (std::vector<int> { 13, 1 }));
    EXPECT_FALSE(list.swap(0, 2));
    EXPECT_TRUE(list.hasField(13));
    EXPECT_FALSE(list.hasField(0));

    PlayerLayout card;
    // avField returns a type that addField can take directly; beside type 0 the first free one is
    // 1.
    card.addField(card.avField(0));
    EXPECT_EQ(card.fields, (std::vector<int> { 0, 1 }));
    card.remField(0);
    EXPECT_EQ(card.fields, std::vector<int> { 1 });
    EXPECT_EQ(card.nrfields, 1);
}

// ---------------------------------------------------------------- elements

using PlayerLayoutFile = ElementFileTest;

TEST_F(PlayerLayoutFile, BothLayoutsTravelThroughTheirElements)
{
    PlayerLayout card = layoutOf<PlayerLayout>({ 7, 0, 17 });
    card.useCompression = true;
    card.resultBetweenPlayers = true;
    const PlayerListLayout list = layoutOf<PlayerListLayout>({ 20, 1, 5 });
    const std::string raw = write([&](XmlWriter& w) {
        card.writeLayout(w);
        list.writeLayout(w);
    });
    // The file holds codes, not type numbers: card types 7, 0 and 17 are written as 2, 0 and 10,
    // list types 20, 1 and 5 as 8, 1 and 6.
    EXPECT_NE(
        raw.find("<PlayerLayout>\r\n    <PlayerLayoutItem>2</PlayerLayoutItem>\r\n"
                 "    <PlayerLayoutItem>0</PlayerLayoutItem>\r\n    <PlayerLayoutItem>10</PlayerLayoutItem>\r\n"
                 "    <UseCompression>1</UseCompression>\r\n    <ResultBetweenPlayers>1</ResultBetweenPlayers>\r\n"
                 "  </PlayerLayout>\r\n  <PlayerListLayout>\r\n"
                 "    <PlayerListLayoutItem>8</PlayerListLayoutItem>\r\n"
                 "    <PlayerListLayoutItem>1</PlayerListLayoutItem>\r\n"
                 "    <PlayerListLayoutItem>6</PlayerListLayoutItem>\r\n  </PlayerListLayout>"),
        std::string::npos)
        << raw;

    auto r = reader();
    PlayerLayout c2;
    c2.readLayout(*r);
    EXPECT_EQ(c2.fields, card.fields);
    EXPECT_EQ(c2.nrfields, 3);
    EXPECT_TRUE(c2.useCompression);
    EXPECT_TRUE(c2.resultBetweenPlayers);
    // A new list already has eight fields, so equality after reading shows that the read replaces
    // them instead of appending.
    PlayerListLayout l2;
    l2.readLayout(*r);
    EXPECT_EQ(l2.fields, list.fields);
    EXPECT_EQ(r->scansym, XML_END);
    EXPECT_EQ(dialog.lastMessage, "");

    // Every type of each family comes back as itself.
    PlayerLayout allCard = layoutOf<PlayerLayout>({});
    // Running to the count constant covers types added later; two types sharing one code would
    // fail the comparison.
    for (int t = 0; t < PLAYER_CARD_COLUMN_COUNT; ++t)
        allCard.addField(t);
    PlayerListLayout allList = layoutOf<PlayerListLayout>({});
    for (int t = 0; t < PLAYER_LIST_COLUMN_COUNT; ++t)
        allList.addField(t);
    write([&](XmlWriter& w) {
        allCard.writeLayout(w);
        allList.writeLayout(w);
    });
    auto r2 = reader();
    PlayerLayout c3;
    c3.readLayout(*r2);
    PlayerListLayout l3;
    l3.readLayout(*r2);
    EXPECT_EQ(c3.fields, allCard.fields);
    EXPECT_EQ(l3.fields, allList.fields);
}

TEST_F(PlayerLayoutFile, OddItemsAndMissingBooleans)
{
    writeContent("<PlayerLayout><PlayerLayoutItem>40</PlayerLayoutItem><PlayerLayoutItem>2</PlayerLayoutItem>"
                 "<Other>1</Other></PlayerLayout>"
                 "<PlayerListLayout><PlayerListLayoutItem>40</PlayerListLayoutItem>"
                 "<PlayerLayoutItem>3</PlayerLayoutItem></PlayerListLayout><Next/>");
    auto r = reader();
    PlayerLayout card;
    // Set against the default of false, so that a kept value can be told from a reset one.
    card.useCompression = true;
    card.readLayout(*r);
    EXPECT_EQ(card.fields, (std::vector<int> { 1, 7 })); // 40 is no code: "Number"
    EXPECT_TRUE(card.useCompression); // not in the element: kept
    EXPECT_FALSE(card.resultBetweenPlayers);
    PlayerListLayout list;
    list.readLayout(*r);
    // The list's own unknown code 40 falls back to type 0, its "Nr." column, where the card falls
    // back to type 1.
    EXPECT_EQ(list.fields, std::vector<int> { 0 }); // the card's item is no item of the list
    // Unknown elements are skipped with their content, leaving the reader exactly on the element
    // after the list.
    EXPECT_TRUE(r->isval("Next"));
    EXPECT_EQ(dialog.lastMessage, "");
    const std::string log = logText();
    // Neither name contains the other, so each search needs its own log entry. Odd items are
    // logged without a dialog message.
    EXPECT_NE(log.find("PlayerLayoutItem"), std::string::npos) << log;
    EXPECT_NE(log.find("PlayerListLayoutItem"), std::string::npos) << log;

    writeBytes(file(), "<Root><PlayerListLayout><PlayerListLayoutItem>2</PlayerListLayoutItem>"); // the file ends
    PlayerListLayout cut;
    cut.readLayout(*reader());
    EXPECT_EQ(dialog.lastMessage, "XML error");
    // Items read before the break stay. Code 2 is type 2 in a list, though type 7 on a card.
    EXPECT_EQ(cut.fields, std::vector<int> { 2 });
}

} // namespace
