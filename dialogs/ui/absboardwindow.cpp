#include "dialogs/ui/absboardwindow.h"

#include "dialogs/ui/numedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

AbsBoardWindow::AbsBoardWindow(QWidget* parent)
    : AbsBoardWindow(std::make_unique<AbsBoardEditForm>(), parent)
{
}

AbsBoardWindow::AbsBoardWindow(std::unique_ptr<AbsBoardEditForm> f, QWidget* parent)
    : RecordDialogWindow(*f, tr("Absence board"), parent)
    , owned(std::move(f))
{
    auto* grid = new QGridLayout;
    QLineEdit* number = makeEdit("BoardNumber");
    grid->addWidget(makeLabel(tr("Board:"), "BoardNumber"), 0, 0);
    grid->addWidget(number, 0, 1);
    QComboBox* player = makeChoice("PlayerSelect");
    grid->addWidget(makeLabel(tr("Individual:"), "PlayerSelect"), 1, 0);
    grid->addWidget(player, 1, 1, 1, 3);
    QComboBox* reason = makeChoice("ReasonSelect");
    grid->addWidget(makeLabel(tr("Result:"), "ReasonSelect"), 2, 0);
    grid->addWidget(reason, 2, 1, 1, 3);
    TNumEdit* minorFor = makeNumber("MinorFor", 2, -BoardFormBase::minorLimit, BoardFormBase::minorLimit);
    TNumEdit* minorAgainst = makeNumber("MinorAgainst", 2, -BoardFormBase::minorLimit, BoardFormBase::minorLimit);
    grid->addWidget(makeLabel(tr("Minor scores:"), "MinorFor"), 3, 0);
    grid->addWidget(minorFor, 3, 1);
    grid->addWidget(makeLabel(QStringLiteral("-"), "MinorAgainst"), 3, 2);
    grid->addWidget(minorAgainst, 3, 3);
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(recordButtons());
}

AbsBoardWindow::~AbsBoardWindow() = default;
