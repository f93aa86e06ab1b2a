#pragma once

#include "pairing/pairingdisplay.h"

#include <iosfwd>

// The console form of the pairing display, for script mode: a progress line
// "--Round  3 00:00:12   " followed by a carriage return, rewritten at most
// every 250 ms and no longer once the session's time limit has passed.
// Cancelling is a flag that whoever reads the keyboard sets (cancel()).
class ConsolePairingDisplay : public PairingDisplay
{
public:
    // out: where the line goes (not owned; it must outlive the display).
    explicit ConsolePairingDisplay(std::ostream& out);

    void updatePairingProgress(const Pairings& pt) override;
    bool cancelled() const override
    {
        return m_cancelled;
    }

    // The user asked to stop: every later failed() of the session is true.
    void cancel()
    {
        m_cancelled = true;
    }
    // Number of progress reports received (whether or not a line was written).
    int64_t steps() const
    {
        return m_steps;
    }

    static constexpr int64_t repaintMs = 250;

private:
    std::ostream& m_out;
    bool m_cancelled = false;
    int64_t m_steps = 0;
    int64_t m_lastTime = 0;
    bool m_written = false;
};
