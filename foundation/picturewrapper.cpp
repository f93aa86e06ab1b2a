/*
 * Keeps one image file's bytes in memory and carries them between disk, the XML competition file
 * and the image codec. The buffer is either empty or holds m_size image bytes plus SPARE_BYTES
 * more, a tail that lets encode and decode work in whole groups of three without checking each
 * index. Showing, measuring and shrinking start at getGraphic; resize then scales the bitmap and
 * hands it to storeGraphic, which swaps in newly encoded bytes. In the XML, writePicture cuts the
 * bytes into chunks for encode, and readPicture passes them to decode, which needs the size and
 * the encoding to be known first.
 */
#include "foundation/picturewrapper.h"

#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "platform/imagescaler.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>

namespace {

struct FormatInfo
{
    const char* extension;
    const char* filter;
};

// By format, from 1.
constexpr FormatInfo kFormats[] = {
    { "jpg", "JPEG image|*.jpg;*.jpeg" },
    { "bmp", "BMP image|*.bmp" },
    { "png", "PNG image|*.png" },
    { "gif", "GIF image|*.gif" },
    { "tif", "TIFF image|*.tif;*.tiff" },
    { "ico", "Icon|*.ico" },
};

// A character's position is the six-bit value it stands for; base64Value is the inverse and must
// agree with this order.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool usesBase64(int encoding)
{
    return encoding == 1 || encoding == 3;
}

// Because "=" falls through to 0, padded text decodes too: "QQ==" gives the byte 65 followed by
// two zeros.
int base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0;
}

// Guards the lookups kFormats[f - 1], so the table needs one row per format from 1 up, in the
// order of the enumeration.
bool validFormat(int f)
{
    return f >= 1 && f < PictureWrapper::FORMAT_COUNT;
}

// A result of 0 means the settings prescribe no coding; clear and writePicture then choose for
// themselves.
int settingsEncoding()
{
    return theSettings->encPicture >= 1 && theSettings->encPicture <= 3 ? theSettings->encPicture : 0;
}

// The error number is passed in because a failed stream read or write need not set errno; such
// callers give EIO or EFBIG.
std::string fileError(const std::string& what, const std::string& fn, int err)
{
    return what + " \"" + fn + "\": " + std::strerror(err);
}

} // namespace

PictureWrapper::PictureWrapper()
{
    clear();
}

void PictureWrapper::clear()
{
    release();
    filename.clear();
    const int enc = settingsEncoding();
    encoding = enc ? enc : 2;
}

void PictureWrapper::setDataSize(int n)
{
    m_size = std::max(n, 0);
    // assign overwrites old contents as well, so a stretch that no "Data" element fills later
    // reads as zeros. For n = 10 the buffer has 18 bytes.
    m_data.assign(size_t(m_size) + SPARE_BYTES, 0);
}

void PictureWrapper::release()
{
    m_data.clear();
    m_size = 0;
    format = NONE;
}

void PictureWrapper::copyfrom(const PictureWrapper& p)
{
    if (&p == this)
        return;
    // The old file name survives here, because release does not touch it.
    if (p.m_size <= 0) {
        release();
        return;
    }
    format = p.format;
    filename = p.filename;
    m_size = p.m_size;
    m_data = p.m_data;
}

void PictureWrapper::readFromFile(const std::string& fn, int pformat)
{
    std::ifstream in(fn, std::ios::binary);
    if (!in)
        throw FileError(fileError("Cannot open file", fn, errno));
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when the position cannot be determined, which must be caught before the
    // length is used as a size.
    if (length < 0 || !in)
        throw FileError(fileError("Cannot read file", fn, EIO));
    // Tested before the allocation; the limit also guarantees that the length fits the int m_size.
    if (length > MAX_SIZE)
        throw FileError(fileError("Cannot read file", fn, EFBIG));
    // The bytes go into a local buffer first. The members are assigned only after the last
    // possible throw, which is what keeps the old picture intact on failure.
    std::vector<uint8_t> bytes(size_t(length) + SPARE_BYTES, 0);
    if (length > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), length))
        throw FileError(fileError("Cannot read file", fn, EIO));
    m_data = std::move(bytes);
    m_size = int(length);
    format = pformat;
    filename = fn;
}

