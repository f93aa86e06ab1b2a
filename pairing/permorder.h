#pragma once

// The order walk behind startPerm and nextPerm, for any three-way player
// comparison cmp(a, b) (negative: a first). The engines call it with a
// precomputed rank table so that the inner loops never reach the group's
// general comparison; the public operations call it with that comparison.
// The comparison is taken by reference: a rank table is not copied per step.

#include <algorithm>
#include <vector>

// Sorts s ascending; 0, or -1 when s is empty.
template <typename Cmp> int permStart(std::vector<int>& s, const Cmp& cmp)
{
    if (s.empty())
        return -1;
    std::stable_sort(s.begin(), s.end(), [&](int a, int b) { return cmp(a, b) < 0; });
    return 0;
}

// The next order that differs at position idx or before it: from idx
// leftwards, the first position with a later element that comes strictly
// after it; that element is the first such one in the order. Swap, sort the
// tail; the swap position, or -1 (s unchanged) when there is none. changed
// (when given) receives the first position whose element changed: s keeps
// every element before it.
template <typename Cmp> int permNext(std::vector<int>& s, int idx, const Cmp& cmp, int* changed = nullptr)
{
    const int n = int(s.size());
    if (idx >= n)
        idx = n - 1;
    for (; idx >= 0; --idx) {
        const int cur = s[size_t(idx)];
        int best = -1;
        for (int j = idx + 1; j < n; ++j) {
            const int e = s[size_t(j)];
            if (cmp(cur, e) < 0 && (best < 0 || cmp(e, s[size_t(best)]) < 0))
                best = j;
        }
        if (best >= 0) {
            if (changed)
                *changed = idx;
            std::swap(s[size_t(idx)], s[size_t(best)]);
            std::sort(s.begin() + idx + 1, s.end(), [&](int a, int b) { return cmp(a, b) < 0; });
            return best;
        }
    }
    return -1;
}

// A rank table: key[player] is the player's position in the bracket sort
// order (a total order), so that comparing two players is comparing two
// integers.
struct PermKeys
{
    std::vector<int> key;
    int operator()(int a, int b) const
    {
        const int ka = key[size_t(a)];
        const int kb = key[size_t(b)];
        return ka < kb ? -1 : ka > kb ? 1 : 0;
    }
};
