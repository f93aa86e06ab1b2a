/*
 * Steps a counter whose digits have shrinking ranges, so that each value stands for one way of
 * pairing a list.
 */
#include "pairing/scoregroupperm.h"

#include <algorithm>

void ScoreGroupPerm::setSize(int n)
{
    len = std::max(n, 0);
    p.assign(size_t(len), 0);
    reset();
}

void ScoreGroupPerm::reset()
{
    std::fill(p.begin(), p.end(), 0);
    finished = false;
}

void ScoreGroupPerm::finish()
{
    std::fill(p.begin(), p.end(), 0);
    finished = true;
}

// With len 3 the digits reach at most 4, 2 and 0, so 0,2,0 with idx 2 carries to 1,0,0. A negative
// idx clears the digits and finishes.
bool ScoreGroupPerm::next(int idx)
{
    idx = std::min(idx, len - 1);
    for (int i = std::max(idx + 1, 0); i < len; ++i)
        p[size_t(i)] = 0;
    finished = true;
    for (int i = idx; i >= 0; --i) {
        if (p[size_t(i)] + 1 < 2 * (len - 1 - i) + 1) {
            ++p[size_t(i)];
            finished = false;
            break;
        }
        p[size_t(i)] = 0;
    }
    return finished;
}

std::string ScoreGroupPerm::list() const
{
    std::string r;
    for (size_t i = 0; i < p.size(); ++i) {
        if (i > 0)
            r += ", ";
        r += std::to_string(p[i]);
    }
    return r;
}
