/*
 * Checks scaleBitmap on tiny bitmaps whose result can be worked out by hand. The filter number
 * picks one of two paths: kernel filters weigh neighbouring pixels and draw onto white, while
 * other numbers repeat source pixels and keep their alpha. Sizes that leave nothing to scale give
 * an empty bitmap on both paths.
 */
#include "platform/imagescaler.h"

#include <gtest/gtest.h>

namespace {

using imaging::Bitmap;
using imaging::scaleBitmap;

// 8 is left out on purpose: it takes the plain path, as OtherFiltersStretchPlainly checks.
constexpr int kKernelFilters[] = { 1, 2, 3, 4, 5, 6, 7, 9 };

uint32_t grey(uint32_t v)
{
    return 0xFF000000u | (v << 16) | (v << 8) | v;
}

// A row of pixels with these grey levels.
Bitmap row(std::initializer_list<uint32_t> levels)
{
    Bitmap b(int(levels.size()), 1);
    int x = 0;
    for (uint32_t v : levels)
        b.setPixel(x++, 0, grey(v));
    return b;
}

TEST(ImageScaler, KernelWeightsSumToOneSoAPlainColourStaysPlain)
{
    // The three colour channels differ, so swapped channels would show as well as weights that do
    // not add up to one.
    const Bitmap src(7, 5, 0xFF3C78B4u);
    for (int filter : kKernelFilters)
        for (auto [w, h] : { std::pair { 3, 2 }, std::pair { 20, 11 }, std::pair { 7, 1 }, std::pair { 1, 1 } }) {
            SCOPED_TRACE("filter " + std::to_string(filter) + " to " + std::to_string(w) + "x" + std::to_string(h));
            const Bitmap out = scaleBitmap(src, w, h, filter);
            ASSERT_EQ(out.width, w);
            ASSERT_EQ(out.height, h);
            for (uint32_t p : out.pixels)
                ASSERT_EQ(p, 0xFF3C78B4u);
        }
}

TEST(ImageScaler, KernelsSitOnThePixelCentres)
{
    // Shrinking by two with the box filter averages each pair.
    EXPECT_EQ(scaleBitmap(row({ 0, 255, 100, 50 }), 2, 1, imaging::FILTER_BOX).pixels, row({ 128, 75 }).pixels);
    // Doubling with the triangle filter interpolates between the centres; the edges repeat.
    EXPECT_EQ(scaleBitmap(row({ 0, 255 }), 4, 1, imaging::FILTER_TRIANGLE).pixels, row({ 0, 64, 191, 255 }).pixels);
    // Filters that overshoot at an edge are held inside 0..255, never spilling into the next channel.
    for (int filter : { imaging::FILTER_LANCZOS3, imaging::FILTER_CATMULL_ROM, imaging::FILTER_MITCHELL })
        for (uint32_t p : scaleBitmap(row({ 0, 0, 0, 255, 255, 255 }), 24, 1, filter).pixels)
            EXPECT_EQ(p, grey(p & 0xFF)) << filter;
}

TEST(ImageScaler, KernelsDrawOntoWhite)
{
    const Bitmap clear(4, 4, 0x00000000u);
    EXPECT_EQ(scaleBitmap(clear, 2, 2, imaging::FILTER_MITCHELL).pixels, Bitmap(2, 2, 0xFFFFFFFFu).pixels);
    Bitmap half(1, 1, 0x80FF0000u); // half-transparent red
    // Even at an unchanged size the pixel is blended with white. Alpha 0x80 is 128, so white adds
    // 255 - 128 = 127 (0x7F) to green and blue, and red stays at 255.
    EXPECT_EQ(scaleBitmap(half, 1, 1, imaging::FILTER_HERMITE).pixel(0, 0), 0xFFFF7F7Fu);
}

TEST(ImageScaler, OtherFiltersStretchPlainly)
{
    Bitmap src(2, 2);
    src.pixels = { 0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u };
    // Numbers outside the known range, such as 15 and -1, must also end up here rather than fail.
    // Doubling 2x2 turns each source pixel into a 2x2 block, so (1, 1) still shows the first pixel
    // and (2, 1) the second.
    for (int filter : { 0, 8, 10, 15, -1 }) {
        const Bitmap out = scaleBitmap(src, 4, 4, filter);
        ASSERT_EQ(out.width, 4);
        EXPECT_EQ(out.pixel(0, 0), 0x11111111u) << filter;
        EXPECT_EQ(out.pixel(1, 1), 0x11111111u);
        EXPECT_EQ(out.pixel(2, 1), 0x22222222u);
        EXPECT_EQ(out.pixel(1, 2), 0x33333333u);
        EXPECT_EQ(out.pixel(3, 3), 0x44444444u); // alpha kept
    }
    EXPECT_FALSE(imaging::isKernelFilter(8));
    EXPECT_TRUE(imaging::isKernelFilter(9));
}

TEST(ImageScaler, NothingToScaleGivesAnEmptyBitmap)
{
    // An empty source, a zero width and a negative height are tried in turn, the last with filter
    // 0 to cover the plain path.
    EXPECT_TRUE(scaleBitmap(Bitmap(), 3, 3, 1).empty());
    EXPECT_TRUE(scaleBitmap(Bitmap(3, 3), 0, 3, 1).empty());
    EXPECT_TRUE(scaleBitmap(Bitmap(3, 3), 3, -2, 0).empty());
    EXPECT_TRUE(Bitmap(-1, 5).empty());
}

} // namespace
