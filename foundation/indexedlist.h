#pragma once

#include <cstddef>
#include <utility>

// Lists that own their entries (vectors of owning pointers) where every entry
// knows its place: entry i has index i. These keep it so as entries are
// removed, exchanged or reordered.

// Gives the entries from position `from` on their positions as index.
template <class List> void renumberFrom(List& list, std::size_t from = 0)
{
    for (std::size_t i = from; i < list.size(); ++i)
        list[i]->index = static_cast<int>(i);
}

// Takes entry idx out of the list and renumbers the later entries. False
// (nothing done) for an index outside the list.
template <class List> bool removeEntry(List& list, int idx)
{
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size())
        return false;
    list.erase(list.begin() + idx);
    renumberFrom(list, static_cast<std::size_t>(idx));
    return true;
}

// Exchanges entries x and y and gives them their new positions. False when
// there is nothing to do (the same entry, or one outside the list).
template <class List> bool exchangeEntries(List& list, int x, int y)
{
    const auto n = static_cast<int>(list.size());
    if (x == y || x < 0 || y < 0 || x >= n || y >= n)
        return false;
    std::swap(list[static_cast<std::size_t>(x)], list[static_cast<std::size_t>(y)]);
    list[static_cast<std::size_t>(x)]->index = x;
    list[static_cast<std::size_t>(y)]->index = y;
    return true;
}
