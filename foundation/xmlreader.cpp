#include "xmlreader.h"

#include "compression.h"
#include "dialogform.h"
#include "encodings.h"
#include "filereader.h"
#include "logfile.h"
#include "settings.h"
#include "tools.h"

#include <charconv>
#include <filesystem>
#include <limits>

namespace {

// User-visible texts of the reader, kept together so that they can move to
// the text catalogue.
std::string txtXmlError()
{
    return "XML error";
}

std::string txtNesting(const std::string& found, const std::string& expected, const std::string& file)
{
    return "Close element \"" + found + "\" found where \"" + expected + "\" was expected in file " + file;
}

std::string txtUnknownElement(const std::string& tag, const std::string& file)
{
    return "Unknown element <" + tag + "> ignored in \"" + file + "\".";
}

std::string txtOutOfRange(const std::string& tag, const std::string& text, const std::string& file)
{
    return "Value out of range for <" + tag + ">: " + text + " in \"" + file + "\". Value ignored.";
}

std::string txtBadReal(const std::string& tag, const std::string& text, const std::string& file)
{
    return "Invalid number for <" + tag + ">: " + text + " in \"" + file + "\". Value 0 used.";
}

// The scanner's end-of-file character; a 26 in the file ends it the same way.
constexpr char32_t kEnd = 26;

bool isNameChar(char32_t c)
{
    return c == '$' || c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == '@'
        || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z');
}

bool isWhite(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string trimmed(const std::string& s)
{
    size_t b = 0;
    size_t e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

bool sameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hexadecimal digits only, their value within `bits` bits (leading zeros free).
bool parseHexDigits(const std::string& s, size_t from, int bits, uint64_t& value)
{
    if (from >= s.size())
        return false;
    const uint64_t limit = bits == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t(1) << bits) - 1;
    value = 0;
    for (size_t i = from; i < s.size(); ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0 || value > (limit >> 4))
            return false;
        value = (value << 4) | uint64_t(d);
    }
    return true;
}

// An integer as the program's files hold it: optional blanks and sign, then
// decimal digits, or hexadecimal after '$' or "0x". Hexadecimal takes all
// `bits` bits (so FFFFFFFF is -1 in 32 bits); decimal must lie in range.
bool parseInteger(const std::string& text, int bits, int64_t& out)
{
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    uint64_t magnitude = 0;
    if (i < text.size() && text[i] == '$') {
        if (!parseHexDigits(text, i + 1, bits, magnitude))
            return false;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        if (!parseHexDigits(text, i + 2, bits, magnitude))
            return false;
    } else {
        if (i >= text.size())
            return false;
        const uint64_t limit = bits == 64 ? uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0)
                                          : uint64_t(std::numeric_limits<int32_t>::max()) + (negative ? 1 : 0);
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c < '0' || c > '9')
                return false;
            magnitude = magnitude * 10 + uint64_t(c - '0');
            if (magnitude > limit)
                return false;
        }
        out = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
        return true;
    }
    // Hexadecimal: the bits as a two's complement value of that width.
    int64_t v = bits == 64 ? int64_t(magnitude) : int64_t(int32_t(uint32_t(magnitude)));
    out = negative ? int64_t(0 - uint64_t(v)) : v;
    if (bits == 32)
        out = int32_t(uint32_t(uint64_t(out)));
    return true;
}

int64_t integerOr0(const std::string& text, int bits)
{
    int64_t v = 0;
    return parseInteger(text, bits, v) ? v : 0;
}

// A real with ',' or '.' as its decimal separator, in plain or exponent form.
bool parseReal(const std::string& text, double& value)
{
    std::string s = text;
    for (char& c : s)
        if (c == ',')
            c = '.';
    size_t start = 0;
    if (!s.empty() && s[0] == '+')
        start = 1;
    const size_t first = start < s.size() && s[start] == '-' ? start + 1 : start;
    // Only digits or a point may begin the number (no "inf" or "nan").
    if (first >= s.size() || !((s[first] >= '0' && s[first] <= '9') || s[first] == '.'))
        return false;
    double v = 0;
    const char* begin = s.data() + start;
    const char* end = s.data() + s.size();
    const auto result = std::from_chars(begin, end, v, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    value = v;
    return true;
}

} // namespace

