#pragma once

#include "bench/benchapp.h"
#include "competition/competition.h"
#include "foundation/appobjects.h"
#include "tests/competition/generate.h"

// A generated competition of one group of `players` after `rounds` rounds,
// with the process-wide objects of a quiet benchmark made before it (the
// competition reads the settings).
struct GeneratedTournament
{
    GeneratedTournament(int players, int rounds)
    {
        generate::competition(comp, players, rounds);
    }
    AppObjects app { quietAppOptions() };
    Competition comp;
};
