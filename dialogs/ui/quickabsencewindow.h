#pragma once

#include "dialogs/quickabsenceform.h"
#include "forms/ui/recorddialogwindow.h"

class QMenu;

// The statuses of a round's players in one list (caption "Quick absence
// form"): the keys typed in the list and its pop-up menu change them.
class QuickAbsenceWindow : public RecordWindow<QuickAbsenceForm>
{
    Q_OBJECT

public:
    explicit QuickAbsenceWindow(QWidget* parent = nullptr);

    // The statuses of g's players in round r; true after OK.
    bool runAbsences(CompGroup& g, Plround& r);

    // The list's pop-up menu (its items "MenuOption_1" ...), rebuilt on
    // every show.
    QMenu* absenceMenu() const
    {
        return m_menu;
    }

    void showStates() override;

private:
    void buildMenu();

    QMenu* m_menu = nullptr;
    int m_built = -1; // the form's menu build the menu shows
};