XmlReader::XmlReader(const std::string& filename, const std::string& tmpfile, int enc)
    : filename(filename)
    , tmpfile(tmpfile)
    , compress(isCompressedFile(filename))
{
    std::string source = filename;
    if (compress) {
        Compressor(tmpfile, filename).decompress();
        source = tmpfile;
    }
    try {
        fileEnc = enc >= 0 ? encodingOf(enc) : fileEncoding(source);
        f = std::make_unique<FileReader>(source, fileEnc, true);
        clearElems();
        scanstatus = 0;
        scanch = 0;
        scanchar();
        // A mark the file layer left (a UTF-8 file read as UTF-8 without mark).
        if (scanch == 0xFEFF)
            scanchar();
        scan();
        while (scansym == XML_PI || scansym == XML_DECL)
            scan();
    } catch (...) {
        f.reset();
        if (compress) {
            std::error_code ec;
            std::filesystem::remove(tmpfile, ec);
        }
        throw;
    }
}

XmlReader::~XmlReader()
{
    f.reset();
    if (compress) {
        std::error_code ec;
        std::filesystem::remove(tmpfile, ec);
    }
}

int XmlReader::fileEncoding(const std::string& fn)
{
    // The marks are read as ANSI characters, whose code points equal the bytes.
    f = std::make_unique<FileReader>(fn, encAnsi, true);
    scanch = 0;
    scanchar();
    int index = encUtf8;
    bool marked = false;
    if (scanch == 0xEF) {
        scanchar();
        if (scanch == 0xBB) {
            scanchar();
            marked = scanch == 0xBF;
        }
    } else if (scanch == 0xFE) {
        scanchar();
        marked = scanch == 0xFF;
        index = encUtf16BE;
    } else if (scanch == 0xFF) {
        scanchar();
        marked = scanch == 0xFE;
        index = encUtf16LE;
    }
    if (!marked) {
        index = encUtf8;
        scanActual();
        if (scansym == XML_PI) {
            for (size_t i = 0; i < attrlist.size(); ++i)
                if (sameText(attrlist[i], "encoding"))
                    index = encodingIndexOf(vallist[i]);
        }
    }
    f.reset();
    attrlist.clear();
    vallist.clear();
    scansym = XML_EOF;
    scanval.clear();
    scanstatus = 0;
    return encodingOf(index);
}

char32_t XmlReader::scanFromFile()
{
    if (!f || f->endOfStream())
        return kEnd;
    const char32_t c = f->read();
    if (c == 0 && f->endOfStream())
        return kEnd;
    return c;
}

void XmlReader::scanchar()
{
    // The end stays the end: nothing after a 26 is read.
    if (scanch != kEnd)
        scanch = scanFromFile();
}

void XmlReader::skipwhite()
{
    while (isWhite(scanch))
        scanchar();
}

int XmlReader::scan()
{
    attrlist.clear();
    vallist.clear();
    if (scanstatus == 10) {
        scansym = XML_TEXT;
        scanval.clear();
        scanstatus = 11;
        return scansym;
    }
    if (scanstatus == 11) {
        scansym = XML_END;
        scanval = fulltag;
        scanstatus = 0;
    } else {
        scanActual();
    }
    if (scansym == XML_START)
        pushElem(scanval);
    else if (scansym == XML_END)
        popElem();
    return scansym;
}

void XmlReader::scanActual()
{
    for (;;) {
        skipwhite();
        attrlist.clear();
        vallist.clear();
        if (scanch == kEnd) {
            scansym = XML_EOF;
            scanval.clear();
            return;
        }
        if (scanch == '<') {
            scanTag();
            return;
        }
        if (scanch == '>') {
            // A stray '>' (the writer escapes it in text): drop it and go on.
            scanchar();
            continue;
        }
        scanText();
        return;
    }
}

