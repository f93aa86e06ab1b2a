// The bzip2 layer over any bytes: the unpacking reader never gives more than
// its ceiling, agrees with the whole-stream decompression on what the bytes
// hold and whether they are whole, and any bytes packed and unpacked again
// come back unchanged.

#include "foundation/compression.h"
#include "foundation/fileerror.h"
#include "foundation/memoryfiles.h"
#include "fuzz/fuzzsupport.h"

#include <sstream>
#include <string>

namespace {

constexpr int64_t kCeiling = 1 << 20;
const std::string kInput = "fuzz-input.ovdz";

// The bytes the unpacking reader gives, and whether it refused the stream.
bool unpackReading(std::string& out)
{
    try {
        UnpackingReader r(kInput, kCeiling);
        char buf[4096];
        while (const size_t n = r.read(buf, sizeof buf)) {
            out.append(buf, n);
            fuzz::check(int64_t(out.size()) <= kCeiling, "unpacked beyond the ceiling");
        }
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool unpackWhole(const std::string& bytes, std::string& out)
{
    TBZip2 z;
    z.setMaxUnpackedSize(kCeiling);
    std::istringstream in(bytes);
    std::ostringstream target;
    try {
        z.DecompressStream(in, target);
    } catch (const FileError&) {
        return false;
    }
    out = target.str();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes = fuzz::text(data, size);
    memoryfiles::put(kInput, bytes);
    std::string read;
    const bool readOk = unpackReading(read);
    std::string whole;
    const bool wholeOk = unpackWhole(bytes, whole);
    fuzz::check(readOk == wholeOk, "the unpacking reader and the whole-stream decompression disagree on the stream");
    if (readOk)
        fuzz::check(read == whole, "the unpacking reader and the whole-stream decompression give different bytes");

    // Packed and unpacked again: the same bytes.
    TBZip2 z;
    std::istringstream in(bytes);
    std::ostringstream packed;
    z.CompressStream(in, packed);
    memoryfiles::put(kInput, packed.str());
    std::string back;
    fuzz::check(unpackReading(back) && back == bytes, "packed bytes unpack to others");
    memoryfiles::remove(kInput);
    return 0;
}
