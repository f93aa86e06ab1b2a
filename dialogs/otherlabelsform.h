#pragma once

#include "forms/bindingrow.h"
#include "forms/recorddialog.h"

#include <array>
#include <string>

class Competition;

// The competition's own names of the five free absence reasons "Other 1" to
// "Other 5": the boxes Other1Name .. Other5Name, OK and Cancel. OK saves the
// five texts as typed (empty ones too) and marks the competition changed
// when one differs; the caller then copies them into the text tables
// (Competition::updateLabels). Enter acts as OK, Escape as Cancel, and the
// characters never accepted in names are dropped.
class OtherLabelsForm : public OkCancelForm
{
public:
    // The window's object name.
    static constexpr const char* windowName = "OtherLabelsForm";
    // The controls, by the names their window and tests use.
    static constexpr ControlName Other1Name { "Other1Name", ControlKind::Edit };
    static constexpr ControlName Other2Name { "Other2Name", ControlKind::Edit };
    static constexpr ControlName Other3Name { "Other3Name", ControlKind::Edit };
    static constexpr ControlName Other4Name { "Other4Name", ControlKind::Edit };
    static constexpr ControlName Other5Name { "Other5Name", ControlKind::Edit };

    OtherLabelsForm();

    // The boxes bound to the competition's names, in reason order.
    static const std::vector<DialogRow<Competition>>& rows();
    // The box names, in reason order.
    static const std::array<std::string, 5>& boxNames();

    // The competition whose names are edited; the boxes are filled.
    void init(Competition& c);
    void loadValues();

    void onShow() override; // fills the boxes again
    void focus() override;

protected:
    // OK: the boxes into the competition's names.
    bool store() override;
};
