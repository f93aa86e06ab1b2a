/*
 * Scales a bitmap with a separable filter, or by plain copying of source pixels. scaleBitmap turns
 * away empty input and asks kernelOf for a kernel and its radius; with one it goes on to resample,
 * without one to stretch. resample has contributions work out the weighted source pixels once for
 * the columns and once for the rows, then applies the two lists in turn. Nothing is kept between
 * calls.
 */
#include "platform/imagescaler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace imaging {

namespace {

    using Kernel = double (*)(double);

    // Half-open, so a source centre exactly on the border between two neighbouring windows counts
    // for one of them, not both.
    double boxKernel(double x)
    {
        return x > -0.5 && x <= 0.5 ? 1.0 : 0.0;
    }

    double triangleKernel(double x)
    {
        x = std::fabs(x);
        return x < 1.0 ? 1.0 - x : 0.0;
    }

    double hermiteKernel(double x)
    {
        x = std::fabs(x);
        return x < 1.0 ? (2.0 * x - 3.0) * x * x + 1.0 : 0.0;
    }

    double bellKernel(double x)
    {
        x = std::fabs(x);
        if (x < 0.5)
            return 0.75 - x * x;
        if (x < 1.5)
            return 0.5 * (x - 1.5) * (x - 1.5);
        return 0.0;
    }

    // The two-parameter family of cubic filters (Mitchell and Netravali).
    double cubicKernel(double x, double b, double c)
    {
        // Both pieces give b / 6 at x = 1, so the curve has no jump there. At x = 0 the value is 1
        // - b / 3, so a filter with b above 0 blurs even at unchanged size.
        x = std::fabs(x);
        const double x2 = x * x;
        const double x3 = x2 * x;
        if (x < 1.0)
            return ((12.0 - 9.0 * b - 6.0 * c) * x3 + (-18.0 + 12.0 * b + 6.0 * c) * x2 + (6.0 - 2.0 * b)) / 6.0;
        if (x < 2.0)
            return ((-b - 6.0 * c) * x3 + (6.0 * b + 30.0 * c) * x2 + (-12.0 * b - 48.0 * c) * x + (8.0 * b + 24.0 * c))
                / 6.0;
        return 0.0;
    }

    double mitchellKernel(double x)
    {
        return cubicKernel(x, 1.0 / 3.0, 1.0 / 3.0);
    }

    double bsplineKernel(double x)
    {
        return cubicKernel(x, 1.0, 0.0);
    }

    // 1 at 0 and 0 at 1 and 2, so an opaque picture scaled to its own size keeps its pixels. In
    // between it goes negative, -0.0625 at 1.5, which sharpens edges.
    double catmullRomKernel(double x)
    {
        return cubicKernel(x, 0.0, 0.5);
    }

    double sinc(double x)
    {
        // The limit at 0, where the division below would be 0 / 0.
        if (x == 0.0)
            return 1.0;
        x *= std::numbers::pi;
        return std::sin(x) / x;
    }

    double lanczos3Kernel(double x)
    {
        return std::fabs(x) < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
    }

    struct KernelFilter
    {
        Kernel kernel;
        // The kernel is 0 beyond this distance. contributions looks no further, so a smaller
        // radius would cut weights off.
        double radius;
    };

    bool kernelOf(int filter, KernelFilter& out)
    {
        switch (filter) {
        case FILTER_LANCZOS3:
            out = { lanczos3Kernel, 3.0 };
            return true;
        case FILTER_BOX:
            out = { boxKernel, 0.5 };
            return true;
        case FILTER_TRIANGLE:
            out = { triangleKernel, 1.0 };
            return true;
        case FILTER_MITCHELL:
            out = { mitchellKernel, 2.0 };
            return true;
        case FILTER_BELL:
            out = { bellKernel, 1.5 };
            return true;
        case FILTER_BSPLINE:
            out = { bsplineKernel, 2.0 };
            return true;
        case FILTER_HERMITE:
            out = { hermiteKernel, 1.0 };
            return true;
        case FILTER_CATMULL_ROM:
            out = { catmullRomKernel, 2.0 };
            return true;
        // `out` stays untouched here, so callers may read it only after true.
        default:
            return false;
        }
    }

    // The source pixels that make up one target pixel along one axis, with
    // their weights (summing to 1).
    struct Contributions
    {
        std::vector<int> index;
        std::vector<double> weight;
    };