void PictureWrapper::writeToFile(const std::string& fn, bool updateName)
{
    if (!validFormat(format))
        return;
    std::ofstream out(fn, std::ios::binary | std::ios::trunc);
    if (!out)
        throw FileError(fileError("Cannot create file", fn, errno));
    if (m_size > 0)
        out.write(reinterpret_cast<const char*>(m_data.data()), m_size);
    // Buffered bytes may reach the disk only on closing, so the stream is tested after close; a
    // full disk could otherwise go unnoticed.
    out.close();
    if (!out)
        throw FileError(fileError("Cannot write file", fn, EIO));
    if (updateName)
        filename = fn;
}

std::optional<imaging::Bitmap> PictureWrapper::getGraphic() const
{
    const imaging::ImageCodec* codec = imaging::imageCodec();
    if (!validFormat(format) || !codec)
        return std::nullopt;
    imaging::Bitmap img;
    std::string error;
    // The codec is given m_size, not the buffer's length, so it does not see the spare bytes.
    if (!codec->decode(m_data.data(), size_t(m_size), extension(format), img, error)) {
        DialogForm->runError(error);
        return std::nullopt;
    }
    return img;
}

std::optional<imaging::Bitmap> PictureWrapper::getBitmap() const
{
    std::optional<imaging::Bitmap> img = getGraphic();
    if (img)
        img = imaging::opaqueOnWhite(*img);
    return img;
}

bool PictureWrapper::storeGraphic(const imaging::Bitmap& img)
{
    const imaging::ImageCodec* codec = imaging::imageCodec();
    if (!codec || !validFormat(format))
        return false;
    // The fallback is kept in a local and reaches `format` only after the encoding has succeeded,
    // together with the new bytes.
    int target = format;
    if (!codec->canEncode(extension(target)))
        target = PNG;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!codec->encode(img, extension(target), bytes, error)) {
        DialogForm->runError(error);
        return false;
    }
    // The same limit as for reading: a larger picture would be written to the competition file but
    // refused by readPicture.
    if (int64_t(bytes.size()) > MAX_SIZE) {
        DialogForm->runError(fileError("Cannot store picture", filename, EFBIG));
        return false;
    }
    // The size must be taken before the spare bytes are appended, or they would count as image
    // bytes.
    m_size = int(bytes.size());
    bytes.resize(bytes.size() + SPARE_BYTES, 0);
    m_data = std::move(bytes);
    format = target;
    return true;
}

bool PictureWrapper::getSize(int& width, int& height) const
{
    width = 0;
    height = 0;
    if (format == NONE)
        return false;
    if (std::optional<imaging::Bitmap> img = getGraphic()) {
        width = img->width;
        height = img->height;
    }
    return true;
}

void PictureWrapper::resize(int width, int height)
{
    std::optional<imaging::Bitmap> img = getGraphic();
    if (!img || img->empty() || width <= 0 || height <= 0)
        return;
    // Without this return the factor below could exceed 1 and enlarge a small picture.
    if (img->width <= width && img->height <= height)
        return;
    // The smaller factor makes both sides fit: 800 x 600 into 267 x 267 gives min(0.445, 0.33375),
    // hence 267 x 200.
    const double f = std::min(double(height) / img->height, double(width) / img->width);
    // Halves go to the even neighbour, as everywhere in the program.
    const int w = std::max(1, int(std::nearbyint(img->width * f)));
    // At least one pixel remains: 1000 x 1 shrunk into 100 x 100 would otherwise round to height
    // 0.
    const int h = std::max(1, int(std::nearbyint(img->height * f)));
    const int filter = (theSettings->IconOptions >> 20) & 0xF;
    // Transparent parts become white for good, since the scaled image replaces the original bytes.
    // If storing fails, the picture stays at its old size.
    storeGraphic(imaging::scaleBitmap(imaging::opaqueOnWhite(*img), w, h, filter));
}

