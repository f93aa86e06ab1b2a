#pragma once

// The marker a test's language file gives a text number: "#" and the
// number, followed by the placeholders of the number's English text in
// their order ("#6788 %s %d"), so that the dispatcher, which refuses a
// translation that loses them, takes it.

#include <cstddef>
#include <string>
#include <string_view>

namespace textmarker {

inline std::string marker(int number, std::string_view english)
{
    std::string m = "#" + std::to_string(number);
    for (std::size_t at = english.find('%'); at != std::string_view::npos; at = english.find('%', at + 1)) {
        std::size_t end = english.find_first_not_of("-+ 0#123456789.", at + 1);
        if (end == std::string_view::npos)
            break;
        if (std::string_view("%diuxXsfFeEgG").find(english[end]) != std::string_view::npos)
            m += std::string(" %") + english[end];
        at = end;
    }
    return m;
}

} // namespace textmarker
