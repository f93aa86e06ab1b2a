#pragma once

#include "dialogs/advancedtprform.h"
#include "forms/ui/recorddialogwindow.h"

// The window "Advanced TPR settings" over its own AdvancedTPRForm. run shows
// the competition's advanced TPR settings modally and writes them back on
// OK.
class AdvancedTPRWindow : public RecordWindow<AdvancedTPRForm>
{
    Q_OBJECT

public:
    explicit AdvancedTPRWindow(QWidget* parent = nullptr);
};
