#pragma once

#include "platform/imaging.h"

#include <QImage>
#include <QString>

class QPainter;

// The drawing helpers of printed cards on a QPainter: rotated text and
// pictures fitted into a box, turned with the card. Rotations are in degrees
// counter-clockwise as the card sees them (0, 90, 180, 270); any other value
// draws unturned.
namespace drawtools {

// The decoded image as a Qt image (ARGB32); a null image for an empty one.
QImage toQImage(const imaging::Bitmap& img);

// Draws text with its top-left corner at (x, y), turned by rot around that
// point, in the painter's font; the painter's state is kept.
void rotateText(QPainter& p, const QString& text, int x, int y, int rot);

// Draws src turned by rot and stretched into the rectangle.
void copyImage(QPainter& p, const QImage& src, int left, int top, int width, int height, int rot);

// Draws src turned by rot into the rectangle as large as it fits with its
// proportions kept, centred (offsets (width - w) / 2 and (height - h) / 2);
// with rot 90 or 270 the picture's width and height change roles. Nothing for
// a null image or an empty rectangle.
void scaleInto(QPainter& p, const QImage& src, int left, int top, int width, int height, int rot);

} // namespace drawtools
