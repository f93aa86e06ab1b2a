/*
 * Encodes text into a small buffer and passes it to one of three places: a string in memory, a
 * temporary file, or a stream opened on fn itself. The constructor settles which one by filling
 * memory, temp or out, and passBytes and finish test them in that order. All write overloads turn
 * their value into UTF-8 and meet in put, the one place where text is encoded. Once finished is
 * set, put and passBytes return without doing anything.
 */
#include "foundation/filewriter.h"

#include "foundation/fileerror.h"
#include "foundation/memoryfiles.h"
#include "foundation/numbertext.h"
#include "foundation/numformat.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr size_t kBufferSize = 1024;

} // namespace

FileWriter::FileWriter(const std::string& fn, int enc, const FileOptions& options)
    : fn(fn)
    , encoding(encodingOf(enc))
    , Imp(fileImplementationOf(encoding, options))
    , durable(options.durable)
{
    openTemporary();
}

FileWriter::FileWriter(const std::string& fn, bool fappend, int enc, const FileOptions& options)
    : fn(fn)
    , encoding(encodingOf(enc))
    , Imp(fileImplementationOf(encoding, options))
    , durable(options.durable)
{
    openDirect(fappend);
}

FileWriter::~FileWriter()
{
    // finish resets both pointers, so one still set here means it was not reached. A direct writer
    // has neither and gets its last bytes out through the call below.
    if (temp || memory)
        return; // never finished: the temporary file goes with it, fn stays as it was
    try {
        finish();
    } catch (...) {
        // A destructor cannot report; callers that care call finish().
    }
}

void FileWriter::openTemporary()
{
    // The memory string is private to this writer until finish, so readers of the registered name
    // see the old bytes meanwhile.
    if (memoryfiles::has(fn)) {
        memory = std::make_unique<std::string>();
    } else {
        temp = std::make_unique<platform::TempFile>();
        if (const int err = temp->create(fn))
            throw FileError("Cannot create file \"" + fn + "\": " + std::strerror(err));
    }
    if (Imp == 0) {
        // The mark is passed on at once instead of waiting in the buffer, so position() counts it
        // before the first write.
        pendingBytes = byteOrderMark(encoding);
        passBytes();
    }
}

void FileWriter::openDirect(bool fappend)
{
    int64_t held = 0;
    if (fappend) {
        // When the size cannot be read, as for a file that does not exist yet, the open falls back
        // to truncating and held stays 0. An existing empty file also has held 0, so both get a
        // mark.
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

void FileWriter::writeFailed()
{
    // The buffer is emptied before the throw, so a later passBytes, for instance from the
    // destructor, does not send the same bytes again.
    pendingBytes.clear();
    throw FileError("Cannot write file \"" + fn + "\"");
}

void FileWriter::passBytes()
{
    if (pendingBytes.empty() || finished)
        return;
    if (memory) {
        memory->append(pendingBytes);
    } else if (temp) {
        if (temp->write(pendingBytes.data(), pendingBytes.size()) != 0)
            writeFailed();
    } else {
        out.write(pendingBytes.data(), std::streamsize(pendingBytes.size()));
        if (!out)
            writeFailed();
    }
    flushedBytes += int64_t(pendingBytes.size());
    pendingBytes.clear();
}

void FileWriter::put(const std::string& utf8)
{
    if (finished)
        return;
    // The count is compared before and after so that fn is added only when this call lost a
    // character.
    const int64_t lostBefore = lost.count;
    appendEncodedText(pendingBytes, utf8, Imp == 1 ? encAnsi : encoding, &lost);
    if (lost.count != lostBefore)
        lost.addFile(fn);
    // The size is tested after appending, so the buffer is no upper limit: 1000 bytes waiting plus
    // a text of 5000 go out as one piece of 6000.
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
    put(generalNumberText(v, formatSettings().decimalSeparator));
}

void FileWriter::write(const std::string& s)
{
    put(s);
}

void FileWriter::write(const char* s)
{
    // A null pointer writes nothing; building a std::string from it would be undefined.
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
    // Only a direct writer has out open; for the other two the work ended with passBytes.
    if (out.is_open()) {
        out.flush();
        if (!out)
            throw FileError("Cannot write file \"" + fn + "\"");
    }
}

void FileWriter::finish()
{
    if (finished)
        return;
    try {
        passBytes();
    } catch (...) {
        // Set before the rethrow, so that a second finish returns at once instead of trying again
        // on a target already given up.
        finished = true;
        temp.reset();
        memory.reset();
        out.close();
        throw;
    }
    finished = true;
    if (memory) {
        memoryfiles::put(fn, std::move(*memory));
        memory.reset();
        return;
    }
    if (temp) {
        const int err = temp->commit(durable);
        temp.reset();
        if (err != 0)
            throw FileError("Cannot write file \"" + fn + "\": " + std::strerror(err));
        return;
    }
    out.flush();
    // Closing can fail by itself after a good flush, so the state is looked at both before and
    // after.
    const bool failed = !out;
    out.close();
    if (failed || out.fail())
        throw FileError("Cannot write file \"" + fn + "\"");
}

void FileWriter::close()
{
    finish();
}
