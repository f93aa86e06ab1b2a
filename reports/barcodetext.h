#pragma once

// The barcodes' texts as code points and back (internal to the barcode
// sources): a UTF-8 text is decoded code point by code point, a bad sequence
// giving U+FFFD as nextUtf8 has it.

#include "foundation/encodings.h"

#include <string>

namespace barcodetext {

inline std::u32string decode(const std::string& s)
{
    std::u32string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (pos < s.size())
        out += nextUtf8(s, pos);
    return out;
}

inline std::string encode(const std::u32string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s)
        appendUtf8(out, c);
    return out;
}

} // namespace barcodetext
