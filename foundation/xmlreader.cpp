#include "foundation/xmlreader.h"

#include "foundation/compression.h"
#include "foundation/encodings.h"
#include "foundation/filereader.h"
#include "foundation/textbasics.h"

#include <algorithm>

namespace {

// The catalogue text "XML error" in English; the application shows its own.
constexpr const char* kXmlError = "XML error";

std::string txtNesting(const std::string& found, const std::string& expected, const std::string& file)
{
    return "Close element \"" + found + "\" found where \"" + expected + "\" was expected in file " + file;
}

std::string txtUnknownElement(const std::string& tag, const std::string& file)
{
    return "Unknown element <" + tag + "> ignored in \"" + file + "\".";
}

// The scanner's end of the file: no character of a file. An unescaped 26 in
// the file ends it the same way; an escaped one is a character of the text.
constexpr char32_t kEnd = 0xFFFFFFFF;
// How far into a file its declaration is looked for. One names its encoding
// in well under a hundred characters; reading further would only read a
// broken first tag twice (it runs to the first '>', which may be the end).
constexpr size_t kDeclarationReach = 512;

bool isNameChar(char32_t c)
{
    return c == '$' || c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == '@' || (c >= 'A' && c <= 'Z')
        || c == '_' || (c >= 'a' && c <= 'z');
}

// The characters that a run of escaped text takes (those of text between
// tags, those of a quoted value): none that ends it, no backslash, no line
// feed (the place counts lines), no 26 or 0 (the file may end there).
constexpr std::string_view kNoRun("\\\n\x1A\0", 4);
constexpr AsciiCharSet kTextChars = AsciiCharSet::ascii().without(kNoRun).without("<>");
constexpr AsciiCharSet kQuotedChars = AsciiCharSet::ascii().without(kNoRun).without("\"");
constexpr AsciiCharSet kNameChars
    = AsciiCharSet::of("$+-.0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz");

std::string txtTooLong(size_t limit, const std::string& file)
{
    return "Text longer than " + std::to_string(limit) + " bytes cut short in \"" + file + "\".";
}

} // namespace

XmlReader::XmlReader(const std::string& filename, const std::string& tmpfile, int enc, const FileOptions& options)
    : filename(filename)
    , tmpfile(tmpfile)
    , compress(isCompressedFile(filename) || isCompressedBackup(filename))
    , options(options)
{
    // A compressed file is read as it unpacks, so that a file of a few
    // hundred bytes that would unpack to gigabytes is refused at the first
    // record too many, with no temporary file.
    const std::string& source = filename;
    try {
        fileEnc = enc >= 0 ? encodingOf(enc) : fileEncoding(source);
        if (f)
            f = FileReader::restartAs(std::move(f), fileEnc);
        else
            f = std::make_unique<FileReader>(source, fileEnc, true, options, compress);
        clearElems();
        scanstatus = 0;
        scanch = 0;
        line = 1;
        column = 0;
        scanchar();
        // A mark the file layer left (a UTF-8 file read as UTF-8 without mark).
        if (scanch == 0xFEFF) {
            scanchar();
            column = 1;
        }
        scan();
        while (scansym == XML_PI || scansym == XML_DECL)
            scan();
    } catch (...) {
        f.reset();
        throw;
    }
}

XmlReader::~XmlReader() = default;

int XmlReader::fileEncoding(const std::string& fn)
{
    // The marks are read as ANSI characters, whose code points equal the bytes.
    f = std::make_unique<FileReader>(fn, encAnsi, true, options, compress);
    // A compressed file is read on from this reader's start (restartAs):
    // unpacking its first block costs more than the rest of a small file.
    if (compress)
        f->keepReadBytes();
    detecting = true;
    detectLeft = kDeclarationReach;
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
        // Only a declaration at the start names the encoding: a file that
        // begins with anything else is not read further here (a compressed
        // one can unpack to a gigabyte of text before its first tag).
        while (isFileBlank(scanch))
            scanchar();
        if (scanch == '<')
            scanActual();
        if (scansym == XML_PI) {
            for (size_t i = 0; i < attrlist.size(); ++i)
                if (sameTextIgnoringAsciiCase(attrlist[i], "encoding"))
                    index = encodingIndexOf(vallist[i]);
        }
    }
    if (!compress)
        f.reset();
    detecting = false;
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
    if (detecting) {
        if (detectLeft == 0)
            return kEnd;
        --detectLeft;
    }
    const char32_t c = f->read();
    if (c == 0 && f->endOfStream())
        return kEnd;
    return c;
}

