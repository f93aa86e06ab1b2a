/*
 * Builds and checks the message that carries a path between two program instances. Encoding and
 * decoding both go through validHandOverPath, so they accept the same paths. decodeHandOver keeps
 * no state between calls: received must start at the first count byte each time.
 */
#include "shell/instancemessage.h"

namespace {

constexpr size_t kCountBytes = 4;

// The length of the UTF-8 sequence at s[i] when it is well formed, else 0.
size_t utf8SequenceLength(std::string_view s, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return lead == 0 ? 0 : 1;
    size_t n = 0;
    char32_t c = 0;
    // The smallest code point that needs n bytes. C0 80 decodes to 0, below 0x80, and is refused
    // as an overlong form.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        n = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, which would otherwise read past the end of a cut-off sequence.
    if (i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

bool validHandOverPath(std::string_view path)
{
    if (path.size() > kMaxHandOverBytes)
        return false;
    for (size_t i = 0; i < path.size();) {
        const size_t n = utf8SequenceLength(path, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string encodeHandOver(std::string_view path)
{
    if (!validHandOverPath(path))
        return {};
    std::string message(kCountBytes, '\0');
    // A path of 300 bytes gets the count bytes 00 00 01 2C.
    for (size_t k = 0; k < kCountBytes; ++k)
        message[k] = char((path.size() >> (8 * (kCountBytes - 1 - k))) & 0xFF);
    message.append(path);
    return message;
}

HandOverStatus decodeHandOver(std::string_view received, std::string& path)
{
    if (received.size() < kCountBytes)
        return HandOverStatus::incomplete;
    size_t count = 0;
    for (size_t k = 0; k < kCountBytes; ++k)
        count = (count << 8) | static_cast<unsigned char>(received[k]);
    // Tested before the body length, so an oversized count is refused at once instead of waiting
    // for more bytes.
    if (count > kMaxHandOverBytes)
        return HandOverStatus::refused;
    const std::string_view body = received.substr(kCountBytes);
    if (body.size() < count)
        return HandOverStatus::incomplete;
    if (body.size() > count || !validHandOverPath(body))
        return HandOverStatus::refused;
    // Assigned only here, so path keeps its old value on incomplete and refused.
    path.assign(body);
    return HandOverStatus::complete;
}
