/*
 * Delays a progress display until a step arrives late enough; the clock is compared only in
 * updateForm, so a report that sends no steps never brings it up.
 */
#include "reports/reportprogress.h"

#include <chrono>
#include <utility>

DelayedReportProgress::DelayedReportProgress(std::function<int64_t()> clock)
    : m_clock(std::move(clock))
{
    m_start = now();
}

int64_t DelayedReportProgress::now() const
{
    if (m_clock)
        return m_clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void DelayedReportProgress::setTarget(const std::string& caption, int target)
{
    m_caption = caption;
    m_target = target;
    if (m_shown)
        showTarget(caption, target);
}

void DelayedReportProgress::updateForm(const std::string& msg, int pos)
{
    if (!m_shown) {
        // Made at 5000, a step at 5999 is dropped; one at 6000 shows the kept target first, then
        // itself.
        if (now() - m_start < showAfterMs)
            return;
        m_shown = true;
        showTarget(m_caption, m_target);
    }
    update(msg, pos);
}
