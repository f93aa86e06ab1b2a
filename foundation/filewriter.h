#pragma once

#include "foundation/encodings.h"
#include "foundation/fileoptions.h"
#include "foundation/lostletters.h"
#include "platform/tempfile.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

// A text file written in one of the six encodings; line breaks are CR LF,
// characters the encoding cannot hold become '?' (lostLetters says which).
// With the option fileImpClass 1 an ANSI or ASCII file is written as an
// 8-bit text file (Windows-1252 for both).
//
// Two ways of writing:
// - A whole-file save (FileWriter(fn, enc)) writes a new temporary file
//   beside fn. finish() passes it to the disk and renames it onto fn, so fn
//   holds either its old content or the whole new one, also when the program
//   is killed on the way. A writer destroyed without finish() (an error, an
//   exception on its way) deletes the temporary file and leaves fn alone.
// - A direct writer (FileWriter(fn, fappend, enc)) writes fn itself,
//   appending or from the start: for logs, whose lines are wanted as they
//   come. Its destructor flushes and closes.
// A whole-file save of a name registered in memoryfiles.h writes there
// instead, the new bytes taking the old ones' place at finish().
// Creating the file, and passing text to it (when the buffer of about 1 KB
// fills, flush, finish), raise FileError on failure.
class FileWriter
{
public:
    // enc: an EncodingIndex (outside 0..5 UTF-8). A whole-file save of fn
    // with the encoding's byte-order mark, if it has one.
    FileWriter(const std::string& fn, int enc, const FileOptions& options = fileOptions());
    // A direct writer: overwrites fn, or with fappend and an existing file
    // appends (no second byte-order mark when the file already holds text).
    FileWriter(const std::string& fn, bool fappend, int enc, const FileOptions& options = fileOptions());
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(int v);
    void write(int64_t v);
    // generalNumberText (numbertext.h) with the program's decimal separator
    // ("0.5", "2", "1E20").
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
    void flush(); // passes buffered text to the file (still the temporary one of a whole-file save)
    // Ends the file: a whole-file save is flushed to the disk and renamed
    // onto fn (on failure the temporary file is deleted and fn left alone);
    // a direct file is flushed and closed. Later writes and calls do nothing.
    void finish();
    void close(); // the same as finish()
    // What the text written so far lost to the encoding (US-ASCII and ANSI
    // only), with fn as its file.
    const LostLetters& lostLetters() const
    {
        return lost;
    }

    const std::string fn;
    const int encoding;
    const int Imp; // 0 stream, 1 text file
    const bool durable; // FileOptions::durable

private:
    void openDirect(bool fappend);
    void openTemporary();
    void put(const std::string& utf8);
    void passBytes();
    void writeFailed();

    std::unique_ptr<platform::TempFile> temp; // a whole-file save
    std::ofstream out; // a direct writer
    std::unique_ptr<std::string> memory; // a whole-file save of a memory file (memoryfiles.h)
    std::string pendingBytes; // encoded text not yet passed to the file
    int64_t flushedBytes = 0;
    bool finished = false;
    LostLetters lost;
};
