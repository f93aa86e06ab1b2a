#pragma once

// The standard normal distribution and its inverse, for the Gaussian
// expectancy formula. Built on Boost.Math (header-only, linked into the
// program): nothing is loaded at run time and nothing here throws.
namespace normaldist {

// The probability that a standard normal value lies below x: 0 for -inf, 1
// for +inf, NaN for NaN.
double ndtr(double x);

// The inverse of ndtr for 0 < p < 1: the x with ndtr(x) = p. -inf for p = 0,
// +inf for p = 1, NaN for p outside 0..1 and for NaN.
double ndtri(double p);

} // namespace normaldist
