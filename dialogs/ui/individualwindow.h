#pragma once

#include "dialogs/individualform.h"
#include "dialogs/ui/ratedwindow.h"

// The team-member editor's window (caption "Individual"): the tabs General,
// Details and Picture over its form. The name edits stand on one row in the
// order, widths and tab order of the competition's name input order; the
// picture is shown scaled with its proportions kept. The participant dialog
// calls form().init, then runModal, and refills its member list at the
// index answered.
class IndividualWindow : public RatedWindow<IndividualForm>
{
    Q_OBJECT

public:
    explicit IndividualWindow(QWidget* parent = nullptr);
};
