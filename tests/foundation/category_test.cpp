/*
 * Checks sets of categories kept as text, where the character at a category's index is '1' for a
 * member and '0' otherwise, and the categories' own XML form. A set holds no categories, so calls
 * that need names, counts or inclusion are handed an owner, here a small one backed by a vector.
 * The in-memory tests fill that owner first and then put literal texts into sets. The file tests
 * write XML, read it into new categories of the owner and compare the fields.
 */
#include "foundation/category.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for the competition that owns the categories.
struct Owner : CategoryOwner
{
    std::vector<std::unique_ptr<Category>> cats;
    // Set before reading a file: each category then includes the ones that follow it.
    bool below = false;
    // Decides whether inclusion carries on through several steps or stops after one.
    bool recurse = false;

    int nrcategories() const override
    {
        return int(cats.size());
    }
    Category* category(int idx) const override
    {
        // An index outside the vector, negative ones too, gives null instead of an invalid access.
        return idx >= 0 && idx < nrcategories() ? cats[idx].get() : nullptr;
    }
    bool includeCatBelow() const override
    {
        return below;
    }
    bool recurseCategories() const override
    {
        return recurse;
    }
    Category& add(const std::string& name = "", const std::string& shortname = "")
    {
        // The size before the insertion becomes the index, so index and position agree: the fourth
        // category gets 3. Holding pointers keeps returned references valid when the vector grows.
        cats.push_back(std::make_unique<Category>(nrcategories()));
        // An empty argument keeps the constructor's default, so add() alone gives "Category 1"
        // with "001" for the first one.
        if (!name.empty())
            cats.back()->name = name;
        if (!shortname.empty())
            cats.back()->shortname = shortname;
        return *cats.back();
    }
};

struct Categories : ::testing::Test
{
    Owner owner;

    void make(int n)
    {
        for (int i = 0; i < n; ++i)
            owner.add();
    }
    static CategoryList set(const std::string& items)
    {
        // The text goes in directly, not through setCat, so it may be shorter or longer than the
        // owner's list.
        CategoryList l(1);
        l.items = items;
        return l;
    }
};

TEST_F(Categories, MembershipEditing)
{
    make(8);
    CategoryList l = set("01");
    EXPECT_FALSE(l.hasCat(5));
    EXPECT_TRUE(l.hasCat(1));
    EXPECT_FALSE(l.hasCat(-1));
    // Setting a position beyond the text first fills it with '0' up to the owner's eight
    // categories: "01" becomes "01000000", then "01000100".
    EXPECT_TRUE(l.setCat(owner, 5, true));
    EXPECT_EQ(l.items, "01000100");
    // Clearing returns the new state, false, and keeps the length; trailing zeros are not cut off.
    EXPECT_FALSE(l.setCat(owner, 1, false));
    EXPECT_EQ(l.items, "00000100");

    struct Case
    {
        int cat;
    } outside[] = { { 8 }, { -1 }, { 100 } };
    for (const Case& c : outside) {
        CategoryList o = set("1");
        EXPECT_TRUE(o.setCat(owner, c.cat, true)); // returns the value even when ignored
        EXPECT_EQ(o.items, "1") << c.cat;
    }

    CategoryList r = set("0110");
    // Removal takes the character out, so later categories move down by one: "0110" without
    // position 1 is "010", and the former category 2 is now 1.
    r.remCat(1);
    EXPECT_EQ(r.items, "010");
    r.remCat(3); // beyond the text: nothing
    EXPECT_EQ(r.items, "010");
    r.remCat(-1);
    EXPECT_EQ(r.items, "010");
}

TEST_F(Categories, SwappingMovesMembershipAlsoBeyondTheText)
{
    make(6);
    struct Case
    {
        // The text grows only when a member moves past its end: "10" with 0 and 3 swapped needs
        // four characters, while "" has no member to move and stays empty. A negative index
        // changes nothing.
        std::string items;
        int c1, c2;
        std::string after;
    } cases[] = {
        { "10", 0, 3, "0001" },
        { "0001", 3, 0, "1000" },
        { "0110", 1, 2, "0110" },
        { "", 1, 4, "" },
        { "01", 1, -1, "01" },
    };
    for (const Case& c : cases) {
        CategoryList l = set(c.items);
        l.swapcat(c.c1, c.c2);
        EXPECT_EQ(l.items, c.after) << c.items << " " << c.c1 << "<->" << c.c2;
    }
}

