/*
 * Turns rows of dump values into files: one delimited text file per table, or one workbook with a
 * sheet per table. Both writers take a value's text from dumpValueText. The text writer builds the
 * whole row in a line buffer and sends it to the file createDump opened; the workbook writer
 * passes cells one by one to the document createDumpSet opened. Neither write checks that its
 * target is open, so the calls must follow the order of the protocol.
 */
#include "exchange/dumpwriter.h"

#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/filewriter.h"
#include "foundation/numbertext.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "reports/documenttype.h"
#include "reports/exceldocument.h"
#include "reports/textdocument.h"

std::string dumpValueText(const DumpValue& v)
{
    if (const int* i = std::get_if<int>(&v))
        return std::to_string(*i);
    if (const double* d = std::get_if<double>(&v))
        return generalNumberText(*d, formatSettings().decimalSeparator);
    if (const std::string* s = std::get_if<std::string>(&v))
        return *s;
    return std::string();
}

DumpWriter::~DumpWriter() = default;

void DumpWriter::writeCond(const DumpRow& values, const std::vector<bool>& cond, bool upperc)
{
    if (values.size() != cond.size()) {
        if (DialogForm)
            DialogForm->runFatal("Length of 'values' <> length of 'cond'");
        return;
    }
    DumpRow kept;
    kept.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        if (cond[i])
            kept.push_back(values[i]);
    // A row with no true entry is still written, without values; in a text file that gives an
    // empty line.
    write(kept, upperc);
}

const LostLetters& DumpWriter::lostLetters() const
{
    // Static, so the returned reference stays valid after the call.
    static const LostLetters none;
    return none;
}

// --- text files

CsvDumpWriter::CsvDumpWriter(const std::string& delim, const std::string& sep)
    : delim(delim)
    , sep(sep)
{
}

CsvDumpWriter::~CsvDumpWriter() = default;

void CsvDumpWriter::createDumpSet(const std::string& name, const std::string& extension)
{
    // The encoding is read once per set, so all its tables share one even if the settings change
    // in between.
    enc = theSettings->encImpExp;
    basename = name;
    ext = extension;
}

void CsvDumpWriter::closeDumpSet()
{
}

std::string CsvDumpWriter::tableFileName(const std::string& basename, const std::string& ext, const std::string& name)
{
    // Only ASCII letters are folded, which leaves the bytes of multi-byte letters intact. With
    // basename "/r/club" and ext "csv", "Players" gives "/r/club-players.csv" and ".PAR" gives
    // "/r/club.par".
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    if (!lower.empty() && lower[0] == '.')
        return basename + lower;
    return basename + "-" + lower + "." + ext;
}

void CsvDumpWriter::createDump(const std::string& name)
{
    currentDumpName = tableFileName(basename, ext, name);
    // Lets go of an earlier file before the next is opened; assignment alone would hold both open
    // for a moment.
    f.reset();
    f = std::make_unique<FileWriter>(currentDumpName, encodingOf(enc));
}

void CsvDumpWriter::closeDump()
{
    if (f) {
        f->finish();
        // The losses live in the writer, so they are taken over before it is destroyed.
        lost.merge(f->lostLetters());
    }
    f.reset();
}

const LostLetters& CsvDumpWriter::lostLetters() const
{
    return lost;
}

std::string CsvDumpWriter::field(const std::string& text, const std::string& delim, const std::string& sep)
{
    // A value must come back whole for every reader: the delimiter inside a
    // delimited value is doubled; an undelimited value that would split the
    // row or the line is put between double quotes.
    if (!delim.empty()) {
        if (text.find(delim) == std::string::npos)
            return delim + text + delim;
        std::string out = delim;
        for (size_t pos = 0; pos < text.size();) {
            // The delimiter is matched and skipped as a whole, so it may be longer than one
            // character. With delim " the text a"b becomes "a""b".
            if (text.compare(pos, delim.size(), delim) == 0) {
                out += delim + delim;
                pos += delim.size();
            } else {
                out += text[pos++];
            }
        }
        return out + delim;
    }
    // An empty sep is left out because find would match it at position 0 and quote every value.
    const bool quote
        = (!sep.empty() && text.find(sep) != std::string::npos) || text.find_first_of("\"\r\n") != std::string::npos;
    if (!quote)
        return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void CsvDumpWriter::write(const DumpRow& values, bool upperc)
{
    line.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        std::string text = dumpValueText(values[i]);
        // Comes before field, so letters in delim or sep keep their case.
        if (upperc)
            for (char& c : text)
                if (c >= 'a' && c <= 'z')
                    c = char(c - 'a' + 'A');
        // A text that a spreadsheet program would take for a formula gets an
        // apostrophe, as in the report files; numbers stay numbers.
        if (std::holds_alternative<std::string>(values[i]))
            text = TextDocument::disarmFormula(text);
        if (i > 0)
            line += sep;
        line += field(text, delim, sep);
    }
    f->writeline(line);
}

// --- the workbook

ExcelDumpWriter::ExcelDumpWriter() = default;

// Defined here, where ExcelDocument is a complete type, as unique_ptr needs to delete it.
ExcelDumpWriter::~ExcelDumpWriter() = default;

void ExcelDumpWriter::createDumpSet(const std::string& name, const std::string& extension)
{
    basename = name;
    ext = extension;
    f = std::make_unique<ExcelDocument>(name + "." + extension, true);
}

void ExcelDumpWriter::closeDumpSet()
{
    if (!f)
        return;
    // Moved out first, so f is empty even when close throws, and a second call does nothing.
    std::unique_ptr<ExcelDocument> doc = std::move(f);
    doc->close();
}

void ExcelDumpWriter::createDump(const std::string& name)
{
    f->startPage(name);
    f->startTable(false);
}

void ExcelDumpWriter::closeDump()
{
    f->endTable();
    f->endPage();
}

void ExcelDumpWriter::write(const DumpRow& values, bool)
{
    f->startTableRow();
    for (const DumpValue& v : values) {
        const std::string text = dumpValueText(v);
        double number = 0;
        // The test goes by the text, not the variant's type: a string "12" becomes a number cell
        // just as the integer 12 does.
        const CellAlignment alignment = theTools.testFloat(text, number) ? CellAlignment::Right : CellAlignment::Left;
        f->writeCell(text, int(utf8Length(text)), alignment);
    }
    f->endTableRow();
}