void XmlReader::scanchar()
{
    // The end stays the end: nothing after a 26 is read.
    if (scanch == kEnd)
        return;
    advancePlace();
    scanch = scanFromFile();
    if (scanch == char32_t(kEndOfFileChar))
        scanch = kEnd;
}

void XmlReader::scanEscapedChar()
{
    if (scanch != kEnd) {
        advancePlace();
        scanch = scanFromFile();
    }
}

// Called before scanch is replaced by the character after it.
void XmlReader::advancePlace()
{
    if (scanch == '\n') {
        ++line;
        column = 1;
    } else
        ++column;
}

void XmlReader::append(std::string& token, char32_t c)
{
    if (token.size() < options.maxTokenBytes)
        appendUtf8(token, c);
    else
        cutToken();
}

void XmlReader::cutToken()
{
    if (!tokenCut) {
        tokenCut = true;
        if (!detecting) // the first tag is read again, and logged then
            log(txtTooLong(options.maxTokenBytes, filename));
    }
}

void XmlReader::appendRun(std::string& token, const AsciiCharSet& run)
{
    // Taken character by character, a megabyte of text costs a megabyte of
    // calls into the file layer; most of a text is plain bytes already in
    // its buffer.
    std::string_view ahead = f ? f->bytesAhead() : std::string_view();
    if (detecting)
        ahead = ahead.substr(0, detectLeft);
    const size_t n = size_t(std::find_if_not(ahead.begin(), ahead.end(), [&run](char c) {
        return run.has(static_cast<unsigned char>(c));
    }) - ahead.begin());
    if (n == 0)
        return;
    const size_t room = token.size() < options.maxTokenBytes ? options.maxTokenBytes - token.size() : 0;
    token.append(ahead.substr(0, std::min(n, room)));
    if (n > room)
        cutToken();
    // scanch, and every character of the run but its last, are passed (none
    // of the run is a line feed); the last becomes scanch.
    advancePlace();
    column += int(n - 1);
    scanch = static_cast<unsigned char>(ahead[n - 1]);
    f->skipPlain(n);
    if (detecting)
        detectLeft -= n;
}

void XmlReader::skipwhite()
{
    while (isFileBlank(scanch))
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
        tokenLine = line;
        tokenColumn = column;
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
    const std::string value = scanEscaped(U"<>", kTextChars);
    scansym = XML_TEXT;
    scanval = trimmed(value);
}

std::string XmlReader::scanName()
{
    std::string name;
    tokenCut = false;
    while (isNameChar(scanch)) {
        append(name, scanch);
        appendRun(name, kNameChars);
        scanchar();
    }
    return name;
}

std::string XmlReader::scanQuoted()
{
    scanchar();
    const std::string value = scanEscaped(U"\"", kQuotedChars);
    if (scanch == '"')
        scanchar();
    return value;
}

// The characters up to one of stops or the end of the file, which stays
// current; a backslash takes the character after it as it is.
std::string XmlReader::scanEscaped(std::u32string_view stops, const AsciiCharSet& plain)
{
    std::string value;
    tokenCut = false;
    while (scanch != kEnd && stops.find(scanch) == std::u32string_view::npos) {
        if (scanch == '\\') {
            scanEscapedChar();
            if (scanch == kEnd)
                break;
        }
        append(value, scanch);
        appendRun(value, plain);
        scanchar();
    }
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
            scanchar(); // cannot start an attribute, such as the '?' of "?>"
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
    return sameTextIgnoringAsciiCase(scanval, s);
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
    // <Extra><Extra>1</Extra></Extra>: the first end tag of the name closes
    // the inner element, not the skipped one.
    int depth = 1;
    while (depth > 0) {
        scan();
        if (scansym == XML_EOF)
            return;
        if (scanval == tag && scansym == XML_START)
            ++depth;
        else if (scanval == tag && scansym == XML_END)
            --depth;
    }
    scan();
}

void XmlReader::log(const std::string& mess)
{
    reportFileProblem(options, FileReport::XmlLog, mess);
    if (options.showXmlProblems)
        reportFileProblem(options, FileReport::Plain, mess);
}

void XmlReader::xmlError()
{
    if (errorLine == 0) {
        errorLine = tokenLine;
        errorColumn = tokenColumn;
    } else if (tokenLine == reportedLine && tokenColumn == reportedColumn)
        return;
    reportedLine = tokenLine;
    reportedColumn = tokenColumn;
    reportFileProblem(options, FileReport::XmlError, kXmlError);
}
