/*
 * Steps in place through the x-element index tuples of a pool of n, one tuple per call. reset must
 * come first: it sizes values, computes the bounds of the index sum and places the first tuple.
 * next then moves on as runtype says; orders 1 and 2 scan the ascending tuples for one index sum
 * after another and stop where valsum matches.
 */
#include "pairing/permutizer.h"

#include <algorithm>

bool Permutizer::reset(int tp, int nn, int xx)
{
    runtype = tp;
    n = nn;
    x = xx;
    values.assign(size_t(std::max(x, 0)), 0);
    min = 0;
    max = 0;
    for (int i = 0; i < x; ++i) {
        min += i;
        max += n - 1 - i;
    }
    setfirst();
    sum = min;
    finished = false;
    return true;
}

void Permutizer::setfirst()
{
    if (runtype >= 0 && runtype <= 2) {
        for (int i = 0; i < x; ++i)
            values[size_t(i)] = i;
    } else if (runtype == 3) {
        for (int i = 0; i < x; ++i)
            values[size_t(i)] = n - 1 - i;
    }
}

void Permutizer::setLastLex()
{
    for (int j = 0; j < x; ++j)
        values[size_t(j)] = n - x + j;
}

bool Permutizer::nextLex()
{
    for (int i = x - 1; i >= 0; --i) {
        // Position i must leave room for x - 1 - i larger values behind it. With n 4, (0,3) cannot
        // raise the 3, so 0 becomes 1 and the tail restarts just above it: (1,2).
        if (values[size_t(i)] + 1 < n - (x - 1 - i)) {
            ++values[size_t(i)];
            for (int j = i + 1; j < x; ++j)
                values[size_t(j)] = values[size_t(j - 1)] + 1;
            return true;
        }
    }
    return false;
}

bool Permutizer::prevLex()
{
    for (int i = x - 1; i >= 0; --i) {
        const int floor = i == 0 ? 0 : values[size_t(i - 1)] + 1;
        if (values[size_t(i)] > floor) {
            --values[size_t(i)];
            // The tail takes its largest values, so no tuple is skipped: with n 4, (1,2) steps
            // down to (0,3).
            for (int j = i + 1; j < x; ++j)
                values[size_t(j)] = n - x + j;
            return true;
        }
    }
    return false;
}

bool Permutizer::next()
{
    bool found = false;
    switch (runtype) {
    case 0:
        found = nextLex();
        if (!found)
            setfirst();
        break;
    case 1:
        while (!found) {
            if (nextLex()) {
                found = valsum() == sum;
                continue;
            }
            if (++sum > max)
                break;
            setfirst();
            found = valsum() == sum;
        }
        break;
    case 2:
        while (!found) {
            // After reset the tuple is 0..x-1, where prevLex fails at once. Moving on to min + 1
            // loses nothing, as no other tuple has the sum min.
            if (prevLex()) {
                found = valsum() == sum;
                continue;
            }
            if (++sum > max)
                break;
            setLastLex();
            found = valsum() == sum;
        }
        break;
    case 3: {
        for (int i = x - 1; i >= 0 && !found; --i) {
            // The x - 1 - i later positions need smaller values down to 0: with n 4, (3,0) goes to
            // (2,1).
            if (values[size_t(i)] - 1 >= x - 1 - i) {
                --values[size_t(i)];
                for (int j = i + 1; j < x; ++j)
                    values[size_t(j)] = values[size_t(i)] - (j - i);
                found = true;
            }
        }
        if (!found)
            setfirst();
        break;
    }
    default:
        break;
    }
    finished = !found;
    return found;
}

bool Permutizer::holds(int v) const
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

int Permutizer::valsum() const
{
    int s = 0;
    for (int v : values)
        s += v;
    return s;
}
