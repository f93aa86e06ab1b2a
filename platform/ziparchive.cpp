/*
 * Lists the members of a zip archive and inflates single ones into memory or onto disk, on top of
 * minizip. Opening walks the archive's directory once and keeps each member's name, claimed size
 * and position; an index into that list is what lookups return and what both ways of reading take.
 * Both hand a sink to one shared streaming loop, which enforces the byte limit and the CRC check.
 * All reads move the single current-file position of one minizip handle, so they must not overlap
 * or nest.
 */
#include "platform/ziparchive.h"

#include "platform/tempfile.h"

#include <functional>
#include <unzip.h>

namespace {

constexpr unsigned kChunkBytes = 64 * 1024;

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool isDriveName(const std::string& name)
{
    const unsigned char first = static_cast<unsigned char>(name.empty() ? '\0' : name[0]);
    return name.size() >= 2 && ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')) && name[1] == ':';
}

} // namespace

// Everything that belongs to one opened archive, so that replacing the object closes the handle
// and drops the lists together. positions[i] locates members[i]; the two vectors must grow in
// step.
struct ZipArchive::State
{
    unzFile file = nullptr;
    std::vector<Member> members;
    std::vector<unz64_file_pos> positions;

    ~State()
    {
        if (file)
            unzClose(file);
    }

    // Streams member `index` to `sink` in chunks. minizip stops at the size
    // the headers claim, so a member that claims little and holds more
    // fails its CRC check; one that claims much is cut off at maxBytes here.
    bool inflate(int index, std::uint64_t maxBytes, const std::function<bool(const char*, unsigned)>& sink) const
    {
        if (!file || index < 0 || index >= static_cast<int>(positions.size()))
            return false;
        // A copy, because minizip takes the position through a non-const pointer and this method
        // is const.
        unz64_file_pos pos = positions[static_cast<size_t>(index)];
        if (unzGoToFilePos64(file, &pos) != UNZ_OK || unzOpenCurrentFile(file) != UNZ_OK)
            return false;
        std::vector<char> buffer(kChunkBytes);
        std::uint64_t total = 0;
        bool ok = true;
        for (;;) {
            const int got = unzReadCurrentFile(file, buffer.data(), kChunkBytes);
            if (got < 0) {
                ok = false;
                break;
            }
            if (got == 0)
                break;
            total += static_cast<std::uint64_t>(got);
            // The limit is tested before the sink sees the chunk, so no more than maxBytes is ever
            // passed on, and a member of exactly maxBytes succeeds. With a limit of 100000 and
            // full chunks, the first 65536 bytes go through and the second chunk, bringing the
            // total to 131072, is refused.
            if (total > maxBytes || !sink(buffer.data(), static_cast<unsigned>(got))) {
                ok = false;
                break;
            }
        }
        // The CRC is checked on close, and only when the member was read to
        // its end.
        const int closed = unzCloseCurrentFile(file);
        return ok && closed == UNZ_OK;
    }
};

ZipArchive::ZipArchive()
    : d(std::make_unique<State>())
{
}

ZipArchive::~ZipArchive() = default;

bool ZipArchive::open(const std::string& path)
{
    // The previous archive is closed here, before the new path is tried, so a failed open leaves
    // the object closed rather than on its old archive.
    d = std::make_unique<State>();
    unzFile file = unzOpen64(path.c_str());
    if (!file)
        return false;
    d->file = file;
    int status = unzGoToFirstFile(file);
    while (status == UNZ_OK) {
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        // The first query gives only the name's length, the second fills exactly that many bytes.
        // A zero byte inside a stored name therefore survives into the list.
        std::string name(info.size_filename, '\0');
        unz64_file_pos pos {};
        if (unzGetCurrentFileInfo64(file, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0)
                != UNZ_OK
            || unzGetFilePos64(file, &pos) != UNZ_OK)
            break;
        d->members.push_back({ std::move(name), info.uncompressed_size });
        d->positions.push_back(pos);
        status = unzGoToNextFile(file);
    }
    // Only a walk that reached the end of the list counts. A break in the loop leaves status at
    // UNZ_OK, so a half-read directory ends here too and no partial member list remains.
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        d = std::make_unique<State>();
        return false;
    }
    return true;
}

bool ZipArchive::isOpen() const
{
    return d->file != nullptr;
}

const std::vector<ZipArchive::Member>& ZipArchive::members() const
{
    return d->members;
}

int ZipArchive::find(const std::string& name) const
{
    // With duplicate names the first in archive order wins; later ones can be reached by index
    // only.
    for (size_t i = 0; i < d->members.size(); ++i)
        if (d->members[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool ZipArchive::read(int index, std::string& out, std::uint64_t maxBytes) const
{
    out.clear();
    // Collected apart from out, so that the chunks received before a late failure, such as a bad
    // CRC, never reach the caller.
    std::string data;
    const bool ok = d->inflate(index, maxBytes, [&data](const char* bytes, unsigned size) {
        data.append(bytes, size);
        return true;
    });
    if (ok)
        out = std::move(data);
    return ok;
}

bool ZipArchive::extract(int index, const std::string& path, std::uint64_t maxBytes) const
{
    platform::TempFile temp;
    // The index is checked first so that a bad one creates no temporary file.
    if (index < 0 || index >= static_cast<int>(d->members.size()) || temp.create(path) != 0)
        return false;
    const bool ok = d->inflate(
        index, maxBytes, [&temp](const char* bytes, unsigned size) { return temp.write(bytes, size) == 0; });
    // A failed write has already discarded the temporary file; the
    // destructor discards it on the other failures.
    return ok && temp.isOpen() && temp.commit(false) == 0;
}

std::string ZipArchive::safeMemberName(const std::string& name)
{
    if (name.empty() || isSeparator(name[0]) || isDriveName(name) || name.find('\0') != std::string::npos)
        return {};
    size_t start = 0;
    for (;;) {
        size_t end = start;
        while (end < name.size() && !isSeparator(name[end]))
            ++end;
        // Whole parts are compared, so "a/../b" is refused although its base name would be "b",
        // while "a/..b" gives "..b". For "dir/" the last part starts at the end of the name and is
        // empty, which compare accepts.
        if (name.compare(start, end - start, "..") == 0)
            return {};
        if (end == name.size())
            break;
        start = end + 1;
    }
    const std::string base = name.substr(start);
    return base == "." ? std::string() : base;
}
