#include "platform/normaldist.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/erf.hpp>
#include <cmath>
#include <limits>

namespace {

// Errors become return values (NaN, infinities) instead of exceptions, so a
// rating calculation never meets an exception from here.
using Quiet = boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

} // namespace

namespace normaldist {

double ndtr(double x)
{
    if (std::isnan(x))
        return x;
    // erfc keeps its precision far into the lower tail, where 1 + erf would
    // cancel to 0.
    return 0.5 * boost::math::erfc(-x / std::sqrt(2.0), Quiet());
}

double ndtri(double p)
{
    if (!(p >= 0 && p <= 1))
        return std::numeric_limits<double>::quiet_NaN();
    if (p == 0)
        return -std::numeric_limits<double>::infinity();
    if (p == 1)
        return std::numeric_limits<double>::infinity();
    return -std::sqrt(2.0) * boost::math::erfc_inv(2 * p, Quiet());
}

} // namespace normaldist
