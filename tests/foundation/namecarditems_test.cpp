/*
 * Checks how semicolon-separated text lines become name card items and header lists, from a single
 * line up to a whole resource file. The first tests parse one line into a DrawItem and join its
 * elements into a text. The next ones feed lines to a DrawItemList and an ItemList, which keep
 * what they accept. The last two go through settings, where a section heading in a file decides
 * which list receives the lines below it. Most expectations stand in tables, and SCOPED_TRACE
 * names the row that failed.
 */
#include "foundation/drawitemlist.h"
#include "foundation/itemlist.h"
#include "tests/foundation/testapp.h"

#include <map>
#include <string>
#include <vector>

namespace {

TEST(DrawItemTest, ItemLinesAreParsedWithTheirDefaults)
{
    // Rows with unreadable or absent parts show the defaults: "x;y;z;big;tiny" gives left 10, top
    // 10, width 30, font size 12 and minimum 6. Alignment is 1 for left, 2 for right and 3 for
    // centred or unstated. A text needs at least a font size after its width, while a picture kind
    // takes exactly a height there, so one part fewer or one more makes the line INVALID.
    struct Case
    {
        const char* line;
        int type;
        double left, top, width, height;
        int fontsize, minfontsize, alignment;
        std::vector<std::string> elements;
    } const cases[] = {
        { "name;10;10;80;14;8;left", DrawItem::TEXT, 10, 10, 80, 0, 14, 8, 1, { "name" } },
        { "name ; 5,5 ; 7.25 ; 50 ; 13", DrawItem::TEXT, 5.5, 7.25, 50, 0, 13, 6, 3, { "name" } },
        { "Name+Dash+country;x;y;z;big;tiny;RIGHT", DrawItem::TEXT, 10, 10, 30, 0, 12, 6, 2,
            { "Name", "Dash", "country" } },
        { "title;1;2;3;10;4;centre", DrawItem::TEXT, 1, 2, 3, 0, 10, 4, 3, { "title" } },
        { "title;1;2;3;10;4;middle", DrawItem::TEXT, 1, 2, 3, 0, 10, 4, 3, { "title" } },
        { "FLAG;x;5;20;15", DrawItem::FLAG, 10, 5, 20, 15, 0, 0, 3, {} },
        { "logo;1;2;3;?", DrawItem::LOGO, 1, 2, 3, 30, 0, 0, 3, {} },
        { "picture;60;10;30;40", DrawItem::PICTURE, 60, 10, 30, 40, 0, 0, 3, {} },
        { "name;10;10;80", DrawItem::INVALID, 0, 0, 0, 0, 0, 0, 3, {} },
        { "logo;5;5;20", DrawItem::INVALID, 0, 0, 0, 0, 0, 0, 3, {} },
        { "picture;60;10;30;40;1", DrawItem::INVALID, 0, 0, 0, 0, 0, 0, 3, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const DrawItem d(c.line);
        EXPECT_EQ(d.itemType, c.type);
        // The numbers in an INVALID row are only placeholders, so nothing but the type is compared
        // for it.
        if (d.itemType == DrawItem::INVALID)
            continue;
        EXPECT_DOUBLE_EQ(d.left, c.left);
        EXPECT_DOUBLE_EQ(d.top, c.top);
        EXPECT_DOUBLE_EQ(d.width, c.width);
        EXPECT_DOUBLE_EQ(d.height, c.height);
        EXPECT_EQ(d.fontsize, c.fontsize);
        EXPECT_EQ(d.minfontsize, c.minfontsize);
        EXPECT_EQ(d.alignment, c.alignment);
        EXPECT_EQ(d.elements, c.elements);
    }
}

TEST(DrawItemTest, TextJoinsElementsWithTheSeparatorBetweenThem)
{
    // "title" is present with an empty text, whereas "unknown" in the cases below is absent; both
    // must add nothing to the result.
    const std::map<std::string, std::string> texts { { "name", "Anna Berg" }, { "country", "Norway" }, { "title", "" },
        { "team", "Tromsø" } };
    auto of = [&](const std::string& el) {
        auto it = texts.find(el);
        return it == texts.end() ? std::string() : it->second;
    };
    struct Case
    {
        const char* elements;
        const char* text;
    } const cases[] = {
        { "name+dash+country", "Anna Berg - Norway" },
        { "name+country", "Anna Berg Norway" },
        { "dash+name+slash", "Anna Berg" }, // nothing before the first text or after the last
        { "name+bar+title+country", "Anna Berg | Norway" }, // an empty text keeps the separator
        { "name+slash+asterisk+team", "Anna Berg * Tromsø" }, // the last separator counts
        { "'Board '+name", "Board Anna Berg" },
        { "\"No.\"+dash+'1'", "No. - 1" },
        { "unknown+title", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        // The added parts complete a valid text line: left 0, top 0, width 100 and font size 12.
        // Without them the elements alone would parse as INVALID.
        const DrawItem d(std::string(c.elements) + ";0;0;100;12");
        EXPECT_EQ(d.text(of), c.text);
    }
}

TEST(DrawItemListTest, FormatFontAndItemLines)
{
    DrawItemList l;
    EXPECT_EQ(l.format, DrawItemList::LONG);
    EXPECT_EQ(l.ricap, 1);
    // The steps share one list, so each row states the totals after all lines up to it and the
    // order matters. A refused line leaves everything as it was: "name;10;10;80" lacks a font size
    // and the count stays 1.
    struct Step
    {
        const char* line;
        int format, ricap, items;
        const char* font;
    } const steps[] = {
        { "format;SMALL", DrawItemList::SMALL, 2, 0, "" },
        { "format; single", DrawItemList::SMALL, 2, 0, "" }, // the kind is taken as written
        { "Format;single", DrawItemList::SINGLE, 4, 0, "" },
        { "format;wide", DrawItemList::SINGLE, 4, 0, "" },
        { "format", DrawItemList::SINGLE, 4, 0, "" },
        { "format;high", DrawItemList::HIGH, 1, 0, "" },
        { "font;  DejaVu Serif ", DrawItemList::HIGH, 1, 0, "DejaVu Serif" },
        { "name;10;10;80;14", DrawItemList::HIGH, 1, 1, "DejaVu Serif" },
        { "name;10;10;80", DrawItemList::HIGH, 1, 1, "DejaVu Serif" },
        { "", DrawItemList::HIGH, 1, 1, "DejaVu Serif" },
        { "flag;1;1;1;1", DrawItemList::HIGH, 1, 2, "DejaVu Serif" },
        { "format;long", DrawItemList::LONG, 1, 2, "DejaVu Serif" },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        l.processLine(s.line);
        EXPECT_EQ(l.format, s.format);
        EXPECT_EQ(l.ricap, s.ricap);
        EXPECT_EQ(l.count(), s.items);
        EXPECT_EQ(l.fontname, s.font);
    }
    l.clear();
    EXPECT_EQ(l.count(), 0);
    EXPECT_EQ(l.format, DrawItemList::LONG);
    EXPECT_EQ(l.fontname, "");
}

TEST(ItemListTest, AddListKeepsTheNonEmptyTrimmedParts)
{
    ItemList l;
    // The result is the index of the new item, or -1 when only blanks were given and nothing was
    // added.
    EXPECT_EQ(l.addItem("  "), -1);
    EXPECT_EQ(l.addItem(" id "), 0);
    l.addList("event; ;site;");
    EXPECT_EQ(l.items, (std::vector<std::string> { "id", "event", "site" }));
}

// TEST_F needs a fixture type of its own name, which here adds nothing to AppTest.
struct ResourceSectionsTest : AppTest
{
};

TEST_F(ResourceSectionsTest, NameCardsAndWebHeadersComeFromTheResourceFiles)
{
    // The first section holds a small format, one valid text and a logo without its height. The
    // second heading differs only in case, yet names the same section. Both header lines add to
    // one list, giving three entries.
    writeBytes(path("Resources.dat"),
        "[NameCards]\r\nformat;small\r\nname;10;10;80;14;8;left # the name\r\nlogo;5;5;20\r\n"
        "[WebHeaders]\r\nevent;site\r\ncity\r\n[namecards]\r\nflag;1;2;3;4\r\n");
    settings.processResourceFile(path("Resources.dat"));
    // The section named again starts afresh.
    ASSERT_EQ(settings.nameCardItems.count(), 1);
    // Had the first section's contents survived, the text item would stand here and the format
    // would be SMALL.
    EXPECT_EQ(settings.nameCardItems.items[0].itemType, DrawItem::FLAG);
    EXPECT_EQ(settings.nameCardItems.format, DrawItemList::LONG);
    EXPECT_EQ(settings.WebHeaders.items, (std::vector<std::string> { "event", "site", "city" }));

    // A user file replaces only the sections it names.
    writeBytes(path("user.dat"), "[WebHeaders]\nid\n");
    settings.resources = path("user.dat");
    settings.defaultResources = path("Resources.dat");
    settings.processResources();
    EXPECT_EQ(settings.nameCardItems.count(), 1);
    EXPECT_EQ(settings.WebHeaders.items, (std::vector<std::string> { "id" }));

    // Restoring the defaults empties both; the file is not read again.
    settings.initSettings();
    EXPECT_EQ(settings.nameCardItems.count(), 0);
    EXPECT_EQ(settings.WebHeaders.count(), 0);
}

TEST_F(ResourceSectionsTest, TheShippedResourceFileHasANameCardLayoutAndWebHeaders)
{
    settings.processResourceFile(std::string(OVRANDO_INSTALL_DIR) + "/Resources.dat");
    const DrawItemList& l = settings.nameCardItems;
    EXPECT_EQ(l.format, DrawItemList::LONG);
    EXPECT_FALSE(l.fontname.empty());
    int texts = 0;
    for (const DrawItem& d : l.items) {
        // The comparison counts as 1 or 0, so this totals the text items.
        texts += d.itemType == DrawItem::TEXT;
        // Every item lies on the card.
        EXPECT_GE(d.left, 0);
        EXPECT_GE(d.top, 0);
        // Positions and sizes share a scale of 0 to 100 in both directions, so left 10 with width
        // 80 ends at 90. An item with height 0 is held only by its top.
        EXPECT_LE(d.left + d.width, 100);
        EXPECT_LE(d.top + d.height, 100);
    }
    EXPECT_GE(texts, 3);
    // This count is exact, so adding or removing an item in the shipped layout means changing it
    // here too; the text and header counts are only lower bounds.
    EXPECT_EQ(l.count(), 7);
    EXPECT_GE(settings.WebHeaders.count(), 6);
    EXPECT_EQ(settings.nrPlayerResources(), 1);
}

} // namespace
