#include "foundation/filereader.h"

#include "foundation/compression.h"
#include "foundation/fileerror.h"
#include "foundation/memoryfiles.h"
#include "foundation/numbertext.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

constexpr size_t kBlockSize = 1024;

} // namespace

FileReader::FileReader(const std::string& fn, int enc, bool, const FileOptions& options, bool unpack)
    : fn(fn)
    , encoding(encodingOf(enc))
    , Imp(fileImplementationOf(encoding, options))
    , options(options)
    , asciiBytes(
          Imp == 1 || encoding == encAscii || encoding == encAnsi || encoding == encUtf8 || encoding == encUtf8NoBom)
{
    if (unpack) {
        unpacked = std::make_unique<UnpackingReader>(fn, theBZip2->maxUnpackedSize());
        start();
        return;
    }
    in = memoryfiles::open(fn);
    std::error_code ec;
    // A folder opens as a stream on some systems but never holds text.
    if (!in && !std::filesystem::is_directory(fn, ec)) {
        auto file = std::make_unique<std::ifstream>(fn, std::ios::binary);
        if (file->is_open())
            in = std::move(file);
    }
    if (!in) {
        if (Imp == 1)
            throw FileError("Cannot open file \"" + fn + "\": " + std::strerror(errno ? errno : ENOENT));
        feof = true;
        return;
    }
    start();
}

FileReader::FileReader(FileReader& first, int enc)
    : fn(first.fn)
    , encoding(encodingOf(enc))
    , Imp(fileImplementationOf(encoding, first.options))
    , options(first.options)
    , in(std::move(first.in))
    , unpacked(std::move(first.unpacked))
    , buf(std::move(first.buf))
    , inputEnded(first.inputEnded)
    , ioError(first.ioError)
    , asciiBytes(
          Imp == 1 || encoding == encAscii || encoding == encAnsi || encoding == encUtf8 || encoding == encUtf8NoBom)
{
    if (!in && !unpacked) {
        feof = true;
        return;
    }
    start();
}

FileReader::~FileReader() = default;

void FileReader::start()
{
    if (Imp == 0)
        skipMark();
    feof = !moreInput();
}

void FileReader::keepReadBytes()
{
    keepBytes = true;
}

std::unique_ptr<FileReader> FileReader::restartAs(std::unique_ptr<FileReader> first, int enc)
{
    return std::unique_ptr<FileReader>(new FileReader(*first, enc));
}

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
    if (!keepBytes) {
        buf.erase(0, bufPos);
        bufPos = 0;
    }
    char block[kBlockSize];
    if (unpacked) {
        const size_t got = unpacked->read(block, sizeof block);
        buf.append(block, got);
        inputEnded = got == 0;
        return got;
    }
    in->read(block, sizeof block);
    const size_t n = size_t(in->gcount());
    buf.append(block, n);
    if (in->bad()) {
        if (Imp == 1)
            throw FileError("Cannot read file \"" + fn + "\"");
        ioError = true;
    } else if (in->eof()) {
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
    // A byte below 128 is a character by itself in most encodings: nothing
    // to decode (the reader's hot path, once per character of a file).
    if (asciiBytes && !pendingValid && bufPos < buf.size() && static_cast<unsigned char>(buf[bufPos]) < 0x80) {
        const char32_t b = static_cast<unsigned char>(buf[bufPos]);
        ++bufPos;
        ++consumed;
        feof = !moreInput();
        return b;
    }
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
        if (s.size() < options.maxTokenBytes)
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
    appendLine(s);
    return s;
}

void FileReader::appendLine(std::string& s)
{
    const size_t start = s.size();
    failed = false;
    while (!feof) {
        // A run of characters below 128 that are not line breaks, in an
        // encoding where each is its byte, is taken at once.
        if (asciiBytes && !pendingValid && bufPos < buf.size()) {
            size_t end = bufPos;
            while (end < buf.size()) {
                const unsigned char b = static_cast<unsigned char>(buf[end]);
                if (b >= 0x80 || b == '\n' || b == '\r')
                    break;
                ++end;
            }
            if (end > bufPos) {
                const size_t room
                    = s.size() - start < options.maxTokenBytes ? options.maxTokenBytes - (s.size() - start) : 0;
                s.append(buf, bufPos, std::min(end - bufPos, room));
                consumed += int64_t(end - bufPos);
                bufPos = end;
                feof = !moreInput();
                continue;
            }
        }
        const char32_t c = read();
        if (failed) {
            s.resize(start);
            return;
        }
        if (c == '\n')
            break;
        if (c == '\r') {
            if (!feof) {
                const size_t before = size_t(consumed);
                const char32_t next = read();
                if (failed) {
                    s.resize(start);
                    return;
                }
                if (next != '\n') {
                    pending = next;
                    pendingSize = size_t(consumed) - before;
                    pendingValid = true;
                    feof = false;
                }
            }
            break;
        }
        if (s.size() - start < options.maxTokenBytes)
            appendUtf8(s, c);
    }
}

bool FileReader::endOfStream() const
{
    return feof;
}

std::string_view FileReader::bytesAhead() const
{
    if (feof || pendingValid || !asciiBytes)
        return {};
    return std::string_view(buf).substr(bufPos);
}

void FileReader::skipPlain(size_t n)
{
    bufPos += n;
    consumed += int64_t(n);
    feof = !moreInput();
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
    reportFileProblem(options, FileReport::Plain, text);
    failed = true;
    feof = true;
    pendingValid = false;
}
