#include "foundation/compression.h"

#include "foundation/fileerror.h"
#include "foundation/memoryfiles.h"
#include "foundation/textbasics.h"
#include "platform/tempfile.h"

#include <algorithm>
#include <bzlib.h>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string_view>

const std::vector<std::string> EXT_FILETYPES = { "ovd", "otpl", "ovdz", "otplz", "oab", "obk", "trf", "trfx" };

namespace {

TBZip2 bzip2Instance;

const char* const kIoError = "bzip2: I/O error";

std::string tooLargeText(int64_t limit)
{
    return "The compressed file unpacks to more than " + std::to_string(limit / (1 << 20))
        + " MB, far more than any competition file holds: it is damaged or not a competition file, and is not "
          "read.";
}

// Passes the library's success codes through and turns every error code into
// FileError carrying the code's name, which is what the user gets to see.
int bzCheck(int ret)
{
    if (ret >= BZ_OK && ret <= BZ_STREAM_END)
        return ret;
    switch (ret) {
    case BZ_SEQUENCE_ERROR:
        throw FileError("BZ_SEQUENCE_ERROR");
    case BZ_PARAM_ERROR:
        throw FileError("BZ_PARAM_ERROR");
    case BZ_MEM_ERROR:
        throw FileError("BZ_MEM_ERROR");
    case BZ_DATA_ERROR:
        throw FileError("BZ_DATA_ERROR");
    case BZ_DATA_ERROR_MAGIC:
        throw FileError("BZ_DATA_ERROR_MAGIC");
    case BZ_IO_ERROR:
        throw FileError("BZ_IO_ERROR");
    case BZ_UNEXPECTED_EOF:
        throw FileError("BZ_UNEXPECTED_EOF");
    case BZ_OUTBUFF_FULL:
        throw FileError("BZ_OUTBUFF_FULL");
    case BZ_CONFIG_ERROR:
        throw FileError("BZ_CONFIG_ERROR");
    default:
        throw FileError("BZ_UNKNOWN_ERROR");
    }
}

// Rewinds the input; true when it holds at least one byte.
bool rewindAndHasData(std::istream& in)
{
    in.clear();
    in.seekg(0, std::ios::beg);
    if (in.fail())
        throw FileError(kIoError);
    return in.peek() != std::char_traits<char>::eof();
}

// Reads up to size bytes; 0 at the end of the input.
unsigned readChunk(std::istream& in, char* buf, unsigned size)
{
    if (in.eof())
        return 0;
    in.read(buf, size);
    if (in.bad())
        throw FileError(kIoError);
    return static_cast<unsigned>(in.gcount());
}

void writeChunk(std::ostream& out, const char* buf, unsigned size)
{
    if (size == 0)
        return;
    out.write(buf, size);
    if (!out)
        throw FileError(kIoError);
}

// Ends the library's stream state however the operation leaves.
struct StreamEnd
{
    bz_stream& s;
    int (*end)(bz_stream*);
    ~StreamEnd()
    {
        end(&s);
    }
};

std::string systemError(const std::string& what, const std::string& fn, int err)
{
    return what + " \"" + fn + "\": " + std::strerror(err);
}

// The streams' view of a temporary file: unbuffered, as the stream loops
// write whole work buffers at a time.
class TempFileBuf : public std::streambuf
{
public:
    explicit TempFileBuf(platform::TempFile& file)
        : file(file)
    {
    }

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        return file.write(s, size_t(n)) == 0 ? n : 0;
    }
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        return file.write(&ch, 1) == 0 ? c : traits_type::eof();
    }

private:
    platform::TempFile& file;
};

using StreamOp = void (TBZip2::*)(std::istream&, std::ostream&);

// Streams `source` through `op` into `target` by way of a temporary file; the
// target is replaced only after the whole result has been written and passed
// to the disk. On any error the temporary file is deleted.
void transformFile(const std::string& source, const std::string& target, StreamOp op)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        throw FileError(systemError("Cannot open file", source, errno));
    platform::TempFile tmp;
    if (const int err = tmp.create(target))
        throw FileError(systemError("Cannot create file", target, err));
    TempFileBuf buf(tmp);
    std::ostream out(&buf);
    (theBZip2->*op)(in, out);
    if (!out)
        throw FileError(kIoError);
    if (const int err = tmp.commit())
        throw FileError(systemError("Cannot create file", target, err));
}

} // namespace

