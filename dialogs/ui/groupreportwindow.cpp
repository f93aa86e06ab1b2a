#include "dialogs/ui/groupreportwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

GroupReportWindow::GroupReportWindow(QWidget* parent)
    : RecordWindow(tr("Result submission"), parent)
{
    using F = GroupReportDialogForm;
    nameLabels({ { F::ReportFormat, "ReportFormatLbl" }, { F::ReportType, "ReportTypeLbl" },
        { F::ReportRange, "ReportRangeLbl" }, { F::FirstRound, "FirstRoundLbl" }, { F::LastRound, "LastRoundLbl" },
        { F::FirstDate, "FirstDateLbl" }, { F::LastDate, "LastDateLbl" }, { F::Period, "PeriodLbl" },
        { F::DateSep, "DateSepLbl" }, { F::NameFormat, "NameFormatLbl" }, { F::ReportId, "ReportIDLbl" } });
    nameButtons({ { DialogButton::Ok, "OKBtn" } });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeTabs(GroupReportDialogForm::rows()));
    layout->addLayout(okCancelButtons());
    checkBinding();
}
