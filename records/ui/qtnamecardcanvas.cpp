#include "records/ui/qtnamecardcanvas.h"

#include "records/ui/drawtools.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>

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
    painter.setFont(font);
    painter.setPen(Qt::black);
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
    printer.newPage();
}

void QtNameCardCanvas::drawLine(int x1, int y1, int x2, int y2, int penWidth)
{
    painter.save();
    painter.setPen(QPen(Qt::black, penWidth));
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void QtNameCardCanvas::setFontSize(int points)
{
    font.setPointSize(points > 0 ? points : 1);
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
    drawtools::rotateText(painter, qs(s), x, y, rot);
}

void QtNameCardCanvas::scaleInto(const imaging::Bitmap& img, int rot, int left, int top, int width, int height)
{
    drawtools::scaleInto(painter, drawtools::toQImage(img), left, top, width, height, rot);
}
