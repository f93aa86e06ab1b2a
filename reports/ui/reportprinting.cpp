#include "reports/ui/reportprinting.h"

#include "foundation/settings.h"
#include "records/ui/qtnamecardcanvas.h"
#include "reports/cmdprinter.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <filesystem>
#include <system_error>

int printReportFile(QPrinter& printer, const PrintJob& job)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(job.fileName, ec))
        return -1;
    printer.setDocName(QString::fromStdString(job.title));
    const bool ownFont = !theSettings->defaultPrinterSettings;
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    const QString family = ownFont && !job.fontName.empty() ? QString::fromStdString(job.fontName) : QFont().family();
    QtNameCardCanvas canvas(printer, painter, family);
    CmdPrinter cmd(canvas);
    const bool ok
        = cmd.printfile(job.fileName, job.encoding, ownFont ? job.fontSize : 0, job.lineSpace, job.reprow, job.repcol);
    painter.end();
    return ok ? cmd.pages() : -1;
}

int printReportFileToPdf(const PrintJob& job, const std::string& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    return printReportFile(printer, job);
}