void XmlReader::scanText()
{
    std::string value;
    while (scanch != '<' && scanch != '>' && scanch != kEnd) {
        if (scanch == '\\') {
            scanchar();
            if (scanch == kEnd)
                break;
        }
        appendUtf8(value, scanch);
        scanchar();
    }
    scansym = XML_TEXT;
    scanval = trimmed(value);
}

std::string XmlReader::scanName()
{
    std::string name;
    while (isNameChar(scanch)) {
        name += char(scanch);
        scanchar();
    }
    return name;
}

std::string XmlReader::scanQuoted()
{
    std::string value;
    scanchar();
    while (scanch != '"' && scanch != kEnd) {
        if (scanch == '\\') {
            scanchar();
            if (scanch == kEnd)
                break;
        }
        appendUtf8(value, scanch);
        scanchar();
    }
    if (scanch == '"')
        scanchar();
    return value;
}

void XmlReader::scanAttribute()
{
    const std::string name = scanName();
    skipwhite();
    std::string value;
    if (scanch == '=') {
        scanchar();
        skipwhite();
        value = scanch == '"' ? scanQuoted() : scanName();
    }
    saveAttr(name, value);
}

void XmlReader::scanTag()
{
    scanchar();
    skipwhite();
    int kind = XML_START;
    if (scanch == '/')
        kind = XML_END;
    else if (scanch == '?')
        kind = XML_PI;
    else if (scanch == '!')
        kind = XML_DECL;
    if (kind != XML_START) {
        scanchar();
        skipwhite();
    }
    scanval = scanName();
    bool selfClosing = false;
    for (;;) {
        skipwhite();
        if (scanch == '>' || scanch == kEnd)
            break;
        if (scanch == '/') {
            // In an end tag or a declaration a '/' is consumed and ignored.
            scanchar();
            if (kind == XML_START)
                selfClosing = true;
            continue;
        }
        if (isNameChar(scanch))
            scanAttribute();
        else
            scanchar();  // cannot start an attribute, such as the '?' of "?>"
    }
    if (scanch == '>')
        scanchar();
    scansym = kind;
    if (selfClosing) {
        scanstatus = 10;
        fulltag = scanval;
    }
}

void XmlReader::saveAttr(const std::string& name, const std::string& value)
{
    attrlist.push_back(name);
    vallist.push_back(value);
}

void XmlReader::pushElem(const std::string& name)
{
    elems.push_back(name);
    nrElems = int(elems.size());
}

void XmlReader::popElem()
{
    std::string expected = "*EMPTY*";
    if (!elems.empty()) {
        expected = elems.back();
        elems.pop_back();
    }
    nrElems = int(elems.size());
    if (expected != scanval)
        log(txtNesting(scanval, expected, filename));
}

void XmlReader::clearElems()
{
    elems.clear();
    nrElems = 0;
}

bool XmlReader::isval(const std::string& s) const
{
    return sameText(scanval, s);
}

char32_t XmlReader::firstChar() const
{
    if (scanval.empty())
        return U' ';
    size_t pos = 0;
    return nextUtf8(scanval, pos);
}

void XmlReader::getTag(std::string& value)
{
    value.clear();
    scan();
    if (scansym == XML_TEXT) {
        value = scanval;
        scan();
    }
    if (scansym == XML_END)
        scan();
}

void XmlReader::getCharTag(char32_t& value)
{
    std::string s;
    getTag(s);
    size_t pos = 0;
    value = s.empty() ? U' ' : nextUtf8(s, pos);
}

