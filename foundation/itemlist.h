#pragma once

#include <string>
#include <vector>

// A plain list of words: the keywords of the competition-information table
// of the web site (the section "WebHeaders" of the resource file, read by
// the web-site generator).
class ItemList
{
public:
    void clear()
    {
        items.clear();
    }
    // Adds s trimmed and returns its index; -1, adding nothing, when the
    // trimmed s is empty.
    int addItem(const std::string& s);
    // Adds each ';'-separated part of s with addItem ('event; ;site;' adds
    // "event" and "site").
    void addList(const std::string& s);

    int count() const
    {
        return int(items.size());
    }

    std::vector<std::string> items;
};
