// The encoding rules of the known symbologies: check characters and framing
// added to a text before it is drawn.

#include "reports/barcodes.h"
#include "reports/barcodetext.h"

#include <array>

namespace {

// The value of a character in check computations: the sequence number of its
// entry; a character without one adds nothing.
int encodingValue(const BarCode& bcd, char32_t c)
{
    const BarCodeChar* ch = bcd.findChar(c);
    return ch ? ch->sequenceNumber : 0;
}

// Check "character c": the representation of entry c (from 0) of the charset;
// nothing when the charset has no such entry.
void appendCheckChar(const BarCode& bcd, std::u32string& s, int c)
{
    if (c >= 0 && c < bcd.nrchars())
        s += bcd.charset[size_t(c)]->representation;
}

bool isEanDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The EAN check digit: the digits from the right weighted 3, 1, 3, 1, ...
// (anything else counting as 0, as it is then written).
char32_t eanCheckDigit(const std::u32string& s)
{
    int sum = 0;
    int weight = 3;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        if (isEanDigit(*it))
            sum += weight * int(*it - U'0');
        weight = 4 - weight;
    }
    return char32_t(U'0' + (10 - sum % 10) % 10);
}

// The digits an EAN of `digits` places carries: zeros put in front up to
// one place short, a longer text cut, the check digit added to a text one
// place short, and every other character written as 0.
std::u32string eanDigits(const std::string& seq, size_t digits)
{
    std::u32string s = barcodetext::decode(seq);
    while (s.size() < digits - 1)
        s.insert(s.begin(), U'0');
    if (s.size() > digits)
        s.resize(digits);
    if (s.size() == digits - 1)
        s += eanCheckDigit(s);
    for (char32_t& c : s)
        if (!isEanDigit(c))
            c = U'0';
    return s;
}

// Code 93's check: the values weighted from the right 1, 2, ... maxWeight
// and again from 1, modulo 47.
int code93Check(const BarCode& bcd, const std::u32string& s, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        sum += weight * encodingValue(bcd, *it);
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum % 47;
}

int sumOfDigits(int v)
{
    if (v < 0)
        v = -v;
    int sum = 0;
    for (; v > 0; v /= 10)
        sum += v % 10;
    return sum;
}

} // namespace

namespace BarcodeEncoding {

std::string encode2of5I(const BarCode& /*bcd*/, const std::string& seq)
{
    std::u32string s = barcodetext::decode(seq);
    if (s.size() % 2 != 0)
        s.insert(s.begin(), U'0');
    return barcodetext::encode(s);
}

std::string encodeCode128(const BarCode& bcd, const std::string& seq)
{
    std::u32string s = barcodetext::decode(seq);
    int64_t sum = 104; // the value of Start B
    int64_t i = 1;
    for (char32_t c : s)
        sum += i++ * encodingValue(bcd, c);
    appendCheckChar(bcd, s, int(((sum % 103) + 103) % 103));
    return barcodetext::encode(s);
}

std::string encodeCode93(const BarCode& bcd, const std::string& seq)
{
    std::u32string s = barcodetext::decode(seq);
    appendCheckChar(bcd, s, code93Check(bcd, s, 20)); // C
    appendCheckChar(bcd, s, code93Check(bcd, s, 15)); // K
    return barcodetext::encode(s);
}

std::string encodeEAN8(const BarCode& /*bcd*/, const std::string& seq)
{
    std::u32string s = eanDigits(seq, 8);
    s.insert(4, 1, U'-'); // the centre guard
    return barcodetext::encode(s);
}

std::string encodeEAN13(const BarCode& /*bcd*/, const std::string& seq)
{
    // The parity of the six digits after the leading one, by that digit
    // (EAN-13: O odd parity, set A; E even parity, set B).
    static constexpr std::array<const char*, 10> parity
        = { "OOOOOO", "OOEOEE", "OOEEOE", "OOEEEO", "OEOOEE", "OEEOOE", "OEEEOO", "OEOEOE", "OEOEEO", "OEEOEO" };
    std::u32string s = eanDigits(seq, 13);
    const char* pattern = parity[size_t(s[0] - U'0')];
    std::u32string out;
    for (size_t i = 1; i <= 6; ++i)
        out += char32_t((pattern[i - 1] == 'O' ? U'A' : U'a') + (s[i] - U'0'));
    out += U'-'; // the centre guard
    for (size_t i = 7; i <= 12; ++i)
        out += char32_t(U'A' + (s[i] - U'0'));
    return barcodetext::encode(out);
}

std::string encodeMSIPlessey(const BarCode& bcd, const std::string& seq)
{
    std::u32string s = barcodetext::decode(seq);
    int sum = 0;
    size_t distance = 0; // from the right end
    for (auto it = s.rbegin(); it != s.rend(); ++it, ++distance) {
        const BarCodeChar* ch = bcd.findChar(*it);
        if (!ch)
            continue;
        const int v = ch->sequenceNumber;
        sum += sumOfDigits(distance % 2 == 0 ? 2 * v : v);
    }
    appendCheckChar(bcd, s, (10 - sum % 10) % 10);
    return barcodetext::encode(s);
}

} // namespace BarcodeEncoding

std::string BarCode::encodeBarcode(const std::string& seq) const
{
    if (BarcodeID == "2of5I")
        return BarcodeEncoding::encode2of5I(*this, seq);
    if (BarcodeID == "Code128")
        return BarcodeEncoding::encodeCode128(*this, seq);
    if (BarcodeID == "Code93")
        return BarcodeEncoding::encodeCode93(*this, seq);
    if (BarcodeID == "EAN8")
        return BarcodeEncoding::encodeEAN8(*this, seq);
    if (BarcodeID == "EAN13")
        return BarcodeEncoding::encodeEAN13(*this, seq);
    if (BarcodeID == "MSI")
        return BarcodeEncoding::encodeMSIPlessey(*this, seq);
    return seq;
}
