#pragma once

#include <functional>
#include <string>
#include <string_view>

class Settings;

// Numbered-text files: the language file (".lang"), the custom-texts file
// ("Custom.dat"), the hints file (".hint") and the country-name file
// (".cty") share one format, read by TextReader::readString: tokens between
// '<' and '>' (everything outside them is comment), taken two at a time as a
// key and a value. In the first three the key is a text or hint number in
// decimal digits. A key of exactly "0" ends the file after its pair, and so
// does the end of the file (read as an empty token). processWordFile reads
// the first three with a text, and a key, ending at the end of its line (an
// escaped line break goes on to the next line).
//
// Every file is read in one encoding: detected from its bytes (a byte-order
// mark, else a UTF-8 test of Settings::detectEncodingTestSize bytes) when
// Settings::detectEncoding is set, else Settings::encLanguage.

// The processor of a file's pairs: the text dispatcher for language and
// custom-texts files, the hint dispatcher for hints files. It gets the key as
// read and converts it itself (textKeyNumber).
using TextIdProcessor = std::function<void(const std::string& txtid, const std::string& txt)>;

// A key is a whole number when it is an optional '+' or '-' followed by one
// or more decimal digits and nothing else, within the range of int: "100",
// "+7", "-1" and "007" are; "100 " (a blank kept before the '>'), " 5", "",
// "1e3", "0x10" and "99999999999" are not. number is set only when it is.
bool wholeTextKey(std::string_view key, int& number);
// The key's number; 0 for a key that is not a whole number.
int textKeyNumber(std::string_view key);

// What the reader gives back for a token written from text with its
// special characters escaped: the blanks at its start and every blank after
// another blank, a tab or a line break are gone.
std::string tokenReadBack(std::string_view text);

// The encoding (an EncodingIndex) a numbered-text file is read in. A file
// that cannot be opened for the detection gives Settings::encLanguage.
int textFileEncoding(const std::string& filename, const Settings& s);

// Reads one numbered-text file and hands its pairs to proc in file order.
// False, with no message, when no file of that name exists; true when it
// was read, whatever it held (a file that exists but cannot be opened reads
// as empty). A key that is not a whole number, or is -1, is logged (TEXT)
// as "<key> is a dubious text key value in 'name'", name being the file's
// name without its folder; its pair is handed on all the same. A value that
// is the single character 26 ("\z" in the file: keep the current text) is
// not handed on. Reading stops after the pair whose key is empty or "0";
// that pair is handed on too (its number 0 is ignored by the processors).
// A line of a UTF-8 file that is not valid UTF-8 is left out and logged as
// "Text N on line L of 'name' is not valid in the file's encoding and is
// left out" (N the key it begins with, "?" when none reads); a line whose
// last text has no '>' before the line's end (or the file's) is left out and
// logged as "Text N on line L of 'name' has no closing '>' and is left out";
// a line holding a key with an unescaped '<' in it (its '>' left out, as in
// "<100<Competition>"; the keys and values are counted over the lines kept)
// is left out and logged as "Text N on line L of 'name' has no '>' after its
// number and is left out". So is a line whose last key is no number (nor
// empty) and has no value after it on the line: its number ran into its
// text ("<100 Competition>", "<100Competition>": "has no '>' after its
// number"), lost its '<' ("100><Competition>": "has no '<' before its
// number", N the number before the '>'), or is missing ("has no number
// before its text", N "?"). So is a line whose last key is a number (not
// "0") followed on its line by a text that lost its '<' ("<100> Competition>",
// "<100>>": "has no '<' before its text", N that number): a '>' after the
// number, or other characters there when the next line that holds a text
// reads whole as a line of its own, beginning with a number, and not as the
// line of that key's value ("<100> Competition" before "<101> <Players>").
// A number alone on its line, or before other comment, is a key with its
// value on the next. After a line left out the next line begins with a key,
// and a key before it whose value the line held sets nothing. The other
// lines read as they would without them. Lines end in a line feed, in a
// carriage return and a line feed, or a carriage return alone (one inside
// a text ends it there, as a line feed does); a line end escaped in a text
// does not end its line.
bool processWordFile(const std::string& lang, const TextIdProcessor& proc, const Settings& s);
