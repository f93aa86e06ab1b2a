#include "pairing/pairingdisplay.h"

#include <chrono>
#include <ctime>

void PairingDisplay::showPairingProgress(const Pairings&)
{
}

void PairingDisplay::hidePairingProgress(const Pairings&)
{
}

int64_t PairingDisplay::nowMs() const
{
    return steadyMs();
}

int64_t PairingDisplay::steadyMs()
{
#if defined(CLOCK_MONOTONIC_COARSE)
    // The searches ask the time limit at every step, millions of times. The
    // limit counts seconds and the progress line quarter seconds, so the
    // coarse clock (the same one, a few milliseconds behind) is enough, and
    // it is read without the time stamp counter, which is slow to read in
    // some virtual machines.
    timespec ts;
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &ts) == 0)
        return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#endif
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