void PictureWrapper::writePicture(XmlWriter& x)
{
    if (const int enc = settingsEncoding())
        encoding = enc;
    if (encoding == 0)
        encoding = 2;
    x.writetagstart("Picture");
    x.writeEnumTag("Format", format, FORMAT_COUNT);
    // Encoding and Size must precede the data, because readPicture decodes each "Data" element as
    // soon as it meets it.
    x.writeEnumTag("Encoding", encoding, 4);
    x.writetag("FileName", filename);
    x.writeIntTag("Size", m_size);
    // DATA_CHUNK must stay a multiple of three, so that only the last element can end in an
    // incomplete group. 400 bytes give chunks of 180, 180 and 40; the last becomes 14 groups, or
    // 56 characters.
    for (int ofs = 0; ofs < m_size; ofs += DATA_CHUNK)
        x.writetag("Data", encode(ofs, DATA_CHUNK));
    x.writetagend();
}

void PictureWrapper::readPicture(XmlReader& x)
{
    release();
    // Applies to an element that names no encoding, whatever this object used before.
    encoding = 2;
    bool refused = false;
    int ofs = 0;
    x.scan();
    while (x.scansym == XML_START) {
        if (x.isval("Format"))
            x.getEnumTag(format, FORMAT_COUNT);
        else if (x.isval("Encoding"))
            x.getEnumTag(encoding, 4);
        else if (x.isval("FileName"))
            filename = x.getString();
        else if (x.isval("Size")) {
            // Read as 64 bits so that a huge number reaches the range check below without being
            // cut to an int.
            int64_t n = 0;
            x.getInt64Tag(n);
            // A repeated "Size" starts over: earlier bytes are dropped and the next "Data" goes to
            // offset 0.
            m_data.clear();
            m_size = 0;
            ofs = 0;
            refused = n < 0 || n > MAX_SIZE;
            if (refused)
                x.log("Picture size " + std::to_string(n) + " refused in file " + x.filename);
            else
                setDataSize(int(n));
        } else if (x.isval("Data")) {
            std::string text;
            x.getTag(text);
            // Each element continues where the previous one stopped, so the order of the "Data"
            // elements is the order of the bytes.
            if (!m_data.empty())
                ofs += decode(text, ofs);
        } else
            x.skipUntil(std::string(x.scanval), true); // a copy: scanning changes scanval
    }
    if (x.scansym == XML_END)
        x.scan();
    else
        x.xmlError();
    // A picture whose bytes were refused is not kept as a format without bytes.
    if (refused)
        release();
    else if (!m_data.empty())
        std::fill(m_data.begin() + m_size, m_data.end(), uint8_t(0));
}

// The bytes 77, 97, 110 split into the six-bit values 19, 22, 5, 46: "TWFu" in Base64, "RUDm" in
// the other coding.
std::string PictureWrapper::encode(int ofs, int len) const
{
    std::string out;
    if (ofs < 0 || len <= 0 || ofs >= m_size)
        return out;
    // Cutting len to what remains before adding keeps the sum from overflowing for a very large
    // len.
    const int end = ofs + std::min(len, m_size - ofs);
    const bool b64 = usesBase64(encoding);
    auto put = [&](int v) { out += b64 ? kBase64[v] : char(v + 63); };
    // Rounds up to whole groups: 4 bytes need 2 groups, so 8 characters.
    out.reserve(size_t((end - ofs + 2) / 3) * 4);
    // A group running past `end` reads the bytes after it: within the
    // picture they are real, past its size the zero spare bytes.
    for (int i = ofs; i < end; i += 3) {
        const int a = m_data[size_t(i)];
        const int b = m_data[size_t(i) + 1];
        const int c = m_data[size_t(i) + 2];
        put(a >> 2);
        put(((a & 3) << 4) | (b >> 4));
        put(((b & 15) << 2) | (c >> 6));
        put(c & 63);
    }
    return out;
}

