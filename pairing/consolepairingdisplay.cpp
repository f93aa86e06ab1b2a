#include "pairing/consolepairingdisplay.h"

#include "foundation/defaulttexts.h"
#include "pairing/pairings.h"

#include <ostream>

ConsolePairingDisplay::ConsolePairingDisplay(std::ostream& out)
    : m_out(out)
{
}

void ConsolePairingDisplay::updatePairingProgress(const Pairings& pt)
{
    ++m_steps;
    const int64_t now = nowMs();
    if (m_written && now - m_lastTime <= repaintMs)
        return;
    m_written = true;
    m_lastTime = now;
    // Past the time limit the line stands still: the run is about to stop.
    if (pt.timeOut())
        return;
    m_out << formatText("--Round%3d %s   ", pt.pairinground() + 1, pt.runningTimeStr()) << '\r';
    m_out.flush();
}
