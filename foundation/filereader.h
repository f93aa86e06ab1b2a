#pragma once

#include "encodings.h"

#include <cstdint>
#include <fstream>
#include <string>

// A text file read character by character in one of the six encodings.
// Stream implementation (the default): an open error is swallowed and the
// file reads as empty. With the setting fileImpClass 1 an ANSI or ASCII file
// uses the 8-bit text-file implementation, whose open and read errors are
// raised as FileError. A read error of the stream implementation (bytes not
// valid in the encoding) shows a plain message and ends the file.
class FileReader
{
public:
    FileReader(const std::string& fn, int enc, bool forceEncoding = true);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The next character, 0 when the file had already ended; feof becomes
    // true together with the last character.
    char32_t read();
    char32_t readchar();
    std::string readString();  // next run of '!'..'~' after skipping codes <= 32
    int readInt();
    double readDouble();
    std::string readLine();  // rest of the line without CR, LF or CR LF
    bool endOfStream() const;
    int64_t position() const;  // bytes consumed from the file
    void handleReadException();

    const std::string fn;
    const int encoding;
    const int Imp;  // 0 stream, 1 text file

private:
    bool fillBuffer();
    char32_t decodeNext(bool& ok);

    std::ifstream in;
    std::string buf;  // raw bytes not yet decoded
    size_t bufPos = 0;
    int64_t consumed = 0;
    bool feof = false;
    bool pendingValid = false;
    char32_t pending = 0;  // look-ahead character
};
