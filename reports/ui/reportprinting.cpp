/*
 * Prints a written report's file through CmdPrinter, which draws on a canvas over a QPainter
 * opened on the printer. The PDF variant sets up a high-resolution printer of its own and then
 * takes the same path. The font is picked first, because the canvas gets it at construction; a
 * missing family's replacement is narrowed until its digits are as wide as Tahoma's. Failures come
 * back as -1 and not as exceptions.
 */
#include "reports/ui/reportprinting.h"

#include "foundation/settings.h"
#include "records/ui/qtnamecardcanvas.h"
#include "reports/cmdprinter.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

// The advance of a digit in Tahoma, in ems (1118 of 2048 units).
constexpr double kTahomaDigitEm = 1118.0 / 2048.0;

} // namespace

QFont reportPrintFont(QPaintDevice& device, const QString& family, int points)
{
    QFont font(family);
    if (points > 0)
        font.setPointSize(points);
    if (QFontDatabase::hasFamily(family))
        return font;
    // Narrowed step by step: the replacement's own condensed faces come
    // first, so the stretch asked and the width got are not in proportion.
    const double target = font.pointSizeF() * device.logicalDpiX() / 72.0 * kTahomaDigitEm;
    // At 10 points and 1200 dpi the target is about 91 dots. A digit 106 dots wide gives stretch
    // 100 * 91 / 106 = 85, and the next pass measures what that really brought.
    for (int step = 0; step < 4; ++step) {
        const int digit = QFontMetrics(font, &device).horizontalAdvance(QLatin1Char('0'));
        if (digit <= std::lround(target))
            break;
        // QFont reports 0 while no stretch is set, which counts as the normal 100.
        const int stretch = font.stretch() > 0 ? font.stretch() : 100;
        // Below 2 the clamp's upper bound, stretch - 1, would fall under its lower bound 1, which
        // std::clamp does not allow.
        if (stretch <= 1)
            break;
        font.setStretch(std::clamp(int(stretch * target / digit), 1, stretch - 1));
    }
    return font;
}

int printReportFile(QPrinter& printer, const PrintJob& job)
{
    // With an error code a bad path gives false and does not throw; checked before begin, so that
    // no print job is opened for a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(job.fileName, ec))
        return -1;
    printer.setDocName(QString::fromStdString(job.title));
    const bool ownFont = !theSettings->defaultPrinterSettings;
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    const QString family = ownFont && !job.fontName.empty() ? QString::fromStdString(job.fontName) : QFont().family();
    QtNameCardCanvas canvas(printer, painter, reportPrintFont(printer, family, ownFont ? job.fontSize : 0));
    CmdPrinter cmd(canvas);
    const bool ok
        = cmd.printfile(job.fileName, job.encoding, ownFont ? job.fontSize : 0, job.lineSpace, job.reprow, job.repcol);
    painter.end();
    return ok ? cmd.pages() : -1;
}

int printReportFileToPdf(const PrintJob& job, const std::string& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printIntoA4Pdf(printer, pdf);
    return printReportFile(printer, job);
}
