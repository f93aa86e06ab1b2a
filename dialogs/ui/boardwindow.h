#pragma once

#include "dialogs/boardeditform.h"
#include "dialogs/ui/recorddialogwindow.h"

#include <memory>

class QTabWidget;

// The window "Board" over its own BoardEditForm: the members, result, minor
// scores and reversed colours on the tab "General", start position and moves
// on the tab "Moves". The game dialog fills the form (init), sets its
// refreshList to its own board-list refill, and runs the window modally.
class BoardWindow : public RecordDialogWindow
{
    Q_OBJECT

public:
    explicit BoardWindow(QWidget* parent = nullptr);
    ~BoardWindow() override;

    BoardEditForm& form()
    {
        return *owned;
    }

private:
    BoardWindow(std::unique_ptr<BoardEditForm> f, QWidget* parent);

    std::unique_ptr<BoardEditForm> owned;
    QTabWidget* tabWidget = nullptr;
};
