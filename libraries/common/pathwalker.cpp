/*
 * Splits a remote path by consuming a private copy of it from the front.
 */
#include "libraries/common/pathwalker.h"

#include <algorithm>

namespace transfer {

int walkPath(const std::string& path, const std::function<int(const std::string& component)>& step)
{
    std::string rest = path;
    std::replace(rest.begin(), rest.end(), '/', '\\');
    if (rest.empty() || rest == "\\")
        return 0;
    for (;;) {
        const size_t cut = rest.find('\\');
        // With cut at npos substr takes the whole rest: "a/b/" gives "a", "b", then an empty
        // component.
        const int result = step(rest.substr(0, cut));
        if (result != 0 || cut == std::string::npos)
            return result;
        rest.erase(0, cut + 1);
    }
}

} // namespace transfer