void XmlReader::getStringTag(std::string& value)
{
    getTag(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
}

void XmlReader::getBoolTag(bool& value)
{
    std::string s;
    getTag(s);
    value = integerOr0(s, 32) != 0;
}

void XmlReader::getIntTag(int& value)
{
    std::string s;
    getTag(s);
    value = int(integerOr0(s, 32));
}

void XmlReader::getInt64Tag(int64_t& value)
{
    std::string s;
    getTag(s);
    value = integerOr0(s, 64);
}

void XmlReader::getHexTag(int& value)
{
    std::string s;
    getTag(s);
    s = trimmed(s);
    size_t from = 0;
    while (from < s.size() && (s[from] == '#' || s[from] == '$' || s[from] == '&'))
        ++from;
    uint64_t bits = 0;
    value = parseHexDigits(s, from, 32, bits) ? int(int32_t(uint32_t(bits))) : 0;
}

void XmlReader::getHex64Tag(int64_t& value)
{
    std::string s;
    getTag(s);
    s = trimmed(s);
    size_t from = 0;
    while (from < s.size() && (s[from] == '#' || s[from] == '$' || s[from] == '&'))
        ++from;
    uint64_t bits = 0;
    value = parseHexDigits(s, from, 64, bits) ? int64_t(bits) : 0;
}

void XmlReader::getRealTag(double& value)
{
    const std::string tag = scanval;
    std::string s;
    getTag(s);
    value = 0;
    if (s.empty())
        return;
    // A damaged number must not abort reading the whole file: it reads as 0.
    if (!parseReal(s, value)) {
        value = 0;
        log(txtBadReal(tag, s, filename));
    }
}

void XmlReader::getDateTag(DateTime& value, const std::string& format)
{
    std::string s;
    getTag(s);
    value = theTools.StringToDate(s, format);
}

void XmlReader::getEnumTag(int& value, int range)
{
    getEnumTag(value, 0, range);
}

void XmlReader::getEnumTag(int& value, int rangeStart, int rangeEnd)
{
    const std::string tag = scanval;
    std::string s;
    getTag(s);
    const int v = int(integerOr0(s, 32));
    if (v >= rangeStart && v < rangeEnd)
        value = v;
    else
        log(txtOutOfRange(tag, s, filename));
}

void XmlReader::getIntArray(IntArray& ar)
{
    std::string s;
    getTag(s);
    ar.clear();
    if (s.empty())
        return;
    size_t start = 0;
    for (;;) {
        const size_t sep = s.find('~', start);
        ar.push_back(int(integerOr0(s.substr(start, sep - start), 32)));
        if (sep == std::string::npos)
            break;
        start = sep + 1;
    }
}

void XmlReader::getRealArray(RealArray& ar)
{
    std::string s;
    getTag(s);
    ar.clear();
    if (s.empty())
        return;
    size_t start = 0;
    for (;;) {
        const size_t sep = s.find('~', start);
        ar.push_back(theTools.str2float(s.substr(start, sep - start), 0));
        if (sep == std::string::npos)
            break;
        start = sep + 1;
    }
}

bool XmlReader::getBool()
{
    bool b = false;
    getBoolTag(b);
    return b;
}

int XmlReader::getInt()
{
    int i = 0;
    getIntTag(i);
    return i;
}

double XmlReader::getReal()
{
    double d = 0;
    getRealTag(d);
    return d;
}

std::string XmlReader::getString()
{
    std::string s;
    getStringTag(s);
    return s;
}

int XmlReader::getEnum(int dflt, int range)
{
    int v = dflt;
    getEnumTag(v, range);
    return v;
}

void XmlReader::skiptag()
{
    std::string dropped;
    getTag(dropped);
}

void XmlReader::skipUntil(const std::string& tagName, bool dolog)
{
    // Callers pass scanval itself, which the scanning below overwrites.
    const std::string tag = tagName;
    if (dolog)
        log(txtUnknownElement(tag, filename));
    do {
        scan();
    } while (scansym != XML_EOF && !(scansym == XML_END && scanval == tag));
    if (scansym != XML_EOF)
        scan();
}

void XmlReader::log(const std::string& mess)
{
    if (theLogFile)
        theLogFile->log(LOG_XML, mess);
    if (theSettings->flags & 256)
        showPlainMessage(mess);
}

void XmlReader::xmlError()
{
    DialogForm->runError(txtXmlError());
}
