#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Decoding and encoding of image files, behind an interface the core can use
// without linking an image library. The pictures keep their file bytes; only
// showing, printing, measuring and shrinking decode them, through the codec
// installed at start-up (the Qt one, platform/qt/qtimagecodec.h).
//
// With no codec installed imageCodec() is null: nothing can be decoded, so a
// picture's size is unknown and the size checks that need it are skipped by
// their callers (foundation/pictureformat.h says how).
namespace imaging {

// A decoded image: width x height pixels, row by row from the top, each
// 0xAARRGGBB with straight (not premultiplied) alpha. An empty bitmap has no
// pixels and size 0 x 0.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    // A width x height bitmap filled with fill (0 x 0 for a non-positive side).
    Bitmap(int w, int h, uint32_t fill = 0xFF000000u);

    bool empty() const
    {
        return pixels.empty();
    }
    uint32_t pixel(int x, int y) const
    {
        return pixels[size_t(y) * size_t(width) + size_t(x)];
    }
    void setPixel(int x, int y, uint32_t argb)
    {
        pixels[size_t(y) * size_t(width) + size_t(x)] = argb;
    }
};

// The bitmap drawn onto white: every pixel opaque, as a 24-bit bitmap holds it.
Bitmap opaqueOnWhite(const Bitmap& src);

// An image-file library. Kinds are named by their usual file extension:
// "jpg", "bmp", "png", "gif", "tif", "ico".
class ImageCodec
{
public:
    virtual ~ImageCodec() = default;

    // Decodes bytes that are stated to hold an image of `kind`. False with
    // the library's message in `error` when they cannot be decoded (also
    // when they hold an image of another kind).
    virtual bool decode(
        const uint8_t* bytes, size_t count, const std::string& kind, Bitmap& out, std::string& error) const = 0;

    // Whether images can be written in `kind` (some libraries only read some kinds).
    virtual bool canEncode(const std::string& kind) const = 0;

    // The file bytes of `img` in `kind`; false with the library's message in
    // `error` when that fails. JPEG is written at the library's default quality.
    virtual bool encode(
        const Bitmap& img, const std::string& kind, std::vector<uint8_t>& out, std::string& error) const = 0;
};

// Makes `codec` the process's codec (replacing and destroying any earlier
// one, and dropping a loader not yet called); null uninstalls. Called once
// at start-up, or by tests.
void installImageCodec(std::unique_ptr<ImageCodec> codec);

// Makes `load` the maker of the process's codec, called the first time
// imageCodec() is asked for it: the program starts without the image library
// and loads it only when a run decodes or encodes an image. Whatever `load`
// returns is installed, null included. Replaces an installed codec.
void installImageCodecLoader(std::function<std::unique_ptr<ImageCodec>()> load);

// The installed codec (made by the loader first, if one is waiting); null
// when none is.
const ImageCodec* imageCodec();

} // namespace imaging
