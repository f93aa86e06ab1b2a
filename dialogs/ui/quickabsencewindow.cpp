/*
 * Shows the round's absences in one list with a pop-up menu, over QuickAbsenceForm. The form
 * supplies the menu's items and a build count; showStates compares that count with the one last
 * shown and rebuilds the menu when they differ.
 */
#include "dialogs/ui/quickabsencewindow.h"

#include "forms/ui/listviewex.h"
#include "forms/ui/qtext.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

QuickAbsenceWindow::QuickAbsenceWindow(QWidget* parent)
    : RecordWindow(tr("Quick absence form"), parent)
{
    auto* layout = new QVBoxLayout(this);
    TListViewEx* list = makeList(QuickAbsenceForm::AbsenceList);
    m_menu = new QMenu(this);
    m_menu->setObjectName("AbsenceMenu");
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, so it is the viewport that maps it to
    // the screen.
    connect(list, &QWidget::customContextMenuRequested, this,
        [this, list](const QPoint& at) { m_menu->popup(list->viewport()->mapToGlobal(at)); });
    layout->addWidget(list);
    layout->addWidget(makeLabel(QuickAbsenceForm::StatusLbl, QString()));
    layout->addLayout(okCancelButtons());
    // okCancelButtons made the caption with a mnemonic; this one has none.
    static_cast<QPushButton*>(control(RecordDialogForm::OkBtn))->setText(tr("OK"));
    form().showModal = [this] {
        runModal();
        return form().modalResult;
    };
    checkBinding();
}

bool QuickAbsenceWindow::runAbsences(CompGroup& g, Plround& r)
{
    return form().runAbsences(g, r);
}

void QuickAbsenceWindow::buildMenu()
{
    m_menu->clear();
    const auto& items = form().menu();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == QuickAbsenceForm::MenuItem::Separator) {
            m_menu->addSeparator();
            continue;
        }
        QAction* a = m_menu->addAction(qtext(items[i].caption));
        // Separators use up numbers too: an option, a separator and an option give MenuOption_1
        // and MenuOption_3, and the last calls handleMenu(2).
        a->setObjectName(QString("MenuOption_%1").arg(i + 1));
        const int item = int(i);
        connect(a, &QAction::triggered, this, [this, item] { act([this, item] { form().handleMenu(item); }); });
    }
    m_built = form().menuBuilds();
}

void QuickAbsenceWindow::showStates()
{
    // The menu follows the reasons offered, built again on every show.
    if (m_built != form().menuBuilds())
        buildMenu();
    RecordDialogWindow::showStates();
}
