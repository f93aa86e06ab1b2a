/*
 * Stores every report but limits repaints by time; updateForm keeps answering true until repainted
 * restarts the wait.
 */
#include "shell/progressform.h"

#include <chrono>
#include <utility>

ProgressForm::ProgressForm(std::function<int64_t()> clock)
    : m_clock(std::move(clock))
{
}

int64_t ProgressForm::now() const
{
    if (m_clock)
        return m_clock();
    using namespace std::chrono;
    // Steady time never runs backwards, so changing the system clock cannot stall repaints.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void ProgressForm::start(bool modal)
{
    modalState = modal;
    cancelled = false;
}

void ProgressForm::setTarget(int target)
{
    m_target = target;
    // Two delays back, since updateForm compares strictly: at the same millisecond, now - 250 >
    // now - 500 holds.
    m_lastUpdate = now() - 2 * delayMs;
}

bool ProgressForm::updateForm(const std::string& msg, int pos)
{
    m_msg = msg;
    m_pos = pos;
    return now() - delayMs > m_lastUpdate;
}

void ProgressForm::repainted()
{
    m_lastUpdate = now();
}

std::string ProgressForm::counterText() const
{
    return std::to_string(m_pos) + "/" + std::to_string(m_target);
}
