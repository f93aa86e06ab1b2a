#pragma once

#include <string>

class Category;
class XmlReader;
class XmlWriter;

// What categories need of the competition that owns them: the number of
// categories, the categories themselves and two options. The competition
// implements it; in tests another implementation may stand in. Every query of
// a category set is asked of the owner of the competition the set belongs to,
// so two competitions open at once never see each other's categories.
class CategoryOwner
{
public:
    virtual ~CategoryOwner() = default;
    virtual int nrcategories() const = 0;
    // The category at idx, null outside 0..nrcategories()-1.
    virtual Category* category(int idx) const = 0;
    // Reading category i makes every category below i include it.
    virtual bool includeCatBelow() const = 0;
    // Inclusion is followed transitively.
    virtual bool recurseCategories() const = 0;
};

// A set of categories, stored as a text of '0'/'1': character i is '1' when
// category i is a member. The text may be shorter than the number of
// categories; missing characters mean "not a member". Category indexes run
// from 0; queries look at the categories 0..nrcategories-1 of the owner passed in.
class CategoryList
{
public:
    // lt: 0 the categories a category includes, 1 a player's categories,
    // 2 a McMahon rule's categories (informational).
    explicit CategoryList(int lt = 0);

    bool hasCat(int cat) const;
    // Ignored for cat outside 0..nrcategories-1; otherwise pads the text with
    // '0' up to nrcategories characters and sets character cat. Returns val.
    bool setCat(const CategoryOwner& owner, int cat, bool val);
    // Deletes character cat when the text reaches it: higher categories move
    // down by one (a category was removed from the competition).
    void remCat(int cat);
    // Exchanges the membership of two categories (they changed places).
    void swapcat(int c1, int c2);

    std::string shortCats(const CategoryOwner& owner) const; // short names of the members joined by '+'
    std::string cats(const CategoryOwner& owner) const; // names of the members joined by '+'
    int catCount(const CategoryOwner& owner) const;
    // One more than the index of the lowest member, nrcategories when none.
    int firstCat(const CategoryOwner& owner) const;

    // Is cat a member, or included by a member (transitively when the owner
    // says recurseCategories)?
    bool hasCatIncluded(const CategoryOwner& owner, int cat) const;
    // Is cat a member, or does it include a member (transitively likewise)?
    bool isIncludedByCat(const CategoryOwner& owner, int cat) const;
    // One '0'/'1' per category 0..nrcategories-1 of the two tests above.
    std::string includedCats(const CategoryOwner& owner) const;
    std::string includedByCats(const CategoryOwner& owner) const;
    // True when some member of this set satisfies ol.hasCatIncluded.
    bool overlaps(const CategoryOwner& owner, const CategoryList& ol) const;

    int listtype;
    std::string items;

private:
    bool searchReach(const CategoryOwner& owner, int cat, bool downwards) const;
};

// One player category of a competition (age group, women, rating band...).
class Category
{
public:
    // name the catalogue text "Category %d" with idx+1, shortname (idx+1) mod 1000 as three digits.
    explicit Category(int idx);

    // The "Category" element; ID is index + ofs.
    void writeCategory(XmlWriter& x, int ofs) const;
    // Reads the element standing at its start tag (ID is ignored). An empty
    // short name becomes the first character of the name; with the owner's
    // includeCatBelow, every category below this one comes to include it.
    void readCategory(XmlReader& x, const CategoryOwner& owner);

    int index;
    std::string name;
    std::string shortname;
    int hotkey = 0;
    CategoryList subCats { 0 }; // the categories this one includes
    bool rankingCat = true;
};
