#pragma once

#include "dialogs/advancedsettingsform.h"
#include "forms/ui/recorddialogwindow.h"

// The window "Advanced settings" over its own AdvancedSettingsForm: the tabs
// "Start", "Competition", "Preferences" and "Debug", the tables' pop-up menu
// and Close. run shows the competition's, the settings' and the country
// list's advanced values modally; each is stored as its cell is left.
class AdvancedSettingsWindow : public RecordWindow<AdvancedSettingsForm>
{
    Q_OBJECT

public:
    explicit AdvancedSettingsWindow(QWidget* parent = nullptr);
};
