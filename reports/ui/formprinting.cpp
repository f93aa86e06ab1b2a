#include "reports/ui/formprinting.h"

#include "foundation/settings.h"
#include "records/ui/qtnamecardcanvas.h"
#include "reports/ui/reportprinting.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>

int printFormJob(QPrinter& printer, const std::string& title, const FormDrawing& draw)
{
    printer.setDocName(QString::fromStdString(title));
    const bool ownFont = theSettings && !theSettings->defaultPrinterSettings;
    const QString family
        = ownFont && !theSettings->fontName.empty() ? QString::fromStdString(theSettings->fontName) : QFont().family();
    QPainter painter;
    QtNameCardCanvas canvas(printer, painter, reportPrintFont(printer, family, ownFont ? theSettings->fontSize : 0));
    const bool drawn = draw(canvas);
    if (!painter.isActive())
        return drawn ? -1 : 0;
    painter.end();
    return canvas.pages();
}

int printFormJobToPdf(const std::string& pdf, const std::string& title, const FormDrawing& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    return printFormJob(printer, title, draw);
}
