/*
 * Builds the round editor from a header, the tab pages that the form's row table describes and the
 * record buttons, then checks the binding once the controls are made.
 */
#include "dialogs/ui/roundwindow.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

RoundWindow::RoundWindow(QWidget* parent)
    : RecordWindow(tr("Round"), parent)
{
    using F = RoundEditForm;
    nameLabels({ { F::RoundNr, "NumberLabel" }, { F::RoundDate, "RoundDateLabel" }, { F::RoundName, "RoundNameLabel" },
        { F::PeriodSelect, "PeriodLbl" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeHeader("RoundDataLabel", tr("Round data")));
    layout->addWidget(makeTabs(RoundEditForm::rows()));
    layout->addLayout(recordButtons());
    checkBinding();
}
