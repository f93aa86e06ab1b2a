// The SFTP client's reading of a listing entry over any name, long listing
// line and attributes: "." and ".." and the empty name make no entry; an
// entry keeps the server's name, is hidden exactly when the name begins
// with a dot, takes its kind from the permission bits only, and its owner
// and group are whole fields of the long line.

#include "fuzz/fuzzsupport.h"
#include "libraries/tunnelcart/sftpclient.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input: 24 bytes of attributes, then the name and the long line
    // separated by a line feed.
    if (size < 24)
        return 0;
    SftpAttributes a;
    a.hasSize = data[0] & 1;
    a.hasIds = data[0] & 2;
    a.hasPermissions = data[0] & 4;
    a.hasTimes = data[0] & 8;
    std::memcpy(&a.size, data + 1, 8);
    std::memcpy(&a.permissions, data + 9, 4);
    std::memcpy(&a.uid, data + 13, 4);
    std::memcpy(&a.atime, data + 17, 4);
    a.gid = data[21];
    a.mtime = uint32_t(data[22]) << 24 | data[23];
    const std::string rest = fuzz::text(data + 24, size - 24);
    const size_t cut = rest.find('\n');
    const std::string name = rest.substr(0, cut);
    const std::string longLine = cut == std::string::npos ? std::string() : rest.substr(cut + 1);

    SftpItem item;
    item.fileName = "untouched";
    const bool made = listingEntry(name, longLine, a, item);
    if (name.empty() || name == "." || name == "..") {
        fuzz::check(!made && item.fileName == "untouched", "an entry made of no name, \".\" or \"..\"");
        return 0;
    }
    fuzz::check(made, "a name made no entry", name);
    fuzz::check(item.fileName == name, "the entry's name is not the server's", item.fileName);
    fuzz::check(item.hidden == (name[0] == '.'), "hidden is not whether the name begins with a dot");
    if (!a.hasPermissions)
        fuzz::check(item.itemType == SftpItemType::Unknown && item.permissions == 0, "a kind without permissions");
    fuzz::check(item.itemType != SftpItemType::SymbolicLinkDir, "a link taken for a folder before it is resolved");
    for (const std::string* field : { &item.uidStr, &item.gidStr }) {
        fuzz::check(field->find_first_of(" \t\r") == std::string::npos, "an owner or group field with a blank", *field);
        fuzz::check(
            longLine.find(*field) != std::string::npos, "an owner or group the long line does not hold", *field);
    }
    if (!a.hasIds)
        fuzz::check(item.uidStr.empty() && item.gidStr.empty(), "owner fields without ids");
    fuzz::check(item.permsOctal().size() <= 4, "more than four octal digits", item.permsOctal());
    return 0;
}
