/*
 * Chooses the catalogue text that explains a failed read from its errno value.
 */
#include "foundation/filemessages.h"

#include "foundation/defaulttexts.h"

#include <cerrno>
#include <cstring>

std::string fileReadErrorText(const std::string& fn, int err)
{
    switch (err) {
    case ENOENT:
    // A path that runs through something other than a folder counts as missing too.
    case ENOTDIR:
        return formatText(txt(TXT_DOES_NOT_EXIST), fn);
    case EACCES:
    case EPERM:
        return formatText(txt(TXT_NO_READ_PERMISSION), fn);
    default:
        return formatText(txt(TXT_CANNOT_READ_FILE), fn, std::strerror(err));
    }
}
