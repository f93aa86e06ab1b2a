#pragma once

#include "platform/imaging.h"

// The image codec on Qt's image reader and writer. Reads JPEG, BMP, PNG, GIF,
// TIFF and icons (TIFF through Qt's image-format plugins); writes all of them
// but GIF, which Qt only reads. Needs no application object; the header
// brings in no Qt.
class QtImageCodec : public imaging::ImageCodec
{
public:
    bool decode(const uint8_t* bytes, size_t count, const std::string& kind, imaging::Bitmap& out,
        std::string& error) const override;
    bool canEncode(const std::string& kind) const override;
    bool encode(const imaging::Bitmap& img, const std::string& kind, std::vector<uint8_t>& out,
        std::string& error) const override;
};

// Makes a QtImageCodec the process's image codec (at start-up).
void installQtImageCodec();
