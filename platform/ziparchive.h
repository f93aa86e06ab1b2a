#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Reading zip archives (the downloaded rating lists, xlsx workbooks) on
// minizip. Archives come from outside, so every read is bounded: a member is
// inflated only up to the byte limit the caller gives, and a member name is
// never used as a path: `safeMemberName` gives the base name to write under,
// or nothing for names that are absolute or climb with "..".
//
// Nothing here throws; failures are return values. An archive is open from
// `open` until the object is dropped.
class ZipArchive
{
public:
    struct Member
    {
        std::string name; // as stored in the archive, '/' separated
        std::uint64_t size = 0; // uncompressed size the archive claims
    };

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Opens the archive; false when the file cannot be read or is no zip
    // archive. The member list is read at once.
    bool open(const std::string& path);
    bool isOpen() const;

    // The members in archive order (folders included, their names end in '/').
    const std::vector<Member>& members() const;
    // The index of the member named exactly `name` (case counts), -1 when none.
    int find(const std::string& name) const;

    // Inflates member `index` into `out`. False when the index is out of range,
    // the data is damaged (bad CRC included), or the member inflates to more
    // than `maxBytes` (then `out` holds nothing).
    bool read(int index, std::string& out, std::uint64_t maxBytes) const;
    // Writes member `index` to the file `path` (replaced), inflating at most
    // `maxBytes`. False, with no file left behind, on any failure.
    bool extract(int index, const std::string& path, std::uint64_t maxBytes) const;

    // The part of a member name after its last '/' or '\\', or the empty
    // text when the name is absolute (starts with '/', '\\' or a drive
    // letter), holds a ".." part, or has no base name (a folder).
    static std::string safeMemberName(const std::string& name);

private:
    struct State;
    std::unique_ptr<State> d;
};
