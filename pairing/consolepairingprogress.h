#pragma once

#include "pairing/consolepairingdisplay.h"
#include "pairing/pairingprogress.h"

#include <iosfwd>

// What a pairing run runs under in console script mode: no window; the line
// "--Round  3 00:00:00  " and a carriage return before the run, the
// display's progress line while it runs, and 30 blanks and a carriage
// return after it to clear the line.
class ConsolePairingProgress : public PairingProgress
{
public:
    // out: where the lines go (not owned; it must outlive this object).
    explicit ConsolePairingProgress(std::ostream& out, ConsoleKeyPoll keys = {});

    ConsolePairingDisplay& display() override
    {
        return m_display;
    }
    void runModal(CompGroup& grp, Pairings& pt, int rd, const std::function<void()>& pairing) override;

private:
    std::ostream& m_out;
    ConsolePairingDisplay m_display;
};
