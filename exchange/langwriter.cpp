/*
 * Turns typed values into text and gathers the output for one file, leaving the form of keys,
 * strings and brackets to the derived writers. The typed write methods format their value and pass
 * it to the virtual writeKey or writeStringKey. Text then collects in staged and reaches the
 * FileWriter in large pieces, the last of them in finish(). Layout rests on indent, atStart and
 * needComma, which lead() turns into the text before an item.
 */
#include "exchange/langwriter.h"

#include "foundation/datetext.h"
#include "foundation/encodings.h"
#include "foundation/filewriter.h"
#include "foundation/numbertext.h"
#include "foundation/textbasics.h"

#include <filesystem>
#include <system_error>

LangWriter::LangWriter(const std::string& filename, int encoding, bool upperc)
    : filename(filename)
    , upperc(upperc)
{
    // The folder has to exist before FileWriter is constructed, so f is made in the body and not
    // in the initializer list. A bare file name has an empty parent path and needs no folder.
    const std::filesystem::path folder = std::filesystem::path(filename).parent_path();
    if (!folder.empty()) {
        // A folder that cannot be made shows up as the open error below.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    }
    f = std::make_unique<FileWriter>(filename, encodingOf(encoding));
}

// Defined here because unique_ptr needs the complete FileWriter, which the header only declares.
// Text still in staged is dropped.
LangWriter::~LangWriter() = default;

void LangWriter::finish()
{
    // The staged rest must reach f before f closes the file, so an override has to write its
    // closing text before calling this.
    passStaged();
    f->finish();
}

// Text is gathered into large pieces before it goes to the file, whose own
// buffer is small: a dump of thousands of players writes millions of items.
constexpr size_t kStagedBytes = 64 * 1024;

void LangWriter::write(const std::string& s)
{
    staged += s;
    if (staged.size() >= kStagedBytes)
        passStaged();
}

void LangWriter::passStaged()
{
    if (!staged.empty())
        f->write(staged);
    staged.clear();
}

const LostLetters& LangWriter::lostLetters() const
{
    // Staged text has not been encoded yet, so before finish() its losses are missing here.
    return f->lostLetters();
}

int LangWriter::encoding() const
{
    return f->encoding;
}

void LangWriter::writeline()
{
    write("\r\n");
}

void LangWriter::writeline(const std::string& s)
{
    write(s);
    write("\r\n");
}

void LangWriter::writeRaw(const std::string& value)
{
    // Bypasses lead(): no comma, line break or indentation is added, and the layout state stays as
    // it was.
    write(value);
}

void LangWriter::writeCharKey(const std::string& key, char32_t value)
{
    std::string s;
    appendUtf8(s, value);
    writeStringKey(key, s);
}

void LangWriter::writeBoolKey(const std::string& key, bool value)
{
    writeKey(key, value ? "true" : "false");
}

void LangWriter::writeIntKey(const std::string& key, int value)
{
    writeKey(key, std::to_string(value));
}

void LangWriter::writeInt64Key(const std::string& key, int64_t value)
{
    writeKey(key, std::to_string(value));
}

void LangWriter::writeRealKey(const std::string& key, double value)
{
    writeKey(key, generalNumberText(value, '.'));
}

void LangWriter::writeDateKey(const std::string& key, DateTime value, const std::string& format)
{
    writeStringKey(key, dateToString(value, format));
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Moves i past a run of digits; false when there is none.
bool digits(const std::string& s, size_t& i)
{
    const size_t start = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i > start;
}

} // namespace

bool LangWriter::isJsonNumber(const std::string& value)
{
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    size_t i = 0;
    if (i < value.size() && value[i] == '-')
        ++i;
    // A leading zero stands alone: "007" stops at i = 1 and fails the final length check, while
    // "0.5" goes on to the fraction.
    if (i < value.size() && value[i] == '0')
        ++i;
    else if (i >= value.size() || !digits(value, i))
        return false;
    if (i < value.size() && value[i] == '.' && !digits(value, ++i))
        return false;
    if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
        ++i;
        if (i < value.size() && (value[i] == '+' || value[i] == '-'))
            ++i;
        if (!digits(value, i))
            return false;
    }
    return i == value.size();
}

void LangWriter::writeNumberKey(const std::string& key, const std::string& value)
{
    if (isJsonNumber(value))
        writeKey(key, value);
    else
        writeStringKey(key, value);
}

void LangWriter::appendKey(std::string& line, const std::string& key) const
{
    line += '"';
    line += upperc ? upperAscii(key) : key;
    line += '"';
}

std::string& LangWriter::lead()
{
    std::string& line = lineBuffer;
    line.clear();
    // With needComma set, atStart false and indent 2, the line begins with ",", CR LF and four
    // blanks.
    if (needComma)
        line += ',';
    needComma = false;
    if (!atStart)
        line += "\r\n";
    line.append(size_t(indent) * 2, ' ');
    return line;
}
