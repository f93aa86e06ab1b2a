#pragma once

#include "dialogs/playerform.h"
#include "dialogs/ui/ratedwindow.h"

class CheckMenu;

// The participant editor's window (caption "Player"): the tabs General,
// Details, Contact, Picture, Individuals (shown where the competition
// records team members) and Memo over its form. The name edits stand on one
// row in the order, widths and tab order of the competition's name input
// order; the picture is shown scaled with its proportions kept; the
// categories are checked in a menu that opens again after each click, raised
// by 19 pixels per category above the mouse. The member list is refilled
// whenever its tab is shown; its tool bar opens the member dialog through
// the form's members.edit.
class PlayerWindow : public RatedWindow<PlayerForm>
{
    Q_OBJECT

public:
    explicit PlayerWindow(QWidget* parent = nullptr);

    // The categories' menu; its popupPoint is where it opened last.
    CheckMenu* categoryMenu() const;

private:
    QWidget* detailsTab();
    QWidget* contactTab();
};
