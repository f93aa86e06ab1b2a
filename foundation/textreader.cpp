#include "foundation/textreader.h"

#include "foundation/numbertext.h"
#include "foundation/textbasics.h"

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
