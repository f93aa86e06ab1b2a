#pragma once

// The marker a test's language file gives a text number: "#" and the
// number, followed by the placeholders of the number's English text in
// their order ("#6788 %s %d"), so that the dispatcher, which refuses a
// translation that loses them, takes it.

#include "texts/texttargets.h"

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace textmarker {

// The placeholders of a pattern in their order, each after a blank (the
// rules of formatText): a translation keeps them or is refused.
inline std::string placeholdersOf(std::string_view pattern)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%')
            continue;
        std::size_t j = i + 1;
        if (j < pattern.size() && pattern[j] == '%') {
            out += " %%";
            i = j;
            continue;
        }
        while (j < pattern.size() && std::string_view("-+ 0#").find(pattern[j]) != std::string_view::npos)
            ++j;
        while (j < pattern.size() && (std::isdigit(static_cast<unsigned char>(pattern[j])) || pattern[j] == '.'))
            ++j;
        if (j < pattern.size() && std::string_view("diuxXsfFeEgG").find(pattern[j]) != std::string_view::npos) {
            out += " " + std::string(pattern.substr(i, j - i + 1));
            i = j;
        }
    }
    return out;
}

inline std::string marker(int number, std::string_view english)
{
    return "#" + std::to_string(number) + placeholdersOf(english);
}

// The marker of a number with the English text of its first row.
inline std::string marker(int number)
{
    for (const TextTargetRow& row : textTargetRows())
        if (row.number == number)
            return marker(number, row.englishDefault);
    return marker(number, "");
}

} // namespace textmarker
