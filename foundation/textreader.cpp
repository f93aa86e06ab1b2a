#include "foundation/textreader.h"

#include "foundation/numbertext.h"
#include "foundation/textbasics.h"

#include <algorithm>
#include <string_view>

namespace {

char32_t unescape(char32_t c)
{
    switch (c) {
    case 'h':
        return '-';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'z':
        return char32_t(kEndOfFileChar);
    default:
        return c;
    }
}

// The length of the run of bytes at the start of `ahead` that the field
// loop would take one by one without a change: printable ASCII but for the
// blank, the escape and the field's end (and '<' when `open`, the run before
// a field). A run that reaches the end of `ahead` is cut a byte short: the
// byte after the run must be there, or the file might end with the run's last
// character, which the loop treats on its own.
std::size_t plainRun(std::string_view ahead, bool open)
{
    std::size_t n = 0;
    while (n < ahead.size()) {
        const unsigned char b = static_cast<unsigned char>(ahead[n]);
        if (open ? (b >= 0x80 || b == '<') : (b <= ' ' || b >= 0x7F || b == '>' || b == '\\'))
            return n;
        ++n;
    }
    return n == 0 ? 0 : n - 1;
}

} // namespace

TextReader::TextReader(const std::string& fn, int enc, const FileOptions& options)
    : filename(fn)
    , f(fn, enc, true, options)
    , maxTokenBytes(options.maxTokenBytes)
{
}

char32_t TextReader::readchar()
{
    return f.endOfStream() ? char32_t(kEndOfFileChar) : f.read();
}

std::string TextReader::readline()
{
    std::string s;
    while (!f.endOfStream()) {
        const char32_t c = f.read();
        if (c > 31 && s.size() < maxTokenBytes)
            appendUtf8(s, c);
        if (c == '\n')
            break;
    }
    return s;
}

std::string TextReader::readString()
{
    std::string s;
    for (;;) {
        // Runs of plain bytes are taken whole (the language file's hot path).
        if (const std::size_t n = plainRun(f.bytesAhead(), true))
            f.skipPlain(n);
        if (f.endOfStream())
            return s;
        if (f.read() == '<')
            break;
    }
    // Writers of these files end every field with '>'; a field cut short by
    // the end of the file loses its last character.
    char32_t c = f.read();
    bool white = true;
    while (c != '>' && !f.endOfStream()) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
        else if (c == '\\')
            c = unescape(f.read());
        if (!(c == ' ' && white) && s.size() < maxTokenBytes)
            appendUtf8(s, c);
        white = isFileBlank(c);
        if (const std::string_view ahead = f.bytesAhead(); const std::size_t n = plainRun(ahead, false)) {
            if (s.size() < maxTokenBytes)
                s.append(ahead.substr(0, std::min(n, maxTokenBytes - s.size())));
            white = false;
            f.skipPlain(n);
        }
        c = f.read();
    }
    return s;
}

int TextReader::readint()
{
    return textToIntOrZero(readString());
}

double TextReader::readfloat()
{
    return textToRealOrZero(readString());
}

bool TextReader::endOfFile() const
{
    return f.endOfStream();
}
