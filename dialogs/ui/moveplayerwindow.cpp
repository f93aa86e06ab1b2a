/*
 * Lays out the dialog for copying or moving players. The constructor places a header, the tabs and
 * a row with Start and Cancel. The Players tab is built by makePlayersPage, which also makes the
 * list's pop-up menu and keeps it in m_playerMenu for playerMenu(); the other tab is left to
 * makeTabs and the form's rows.
 */
#include "dialogs/ui/moveplayerwindow.h"

#include "forms/ui/listviewex.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MovePlayerWindow::MovePlayerWindow(QWidget* parent)
    : RecordWindow(tr("Copy/move players"), parent)
{
    using F = MovePlayerForm;
    nameLabels({ { F::SortSelect, "SortByLbl" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader("MovePlayerLbl", tr("Copy/move players")));
    layout->addWidget(makeTabs(F::rows(), { { "Players", [this] { return makePlayersPage(); } } }));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton(F::MoveBtn, tr("&Start")));
    buttons->addWidget(makeButton(DialogButton::Cancel, tr("&Cancel")));
    layout->addLayout(buttons);
    checkBinding();
}

QWidget* MovePlayerWindow::makePlayersPage()
{
    using F = MovePlayerForm;
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* sort = new QFormLayout;
    QWidget* order = makeChoice(F::SortSelect);
    sort->addRow(makeLabel(F::SortSelect), order);
    box->addLayout(sort);
    TListViewEx* list = makeList(F::PlayerList);
    box->addWidget(list, 1);
    // Made after the list, as the menu names PlayerList as the control it belongs to. Its entries
    // are form controls too, given with their captions.
    m_playerMenu = makePopupMenu("PlayerListMenu",
        { { F::SelectAll, "Select all" }, { F::SelectNone, "Select none" },
            { F::ReverseSelection, "Reverse selection" } },
        { F::PlayerList });
    return page;
}
