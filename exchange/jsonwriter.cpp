#include "exchange/jsonwriter.h"

#include "foundation/textbasics.h"

JsonWriter::JsonWriter(const std::string& filename, int encoding, bool upperc)
    : LangWriter(filename, encoding)
    , upperc(upperc)
{
}

std::string JsonWriter::kfmt(const std::string& key) const
{
    return upperc ? upperAscii(key) : key;
}

void JsonWriter::checkWriteComma()
{
    if (needComma)
        write(",");
    needComma = false;
}

void JsonWriter::startLevel(const std::string& key, char bracket)
{
    checkWriteComma();
    if (!atStart)
        writeline();
    writeIndent();
    if (!key.empty()) {
        writeline("\"" + kfmt(key) + "\": ");
        writeIndent();
    }
    writeline(std::string(1, bracket));
    atStart = true;
    indent += 1;
    needComma = false;
}

void JsonWriter::endLevel(char bracket)
{
    if (!atStart)
        writeline();
    indent -= 1;
    writeIndent();
    write(std::string(1, bracket));
    needComma = true;
    atStart = false;
}

void JsonWriter::writeObjectStart(const std::string& key)
{
    startLevel(key, '{');
}

void JsonWriter::writeObjectEnd()
{
    endLevel('}');
}

void JsonWriter::writeArrayStart(const std::string& key)
{
    startLevel(key, '[');
}

void JsonWriter::writeArrayEnd()
{
    endLevel(']');
}

void JsonWriter::writeKey(const std::string& key, const std::string& value)
{
    checkWriteComma();
    if (!atStart)
        writeline();
    writeIndent();
    write("\"" + kfmt(key) + "\": " + value);
    atStart = false;
    needComma = true;
}

std::string JsonWriter::quote(const std::string& value)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    out.reserve(value.size() + 2);
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '/':
            out += "\\/";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
            break;
        }
    }
    return out + "\"";
}

void JsonWriter::writeStringKey(const std::string& key, const std::string& value)
{
    writeKey(key, quote(value));
}
