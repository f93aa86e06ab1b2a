/*
 * Holds the process's one image codec and the basic bitmap operations. Two function-local statics
 * carry the state: the codec, and a loader waiting to make it. Each install call clears the other
 * slot, and imageCodec turns a waiting loader into the codec.
 */
#include "platform/imaging.h"

#include <utility>

namespace imaging {

namespace {

    std::unique_ptr<ImageCodec>& installed()
    {
        static std::unique_ptr<ImageCodec> codec;
        return codec;
    }

    std::function<std::unique_ptr<ImageCodec>()>& pendingLoader()
    {
        static std::function<std::unique_ptr<ImageCodec>()> load;
        return load;
    }

    // 127 is half the divisor, so the division rounds: black at alpha 128 gives (32385 + 127) /
    // 255 = 127.
    uint32_t blendChannel(uint32_t c, uint32_t alpha)
    {
        // c * a / 255 + 255 * (255 - a) / 255, rounded
        return (c * alpha + 255u * (255u - alpha) + 127u) / 255u;
    }

} // namespace

Bitmap::Bitmap(int w, int h, uint32_t fill)
{
    if (w > 0 && h > 0) {
        width = w;
        height = h;
        pixels.assign(size_t(w) * size_t(h), fill);
    }
}

Bitmap opaqueOnWhite(const Bitmap& src)
{
    Bitmap out = src;
    for (uint32_t& p : out.pixels) {
        const uint32_t a = p >> 24;
        const uint32_t r = blendChannel((p >> 16) & 0xFF, a);
        const uint32_t g = blendChannel((p >> 8) & 0xFF, a);
        const uint32_t b = blendChannel(p & 0xFF, a);
        p = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
    return out;
}

void installImageCodec(std::unique_ptr<ImageCodec> codec)
{
    pendingLoader() = nullptr;
    installed() = std::move(codec);
}

void installImageCodecLoader(std::function<std::unique_ptr<ImageCodec>()> load)
{
    installed().reset();
    pendingLoader() = std::move(load);
}

const ImageCodec* imageCodec()
{
    // The loader's slot is emptied before the call, so it runs once even if it returns null.
    if (pendingLoader())
        installed() = std::exchange(pendingLoader(), nullptr)();
    return installed().get();
}

} // namespace imaging
