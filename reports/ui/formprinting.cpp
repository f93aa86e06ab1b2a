/*
 * Runs a form's drawing callback against a printer and works out the job's result from what the
 * callback left behind. The PDF variant only prepares a printer of its own and then takes the same
 * path.
 */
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

QFont formPrintFont(QPaintDevice& device)
{
    // Before any settings are loaded the default font is used as well, with 0 passed as the size.
    const bool ownFont = theSettings && !theSettings->defaultPrinterSettings;
    const QString family
        = ownFont && !theSettings->fontName.empty() ? QString::fromStdString(theSettings->fontName) : QFont().family();
    return reportPrintFont(device, family, ownFont ? theSettings->fontSize : 0);
}

int printFormJob(QPrinter& printer, const std::string& title, const FormDrawing& draw)
{
    printer.setDocName(QString::fromStdString(title));
    QPainter painter;
    QtNameCardCanvas canvas(printer, painter, formPrintFont(printer));
    const bool drawn = draw(canvas);
    // Nothing here begins the painter, so its state after draw tells whether the job was opened.
    if (!painter.isActive())
        return drawn ? -1 : 0;
    painter.end();
    return canvas.pages();
}

int printFormJobToPdf(const std::string& pdf, const std::string& title, const FormDrawing& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printIntoA4Pdf(printer, pdf);
    return printFormJob(printer, title, draw);
}
