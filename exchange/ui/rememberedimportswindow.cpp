/*
 * Lays out the controls of a RememberedImportsForm once and turns the outcome of a run into a
 * single number. The constructor builds the rows; selectRemembered() then runs the form and reads
 * the choice back from it.
 */
#include "exchange/ui/rememberedimportswindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using RIF = RememberedImportsForm;

RememberedImportsWindow::RememberedImportsWindow(QWidget* parent)
    : RecordWindow<RememberedImportsForm>(tr("Select remembered import"), parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeControl(RIF::RememberedImportsLbl));
    QWidget* box = makeControl(RIF::RememberedSelect);
    QLabel* selectLabel = makeLabel(RIF::RememberedSelect);
    selectLabel->setObjectName("RememberedSelectLbl");
    layout->addWidget(selectLabel);
    layout->addWidget(box);
    auto* row = new QHBoxLayout;
    row->addWidget(makeControl(RIF::DeleteBtn));
    row->addWidget(makeControl(RIF::RenameBtn));
    row->addStretch(1);
    layout->addLayout(row);
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    layout->addLayout(okCancelButtons());
    checkBinding();
}

int RememberedImportsWindow::selectRemembered(Settings& settings, ImportMode mode)
{
    // The form's chosen is read only after run() answers true, so a value left there by a
    // cancelled run doesn't reach the caller.
    return run(settings, mode) ? form().chosen : -1;
}
