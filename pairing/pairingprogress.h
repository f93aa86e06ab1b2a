#pragma once

#include <functional>

class CompGroup;
class PairingDisplay;
class Pairings;

// Whatever a pairing run runs under: the shell's progress window, which shows
// itself modally and pairs from inside its own loop, or the console form of
// script mode, which writes a progress line and pairs at once. One object
// serves every run of the program; it owns the display the session reports
// to.
class PairingProgress
{
public:
    virtual ~PairingProgress() = default;

    // The display the run's session reports to; lives as long as this object.
    virtual PairingDisplay& display() = 0;
    // Runs `pairing` (the pairing of round rd of grp with session pt) and
    // returns when it has ended. `pairing` does not throw.
    virtual void runModal(CompGroup& grp, Pairings& pt, int rd, const std::function<void()>& pairing) = 0;
};
