#pragma once

// The pairing function of every engine of the Swiss variants: the rows of
// the engine table (records/swissengines.h) bound to the code that pairs.

#include "records/options_event.h"

class CompGroup;
class Pairings;
struct SwissEngine;

using SwissPairingFunction = bool (*)(CompGroup& grp, Pairings& pt);

// The function that pairs with engine e; null for a row the pairing layer
// does not know (a test walks the table so that none is left).
SwissPairingFunction pairingFunction(const SwissEngine& e);

// Pairs with the engine that the competition's option of variant selects
// (swissRtgAlg, swissBhlzAlg or swissBurstAlg). A value naming no engine
// pairs nothing and gives false without a message.
bool runSwissEngine(CompGroup& grp, Pairings& pt, SwissVariant variant);
