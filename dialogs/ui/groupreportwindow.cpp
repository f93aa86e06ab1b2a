/*
 * Lays out the result-submission dialog: tabs made from the form's rows above OK and Cancel, with
 * checkBinding last, once the controls are made.
 */
#include "dialogs/ui/groupreportwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

GroupReportWindow::GroupReportWindow(QWidget* parent)
    : RecordWindow(tr("Result submission"), parent)
{
    using F = GroupReportDialogForm;
    nameLabels({ { F::ReportId, "ReportIDLbl" } });
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(GroupReportDialogForm::rows()));
    layout->addLayout(okCancelButtons());
    checkBinding();
}