int PictureWrapper::decode(const std::string& inval, int ofs)
{
    if (ofs < 0 || m_data.empty())
        return 0;
    const bool b64 = usesBase64(encoding);
    auto value = [&](size_t i) -> int {
        if (i >= inval.size())
            return 0;
        const unsigned char c = static_cast<unsigned char>(inval[i]);
        return b64 ? base64Value(c) : (c - 63) & 63;
    };
    int placed = 0;
    // A group starts only below m_size, so its third byte lands at most at m_size + 1, inside the
    // spare bytes.
    for (size_t i = 0; i < inval.size() && ofs + placed < m_size; i += 4) {
        const int v0 = value(i);
        const int v1 = value(i + 1);
        const int v2 = value(i + 2);
        const int v3 = value(i + 3);
        // The spare bytes take what a last group holds beyond the size.
        const size_t p = size_t(ofs + placed);
        // Puts the 24 bits together again: 19, 22, 5, 46 give 76 + 1 = 77, 96 + 1 = 97 and 64 + 46
        // = 110.
        m_data[p] = uint8_t((v0 << 2) | (v1 >> 4));
        m_data[p + 1] = uint8_t(((v1 & 15) << 4) | (v2 >> 2));
        m_data[p + 2] = uint8_t(((v2 & 3) << 6) | v3);
        placed += 3;
    }
    return placed;
}

std::string PictureWrapper::formatstr(int fnr)
{
    if (validFormat(fnr))
        return kFormats[fnr - 1].filter;
    if (fnr >= 0)
        return {};
    // Joined in table order, so the position of an entry in the filter, counted from 1, is its
    // format number.
    std::string all;
    for (const FormatInfo& f : kFormats) {
        if (!all.empty())
            all += '|';
        all += f.filter;
    }
    return all;
}

std::string PictureWrapper::extension(int fnr)
{
    return validFormat(fnr) ? kFormats[fnr - 1].extension : "";
}

int PictureWrapper::formatFromExtension(const std::string& filename)
{
    // The two lists run in parallel; a new spelling needs an entry at the same position in both.
    static const std::vector<std::string> extensions { "jpg", "bmp", "png", "gif", "tif", "ico", "jpeg", "tiff" };
    static const int formats[] = { JPEG, BMP, PNG, GIF, TIFF, ICON, JPEG, TIFF };
    const int i = theTools.determineType(filename, extensions);
    return i >= 0 && i < int(std::size(formats)) ? formats[i] : NONE;
}

int PictureWrapper::formatFromBytes(const uint8_t* bytes, size_t count)
{
    // The count is compared first, so a buffer shorter than the signature is not read past its
    // end.
    auto starts = [&](std::initializer_list<uint8_t> sig) {
        return count >= sig.size() && std::equal(sig.begin(), sig.end(), bytes);
    };
    if (!bytes)
        return NONE;
    if (starts({ 0xFF, 0xD8, 0xFF }))
        return JPEG;
    if (starts({ 'B', 'M' }))
        return BMP;
    if (starts({ 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' }))
        return PNG;
    if (starts({ 'G', 'I', 'F', '8' }))
        return GIF;
    // TIFF exists in two byte orders: "II" stores the 42 low byte first, "MM" high byte first.
    if (starts({ 'I', 'I', 42, 0 }) || starts({ 'M', 'M', 0, 42 }))
        return TIFF;
    if (starts({ 0, 0, 1, 0 }))
        return ICON;
    return NONE;
}
