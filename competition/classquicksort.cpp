#include "competition/classquicksort.h"

#include <cstddef>
#include <utility>

void ClassQuicksort::sort(std::vector<int>& list, std::vector<int>& cls, int first, int last)
{
    if (first >= last)
        return;
    ClassQuicksort s(list, cls);
    s.sortRange(first, last);
}

ClassQuicksort::ClassQuicksort(std::vector<int>& list, std::vector<int>& cls)
    : list(list)
    , cls(cls)
{
}

// The two sides of a split are disjoint, so sorting the smaller first and
// the larger in the loop gives the same entries as the recursive order and
// bounds the depth.
void ClassQuicksort::sortRange(int l, int r)
{
    while (l < r) {
        const int m = split(l, r);
        if (m - l < r - m) {
            sortRange(l, m - 1);
            l = m + 1;
        } else {
            sortRange(m + 1, r);
            r = m - 1;
        }
    }
}

int ClassQuicksort::split(int l, int r)
{
    exchange((l + r) / 2, l);
    bool pivotAtRight = false;
    while (r > l) {
        if (cls[size_t(l)] > cls[size_t(r)]) {
            exchange(l, r);
            pivotAtRight = !pivotAtRight;
        }
        if (pivotAtRight)
            ++l;
        else
            --r;
    }
    return l;
}

void ClassQuicksort::exchange(int a, int b)
{
    std::swap(list[size_t(a)], list[size_t(b)]);
    std::swap(cls[size_t(a)], cls[size_t(b)]);
}
