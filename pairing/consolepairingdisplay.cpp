#include "pairing/consolepairingdisplay.h"

#include "foundation/defaulttexts.h"
#include "pairing/pairings.h"

#include <ostream>
#include <utility>

namespace {

constexpr int keyEscape = 27;
constexpr int keyPause = 'P';
constexpr int keyContinue = 'C';

} // namespace

ConsolePairingDisplay::ConsolePairingDisplay(std::ostream& out, ConsoleKeyPoll keys)
    : m_out(out)
    , m_keys(std::move(keys))
{
}

void ConsolePairingDisplay::showPairingProgress(const Pairings&)
{
    // A new run: an earlier cancel must not stop it, and its first report
    // repaints at once.
    m_cancelled = false;
    m_steps = 0;
    m_written = false;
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
    if (!pt.timeOut()) {
        m_out << formatText("--Round%3d %s   ", pt.pairinground() + 1, pt.runningTimeStr()) << '\r';
        m_out.flush();
    }
    pollKeys();
}

void ConsolePairingDisplay::pollKeys()
{
    if (!m_keys.readKey || !m_keys.flush)
        return;
    const int key = m_keys.readKey();
    if (key == 0)
        return;
    m_keys.flush();
    if (key == keyEscape) {
        cancel();
        return;
    }
    if (key != keyPause)
        return;
    // Paused: everything but C is swallowed until C comes.
    for (;;) {
        if (m_keys.sleepMs)
            m_keys.sleepMs(pauseMs);
        const int k = m_keys.readKey();
        if (k == 0)
            continue;
        m_keys.flush();
        if (k == keyContinue)
            return;
    }
}
