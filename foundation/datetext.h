#pragma once

#include "foundation/datetime.h"

#include <string>

// Dates as text, in the formats of the process-wide formatSettings().

// Pattern language (letters in either case): d dd ddd dddd (day, names),
// m mm mmm mmmm (month, names; minutes right after an hour pattern),
// yy yyyy, h hh, n nn, s ss, z zzz, am/pm a/p ampm, t tt (time formats),
// ddddd c (short date, with the time), '/' and ':' the separators of
// formatSettings(), text in ' or " copied. A format with no quote at all
// gets each '/', '-' and '.' quoted first, so "dd/MM/yyyy" always writes
// '/' (and "am/pm" then needs a quote elsewhere in the format).
std::string dateToString(DateTime indate, const std::string& format);

// Reads a date whose numbers stand in the order of d, M and y in format;
// any of , - . / : | separates, "31122019" and "311219" are read in the
// format's order, a positive integer alone is a year (on dfltMonth and
// dfltDay), two-digit years fall into the 100 years from 50 years ago, two
// numbers take the current year. Falls back to the order of
// formatSettings().shortDateFormat, then to today. Leaves the process-wide
// format unchanged.
DateTime stringToDate(const std::string& indate, const std::string& format, int dfltMonth, int dfltDay);
