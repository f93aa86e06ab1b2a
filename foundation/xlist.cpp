/*
 * Loads coded, named entries from an XML file, sorts them by name and looks them up by code or
 * name. readItems drives the load: it checks the file and its header, lets read build the items
 * through createListItem, and sorts. The sorter works on this object through qcompare and qswap,
 * with sortRanks as state between qprepare and qrelease. Lookups go from the front, so among
 * duplicates the first in the current order wins.
 */
#include "foundation/xlist.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"

#include <algorithm>
#include <filesystem>
#include <utility>

// ------------------------------------------------------------------ XListItem

bool XListItem::accept() const
{
    return true;
}

bool XListItem::hasFlag(char flag) const
{
    return flags.find(flag) != std::string::npos;
}

void XListItem::readElement(XmlReader& x, std::initializer_list<TextField> fields)
{
    // Steps from the item's own start tag to its first child; the loop then relies on getString to
    // move past the child it reads.
    x.scan();
    while (x.scansym == XML_START) {
        auto known = std::find_if(fields.begin(), fields.end(), [&](const TextField& f) { return x.isval(f.tag); });
        if (known != fields.end())
            *known->field = x.getString();
        else
            x.getString(); // "Comment" and anything unknown: read and dropped
    }
    // Only an end tag is passed; any other token, such as the end of the file, stays current for
    // the caller.
    if (x.scansym == XML_END)
        x.scan();
    flags = upperAscii(flags);
}

// ---------------------------------------------------------------------- Xlist

Xlist::Xlist(
    std::string listTag, std::string itemTag, std::string maintag, std::string schemaname, std::string filetype)
    : listTag(std::move(listTag))
    , itemTag(std::move(itemTag))
    , maintag(std::move(maintag))
    , schemaname(std::move(schemaname))
    , filetype(std::move(filetype))
{
}

Xlist::~Xlist() = default;

int Xlist::qcompare(int a, int b, int key, int /*order*/)
{
    // Once ranks are built they decide alone, whatever the key, and the texts are not looked at.
    if (!sortRanks.empty())
        return sortRanks.compare(a, b);
    if (key == 8)
        return theTools.cmp(items[a]->name, items[b]->name);
    if (key == 37)
        return theTools.cmp(items[a]->code, items[b]->code);
    return 0;
}

void Xlist::qswap(int a, int b, int /*key*/)
{
    std::swap(items[a], items[b]);
    // A rank belongs to a position, so it must move with its item; otherwise the next comparison
    // would use another item's rank.
    if (!sortRanks.empty())
        sortRanks.swap(a, b);
}

void Xlist::qprepare(int key, int /*order*/, int first, int last)
{
    if (key == 8)
        sortRanks.build(first, last, [this](int i) -> const std::string& { return items[i]->name; });
    else if (key == 37)
        sortRanks.build(first, last, [this](int i) -> const std::string& { return items[i]->code; });
}

void Xlist::qrelease()
{
    // Ranks left behind would go on deciding later qcompare calls, even after the items have
    // changed.
    sortRanks.clear();
}

void Xlist::checkListFile(const std::string& filename)
{
    // With an error code the test does not throw: a path that cannot be examined counts as not
    // found.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(filename, ec))
        DialogForm->runAbort(formatText(txt(TXT_NOT_FOUND), "File \"" + filename + "\""));
}

void Xlist::readItems(const std::string& filename)
{
    checkListFile(filename);
    {
        // Installed data files are never compressed: the temporary name is unused.
        XmlReader x(filename, "", -1);
        x.scan(); // into the root, onto the Contents header
        if (theSettings->checkfileinfo(x, filetype, true))
            read(x);
    }
    sortItems();
}

// Items are appended to those already in the list; nothing is cleared first.
void Xlist::read(XmlReader& x)
{
    if (x.scansym != XML_START || !x.isval(listTag))
        return;
    x.scan();
    while (x.scansym == XML_START) {
        if (x.isval(itemTag)) {
            // The item joins the list before it is read, so a refused one is the last and
            // rejectItem can drop it from the back.
            int i = addItem();
            items[i]->read(x);
            if (!items[i]->accept())
                rejectItem();
        } else if (x.isval("Name"))
            name = x.getString();
        else if (x.isval("Loc"))
            loc = x.getString();
        else
            x.getString();
    }
    if (x.scansym == XML_END)
        x.scan();
}

int Xlist::addItem()
{
    items.push_back(createListItem());
    return nrItems() - 1;
}

void Xlist::rejectItem()
{
    if (!items.empty())
        items.pop_back();
}

void Xlist::sortItems()
{
    // Both bounds are inclusive, so an empty list passes -1 as the last index.
    Qsorter::qsort(*this, 8, 0, 0, nrItems() - 1);
}

void Xlist::clear()
{
    items.clear();
}

int Xlist::searchItemByCode(const std::string& code) const
{
    for (int i = 0; i < nrItems(); ++i)
        if (sameTextIgnoringAsciiCase(items[i]->code, code))
            return i;
    return -1;
}

int Xlist::searchItemByName(const std::string& name) const
{
    for (int i = 0; i < nrItems(); ++i)
        if (sameTextIgnoringAsciiCase(items[i]->name, name))
            return i;
    return -1;
}

std::string Xlist::getItemName(const std::string& code) const
{
    int i = searchItemByCode(code);
    return i >= 0 ? items[i]->name : std::string();
}

XListItem* Xlist::item(int i) const
{
    // The list keeps ownership: the pointer is dead once clear or rejectItem drops the item.
    return i >= 0 && i < nrItems() ? items[i].get() : nullptr;
}
