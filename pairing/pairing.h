#pragma once

#include "foundation/colour.h"

#include <cstdint>

// One cell of a pairing session's opponent table: what player i (the row)
// has to do with player j (the column) in the engines' inner loops. A session
// holds one cell per ordered pair in one flat array, so the cell is small and
// plain: 2 bytes, no construction beyond its member defaults. What the two
// played against each other is kept apart (pairHistory): most pairs of a
// large group never met.
//
// The pair level and the colour fields (critlevel, colLevel, colPref, badcol)
// are set by the session's pair rules. Nothing changes while an engine runs.
struct pairing
{
    uint8_t critlevel : 4 = 0; // pair level 0..8; the two may meet only at 8
    Colour colPref : 2 = Colour::None; // the colour i gets; None: open
    uint8_t badcol : 1 = 0; // the pair breaks a colour limit
    uint8_t met : 1 = 0; // the session holds a pairHistory of the pair
    uint8_t colLevel = 0; // how much the colours hurt: 0 none .. 4; 5 on the diagonal

    // The weight of the colour level in a pairing's verification: 0, 1, 2
    // for those levels, 3 for 3 and 4, 10 for anything else.
    int colweight() const
    {
        switch (colLevel) {
        case 0:
        case 1:
        case 2:
            return colLevel;
        case 3:
        case 4:
            return 3;
        default:
            return 10;
        }
    }
};

static_assert(sizeof(pairing) == 2, "the opponent table of 5,000 players must stay near 50 MB");

// The games of player i (the row) against player j before the round being
// paired, as the pair rules count them. A pair that never met reads as the
// defaults.
struct pairHistory
{
    int16_t nrplays = 0; // games of i against j that count
    int16_t nrplaysPeriod = 0; // of those, games in the pairing period
    int16_t balance = 0; // whites minus blacks of i against j
    int16_t lastround = -1; // round index of their last game; -1 none
    int16_t lastGame = -1; // i's game count right after their last game; -1 none
    bool lastwhite = false; // i had white in their last game
};
