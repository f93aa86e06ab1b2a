#pragma once

#include "foundation/datetime.h"

#include <string>

class Competition;
class Duel;
class Rated;

// Small text helpers that the federation result writers share: the common
// notions of their files (number, club, rating, ...) and the cutting and
// padding of values, counted in characters, not bytes.
namespace fedtext {

// "\r\n": every line of a result file ends so.
inline constexpr const char* crlf = "\r\n";
// s and the line end; a control character inside s (a line break in a name)
// is written as a blank, so that one line stays one line.
std::string line(const std::string& s);
// s after `indent` blanks, then the line end (controls as in line).
std::string indented(int indent, const std::string& s);

// The first n characters of s (all of it when shorter), control characters
// as blanks.
std::string cut(const std::string& s, int n);
// The last n characters of s (all of it when shorter).
std::string lastChars(const std::string& s, int n);
// s, or "0" when it is empty.
std::string orZero(const std::string& s);

// A result table of 30 characters for the player codes: blanks below 17,
// then codes (the characters for the codes 17 to 29 in order).
std::string playerTable(const char (&codes)[14]);

// The participant's running number in the file (report number + 1).
int number(const Rated& pl);
// The start rating as text, "0" when there is none.
std::string rating(const Rated& pl);
// A Player's team name in the competition's list (empty without team); a
// member's team's display name.
std::string club(const Rated& pl);
// The participant's colour in g, after the board's colour reversal; as a
// character of colours, indexed by the colour's number ("-wb" and the like:
// none, white, black).
char colourChar(const Duel& g, const Rated& pl, const char* colours);
// The number of the opponent of pl in g; 0 when there is none.
int opponentNumber(const Duel& g, const Rated& pl);
// The numbers of the sides after the board's colour reversal; 0 for a
// missing side.
int whiteNumber(const Duel& g);
int blackNumber(const Duel& g);

// Text for XML content and attribute values: &, <, > and " as entities, and
// the control characters XML 1.0 cannot hold (all below 32 but tab, line
// feed and carriage return) as blanks, so no name or text breaks the file.
std::string xmlText(const std::string& s);
// One element on one line: `indent` blanks, <tag>, the value as xmlText,
// </tag> and the line end.
std::string element(int indent, const std::string& tag, const std::string& value);

// d in the pattern format of dateToString ("dd/MM/yyyy" and the like).
std::string date(DateTime d, const std::string& format);

} // namespace fedtext
