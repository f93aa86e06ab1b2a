#pragma once

#include "encodings.h"

#include <cstdint>
#include <fstream>
#include <string>

// A text file written in one of the six encodings; line breaks are CR LF.
// Creating the file raises FileError when it cannot be created.
class FileWriter
{
public:
    FileWriter(const std::string& fn, int enc);
    // With fappend and an existing file, appends (no second byte-order mark
    // when the file already holds text).
    FileWriter(const std::string& fn, bool fappend, int enc);
    ~FileWriter();  // flushes and closes
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(int v);
    void write(int64_t v);
    void write(double v);
    void write(const std::string& s);
    void write(const char* s);
    void write(char32_t c);
    void writeline();
    void writeline(int v);
    void writeline(int64_t v);
    void writeline(double v);
    void writeline(const std::string& s);
    void writeline(const char* s);
    void writeline(char32_t c);
    int64_t position();  // bytes in the file so far, buffered text not counted
    void flush();
    void close();  // flush and close; errors raise FileError

    const std::string fn;
    const int encoding;
    const int Imp;  // 0 stream, 1 text file

private:
    void open(bool fappend);
    void put(const std::string& utf8);

    std::ofstream out;
    std::string pendingBytes;  // encoded text not yet passed to the file
    int64_t flushedBytes = 0;
};
