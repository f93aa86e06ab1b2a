#pragma once

#include <string>

class Competition;

// The default sets offered when the user changes one of the Competition
// tab's deciding choices: the pairing system, the Swiss variant, the
// Ladder/Keizer variant, the Swiss engine, the score formula or the
// percentage formula. Called after a store of the tab that really changed
// the competition, with the name of the control whose change started it
// ("PairingSystemSelect", "SwsVariant", "KzrVariant", "SwissAlgVsn",
// "ScoreFormula" or "PercFormula").
//
// Whether the sets are applied is don't-warn-again check 2 of the
// competition's warnChecks, run as an asked (not routine) check: state 1
// (never) applies nothing, state 2 (always) applies without a question, state
// 0 asks through the message dialog, Yes applying, and a ticked "Don't ask
// again" keeps the answer for this competition. When the check applies, the
// competition is marked changed and the default reader applies every set of
// the installed defaults file (or the one the settings name) whose
// ComponentName is `senderName` and whose keys match the competition's
// current options, with the sets they include.
//
// Returns true when the defaults were applied: the window then refills the
// tab, resets the ranking view and rebuilds the per-layout report menus;
// false when not (the window only refills the tab, to show what was stored).
// An empty `senderName` (the change came from no control) asks nothing and
// gives false.
bool applyDefaults(Competition& comp, const std::string& senderName);
