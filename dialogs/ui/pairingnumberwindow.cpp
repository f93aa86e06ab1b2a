/*
 * Builds the pairing number window and joins it to PairingNumberForm, which does the renumbering.
 * Each Sort item and button runs through act, so the form sees the widgets' current contents and
 * its changed states are shown afterwards.
 */
#include "dialogs/ui/pairingnumberwindow.h"

#include "forms/ui/listviewex.h"
#include "forms/ui/qtext.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

PairingNumberWindow::PairingNumberWindow(QWidget* parent)
    : RecordWindow(tr("Pairing numbers"), parent)
{
    auto* layout = new QVBoxLayout(this);
    m_menuBar = new QMenuBar(this);
    QMenu* sort = m_menuBar->addMenu(tr("Sort"));
    sort->setObjectName("mmSort");
    for (const auto item : PairingNumberForm::sortItems) {
        QAction* a = sort->addAction(qtext(PairingNumberForm::sortItemCaption(item)));
        a->setObjectName(PairingNumberForm::sortItemName(item));
        connect(a, &QAction::triggered, this, [this, item] { act([this, item] { form().handleMenu(item); }); });
        // Kept by item, because menu actions are not bound controls and showStates has to reach
        // them itself.
        m_actions[item] = a;
    }
    layout->setMenuBar(m_menuBar);

    auto* tools = new QHBoxLayout;
    tools->addWidget(makeButton(DialogButton::Ok, tr("OK")));
    tools->addWidget(makeButton(DialogButton::Cancel, tr("Cancel")));
    tools->addWidget(makeButton(PairingNumberForm::MoveUpBtn, tr("Move up")));
    tools->addWidget(makeButton(PairingNumberForm::MoveDownBtn, tr("Move down")));
    tools->addStretch();
    layout->addLayout(tools);
    layout->addWidget(makeList(PairingNumberForm::PairingNumberList));
    // The form opens the window through this callback and gets its own modalResult back, not the
    // value of runModal.
    form().showModal = [this] {
        runModal();
        return form().modalResult;
    };
    checkBinding();
}

bool PairingNumberWindow::run(Competition& c)
{
    return form().run(c);
}

void PairingNumberWindow::showStates()
{
    RecordDialogWindow::showStates();
    // One answer of the form holds for the whole Sort menu.
    for (const auto& [item, a] : m_actions)
        a->setEnabled(form().menuEnabled());
}
