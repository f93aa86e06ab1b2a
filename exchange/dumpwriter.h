#pragma once

#include "foundation/lostletters.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

class ExcelDocument;
class FileWriter;

// One value of a row of the plain dump: empty, an integer, a real or a text.
using DumpValue = std::variant<std::monostate, int, double, std::string>;
using DumpRow = std::vector<DumpValue>;

// The text of a value: integers in plain decimal, reals in the general
// format (at most 15 significant digits) with the process-wide decimal
// separator, texts as they are, the empty value as the empty text.
std::string dumpValueText(const DumpValue& v);

// Where the tables of a plain dump go, one writer per dump set. The tables
// hand each row over as values and never know the kind of writer.
//
// Protocol: createDumpSet once; per table createDump, one write (or
// writeCond) per row, closeDump; closeDumpSet once. Errors of the file
// system raise FileError to the caller.
class DumpWriter
{
public:
    virtual ~DumpWriter();

    // name: the full path of the set without extension; ext without the dot.
    virtual void createDumpSet(const std::string& name, const std::string& ext) = 0;
    virtual void closeDumpSet() = 0;
    virtual void createDump(const std::string& name) = 0;
    virtual void closeDump() = 0;
    // One row; upperc upper-cases the ASCII letters (text files only).
    virtual void write(const DumpRow& values, bool upperc) = 0;

    // The values whose cond entry is true, in their order, as one row.
    // Arrays of different length show a fatal error and write nothing.
    void writeCond(const DumpRow& values, const std::vector<bool>& cond, bool upperc);
    // What the tables closed so far lost to an 8-bit encoding (LostLetters);
    // nothing for a writer that keeps every letter.
    virtual const LostLetters& lostLetters() const;

    std::string basename;
    std::string ext;
    std::string currentDumpName; // the file of the table being written (text files only)
};

// One delimited text file per table ("CSV" and "TXT"), in the settings'
// import and export encoding, lines ending in CR LF. The file of a table is
// basename "-" its lower-cased name "." ext; a name beginning with "." is
// appended to basename as it is (".par" gives basename ".par").
//
// Every value stands between delim and delim, values are separated by sep.
// A value is written so that a reader that knows delim and sep gets it back:
// with a delimiter, a delimiter inside the value is doubled; without one, a
// value that holds sep, a double quote or a line break is put between double
// quotes with its double quotes doubled (RFC 4180). A text value that a
// spreadsheet program would read as a formula (it begins with =, +, - or @
// and is no number) is written with an apostrophe before it, as the report
// files do; numbers are written as they are.
class CsvDumpWriter : public DumpWriter
{
public:
    CsvDumpWriter(const std::string& delim, const std::string& sep);
    ~CsvDumpWriter() override;

    void createDumpSet(const std::string& name, const std::string& ext) override;
    void closeDumpSet() override;
    void createDump(const std::string& name) override;
    void closeDump() override;
    void write(const DumpRow& values, bool upperc) override;
    const LostLetters& lostLetters() const override;

    // The file name of table name in the set basename with extension ext.
    static std::string tableFileName(const std::string& basename, const std::string& ext, const std::string& name);
    // One value as it goes between two separators.
    static std::string field(const std::string& text, const std::string& delim, const std::string& sep);

private:
    std::unique_ptr<FileWriter> f;
    int enc = 0;
    const std::string delim;
    const std::string sep;
    std::string line; // the row being built
    LostLetters lost; // of the tables closed
};

// One workbook ("XLSX") with one sheet per table, named by the document's
// sheet-name rule (".par" becomes "_par"). A value whose text reads as a
// number becomes a numeric cell, every other a text cell (never a formula).
// The workbook is written at closeDumpSet.
class ExcelDumpWriter : public DumpWriter
{
public:
    ExcelDumpWriter();
    ~ExcelDumpWriter() override;

    void createDumpSet(const std::string& name, const std::string& ext) override;
    void closeDumpSet() override;
    void createDump(const std::string& name) override;
    void closeDump() override;
    void write(const DumpRow& values, bool upperc) override;

private:
    std::unique_ptr<ExcelDocument> f;
};
