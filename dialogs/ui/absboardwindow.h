#pragma once

#include "dialogs/absboardeditform.h"
#include "forms/ui/recorddialogwindow.h"

// The window "Absence board" over its own AbsBoardEditForm: the member, the
// board's score code and the minor scores of one board of a team absence.
// The absence dialog fills the form (init), sets its refreshList to its own
// board-list refill, and runs the window modally.
class AbsBoardWindow : public RecordWindow<AbsBoardEditForm>
{
    Q_OBJECT

public:
    explicit AbsBoardWindow(QWidget* parent = nullptr);

private:
};
