#include "foundation/random.h"

#include <chrono>

Random::Random(uint64_t seed)
    : engine(seed)
{
}

void Random::seed(uint64_t value)
{
    engine.seed(value);
}

uint64_t Random::seedFromClock()
{
    const uint64_t value = uint64_t(std::chrono::system_clock::now().time_since_epoch().count())
        ^ uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    seed(value);
    return value;
}

uint64_t Random::next()
{
    return engine();
}

int Random::uniformInt(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    const uint64_t range = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    // Rejecting the top partial block of 2^64 leaves every value equally
    // likely; at most half of the draws are rejected.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t x;
    do
        x = engine();
    while (x >= limit);
    return int(int64_t(lo) + int64_t(x % range));
}

double Random::uniformReal()
{
    return double(engine() >> 11) * 0x1.0p-53;
}

Random& theRandom()
{
    static Random generator;
    return generator;
}
