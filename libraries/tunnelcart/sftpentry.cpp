// The entries of a listing as the server describes them: what the client
// makes of the names, long listing lines and attributes a server sends
// (outside data), kept apart from the SSH session so that it can be tested
// and fuzzed on its own.

#include "libraries/tunnelcart/sftpclient.h"

#include <algorithm>

namespace {

// Days from 1899-12-30 to the Unix epoch.
constexpr double kUnixEpochDays = 25569.0;

SftpItemType typeOf(uint32_t permissions)
{
    // The top four of the sixteen mode bits hold the file type. 0x81A4, a plain file with 0644,
    // leaves 0x8000 and gives File.
    switch (permissions & 0xF000) {
    case 0x1000:
        return SftpItemType::FIFO;
    case 0x2000:
        return SftpItemType::CharDev;
    case 0x4000:
        return SftpItemType::Directory;
    case 0x6000:
        return SftpItemType::BlockDev;
    case 0x8000:
        return SftpItemType::File;
    case 0xA000:
        return SftpItemType::SymbolicLink;
    case 0xC000:
        return SftpItemType::Socket;
    default:
        return SftpItemType::Unknown;
    }
}

} // namespace

std::string SftpItem::permsOctal() const
{
    if (permissions == 0)
        return "0";
    std::string digits;
    for (uint32_t p = permissions; p != 0; p /= 8)
        digits.insert(digits.begin(), static_cast<char>('0' + p % 8));
    // Drops the file-type digits in front: 0x81A4 is 100644 in octal and gives "0644". Shorter
    // values are not padded.
    return digits.size() > 4 ? digits.substr(digits.size() - 4) : digits;
}

void SftpItem::setPermsOctal(const std::string& digits)
{
    uint32_t value = 0;
    // Shifts by one octal digit per character: "644" goes 6, 52, 420. The result replaces the
    // whole field, including file-type bits set before.
    for (char c : digits)
        value = value * 8 + ((c >= '0' && c <= '9') ? uint32_t(c - '0') : 0);
    permissions = value;
}

void SftpItems::sortDefault()
{
    auto isDir = [](const SftpItem& i) {
        return i.itemType == SftpItemType::Directory || i.itemType == SftpItemType::SymbolicLinkDir;
    };
    // Returns the boundary between the groups, so that each can be sorted alone. Names compare by
    // character value, which puts "B" before "a".
    const auto firstOther = std::stable_partition(items.begin(), items.end(), isDir);
    auto byName = [](const SftpItem& a, const SftpItem& b) { return a.fileName < b.fileName; };
    std::sort(items.begin(), firstOther, byName);
    std::sort(firstOther, items.end(), byName);
}

// Skips n - 1 fields and the blanks after them. In "-rw-r--r-- 1 root wheel 10 f", field 3 is
// "root"; a line that ends too early gives an empty string.
std::string longEntryField(std::string_view line, int n)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    size_t at = 0;
    for (int field = 1; field < n; ++field) {
        while (at < line.size() && !blank(line[at]))
            ++at;
        while (at < line.size() && blank(line[at]))
            ++at;
        if (at >= line.size())
            return {};
    }
    size_t end = at;
    while (end < line.size() && !blank(line[end]))
        ++end;
    return std::string(line.substr(at, end - at));
}

bool listingEntry(const std::string& name, std::string_view longEntry, const SftpAttributes& attrs, SftpItem& item)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // The caller reuses one item, so values from the entry before must not remain.
    item = SftpItem();
    item.fileName = name;
    if (attrs.hasPermissions) {
        item.permissions = attrs.permissions;
        item.itemType = typeOf(attrs.permissions);
    }
    item.fileSize = attrs.hasSize ? attrs.size : 0;
    item.hidden = name[0] == '.';
    if (attrs.hasIds) {
        item.uid = attrs.uid;
        item.gid = attrs.gid;
        // In the usual long format, fields 3 and 4 are owner and group.
        item.uidStr = longEntryField(longEntry, 3);
        item.gidStr = longEntryField(longEntry, 4);
    }
    if (attrs.hasTimes) {
        // 86400 seconds make a day, so a time of 43200 gives 25569.5. Without times the fields
        // stay 0.
        item.lastAccessTime = kUnixEpochDays + double(attrs.atime) / 86400.0;
        item.lastModificationTime = kUnixEpochDays + double(attrs.mtime) / 86400.0;
    }
    return true;
}
