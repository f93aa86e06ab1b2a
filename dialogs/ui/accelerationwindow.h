#pragma once

#include "dialogs/accelerationrules.h"
#include "forms/ui/listwindows.h"

#include <map>

class QAction;

// The "Acceleration rules" window: the "Quick settings" menu above the
// rules and options, and "No changes allowed" while nothing may change.
class AccelerationWindow : public ListWindowOf<AccelerationForm, AccelerationRules>
{
public:
    using QuickSetting = AccelerationForm::QuickSetting;

    explicit AccelerationWindow(QWidget* parent = nullptr);

    // The menu item (made under its object name).
    QAction* quickSettingAction(QuickSetting s) const
    {
        return actions.at(s);
    }

    void showStates() override;

private:
    std::map<QuickSetting, QAction*> actions;
};
