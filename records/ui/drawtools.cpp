/*
 * Draws turned text and pictures, negating the card's counter-clockwise angles because Qt turns
 * clockwise. scaleInto computes the fitted box and leaves turning and stretching to copyImage;
 * both must agree on which angles swap the sides, or the proportions would be lost.
 */
#include "records/ui/drawtools.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace drawtools {

namespace {

    bool quarterTurn(int rot)
    {
        return rot == 90 || rot == 270;
    }

    // Qt turns clockwise for positive angles on a y-down device.
    QImage turned(const QImage& src, int rot)
    {
        if (rot != 90 && rot != 180 && rot != 270)
            return src;
        return src.transformed(QTransform().rotate(-rot));
    }

} // namespace

QImage toQImage(const imaging::Bitmap& img)
{
    if (img.empty())
        return QImage();
    QImage out(img.width, img.height, QImage::Format_ARGB32);
    for (int y = 0; y < img.height; y++) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < img.width; x++)
            line[x] = img.pixel(x, y);
    }
    return out;
}

void rotateText(QPainter& p, const QString& text, int x, int y, int rot)
{
    // Moving the origin first makes the turn pivot on (x, y). drawText expects a baseline, so the
    // ascent puts the text's top at that point.
    p.save();
    p.translate(x, y);
    if (rot != 0)
        p.rotate(-rot);
    p.drawText(QPointF(0, p.fontMetrics().ascent()), text);
    p.restore();
}

void copyImage(QPainter& p, const QImage& src, int left, int top, int width, int height, int rot)
{
    if (src.isNull() || width <= 0 || height <= 0)
        return;
    p.drawImage(QRect(left, top, width, height), turned(src, rot));
}

void scaleInto(QPainter& p, const QImage& src, int left, int top, int width, int height, int rot)
{
    if (src.isNull() || width <= 0 || height <= 0)
        return;
    // A 200 x 100 picture in a 100 x 100 box gets scale 0.5, so 100 x 50 with 25 free above; with
    // rot 90 it becomes 50 x 100 with 25 free at the left.
    const double sw = quarterTurn(rot) ? src.height() : src.width();
    const double sh = quarterTurn(rot) ? src.width() : src.height();
    const double scale = std::min(width / sw, height / sh);
    const int w = std::max(1, int(sw * scale));
    const int h = std::max(1, int(sh * scale));
    copyImage(p, src, left + (width - w) / 2, top + (height - h) / 2, w, h, rot);
}

} // namespace drawtools
