#pragma once

#include <string>
#include <string_view>

// The English language file: every text number with a target and the English
// default of its row, in number order (a number with several rows once, with
// its first row's text). It is the translators' template and the language
// file the settings name by default; applying it changes no text, even
// where the reader cannot give the text back (see escapedTextToken): the
// dispatcher takes what a file makes of an English text as that text.

// text as it stands inside a token of a numbered-text file: a backslash,
// '>', a line feed, a carriage return, a tab and the character 26 are
// escaped ("\\", "\>", "\n", "\r", "\t", "\z"). The reader drops the blanks
// at the start of a token and shrinks runs of blanks to one, so a text
// that begins with a blank or holds two in a row does not read back alike.
std::string escapedTextToken(std::string_view text);

// The whole file as UTF-8 with a byte-order mark: a comment line, then one
// line "<number><text>" per number, ended by "<0><>".
std::string englishLanguageFile();