    // Both sizes must be positive. Halving with the box filter: scale 0.5, support 1, target 0
    // centred at 0.5, so j runs from -1 to 2. Pixels 0 and 1 weigh 1, the others 0, and dividing
    // by the sum 2 leaves 0.5 each.
    std::vector<Contributions> contributions(int srcSize, int dstSize, const KernelFilter& f)
    {
        const double scale = double(dstSize) / double(srcSize);
        // Shrinking widens the kernel over the source, so that every source pixel counts.
        const double stretch = std::min(scale, 1.0);
        const double support = f.radius / stretch;
        std::vector<Contributions> out(static_cast<size_t>(dstSize));
        for (int i = 0; i < dstSize; ++i) {
            // Pixel centres lie half a pixel in; without the two halves the picture would shift as
            // it is scaled.
            const double center = (i + 0.5) / scale - 0.5;
            const int first = int(std::floor(center - support));
            const int last = int(std::ceil(center + support));
            Contributions& c = out[size_t(i)];
            double sum = 0.0;
            for (int j = first; j <= last; ++j) {
                const double w = f.kernel((center - j) * stretch);
                if (w == 0.0)
                    continue;
                // An edge pixel may be entered several times, and its weights then add up.
                // Triangle filter from 2 to 4 pixels, i = 0: the centre is -0.25, j = -1 weighs
                // 0.25 and j = 0 weighs 0.75, both on pixel 0.
                c.index.push_back(std::clamp(j, 0, srcSize - 1));
                c.weight.push_back(w);
                sum += w;
            }
            if (sum == 0.0) {
                // A kernel that misses every pixel centre: take the nearest one.
                c.index.assign(1, std::clamp(int(std::lround(center)), 0, srcSize - 1));
                c.weight.assign(1, 1.0);
                continue;
            }
            // Keeps an evenly coloured area at its colour, whatever the sampled kernel values add
            // up to.
            for (double& w : c.weight)
                w /= sum;
        }
        return out;
    }

    // Negative weights can push a sum outside 0 to 255; unclamped, 270 would spill into the next
    // channel's bits.
    uint32_t channelByte(double v)
    {
        return uint32_t(std::clamp(std::lround(v), 0L, 255L));
    }

    // Two passes cost the sum of the two kernel widths per pixel, not their product. The buffer
    // between them holds doubles, so fractions and overshoot last until the final rounding.
    Bitmap resample(const Bitmap& source, int width, int height, const KernelFilter& f)
    {
        // Flattened before weighing, so the colour stored in a fully transparent pixel does not
        // bleed into its neighbours.
        const Bitmap src = opaqueOnWhite(source);
        const std::vector<Contributions> across = contributions(src.width, width, f);
        const std::vector<Contributions> down = contributions(src.height, height, f);

        // Rows first into a width x src.height buffer of red, green and blue.
        std::vector<double> rows(size_t(width) * size_t(src.height) * 3);
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < width; ++x) {
                const Contributions& c = across[size_t(x)];
                double r = 0, g = 0, b = 0;
                for (size_t k = 0; k < c.index.size(); ++k) {
                    const uint32_t p = src.pixel(c.index[k], y);
                    r += c.weight[k] * double((p >> 16) & 0xFF);
                    g += c.weight[k] * double((p >> 8) & 0xFF);
                    b += c.weight[k] * double(p & 0xFF);
                }
                double* cell = &rows[(size_t(y) * size_t(width) + size_t(x)) * 3];
                cell[0] = r;
                cell[1] = g;
                cell[2] = b;
            }

        Bitmap out(width, height);
        for (int y = 0; y < height; ++y) {
            const Contributions& c = down[size_t(y)];
            for (int x = 0; x < width; ++x) {
                double r = 0, g = 0, b = 0;
                for (size_t k = 0; k < c.index.size(); ++k) {
                    const double* cell = &rows[(size_t(c.index[k]) * size_t(width) + size_t(x)) * 3];
                    r += c.weight[k] * cell[0];
                    g += c.weight[k] * cell[1];
                    b += c.weight[k] * cell[2];
                }
                out.setPixel(x, y, 0xFF000000u | (channelByte(r) << 16) | (channelByte(g) << 8) | channelByte(b));
            }
        }
        return out;
    }

    Bitmap stretch(const Bitmap& src, int width, int height)
    {
        Bitmap out(width, height);
        for (int y = 0; y < height; ++y) {
            // The product is 64-bit because it may exceed an int; y < height keeps the quotient
            // below src.height. From 5 rows to 2, rows 0 and 2 are copied.
            const int sy = int(int64_t(y) * src.height / height);
            for (int x = 0; x < width; ++x)
                out.setPixel(x, y, src.pixel(int(int64_t(x) * src.width / width), sy));
        }
        return out;
    }

} // namespace

bool isKernelFilter(int filter)
{
    KernelFilter f;
    return kernelOf(filter, f);
}

Bitmap scaleBitmap(const Bitmap& src, int width, int height, int filter)
{
    // Must come first: contributions divides by the source size and by the scale.
    if (src.empty() || width <= 0 || height <= 0)
        return Bitmap();
    KernelFilter f;
    if (kernelOf(filter, f))
        return resample(src, width, height, f);
    return stretch(src, width, height);
}

} // namespace imaging
