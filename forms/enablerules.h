#pragma once

#include "forms/dialogcontrols.h"

#include <cstddef>

// A dialog's enabling rules as a table: one row per control with the
// condition that enables it, read from what the dialog's rules look at (In:
// the competition's options, the controls as the user left them). The rows
// run in order, so a rule that reads another control's enabled state comes
// after that control's row. A control's label follows the control in the
// window (RecordDialogWindow::makeLabel); a disabled control keeps its value
// and is stored like any other.
template <class In> struct EnableRule
{
    ControlName control;
    bool (*holds)(const In&);
};

// Every row's control enabled as its condition says over in.
template <class In, std::size_t N>
void applyEnableRules(DialogControls& controls, const EnableRule<In> (&rules)[N], const In& in)
{
    for (const EnableRule<In>& r : rules)
        controls.enable(r.control, r.holds(in));
}

// Every row's control shown or hidden as its condition says over in (the
// parts of a dialog that only some choices need).
template <class In, std::size_t N>
void applyShowRules(DialogControls& controls, const EnableRule<In> (&rules)[N], const In& in)
{
    for (const EnableRule<In>& r : rules)
        controls.show(r.control, r.holds(in));
}
