#pragma once

#include <string>
#include <vector>

// Small helpers of the column texts of participants.
namespace columntext {

// Entry i of a name table; empty outside it (a damaged file may hold any
// code).
inline std::string entry(const std::vector<std::string>& table, int i)
{
    return i >= 0 && size_t(i) < table.size() ? table[size_t(i)] : std::string();
}

// An integer as a plain decimal number.
inline std::string num(int v)
{
    return std::to_string(v);
}

} // namespace columntext
