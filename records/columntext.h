#pragma once

#include "records/compoptions.h"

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

// s, or the empty text when n (the count a figure is divided by) is 0 and the
// participant's competition hides divisions by zero.
inline std::string zeroBlank(const CompOptions& c, int n, const std::string& s)
{
    return n == 0 && c.hideZeroDivs ? std::string() : s;
}

} // namespace columntext
