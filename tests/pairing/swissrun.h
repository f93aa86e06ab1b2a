#pragma once

// One Swiss round paired the way the pairing run does it: the standings on
// the rounds before, a real session, the pairing-allocated bye of the bye
// choice when the count is odd, the engine of the competition, byes
// for the players left over, and the session closed (its failure withdraws
// the engine's games).

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/dutch.h"
#include "pairing/pairingdisplay.h"
#include "pairing/pairingrun.h"
#include "pairing/pairings.h"
#include "tests/competition/generate.h"

struct SwissRound
{
    bool ok = false;
    int state = PS_CREATED;
};

// engine: the engine to run in place of the competition's; engineTrf: the
// input writer of the outside engines (null: they cannot run).
inline SwissRound pairSwissRound(CompGroup& g, int rd, PairingDisplay* display = nullptr,
    bool (*engine)(CompGroup&, Pairings&) = genGamesSws, EngineTrfWriter engineTrf = nullptr)
{
    Competition& comp = g.competition();
    while (g.nrrounds() <= rd)
        generate::addRound(g);
    g.calcranking(rd - 1, {}, comp.getPairingOrder(), -1);
    PairingOptions options { PairingOptions::realRun };
    options.engineTrf = engineTrf;
    if (comp.byechoice == 2)
        options.add(PairingOptions::addByeDummy);
    Pairings pt(g, options, display, false, rd);
    if (pt.nravail() % 2 != 0) {
        int pl = -1;
        if (comp.byechoice == 0)
            pl = pt.pickRandomBye();
        else if (comp.byechoice == 1)
            pl = pt.pickWeakestBye();
        if (pl >= 0)
            pt.genByeAbs(pl);
    }
    pt.state = PS_RUNNING;
    SwissRound r;
    r.ok = engine(g, pt);
    if (r.ok) {
        pt.convertRemainingPlayersToBye();
        pt.state = PS_SUCCESS;
    } else {
        pt.resetPairings();
        if (pt.state < PS_SUCCESS)
            pt.state = PS_NO_PAIRING;
    }
    pt.ptSuccess = r.ok;
    r.state = pt.state;
    pt.close();
    return r;
}

// The same through the pairing run itself (checks, ranking, bye, engine,
// completion), as the pairing command runs it.
inline bool runSwissRound(CompGroup& g, int rd)
{
    while (g.nrrounds() <= rd)
        generate::addRound(g);
    return generateGames(g, rd, { PairingOptions::realRun });
}
