/*
 * Writes the language file as one string: it walks the sorted target rows, takes each positive
 * number once and puts its escaped English default between angle brackets.
 */
#include "texts/englishlanguage.h"

#include "foundation/encodings.h"
#include "texts/texttargets.h"

std::string escapedTextToken(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        // Doubled so that a backslash followed by n in a text stays distinct from an escaped line
        // feed.
        case '\\':
            out += "\\\\";
            break;
        case '>':
            out += "\\>";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\x1a':
            out += "\\z";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string englishLanguageFile()
{
    std::string out = byteOrderMark(encUtf8);
    out += "Ovrando: the English texts by number (the template for a translation)\n";
    int last = -1;
    for (const TextTargetRow& row : textTargetRows()) {
        // Looking only at the previous number is enough because the rows are sorted: 7, 7, 9 gives
        // two lines.
        if (row.number == last || row.number <= 0)
            continue;
        last = row.number;
        out += "<" + std::to_string(row.number) + "><" + escapedTextToken(row.englishDefault) + ">\n";
    }
    out += "<0><>\n";
    return out;
}
