#pragma once

#include "platform/imaging.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class XmlReader;
class XmlWriter;

// A participant's photo or the competition's logo, kept as the unchanged bytes
// of the image file it came from, with that file's format and name. The bytes
// go into the competition file as the element "Picture", coded as text three
// bytes to four characters. Decoding happens only to show, print, measure or
// shrink the picture, through the installed image codec (platform/imaging.h);
// with none installed nothing decodes: getGraphic and getBitmap give nothing,
// getSize gives 0 x 0 and resize changes nothing, all without a message.
class PictureWrapper
{
public:
    // Picture formats (the value of `format`); positions in the dialog filter.
    enum Format : int
    {
        NONE = 0,
        JPEG = 1,
        BMP = 2,
        PNG = 3,
        GIF = 4,
        TIFF = 5,
        ICON = 6,
    };
    static constexpr int FORMAT_COUNT = 7;
    // Bytes beyond `size` that are always there: a coding group running past
    // the end reads them as zeros. Only decode() may fill them, with what a
    // last group holds beyond the size; readPicture zeroes them again.
    static constexpr int SPARE_BYTES = 8;
    // The most bytes a picture may hold; a "Size" above it in a file is
    // refused, and so is a larger file to load.
    static constexpr int64_t MAX_SIZE = 64 * 1024 * 1024;
    // Bytes per "Data" element (240 characters).
    static constexpr int DATA_CHUNK = 180;

    PictureWrapper(); // create: as clear()

    // No bytes, no file name, format 0; encoding := the settings' encPicture
    // when that is 1, 2 or 3, else 2.
    void clear();
    // Room for `n` bytes plus the spare ones, all zero; size := n (a negative
    // n counts as 0).
    void setDataSize(int n);
    // No bytes, size 0, format 0; file name and encoding stay.
    void release();
    // Format, file name and bytes of `p` (a source without bytes releases
    // this one; the encoding stays). Copying itself does nothing.
    void copyfrom(const PictureWrapper& p);

    // Reads all bytes of the file; format := pformat (the caller's statement,
    // normally the dialog filter chosen), filename := fn. Raises FileError
    // when the file cannot be read or holds more than MAX_SIZE bytes; the
    // picture is then unchanged.
    void readFromFile(const std::string& fn, int pformat);
    // For formats 1-6 writes the bytes to a new file `fn` (raising FileError
    // when that fails); with updateName the picture's file name becomes fn.
    // Format 0 writes nothing.
    void writeToFile(const std::string& fn, bool updateName);

    // The image decoded from the bytes in the picture's format; nothing for
    // format 0, with no codec, or when the bytes cannot be decoded (then the
    // library's message is shown as an error).
    std::optional<imaging::Bitmap> getGraphic() const;
    // getGraphic drawn onto white: an opaque copy for printing.
    std::optional<imaging::Bitmap> getBitmap() const;
    // Replaces the bytes by `img` written in the picture's format. When the
    // codec cannot write that format (GIF), the image is stored as PNG and
    // the format becomes PNG, so that bytes and format always agree. False,
    // with the library's message shown as an error and the bytes unchanged,
    // when writing fails or no codec is installed.
    bool storeGraphic(const imaging::Bitmap& img);

    // False with 0 x 0 for format 0; otherwise true with the decoded size
    // (0 x 0 when the picture cannot be decoded).
    bool getSize(int& width, int& height) const;
    // Shrinks a picture wider than `width` or higher than `height` by the
    // factor that fits it into both, keeping its ratio and format; the
    // filter is bits 20-23 of the settings' IconOptions
    // (platform/imagescaler.h). Smaller pictures are left alone.
    void resize(int width, int height);

    // The element "Picture": Format, Encoding, FileName, Size, then one
    // "Data" element per DATA_CHUNK bytes. The settings' encPicture, when 1,
    // 2 or 3, becomes the picture's encoding first; an encoding of 0 (which
    // names no coding) is written as 2.
    void writePicture(XmlWriter& x);
    // Reads the element whose start tag is current, replacing the bytes.
    // Out-of-range Format and Encoding values are logged and the old ones
    // kept; unknown children are skipped with a log line; "Data" before
    // "Size" is not kept. A negative or huge "Size" (above MAX_SIZE) is
    // refused with a log line and allocates nothing: the picture ends without
    // bytes and with format 0. A missing end tag shows "XML error".
    void readPicture(XmlReader& x);

    // The text coding of the bytes from `ofs`, `len` of them (cut to the
    // bytes present), each three as four characters: Base64 characters for
    // encoding 1 and 3, the character of code value+63 otherwise. No filler:
    // a group past `size` codes the zero spare bytes.
    std::string encode(int ofs, int len) const;
    // Decodes `inval` four characters at a time into bytes at ofs, ofs+3, ...
    // while that position is below `size`; returns the number of bytes
    // placed (a multiple of three; the last group may fill spare bytes).
    // With Base64 any character outside the alphabet ("=" too) counts 0;
    // with coding 2 a character counts its code minus 63, of which only the
    // low six bits are kept; a short last group is filled with zeros.
    int decode(const std::string& inval, int ofs);

    // The dialog filter of format fnr (1-6, e.g. "PNG image|*.png"); for a
    // negative fnr all six joined by "|"; empty otherwise.
    static std::string formatstr(int fnr);
    // The file extension of format fnr ("jpg", "bmp", "png", "gif", "tif",
    // "ico"); empty for 0 and out of range.
    static std::string extension(int fnr);
    // The format a file name's extension stands for (letter case ignored;
    // "jpeg" and "tiff" too); 0 when none.
    static int formatFromExtension(const std::string& filename);
    // The format the first bytes of an image file show; 0 when they show
    // none of the six.
    static int formatFromBytes(const uint8_t* bytes, size_t count);

    // The number of image bytes.
    int size() const
    {
        return m_size;
    }
    // The image bytes (size() of them, then SPARE_BYTES zeros); null when none.
    const uint8_t* bytes() const
    {
        return m_data.empty() ? nullptr : m_data.data();
    }

    int format = NONE;
    int encoding = 2; // 1 and 3 Base64, 2 the program's own coding
    std::string filename;

private:
    int m_size = 0;
    std::vector<uint8_t> m_data; // m_size + SPARE_BYTES bytes, or none
};
