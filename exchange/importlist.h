#pragma once

#include "foundation/filelimits.h"

#include <cstdint>
#include <string>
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
// byte offsets into the kept text, held in 32 bits: a kept line of 32767
// characters takes at most four bytes each, far below 2^32. The separator is
// one byte and should be ASCII (the separator table's characters are): a
// byte of 0x80 or above would split inside multi-byte characters.

class ImportList;

constexpr int maxImportLineChars = 32767;
// The most lines a list reads: the players a competition can take (every
// group full). A file with more lines is cut there, and the dialog says so.
constexpr int maxImportLines = fileLimit(FileLimit::Groups) * fileLimit(FileLimit::PlayersPerGroup);

class ImportListItem
{
public:
    // Keeps value (cut to maxImportLineChars characters) and splits it with
    // the list's current separator.
    ImportListItem(const ImportList& list, int index, std::string value);

    // Recomputes seps and splitCount with the owner's current separator.
    void split();

    // Field i (1-based): the text between separator i-1 and separator i,
    // the line's start and end standing in for the missing ones. Empty for
    // i < 1 or i > splitCount.
    std::string get(int i) const;
    // Field i as an integer (blanks around it allowed), 0 when it is none.
    int getint(int i) const;
    // Field i as a real, "." and "," both taken as the decimal separator;
    // 0 when it is none.
    double getfloat(int i) const;

    int index; // position of the line in its list, 0-based
    const ImportList* list; // the owner, whose separator splits the line
    int splitCount = 1; // fields of the line: separators + 1
    std::vector<uint32_t> seps; // byte offsets (0-based) of the separators in raw, ascending
    std::string raw; // the line as read, cut to maxImportLineChars characters
    int len = 0; // length of raw in characters (at most maxImportLineChars)
};

// The lines of one file; owns its items. Items point back to the list, so the
// list stays where it was made (neither copied nor moved).
class ImportList
{
public:
    explicit ImportList(char sep);
    ImportList(const ImportList&) = delete;
    ImportList& operator=(const ImportList&) = delete;

    // Appends a line and returns its index.
    int addItem(std::string value);
    // Sets the separator and re-splits every line.
    void split(char newSep);
    // Drops every line (count 0); cleanup is the same here, kept for callers
    // that name it.
    void clear();
    void cleanup()
    {
        clear();
    }

    int count() const
    {
        return int(items.size());
    }
    const ImportListItem& item(int i) const
    {
        return items[size_t(i)];
    }
    char separator() const
    {
        return sep;
    }
    // The largest field count of any line (0 for an empty list): the
    // columns the dialog shows.
    int maxSplitCount() const;

    std::vector<ImportListItem> items;

private:
    char sep;
};
