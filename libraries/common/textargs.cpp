/*
 * Copies C text arguments and screens them for line breaks.
 */
#include "libraries/common/textargs.h"

namespace transfer {

std::string textArg(const char* text)
{
    return text ? std::string(text) : std::string();
}

bool breaksCommandLine(const std::string& text)
{
    // The length 3 keeps the NUL in the set.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

} // namespace transfer
