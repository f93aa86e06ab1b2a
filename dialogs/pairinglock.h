#pragma once

class DialogControls;
class Plround;

// The lock on a round's pairing in the game and absence dialogs: the group
// may refuse changes to a round's pairing (in FIDE mode the Swiss rounds
// before the last started one, and round-robin rounds), and the Edit button
// ("EditBtn") lifts the lock for the record being edited after a warning.
struct PairingLock
{
    bool canChangePairings = true; // the round's pairing may be changed
    bool allowEdits = false; // Edit lifted the lock for this record

    // The players may be changed, records added and removed.
    bool mayChange() const
    {
        return canChangePairings || allowEdits;
    }
    // Recomputes the lock for round r; the Edit button is enabled and shown
    // only while the pairing is locked but the lock may be lifted.
    void update(const Plround& r, DialogControls& controls);
    // Edit clicked (when enabled): the warning, whose Yes lifts the lock.
    void askEdit(const DialogControls& controls);
};
