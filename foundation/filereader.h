#pragma once

#include "foundation/encodings.h"
#include "foundation/fileoptions.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

// A text file read character by character in one of the six encodings.
// Stream implementation (Imp 0, the default): a byte-order mark of the
// encoding at the start is skipped (not the UTF-8 mark when reading as UTF-8
// without mark); an open error is swallowed and the file reads as empty; a
// read error (bytes not valid in the encoding, a character cut short at the
// end) is reported as a plain message (FileReport::Plain) and ends the file.
// With the option fileImpClass 1 an ANSI or ASCII file uses the 8-bit
// text-file implementation (Imp 1): bytes read as Windows-1252, nothing
// skipped, open and read errors raised as FileError. readString and readLine
// keep at most the option maxTokenBytes bytes of a run or line.
class UnpackingReader;

class FileReader
{
public:
    // enc: an EncodingIndex (outside 0..5 UTF-8). forceEncoding changes nothing.
    // With unpack the file is one bzip2 stream, read as it unpacks
    // (UnpackingReader): its errors raise FileError naming the file.
    FileReader(const std::string& fn, int enc, bool forceEncoding = true, const FileOptions& options = fileOptions(),
        bool unpack = false);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The next character, 0 when the file had already ended or a read error
    // ended it; endOfStream becomes true together with the last character.
    char32_t read();
    char32_t readchar();
    // The next run of '!'..'~' after skipping characters with codes <= 32;
    // the character ending the run is consumed.
    std::string readString();
    int readInt(); // readString as an integer, 0 when it is none
    double readDouble(); // readString with ',' or '.' as decimal point, 0 when no number
    // The rest of the line without its CR, LF or CR LF; the empty text when
    // a read error ends the file on the way.
    std::string readLine();
    // readLine appended to s: lines read one after another into one text.
    void appendLine(std::string& s);
    bool endOfStream() const;
    // For a reader that scans runs of plain text: the buffered bytes after
    // the last character read (empty when the encoding is UTF-16 or readLine
    // pushed a character back). Each byte below 128 at their start is one
    // character; skipPlain(n) takes n such bytes as n calls of read() would.
    std::string_view bytesAhead() const;
    void skipPlain(size_t n);
    int64_t position() const; // bytes of the file consumed so far, mark included
    // The reaction to a read error of the stream implementation: the plain
    // message is reported, then the file counts as ended.
    void handleReadException();

    // From now on the bytes read stay in memory, so that restartAs can read
    // the file again from its start (for a look at a file's first bytes).
    void keepReadBytes();
    // The same file read again from its first byte in encoding enc, on this
    // reader's source, which `first` gives up: a compressed file is not
    // unpacked a second time. `first` must have kept its bytes
    // (keepReadBytes) since it was made.
    static std::unique_ptr<FileReader> restartAs(std::unique_ptr<FileReader> first, int enc);

    const std::string fn;
    const int encoding;
    const int Imp; // 0 stream, 1 text file

private:
    FileReader(FileReader& first, int enc);
    void start();
    bool moreInput();
    size_t readBlock();
    bool decodeNext(char32_t& c, size_t& size);
    void skipMark();

    FileOptions options;
    std::unique_ptr<std::istream> in; // the file, or a memory file's bytes (memoryfiles.h)
    std::unique_ptr<UnpackingReader> unpacked; // the source of a compressed file
    std::string buf; // raw bytes read from the file, not yet decoded from bufPos on
    size_t bufPos = 0;
    int64_t consumed = 0;
    bool feof = false;
    bool inputEnded = false; // the file has no bytes beyond buf
    bool ioError = false; // a stream read failed; reported by the next read
    bool failed = false; // handleReadException ran
    bool keepBytes = false; // keepReadBytes: buf holds every byte from the file's start
    // The encoding reads every byte below 128 as that character by itself
    // (ASCII, Windows-1252, UTF-8; not UTF-16).
    bool asciiBytes = false;
    bool pendingValid = false;
    char32_t pending = 0; // a character pushed back by readLine
    size_t pendingSize = 0;
};
