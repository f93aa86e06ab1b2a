#pragma once

// Zip archives for the tests, written by Python's zipfile module (a zip
// writer that is not ours), with member names taken as given, so that
// hostile names such as "../x" or "/abs" reach the archive unchanged.

#include "tests/foundation/testsupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

struct ZipMember
{
    std::string name;
    std::string data;
    bool deflated = true;
};

// Writes `members` in order to the archive `zipPath`; the members' bytes
// pass through files beside it. False when Python fails.
inline bool makeZip(const std::string& zipPath, const std::vector<ZipMember>& members)
{
    const std::filesystem::path scratch = zipPath + ".parts";
    std::filesystem::create_directories(scratch);
    writeBytes(scratch / "make.py",
        "import sys, zipfile\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
        "    for i in range(2, len(sys.argv), 3):\n"
        "        info = zipfile.ZipInfo(sys.argv[i + 1])\n"
        "        info.compress_type = zipfile.ZIP_DEFLATED if sys.argv[i] == 'd' else zipfile.ZIP_STORED\n"
        "        z.writestr(info, open(sys.argv[i + 2], 'rb').read())\n");
    std::string cmd = "/usr/bin/python3 '" + (scratch / "make.py").string() + "' '" + zipPath + "'";
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string part = (scratch / std::to_string(i)).string();
        writeBytes(part, members[i].data);
        cmd += std::string(" ") + (members[i].deflated ? "d" : "s") + " '" + members[i].name + "' '" + part + "'";
    }
    const bool ok = std::system(cmd.c_str()) == 0;
    std::filesystem::remove_all(scratch);
    return ok;
}
