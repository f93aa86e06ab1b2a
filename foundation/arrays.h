#pragma once

#include <vector>

// The dynamic arrays of numbers that records and files share.
using IntArray = std::vector<int>;
using RealArray = std::vector<double>;
