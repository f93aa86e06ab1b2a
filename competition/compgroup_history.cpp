/*
 * Looks up stored scores and positions by list row and round through one bounds-checked helper, so
 * a row or round outside the table yields a default: 0 for a score, -1 for a position.
 */
#include "competition/compgroup.h"

namespace {

template <class T> const T* historyEntry(const std::vector<std::vector<T>>& table, int listed, int rd)
{
    if (listed < 0 || size_t(listed) >= table.size())
        return nullptr;
    const std::vector<T>& row = table[size_t(listed)];
    return rd >= 0 && size_t(rd) < row.size() ? &row[size_t(rd)] : nullptr;
}

} // namespace

double CompGroup::historyScore(int listed, int rd) const
{
    const double* v = historyEntry(plscr, listed, rd);
    return v ? *v : 0;
}

int CompGroup::historyPosition(int listed, int rd) const
{
    const int* v = historyEntry(plpos, listed, rd);
    return v ? *v : -1;
}
