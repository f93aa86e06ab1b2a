/*
 * Keeps sets of player categories as texts of '0' and '1', answers which categories a set reaches
 * through inclusion, and reads and writes a category as XML. A set knows only its own members: the
 * number of categories and what each one includes come from the owner passed to a query. The
 * inclusion tests look one step far or, when the owner asks for recursion, hand over to a graph
 * search that serves both directions.
 */
#include "foundation/category.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"

#include <algorithm>
#include <vector>

namespace {

int nrCats(const CategoryOwner& owner)
{
    // A negative count would turn into a huge size where it sizes a vector or pads a text, so it
    // counts as no categories.
    return std::max(0, owner.nrcategories());
}

// Does category a include category b?
bool includes(const CategoryOwner& owner, int a, int b)
{
    const Category* ca = owner.category(a);
    return ca && ca->subCats.hasCat(b);
}

} // namespace

// ---------------------------------------------------------------- CategoryList

CategoryList::CategoryList(int lt)
    : listtype(lt)
{
}

bool CategoryList::hasCat(int cat) const
{
    return cat >= 0 && cat < static_cast<int>(items.size()) && items[cat] == '1';
}

bool CategoryList::setCat(const CategoryOwner& owner, int cat, bool val)
{
    int n = nrCats(owner);
    if (cat < 0 || cat >= n)
        return val;
    // The text may be shorter than the number of categories; without the padding the write below
    // could land past its end.
    if (static_cast<int>(items.size()) < n)
        items.append(n - items.size(), '0');
    items[cat] = val ? '1' : '0';
    return val;
}

void CategoryList::remCat(int cat)
{
    if (cat >= 0 && cat < static_cast<int>(items.size()))
        items.erase(cat, 1);
}

void CategoryList::swapcat(int c1, int c2)
{
    if (c1 < 0 || c2 < 0)
        return;
    bool a = hasCat(c1);
    bool b = hasCat(c2);
    if (a == b)
        return;
    // Only the higher index decides the length. Swapping 0 and 2 in "1" pads it to "100" and then
    // gives "001".
    size_t need = static_cast<size_t>(std::max(c1, c2)) + 1;
    if (items.size() < need)
        items.append(need - items.size(), '0');
    items[c1] = b ? '1' : '0';
    items[c2] = a ? '1' : '0';
}

std::string CategoryList::shortCats(const CategoryOwner& owner) const
{
    std::string r;
    int n = nrCats(owner);
    for (int i = 0; i < n; ++i) {
        const Category* c = owner.category(i);
        if (hasCat(i) && c)
            r += (r.empty() ? "" : "+") + c->shortname;
    }
    return r;
}

std::string CategoryList::cats(const CategoryOwner& owner) const
{
    std::string r;
    int n = nrCats(owner);
    for (int i = 0; i < n; ++i) {
        const Category* c = owner.category(i);
        if (hasCat(i) && c)
            r += (r.empty() ? "" : "+") + c->name;
    }
    return r;
}

int CategoryList::catCount(const CategoryOwner& owner) const
{
    int count = 0;
    int n = nrCats(owner);
    for (int i = 0; i < n; ++i)
        if (hasCat(i))
            ++count;
    return count;
}

int CategoryList::firstCat(const CategoryOwner& owner) const
{
    int n = nrCats(owner);
    for (int i = 0; i < n; ++i)
        if (hasCat(i))
            return i + 1;
    // An empty set gives the same number as a set holding only the last category: 3 of 3 in both
    // cases.
    return n;
}

// Depth-first search over the inclusion relation from every member, in index
// order; downwards follows "a includes b" from a to b, upwards the reverse.
bool CategoryList::searchReach(const CategoryOwner& owner, int cat, bool downwards) const
{
    int n = nrCats(owner);
    // The marks are shared by the searches from all members, so no category is expanded twice and
    // a circle of inclusions still ends.
    std::vector<char> marked(n, 0);
    std::vector<int> stack;
    auto visit = [&](int start) {
        marked[start] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            int a = stack.back();
            if (a == cat)
                return true;
            stack.pop_back();
            // Push in reverse so that the lowest index is searched first.
            for (int b = n - 1; b >= 0; --b)
                if (!marked[b] && (downwards ? includes(owner, a, b) : includes(owner, b, a))) {
                    // Marked when pushed, not when popped, so a category reachable by two ways is
                    // on the stack only once.
                    marked[b] = 1;
                    stack.push_back(b);
                }
        }
        return false;
    };
    // If 0 includes 1 and 1 includes 2, the set {0} reaches 2 downwards, and the set {2} reaches 0
    // upwards.
    for (int m = 0; m < n; ++m)
        if (hasCat(m) && !marked[m] && visit(m))
            return true;
    return cat >= 0 && cat < n && marked[cat];
}

