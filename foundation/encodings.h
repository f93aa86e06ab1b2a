#pragma once

#include "foundation/fileoptions.h"
#include "foundation/lostletters.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// EncodingIndex: the six text encodings of files. Inside the program text is
// UTF-8; conversion happens at the file boundary only, by our own code (ANSI
// is Windows-1252 on every platform).
enum EncodingIndex : int
{
    encAscii = 0, // US-ASCII, no mark
    encAnsi = 1, // Windows-1252, no mark
    encUtf8 = 2, // UTF-8 with byte-order mark
    encUtf8NoBom = 3, // UTF-8 without mark
    encUtf16LE = 4, // mark FF FE
    encUtf16BE = 5, // mark FE FF
};

// The names of the text-file implementations, indexed by the option
// fileImpClass: "Stream", "TextFile (8 bit)". An enumeration table translated
// by the language file (see enumtables.h), filled here rather than with the
// other tables.
extern std::vector<std::string> TXT_FILEIMPL;

// Start-up and shut-down of the encoding services: both give TXT_FILEIMPL its
// English entries; the conversions need no state.
void initEncodings();
void finalizeEncodings();

// The entries of the preferences' file-implementation list: TXT_FILEIMPL.
const std::vector<std::string>& fileImpClassNames();
// The implementation a text file of an encoding gets: 1 (8-bit text file)
// when the option fileImpClass is 1 and the encoding is ANSI or ASCII, else
// 0 (stream).
int fileImplementationOf(int enc, const FileOptions& options = fileOptions());

// The encoding of a code; any code outside 0..5 gives UTF-8 with mark (2).
int encodingOf(int index);
// "US-ASCII", "ANSI", "UTF-8", "UTF-8", "UTF-16LE", "UTF-16BE"; "UTF-8"
// outside 0..5. For ANSI the option isoEncoding instead when it is a name of
// Windows-1252 (see FileOptions), so that the name always declares the
// encoding the bytes are in.
std::string xmlEncodingName(int index, const FileOptions& options = fileOptions());
// The name other programs read: xmlEncodingName, but "windows-1252" where
// that is "ANSI" (a name no reader knows: xmllint stops at it). For what
// other programs read (web pages, HTML reports, the XML dump); the program's
// own files keep "ANSI", which its older versions read as ANSI.
std::string registeredEncodingName(int index, const FileOptions& options = fileOptions());
// "US-ASCII", "ANSI", "UTF-8", "UTF-8 (No bom)", "UTF-16LE", "UTF-16BE";
// "UTF-8" outside 0..5.
std::string encodingDisplayName(int index);
// The code of an encoding name as found in a declaration, ignoring case:
// a declaration name of xmlEncodingName (the last match wins, so "UTF-8" is
// 3); "ANSI", "windows-1252", "cp1252" and "ISO-8859-*" are 1, so that every
// file written as ANSI reads back as ANSI; "ASCII" 0; "UTF8" and any unknown
// name 2.
int encodingIndexOf(const std::string& name);
// The code detected for a file by its byte-order mark (2, 4, 5) or else by a
// UTF-8 test of its bytes: 3 when they are valid UTF-8 by the rule decodeChar
// reads UTF-8 with (so what is detected as UTF-8 also reads as UTF-8), 1
// (ANSI) when not.
// testSize bounds the test (0 the whole file); when |testSize| bytes have
// been tested without a complete multi-byte sequence, a positive testSize
// tests the next testSize bytes and a negative one decides ANSI (so does a
// shorter file). Raises FileError when the file cannot be opened.
int detectFileEncoding(const std::string& filename, int testSize);

// The byte-order mark written for an encoding (may be empty).
std::string byteOrderMark(int enc);
// UTF-8 text to the bytes of an encoding; characters the encoding cannot hold
// become '?'.
std::string encodeText(const std::string& utf8, int enc);
// encodeText appended to out; with lost, what became '?' is added to it (the
// words are those of utf8: a text cut inside a word gives a part of it).
void appendEncodedText(std::string& out, const std::string& utf8, int enc, LostLetters* lost = nullptr);
// Every character of the UTF-8 text has bytes of its own in an encoding:
// encodeText changes none to '?' (US-ASCII and ANSI lack most of Unicode).
bool encodingHolds(const std::string& utf8, int enc);
// Appends the bytes of one code point in an encoding ('?' when it has none).
void encodeChar(std::string& out, char32_t c, int enc);
// Decodes one character from the bytes [p, p + avail) of an encoding.
// Returns 1 and sets c and used on success, 0 when more bytes are needed to
// finish the character, -1 when the bytes are not valid in the encoding
// (only UTF-8 is strict: overlong forms, surrogates and values past U+10FFFF
// are invalid). Bytes 80..FF of US-ASCII read as '?', lone UTF-16 surrogates
// as U+FFFD.
int decodeChar(const char* p, size_t avail, int enc, char32_t& c, size_t& used);
// Bytes of an encoding to UTF-8 text; false when the bytes are not valid in
// it, a character cut short at the end included (out then holds what was
// decoded before the fault). No byte-order mark is removed.
bool decodeText(const std::string& bytes, int enc, std::string& out);

// Windows-1252 both ways: the code point of a byte (the five bytes the code
// page leaves unused stand for the C1 controls of the same value, as the
// system's conversion has it) and the byte of a code point (-1 when it has
// none).
char32_t cp1252ToUnicode(unsigned char b);
int unicodeToCp1252(char32_t c);

// UTF-8 helpers shared by the text layer.
void appendUtf8(std::string& s, char32_t c);
// Decodes the code point at pos and advances pos; returns U+FFFD for a bad sequence.
char32_t nextUtf8(const std::string& s, size_t& pos);
size_t utf8Length(const std::string& s);
