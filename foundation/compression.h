#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The program's file extensions by file type, without the dot: 0 "ovd",
// 1 "otpl", 2 "ovdz", 3 "otplz", 4 "oab", 5 "obk", 6 "trf", 7 "trfx".
extern const std::vector<std::string> EXT_FILETYPES;

// True for the compressed kinds (types 2 and 3).
bool isCompressedFile(const std::string& filename);

// Whole-file compression between a plain file and a compressed file (one
// bzip2 stream). Errors raise FileError with the library's code name
// ("BZ_DATA_ERROR_MAGIC", "BZ_UNEXPECTED_EOF", ...) or the file system's
// error; the target is then left as it was (no half-written file).
class Compressor
{
public:
    Compressor(const std::string& pDecompressed, const std::string& pCompressed);
    void compress();
    void decompress();

    std::string compressedFile;
    std::string uncompressedFile;
};

// The binding to libbz2's stream interface: block size 1, work factor 0,
// verbosity 0, two work buffers of 32 KB.
class TBZip2
{
public:
    TBZip2();
    void CompressStream(std::istream& in, std::ostream& out);
    void DecompressStream(std::istream& in, std::ostream& out);

    int BlockSize() const;
    void setBlockSize(int v);  // 1..9, other values ignored
    int BufferSize() const;
    void setBufferSize(int v);  // 1..4096 (KB), other values ignored

private:
    int FBlockSize = 1;
    int FBufferSize = 32;
};

// The process-wide binding (never null).
extern TBZip2* theBZip2;
