#include "shell/pairingrequest.h"

#include "reports/trfxreport.h"

PairingOptions requestedPairing()
{
    PairingOptions options { PairingOptions::realRun };
    options.engineTrf = writeEngineTrf;
    return options;
}