TBZip2* theBZip2 = &bzip2Instance;

bool isCompressedFile(const std::string& filename)
{
    // The first extension that ends the name decides, as the file types do.
    for (size_t i = 0; i < EXT_FILETYPES.size(); ++i)
        if (endsWithIgnoringAsciiCase(filename, "." + EXT_FILETYPES[i]))
            return i == 2 || i == 3;
    return false;
}

bool isCompressedBackup(const std::string& filename)
{
    if (!endsWithIgnoringAsciiCase(filename, ".obk") && !endsWithIgnoringAsciiCase(filename, ".oab"))
        return false;
    std::unique_ptr<std::istream> in = memoryfiles::open(filename);
    if (!in)
        in = std::make_unique<std::ifstream>(filename, std::ios::binary);
    char magic[3] = {};
    return in->read(magic, 3) && std::string_view(magic, 3) == "BZh";
}

Compressor::Compressor(const std::string& pDecompressed, const std::string& pCompressed)
    : compressedFile(pCompressed)
    , uncompressedFile(pDecompressed)
{
}

void Compressor::compress()
{
    transformFile(uncompressedFile, compressedFile, &TBZip2::CompressStream);
}

void Compressor::decompress()
{
    transformFile(compressedFile, uncompressedFile, &TBZip2::DecompressStream);
}

int TBZip2::BlockSize() const
{
    return FBlockSize;
}

void TBZip2::setBlockSize(int v)
{
    if (v >= 1 && v <= 9)
        FBlockSize = v;
}

int TBZip2::BufferSize() const
{
    return FBufferSize;
}

void TBZip2::setBufferSize(int v)
{
    if (v >= 1 && v <= 4096)
        FBufferSize = v;
}

int64_t TBZip2::maxUnpackedSize() const
{
    return FMaxUnpacked;
}

void TBZip2::setMaxUnpackedSize(int64_t bytes)
{
    if (bytes > 0)
        FMaxUnpacked = bytes;
}

void TBZip2::CompressStream(std::istream& in, std::ostream& out)
{
    if (!rewindAndHasData(in))
        return;
    const unsigned size = static_cast<unsigned>(FBufferSize) * 1024;
    std::vector<char> inbuf(size), outbuf(size);
    bz_stream stre;
    std::memset(&stre, 0, sizeof stre);
    bzCheck(BZ2_bzCompressInit(&stre, FBlockSize, 0, 0));
    StreamEnd guard { stre, BZ2_bzCompressEnd };

    while (unsigned n = readChunk(in, inbuf.data(), size)) {
        stre.next_in = inbuf.data();
        stre.avail_in = n;
        while (stre.avail_in > 0) {
            stre.next_out = outbuf.data();
            stre.avail_out = size;
            bzCheck(BZ2_bzCompress(&stre, BZ_RUN));
            writeChunk(out, outbuf.data(), size - stre.avail_out);
        }
    }
    int ret;
    do {
        stre.next_out = outbuf.data();
        stre.avail_out = size;
        ret = bzCheck(BZ2_bzCompress(&stre, BZ_FINISH));
        writeChunk(out, outbuf.data(), size - stre.avail_out);
    } while (ret != BZ_STREAM_END);
    if (!out.flush())
        throw FileError(kIoError);
}

