// Reading the import dialog's file into its list.
#include "exchange/importplayerform.h"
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

// The bytes of the file; empty when it cannot be read.
std::string fileBytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    const std::streamoff size = in.tellg();
    std::string bytes(size > 0 ? size_t(size) : 0, '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), std::streamsize(bytes.size())))
        bytes.resize(size_t(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// Bytes below 0x80 only: the same text in every 8-bit encoding and UTF-8.
bool plainAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Calls line(text) for each line of bytes in encoding enc, without its line
// break; a line left undecodable keeps what decoded before the fault.
template <class Line> void forEachLine(std::string bytes, int enc, Line&& line)
{
    const std::string mark = byteOrderMark(enc);
    if (!mark.empty() && bytes.compare(0, mark.size(), mark) == 0)
        bytes.erase(0, mark.size());
    std::string text;
    if (enc == encUtf16LE || enc == encUtf16BE) {
        // Line breaks of UTF-16 are two bytes: decode the whole text first.
        decodeText(bytes, enc, text);
        bytes.swap(text);
        enc = encUtf8NoBom;
    }
    const bool utf8 = enc == encUtf8 || enc == encUtf8NoBom;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        const std::string_view raw(bytes.data() + start, end - start);
        // Most lists are ASCII: such a line is its own text in any of the
        // byte encodings, and so is valid UTF-8 in a UTF-8 file.
        text.clear();
        if (plainAscii(raw) || (utf8 && decodeText(std::string(raw), enc, text)))
            line(std::string(raw));
        else {
            if (!utf8)
                decodeText(std::string(raw), enc, text);
            line(std::move(text));
        }
        start = next;
    }
}

} // namespace importlistread

using namespace importlistread;

void ImportPlayerForm::fillList(int encoding)
{
    list.clear();
    list.split(mapping.separator());
    listColumns = 0;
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
    std::string bytes = fileBytes(readFile);
    // One allocation for the lines instead of a copy of every line at each
    // growth of a list of a million.
    list.items.reserve(size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    forEachLine(std::move(bytes), enc, [&](std::string text) {
        const int idx = list.addItem(std::move(text));
        listColumns = std::max(listColumns, list.item(idx).splitCount);
        if (progress && ++lines % progressStep == 1)
            progress->updateProgress(readingText(lines));
    });
    if (progress)
        progress->hideProgress();
    importEncoding = enc;
}
