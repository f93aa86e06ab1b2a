/*
 * Builds a one-line description of the system from uname and the os-release file, and reads the
 * effective user id.
 */
#include "platform/osinfo.h"

#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace osinfo {

namespace {

    std::string prettyName()
    {
        std::ifstream in("/etc/os-release");
        std::string line;
        const std::string key = "PRETTY_NAME=";
        while (std::getline(in, line)) {
            if (line.rfind(key, 0) != 0)
                continue;
            std::string v = line.substr(key.size());
            // Quotes come off only as a matching pair: 'Name' loses both, while a lone quote
            // stays. Escapes inside the value are kept as written.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            return v;
        }
        // A file that cannot be opened ends here too, since getline then fails at once.
        return {};
    }

} // namespace

std::string osName()
{
    utsname u;
    if (uname(&u) != 0)
        return "Unknown OS version";
    std::string s = std::string(u.sysname) + " " + u.release + " " + u.machine;
    std::string name = prettyName();
    if (!name.empty())
        s += "; " + name;
    return s;
}

unsigned long userId()
{
    return static_cast<unsigned long>(geteuid());
}

} // namespace osinfo
