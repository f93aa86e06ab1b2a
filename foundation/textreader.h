#pragma once

#include "foundation/filereader.h"

#include <string>

// Reader of the program's token files (language, hint and custom-text files,
// country-name translations): every value stands between '<' and '>', the
// rest is ignored. Inside a field tabs and line breaks count as blanks, runs
// of blanks shrink to one (none at the start; one before the '>' stays) and
// a backslash escapes the next character: \h '-', \n line feed, \r carriage
// return, \t tab, \z the character 26, any other character itself (\> \< \\).
// A missing file reads as empty; read errors are handled by FileReader. A
// field or line keeps at most the option maxTokenBytes bytes; the rest of a
// longer one is read past.
class TextReader
{
public:
    // enc: an EncodingIndex chosen by the caller (detected or from the settings).
    TextReader(const std::string& fn, int enc, const FileOptions& options = fileOptions());

    char32_t readchar(); // the next character; 26 at the end of the file
    // The characters up to and including the next line feed or the end of
    // the file, keeping only those with codes above 31.
    std::string readline();
    std::string readString(); // the next field; empty when no field is left
    int readint(); // the next field as an integer, 0 when it is none
    double readfloat(); // the next field with ',' or '.' as decimal point, 0 when no number
    bool endOfFile() const;

    const std::string filename;

private:
    FileReader f;
    size_t maxTokenBytes;
};
