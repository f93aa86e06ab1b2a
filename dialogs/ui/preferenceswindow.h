#pragma once

#include "dialogs/preferencesform.h"
#include "forms/ui/recorddialogwindow.h"

// The window "Preferences" over its own PreferencesForm: the tabs of its
// rows, then "&Defaults" beside OK and Cancel. The printing font is chosen
// in Qt's font dialog; the text files in the dialog of the form's
// openDialog, which the shell fills with the program's file dialogs.
// run(tab) fills it from the settings and shows it modally on that tab
// ("EMailTab" ...; empty: the tab last shown); true when it closed with OK.
class PreferencesWindow : public RecordWindow<PreferencesForm>
{
    Q_OBJECT

public:
    explicit PreferencesWindow(QWidget* parent = nullptr);
};
