/*
 * Prepares a pairing the user asks for: its options, and the consent to pair a round below a
 * started one.
 */
#include "shell/pairingrequest.h"

#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "reports/trfxreport.h"

PairingOptions requestedPairing()
{
    PairingOptions options { PairingOptions::realRun };
    options.engineTrf = writeEngineTrf;
    return options;
}

bool mayPairUnderLaterRounds(const CompGroup& g, int rd)
{
    // The question is skipped when no round after rd has started.
    return g.lastStartedRound() <= rd
        || DialogForm->runYesNo(txt(TXT_NOT_LAST_ROUND_GENERATE), Answer::No) == Answer::Yes;
}
