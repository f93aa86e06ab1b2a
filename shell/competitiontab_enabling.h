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
// is the control "XLabel" and takes X's enabled state and, where X's
// visibility is ruled, its visibility. The label "Max allowed difference:" is
// the one of MaxPosDifType (MaxPosDifTypeLabel), "Limit for difference:" the
// one of PosDifLimitType (PosDifLimitTypeLabel); AcolSelectLabel has a rule of
// its own (AcolSelect or AColFirstCol enabled).
//
// A control missing from `controls` is skipped, so the rules may be applied to
// part of the tab. A rule that reads a missing control uses what the rules
// decided for it in this pass (enabled) and the competition's option that
// the control shows (tick, position); a missing control that no rule sets
// counts as enabled. Controls without a rule keep their state. Changes no
// option of the competition.
void enableSettings(ControlStates& controls, const Competition& comp);
