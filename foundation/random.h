#pragma once

#include <cstdint>
#include <random>
#include <utility>

// The program's source of random numbers: one generator, seeded from the
// clock by the program at start-up and with a fixed value by tests, so that
// a test of anything random (simulated results, pairing choices, shuffled
// orders) repeats exactly. The numbers depend only on the seed, not on the
// standard library: the engine is the 64-bit Mersenne Twister, whose output
// the C++ standard fixes, and the ranges are derived here, not by the
// library's distributions (which differ between implementations).
// Not thread-safe; the main thread owns it.
class Random
{
public:
    static constexpr uint64_t defaultSeed = 5489;

    explicit Random(uint64_t seed = defaultSeed);

    void seed(uint64_t value);
    // Seeds from the clock and returns the seed taken.
    uint64_t seedFromClock();

    // 64 random bits.
    uint64_t next();
    // A whole number from lo to hi, both included, each equally likely; lo
    // when hi < lo.
    int uniformInt(int lo, int hi);
    // A real number in [0, 1), a multiple of 2^-53.
    double uniformReal();
    // Puts the elements in a random order (Fisher-Yates), each order equally
    // likely.
    template <class RandomIt> void shuffle(RandomIt first, RandomIt last)
    {
        for (auto n = last - first; n > 1; --n)
            std::swap(first[n - 1], first[uniformInt(0, int(n - 1))]);
    }

private:
    std::mt19937_64 engine;
};

// The process-wide generator (never null). The owner of the process-wide
// objects seeds it at start-up and puts its state back when it goes.
Random& theRandom();
