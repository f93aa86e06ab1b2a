#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The rules of the progress window (the program's `TProgressForm`) without
// the window: the target, the last position and message a job gave, and the
// throttle that lets a job report as often as it likes while the window
// repaints, and lets the program's messages run, at most once per 250 ms.
// After setTarget the next report repaints whatever the time.
//
// The window repaints when updateForm answers true (and whenever it is
// forced to) and then calls repainted. The clock is milliseconds from any fixed point (only
// differences count); a test passes its own.
class ProgressForm
{
public:
    static constexpr int64_t delayMs = 250;

    explicit ProgressForm(std::function<int64_t()> clock = {});

    // A run starts: not cancelled, modal or not.
    void start(bool modal);
    // Position 0 of `target`; the next report repaints whatever the time.
    void setTarget(int target);
    // Stores the message and the position; true when the window is to repaint
    // now (the last repaint lies more than delayMs back).
    bool updateForm(const std::string& msg, int pos);
    // The window has repainted now.
    void repainted();

    int target() const
    {
        return m_target;
    }
    int position() const
    {
        return m_pos;
    }
    const std::string& message() const
    {
        return m_msg;
    }
    // "position/target", the counter beside the bar.
    std::string counterText() const;

    bool cancelled = false; // the user asked to stop; the job reads it
    bool modalState = false;

private:
    int64_t now() const;

    std::function<int64_t()> m_clock;
    int m_target = 1;
    int m_pos = 0;
    std::string m_msg;
    int64_t m_lastUpdate = 0;
};
