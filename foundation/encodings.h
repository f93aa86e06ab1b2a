#pragma once

#include <cstdint>
#include <string>

// EncodingIndex: the six text encodings of files. Inside the program text is
// UTF-8; conversion happens at the file boundary only.
enum EncodingIndex : int {
    encAscii = 0,      // US-ASCII, no mark
    encAnsi = 1,       // Windows-1252, no mark
    encUtf8 = 2,       // UTF-8 with byte-order mark
    encUtf8NoBom = 3,  // UTF-8 without mark
    encUtf16LE = 4,    // mark FF FE
    encUtf16BE = 5,    // mark FE FF
};

void initEncodings();
void finalizeEncodings();

// The encoding of a code; any code outside 0..5 gives UTF-8 with mark (2).
int encodingOf(int index);
// "US-ASCII", "ANSI" (or the setting isoEncoding when not empty), "UTF-8",
// "UTF-8", "UTF-16LE", "UTF-16BE"; "UTF-8" outside 0..5.
std::string xmlEncodingName(int index);
std::string encodingDisplayName(int index);
// The code of an encoding name as found in a declaration.
int encodingIndexOf(const std::string& name);
// The code detected for a file by its byte-order mark or a UTF-8 test of its
// bytes; testSize bounds the test (0 whole file). Raises FileError when the
// file cannot be opened.
int detectFileEncoding(const std::string& filename, int testSize);

// The byte-order mark written for an encoding (may be empty).
std::string byteOrderMark(int enc);
// UTF-8 text to the bytes of an encoding; characters the encoding cannot hold
// become '?'.
std::string encodeText(const std::string& utf8, int enc);
// Bytes of an encoding to UTF-8 text; false when the bytes are not valid in
// it (out then holds what was decoded before the fault).
bool decodeText(const std::string& bytes, int enc, std::string& out);

// Windows-1252 both ways: the code point of a byte (0 for the five unused
// bytes) and the byte of a code point (-1 when it has none).
char32_t cp1252ToUnicode(unsigned char b);
int unicodeToCp1252(char32_t c);

// UTF-8 helpers shared by the text layer.
void appendUtf8(std::string& s, char32_t c);
// Decodes the code point at pos and advances pos; returns U+FFFD for a bad sequence.
char32_t nextUtf8(const std::string& s, size_t& pos);
size_t utf8Length(const std::string& s);
