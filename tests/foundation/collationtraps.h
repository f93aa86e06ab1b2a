#pragma once

#include <string>
#include <vector>

// Texts where the folding of case and diacritics has traps: composed and
// decomposed marks, expanding case foldings, letters without a decomposition,
// other scripts, bytes that are no UTF-8, zero bytes and the empty text.
inline const std::vector<std::string>& collationTraps()
{
    using namespace std::string_literals;
    static const std::vector<std::string> texts = { "", "a", "A", "ab", "aB", "b", "e", "E", "é", "É",
        "e\xCC\x81", // e + combining acute: the same text as "é"
        "f", "ef", "éa", "eb", "ß", "ss", "SS", "Straße", "STRASSE", "Ärger", "ärger", "Arger", "Azur", "Ähnlich", "Ø",
        "o", "ø", "Œ", "oe", "Ł", "l", "İ", "i", "ı", "ǅ", "dž", "Ελλάδα", "ΕΛΛΑΔΑ", "ελλαδα", "Україна", "日本",
        "\xFF", "a\xFF", "A\xFF", "\xC3", "\xC3\xA9\xFF", "\xC3\xA9\xCC\x81", "\xE9", "a\0b"s, "a\0"s, "A\0"s, "\0"s,
        "a\x01", "Österreich", "Osterreich", "Ostereich", "Zürich", "Zurich" };
    return texts;
}
