#pragma once

#include "foundation/filelimits.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of a player-list file read for import. Each line knows where its
// separator characters stand, so that any field can be fetched by its 1-based
// column without splitting the line into strings; re-splitting the whole
// list with another separator does not read the file again. The format is
// plain: one record a line, one separator character, no quoting, no escapes,
// no trimming (fields keep blanks and quotes exactly as they stand).
//
// Text is UTF-8. A line is cut to its first maxImportLineChars characters
// (code points, the cut on a character boundary); separator positions are
// byte offsets into the kept text. The separator is one byte and should be
// ASCII (the separator table's characters are): a byte of 0x80 or above
// would split inside multi-byte characters.
//
// A list may hold millions of lines (a federation's rating list), so the
// lines are kept flat, never as an object or a string each: blocks of
// kImportBlockLines lines, each block one text of its lines back to back with the
// ends of its lines and of their separator runs, offsets of 32 bits within
// the block. A line costs its text, four bytes for each separator and eight
// bytes besides.

constexpr int maxImportLineChars = 32767;
// The most lines a list reads: the players a competition can take (every
// group full). A mode 2 run matches every line of a rating list against the
// competition's players, and a filter or a group column picks the lines of
// a whole list, so a list of that many lines is one the import can use. A
// file with more lines is cut there, and the dialog says so.
constexpr int maxImportLines = fileLimit(FileLimit::Groups) * fileLimit(FileLimit::PlayersPerGroup);

// Lines per block of an ImportList. A block's text stays below 2^32 bytes
// (this many lines of at most 4 * maxImportLineChars bytes each), and so do
// its separator counts.
constexpr int kImportBlockLines = 4096;

// A block of an ImportList's lines (its own detail).
struct ImportListBlock
{
    std::string text; // the lines' bytes, back to back
    std::vector<uint32_t> ends; // per line: the end of its bytes in text
    std::vector<uint32_t> seps; // every line's separator offsets (within its line), in order
    std::vector<uint32_t> sepEnds; // per line: the end of its run in seps

    size_t lineStart(size_t local) const
    {
        return local == 0 ? 0 : ends[local - 1];
    }
    size_t sepStart(size_t local) const
    {
        return local == 0 ? 0 : sepEnds[local - 1];
    }
    bool full() const
    {
        return ends.size() == size_t(kImportBlockLines);
    }
    // The fields of line local: one more than its separators.
    int fields(size_t local) const
    {
        return int(sepEnds[local] - sepStart(local)) + 1;
    }
    // Appends one line and its separators.
    void add(std::string_view line, char sep);
    // The separators of every line found again with sep.
    void split(char sep);
};

// One line of a list: a view that holds no text of its own. It stays valid
// while its list is not changed (a line added, the list split again or
// cleared).
class ImportListItem
{
public:
    // Field i (1-based): the text between separator i-1 and separator i,
    // the line's start and end standing in for the missing ones. Empty for
    // i < 1 or i > splitCount().
    std::string get(int i) const;
    // Field i as an integer (blanks around it allowed), 0 when it is none.
    int getint(int i) const;
    // Field i as a real, "." and "," both taken as the decimal separator;
    // 0 when it is none.
    double getfloat(int i) const;

    int index() const // position of the line in its list, 0-based
    {
        return idx;
    }
    int splitCount() const; // fields of the line: separators + 1
    std::string_view raw() const; // the line as read, cut to maxImportLineChars characters
    int len() const; // length of raw in characters (at most maxImportLineChars)
    // Every field is empty (ImportList::blankLine).
    bool blank() const;

private:
    friend class ImportList;
    ImportListItem(const ImportListBlock& block, int index, char sep);
    // Byte offset (in raw) of separator k (0-based, k < splitCount() - 1).
    size_t sepAt(int k) const
    {
        return b->seps[b->sepStart(local) + size_t(k)];
    }

    const ImportListBlock* b; // the block that holds the line
    size_t local; // the line's place in its block
    int idx;
    char sep; // the list's separator
};

// The lines of one file.
class ImportList
{
public:
    explicit ImportList(char sep);

    // Appends a line (cut to maxImportLineChars characters, split with the
    // current separator) and returns its index.
    int addItem(std::string_view value);
    // Sets the separator and re-splits every line.
    void split(char newSep);
    // Drops the lines that are blank (ImportListItem::blank) with the
    // current separator; the lines after them move up. Returns how many.
    int dropBlankLines();
    // Drops every line (count 0); cleanup is the same here, kept for callers
    // that name it.
    void clear();
    void cleanup()
    {
        clear();
    }

    int count() const
    {
        return lines;
    }
    ImportListItem item(int i) const
    {
        return ImportListItem(blocks[size_t(i) / kImportBlockLines], i, sep);
    }
    char separator() const
    {
        return sep;
    }
    // The largest field count of any line (0 for an empty list): the
    // columns the dialog shows.
    int maxSplitCount() const;

    // Every field of line split by sep is empty: nothing but blanks and
    // control characters, or a pair of double quotes around such. A blank
    // line, and a spreadsheet's empty row written with or without quotes.
    // Such a line names no player.
    static bool blankLine(std::string_view line, char sep);

private:
    std::vector<ImportListBlock> blocks;
    int lines = 0;
    char sep;
};