TEST_F(Categories, CountsNamesAndFirstCategory)
{
    owner.add("Open", "O");
    owner.add("U18", "J18");
    owner.add("U14", "J14");
    owner.add("Women", "W");
    struct Case
    {
        std::string items;
        std::string cats, shortCats;
        // The first category is counted from 1. Without any member it is the number of categories,
        // so "" and "0001" both give 4 and only the count tells them apart.
        int count, first;
    } cases[] = {
        { "101", "Open+U14", "O+J14", 2, 1 }, { "0010", "U14", "J14", 1, 3 }, { "", "", "", 0, 4 },
        { "0001", "Women", "W", 1, 4 }, { "000011", "", "", 0, 4 }, // characters past the categories do not count
    };
    for (const Case& c : cases) {
        CategoryList l = set(c.items);
        EXPECT_EQ(l.cats(owner), c.cats) << c.items;
        EXPECT_EQ(l.shortCats(owner), c.shortCats) << c.items;
        EXPECT_EQ(l.catCount(owner), c.count) << c.items;
        EXPECT_EQ(l.firstCat(owner), c.first) << c.items;
    }
}

TEST_F(Categories, InclusionDirectOrTransitive)
{
    // A (0) includes B (1), B includes C (2); D (3) stands apart.
    make(4);
    owner.cats[0]->subCats.items = "01";
    owner.cats[1]->subCats.items = "001";
    struct Case
    {
        std::string items;
        bool recurse;
        // Both results span all four categories and contain the set's own members. With recursion,
        // "100" reaches B directly and C through B, giving "1110"; in the other direction "001" is
        // reached by B and, through B, by A.
        std::string included, includedBy;
    } cases[] = {
        { "100", false, "1100", "1000" },
        { "100", true, "1110", "1000" },
        { "001", false, "0010", "0110" },
        { "001", true, "0010", "1110" },
        { "0001", true, "0001", "0001" },
        { "", true, "0000", "0000" },
    };
    for (const Case& c : cases) {
        owner.recurse = c.recurse;
        CategoryList l = set(c.items);
        EXPECT_EQ(l.includedCats(owner), c.included) << c.items << " recurse " << c.recurse;
        EXPECT_EQ(l.includedByCats(owner), c.includedBy) << c.items << " recurse " << c.recurse;
    }
    owner.recurse = false;
    EXPECT_FALSE(set("100").hasCatIncluded(owner, 2));
    EXPECT_FALSE(set("001").isIncludedByCat(owner, 0));
    owner.recurse = true;
    EXPECT_TRUE(set("100").hasCatIncluded(owner, 2));
    EXPECT_TRUE(set("001").isIncludedByCat(owner, 0));
}

TEST_F(Categories, TransitiveSearchEndsOnCycles)
{
    make(4);
    owner.cats[0]->subCats.items = "01"; // A includes B
    owner.cats[1]->subCats.items = "101"; // B includes A and C
    owner.cats[2]->subCats.items = "0110"; // C includes B and itself
    owner.recurse = true;
    EXPECT_EQ(set("1").includedCats(owner), "1110");
    EXPECT_EQ(set("001").includedByCats(owner), "1110");
    // Nothing includes D, so the search has to exhaust the cycle before it can answer no.
    EXPECT_FALSE(set("1").hasCatIncluded(owner, 3));
}

TEST_F(Categories, OverlapGoesThroughTheOtherSetsInclusion)
{
    make(3);
    owner.cats[0]->subCats.items = "01"; // A includes B
    CategoryList player = set("01");
    // The inclusion of the argument is what counts, so swapping the two sets can change the
    // answer.
    EXPECT_TRUE(player.overlaps(owner, set("1"))); // the rule's A includes the player's B
    EXPECT_FALSE(set("1").overlaps(owner, player)); // B does not include A
    EXPECT_FALSE(player.overlaps(owner, set("001")));
    EXPECT_FALSE(set("").overlaps(owner, set("111")));
}

TEST_F(Categories, DefaultsOfANewCategory)
{
    struct Case
    {
        int idx;
        // The number shown is the index plus one, and the short name is its last three digits,
        // padded with zeros: index 41 gives "042", index 999 gives "000".
        std::string name, shortname;
    } cases[] = {
        { 0, "Category 1", "001" },
        { 41, "Category 42", "042" },
        { 998, "Category 999", "999" },
        { 999, "Category 1000", "000" },
        { 1233, "Category 1234", "234" },
    };
    for (const Case& c : cases) {
        Category cat(c.idx);
        EXPECT_EQ(cat.index, c.idx);
        EXPECT_EQ(cat.name, c.name);
        EXPECT_EQ(cat.shortname, c.shortname);
        EXPECT_EQ(cat.hotkey, 0);
        EXPECT_TRUE(cat.rankingCat);
        EXPECT_EQ(cat.subCats.items, "");
        EXPECT_EQ(cat.subCats.listtype, 0);
    }
}

struct CategoryFile : Categories, TestApp
{
    std::string file() const
    {
        return path("cats.xml");
    }
    void writeRaw(const std::string& text) const
    {
        writeBytes(file(), text);
    }
    // Reads every Category element of the file's root into new categories of the owner.
    void readAll()
    {
        // The reader starts on the root's start tag; one scan moves it to the first child.
        XmlReader r(file(), "", -1);
        r.scan();
        // This relies on readCategory leaving the reader behind its own end tag, on the next start
        // tag or on the root's end, which stops the loop.
        while (r.scansym == XML_START) {
            Category& c = owner.add();
            c.readCategory(r, owner);
        }
    }
};

