#pragma once

#include "dialogs/valueform.h"
#include "forms/ui/recorddialogwindow.h"

// The window "Values" over its own ValueForm: the competition's value
// scores on three tab pages, with Copy scores beside OK and Cancel. run
// shows them modally and writes them back on OK.
class ValueWindow : public RecordWindow<ValueForm>
{
    Q_OBJECT

public:
    explicit ValueWindow(QWidget* parent = nullptr);
};
