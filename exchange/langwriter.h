#pragma once

#include "foundation/datetime.h"
#include "foundation/lostletters.h"
#include "foundation/numformat.h"

#include <cstdint>
#include <memory>
#include <string>

class FileWriter;

// A writer of a tree of named values (objects, arrays, keyed scalars) into
// one text file: the base of JsonWriter (a JSON document) and PhpWriter (a
// PHP class whose method returns the tree as nested arrays). The writers take
// keys and values already formatted and decide layout, punctuation, quoting
// and escaping; they know nothing of competitions.
//
// Life: the constructor creates the file's folder when missing and the file
// (a whole-file save of FileWriter: the text goes to a temporary file beside
// it), then any well-nested sequence of the write operations (not checked),
// then finish(), which writes what closes the file (the PHP tail) and puts
// the file in place. A writer destroyed without finish() (an error on its
// way) deletes what it wrote and leaves an older file of that name as it
// was. While a writer lives the process-wide decimal separator is '.'; it is
// put back when the writer goes, on every way out. Creating and writing raise
// FileError; lines end in CR LF.
class LangWriter
{
public:
    // encoding: one of the program's encoding codes 0..5 (encodingOf);
    // upperc: keys with the letters a to z in upper case (values keep theirs).
    LangWriter(const std::string& filename, int encoding, bool upperc);
    virtual ~LangWriter();
    LangWriter(const LangWriter&) = delete;
    LangWriter& operator=(const LangWriter&) = delete;

    // Ends the file and puts it in place (free); later calls do nothing.
    virtual void finish();
    // What the file's encoding (ASCII or ANSI) had no byte for and wrote as
    // "?"; complete after finish().
    const LostLetters& lostLetters() const;
    int encoding() const; // the file's EncodingIndex

    // An empty key writes the object or array without a key (an item of an
    // array, or the root).
    virtual void writeObjectStart(const std::string& key) = 0;
    virtual void writeObjectEnd() = 0;
    virtual void writeArrayStart(const std::string& key) = 0;
    virtual void writeArrayEnd() = 0;
    // value as it stands (a number, true or false, or a quoted string).
    virtual void writeKey(const std::string& key, const std::string& value) = 0;
    // value quoted and escaped for the writer's language.
    virtual void writeStringKey(const std::string& key, const std::string& value) = 0;

    // Each goes through writeKey or writeStringKey.
    void writeCharKey(const std::string& key, char32_t value);
    void writeBoolKey(const std::string& key, bool value); // true, false
    void writeIntKey(const std::string& key, int value);
    void writeInt64Key(const std::string& key, int64_t value);
    // The general number format with '.': "0.5", "2", "1E20".
    void writeRealKey(const std::string& key, double value);
    // The date in format (dateToString) as a string.
    void writeDateKey(const std::string& key, DateTime value, const std::string& format);
    // A number already formatted (a column text): bare when it reads as a
    // number of JSON's syntax, which PHP reads the same; any other text,
    // the empty one included, as a string, so that the file stays valid.
    void writeNumberKey(const std::string& key, const std::string& value);
    static bool isJsonNumber(const std::string& value);

    void writeRaw(const std::string& value); // unchanged

    const std::string filename;

protected:
    void write(const std::string& s);
    void writeline();
    void writeline(const std::string& s);

    // The key in quotes, upper case with upperc (kfmt).
    void appendKey(std::string& line, const std::string& key) const;
    // What goes before an item: the comma due after the previous item, the
    // line break (not before the first item of a level) and the indentation.
    // Returns the line buffer, which the item completes.
    std::string& lead();

    int indent = 0; // nesting depth; one level is two blanks
    std::string lineBuffer; // the item being written, kept for its capacity
    bool atStart = true; // nothing written at this level yet
    bool needComma = false;
    const bool upperc;

private:
    void passStaged();

    DecimalSeparatorGuard separator { '.' };
    std::unique_ptr<FileWriter> f;
    std::string staged; // text not yet handed to f
};
