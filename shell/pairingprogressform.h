#pragma once

#include "pairing/pairingdisplay.h"

#include <cstdint>
#include <functional>
#include <string>

// The pairing display of the progress window, without the window: what the
// bar and the two labels show while a session runs, repainted from the
// session's reports at most every 250 ms, and the cancel flag the session
// reads. The window paints from the fields below whenever paint is called
// (after the state changed), and lets the program's messages run there.
//
// Two clocks: the session measures its running time and time limit with
// nowMs (the steady clock); the repaint throttle reads `clock`, which a test
// may replace to make every report repaint.
class PairingProgressForm : public PairingDisplay
{
public:
    static constexpr int64_t repaintMs = 250;
    static constexpr int closePauseMs = 500; // the final state of a finished run stays in view
    static constexpr int cancelPauseMs = 100;

    // The window's caption while it shows the pairing of round `roundName`:
    // the main caption (the text catalogue's, "Pairing Progress" while no
    // language file gives one), " - " and the round's name.
    static std::string caption(const std::string& roundName);

    // A run starts: not cancelled, the bar 0 of the session's target, the
    // counter "%3d/%3d" with its pairs and target, the running time.
    void resetValues(const Pairings& pt);

    void showPairingProgress(const Pairings& pt) override;
    void updatePairingProgress(const Pairings& pt) override;
    // The final state: 0 pairs after a cancel or a failure, the full bar
    // after a success; then the pause (none with fast display).
    void hidePairingProgress(const Pairings& pt) override;
    bool cancelled() const override
    {
        return m_cancelled;
    }

    void cancelPairing()
    {
        m_cancelled = true;
    }
    // The user had the Escape menu open from openedAt (on nowMs) until now:
    // that time counts neither for the running time nor for the time limit.
    void menuClosed(Pairings& pt, int64_t openedAt) const;

    // What the window shows.
    int barMax = 0;
    int barPos = 0;
    std::string counterText;
    std::string stepText;
    int64_t steps = 0; // progress reports since the run started

    bool fastDisplay = false; // no closing pause (the competition's fast pairing display)
    std::function<void()> paint; // repaints and lets the messages run
    std::function<void(int)> sleepMs; // the closing pause
    std::function<int64_t()> clock; // the throttle's milliseconds; the steady clock when empty

private:
    int64_t throttleNow() const;
    void show(int pairs, const Pairings& pt);

    bool m_cancelled = false;
    int64_t m_lastTime = 0;
};
