#pragma once

#include "foundation/encodings.h"

#include <cstdint>
#include <fstream>
#include <string>

// A text file written in one of the six encodings; line breaks are CR LF,
// characters the encoding cannot hold become '?'. With the setting
// fileImpClass 1 an ANSI or ASCII file is written as an 8-bit text file
// (Windows-1252 for both). Creating the file, and passing text to it (when
// the buffer of about 1 KB fills, flush, close), raise FileError on failure;
// the destructor swallows the errors of its final flush.
class FileWriter
{
public:
    // enc: an EncodingIndex (outside 0..5 UTF-8). Overwrites an existing file
    // and writes the encoding's byte-order mark, if it has one.
    FileWriter(const std::string& fn, int enc);
    // With fappend and an existing file, appends (no second byte-order mark
    // when the file already holds text).
    FileWriter(const std::string& fn, bool fappend, int enc);
    ~FileWriter(); // flushes and closes
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(int v);
    void write(int64_t v);
    // General notation with up to 15 significant digits and the program's
    // decimal separator ("0.5", "2", "1E20").
    void write(double v);
    void write(const std::string& s); // UTF-8 text
    void write(const char* s);
    void write(char32_t c);
    void write(char c); // an ASCII character (without this a char would be written as its number)
    void writeline();
    void writeline(int v);
    void writeline(int64_t v);
    void writeline(double v);
    void writeline(const std::string& s);
    void writeline(const char* s);
    void writeline(char32_t c);
    void writeline(char c);
    // Bytes passed to the file so far (the mark and, when appending, what the
    // file held before included; text still in the buffer not counted).
    int64_t position();
    void flush(); // passes buffered text to the file and to the disk
    void close(); // flush and close; later writes are lost

    const std::string fn;
    const int encoding;
    const int Imp; // 0 stream, 1 text file

private:
    void open(bool fappend);
    void put(const std::string& utf8);
    void passBytes();

    std::ofstream out;
    std::string pendingBytes; // encoded text not yet passed to the file
    int64_t flushedBytes = 0;
};
