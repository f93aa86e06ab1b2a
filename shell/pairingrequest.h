#pragma once

#include "pairing/pairingoptions.h"

// The options of a pairing the user asks for (the main window, the script
// commands, the simulation): a real run whose outside engines get their
// input from the reports' TRF writer.
PairingOptions requestedPairing();
