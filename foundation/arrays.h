#pragma once

#include <vector>

// The dynamic arrays of numbers that records and files share.
using IntArray = std::vector<int>;
using RealArray = std::vector<double>;

// Two entries of a list changed places: a reference held elsewhere (an index
// into that list) follows its entry, x becoming y and y becoming x.
inline void followSwap(int& ref, int x, int y)
{
    if (ref == x)
        ref = y;
    else if (ref == y)
        ref = x;
}
