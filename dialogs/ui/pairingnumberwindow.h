#pragma once

#include "dialogs/pairingnumberform.h"
#include "forms/ui/recorddialogwindow.h"

#include <map>

class QAction;
class QMenuBar;

// The pairing numbers of the selected group (caption "Pairing numbers"): the
// list in pairing-number order, a tool bar of OK, Cancel, "Move up" and
// "Move down", and the "Sort" menu.
class PairingNumberWindow : public RecordWindow<PairingNumberForm>
{
    Q_OBJECT

public:
    explicit PairingNumberWindow(QWidget* parent = nullptr);

    // The selected group of c renumbered; true after OK.
    bool run(Competition& c);

    // The "Sort" menu's item (made under its object name).
    QAction* sortAction(PairingNumberForm::SortItem item) const
    {
        return m_actions.at(item);
    }
    QMenuBar* menuBar() const
    {
        return m_menuBar;
    }

    void showStates() override;

private:
    QMenuBar* m_menuBar = nullptr;
    std::map<PairingNumberForm::SortItem, QAction*> m_actions;
};
