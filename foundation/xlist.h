#pragma once

#include "foundation/qsort.h"
#include "foundation/textbasics.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class XmlReader;

// One entry of a reference list read from an installed data file: a code, a
// name and flag letters (upper case after reading).
class XListItem
{
public:
    virtual ~XListItem() = default;
    // Reads the item's element; its start tag is current on entry, the token
    // after its end tag on return.
    virtual void read(XmlReader& x) = 0;
    // False when the entry is not to be taken into the list.
    virtual bool accept() const;
    bool hasFlag(char flag) const;

    std::string code;
    std::string name;
    std::string flags;

protected:
    // A child element of an item and the text field it fills.
    struct TextField
    {
        const char* tag;
        std::string* field;
    };
    // The element-reading loop shared by the items: a child named in fields
    // (ignoring ASCII case) fills its field with its text; any other child is
    // read as text and dropped without a log line. Moves past the end tag and
    // upper-cases flags.
    void readElement(XmlReader& x, std::initializer_list<TextField> fields);
};

// A reference list of the program (countries, interface languages) read from
// its installed data file. Items are owned by the list; after readItems they
// stand in the order of their names.
class Xlist : public QSortable
{
public:
    // The element names of the list and of one item, the data file's root
    // element and schema, and the FileType its Contents header must name.
    Xlist(std::string listTag, std::string itemTag, std::string maintag, std::string schemaname, std::string filetype);
    ~Xlist() override;
    Xlist(const Xlist&) = delete;
    Xlist& operator=(const Xlist&) = delete;

    // key 8 compares the names, key 37 the codes (theTools.cmp for texts);
    // any other key gives 0.
    int qcompare(int a, int b, int key, int order) override;
    void qswap(int a, int b, int key) override;
    // Ranks the names (codes) of the range once for a sort by key 8 (37).
    void qprepare(int key, int order, int first, int last) override;
    void qrelease() override;
    virtual std::unique_ptr<XListItem> createListItem() = 0;

    // Reads a list file and sorts the items by name. A missing file ends the
    // program with "File "<name>" not found" (the list is indispensable); a
    // file whose header names another program or file type is not read and
    // the list stays as it was.
    void readItems(const std::string& filename);
    // What readItems does first: a missing file ends the program. For a
    // start-up that reads the file later.
    static void checkListFile(const std::string& filename);
    // Reads the list element, which must be the current token (else nothing
    // is read): items, "Name" and "Loc"; anything else is read and dropped.
    void read(XmlReader& x);

    int addItem(); // appends a new item; returns its index
    void rejectItem(); // drops the last item
    void sortItems(); // by name
    void clear(); // drops every item

    // The first item whose code (name) equals the text ignoring the case of
    // ASCII letters; -1 when none.
    int searchItemByCode(const std::string& code) const;
    int searchItemByName(const std::string& name) const;
    // The name of the item with that code; empty when none.
    std::string getItemName(const std::string& code) const;

    int nrItems() const
    {
        return static_cast<int>(items.size());
    }
    // The item at i; null outside 0..nrItems()-1.
    XListItem* item(int i) const;

    std::vector<std::unique_ptr<XListItem>> items;
    const std::string listTag;
    const std::string itemTag;
    const std::string maintag;
    const std::string schemaname;
    const std::string filetype;
    std::string name; // read from the file
    std::string loc; // read from the file

private:
    TextRanks sortRanks; // while a sort runs
};
