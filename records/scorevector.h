#pragma once

#include <algorithm>
#include <string>
#include <vector>

// A growable list of reals. The ranking keeps a player's per-round values in
// one; the Swiss engines use them as quality measures of a bracket (lists of
// score differences kept in descending order and compared lexicographically,
// the smaller being the better). Copies are plain value copies.
class ScoreVector
{
public:
    // No entries.
    void clear()
    {
        values.clear();
    }
    // Room for n entries without a new allocation.
    void reserve(int n)
    {
        values.reserve(size_t(std::max(n, 0)));
    }
    // Appends v as the last entry (never reordered).
    void add(double v)
    {
        values.push_back(v);
    }
    // The sum of all entries; 0 for an empty vector.
    double sum() const
    {
        double s = 0;
        for (double v : values)
            s += v;
        return s;
    }
    int count() const
    {
        return int(values.size());
    }
    int size() const
    {
        return int(values.size());
    }

    // Becomes a copy of v.
    void setv(const ScoreVector& v)
    {
        values = v.values;
    }
    // Inserts v behind every entry greater than or equal to it (exact
    // comparison), so a vector built only by insert stays descending and
    // equal values keep their arrival order.
    void insert(double v);
    // Inserts every entry of v, in v's order, as insert(double) does.
    void insert(const ScoreVector& v);
    // Length s; new positions get v, a smaller s truncates.
    void setSize(int s, int v);
    // Three-way comparison with s, entry by entry with a tolerance of
    // 0.0001; the shorter vector counts as padded with zeros. +1: this one is
    // greater (the worse quality), -1 smaller, 0 equal within the tolerance.
    // Unequal lengths log a DEBUG line naming both vectors and tag.
    int cmp(const ScoreVector& s, const std::string& tag) const;
    // The sum of positions first..last after clamping both to the vector; 0
    // for an empty range.
    double sum(int first, int last) const;
    // The sum of positions 0..last.
    double sum(int last) const
    {
        return sum(0, last);
    }
    // "[" + entries as "%.2f" separated by ";" + "]"; "[]" when empty.
    std::string print() const;

    // The same entries exactly (no tolerance, unlike cmp).
    bool operator==(const ScoreVector&) const = default;

    std::vector<double> values;
};
