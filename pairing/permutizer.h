#pragma once

#include <vector>

// Enumerates tuples of x distinct indices out of 0..n-1 in one of four
// orders (runtype):
//   0  ascending tuples in lexicographic order: (0,1,2), (0,1,3), ...
//   1  ascending tuples by increasing index sum, each sum in lexicographic
//      order
//   2  ascending tuples by increasing index sum, each sum in reverse
//      lexicographic order
//   3  descending tuples from (n-1, ..., n-x), the last position first:
//      for n 4, x 2: (3,2), (3,1), (3,0), (2,1), (2,0), (1,0)
// reset produces the first tuple; each next the following one. A score
// group owns one and splits itself into S1 and S2 by the current tuple.
// Copies (copyto, or the implicit copy) are by value.
class Permutizer
{
public:
    // Starts the enumeration of order tp over n indices with tuples of x;
    // the first tuple is in values at once. Always true.
    bool reset(int tp, int n, int x);
    // The first tuple of the order (orders 0..2: 0..x-1; 3: n-1 down to
    // n-x); another runtype leaves values as they are.
    void setfirst();
    // Advances to the next tuple; false (and finished) when the order is
    // exhausted, and always for a runtype outside 0..3. Orders 0 and 3 go
    // back to their first tuple when exhausted.
    bool next();
    // v is in the current tuple.
    bool holds(int v) const;
    // The sum of the current tuple.
    int valsum() const;
    void copyto(Permutizer& p) const
    {
        p = *this;
    }

    int runtype = 0;
    int x = 0; // tuple length
    int n = 0; // pool size
    int sum = 0; // the index sum enumerated now (orders 1 and 2)
    int min = 0; // smallest index sum of a tuple: 0 + 1 + ... + (x-1)
    int max = 0; // largest: (n-1) + ... + (n-x)
    bool finished = false;
    std::vector<int> values; // the current tuple, length x

    bool operator==(const Permutizer&) const = default;

private:
    bool nextLex(); // order 0's step; false at the end
    bool prevLex(); // order 2's step towards smaller tuples; false at the end
    void setLastLex(); // (n-x, ..., n-1)
};
