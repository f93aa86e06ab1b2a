#pragma once

#include "pairing/pairingdisplay.h"

#include <functional>
#include <iosfwd>

// The console keys the console display polls after each repaint. The shell
// passes the console keyboard of script mode; a test passes a script of
// keys. Any member left empty means no keys (and no waiting).
struct ConsoleKeyPoll
{
    // The virtual key code of the pending key (Escape 27, letters by their
    // capital), 0 when none; the key stays pending.
    std::function<int()> readKey;
    // Takes every pending key.
    std::function<void()> flush;
    // Waits that many milliseconds (between polls while paused).
    std::function<void(int)> sleepMs;
};

// The console form of the pairing display, for script mode: a progress line
// "--Round  3 00:00:12   " followed by a carriage return, rewritten at most
// every 250 ms and no longer once the session's time limit has passed.
// After each repaint the keys are polled: Escape cancels the run, P pauses
// it until C comes, any other key is swallowed.
class ConsolePairingDisplay : public PairingDisplay
{
public:
    // out: where the line goes (not owned; it must outlive the display).
    explicit ConsolePairingDisplay(std::ostream& out, ConsoleKeyPoll keys = {});

    void showPairingProgress(const Pairings& pt) override;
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
    static constexpr int pauseMs = 5; // between polls while paused

private:
    void pollKeys();

    std::ostream& m_out;
    ConsoleKeyPoll m_keys;
    bool m_cancelled = false;
    int64_t m_steps = 0;
    int64_t m_lastTime = 0;
    bool m_written = false;
};
