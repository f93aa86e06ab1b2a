#pragma once

#include <string>

// The scrambler of the passwords the program stores in its XML files (the
// SMTP password of the settings, the FTP password of a competition): it turns
// a text into printable characters and back with a key, so that a casual
// reader does not see the password. It is not encryption.
//
// encode/decode take and give UTF-8; the scrambling itself works on 16-bit
// character codes (UTF-16 code units), as stored passwords require. The
// scrambled text holds only the characters '?' to '~' and is
// 2 + 4 * ceil(L / 3) characters long, L being the length of unicodetoansi's
// result. Stored passwords depend on every detail here, including the fixed
// starting state of crypt: changing any of it makes them unreadable.
class SimpleCrypt
{
public:
    // hex(crypt(unicodetoansi(inval), key)); an empty inval gives "??".
    static std::string encode(const std::string& inval, const std::string& key);
    // ansitounicode(crypt(unhex(inval), key)) when inval has more than one
    // character, else the empty text. A damaged text or a wrong key gives
    // another text, never an error (invalid code units become U+FFFD).
    static std::string decode(const std::string& inval, const std::string& key);

    // The scrambling step on codes below 256; applying it twice with the same
    // key gives the input back. Key characters count with their low 8 bits
    // in the exclusive-or, so the result keeps codes below 256 for any key.
    static std::u16string crypt(const std::u16string& inval, const std::u16string& key);
    // Codes below 256 to printable text (with a two-character length header)
    // and back; unhex cuts the result to the length in the header.
    static std::u16string hex(const std::u16string& inval);
    static std::u16string unhex(const std::u16string& inval);
    // Codes of 128 and above to runs of codes 0x80..0xFF (lowest six bits
    // first, the last group marked with 0xC0) and back.
    static std::u16string unicodetoansi(const std::u16string& s);
    static std::u16string ansitounicode(const std::u16string& s);
};