bool CategoryList::hasCatIncluded(const CategoryOwner& owner, int cat) const
{
    if (owner.recurseCategories())
        return searchReach(owner, cat, true);
    if (hasCat(cat))
        return true;
    int n = nrCats(owner);
    for (int m = 0; m < n; ++m)
        if (hasCat(m) && includes(owner, m, cat))
            return true;
    return false;
}

bool CategoryList::isIncludedByCat(const CategoryOwner& owner, int cat) const
{
    if (owner.recurseCategories())
        return searchReach(owner, cat, false);
    if (hasCat(cat))
        return true;
    int n = nrCats(owner);
    for (int m = 0; m < n; ++m)
        if (hasCat(m) && includes(owner, cat, m))
            return true;
    return false;
}

std::string CategoryList::includedCats(const CategoryOwner& owner) const
{
    std::string r;
    int n = nrCats(owner);
    for (int i = 0; i < n; ++i)
        r += hasCatIncluded(owner, i) ? '1' : '0';
    return r;
}

std::string CategoryList::includedByCats(const CategoryOwner& owner) const
{
    std::string r;
    int n = nrCats(owner);
    for (int i = 0; i < n; ++i)
        r += isIncludedByCat(owner, i) ? '1' : '0';
    return r;
}

bool CategoryList::overlaps(const CategoryOwner& owner, const CategoryList& ol) const
{
    int n = nrCats(owner);
    // The test is one-sided. If 0 includes 1, the set {1} overlaps {0}, but {0} does not overlap
    // {1} unless 1 also includes 0.
    for (int m = 0; m < n; ++m)
        if (hasCat(m) && ol.hasCatIncluded(owner, m))
            return true;
    return false;
}

// -------------------------------------------------------------------- Category

Category::Category(int idx)
    : index(idx)
    , name(formatText(txt(TXT_DFLT_CATEGORY), idx + 1))
{
    // Index 0 gives "001" and index 41 gives "042"; index 999 wraps round to "000".
    std::string digits = std::to_string((idx + 1) % 1000);
    shortname = std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

void Category::writeCategory(XmlWriter& x, int ofs) const
{
    x.writetagstart("Category");
    x.writeIntTag("ID", index + ofs);
    x.writetag("Name", name);
    x.writetag("ShortName", shortname);
    x.writetag("CategoryList", subCats.items);
    x.writeIntTag("Hotkey", hotkey);
    x.writeBoolTag("RankingCat", rankingCat);
    x.writetagend();
}

void Category::readCategory(XmlReader& x, const CategoryOwner& owner)
{
    // A short name missing from the element is made from the name below.
    shortname.clear();
    x.scan();
    // The loop does no scanning of its own: it relies on the call in each branch to move past the
    // element, which is why the unused ID is read too.
    while (x.scansym == XML_START) {
        if (x.isval("ID"))
            x.getInt();
        else if (x.isval("Name"))
            name = x.getString();
        else if (x.isval("ShortName"))
            shortname = x.getString();
        else if (x.isval("CategoryList"))
            subCats.items = x.getString();
        else if (x.isval("Hotkey"))
            hotkey = x.getInt();
        else if (x.isval("RankingCat"))
            rankingCat = x.getBool();
        else
            x.skipUntil(std::string(x.scanval), true); // a copy: scanning changes scanval
    }
    if (x.scansym == XML_END)
        x.scan();
    else
        x.xmlError();

    if (shortname.empty() && !name.empty()) {
        size_t pos = 0;
        // nextUtf8 moves pos behind the first character, so a letter of several bytes is not cut
        // in half.
        nextUtf8(name, pos);
        shortname = name.substr(0, pos);
    }
    // setCat ignores an index the owner does not count yet, so this category must already be among
    // the owner's. Reading a CategoryList replaces the whole text, so the categories have to be
    // read in ascending order for these marks to last.
    if (owner.includeCatBelow())
        for (int i = 0; i < index; ++i)
            if (Category* below = owner.category(i))
                below->subCats.setCat(owner, index, true);
}
