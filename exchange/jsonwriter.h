#pragma once

#include "exchange/langwriter.h"

#include <string>

// A JSON document (RFC 8259), laid out as the dumps' readers know it: items of
// a level each on a new line, indented two blanks a level; a keyed object or
// array puts its key on a line of its own ending in ": " and its bracket on
// the next line at the same indentation; the "," stands at the end of the
// preceding item's line; a closing bracket stands on its own line at the
// indentation of its opening one; the file ends right after the last bracket,
// without a line break. Nothing is written before the first item.
//
// Strings: a backslash, "/" and a double quote get a backslash before them;
// the control characters below 32 become \b \t \n \f \r or \u00XX, so that
// any text makes a valid document; other characters go as they are, in the
// file's encoding.
class JsonWriter : public LangWriter
{
public:
    // Always UTF-8 without a byte-order mark, as JSON readers expect it
    // whatever the import/export encoding. upperc: keys with the letters a
    // to z in upper case (values keep theirs).
    JsonWriter(const std::string& filename, bool upperc);

    void writeObjectStart(const std::string& key) override;
    void writeObjectEnd() override;
    void writeArrayStart(const std::string& key) override;
    void writeArrayEnd() override;
    void writeKey(const std::string& key, const std::string& value) override;
    void writeStringKey(const std::string& key, const std::string& value) override;

    // The JSON string literal of value, quotes included.
    static std::string quote(const std::string& value);

private:
    void startLevel(const std::string& key, char bracket);
    void endLevel(char bracket);
};