TEST_F(CategoryFile, RoundTrip)
{
    Owner source;
    source.add("Seniors 65+", "S65").hotkey = 'S';
    // The angle brackets and braces must survive writing and reading unchanged.
    source.add("Under <18> {youth}", "U18").rankingCat = false;
    source.add("Women", "W");
    source.cats[0]->subCats.items = "011";
    source.cats[1]->subCats.items = "";
    {
        // The inner scope ends the writer before the file is read back.
        XmlWriter w(file(), 2, "", true);
        w.writetagstart("Categories");
        for (auto& c : source.cats)
            c->writeCategory(w, 1);
        w.writetagend();
        w.finish();
    }
    {
        const std::string raw = readBytes(file());
        // The ID is the index plus one, and the hotkey is stored as its character code, 83 for
        // 'S'.
        const std::string first = "<Category>\r\n    <ID>1</ID>\r\n    <Name>Seniors 65+</Name>\r\n"
                                  "    <ShortName>S65</ShortName>\r\n    <CategoryList>011</CategoryList>\r\n"
                                  "    <Hotkey>83</Hotkey>\r\n    <RankingCat>1</RankingCat>\r\n  </Category>";
        EXPECT_NE(raw.find(first), std::string::npos) << raw;
        EXPECT_NE(raw.find("<ID>3</ID>"), std::string::npos);
    }
    readAll();
    ASSERT_EQ(owner.nrcategories(), 3);
    for (int i = 0; i < 3; ++i) {
        const Category& a = *source.cats[i];
        const Category& b = *owner.cats[i];
        EXPECT_EQ(b.index, i);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.shortname, a.shortname);
        EXPECT_EQ(b.subCats.items, a.subCats.items);
        EXPECT_EQ(b.hotkey, a.hotkey);
        EXPECT_EQ(b.rankingCat, a.rankingCat);
    }
    EXPECT_EQ(console.str(), "");
}

TEST_F(CategoryFile, MissingShortNameTakesTheFirstCharacterOfTheName)
{
    writeRaw("<Root><Category><Name>Seniors</Name></Category>"
             "<Category><Name>\xC3\x84ltere</Name><ShortName></ShortName></Category>"
             "<Category><ShortName>X</ShortName></Category></Root>");
    readAll();
    ASSERT_EQ(owner.nrcategories(), 3);
    // A file without a short name replaces the default "001" too, not just an empty text.
    EXPECT_EQ(owner.cats[0]->shortname, "S");
    // The first character takes two bytes here; cutting after one would leave broken UTF-8.
    EXPECT_EQ(owner.cats[1]->shortname, "\xC3\x84");
    EXPECT_EQ(owner.cats[2]->name, "Category 3");
    EXPECT_EQ(owner.cats[2]->shortname, "X");
}

TEST_F(CategoryFile, IncludeCatBelowMakesEveryCategoryIncludeTheLaterOnes)
{
    writeRaw("<Root><Category><Name>A</Name></Category><Category><Name>B</Name></Category>"
             "<Category><Name>C</Name><CategoryList>1</CategoryList></Category></Root>");
    owner.below = true;
    readAll();
    ASSERT_EQ(owner.nrcategories(), 3);
    // A is read while the owner holds no other category, so its "011" is completed only as B and C
    // are read.
    EXPECT_EQ(owner.cats[0]->subCats.items, "011");
    EXPECT_EQ(owner.cats[1]->subCats.items, "001");
    // C has nothing after it and keeps the list from the file.
    EXPECT_EQ(owner.cats[2]->subCats.items, "1");
}

TEST_F(CategoryFile, UnknownChildIsSkippedAndAMissingEndTagReported)
{
    // The unknown element has a child of its own, so the whole subtree must be skipped for Hotkey
    // and RankingCat to be found.
    writeRaw("<Root><Category><Name>A</Name><Colour><R>1</R></Colour><Hotkey>65</Hotkey>"
             "<RankingCat>0</RankingCat></Category></Root>");
    readAll();
    ASSERT_EQ(owner.nrcategories(), 1);
    EXPECT_EQ(owner.cats[0]->name, "A");
    EXPECT_EQ(owner.cats[0]->hotkey, 65);
    EXPECT_FALSE(owner.cats[0]->rankingCat);
    EXPECT_EQ(console.str(), "");

    writeRaw("<Category><Name>B</Name>");
    // Category is the root here, so readCategory starts without a scan. The file ends before the
    // end tag: the name already read stays, and the error arrives as a dialog message.
    XmlReader r(file(), "", -1);
    Category c(0);
    c.readCategory(r, owner);
    EXPECT_EQ(c.name, "B");
    EXPECT_EQ(app->consoleDialog().lastMessage, "XML error");
}

} // namespace
