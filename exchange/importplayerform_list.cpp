// Reading the import dialog's file into its list.
#include "exchange/importplayerform.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/settings.h"

#include <cstdio>
#include <fstream>
#include <iterator>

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
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
        std::string raw = bytes.substr(start, end - start);
        text.clear();
        if (utf8 && decodeText(raw, enc, text))
            line(std::move(raw)); // valid UTF-8 is its own text
        else {
            if (!utf8)
                decodeText(raw, enc, text);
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
    forEachLine(fileBytes(readFile), enc, [&](std::string text) {
        const int idx = list.addItem(std::move(text));
        listColumns = std::max(listColumns, list.item(idx).splitCount);
        if (progress && ++lines % progressStep == 1)
            progress->updateProgress(readingText(lines));
    });
    if (progress)
        progress->hideProgress();
    importEncoding = enc;
}
