#include "foundation/qsort.h"

#include "foundation/tools.h"

#include <utility>

Qsorter::Qsorter(QSortable& qs, int key, int order)
    : qs(qs)
    , key(key)
    , order(order)
{
}

void Qsorter::qsort(QSortable& qs, int key, int order, int first, int last)
{
    Qsorter sorter(qs, key, order);
    sorter.sort(first, last);
}

void Qsorter::sort(int l, int r)
{
    if (l >= r)
        return;
    const int p = partition(l, r);
    if (l < p - 1)
        sort(l, p - 1);
    if (p + 1 < r)
        sort(p + 1, r);
}

// The pivot is moved to l and is always one of the two compared elements:
// while it stands at l the element at r is compared against it, while it
// stands at r the element at l. Only a positive comparison exchanges.
int Qsorter::partition(int l, int r)
{
    const int m = (l + r) / 2;
    qs.qswap(m, l, key);
    bool pivotAtRight = false;
    while (r > l) {
        if (qs.qcompare(l, r, key, order) > 0) {
            qs.qswap(l, r, key);
            pivotAtRight = !pivotAtRight;
        }
        if (pivotAtRight)
            ++l;
        else
            --r;
    }
    return l;
}

StringSortable::StringSortable(std::vector<std::string>& s)
    : values(s)
{
}

int StringSortable::qcompare(int a, int b, int, int)
{
    return theTools.cmp(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
}

void StringSortable::qswap(int a, int b, int)
{
    std::swap(values[static_cast<size_t>(a)], values[static_cast<size_t>(b)]);
}
