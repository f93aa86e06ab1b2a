#include "foundation/compression.h"

#include "foundation/fileerror.h"
#include "foundation/tools.h"

#include <bzlib.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <unistd.h>

const std::vector<std::string> EXT_FILETYPES = { "ovd", "otpl", "ovdz", "otplz", "oab", "obk", "trf", "trfx" };

namespace {

TBZip2 bzip2Instance;

const char* const kIoError = "bzip2: I/O error";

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

// A file beside `target` that did not exist before, created empty with the
// usual permissions, so that renaming it over the target looks like an
// ordinary save.
std::string createTempBeside(const std::string& target)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST)
            throw FileError(systemError("Cannot create file", target, errno));
    }
    throw FileError(systemError("Cannot create file", target, EEXIST));
}

using StreamOp = void (TBZip2::*)(std::istream&, std::ostream&);

// Streams `source` through `op` into `target` by way of a temporary file; the
// target is replaced only after the whole result has been written.
void transformFile(const std::string& source, const std::string& target, StreamOp op)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        throw FileError(systemError("Cannot open file", source, errno));
    std::string tmp = createTempBeside(target);
    try {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw FileError(systemError("Cannot create file", tmp, errno));
        (theBZip2->*op)(in, out);
        out.close();
        if (out.fail())
            throw FileError(kIoError);
        std::error_code ec;
        std::filesystem::rename(tmp, target, ec);
        if (ec)
            throw FileError("Cannot create file \"" + target + "\": " + ec.message());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(tmp, ignored);
        throw;
    }
}

} // namespace

TBZip2* theBZip2 = &bzip2Instance;

bool isCompressedFile(const std::string& filename)
{
    int t = theTools.determineType(filename, EXT_FILETYPES);
    return t == 2 || t == 3;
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
        writeChunk(out, outbuf.data(), size - stre.avail_out);
    } while (ret != BZ_STREAM_END);
    if (!out.flush())
        throw FileError(kIoError);
}
