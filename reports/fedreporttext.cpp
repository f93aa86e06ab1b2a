/*
 * Turns strings and competition records into the small pieces of text from which the federation
 * writers build their lines. Cutting counts UTF-8 characters: charOffset walks to a byte position
 * and cut and lastChars slice there, so no character is split. Control characters become blanks
 * before the line end is added, which keeps that line end intact. No state is kept between calls.
 */
#include "reports/fedreporttext.h"

#include "foundation/datetext.h"
#include "foundation/encodings.h"
#include "foundation/textbasics.h"
#include "records/competitionview.h"
#include "records/duel.h"
#include "records/individual.h"
#include "records/player.h"
#include "records/rated.h"
#include "reports/textdocument.h"

namespace fedtext {

namespace {

    // Byte offset of character n of s (s.size() when s is shorter).
    size_t charOffset(const std::string& s, size_t n)
    {
        // nextUtf8 moves pos past one character: for "Müller" and n = 2 the loop stops at byte 3,
        // because the umlaut takes two bytes.
        size_t pos = 0;
        for (size_t i = 0; i < n && pos < s.size(); ++i)
            nextUtf8(s, pos);
        return pos;
    }

} // namespace

std::string line(const std::string& s)
{
    return controlsAsBlanks(s) + crlf;
}

std::string indented(int indent, const std::string& s)
{
    return std::string(size_t(indent), ' ') + controlsAsBlanks(s) + crlf;
}

std::string cut(const std::string& s, int n)
{
    // A negative n counts as 0 and gives an empty text; cast directly to size_t it would become a
    // huge count and keep all of s.
    return controlsAsBlanks(s.substr(0, charOffset(s, size_t(n < 0 ? 0 : n))));
}

std::string lastChars(const std::string& s, int n)
{
    const size_t len = utf8Length(s);
    // Here a negative n returns s whole, unlike in cut.
    if (n < 0 || len <= size_t(n))
        return s;
    return s.substr(charOffset(s, len - size_t(n)));
}

std::string orZero(const std::string& s)
{
    return s.empty() ? "0" : s;
}

std::string playerTable(const char (&codes)[14])
{
    // 17 blanks and 13 codes make the 30 characters; the length 13 leaves out the array's
    // terminating zero.
    return std::string(17, ' ') + std::string(codes, 13);
}

int number(const Rated& pl)
{
    return pl.reportIndex + 1;
}

std::string rating(const Rated& pl)
{
    const int r = pl.startRating();
    return std::to_string(r > 0 ? r : 0);
}

std::string club(const Rated& pl)
{
    if (dynamic_cast<const Individual*>(&pl))
        return pl.pPlayer().displayName();
    if (const auto* p = dynamic_cast<const Player*>(&pl))
        return pl.comp().teamName(p->team);
    return {};
}

char colourChar(const Duel& g, const Rated& pl, const char* colours)
{
    const Colour c = g.boardNumberCorrectedPlayerColor(&pl);
    // Only White and Black are used as an index; another colour value gives the first character.
    return c == Colour::White || c == Colour::Black ? colours[size_t(c)] : colours[0];
}

int opponentNumber(const Duel& g, const Rated& pl)
{
    const Rated* o = g.Opponent(&pl);
    return o ? number(*o) : 0;
}

int whiteNumber(const Duel& g)
{
    const Rated* r = g.boardNumberCorrectedWhiteRated();
    return r ? number(*r) : 0;
}

int blackNumber(const Duel& g)
{
    const Rated* r = g.boardNumberCorrectedBlackRated();
    return r ? number(*r) : 0;
}

std::string xmlText(const std::string& s)
{
    return TextDocument::htmlEscape(s);
}

std::string element(int indent, const std::string& tag, const std::string& value)
{
    return indented(indent, "<" + tag + ">" + xmlText(value) + "</" + tag + ">");
}

std::string date(DateTime d, const std::string& format)
{
    return dateToString(d, format);
}

} // namespace fedtext
