#include "foundation/xmlwriter.h"

#include "foundation/compression.h"
#include "foundation/datetext.h"
#include "foundation/encodings.h"
#include "foundation/filewriter.h"
#include "foundation/numbertext.h"
#include "foundation/numformat.h"
#include "foundation/textbasics.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// User-visible texts of the writer, kept together so that they can move to
// the text catalogue.
std::string txtValueOutOfRange()
{
    return "Value out of range for ";
}

std::string txtInFile()
{
    return "in file ";
}

constexpr const char* kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";

// The reader takes the end-of-file character as the end of the file wherever
// it stands unescaped. Text the writer does not escape (names, attribute texts, raw lines,
// comments) cannot hold the end-of-file character: it is dropped.
std::string withoutEndOfFile(const std::string& s)
{
    if (s.find(kEndOfFileChar) == std::string::npos)
        return s;
    std::string out = s;
    out.erase(std::remove(out.begin(), out.end(), kEndOfFileChar), out.end());
    return out;
}

// The same appended to out: a file writes thousands of elements, and each
// copy of a name or text costs an allocation.
void appendWithoutEndOfFile(std::string& out, const std::string& s)
{
    for (char c : s)
        if (c != kEndOfFileChar)
            out += c;
}

bool needsEscape(char c)
{
    switch (c) {
    case '"':
    case '%':
    case '<':
    case '>':
    case '\\':
    case '{':
    case '|':
    case '}':
    case kEndOfFileChar:
        return true;
    default:
        return false;
    }
}

// escape(value) appended to out.
void appendEscaped(std::string& out, const std::string& value)
{
    size_t from = 0;
    for (size_t i = 0; i < value.size(); ++i)
        if (needsEscape(value[i])) {
            out.append(value, from, i - from);
            out += '\\';
            from = i;
        }
    out.append(value, from, std::string::npos);
}

// Upper-case hexadecimal of the bits, at least len digits, padded to an even count.
std::string hexText(uint64_t bits, int len)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(bits));
    std::string s = buf;
    if (int(s.size()) < len)
        s.insert(0, size_t(len) - s.size(), '0');
    if (s.size() % 2 != 0)
        s.insert(0, 1, '0');
    return s;
}

// The text of an array: its values joined by '~'.
template <class Array, class Text> std::string joinedArray(const Array& ar, Text text)
{
    std::string s;
    for (size_t i = 0; i < ar.size(); ++i) {
        if (i > 0)
            s += '~';
        s += text(ar[i]);
    }
    return s;
}

} // namespace

XmlWriter::XmlWriter(
    const std::string& filename, int encoding, const std::string& tmpfile, bool structured, const FileOptions& options)
    : filename(filename)
    , fileEnc(encoding)
    , tmpfile(tmpfile)
    , compress(isCompressedFile(filename))
    , structured(structured)
    , options(options)
    , SavedDecimalSeparator(formatSettings().decimalSeparator)
{
    formatSettings().decimalSeparator = '.';
    elementCase = options.upperCaseElements ? 2 : 0;
    try {
        const std::filesystem::path folder = std::filesystem::path(filename).parent_path();
        if (!folder.empty()) {
            // A folder that cannot be made shows up as the open error below.
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
        }
        f = std::make_unique<FileWriter>(compress ? tmpfile : filename, encodingOf(encoding), options);
        put("<?xml version=\"1.0\" encoding=\"" + xmlEncodingName(encoding, options) + "\" ?>");
        newline();
    } catch (...) {
        formatSettings().decimalSeparator = SavedDecimalSeparator;
        throw;
    }
}

XmlWriter::~XmlWriter()
{
    if (finished)
        return;
    // Never finished (an error or an exception on its way): the temporary
    // file goes with the FileWriter and the target keeps its old content.
    f.reset();
    formatSettings().decimalSeparator = SavedDecimalSeparator;
}

