#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <string>
#include <vector>

class Competition;

// The advanced Swiss options of a competition, on three pages: the colour
// balance rules ("Common"), the fine-tuning of the built-in Dutch engines
// ("Dutch (Rating)") and the weighted tie-breaks of the Burstein variant
// ("Others").
//
// A control is enabled only where the chosen pairing uses its option: the
// system, the Swiss variant, the Dutch engine (built in, 15 or 17, or an
// outside program) and FIDE mode decide; the colour-break choice and
// WideColBreak follow ForceApplyColBal enabled and not ticked,
// BlameColBreaker WideColBreak enabled and ticked, as the user left them.
// Only OK writes, disabled controls too; the competition is marked changed
// only when a value changed.
class AdvancedSwissForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "AdvancedSwissForm";
    // "Common"
    static constexpr ControlName ForceApplyColBal { "ForceApplyColBal", ControlKind::CheckBox };
    static constexpr ControlName Colbreak { "Colbreak", ControlKind::Choice };
    static constexpr ControlName WideColBreak { "WideColBreak", ControlKind::CheckBox };
    static constexpr ControlName BlameColBreaker { "BlameColBreaker", ControlKind::CheckBox };
    // "Dutch (Rating)"
    static constexpr ControlName SwissQualFloat { "SwissQualFloat", ControlKind::CheckBox };
    static constexpr ControlName SwissQualMerged { "SwissQualMerged", ControlKind::CheckBox };
    static constexpr ControlName SwissQualHet { "SwissQualHet", ControlKind::CheckBox };
    static constexpr ControlName KeepNotEmptyWrmForMergedGroups { "KeepNotEmptyWrmForMergedGroups",
        ControlKind::CheckBox };
    static constexpr ControlName KeepWrmWithObtains { "KeepWrmWithObtains", ControlKind::CheckBox };
    static constexpr ControlName RemoveUnpairables { "RemoveUnpairables", ControlKind::CheckBox };
    static constexpr ControlName IgnoreMergedGroupFloats { "IgnoreMergedGroupFloats", ControlKind::CheckBox };
    static constexpr ControlName CheckFloatPairability { "CheckFloatPairability", ControlKind::CheckBox };
    static constexpr ControlName AcceptRelaxForLSG { "AcceptRelaxForLSG", ControlKind::CheckBox };
    static constexpr ControlName RelaxBeforeBacktrack { "RelaxBeforeBacktrack", ControlKind::CheckBox };
    // "Others"
    static constexpr ControlName WeightedTiebreaks { "WeightedTiebreaks", ControlKind::CheckBox };

    // The controls bound to the competition's options, with their pages, in
    // form order.
    static const std::vector<DialogRow<Competition>>& rows();

    AdvancedSwissForm();

    // The competition's options into the controls, then the enabling.
    void init(Competition& c);
    // The enabling rules over the competition and the boxes as they stand.
    void enableButtons() override;

protected:
    // OK: the controls into the competition; true when a value changed.
    bool store() override;
};
