/*
 * Reads the flag file named by getFlag and converts it to ARGB32, passing failures on as a null
 * image.
 */
#include "records/ui/flagpicture.h"

#include "records/rated.h"

#include <QString>

QImage getFlagBitmap(const Rated& pl)
{
    const std::string file = pl.getFlag();
    if (file.empty())
        return QImage();
    QImage img(QString::fromStdString(file));
    return img.isNull() ? QImage() : img.convertToFormat(QImage::Format_ARGB32);
}
