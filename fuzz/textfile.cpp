// The text-file and encoding readers over any bytes, in the encoding the
// first byte chooses: the characters read agree with the encoding layer's
// own decoding, written again in that encoding they read back the same,
// lines and token-file fields keep within the token limit, and every reader
// comes to the end of the file. The numbered-text file reader ends a text
// and a key at the end of its line: a line left open, or one whose number
// runs into its text, before the file changes none of the pairs the file
// gives alone.

#include "foundation/encodings.h"
#include "foundation/filereader.h"
#include "foundation/filewriter.h"
#include "foundation/memoryfiles.h"
#include "foundation/settings.h"
#include "foundation/textreader.h"
#include "fuzz/fuzzsupport.h"
#include "texts/textfiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr size_t kTokenLimit = 64;
const std::string kInput = "fuzz-input.txt";
const std::string kOutput = "fuzz-output.txt";

std::u32string readAll(const std::string& name, int enc, const FileOptions& options)
{
    FileReader r(name, enc, true, options);
    std::u32string chars;
    while (!r.endOfStream())
        chars += r.read();
    return chars;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// processWordFile reads the bytes registered under the name of a file that
// exists: an empty file made once, removed at the end.
const std::string& wordFile()
{
    static const std::string name = [] {
        static char path[] = "/tmp/ovrando-fuzz-words-XXXXXX";
        const int fd = mkstemp(path);
        if (fd >= 0) {
            close(fd);
            std::atexit([] { std::remove(path); });
        }
        return std::string(path);
    }();
    return name;
}

// The pairs the numbered-text file reader hands on for bytes read in enc.
Pairs wordPairs(const std::string& bytes, int enc)
{
    memoryfiles::put(wordFile(), bytes);
    Settings& s = *theSettings;
    s.detectEncoding = false;
    s.encLanguage = enc;
    Pairs pairs;
    processWordFile(
        wordFile(), [&pairs](const std::string& key, const std::string& value) { pairs.emplace_back(key, value); }, s);
    memoryfiles::remove(wordFile());
    return pairs;
}

// text (ASCII) in the code units of enc.
std::string inEncoding(const std::string& text, int enc)
{
    if (enc != encUtf16LE && enc != encUtf16BE)
        return text;
    std::string out;
    for (const char c : text) {
        if (enc == encUtf16BE)
            out += '\0';
        out += c;
        if (enc == encUtf16LE)
            out += '\0';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::app();
    const int enc = data[0] % 6;
    const std::string bytes = fuzz::text(data + 1, size - 1);
    memoryfiles::put(kInput, bytes);
    FileOptions options = fileOptions();
    options.report = nullptr;
    options.maxTokenBytes = kTokenLimit;
    options.fileImpClass = (data[0] / 6) % 2;

    const std::u32string chars = readAll(kInput, enc, options);
    fuzz::check(chars.size() <= bytes.size(), "more characters than bytes");

    // The whole file as the encoding layer decodes it, the mark the reader
    // skips left out.
    FileReader probe(kInput, enc, true, options);
    std::string expected;
    std::string body = bytes;
    if (probe.Imp == 0 && enc != encUtf8NoBom) {
        const std::string mark = byteOrderMark(enc);
        if (!mark.empty() && body.compare(0, mark.size(), mark) == 0)
            body.erase(0, mark.size());
    }
    const int decodeAs = probe.Imp == 1 ? encAnsi : enc;
    if (decodeText(body, decodeAs, expected)) {
        std::string got;
        for (char32_t c : chars)
            appendUtf8(got, c);
        fuzz::check(got == expected, "the reader and the encoding layer read different characters");
    }

    // The characters written again read back the same in the encodings that
    // hold every character.
    if (probe.Imp == 0 && enc >= encUtf8) {
        memoryfiles::put(kOutput, "");
        {
            FileWriter w(kOutput, enc, options);
            for (char32_t c : chars)
                w.write(c);
            w.finish();
        }
        fuzz::check(readAll(kOutput, enc, options) == chars, "written characters read back different");
        memoryfiles::remove(kOutput);
    }

    {
        FileReader r(kInput, enc, true, options);
        size_t lines = 0;
        while (!r.endOfStream()) {
            const std::string line = r.readLine();
            fuzz::check(line.size() <= kTokenLimit + 4, "a line beyond the token limit", line);
            fuzz::check(++lines <= bytes.size() + 1, "readLine does not come to the end");
        }
    }
    {
        TextReader t(kInput, enc, options);
        size_t fields = 0;
        while (!t.endOfFile()) {
            const std::string field = t.readString();
            fuzz::check(field.size() <= kTokenLimit + 4, "a field beyond the token limit", field);
            fuzz::check(++fields <= bytes.size() + 1, "the token reader does not come to the end");
        }
    }
    memoryfiles::remove(kInput);

    // A line whose text has no '>' before the line's end, whose number runs
    // into its text (no '>' after it, or no '<' before it), or whose text
    // has no '<', put before the file's first line (after its byte-order
    // mark), is left out: the file reads as it does alone.
    {
        const std::string mark = byteOrderMark(enc == encUtf8NoBom ? encUtf8 : enc);
        const std::size_t first = !mark.empty() && bytes.compare(0, mark.size(), mark) == 0 ? mark.size() : 0;
        const Pairs alone = wordPairs(bytes, enc);
        for (const char* broken : { "<1> <open\n", "<1<open>\n", "<1 open>\n", "<1open>\n", "1><open>\n", "<1> open>\n",
                 "<1>>\n", "<1> <open\r\n", "<1> <open\r" }) {
            std::string withBrokenLine = bytes;
            withBrokenLine.insert(first, inEncoding(broken, enc));
            fuzz::check(wordPairs(withBrokenLine, enc) == alone,
                "a broken line changes the pairs of the lines after it", broken);
        }
    }
    return 0;
}
