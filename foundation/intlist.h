#pragma once

#include <initializer_list>
#include <vector>

// A growable list of integers. Bad indexes never fail: reads give 0, writes
// and removals are ignored.
class IntList
{
public:
    explicit IntList(int len = 0); // len zeros; below 0 counts as 0

    int count() const;
    void clear();
    void free(); // the same as clear

    int add(int v); // appends v; returns its index
    int remove(int i); // removes the value at i when 0 <= i < count; returns i
    int insert(int i, int v); // inserts v at i when 0 <= i <= count; returns i
    int find(int v) const; // first index holding v, -1 when none
    // The index of the first of the given values (in their order) that
    // occurs, -1 when none occurs.
    int find(const std::vector<int>& values) const;
    int find(std::initializer_list<int> values) const;

    int _get(int i) const; // 0 when i is out of range
    void _set(int i, int v); // ignored when i is out of range
    int items(int i) const; // _get
    void items(int i, int v); // _set

private:
    std::vector<int> _items;
};
