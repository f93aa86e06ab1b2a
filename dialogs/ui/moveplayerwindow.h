#pragma once

#include "dialogs/moveplayerform.h"
#include "forms/ui/recorddialogwindow.h"

class CompetitionList;
class QMenu;

// Copy/move players (caption "Copy/move players"): the "Options" and
// "Players" tabs over "&Start" and "&Cancel". The player list selects any
// number of rows; its pop-up menu ("PlayerListMenu") selects all, none, or
// reverses the selection, the list staying where it was scrolled to.
class MovePlayerWindow : public RecordWindow<MovePlayerForm>
{
    Q_OBJECT

public:
    explicit MovePlayerWindow(QWidget* parent = nullptr);

    // Shown modally on the open competitions with `current` as the target;
    // true when it closed with OK (the results are in form()).
    bool run(const CompetitionList& open, Competition& current)
    {
        return RecordWindow::run(open, current);
    }

    QMenu* playerMenu() const
    {
        return m_playerMenu;
    }

private:
    QWidget* makePlayersPage();

    QMenu* m_playerMenu = nullptr;
};
