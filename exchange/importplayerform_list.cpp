// Reading the import dialog's file into its list.
#include "exchange/importplayerform.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/settings.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace importlistread {

constexpr int progressStep = 10000; // lines between two progress texts

std::string readingText(int lines)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "Reading file %d", lines);
    return buf;
}

// A line keeps at most this many bytes before it is decoded: enough for
// maxImportLineChars characters of any encoding (four bytes at most each).
constexpr size_t kLineBytes = size_t(maxImportLineChars) * 4;
constexpr size_t kReadChunk = size_t(1) << 20;

// The lines of a file, read a chunk at a time: what is held is one chunk
// and one line, whatever the size of the file. A line break is the byte 0A,
// or in UTF-16 the code unit 000A; a carriage return before it is dropped.
class LineSource
{
public:
    LineSource(const std::string& file, int enc)
        : in(file, std::ios::binary)
        , unit(enc == encUtf16LE || enc == encUtf16BE ? 2 : 1)
        , bigEndian(enc == encUtf16BE)
    {
        const std::string mark = byteOrderMark(enc);
        if (fill() && !mark.empty() && buf.compare(0, mark.size(), mark) == 0)
            pos = mark.size();
    }
    // The bytes of the next line, its first kLineBytes kept; false at the end.
    bool next(std::string& line)
    {
        line.clear();
        bool any = false;
        for (;;) {
            if (pos + unit > buf.size() && !fill())
                break;
            any = true;
            const size_t brk = findBreak();
            const size_t end = brk == std::string::npos ? buf.size() : brk;
            if (line.size() < kLineBytes)
                line.append(buf, pos, std::min(end - pos, kLineBytes - line.size()));
            if (brk != std::string::npos) {
                pos = brk + unit;
                break;
            }
            pos = buf.size();
        }
        if (line.size() >= unit && isUnit(line, line.size() - unit, '\r'))
            line.resize(line.size() - unit);
        return any;
    }

private:
    // Drops what was taken and appends the next chunk (a lone byte of a
    // UTF-16 code unit stays and is joined by its second byte).
    bool fill()
    {
        buf.erase(0, pos);
        pos = 0;
        const size_t kept = buf.size();
        buf.resize(kept + kReadChunk);
        in.read(buf.data() + kept, std::streamsize(kReadChunk));
        buf.resize(kept + size_t(std::max<std::streamsize>(in.gcount(), 0)));
        return buf.size() > kept;
    }
    bool isUnit(const std::string& s, size_t at, char c) const
    {
        if (unit == 1)
            return s[at] == c;
        return bigEndian ? s[at] == 0 && s[at + 1] == c : s[at] == c && s[at + 1] == 0;
    }
    size_t findBreak() const
    {
        if (unit == 1)
            return buf.find('\n', pos);
        for (size_t at = pos; at + 1 < buf.size(); at += 2)
            if (isUnit(buf, at, '\n'))
                return at;
        return std::string::npos;
    }

    std::ifstream in;
    std::string buf;
    size_t pos = 0;
    const size_t unit;
    const bool bigEndian;
};

// Bytes below 0x80 only: the same text in every 8-bit encoding and UTF-8.
bool plainAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The text of a line's bytes in encoding enc; a line left undecodable keeps
// what decoded before the fault.
std::string lineText(std::string raw, int enc)
{
    // Most lists are ASCII: such a line is its own text in any of the byte
    // encodings, and so is valid UTF-8 in a UTF-8 file.
    const bool wide = enc == encUtf16LE || enc == encUtf16BE;
    if (!wide && plainAscii(raw))
        return raw;
    std::string text;
    if (decodeText(raw, enc, text) && (enc == encUtf8 || enc == encUtf8NoBom))
        return raw;
    return text;
}

} // namespace importlistread

using namespace importlistread;

void ImportPlayerForm::fillList(int encoding)
{
    list.clear();
    list.split(mapping.separator());
    listColumns = 0;
    listCut = false;
    if (!validFile)
        return;
    if (progress)
        progress->showProgress("Filling list", "Determining encoding");
    int enc = encoding < 0 ? m_settings->encImpExp : encoding;
    if (m_settings->detectEncoding) {
        try {
            enc = detectFileEncoding(readFile, m_settings->detectEncodingTestSize);
        } catch (const FileError&) {
            // An unreadable file reads as empty below.
        }
    }
    if (progress)
        progress->updateProgress(readingText(0));
    int lines = 0;
    LineSource source(readFile, enc);
    std::string raw;
    while (source.next(raw)) {
        std::string text = lineText(std::move(raw), enc);
        if (ImportList::blankLine(text, list.separator()))
            continue;
        if (list.count() >= maxLines) {
            listCut = true;
            break;
        }
        const int idx = list.addItem(text);
        listColumns = std::max(listColumns, list.item(idx).splitCount());
        if (progress && ++lines % progressStep == 1)
            progress->updateProgress(readingText(lines));
    }
    if (progress)
        progress->hideProgress();
    if (listCut)
        DialogForm->runWarning(formatText(txtListCut, maxLines, readFile));
    importEncoding = enc;
}
