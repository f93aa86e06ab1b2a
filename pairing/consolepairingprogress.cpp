/*
 * Runs the pairing callback synchronously between two writes to one console line, on the stream
 * that the display member also uses.
 */
#include "pairing/consolepairingprogress.h"

#include "foundation/defaulttexts.h"
#include "pairing/pairings.h"

#include <ostream>
#include <utility>

ConsolePairingProgress::ConsolePairingProgress(std::ostream& out, ConsoleKeyPoll keys)
    : m_out(out)
    , m_display(out, std::move(keys))
{
}

void ConsolePairingProgress::runModal(CompGroup&, Pairings& pt, int rd, const std::function<void()>& pairing)
{
    // rd counts from 0, so rd 2 prints "Round  3".
    m_out << formatText("--Round%3d %s  ", rd + 1, pt.runningTimeStr()) << '\r';
    m_out.flush();
    pairing();
    m_out << formatText("%30s", "") << '\r';
    m_out.flush();
}
