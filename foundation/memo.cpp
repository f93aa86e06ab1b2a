/*
 * Holds a note as a vector of lines and moves it between XML elements, edit fields and plain text.
 * Lines from an edit field are cleared of control characters and compressed; those from addLine
 * and readLine are stored as they come.
 */
#include "foundation/memo.h"

#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"

#include <algorithm>
#include <utility>

namespace {

// Codes 0..32 are blanks and control characters; in UTF-8 such a byte never
// belongs to a longer sequence, so the byte tests below are safe.
bool isBlankOrControl(char c)
{
    // Without the cast, bytes above 127 are negative where char is signed and would count as
    // blanks, so Compress would cut letters such as "ó" off line ends.
    return static_cast<unsigned char>(c) <= 32;
}

bool holdsText(const std::string& line)
{
    return std::any_of(line.begin(), line.end(), [](char c) { return !isBlankOrControl(c); });
}

} // namespace

Memo::Memo(std::string tag)
    : saveTag(std::move(tag))
{
}

void Memo::clear()
{
    Lines.clear();
}

void Memo::addLine(const std::string& line)
{
    Lines.push_back(line);
}

void Memo::copyFrom(const Memo& memo)
{
    if (&memo != this)
        Lines = memo.Lines;
}

int Memo::size() const
{
    return static_cast<int>(Lines.size());
}

void Memo::save(XmlWriter& x) const
{
    for (const std::string& line : Lines)
        x.writetag(saveTag, line);
}

bool Memo::readLine(XmlReader& x)
{
    if (x.scansym != XML_START || !x.isval(saveTag))
        return false;
    addLine(x.getString());
    return true;
}

std::vector<std::string> Memo::controlLines() const
{
    std::vector<std::string> out;
    out.reserve(Lines.size());
    for (const std::string& line : Lines)
        out.push_back(clearedString(line));
    return out;
}

void Memo::takeControlLines(const std::vector<std::string>& lines)
{
    // lines must not be this note's own Lines, which would be empty before the loop reads it.
    Lines.clear();
    for (const std::string& line : lines)
        Lines.push_back(clearedString(line));
    Compress();
}

std::string Memo::clearedString(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        if (c == '\r' || c == '\n' || c == '\t' || c == '\x1A')
            c = ' ';
    return r;
}

void Memo::Compress()
{
    // Trimming comes first, since it turns lines of blanks into empty ones that the second loop
    // can drop: "a ", " ", "b", " " becomes "a", "", "b".
    for (std::string& line : Lines) {
        size_t end = line.size();
        while (end > 0 && isBlankOrControl(line[end - 1]))
            --end;
        line.erase(end);
    }
    while (!Lines.empty() && Lines.back().empty())
        Lines.pop_back();
}

std::string Memo::text() const
{
    std::string r;
    for (const std::string& line : Lines) {
        r += line;
        r += "\r\n";
    }
    return r;
}

bool Memo::isEmpty() const
{
    // A note without lines is empty too, as none_of is true for an empty range.
    return std::none_of(Lines.begin(), Lines.end(), holdsText);
}

Moves::Moves()
    : Memo("MoveList")
{
}

bool Moves::publishMoves() const
{
    return std::any_of(Lines.begin(), Lines.end(), holdsText);
}
