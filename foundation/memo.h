#pragma once

#include <string>
#include <vector>

class XmlReader;
class XmlWriter;

// A free multi-line note of a record (competition, group, player, round, game,
// absence). In a file each line is one simple element named saveTag, written
// directly inside the owner's element, in order and without a wrapping
// element; an empty note writes nothing.
//
// The edit fields of the windows exchange lines with a note through
// controlLines() and takeControlLines(): the window layer wraps them for its
// plain and rich-text fields, so the core stays free of any widget code.
class Memo
{
public:
    explicit Memo(std::string tag = "MemoLine");
    virtual ~Memo() = default;
    Memo(const Memo&) = default;
    Memo& operator=(const Memo&) = default;

    void clear();
    void addLine(const std::string& line);
    void copyFrom(const Memo& memo); // replaces the lines; saveTag stays
    int size() const;

    // Each line, in order, as writetag(saveTag, line).
    void save(XmlWriter& x) const;
    // Part of the owner's element reader: when the current start tag is
    // saveTag, its text is appended as a line and true is returned (the
    // reader then stands on the token after the element); otherwise nothing
    // is read. The reader trims element text, so leading blanks of a line do
    // not survive a save and read.
    bool readLine(XmlReader& x);

    // The lines to show in an edit field, each passed through clearedString.
    std::vector<std::string> controlLines() const;
    // Replaces the lines by those of an edit field, each passed through
    // clearedString, then compresses the note.
    void takeControlLines(const std::vector<std::string>& lines);

    // s with every CR, LF, character 26 and tab replaced by a blank.
    static std::string clearedString(const std::string& s);
    // Drops trailing characters with codes 0..32 from every line, then the
    // empty lines at the end; leading blanks and inner empty lines stay.
    void Compress();
    // All lines, each followed by CR LF.
    std::string text() const;
    // True when no line holds anything but blanks and control characters.
    bool isEmpty() const;

    std::string saveTag;
    std::vector<std::string> Lines;
};

// The move list (PGN move text) of a game: a note whose lines are written as
// "MoveList" elements.
class Moves : public Memo
{
public:
    Moves();
    // True when some line holds text after trimming: the moves are worth publishing.
    bool publishMoves() const;
};
