#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <string>
#include <vector>

class Competition;

// The advanced TPR settings of a competition: how performance ratings are
// damped (damping, the rating damped towards, the damping games), how the
// average opponent rating is computed, when the players are grouped into
// strongly connected groups and how far apart those may be, the
// Chessmetrics factor, and five switches of the TPR calculation.
//
// A control is enabled only where its option means something: the group
// difference while groups are used, the damp rating and count while TPRs
// are damped, the Sonas limit with the Sonas expectancy, the forced
// infinite TPRs with an expectation over TPRs and neither groups nor
// damping, the adjustment switches while TPRs are adjusted to the average
// rating, the AOR damping while TPRs are damped other than by the
// adjustment formula. The damping and the groups count as the user chose
// them, before OK. Only OK writes, disabled controls too: a number whose
// text is none, or one below zero for the damp count, keeps the field, and
// the competition is marked changed only when a value changed.
class AdvancedTPRForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "AdvancedTPRForm";
    static constexpr ControlName TPRDamping { "TPRDamping", ControlKind::Choice };
    static constexpr ControlName DampRating { "DampRating", ControlKind::Choice };
    static constexpr ControlName DampCount { "DampCount", ControlKind::WholeNumber };
    static constexpr ControlName aorCalc { "aorCalc", ControlKind::Choice };
    static constexpr ControlName TPRGroups { "TPRGroups", ControlKind::Choice };
    static constexpr ControlName TPRGroupDiff { "TPRGroupDiff", ControlKind::WholeNumber };
    static constexpr ControlName ChessMetrFact { "ChessMetrFact", ControlKind::WholeNumber };
    static constexpr ControlName LimitSonasExpectancy { "LimitSonasExpectancy", ControlKind::CheckBox };
    static constexpr ControlName ForceExtremeTPRs { "ForceExtremeTPRs", ControlKind::CheckBox };
    static constexpr ControlName adjAvgTPRPerIter { "adjAvgTPRPerIter", ControlKind::CheckBox };
    static constexpr ControlName AORDamping { "AORDamping", ControlKind::CheckBox };
    static constexpr ControlName WeightedAvgRating { "WeightedAvgRating", ControlKind::CheckBox };

    // The controls bound to the competition's options, in form order.
    static const std::vector<DialogRow<Competition>>& rows();

    AdvancedTPRForm();

    // The competition's options into the controls, then the enabling.
    void init(Competition& c);
    // The enabling rules over the competition and the choices as they stand.
    void enableButtons() override;

protected:
    // OK: the controls into the competition; true when a value changed.
    bool store() override;
};
