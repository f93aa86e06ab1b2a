/*
 * Splits and trims text into a list of words that are not empty.
 */
#include "foundation/itemlist.h"

#include "foundation/textbasics.h"

int ItemList::addItem(const std::string& s)
{
    std::string t = trimmed(s);
    if (t.empty())
        return -1;
    items.push_back(std::move(t));
    return count() - 1;
}

void ItemList::addList(const std::string& s)
{
    size_t start = 0;
    for (;;) {
        // For "a;b" p is 1, which adds "a"; from start 2 no ';' follows, so "b" ends the loop.
        const size_t p = s.find(';', start);
        addItem(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos)
            return;
        start = p + 1;
    }
}
