#pragma once

#include "forms/dialogcontrols.h"

class Competition;

// The enabled state, and for a few controls the visibility, of the
// Competition tab's controls. Most options only mean something for some
// pairing systems, Swiss variants, engines or other option values; the rules
// read those from the competition and, where a rule names another control's
// tick, position or enabled state, from that control as it stands at that
// moment (the user's choice the tab has not stored yet counts). The main
// window's general enabling runs this after every command and after every
// store of the tab.
//
// The rules run as one table in a fixed order, a control whose rule looks at
// another control coming after that control's own rule, so one pass settles
// every state. A control's label follows its control: the label of control X
// is the control labelObjectName(X), "XLbl", and takes X's enabled state and,
// where X's visibility is ruled, its visibility. The label of AcolSelect
// (AcolSelectLbl) has a rule of its own after AcolSelect's (AcolSelect or
// AColFirstCol enabled).
//
// The tab's window holds no label states: each of its labels follows the
// control it labels (CompetitionTabPage). So the rule of AcolSelectLbl reaches
// no widget, and "Max allowed difference:" and "Limit for difference:", the
// labels of maxPosDif and PosDifLimit there (MaxPosDifLbl, PosDifLimitLbl),
// follow those edits, not the choices MaxPosDifType and PosDifLimitType
// beside them.
//
// A control missing from `controls` is skipped, so the rules may be applied to
// part of the tab. A rule that reads a missing control uses what the rules
// decided for it in this pass (enabled) and the competition's option that
// the control shows (tick, position); a missing control that no rule sets
// counts as enabled. Controls without a rule keep their state. Changes no
// option of the competition.
void enableSettings(ControlStates& controls, const Competition& comp);
