/*
 * Draws name cards with a painter that the caller owns and may already have begun. The drawing
 * methods go through ready(), which begins an idle painter and gives it the font and pen. Font and
 * colour are also kept in members, so a setter called earlier still takes effect then. Measuring
 * uses the same font with the device instead of the painter, so a layout can be measured before a
 * page is opened.
 */
#include "records/ui/qtnamecardcanvas.h"

#include "records/ui/drawtools.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <algorithm>

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

QtNameCardCanvas::QtNameCardCanvas(QPaintDevice& device, QPainter& painter, const QString& fontFamily)
    : QtNameCardCanvas(device, painter, QFont(fontFamily))
{
}

QtNameCardCanvas::QtNameCardCanvas(QPaintDevice& device, QPainter& painter, const QFont& printFont)
    : device(device)
    , paged(dynamic_cast<QPagedPaintDevice*>(&device))
    , painter(painter)
    , font(printFont)
{
    // A painter already begun gets its font and pen here, because ready() returns early for it and
    // would not set them.
    if (painter.isActive())
        startPainter();
}

void QtNameCardCanvas::startPainter()
{
    // Beginning a painter opens the first page, so the count starts at 1, not 0.
    pagesBegun = 1;
    painter.setFont(font);
    painter.setPen(color);
}

bool QtNameCardCanvas::ready()
{
    if (painter.isActive())
        return true;
    if (!painter.begin(&device))
        return false;
    startPainter();
    return true;
}

bool QtNameCardCanvas::begun() const
{
    return painter.isActive();
}

int QtNameCardCanvas::pageWidth() const
{
    return device.width();
}

int QtNameCardCanvas::pageHeight() const
{
    return device.height();
}

int QtNameCardCanvas::dpiX() const
{
    return device.logicalDpiX();
}

int QtNameCardCanvas::dpiY() const
{
    return device.logicalDpiY();
}

void QtNameCardCanvas::newPage()
{
    // The count rises only when the device reports that the new page was started.
    if (ready() && paged && paged->newPage())
        ++pagesBegun;
}

void QtNameCardCanvas::drawLine(int x1, int y1, int x2, int y2, int penWidth)
{
    if (!ready())
        return;
    // Saving and restoring keeps the line's pen from replacing the one that setColor chose for
    // texts.
    painter.save();
    painter.setPen(QPen(color, penWidth));
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void QtNameCardCanvas::setFontSize(int points)
{
    // QFont accepts only point sizes above 0, so smaller ones become 1.
    font.setPointSize(points > 0 ? points : 1);
    if (painter.isActive())
        painter.setFont(font);
}

int QtNameCardCanvas::textWidth(const std::string& s)
{
    // The device makes the metrics follow its resolution; screen metrics would come out far too
    // small for a printer.
    return QFontMetrics(font, &device).horizontalAdvance(qs(s));
}

int QtNameCardCanvas::textHeight(const std::string&)
{
    // This is the font's line height, the same for whatever text is passed.
    return QFontMetrics(font, &device).height();
}

void QtNameCardCanvas::rotateText(const std::string& s, int rot, int x, int y)
{
    if (ready())
        drawtools::rotateText(painter, qs(s), x, y, rot);
}

void QtNameCardCanvas::scaleInto(const imaging::Bitmap& img, int rot, int left, int top, int width, int height)
{
    if (ready())
        drawtools::scaleInto(painter, drawtools::toQImage(img), left, top, width, height, rot);
}

// The width follows the resolution: 1200 dots per inch give a pen of 8, while 96 give 0, which is
// raised to 1.
void QtNameCardCanvas::drawDottedLine(int x1, int y1, int x2, int y2)
{
    // One dot is too fine to see at a printer's resolution: about a sixth
    // of a millimetre, dotted.
    drawDottedLine(x1, y1, x2, y2, std::max(1, device.logicalDpiX() / 150));
}

void QtNameCardCanvas::drawDottedLine(int x1, int y1, int x2, int y2, int penWidth)
{
    if (!ready())
        return;
    painter.save();
    painter.setPen(QPen(color, std::max(1, penWidth), Qt::DotLine));
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void QtNameCardCanvas::fillRect(int left, int top, int width, int height, Fill fill)
{
    if (!ready())
        return;
    // A fill other than Black or White uses the current colour of setColor.
    const QColor c = fill == Fill::Black ? QColor(Qt::black) : fill == Fill::White ? QColor(Qt::white) : color;
    painter.fillRect(left, top, width, height, c);
}

void QtNameCardCanvas::setBold(bool bold)
{
    font.setBold(bold);
    if (painter.isActive())
        painter.setFont(font);
}

void QtNameCardCanvas::setColor(Rgb rgb)
{
    color = QColor(rgb.red, rgb.green, rgb.blue);
    // Texts are drawn with the pen.
    if (painter.isActive())
        painter.setPen(color);
}

// Call it before a painter begins on printer, since the output file and format cannot change
// during printing. With the full page set, coordinates start at the paper's corner instead of at
// the margins.
void printIntoA4Pdf(QPrinter& printer, const std::string& pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}
