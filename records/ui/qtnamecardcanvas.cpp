#include "records/ui/qtnamecardcanvas.h"

#include "records/ui/drawtools.h"

#include <QFontMetrics>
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

QtNameCardCanvas::QtNameCardCanvas(QPrinter& printer, QPainter& painter, const QString& fontFamily)
    : QtNameCardCanvas(printer, painter, QFont(fontFamily))
{
}

QtNameCardCanvas::QtNameCardCanvas(QPrinter& printer, QPainter& painter, const QFont& printFont)
    : printer(printer)
    , painter(painter)
    , font(printFont)
{
    if (painter.isActive()) {
        pagesBegun = 1;
        painter.setFont(font);
        painter.setPen(Qt::black);
    }
}

bool QtNameCardCanvas::ready()
{
    if (painter.isActive())
        return true;
    if (!painter.begin(&printer))
        return false;
    pagesBegun = 1;
    painter.setFont(font);
    painter.setPen(Qt::black);
    return true;
}

bool QtNameCardCanvas::begun() const
{
    return painter.isActive();
}

int QtNameCardCanvas::pageWidth() const
{
    return printer.width();
}

int QtNameCardCanvas::pageHeight() const
{
    return printer.height();
}

int QtNameCardCanvas::dpiX() const
{
    return printer.logicalDpiX();
}

int QtNameCardCanvas::dpiY() const
{
    return printer.logicalDpiY();
}

void QtNameCardCanvas::newPage()
{
    if (ready() && printer.newPage())
        ++pagesBegun;
}

void QtNameCardCanvas::drawLine(int x1, int y1, int x2, int y2, int penWidth)
{
    if (!ready())
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, penWidth));
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void QtNameCardCanvas::setFontSize(int points)
{
    font.setPointSize(points > 0 ? points : 1);
    if (painter.isActive())
        painter.setFont(font);
}

int QtNameCardCanvas::textWidth(const std::string& s)
{
    return QFontMetrics(font, &printer).horizontalAdvance(qs(s));
}

int QtNameCardCanvas::textHeight(const std::string&)
{
    return QFontMetrics(font, &printer).height();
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

void QtNameCardCanvas::drawDottedLine(int x1, int y1, int x2, int y2)
{
    if (!ready())
        return;
    painter.save();
    // One dot is too fine to see at a printer's resolution: about a sixth
    // of a millimetre, dotted.
    painter.setPen(QPen(Qt::black, std::max(1, printer.logicalDpiX() / 150), Qt::DotLine));
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void QtNameCardCanvas::fillRect(int left, int top, int width, int height, Fill fill)
{
    if (ready())
        painter.fillRect(left, top, width, height, fill == Fill::Black ? Qt::black : Qt::white);
}

void QtNameCardCanvas::setBold(bool bold)
{
    font.setBold(bold);
    if (painter.isActive())
        painter.setFont(font);
}
