#include "pairing/pairingdisplay.h"

#include <chrono>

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
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