void TBZip2::DecompressStream(std::istream& in, std::ostream& out)
{
    if (!rewindAndHasData(in))
        return;
    const unsigned size = static_cast<unsigned>(FBufferSize) * 1024;
    std::vector<char> inbuf(size), outbuf(size);
    bz_stream stre;
    std::memset(&stre, 0, sizeof stre);
    bzCheck(BZ2_bzDecompressInit(&stre, 0, 0));
    StreamEnd guard { stre, BZ2_bzDecompressEnd };

    unsigned lastRead = 0;
    int64_t unpacked = 0;
    int ret;
    do {
        stre.next_out = outbuf.data();
        stre.avail_out = size;
        do {
            if (stre.avail_in == 0) {
                lastRead = readChunk(in, inbuf.data(), size);
                stre.next_in = inbuf.data();
                stre.avail_in = lastRead;
            }
            ret = bzCheck(BZ2_bzDecompress(&stre));
            // With the input used up and room left for output the library can
            // only be waiting for bytes that will never come.
            if (ret != BZ_STREAM_END && lastRead == 0 && stre.avail_out > 0)
                throw FileError("BZ_UNEXPECTED_EOF");
        } while (ret != BZ_STREAM_END && stre.avail_out > 0);
        // A few bytes can unpack to gigabytes: stop before the disk fills.
        unpacked += size - stre.avail_out;
        if (unpacked > FMaxUnpacked)
            throw FileError(tooLargeText(FMaxUnpacked));
        writeChunk(out, outbuf.data(), size - stre.avail_out);
    } while (ret != BZ_STREAM_END);
    if (!out.flush())
        throw FileError(kIoError);
}

// ---------------------------------------------------------------- reading while unpacking

struct UnpackingReader::Stream
{
    bz_stream bz;
    bool open = false;
    ~Stream()
    {
        if (open)
            BZ2_bzDecompressEnd(&bz);
    }
};

UnpackingReader::UnpackingReader(const std::string& filename, int64_t limit)
    : fn(filename)
    , ceiling(limit)
    , s(std::make_unique<Stream>())
    , inbuf(size_t(32) << 10)
{
    in = memoryfiles::open(fn);
    if (!in) {
        auto file = std::make_unique<std::ifstream>(fn, std::ios::binary);
        if (!*file)
            throw FileError(systemError("Cannot open file", fn, errno ? errno : ENOENT));
        in = std::move(file);
    }
    std::memset(&s->bz, 0, sizeof s->bz);
    if (in->peek() == std::char_traits<char>::eof()) {
        ended = true; // an empty file unpacks to nothing, as the file copy does
        return;
    }
    in->clear();
    try {
        bzCheck(BZ2_bzDecompressInit(&s->bz, 0, 0));
    } catch (const FileError& e) {
        fail(e.what());
    }
    s->open = true;
}

UnpackingReader::~UnpackingReader() = default;

void UnpackingReader::fail(const std::string& what) const
{
    // In the words of every other refusal of a file: "Could not read file",
    // its name, and why on a line of its own.
    throw FileError("Could not read file " + fn + "\n" + what);
}

size_t UnpackingReader::read(char* buf, size_t n)
{
    if (ended || n == 0)
        return 0;
    s->bz.next_out = buf;
    s->bz.avail_out = static_cast<unsigned>(std::min<size_t>(n, 1u << 30));
    const unsigned wanted = s->bz.avail_out;
    while (s->bz.avail_out == wanted) {
        if (s->bz.avail_in == 0 && !inputEnded) {
            in->read(inbuf.data(), std::streamsize(inbuf.size()));
            if (in->bad())
                fail(kIoError);
            s->bz.next_in = inbuf.data();
            s->bz.avail_in = static_cast<unsigned>(in->gcount());
            inputEnded = s->bz.avail_in == 0;
        }
        int ret = 0;
        try {
            ret = bzCheck(BZ2_bzDecompress(&s->bz));
        } catch (const FileError& e) {
            fail(e.what());
        }
        if (ret == BZ_STREAM_END) {
            ended = true;
            break;
        }
        // With the input used up and room left for output the library can
        // only be waiting for bytes that will never come.
        if (inputEnded && s->bz.avail_in == 0 && s->bz.avail_out == wanted)
            fail("BZ_UNEXPECTED_EOF");
    }
    const size_t got = wanted - s->bz.avail_out;
    unpacked += int64_t(got);
    if (unpacked > ceiling)
        fail(tooLargeText(ceiling));
    return got;
}
