#pragma once

#include <cstdint>

class Pairings;

// What a pairing session tells and asks of whoever shows its progress: a
// progress report whenever a game is made or withdrawn, whether the user has
// asked to stop, and the clock the session measures its running time (and
// its time limit) by. The progress window of the shell, the console form and
// the tests' form implement it; a session without one runs silently on the
// steady clock.
//
// The session calls updatePairingProgress very often (every game made or
// withdrawn during a search): an implementation keeps it cheap and does its
// own throttling of repaints. Nothing here may throw.
class PairingDisplay
{
public:
    virtual ~PairingDisplay() = default;

    // The run starts (before the group is paired) and has ended (after it,
    // whatever the outcome). The console form shows nothing for either.
    virtual void showPairingProgress(const Pairings& pt);
    virtual void hidePairingProgress(const Pairings& pt);
    // A game was made or withdrawn (or a search step ran); pt is the session.
    virtual void updatePairingProgress(const Pairings& pt) = 0;
    // Whether the user has asked to stop the run.
    virtual bool cancelled() const = 0;
    // Milliseconds since some fixed point; only differences count. This
    // default is the steady clock.
    virtual int64_t nowMs() const;

    // The steady clock in milliseconds.
    static int64_t steadyMs();
};
