#pragma once

#include "dialogs/advancedswissform.h"
#include "forms/ui/recorddialogwindow.h"

// The window "Advanced Swiss options" over its own AdvancedSwissForm, on the
// pages "Common", "Dutch (Rating)" and "Others". run shows the competition's
// advanced Swiss options modally and writes them back on OK.
class AdvancedSwissWindow : public RecordWindow<AdvancedSwissForm>
{
    Q_OBJECT

public:
    explicit AdvancedSwissWindow(QWidget* parent = nullptr);
};
