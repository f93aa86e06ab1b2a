/*
 * Sets the tool buttons above the form's pages.
 */
#include "exchange/ui/excelexchwindow.h"

#include <QTabWidget>
#include <QVBoxLayout>

ExcelExchWindow::ExcelExchWindow(QWidget* parent)
    : RecordWindow<ExcelExchForm>(tr("Excel exchange"), parent)
{
    // CustomizeWindowHint drops the default title bar buttons; the title hint brings back the
    // caption alone.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    using F = ExcelExchForm;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolButtons({ { F::ExitBtn, "Exit", "Exit" }, { { "", ControlKind::Button }, "" },
        { F::ExportBtn, "Export", "Export" }, { F::ImportBtn, "Import", "Import" } }));
    layout->addWidget(makeTabs(F::table()));
    checkBinding();
}
