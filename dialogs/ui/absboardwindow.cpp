/*
 * Builds the dialog for one board of a team absence: a grid with the board number, the player, the
 * result and the two minor scores, and the record buttons below it. The constructor does it all in
 * one pass: it names the labels, makes each control under its AbsBoardEditForm name, places it,
 * and ends with checkBinding.
 */
#include "dialogs/ui/absboardwindow.h"

#include "forms/ui/numedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

AbsBoardWindow::AbsBoardWindow(QWidget* parent)
    : RecordWindow(tr("Absence board"), parent)
{
    using F = AbsBoardEditForm;
    nameLabels({ { F::BoardNumber, "NumberLabel" }, { F::PlayerSelect, "PlayerLabel" },
        { F::ReasonSelect, "ReasonLabel" }, { F::MinorFor, kUnnamedLabel }, { F::MinorAgainst, kUnnamedLabel } });
    auto* grid = new QGridLayout;
    QLineEdit* number = makeEdit(AbsBoardEditForm::BoardNumber);
    grid->addWidget(makeLabel(tr("Board:"), AbsBoardEditForm::BoardNumber), 0, 0);
    grid->addWidget(number, 0, 1);
    QComboBox* player = makeChoice(AbsBoardEditForm::PlayerSelect);
    grid->addWidget(makeLabel(tr("Individual:"), AbsBoardEditForm::PlayerSelect), 1, 0);
    // The two choices span columns 1 to 3, to be as wide as the minor row, which needs four
    // columns for its two labels and two fields.
    grid->addWidget(player, 1, 1, 1, 3);
    QComboBox* reason = makeChoice(AbsBoardEditForm::ReasonSelect);
    grid->addWidget(makeLabel(tr("Result:"), AbsBoardEditForm::ReasonSelect), 2, 0);
    grid->addWidget(reason, 2, 1, 1, 3);
    TNumEdit* minorFor = makeNumber(AbsBoardEditForm::MinorFor);
    TNumEdit* minorAgainst = makeNumber(AbsBoardEditForm::MinorAgainst);
    grid->addWidget(makeLabel(AbsBoardEditForm::MinorFor), 3, 0);
    grid->addWidget(minorFor, 3, 1);
    grid->addWidget(makeLabel(AbsBoardEditForm::MinorAgainst), 3, 2);
    grid->addWidget(minorAgainst, 3, 3);
    // Column 3 alone takes spare width, so the board number stays narrow while the choices, which
    // reach into column 3, grow with the window.
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader("BoardDataLabel", tr("Board data")));
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(recordButtons());
    checkBinding();
}
