/*
 * Cuts single icons out of one decoded bitmap and turns each into an image and a mask for a
 * window's list. loadfile has to succeed first, and the list needs its image size, from
 * scaleImageList or its defaults, before images are added. loadImagelistItem then runs the chain
 * for one cell: getRect, cut, scaleImage, fixColors, mask. The store itself is not changed by
 * this, so one loaded file can fill several lists of different sizes.
 */
#include "foundation/icondbase.h"

#include "platform/folders.h"
#include "platform/imagescaler.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kMaskOpaque = 0xFF000000u;

// Does not check r against src; loadImagelistItem does that before calling.
imaging::Bitmap cut(const imaging::Bitmap& src, const IconRect& r)
{
    imaging::Bitmap out(r.right - r.left, r.bottom - r.top);
    for (int y = 0; y < out.height; y++)
        for (int x = 0; x < out.width; x++)
            out.setPixel(x, y, src.pixel(r.left + x, r.top + y));
    return out;
}

} // namespace

// The position in this vector is the image index, so inserting or reordering entries renumbers the
// images: index 3 is column 8 of row 0. The vector is built once, on the first call.
const std::vector<IConDBase::Cell>& IConDBase::mainImageCells()
{
    static const std::vector<Cell> cells {
        { 0, 0 }, // 0 new
        { 1, 0 }, // 1 open
        { 2, 0 }, // 2 save
        { 8, 0 }, // 3 print
        { 6, 3 }, // 4 options
        { 0, 1 }, // 5 help
        { 5, 0 }, // 6 copy
        { 6, 0 }, // 7 cut
        { 7, 0 }, // 8 paste
        { 1, 1 }, // 9 add
        { 3, 1 }, // 10 modify
        { 5, 1 }, // 11 remove
        { 0, 2 }, // 12 up
        { 3, 2 }, // 13 down
        { 9, 1 }, // 14 left
        { 11, 1 }, // 15 right
        { 2, 1 }, // 16 add all
        { 6, 2 }, // 17 fill
        { 2, 2 }, // 18 up, white
        { 1, 2 }, // 19 up, black
        { 5, 2 }, // 20 down, white
        { 4, 2 }, // 21 down, black
        { 4, 3 }, // 22 category
        { 2, 3 }, // 23 table
        { 9, 3 }, // 24 period
        { 7, 3 }, // 25 pair
        { 0, 4 }, // 26 team
        { 1, 4 }, // 27 title
        { 7, 2 }, // 28 forbidden
        { 6, 1 }, // 29 ok
        { 5, 3 }, // 30 K factor
        { 11, 4 }, // 31 simulation
        { 9, 0 }, // 32 report
        { 9, 2 }, // 33 web
        { 0, 3 }, // 34 broom
        { 10, 0 }, // 35 e-mail
        { 1, 3 }, // 36 sort
        { 4, 0 }, // 37 refresh
        { 3, 0 }, // 38 save all
        { 7, 1 }, // 39 exit
        { 8, 1 }, // 40 left triangle
        { 10, 1 }, // 41 right triangle
        { 11, 0 }, // 42 monitor
        { 10, 2 }, // 43 grid
        { 10, 3 }, // 44 rating star
        { 8, 2 }, // 45 graph
        { 11, 2 }, // 46 barcode
        { 3, 3 }, // 47 acceleration
        { 8, 3 }, // 48 pairing number
    };
    return cells;
}

