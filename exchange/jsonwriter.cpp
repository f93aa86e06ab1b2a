/*
 * Writes JSON piece by piece as nested levels and key/value lines. The members atStart, indent and
 * needComma carry the layout from one call to the next, so every start call needs its matching end
 * call, in nesting order.
 */
#include "exchange/jsonwriter.h"

#include "foundation/encodings.h"
#include "foundation/textbasics.h"

JsonWriter::JsonWriter(const std::string& filename, bool upperc)
    : LangWriter(filename, encUtf8NoBom, upperc)
{
}

void JsonWriter::startLevel(const std::string& key, char bracket)
{
    std::string& line = lead();
    // An empty key writes the bare bracket, as for an array element or the root. Otherwise the
    // bracket goes on its own line below the key, at the same indent.
    if (!key.empty()) {
        appendKey(line, key);
        line += ": \r\n";
        line.append(size_t(indent) * 2, ' ');
    }
    line += bracket;
    line += "\r\n";
    write(line);
    atStart = true;
    indent += 1;
    needComma = false;
}

void JsonWriter::endLevel(char bracket)
{
    std::string line;
    // In an empty level the opening bracket's line break is still the last thing written, so no
    // second one is added.
    if (!atStart)
        line += "\r\n";
    // Lowered before padding, so the closing bracket lines up with its level's start: indent 2
    // becomes 1, giving two spaces.
    indent -= 1;
    line.append(size_t(indent) * 2, ' ');
    line += bracket;
    write(line);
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
    std::string& line = lead();
    appendKey(line, key);
    line += ": ";
    // Written as it stands, so the caller passes finished JSON; writeStringKey quotes plain text
    // first.
    line += value;
    write(line);
    atStart = false;
    needComma = true;
}

std::string JsonWriter::quote(const std::string& value)
{
    static const char hex[] = "0123456789ABCDEF";
    bool plain = true;
    for (char c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == '/' || c == '"') {
            plain = false;
            break;
        }
    }
    if (plain)
        return "\"" + value + "\"";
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
