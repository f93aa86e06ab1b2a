#pragma once

#include "foundation/filelimittable.h"

#include <cstdint>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// The program's file extensions by file type, without the dot: 0 "ovd",
// 1 "otpl", 2 "ovdz", 3 "otplz", 4 "oab", 5 "obk", 6 "trf", 7 "trfx".
extern const std::vector<std::string> EXT_FILETYPES;

// The most bytes a compressed file may unpack to, from the file limits. A few
// kilobytes of bzip2 can ask for gigabytes.
constexpr int64_t kMaxUnpackedSize = kMostUnpackedBytes;

// True for the compressed kinds (types 2 and 3), by extension, ignoring case.
bool isCompressedFile(const std::string& filename);
// True for a backup (types 4 and 5) whose bytes begin as a bzip2 stream does:
// the backup of a compressed competition file keeps its packed bytes, and a
// plain file of the program never begins that way.
bool isCompressedBackup(const std::string& filename);

// Whole-file compression between a plain file and a compressed file (one
// bzip2 stream). Errors raise FileError with the library's code name
// ("BZ_DATA_ERROR_MAGIC", "BZ_UNEXPECTED_EOF", ...), "bzip2: I/O error" or
// the file system's error. The result is written to a temporary file beside
// the target (platform/tempfile.h), passed to the disk and renamed into place
// only when complete, so on any error the target keeps its old content (or
// stays absent) and no temporary is left.
class Compressor
{
public:
    Compressor(const std::string& pDecompressed, const std::string& pCompressed);
    void compress(); // uncompressedFile -> compressedFile
    void decompress(); // compressedFile -> uncompressedFile

    std::string compressedFile;
    std::string uncompressedFile;
};

// The binding to libbz2's stream interface: block size 1, work factor 0,
// verbosity 0, two work buffers of 32 KB. The library is linked with the
// program, so it cannot be missing at run time.
class TBZip2
{
public:
    TBZip2() = default;

    // Both rewind `in` and stream it to `out` through the work buffers; an
    // empty `in` writes nothing. Decompression reads one bzip2 stream and
    // ignores bytes after its end; when the stream unpacks to more than
    // maxUnpackedSize() bytes it stops there with a FileError that says so.
    // Library errors raise FileError with the code's name, a failed read or
    // write "bzip2: I/O error"; the library's stream state is ended in every
    // case.
    void CompressStream(std::istream& in, std::ostream& out);
    void DecompressStream(std::istream& in, std::ostream& out);

    int BlockSize() const;
    void setBlockSize(int v); // 1..9 (units of 100 000 bytes), other values ignored
    int BufferSize() const;
    void setBufferSize(int v); // 1..4096 (KB), other values ignored
    int64_t maxUnpackedSize() const;
    void setMaxUnpackedSize(int64_t bytes); // bytes > 0; kMaxUnpackedSize at the start

private:
    int FBlockSize = 1;
    int FBufferSize = 32;
    int64_t FMaxUnpacked = kMaxUnpackedSize;
};

// A compressed file (one bzip2 stream) read while it unpacks: nothing is
// written to disk, and the reader above stops at the first limit it meets
// (a record too many) long before the whole stream is unpacked. Every error
// raises FileError naming the file: it cannot be opened, or it is refused
// ("Could not read file", its name, and on a line of its own why: its bytes
// are no whole bzip2 stream (the library's code name), or it unpacks to more
// than `ceiling` bytes). Bytes after the stream's end are ignored.
class UnpackingReader
{
public:
    UnpackingReader(const std::string& filename, int64_t ceiling = kMaxUnpackedSize);
    ~UnpackingReader();
    UnpackingReader(const UnpackingReader&) = delete;
    UnpackingReader& operator=(const UnpackingReader&) = delete;

    // Up to n unpacked bytes into buf; 0 once the stream has ended (an
    // empty file is an empty stream).
    size_t read(char* buf, size_t n);

private:
    struct Stream;
    [[noreturn]] void fail(const std::string& what) const;

    std::string fn;
    int64_t ceiling;
    std::unique_ptr<std::istream> in; // the file, or a memory file's bytes (memoryfiles.h)
    std::unique_ptr<Stream> s;
    std::vector<char> inbuf;
    int64_t unpacked = 0;
    bool ended = false;
    bool inputEnded = false;
};

// The process-wide binding (never null).
extern TBZip2* theBZip2;
