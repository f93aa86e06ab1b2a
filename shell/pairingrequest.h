#pragma once

#include "pairing/pairingoptions.h"

class CompGroup;

// The options of a pairing the user asks for (the main window, the script
// commands, the simulation): a real run whose outside engines get their
// input from the reports' TRF writer.
PairingOptions requestedPairing();

// Whether round rd (from 0) of g may be paired: true when no later round is
// paired yet; otherwise the later rounds were paired on this round's games,
// and only a yes to the question (default No, the answer a script takes)
// pairs it again.
bool mayPairUnderLaterRounds(const CompGroup& g, int rd);
