#pragma once

#include "records/pairingview.h"

#include <memory>
#include <string>
#include <vector>

class GroupBase;

// A Scheveningen schedule of `size` members a side: for member k of the first
// team and sub-round j, pairs[k][j] names the member of the other team he
// meets (opp, -1 none) and whether he has white.
struct SchevSchedule
{
    struct Pair
    {
        int opp = -1;
        bool pwhite = false;
    };
    int size = 0;
    std::vector<std::vector<Pair>> pairs; // size rows of size cells once made
};

// What the records of a round ask of the pairing subsystem beyond the session
// a running pairing registers (PairingView): a read-only session of their own
// for the colour optimisation of a round, and Scheveningen schedules for the
// boards of team matches. The pairing subsystem implements it and installs it
// in the competition (CompetitionView::pairingServices); without one the
// records do without (no colours changed, no Scheveningen boards).
class PairingServices
{
public:
    virtual ~PairingServices() = default;

    // Opens a read-only pairing session (no options, no display) for round
    // rd of grp, pairing on the period when pairOnPeriod. The session is the
    // group's ptref while it lives and is closed by destroying it. Null when
    // no session can be opened.
    virtual std::unique_ptr<PairingView> openSession(GroupBase& grp, int rd, bool pairOnPeriod) = 0;

    // A schedule for size members a side: the installed one of that size,
    // else a calculated one. False (out untouched) when neither stands.
    virtual bool scheveningenSchedule(int size, SchevSchedule& out) = 0;
    // Writes the schedule as a text file (the layout is the pairing's).
    virtual void reportScheveningen(const SchevSchedule& schedule, const std::string& filename) = 0;
};
