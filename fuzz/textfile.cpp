// The text-file and encoding readers over any bytes, in the encoding the
// first byte chooses: the characters read agree with the encoding layer's
// own decoding, written again in that encoding they read back the same,
// lines and token-file fields keep within the token limit, and every reader
// comes to the end of the file.

#include "foundation/encodings.h"
#include "foundation/filereader.h"
#include "foundation/filewriter.h"
#include "foundation/memoryfiles.h"
#include "foundation/textreader.h"
#include "fuzz/fuzzsupport.h"

#include <string>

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
    return 0;
}
