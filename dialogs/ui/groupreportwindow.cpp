#include "dialogs/ui/groupreportwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

GroupReportWindow::GroupReportWindow(QWidget* parent)
    : RecordWindow(tr("Result submission"), parent)
{
    setObjectName("GroupReportForm");
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("PageControl1");
    const auto& rows = GroupReportDialogForm::rows();
    QWidget* report = makePage(rows, "Report");
    report->setObjectName("ReportTab");
    tabs->addTab(report, tr("Report"));
    QWidget* advanced = makePage(rows, "Advanced");
    advanced->setObjectName("AdvancedTab");
    tabs->addTab(advanced, tr("Advanced"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(okCancelButtons());
    checkBinding();
}

bool GroupReportWindow::run(Competition& c)
{
    form().init(c);
    runModal();
    return form().modalResult == ModalResult::Ok;
}