void XmlWriter::finish()
{
    if (finished)
        return;
    finished = true;
    // The separator goes back whatever happens below.
    struct Restore
    {
        char saved;
        ~Restore()
        {
            formatSettings().decimalSeparator = saved;
        }
    } restore { SavedDecimalSeparator };

    tags.clear();
    nrtags = 0;
    indent = 0;
    newline();
    passStaged();
    std::unique_ptr<FileWriter> file = std::move(f);
    file->finish();
    file.reset();
    if (compress) {
        struct RemoveTemporary
        {
            const std::string& name;
            ~RemoveTemporary()
            {
                std::error_code ec;
                std::filesystem::remove(name, ec);
            }
        } removeTemporary { tmpfile };
        Compressor(tmpfile, filename).compress();
    }
}

// Text is gathered into large pieces before it goes to the file, whose own
// buffer is small: a dump of thousands of players writes millions of lines.
constexpr size_t kStagedBytes = 64 * 1024;

void XmlWriter::put(const std::string& s)
{
    if (!f)
        return;
    staged += s;
    if (staged.size() >= kStagedBytes)
        passStaged();
}

void XmlWriter::passStaged()
{
    if (f && !staged.empty())
        f->write(staged);
    staged.clear();
}

void XmlWriter::newline()
{
    put("\r\n");
    tagcount = 0;
}

void XmlWriter::adjustTag(std::string& tag) const
{
    if (tag.find(kEndOfFileChar) != std::string::npos)
        tag.erase(std::remove(tag.begin(), tag.end(), kEndOfFileChar), tag.end());
    if (elementCase == 2)
        tag = upperAscii(tag);
}

void XmlWriter::writetagstart(const std::string& tag)
{
    writetagstart(tag, std::string());
}

void XmlWriter::writetagstart(const std::string& tag, const std::string& attr)
{
    std::string name = tag;
    adjustTag(name);
    if (structured)
        put(std::string(size_t(indent), ' '));
    put("<" + name + (attr.empty() ? std::string() : " " + withoutEndOfFile(attr)) + ">");
    if (structured)
        newline();
    indent += 2;
    tags.push_back(name);
    nrtags += 1;
}

void XmlWriter::writetagend()
{
    if (tags.empty())
        return; // unbalanced calls are the caller's fault; never read past the stack
    indent -= 2;
    if (structured && indent > 0)
        put(std::string(size_t(indent), ' '));
    put("</" + tags.back() + ">");
    if (structured)
        newline();
    tags.pop_back();
    nrtags -= 1;
}

void XmlWriter::writetag(std::string_view tag, const std::string& value)
{
    writetag(tag, value, std::string());
}

void XmlWriter::writetag(std::string_view tag, const std::string& value, const std::string& attr)
{
    // The line goes straight into the staged text: dumps write millions of
    // them. A name needs its own copy only when it is changed.
    std::string_view name = tag;
    if (elementCase == 2 || tag.find(kEndOfFileChar) != std::string_view::npos) {
        nameBuffer = tag;
        adjustTag(nameBuffer);
        name = nameBuffer;
    }
    tagcount += 1;
    const bool breakLine = structured || tagcount >= options.taglim;
    if (f) {
        std::string& line = staged;
        if (structured)
            line.append(size_t(indent), ' ');
        line += '<';
        line += name;
        if (!value.empty() || !options.writeCompactTags) {
            if (!attr.empty()) {
                line += ' ';
                appendWithoutEndOfFile(line, attr);
            }
            line += '>';
            appendElementText(line, value);
            line += "</";
            line += name;
            line += '>';
        } else {
            line += "/>";
        }
        if (breakLine)
            line += "\r\n";
        if (staged.size() >= kStagedBytes)
            passStaged();
    }
    if (breakLine)
        tagcount = 0;
}

std::string XmlWriter::escape(const std::string& value)
{
    // Multi-byte UTF-8 sequences never contain the escaped ASCII characters,
    // so working on bytes leaves every character above 255 unchanged. An
    // escaped 26 is read back as the character, not as the end of the file.
    std::string out;
    out.reserve(value.size() + 8);
    appendEscaped(out, value);
    return out;
}

