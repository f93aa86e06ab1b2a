#pragma once

#include "dialogs/boardeditform.h"
#include "forms/ui/recorddialogwindow.h"

class QTabWidget;

// The window "Board" over its own BoardEditForm: the members, result, minor
// scores and reversed colours on the tab "General", start position and moves
// on the tab "Moves". The game dialog fills the form (init), sets its
// refreshList to its own board-list refill, and runs the window modally.
class BoardWindow : public RecordWindow<BoardEditForm>
{
    Q_OBJECT

public:
    explicit BoardWindow(QWidget* parent = nullptr);

private:
    QWidget* generalTab();
    QWidget* movesTab();
};
