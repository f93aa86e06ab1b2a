#pragma once

#include "bench/benchapp.h"
#include "competition/competition.h"
#include "foundation/appobjects.h"
#include "tests/competition/generate.h"

#include <cstdlib>
#include <memory>
#include <utility>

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

// A generated tournament kept for the cases that follow, made again only
// when they ask for another size: one at a time, as each holds the
// process-wide objects.
inline GeneratedTournament& keptTournament(int players, int rounds)
{
    static std::unique_ptr<GeneratedTournament> kept;
    static std::pair<int, int> madeFor;
    if (!kept || madeFor != std::pair { players, rounds }) {
        kept.reset();
        kept = std::make_unique<GeneratedTournament>(players, rounds);
        madeFor = { players, rounds };
        // The process-wide objects the tournament made are statics of their
        // own, made after `kept` and so ended before it at exit: the
        // tournament ends first, as it would in a program's main.
        static const bool endsFirst = std::atexit([] { kept.reset(); }) == 0;
        (void)endsFirst;
    }
    return *kept;
}