std::string XmlWriter::standardEscape(const std::string& value, bool attribute)
{
    // Most texts hold nothing to escape.
    bool plain = true;
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '&' || c == '<' || c == '>' || (attribute && c == '"')) {
            plain = false;
            break;
        }
    }
    if (plain)
        return value;
    std::string out;
    out.reserve(value.size() + 8);
    for (char c : value) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        case '\n':
            out += attribute ? "&#10;" : "\n";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
            break;
        }
    }
    return out;
}

std::string XmlWriter::elementText(const std::string& value) const
{
    std::string out;
    appendElementText(out, value);
    return out;
}

void XmlWriter::appendElementText(std::string& out, const std::string& value) const
{
    if (!options.standardXmlEscapes) {
        appendEscaped(out, value);
        return;
    }
    const std::string text = standardEscape(value, false);
    const int enc = encodingOf(fileEnc);
    if (enc != encAscii && enc != encAnsi) {
        out += text;
        return;
    }
    // A character the file's 8-bit encoding has no byte for goes in as a
    // character reference, which every XML reader turns back into it.
    for (size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            out += text[pos++];
            continue;
        }
        const size_t from = pos;
        const char32_t c = nextUtf8(text, pos);
        if (enc == encAnsi && unicodeToCp1252(c) >= 0)
            out.append(text, from, pos - from);
        else
            out += "&#x" + hexText(c, 1) + ";";
    }
}

void XmlWriter::writeData(const std::string& value)
{
    put(elementText(value));
}

void XmlWriter::writeraw(const std::string& s)
{
    put(withoutEndOfFile(s));
    newline();
}

void XmlWriter::writeXmlComment(const std::string& s)
{
    put("<!--" + withoutEndOfFile(s) + "-->");
}

void XmlWriter::writeCharTag(std::string_view tag, char32_t value)
{
    std::string s;
    appendUtf8(s, value);
    writetag(tag, s);
}

void XmlWriter::writeStringTag(std::string_view tag, const std::string& value)
{
    writetag(tag, "\"" + value + "\"");
}

void XmlWriter::writeBoolTag(std::string_view tag, bool value)
{
    writetag(tag, value ? "1" : "0");
}

void XmlWriter::writeIntTag(std::string_view tag, int value)
{
    writetag(tag, std::to_string(value));
}

void XmlWriter::writeInt64Tag(std::string_view tag, int64_t value)
{
    writetag(tag, std::to_string(value));
}

void XmlWriter::writeHexTag(std::string_view tag, int value, int len)
{
    writetag(tag, hexText(static_cast<uint32_t>(value), len));
}

void XmlWriter::writeHex64Tag(std::string_view tag, int64_t value, int len)
{
    writetag(tag, hexText(static_cast<uint64_t>(value), len));
}

std::string XmlWriter::realText(double value)
{
    return generalNumberText(value, '.');
}

void XmlWriter::writeRealTag(std::string_view tag, double value)
{
    writetag(tag, realText(value));
}

void XmlWriter::writeDateTag(std::string_view tag, DateTime value, const std::string& format)
{
    writetag(tag, dateToString(value, format));
}

void XmlWriter::writeEnumTag(std::string_view tag, int value, int range)
{
    writeEnumTag(tag, value, 0, range);
}

void XmlWriter::writeEnumTag(std::string_view tag, int value, int rangeStart, int rangeEnd)
{
    if (value < rangeStart || value >= rangeEnd)
        reportFileProblem(options, FileReport::Plain,
            txtValueOutOfRange() + std::string(tag) + ": " + std::to_string(value) + "\n" + txtInFile() + "\""
                + filename + "\"");
    writetag(tag, std::to_string(value));
}

void XmlWriter::writeIntArray(std::string_view tag, const IntArray& ar)
{
    writetag(tag, joinedArray(ar, [](int v) { return std::to_string(v); }));
}

void XmlWriter::writeRealArray(std::string_view tag, const RealArray& ar)
{
    writetag(tag, joinedArray(ar, realText));
}

std::string XmlWriter::startAttr(const std::string& sloc, bool sabsl) const
{
    std::string location = sloc;
    if (sabsl)
        location += " " + fileUrl(options.programPath + "/" + sloc);
    return std::string("xmlns:xsi=\"") + kSchemaInstance + "\" xsi:noNamespaceSchemaLocation=\"" + location + "\"";
}
