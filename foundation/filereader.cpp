#include "foundation/filereader.h"

#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/numformat.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <filesystem>

namespace {

constexpr size_t kBlockSize = 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

FileReader::FileReader(const std::string& fn, int enc, bool)
    : fn(fn)
    , encoding(encodingOf(enc))
    , Imp(fileImplementationOf(encoding))
{
    std::error_code ec;
    // A folder opens as a stream on some systems but never holds text.
    if (!std::filesystem::is_directory(fn, ec))
        in.open(fn, std::ios::binary);
    if (!in.is_open()) {
        if (Imp == 1)
            throw FileError("Cannot open file \"" + fn + "\": " + std::strerror(errno ? errno : ENOENT));
        feof = true;
        return;
    }
    if (Imp == 0)
        skipMark();
    feof = !moreInput();
}

FileReader::~FileReader() = default;

void FileReader::skipMark()
{
    // The UTF-8 mark belongs to UTF-8 with mark only; read as UTF-8 without
    // mark it stays a character of the text.
    const std::string mark = encoding == encUtf8NoBom ? std::string() : byteOrderMark(encoding);
    if (mark.empty())
        return;
    while (buf.size() - bufPos < mark.size() && readBlock() > 0) { }
    if (buf.compare(bufPos, mark.size(), mark) == 0) {
        bufPos += mark.size();
        consumed += int64_t(mark.size());
    }
}

// Appends the next block of the file to the undecoded bytes; returns the
// number of bytes added. A stream failure is kept for the next read to
// report (stream implementation) or raised (text file).
size_t FileReader::readBlock()
{
    if (inputEnded || ioError)
        return 0;
    buf.erase(0, bufPos);
    bufPos = 0;
    char block[kBlockSize];
    in.read(block, sizeof block);
    const size_t n = size_t(in.gcount());
    buf.append(block, n);
    if (in.bad()) {
        if (Imp == 1)
            throw FileError("Cannot read file \"" + fn + "\"");
        ioError = true;
    } else if (in.eof()) {
        inputEnded = true;
    }
    return n;
}

// True while a character (or a read error to report) remains.
bool FileReader::moreInput()
{
    if (bufPos < buf.size())
        return true;
    readBlock();
    return bufPos < buf.size() || ioError;
}

// Decodes the next character; false on bytes not valid in the encoding, a
// character cut short by the end of the file or a failed stream. size is the
// number of bytes the character took.
bool FileReader::decodeNext(char32_t& c, size_t& size)
{
    const int enc = Imp == 1 ? encAnsi : encoding;
    for (;;) {
        const int r = decodeChar(buf.data() + bufPos, buf.size() - bufPos, enc, c, size);
        if (r == 1) {
            bufPos += size;
            consumed += int64_t(size);
            return true;
        }
        // A character may go on in the next block.
        if (r < 0 || readBlock() == 0)
            return false;
    }
}

char32_t FileReader::read()
{
    if (feof)
        return 0;
    char32_t c = 0;
    if (pendingValid) {
        c = pending;
        pendingValid = false;
    } else {
        size_t size = 0;
        if (!decodeNext(c, size)) {
            handleReadException();
            return 0;
        }
    }
    feof = !moreInput();
    return c;
}

char32_t FileReader::readchar()
{
    return read();
}

std::string FileReader::readString()
{
    std::string s;
    char32_t c = 0;
    bool found = false;
    while (!feof) {
        c = read();
        if (c > 32) {
            found = true;
            break;
        }
    }
    if (!found)
        return s;
    while (c >= '!' && c <= '~') {
        s += char(c);
        if (feof)
            break;
        c = read();
    }
    return s;
}

int FileReader::readInt()
{
    return textToIntOrZero(readString());
}

double FileReader::readDouble()
{
    return textToRealOrZero(readString());
}

std::string FileReader::readLine()
{
    std::string s;
    failed = false;
    while (!feof) {
        const char32_t c = read();
        if (failed)
            return {};
        if (c == '\n')
            break;
        if (c == '\r') {
            if (!feof) {
                const size_t before = size_t(consumed);
                const char32_t next = read();
                if (failed)
                    return {};
                if (next != '\n') {
                    pending = next;
                    pendingSize = size_t(consumed) - before;
                    pendingValid = true;
                    feof = false;
                }
            }
            break;
        }
        appendUtf8(s, c);
    }
    return s;
}

bool FileReader::endOfStream() const
{
    return feof;
}

int64_t FileReader::position() const
{
    return consumed - (pendingValid ? int64_t(pendingSize) : 0);
}

void FileReader::handleReadException()
{
    std::string text = "The file read operation entered an unusual error";
    if (encoding == encUtf8 || encoding == encUtf8NoBom)
        text += "\nYou try to read a UTF8 encoded file but\nmaybe your file is not encoded that way";
    showPlainMessage(text);
    failed = true;
    feof = true;
    pendingValid = false;
}

int textToIntOrZero(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    if (i < s.size() && s[i] == '+' && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9')
        ++i;
    long long v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data() + i, end, v);
    if (ec != std::errc() || ptr != end || v < INT_MIN || v > INT_MAX)
        return 0;
    return int(v);
}

double textToRealOrZero(std::string s)
{
    const char sep = formatSettings().decimalSeparator;
    for (char& ch : s)
        if (ch == ',' || ch == '.')
            ch = sep;
    // Normalise to the C form ("-1.5E3") and convert without the C locale.
    size_t i = 0, n = s.size();
    while (i < n && isBlank(s[i]))
        ++i;
    while (n > i && isBlank(s[n - 1]))
        --n;
    std::string t;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            t += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const char ch = s[i];
        if (ch >= '0' && ch <= '9') {
            digits = true;
            t += ch;
        } else if ((ch == sep || ch == '.' || ch == ',') && !point) {
            point = true;
            t += '.';
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        t += 'e';
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            t += s[i++];
        bool expDigits = false;
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
            expDigits = true;
            t += s[i];
        }
        if (!expDigits)
            return 0;
    }
    if (i != n)
        return 0;
    double v = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size())
        return 0;
    return v;
}
