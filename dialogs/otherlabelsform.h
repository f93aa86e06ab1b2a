#pragma once

#include "dialogs/recorddialog.h"

#include <array>
#include <string>

class Competition;

// The competition's own names of the five free absence reasons "Other 1" to
// "Other 5": the boxes Other1Name .. Other5Name, OK and Cancel. OK saves the
// five texts as typed (empty ones too) and marks the competition changed;
// the caller then copies them into the text tables
// (Competition::updateLabels). Enter acts as OK, Escape as Cancel, and the
// characters never accepted in names are dropped.
class OtherLabelsForm : public OkCancelForm
{
public:
    OtherLabelsForm();

    // The box names, in reason order.
    static const std::array<std::string, 5>& boxNames();

    // The competition whose names are edited; the boxes are filled.
    void init(Competition& c);
    void loadValues();
    void saveValues();

    void onShow() override; // fills the boxes again
    void focus() override;

protected:
    void store() override; // saveValues

private:
    std::array<std::string*, 5> fields() const;

    Competition* comp = nullptr;
};
