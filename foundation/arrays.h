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

// An entry of a list was removed: a reference held elsewhere loses it (-1)
// when it pointed at it, and follows the later entries as they move down.
inline void followRemoval(int& ref, int removed)
{
    if (ref == removed)
        ref = -1;
    else if (ref > removed)
        --ref;
}
