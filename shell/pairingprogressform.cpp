/*
 * Keeps the texts and bar values of the pairing progress window up to date from the session's
 * reports. showPairingProgress starts a run, updatePairingProgress repaints at a limited rate, and
 * hidePairingProgress paints the final state and pauses. The paint, sleepMs and clock callbacks
 * are optional.
 */
#include "shell/pairingprogressform.h"

#include "foundation/defaulttexts.h"
#include "pairing/pairings.h"

int64_t PairingProgressForm::throttleNow() const
{
    return clock ? clock() : steadyMs();
}

void PairingProgressForm::show(int pairs, const Pairings& pt)
{
    counterText = formatText("%3d/%3d", pairs, pt.pttarget);
    stepText = pt.runningTimeStr();
    barPos = pairs;
    if (paint)
        paint();
}

void PairingProgressForm::resetValues(const Pairings& pt)
{
    m_cancelled = false;
    barMax = pt.pttarget;
    barPos = 0;
    counterText = formatText("%3d/%3d", pt.pairs, pt.pttarget);
    stepText = pt.runningTimeStr();
}

void PairingProgressForm::showPairingProgress(const Pairings& pt)
{
    steps = 0;
    m_lastTime = throttleNow();
    resetValues(pt);
    // This replaces the 0 from resetValues, so the first paint shows the pairs the session already
    // has.
    barPos = pt.pairs;
    if (paint)
        paint();
}

void PairingProgressForm::updatePairingProgress(const Pairings& pt)
{
    ++steps;
    const int64_t now = throttleNow();
    // Skipped reports still count in steps, and m_lastTime stays put so the interval runs from the
    // last repaint.
    if (now - m_lastTime <= repaintMs)
        return;
    m_lastTime = now;
    show(pt.pairs, pt);
}

void PairingProgressForm::hidePairingProgress(const Pairings& pt)
{
    int pairs = barMax;
    int pause = closePauseMs;
    if (m_cancelled) {
        pairs = 0;
        pause = cancelPauseMs;
    } else {
        switch (pt.state) {
        case PS_NO_PAIRING:
        case PS_INTERNAL_ERROR:
        case PS_CANCELLED:
        case PS_TIMEOUT:
        case PS_POOL_SIZE:
        case PS_ENGINE_MISSING:
            pairs = 0;
            break;
        default:
            break;
        }
    }
    // This goes past the throttle, so the final state is painted even right after another repaint.
    show(pairs, pt);
    if (!fastDisplay && sleepMs)
        sleepMs(pause);
}

void PairingProgressForm::menuClosed(Pairings& pt, int64_t openedAt) const
{
    // Moving the start forward hides the wait: a start at 1000 with the menu open from 4000 to
    // 6000 becomes 3000.
    pt.startTime += nowMs() - openedAt;
}

std::string PairingProgressForm::caption(const std::string& roundName)
{
    // The catalogue has no English text for the main caption: without a
    // language file the window keeps its own.
    const std::string& main = txt(TXT_PAIRING_CAPTION);
    return (main.empty() ? std::string("Pairing Progress") : main) + " - " + roundName;
}
