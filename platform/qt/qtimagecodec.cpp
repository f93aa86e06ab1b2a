#include "platform/qt/qtimagecodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstring>

namespace {

// Qt's name of a kind: its plugins know TIFF as "tiff".
QByteArray qtFormat(const std::string& kind)
{
    if (kind == "tif")
        return "tiff";
    return QByteArray::fromStdString(kind);
}

} // namespace

bool QtImageCodec::decode(
    const uint8_t* bytes, size_t count, const std::string& kind, imaging::Bitmap& out, std::string& error) const
{
    out = imaging::Bitmap();
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(count));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The stated kind decides, as the file's format was chosen when it was
    // loaded: bytes of another kind are not guessed at.
    QImageReader reader(&buffer, qtFormat(kind));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString().toStdString();
        return false;
    }
    image.convertTo(QImage::Format_ARGB32);
    imaging::Bitmap bmp(image.width(), image.height());
    for (int y = 0; y < bmp.height; ++y)
        std::memcpy(&bmp.pixels[size_t(y) * size_t(bmp.width)], image.constScanLine(y), size_t(bmp.width) * 4);
    out = std::move(bmp);
    return true;
}

bool QtImageCodec::canEncode(const std::string& kind) const
{
    return QImageWriter::supportedImageFormats().contains(qtFormat(kind));
}

bool QtImageCodec::encode(
    const imaging::Bitmap& img, const std::string& kind, std::vector<uint8_t>& out, std::string& error) const
{
    out.clear();
    if (img.empty()) {
        error = "Empty image";
        return false;
    }
    // A view on the pixels: the writer only reads them.
    const QImage image(
        reinterpret_cast<const uchar*>(img.pixels.data()), img.width, img.height, img.width * 4, QImage::Format_ARGB32);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, qtFormat(kind));
    if (!writer.write(image)) {
        error = writer.errorString().toStdString();
        return false;
    }
    out.assign(data.begin(), data.end());
    return true;
}

void installQtImageCodec()
{
    imaging::installImageCodec(std::make_unique<QtImageCodec>());
}
