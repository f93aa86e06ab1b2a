#pragma once

// Small helpers shared by the participants' rating formulas and the group's
// rating iteration.

#include "foundation/logfile.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace ratingwork {

// x held within [lo, hi]; lo wins when a damaged file gives lo > hi, and a
// value that is not a number stays as it is.
inline double held(double x, double lo, double hi)
{
    if (x < lo)
        return lo;
    if (x > hi)
        return hi;
    return x;
}

// x rounded to the nearest integer, halves to even, for log lines; 0 for a
// value that does not fit an int.
inline int roundedInt(double x)
{
    const double r = std::nearbyint(x);
    return r >= -2147483648.0 && r <= 2147483647.0 ? static_cast<int>(r) : 0;
}

// Whether a line of category mode would be written.
inline bool logging(int64_t mode)
{
    return theLogFile && theLogFile->dolog(mode);
}

// Writes the line that text() makes, building it only when it is written.
template <class F> void logLine(int64_t mode, F&& text)
{
    if (logging(mode))
        theLogFile->log(mode, text());
}

} // namespace ratingwork
