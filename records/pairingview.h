#pragma once

#include "foundation/colour.h"

// What the records of a group ask of the pairing session open on that group
// (GroupBase::ptref): the round being paired, who is available, the float
// types and colour preferences of the running pairing, and two of its
// choices. The pairing subsystem implements it; a session registers itself
// as the group's ptref while it is open and clears it when it closes. With no
// session open (ptref null) the records give their "no running pairing"
// answers (no float, no preference, the bye allowed).
//
// Player indices are indices into the group's players. An index outside the
// session's tables gives the neutral answer (unavailable, no float, no
// preference, no bye) and setAvail ignores it.
class PairingView
{
public:
    virtual ~PairingView() = default;

    // The round being paired, from 0.
    virtual int pairinground() const = 0;

    // The number of players available for pairing.
    virtual int nravail() const = 0;
    virtual void setNravail(int n) = 0;

    // 0: player pl is available in the round being paired; any other value:
    // unavailable (3: knocked out of a knock-out tournament).
    virtual int avail(int pl) const = 0;
    virtual void setAvail(int pl, int value) = 0;

    // The float of player pl in the running pairing: 0 none, 1 up, 2 down.
    virtual int floatType(int pl) const = 0;

    // The colour preference of the pair (a, b): the colour a should have;
    // None when there is none.
    virtual Colour colPref(int a, int b) const = 0;

    // Whether player a may get the bye in the running pairing: he is
    // available and his bye count is the smallest of the run.
    virtual bool canBye(int a) const = 0;

    // The colour of player a against player b chosen by the competition's
    // colour settings when the session holds no preference (None only with
    // prep when no fixed colour rule applies); rsn := 10 when a
    // colour is given, else 0. gidx is the game's position, whose parity
    // decides in the Ladder/Keizer and Amalfi systems.
    virtual Colour pickColorOnSettings(int a, int b, bool prep, int gidx, int& rsn) = 0;
};
