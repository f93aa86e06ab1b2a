/*
 * Wraps a vector of int in range checks, so that a bad index never reaches the storage.
 */
#include "foundation/intlist.h"

#include <algorithm>

// The clamp must come before the cast: a negative len would turn into a huge size_t.
IntList::IntList(int len)
    : _items(static_cast<size_t>(std::max(len, 0)), 0)
{
}

int IntList::count() const
{
    return static_cast<int>(_items.size());
}

void IntList::clear()
{
    _items.clear();
}

void IntList::free()
{
    clear();
}

int IntList::add(int v)
{
    _items.push_back(v);
    return count() - 1;
}

int IntList::remove(int i)
{
    // Later values move down one place, so indexes held by a caller shift.
    if (i >= 0 && i < count())
        _items.erase(_items.begin() + i);
    return i;
}

int IntList::insert(int i, int v)
{
    // i == count() appends. A refused insert returns i as well, so the result does not show
    // success.
    if (i >= 0 && i <= count())
        _items.insert(_items.begin() + i, v);
    return i;
}

int IntList::find(int v) const
{
    auto it = std::find(_items.begin(), _items.end(), v);
    return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
}

int IntList::find(const std::vector<int>& values) const
{
    // The order of values decides: in a list 5, 8 the search for 8, 5 gives 1.
    for (int v : values) {
        int i = find(v);
        if (i >= 0)
            return i;
    }
    return -1;
}

int IntList::find(std::initializer_list<int> values) const
{
    return find(std::vector<int>(values));
}

int IntList::_get(int i) const
{
    return i >= 0 && i < count() ? _items[static_cast<size_t>(i)] : 0;
}

void IntList::_set(int i, int v)
{
    if (i >= 0 && i < count())
        _items[static_cast<size_t>(i)] = v;
}

int IntList::items(int i) const
{
    return _get(i);
}

void IntList::items(int i, int v)
{
    _set(i, v);
}