bool IConDBase::loadfile(const std::string& filename)
{
    // Cleared first, so that after a failed load nothing is cut, although DBase and the canvas
    // size still hold an earlier file.
    isFilled = false;
    const imaging::ImageCodec* codec = imaging::imageCodec();
    if (!codec || !folders::fileExists(filename))
        return false;
    std::ifstream in(filename, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    imaging::Bitmap img;
    std::string error;
    // A stream that could not be opened has only its fail bit set, so neither good nor eof holds.
    if (!in.good() && !in.eof())
        return false;
    if (!codec->decode(bytes.data(), bytes.size(), "bmp", img, error) || img.empty())
        return false;
    DBase = std::move(img);
    canvaswidth = DBase.width;
    canvasheight = DBase.height;
    isFilled = true;
    return true;
}

IconRect IConDBase::getRect(int x, int y) const
{
    // Multiplying before dividing spreads a remainder over the cells and makes neighbours share an
    // edge. With a canvas 200 wide and 12 columns, column 0 spans 0 to 16, column 1 spans 16 to
    // 33, and the last one ends exactly at 200.
    return IconRect { x * canvaswidth / width, y * canvasheight / height, (x + 1) * canvaswidth / width,
        (y + 1) * canvasheight / height };
}

void IConDBase::scaleImageList(ImageList& list, int scalemethod, double windowScale) const
{
    if (scalemethod == 1) {
        // Works on the list's current size, so calls add up: at 150 percent 16 becomes 24, and a
        // second call makes it 36. A half goes to the even number: 18 at 125 percent is 22.5 and
        // gives 22.
        list.width = int(std::nearbyint(list.width * windowScale / 100.0));
        list.height = int(std::nearbyint(list.height * windowScale / 100.0));
    } else if (scalemethod == 2 && width > 0 && height > 0) {
        // Before any file is loaded the canvas is 0, which makes the list size 0, and
        // loadImagelistItem then adds nothing.
        list.width = int(std::nearbyint(double(canvaswidth) / width));
        list.height = int(std::nearbyint(double(canvasheight) / height));
    }
}

void IConDBase::scaleImage(const imaging::Bitmap& src, imaging::Bitmap& tgt, int filter)
{
    tgt = imaging::scaleBitmap(src, tgt.width, tgt.height, filter);
}

void IConDBase::fixColors(imaging::Bitmap& img)
{
    for (uint32_t& p : img.pixels) {
        const uint32_t r = (p >> 16) & 0xFF;
        const uint32_t g = (p >> 8) & 0xFF;
        const uint32_t b = p & 0xFF;
        // All three channels must reach the limit: 0xFFE0F0E8 becomes 0xFFFFFFFF, while 0xFFDFFFFF
        // stays because its red is 223.
        if (r >= 224 && g >= 224 && b >= 224)
            p = (p & 0xFF000000u) | 0x00FFFFFFu;
    }
}

void IConDBase::loadImagelistItem(ImageList& list, int x, int y, int filter) const
{
    if (!isFilled || list.width <= 0 || list.height <= 0)
        return;
    const IconRect r = getRect(x, y);
    // Rejects cells outside the grid and cells without area. On a canvas 8 pixels wide, column 0
    // of 12 would run from 0 to 0.
    if (r.left < 0 || r.top < 0 || r.right > canvaswidth || r.bottom > canvasheight || r.right <= r.left
        || r.bottom <= r.top)
        return;
    imaging::Bitmap img(list.width, list.height);
    scaleImage(cut(DBase, r), img, filter);
    // Must come before the mask, which compares colours exactly: with a white corner pixel, a
    // scaled 0xFFFEFEFE counts as transparent only once it is pure white.
    fixColors(img);
    // The transparent colour is compared without alpha: the kernel filters
    // make every pixel opaque.
    const uint32_t transparent = DBase.pixel(0, DBase.height - 1) & 0x00FFFFFFu;
    imaging::Bitmap mask(img.width, img.height);
    for (size_t i = 0; i < img.pixels.size(); i++)
        mask.pixels[i] = (img.pixels[i] & 0x00FFFFFFu) == transparent ? kWhite : kMaskOpaque;
    // Image and mask are added together, so the same index fits both vectors.
    list.images.push_back(std::move(img));
    list.masks.push_back(std::move(mask));
}

void IConDBase::loadMainImages(ImageList& list, int filter) const
{
    list.clear();
    for (const Cell& c : mainImageCells())
        loadImagelistItem(list, c.x, c.y, filter);
}
