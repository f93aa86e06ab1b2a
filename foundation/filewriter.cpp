#include "foundation/filewriter.h"

#include "foundation/fileerror.h"
#include "foundation/numformat.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

constexpr size_t kBufferSize = 1024;

// The general number format: fixed notation while the value has at most 15
// digits before the point and is at least 0.00001, else "1.5E20" / "1E-6".
std::string realText(double v)
{
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";
    if (v == 0)
        return "0";
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.14e", v); // d.dddddddddddddde±x: 15 significant digits
    std::string s(digits);
    const size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa = s.substr(0, e);
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string sig = mantissa.substr(0, 1) + mantissa.substr(2); // 15 digits
    while (sig.size() > 1 && sig.back() == '0')
        sig.pop_back();
    const char sep = formatSettings().decimalSeparator;
    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += sig.substr(0, 1);
        if (sig.size() > 1)
            out += sep + sig.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0";
        out += sep;
        out += std::string(size_t(-exponent - 1), '0') + sig;
    } else {
        const size_t intDigits = size_t(exponent) + 1;
        if (sig.size() <= intDigits) {
            out += sig + std::string(intDigits - sig.size(), '0');
        } else {
            out += sig.substr(0, intDigits);
            out += sep;
            out += sig.substr(intDigits);
        }
    }
    return out;
}

} // namespace

FileWriter::FileWriter(const std::string& fn, int enc)
    : FileWriter(fn, false, enc)
{
}

FileWriter::FileWriter(const std::string& fn, bool fappend, int enc)
    : fn(fn)
    , encoding(encodingOf(enc))
    , Imp(fileImplementationOf(encoding))
{
    open(fappend);
}

FileWriter::~FileWriter()
{
    try {
        close();
    } catch (...) {
        // A destructor cannot report; callers that care call close().
    }
}

void FileWriter::open(bool fappend)
{
    int64_t held = 0;
    if (fappend) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(fn, ec);
        if (!ec)
            held = int64_t(size);
        else
            fappend = false;
    }
    out.open(fn, std::ios::binary | (fappend ? std::ios::app : std::ios::trunc));
    if (!out.is_open())
        throw FileError("Cannot create file \"" + fn + "\": " + std::strerror(errno ? errno : EACCES));
    flushedBytes = held;
    if (held == 0 && Imp == 0) {
        pendingBytes = byteOrderMark(encoding);
        passBytes();
    }
}

void FileWriter::passBytes()
{
    if (pendingBytes.empty() || !out.is_open())
        return;
    out.write(pendingBytes.data(), std::streamsize(pendingBytes.size()));
    if (!out)
        throw FileError("Cannot write file \"" + fn + "\"");
    flushedBytes += int64_t(pendingBytes.size());
    pendingBytes.clear();
}

void FileWriter::put(const std::string& utf8)
{
    pendingBytes += encodeText(utf8, Imp == 1 ? encAnsi : encoding);
    if (pendingBytes.size() >= kBufferSize)
        passBytes();
}

void FileWriter::write(int v)
{
    put(std::to_string(v));
}

void FileWriter::write(int64_t v)
{
    put(std::to_string(v));
}

void FileWriter::write(double v)
{
    put(realText(v));
}

void FileWriter::write(const std::string& s)
{
    put(s);
}

void FileWriter::write(const char* s)
{
    put(s ? std::string(s) : std::string());
}

void FileWriter::write(char32_t c)
{
    std::string s;
    appendUtf8(s, c);
    put(s);
}

void FileWriter::write(char c)
{
    put(std::string(1, c));
}

void FileWriter::writeline()
{
    put("\r\n");
}

void FileWriter::writeline(int v)
{
    write(v);
    writeline();
}

void FileWriter::writeline(int64_t v)
{
    write(v);
    writeline();
}

void FileWriter::writeline(double v)
{
    write(v);
    writeline();
}

void FileWriter::writeline(const std::string& s)
{
    write(s);
    writeline();
}

void FileWriter::writeline(const char* s)
{
    write(s);
    writeline();
}

void FileWriter::writeline(char32_t c)
{
    write(c);
    writeline();
}

void FileWriter::writeline(char c)
{
    write(c);
    writeline();
}

int64_t FileWriter::position()
{
    return flushedBytes;
}

void FileWriter::flush()
{
    passBytes();
    if (out.is_open()) {
        out.flush();
        if (!out)
            throw FileError("Cannot write file \"" + fn + "\"");
    }
}

void FileWriter::close()
{
    if (!out.is_open())
        return;
    try {
        flush();
    } catch (...) {
        out.close();
        throw;
    }
    out.close();
    if (out.fail())
        throw FileError("Cannot write file \"" + fn + "\"");
}
