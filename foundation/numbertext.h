#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The program's one general number writer and its lenient number readers,
// shared by the file layer and the rest of the program.

// A real in general notation with at most 15 significant digits, rounded
// once, trailing zeros and a needless separator dropped: "0.5", "2", "1E20",
// "1.5E-6", "-0.333333333333333". Fixed notation while the magnitude is at
// least 0.00001 and the rounded value has at most 15 integer digits, else
// mantissa, "E" and the exponent; 0 (also -0) gives "0", NaN "NAN" and the
// infinities "INF" and "-INF". sep is the decimal separator written.
std::string generalNumberText(double value, char sep);

// A real as people and files write it: optional characters of codes 0..32
// around it, an optional sign, digits with at most one decimal separator
// ('.' or ',', whatever the program's format says), at least one digit, an
// optional exponent ("e" or "E", optional sign, digits). False, with value
// untouched, for anything else, infinities and NaN included, and for a
// number beyond the range of a double.
bool parseReal(const std::string& text, double& value);

// How an integer text reads.
enum class IntegerText
{
    Valid,
    Invalid, // no integer at all
    OutOfRange, // an integer that does not fit the width asked for
};

// An optional sign and decimal digits within 32 (bits 32) or 64 bits;
// characters of codes 0..32 around it are allowed. value is set only when
// the result is Valid.
IntegerText parseDecimal(const std::string& text, int bits, int64_t& value);

// Hexadecimal digits alone (either case, leading zeros free; no sign, mark
// or blank), their value within 32 (bits 32) or 64 bits; OutOfRange for
// more bits. value is set only when the result is Valid.
IntegerText parseHexDigits(std::string_view digits, int bits, uint64_t& value);

// The number conversions of the text readers: parseDecimal in 32 bits and
// parseReal, 0 when the text is no number.
int textToIntOrZero(const std::string& s);
double textToRealOrZero(const std::string& s);
