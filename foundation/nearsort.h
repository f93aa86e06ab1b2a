#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Sorts keys by less (a strict weak order), fast when the keys stand nearly
// in order already, as the orders of successive passes of an iteration do
// when the keys are laid out in the order of the pass before: an insertion
// sort while it moves a key by few places on average, std::sort for the
// rest once it moves them by more. Not stable; with keys of which no two are
// equivalent the result is the one sorted order, whatever the input order.
template <class T, class Less> void sortNearlyInOrder(std::vector<T>& keys, Less less)
{
    const size_t n = keys.size();
    // Moves allowed before the rest goes to std::sort: a few per key.
    size_t budget = 8 * n;
    for (size_t i = 1; i < n; ++i) {
        if (!less(keys[i], keys[i - 1]))
            continue;
        T k = std::move(keys[i]);
        size_t j = i;
        do {
            keys[j] = std::move(keys[j - 1]);
            --j;
        } while (j > 0 && less(k, keys[j - 1]));
        keys[j] = std::move(k);
        const size_t moved = i - j;
        if (moved >= budget) {
            std::sort(keys.begin(), keys.end(), less);
            return;
        }
        budget -= moved;
    }
}
